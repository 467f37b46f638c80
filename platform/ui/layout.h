#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <variant>

// Layouts written the way the window reads:
//
//     group("基本资料", form({{{"工号", txtzgid}, {"部门", row({txtbmname, Command1})}},
//                            {{"联系地址", txtjaddress, 2}}}))
namespace firm {

// Empty space that takes what is left over.
struct Stretch {};
inline constexpr Stretch stretch;

// One thing in a layout; a text becomes a label.
class Item {
public:
    Item(const char* caption) : Item(QString::fromUtf8(caption)) {}
    Item(const QString& caption);
    Item(QWidget* widget) : content_(widget) {}
    Item(QLayout* layout) : content_(layout) {}
    Item(Stretch) {}

    QWidget* widget() const;
    QLayout* layout() const;

private:
    std::variant<Stretch, QWidget*, QLayout*> content_;
};

// Side by side, packed to the left unless something in it stretches.
QLayout* row(const std::vector<Item>& items);
// One below the other. Grids take the spare height.
QLayout* column(const std::vector<Item>& items);

struct Cell {
    QString caption;
    Item content;
    int span = 1; // how many cells of the other lines it covers
};

// Lines of captioned cells whose captions and boxes line up.
QLayout* form(const std::vector<std::vector<Cell>>& lines);

QGroupBox* group(const QString& title, QLayout* content);

// A grid under its centred caption.
QLayout* captioned(const QString& caption, QWidget* grid);

QLabel* label(const QString& caption, const QString& name = {});

// Makes the Tab key follow the layout, with toolbars last. Returns the first control.
QWidget* orderTabsByLayout(QWidget* container);

} // namespace firm
