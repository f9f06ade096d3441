#pragma once

#include <QBoxLayout>
#include <QGridLayout>
#include <QWidget>

// Short forms of Qt's layouts, so that the code of a form reads like the form. Tab follows the same order.

/// A control, a nested layout, a text for a plain label, or empty room.
struct TPlaced
{
    TPlaced() = default;
    TPlaced(QWidget* widget) : Widget(widget) {}
    TPlaced(QLayout* layout) : Layout(layout) {}
    TPlaced(const char* label);

    QWidget* Widget = nullptr;
    QLayout* Layout = nullptr;
};

using TPlacedList = std::initializer_list<TPlaced>;

/// In a row or a column it takes up the room that is left; in a grid it is an empty cell.
inline const TPlaced Gap;

constexpr int ControlSpacing = 3;
constexpr int GroupSpacing = 6;

QBoxLayout* Row(TPlacedList items, int spacing = GroupSpacing);
QBoxLayout* Column(TPlacedList items, int spacing = ControlSpacing);

/// The last item of a short row spans the columns that are left.
QGridLayout* Grid(std::initializer_list<TPlacedList> rows);

/// All in one place, for controls of which one shows at a time.
QLayout* Overlay(TPlacedList items);

/// Hiding the control leaves its room empty, so nothing around it moves.
QWidget* KeepingRoom(QWidget* control);

QWidget* WithWidth(int width, QWidget* control);

/// A label of a fixed width, to line up with those of another layout.
QWidget* AlignedLabel(const char* caption, int width);

void SetVisible(std::initializer_list<QWidget*> controls, bool visible);
