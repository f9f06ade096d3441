/*
 * Arranges the controls of a settings page and ties them to items of the radio image. The
 * constructor lays them out first and binds them afterwards; from then on a refresh brings the
 * image's values to the controls, and input goes back into the image. The position limit has
 * handlers of its own: a check box decides whether there is a distance at all, and a field holds
 * that distance in steps of ten.
 */
#include "app/AprsMenu1Page.h"

#include "platform/Layout.h"
#include "platform/Messages.h"

namespace {

// Both limits are multiples of ten, so clamping a rounded distance cannot break the steps of ten.
constexpr int ShortestDistance = 10;
constexpr int LongestDistance = 2500;

// Gives the four digits for which the field's mask has room: 10 becomes "0010".
std::string DistanceText(int distance)
{
    return ZeroPadded(distance, 4);
}

} // namespace

TAprsMenu1Page::TAprsMenu1Page(TRadioImage& image, TDocumentWindow& window)
    : TTncPage("TabSheet7", image, window)
{
    LayOut();
    BindControls();
}

void TAprsMenu1Page::LayOut()
{
    // Shared by the grid and the two rows below it, so that their fields line up.
    constexpr int CaptionWidth = 88;
    const auto choices = [](TPlacedList buttons) { return Column({Column(buttons), Gap}, 0); };

    QLayout* station = Grid({
        {CheckBox1, CheckBox31},
        {"My callsign", Edit5},
        {AlignedLabel("Position comment", CaptionWidth), ComboBox5},
        {"Unprotocol", Edit13},
        {"Waypoint", ComboBox25},
        {"Tx interval", ComboBox13},
        {"Status Tx rate", ComboBox23},
    });
    QLayout* dataBands = Row({Column({RadioButton5, RadioButton6}), Column({RadioButton7, RadioButton8})}, 0);
    QLayout* link = Column({
        Icon,
        Row({Group("Data band", dataBands), Group("Packet speed", Column({RadioButton3, RadioButton4}))},
            ControlSpacing),
        Group("Position limit",
              Row({CheckBox8, Gap, Label15, KeepingRoom(WithWidth(44, MaskEdit12)), WithWidth(26, Label16)})),
    });
    QLayout* options = Row(
        {
            Group("Packet Tx", choices({RadioButton14, RadioButton15, RadioButton16})),
            Group("Beep", choices({RadioButton26, RadioButton27, RadioButton28, RadioButton29})),
            Group("GPS unit", choices({RadioButton9, RadioButton10, RadioButton21})),
            Group("mile/kilometer", choices({RadioButton30, RadioButton31})),
            Group("Temperature", choices({RadioButton32, RadioButton33})),
            Group("POS ambiguity", Row({choices({RadioButton34, RadioButton35, RadioButton36}),
                                        choices({RadioButton37, RadioButton38})})),
        },
        ControlSpacing);

    SetContents(Column({
        Row({station, link}, ControlSpacing),
        Row({AlignedLabel("UIDIGI", CaptionWidth), Edit9}),
        Row({AlignedLabel("Packet path", CaptionWidth), Edit8}),
        options,
    }));
}

