/*
 * Builds box and grid layouts from braced lists of items. Row and Column share Box, while Grid and
 * Overlay put their items with Place into a grid from NewGrid. The controls get their parent when
 * the outermost layout is set on a widget. WithWidth and KeepingRoom hand back the control they
 * change, so that calls can be nested inside a list.
 */
#include "platform/Layout.h"

#include <QLabel>

#include <algorithm>

namespace {

QBoxLayout* Box(QBoxLayout::Direction direction, TPlacedList items, int spacing)
{
    auto* box = new QBoxLayout(direction);
    // Nested layouts would otherwise each add a margin, and their controls would not line up.
    box->setContentsMargins({});
    box->setSpacing(spacing);
    for (const TPlaced& item : items) {
        if (item.Widget != nullptr)
            box->addWidget(item.Widget);
        else if (item.Layout != nullptr)
            box->addLayout(item.Layout);
        else
            box->addStretch(1);
    }
    return box;
}

QGridLayout* NewGrid()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(GroupSpacing);
    grid->setVerticalSpacing(ControlSpacing);
    return grid;
}

// An empty item adds nothing, but the caller still counts its column.
void Place(QGridLayout* grid, const TPlaced& item, int row, int column, int span)
{
    if (item.Widget != nullptr)
        grid->addWidget(item.Widget, row, column, 1, span);
    else if (item.Layout != nullptr)
        grid->addLayout(item.Layout, row, column, 1, span);
}

} // namespace

TPlaced::TPlaced(const char* label) : Widget(new QLabel(label)) {}

QBoxLayout* Row(TPlacedList items, int spacing)
{
    return Box(QBoxLayout::LeftToRight, items, spacing);
}

QBoxLayout* Column(TPlacedList items, int spacing)
{
    return Box(QBoxLayout::TopToBottom, items, spacing);
}

QGridLayout* Grid(std::initializer_list<TPlacedList> rows)
{
    int columns = 0;
    for (const TPlacedList& items : rows)
        columns = std::max(columns, static_cast<int>(items.size()));

    QGridLayout* grid = NewGrid();
    int row = 0;
    for (const TPlacedList& items : rows) {
        int column = 0;
        for (const TPlaced& item : items) {
            // With four columns, the second and last item of a short row stands in column 1 and
            // spans 4 - 1 = 3; in a full row the last one spans 4 - 3 = 1.
            Place(grid, item, row, column, column + 1 == std::ssize(items) ? columns - column : 1);
            ++column;
        }
        ++row;
    }
    return grid;
}

QLayout* Overlay(TPlacedList items)
{
    // Hidden controls do not count for the size of the shared cell unless they went through
    // KeepingRoom.
    QGridLayout* grid = NewGrid();
    for (const TPlaced& item : items)
        Place(grid, item, 0, 0, 1);
    return grid;
}

QWidget* KeepingRoom(QWidget* control)
{
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
    return control;
}

QWidget* WithWidth(int width, QWidget* control)
{
    control->setFixedWidth(width);
    return control;
}

QWidget* AlignedLabel(const char* caption, int width)
{
    return WithWidth(width, new QLabel(caption));
}

void SetVisible(std::initializer_list<QWidget*> controls, bool visible)
{
    for (QWidget* control : controls)
        control->setVisible(visible);
}
