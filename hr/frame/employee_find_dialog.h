/*
 * Declares the employee search: its boxes are read by criteria(), which the base dialog calls when
 * a find runs.
 */
#pragma once

#include "hr/frame/find_dialog.h"

namespace firm::hr {

// Finds employees for the employee file.
class Dialogzgfind : public FindDialog {
public:
    explicit Dialogzgfind(Client& hrClient);

private:
    Criteria criteria() override;

    TextBox* Textzgid = textBox("Textzgid");
    TextBox* Textzgname = textBox("Textzgname");
    TextBox* Textjobname = textBox("Textjobname");
    // Holds the code behind the position's name; criteria() compares this one, not the name.
    TextBox* Textjobid = hiddenBox("Textjobid");
    TextBox* Textbmname = textBox("Textbmname");
    TextBox* Textbmid = hiddenBox("Textbmid");
    TextBox* Textdate1 = textBox("Textdate1");
    TextBox* Textdate2 = textBox("Textdate2");
};

} // namespace firm::hr