void TAprsMenu1Page::BindControls()
{
    Edit13->KeyFilter = CallsignKeyFilter();
    Edit9->KeyFilter = ListKeyFilter();

    Bind(CheckBox1, RadioItem::Tnc);
    BindMyCallsign(Edit5);
    Bind(ComboBox13, TncItem::TxInterval);
    Bind(ComboBox25, TncItem::Waypoint);
    Bind(CheckBox31, TncItem::Digipeater);
    Bind({RadioButton9, RadioButton10, RadioButton21}, TncItem::GpsUnit);
    // The four buttons stand in two columns on the page but form a single choice.
    Bind({RadioButton5, RadioButton6, RadioButton7, RadioButton8}, TncItem::DataBand);
    BindStationIcon(Icon);
    Bind({RadioButton26, RadioButton27, RadioButton28, RadioButton29}, TncItem::Beep, 3);
    Bind(ComboBox5, TncItem::PositionComment, {.First = 0, .Digits = 2});
    Bind(ComboBox23, TncItem::StatusTxRate);
    Bind(Edit13, TncItem::Unprotocol, {CheckCallsignText, &TLastValidTexts::Unprotocol, DefaultUnprotocol});
    Bind({RadioButton14, RadioButton15, RadioButton16}, TncItem::PacketTx);
    Bind({RadioButton30, RadioButton31}, TncItem::MileKilometer);
    BindPositionLimit();
    Bind({RadioButton32, RadioButton33}, TncItem::Temperature);
    Bind({RadioButton34, RadioButton35, RadioButton36, RadioButton37, RadioButton38},
         TncItem::PositionAmbiguity, 4);
    Bind(Edit9, TncItem::Uidigi, {CheckCallsignListText, &TLastValidTexts::Uidigi});
    Bind({RadioButton3, RadioButton4}, TncItem::PacketSpeed, 1);
    BindPacketPath(Edit8);
}

void TAprsMenu1Page::BindPositionLimit()
{
    SetVisible({Label15, MaskEdit12, Label16}, false);
    // BindControls has already bound these two buttons, so the handler is added to them; a plain
    // assignment would replace whatever OnClick holds.
    for (TRadioButton* unit : {RadioButton30, RadioButton31})
        Extend(unit->OnClick, [this, unit] { Label16->setText(unit->text()); });

    CheckBox8->OnClick = Handler(this, &TAprsMenu1Page::CheckBox8Click);
    MaskEdit12->OnChange = Handler(this, &TAprsMenu1Page::MaskEdit12Change);
    MaskEdit12->OnKeyPress = [this](char) { Window.MarkModified(); };
    OnRefresh([this] {
        // The box comes first because it decides about the field: without a limit the field is
        // left alone, and NoPositionLimit is not shown as a distance.
        CheckBox8->setChecked(Image.GetTncMenuItem(TncItem::PositionLimit) != NoPositionLimit);
        if (CheckBox8->isChecked())
            MaskEdit12->SetText(Image.GetTncMenuItem(TncItem::PositionLimit));
    });
}

/// The position limit is switched on or off.
void TAprsMenu1Page::CheckBox8Click()
{
    SetVisible({Label15, MaskEdit12, Label16}, CheckBox8->isChecked());
    if (!CheckBox8->isChecked()) {
        Store(TncItem::PositionLimit, NoPositionLimit);
    } else if (Image.GetTncMenuItem(TncItem::PositionLimit) == NoPositionLimit) {
        // Only an image without a distance gets the shortest one; a distance that is already
        // stored survives the click. Switching off overwrites it, so off and on again starts at
        // "0010".
        Store(TncItem::PositionLimit, DistanceText(ShortestDistance));
        MaskEdit12->SetText(DistanceText(ShortestDistance));
    }
}

/// The distance goes in tens, and each digit counts by the place in which it stands.
void TAprsMenu1Page::MaskEdit12Change()
{
    // Blanks count as zeros and the last digit is rounded down: " 257" gives 250, while a 5 in the
    // first place with three blanks after it gives 5000.
    const int typed = LeadingNumber(Replaced(MaskEdit12->Text(), ' ', '0')) / 10 * 10;
    // Only a distance that is too long brings the message: 5000 is reported and then stored as
    // 2500. One that is too short is raised silently, as 7 becomes 0 and then 10.
    if (typed > LongestDistance)
        ShowMessage(Messages::InvalidData);
    const std::string distance = DistanceText(std::clamp(typed, ShortestDistance, LongestDistance));
    Store(TncItem::PositionLimit, distance);
    // Shows what was stored. Another pass over this text would change nothing, since "0250" gives
    // "0250" again.
    MaskEdit12->SetText(distance);
}
