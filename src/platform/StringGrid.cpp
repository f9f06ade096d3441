#include "platform/StringGrid.h"

#include "platform/Look.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int FixedColumnWidth = 10;
constexpr int TextIndent = 2;

/// Qt's own cells and header sections need wider margins than these narrow columns have.
void PaintCell(QPainter* painter, const QRect& rect, const QString& text, const QBrush& background,
               const QBrush& ink)
{
    painter->fillRect(rect, background);
    painter->setPen(ink.color());
    painter->drawText(rect.adjusted(TextIndent, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, text);
}

class TCellPainter : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QPalette& colors = option.palette;
        const QString text = index.data().toString();
        painter->setFont(option.font);
        if (index.column() == 0)
            PaintCell(painter, option.rect, text, colors.window(), colors.windowText());
        else if (option.state.testFlag(QStyle::State_Selected))
            PaintCell(painter, option.rect, text, colors.highlight(), colors.highlightedText());
        else
            PaintCell(painter, option.rect, text, colors.base(), colors.text());
    }
};

/// Looks like a fixed row, and has no columns to select, sort or move.
class THeader : public QHeaderView
{
public:
    THeader() : QHeaderView(Qt::Horizontal) {}

    std::function<void(QContextMenuEvent*)> OnContextMenu;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override
    {
        const QString text = model()->headerData(section, Qt::Horizontal).toString();
        painter->setFont(parentWidget()->font());
        PaintCell(painter, rect, text, palette().window(), palette().windowText());
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->drawLine(rect.topRight(), rect.bottomRight());
    }

    void contextMenuEvent(QContextMenuEvent* event) override { OnContextMenu(event); }
};

} // namespace

TStringGrid::TStringGrid(const QString& name, QSize size, int visibleRows,
                         std::initializer_list<TColumn> columns)
    : QTableWidget(0, static_cast<int>(columns.size()) + 1)
{
    setObjectName(name);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new TCellPainter(this));

    const int rowHeight = (size.height() - 2 * frameWidth()) / visibleRows;
    setFixedSize(size.width(), rowHeight * visibleRows + 2 * frameWidth());
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);

    auto* header = new THeader;
    setHorizontalHeader(header);
    header->OnContextMenu = [this](QContextMenuEvent* event) {
        SetRow(rowAt(0) + 1);
        contextMenuEvent(event);
    };
    header->setFixedHeight(rowHeight);
    header->setMinimumSectionSize(FixedColumnWidth);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(true);
    setColumnWidth(0, FixedColumnWidth);
    QStringList headers{""};
    for (const TColumn& column : columns) {
        setColumnWidth(static_cast<int>(headers.size()), std::max(column.Width, FixedColumnWidth));
        headers << column.Header;
    }
    setHorizontalHeaderLabels(headers);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { Raise(OnClick); });
}

void TStringGrid::SetDataRowCount(int count)
{
    const int row = Row();
    setRowCount(count);
    SetRow(row);
}

void TStringGrid::SetCell(int column, int row, std::string_view text)
{
    model()->setData(model()->index(row - 1, column), Decode(text, Charset));
}

void TStringGrid::SetCharset(TCharset charset)
{
    Charset = charset;
    setFont(FontOf(charset));
}

void TStringGrid::SetRow(int row)
{
    setCurrentCell(std::clamp(row, 1, rowCount()) - 1, 1);
}

void TStringGrid::mousePressEvent(QMouseEvent* event)
{
    if (indexAt(event->pos()).isValid())
        QTableWidget::mousePressEvent(event);
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rowAt(event->pos().y()) == currentRow())
        Raise(OnOpen);
    else
        mousePressEvent(event);
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Raise(OnOpen);
    else
        QTableWidget::keyPressEvent(event);
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* event)
{
    if (PopupMenu != nullptr)
        PopupMenu->popup(event->globalPos());
}

QModelIndex TStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Whole rows are selected, so Home and End go to the first and the last row.
    const bool toEnd = action == MoveHome || action == MoveEnd;
    return QTableWidget::moveCursor(action, toEnd ? Qt::ControlModifier : modifiers);
}

QItemSelectionModel::SelectionFlags TStringGrid::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const
{
    // With Ctrl held, Qt would let the selection go or leave it behind the current row.
    if (selectionMode() == SingleSelection)
        return index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                               : QItemSelectionModel::NoUpdate;
    return QTableWidget::selectionCommand(index, event);
}
