/*
 * Names the pictures; each value is an index into the drawing table, so the two orders must agree.
 */
#pragma once

#include <QIcon>

namespace firm {

enum class Picture {
    BlankPage,
    CrossedRecord,
    Magnifier,
    Diskette,
    Undo,
    Door,
    Binoculars,
    First,
    Previous,
    Next,
    Last,
    Tree,
    Printer,
    Table,
    Cylinder,
    ZoomOut,
    ZoomIn,
    Pencil,
};

QIcon iconOf(Picture picture);

} // namespace firm
