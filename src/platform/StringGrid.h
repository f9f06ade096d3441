#pragma once

#include "platform/CodePage.h"
#include "platform/Events.h"

#include <QTableWidget>

class QMenu;

/// A list of text rows under a header, of which one is always selected. Row 0 is the header, so the data
/// rows count from 1; column 0 is a narrow fixed column for a mark.
class TStringGrid : public QTableWidget
{
public:
    struct TColumn
    {
        const char* Header;
        int Width = 0; ///< the last column needs none: it takes what is left
    };

    /// `columns` are those after the fixed one. The height is cut down to `visibleRows` whole rows, the
    /// header included.
    TStringGrid(const QString& name, QSize size, int visibleRows, std::initializer_list<TColumn> columns);

    void SetDataRowCount(int count);

    /// The text is bytes in the code page of the list's font.
    void SetCell(int column, int row, std::string_view text);

    /// Also takes the face that goes with the character set. It holds for the cells that are set afterwards.
    void SetCharset(TCharset charset);

    int Row() const { return currentRow() + 1; }
    void SetRow(int row);

    /// Typing selects no row.
    void keyboardSearch(const QString& /*search*/) override {}

    QMenu* PopupMenu = nullptr;

    /// When the selected row changes, also from code.
    TEvent OnClick;

    /// On a double click and on Enter.
    TEvent OnOpen;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    TCharset Charset = TCharset::Ansi;
};
