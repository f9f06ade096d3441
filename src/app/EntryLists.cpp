/*
 * Shows the stored entries of the radio image in grids, with a star beside the one in use.
 * TEntryList builds the rows and the popup menu and runs the refresh, while its subclasses fill
 * the cells of a row through ShowEntry. A choice from the menu goes into the image first and comes
 * back to the grid through the window's RefreshAll.
 */
#include "app/EntryLists.h"

#include "image/Positions.h"
#include "platform/Form.h"
#include "platform/Layout.h"
#include "platform/Menus.h"

namespace {

// Text and latitude share column 2, since a grid shows either texts or positions.
enum TColumn { MarkColumn, NumberColumn, TextColumn, LatitudeColumn = TextColumn, LongitudeColumn };

std::string WithLeadingBlanks(std::string digits)
{
    // The last digit stays even if it is a zero: "007" keeps its 7 and "000" keeps one 0, each
    // behind two blanks. An empty text passes unchanged.
    for (std::size_t i = 0; i + 1 < digits.size() && digits[i] == '0'; ++i)
        digits[i] = ' ';
    return digits;
}

std::string CoordinateCell(const TCoordinate& coordinate, std::string_view hemispheres, TPositionStyle style)
{
    constexpr const char* DegreeSign = "\xBA";
    // The inner brackets join the blank to a string first; two bare characters would be added as
    // numbers. With "NS", a southern coordinate takes the second letter, S.
    const std::string cell = hemispheres[coordinate.SouthOrWest ? 1 : 0] +
                             (' ' + WithLeadingBlanks(coordinate.Degrees)) + DegreeSign + ' ' +
                             WithLeadingBlanks(coordinate.Minutes);
    if (style == TPositionStyle::Seconds)
        return cell + ' ' + MinuteFractionToSeconds(coordinate.Fraction) + '"';
    // The fraction is cut, not rounded: "128" shows as "12" with two decimals.
    return cell + '.' + coordinate.Fraction.substr(0, style == TPositionStyle::TwoDecimals ? 2 : 3) + '\'';
}

} // namespace

void MakeBoldWhileFocused(TGroupBox* group)
{
    // Looks for the controls once, so one that is added to the group later does not make it bold.
    for (QWidget* control : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        WatchFocus(control, [group](bool entered) { group->SetBold(entered); });
}

TEntryList::TEntryList(TRadioImage& image, TDocumentWindow& window, const QString& caption, TStringGrid* grid,
                       TncItem inUse)
    : TGroupBox({}, caption), Grid(grid), Image(image), Window(window), InUse(inUse)
{
    // Makes the grid a direct child of the box, which MakeBoldWhileFocused needs to find it.
    setLayout(Column({Grid}));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    MakeBoldWhileFocused(this);

    Grid->SetDataRowCount(StoredEntryCount);
    Grid->PopupMenu = NewPopupMenu(Grid, "PopupMenu3");
    for (int number = 1; number <= StoredEntryCount; ++number) {
        Grid->SetCell(NumberColumn, number, std::to_string(number));
        // Refresh expects the action for a number at index number - 1, so nothing may be put into
        // the menu ahead of these.
        AddItem(Grid->PopupMenu, 'N' + QString::number(number) + '1', '&' + QString::number(number),
                [this, number] { Use(number); })
            ->setCheckable(true);
    }
}

void TEntryList::Refresh()
{
    // A stored number outside the list leaves all rows without a mark.
    const int inUse = LeadingNumber(Image.GetTncMenuItem(InUse));
    for (int number = 1; number <= StoredEntryCount; ++number) {
        ShowEntry(number);
        Grid->SetCell(MarkColumn, number, number == inUse ? "*" : "");
        Grid->PopupMenu->actions().at(number - 1)->setChecked(number == inUse);
    }
}

void TEntryList::Use(int number)
{
    Image.SetTncMenuItem(InUse, std::to_string(number));
    // Also puts the ticks right: Qt unticks the entry in use when it is chosen again, and the
    // refresh ticks it once more.
    Window.RefreshAll();
    Window.MarkModified();
}

TPositionList::TPositionList(TRadioImage& image, TDocumentWindow& window, TStringGrid* grid)
    : TEntryList(image, window, "My Position", grid, TncItem::MyPositionInUse)
{}

void TPositionList::ShowEntry(int number)
{
    ShowPositionCells(Image.GetTncMenuItem(StoredEntry(TncItem::MyPosition1, number)), number);
}

void TPositionList::ShowPositionCells(std::string_view text, int row)
{
    // A text shorter than a whole position leaves both cells empty, and the parsed result goes
    // unused.
    const bool whole = text.size() >= TPosition::Length;
    const TPosition position = TPosition::Parse(text);
    const TPositionStyle style = PositionStyleOf(Image);
    Grid->SetCell(LatitudeColumn, row, whole ? CoordinateCell(position.Latitude, "NS", style) : "");
    Grid->SetCell(LongitudeColumn, row, whole ? CoordinateCell(position.Longitude, "EW", style) : "");
}

TMessageList::TMessageList(TRadioImage& image, TDocumentWindow& window, const QString& caption,
                           TStringGrid* grid)
    : TEntryList(image, window, caption, grid, TncItem::MessageTextInUse)
{
    Grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
}

void TMessageList::ShowEntry(int number)
{
    Grid->SetCell(TextColumn, number, Image.GetTncMenuItem(StoredEntry(TncItem::MessageText1, number)));
}
