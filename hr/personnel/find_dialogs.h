#pragma once

#include "hr/frame/find_dialog.h"

namespace firm::hr {

// Finds dated records by employee, by a department chosen from a drop-down list, or by date.
class DatedRecordFindDialog : public FindDialog {
public:
    void load() override { DCombo1->setItems(departments.names(database)); }

protected:
    DatedRecordFindDialog(Client& hrClient, const QString& name, const QString& title);

    QLayout* boxes() const;
    // What a text of the dialog is compared as.
    virtual Value criterion(const QString& text) const { return text; }

private:
    Criteria criteria() override;

    TextBox* Textzgid = textBox("Textzgid");
    TextBox* Textzgname = textBox("Textzgname");
    ComboBox* DCombo1 = comboBox("DCombo1");
    TextBox* Textbmid = hiddenBox("Textbmid");
    TextBox* Textdate1 = textBox("Textdate1");
    TextBox* Textdate2 = textBox("Textdate2");
};

// Finds assessments.
class Dialogkhfind : public DatedRecordFindDialog {
public:
    explicit Dialogkhfind(Client& hrClient);

private:
    // Here an empty box finds nothing, not even a row with an empty text.
    Value criterion(const QString& text) const override { return text.isEmpty() ? Value() : text; }
};

// Finds rewards and penalties.
struct Dialogjcfind : DatedRecordFindDialog {
    explicit Dialogjcfind(Client& hrClient);
};

// Finds records by employee, or by a department or position from a pick list. Only the codes count, not the names.
class PickingFindDialog : public FindDialog {
protected:
    using FindDialog::FindDialog;

    // Lays out the boxes of the common criteria and then the member's own.
    void layOutWith(const PickList& positionPicker, const QString& departmentPicker,
                    const std::vector<std::vector<Cell>>& furtherLines);
    Criteria criteria() override;

    TextBox* Textzgid = textBox("Textzgid");
    TextBox* Textzgname = textBox("Textzgname");
    TextBox* Textjobname = textBox("Textjobname");
    TextBox* Textjobid = textBox("Textjobid", 5);
    TextBox* Textbmname = textBox("Textbmname");
    TextBox* Textbmid = textBox("Textbmid", 5);
};

// Finds dormitory stays.
class Dialogzs : public PickingFindDialog {
public:
    explicit Dialogzs(Client& hrClient);

private:
    Criteria criteria() override;

    TextBox* Textdate1 = textBox("Textdate1");
    TextBox* Textdate2 = textBox("Textdate2");
};

// Finds salary changes.
class Dialogxzfind : public PickingFindDialog {
public:
    explicit Dialogxzfind(Client& hrClient);

private:
    Criteria criteria() override;

    TextBox* Textxzid = textBox("Textxzid");
};

} // namespace firm::hr
