/*
 * Declares the employee editor and the columns of its grid. The overrides supply what the record
 * toolbar does for this table, and the private builders each make one part of the window.
 */
#pragma once

#include "hr/frame/record_toolbar_editor.h"

namespace firm::hr {

// Every column of tzg under its caption.
GridColumns employeeColumns();

// 员工管理: the employee file.
class fmzg : public RecordToolbarEditor {
public:
    explicit fmzg(Client& hrClient);

private:
    QGroupBox* basicData();
    QGroupBox* personalData();
    Grid* employeeGrid();
    void beginNextEmployee();

    void remove() override;
    void refresh() override;
    void find() override;
    void next() override;
    void check() override;

    // These initialisers create the boxes before the constructor's body runs, which binds them to
    // columns and lays them out.
    TextBox* txtzgid = textBox("txtzgid");
    // Shows the department's name while the hidden txtbmid keeps its code, and the code is what
    // gets stored.
    NameBox* txtbmname = nameBox("txtbmname", "txtbmid", departments);
    TextBox* txtwritedate = textBox("txtwritedate");
    // Shows the shift code itself, with no name and no hidden box.
    TextBox* Textbid = textBox("Textbid");
    TextBox* txtzgname = textBox("txtzgname");
    NameBox* txtjobname = nameBox("txtjobname", "txtjobid", positions);
    TextBox* txtworkdate = textBox("txtworkdate");
    TextBox* txtjobcid = numberBox("txtjobcid");
    TextBox* txtjobj = textBox("txtjobj");
    TextBox* txtsfid = textBox("txtsfid", 20);
    TextBox* Textht = textBox("Textht");
    TextBox* txtborth = textBox("txtborth");
    NameBox* txtmarry = nameBox("txtmarry", "Textmarryid", maritalStatuses);
    NameBox* txtstudyname = nameBox("txtstudyname", "txtstudyid", educationLevels);
    TextBox* txtlxname = textBox("txtlxname");
    TextBox* txtlxtel = textBox("txtlxtel");
    NameBox* Txtsexname = nameBox("Txtsexname", "txtsexid", sexes);
    TextBox* txtjaddress = textBox("txtjaddress");
};

} // namespace firm::hr
