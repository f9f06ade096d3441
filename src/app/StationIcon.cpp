/*
 * Lets the user step through built-in station icons and, in the APRS group, choose any symbol and
 * table after the last one. The base class handles the up-down control and values that start with
 * '0', and calls the derived ShowStationIcon to display a position. The APRS group adds values
 * that start with '1', made from its two lists. The table list depends on the chosen symbol, so
 * the symbol has to be set first.
 */
#include "app/StationIcon.h"

#include "image/Text.h"
#include "platform/Layout.h"

#include <array>

namespace {

using TPictures = std::array<const char*, BuiltInIconCount>;

// Indexed by icon position: position 5 shows "aprs-05-aircraft". The order must match the built-in
// icon numbers.
constexpr TPictures AprsPictures{
    "aprs-00-quorvel",  "aprs-01-home",  "aprs-02-tent", "aprs-03-yacht",       "aprs-04-sstv",
    "aprs-05-aircraft", "aprs-06-boat",  "aprs-07-car",  "aprs-08-motorcycle",  "aprs-09-jeep",
    "aprs-10-rv",       "aprs-11-truck", "aprs-12-van",  "aprs-13-semitrailer", "aprs-14-digipeater"};

constexpr TPictures OrvintaPictures{
    "orvinta-00-mobile-hatched", "orvinta-01-mobile-yellow", "orvinta-02-mobile-blue",
    "orvinta-03-mobile-green",   "orvinta-04-mobile-red",    "orvinta-05-repeater",
    "orvinta-06-home",           "orvinta-07-building",      "orvinta-08-bell",
    "orvinta-09-drink",          "orvinta-10-golf",          "orvinta-11-seagull",
    "orvinta-12-fish",           "orvinta-13-parking",       "orvinta-14-restaurant"};

// One step past the last built-in icon, so it must not be used as an index into the pictures.
constexpr int OthersPosition = BuiltInIconCount;
constexpr char FirstSymbol = '!';
constexpr char LastSymbol = '~';

/// Every symbol has the first two tables; the overlay symbols have them all.
constexpr std::string_view Tables = "/\\0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Being the start of Tables, it lets an index from the short list pick the right character from
// the full one.
constexpr std::string_view PlainTables = Tables.substr(0, 2);
constexpr std::string_view OverlaySymbols = "#&0>AW^_nsuv";

} // namespace

TStationIconGroup::TStationIconGroup(const QString& name, TUpDown* upDown, const QString& pictureName)
    : TGroupBox(name, "Station icon"), UpDown(upDown), IconPicture(new TImage(pictureName, {32, 32}))
{
    UpDown->setFixedHeight(32);
    UpDown->OnClick = [this] {
        // The picture is updated before OnChange tells the owner.
        ShowStationIcon(UpDown->Position);
        Raise(OnChange);
    };
}

void TStationIconGroup::SetValue(std::string_view icon)
{
    // A value that is no built-in icon gives no position: the control then goes to 0, but no
    // picture is shown.
    const std::optional<int> position = icon.starts_with('0') ? BuiltInIconOf(icon) : std::nullopt;
    UpDown->Position = position.value_or(0);
    ShowStationIcon(position);
}

TOrvintaIconGroup::TOrvintaIconGroup()
    : TStationIconGroup("GroupBox12", new TUpDown("UpDown2", 0, BuiltInIconCount - 1), "Image16")
{
    setLayout(Row({Gap, IconPicture, UpDown, Gap}, ControlSpacing));
}

void TOrvintaIconGroup::ShowStationIcon(std::optional<int> position)
{
    IconPicture->SetPicture(position ? OrvintaPictures.at(*position) : "");
}

TAprsIconGroup::TAprsIconGroup()
    : TStationIconGroup("GroupBox10", new TUpDown("UpDown1", 0, OthersPosition), "Image1")
{
    setLayout(Row({Overlay({KeepingRoom(IconPicture), KeepingRoom(Label20)}), UpDown, Label23, Label21,
                   WithWidth(46, ComboBox6), Label22, WithWidth(46, ComboBox7), Gap}));

    // '~' is 126, so the counter can reach 127 and end the loop without overflowing a signed char.
    for (char symbol = FirstSymbol; symbol <= LastSymbol; ++symbol)
        ComboBox6->addItem(QChar(symbol));
    UpdateSymbolTableList();

    ComboBox6->OnChange = [this] {
        UpdateSymbolTableList();
        Raise(OnChange);
    };
    ComboBox7->OnChange = [this] { Raise(OnChange); };
}

void TAprsIconGroup::SetValue(std::string_view icon)
{
    if (icon.starts_with('0')) {
        TStationIconGroup::SetValue(icon);
        return;
    }
    UpDown->Position = OthersPosition;
    // The symbol is at index 3 and its table at index 2. For "1,\>" the symbol gives '>' - '!' =
    // 62 - 33 = 29.
    ComboBox6->setCurrentIndex(CharAt(icon, 3) - FirstSymbol);
    UpdateSymbolTableList();
    // Must follow the list update, because an overlay table such as 'A' is found only in the full
    // list. A table that is not listed gives -1, which clears the choice.
    ComboBox7->setCurrentIndex(ComboBox7->findText(QChar::fromLatin1(CharAt(icon, 2))));
    ShowStationIcon(OthersPosition);
}

std::string TAprsIconGroup::Value() const
{
    if (UpDown->Position != OthersPosition)
        return TStationIconGroup::Value();
    // A list without a choice counts as its first entry, so the result has four characters in any
    // case.
    return {'1', ',', Tables[ComboBox7->IndexOr(0)], Symbol()};
}

char TAprsIconGroup::Symbol() const
{
    return static_cast<char>(FirstSymbol + ComboBox6->IndexOr(0));
}

void TAprsIconGroup::ShowStationIcon(std::optional<int> position)
{
    // An empty position equals no number, so it is neither "others" nor built-in and leaves the
    // picture and its name blank.
    const bool others = position == OthersPosition;
    const bool builtIn = position && !others;
    IconPicture->SetPicture(builtIn ? AprsPictures.at(*position) : "");
    Label23->setText(builtIn ? QString::fromStdString(AprsIconNames().at(*position)) : "");
    SetVisible({IconPicture, Label23}, !others);
    SetVisible({Label20, Label21, ComboBox6, Label22, ComboBox7}, others);
}

void TAprsIconGroup::UpdateSymbolTableList()
{
    const std::string_view tables = IsOneOf(Symbol(), OverlaySymbols) ? Tables : PlainTables;
    // The two table lists differ in length, so an equal count means the right one is already
    // there. Leaving it alone keeps the chosen table when the symbol changes within the same kind.
    if (ComboBox7->count() == std::ssize(tables))
        return;
    ComboBox7->clear();
    for (const char table : tables)
        ComboBox7->addItem(QChar(table));
}
