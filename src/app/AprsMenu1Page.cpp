#include "app/AprsMenu1Page.h"

#include "platform/Layout.h"
#include "platform/Messages.h"

namespace {

constexpr int ShortestDistance = 10;
constexpr int LongestDistance = 2500;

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
    constexpr int Tight = 1;
    const auto caption = [](const char* text) { return WithWidth(88, new TLabel({}, text)); };

    QLayout* station = Grid({
        {CheckBox1, CheckBox31},
        {"My callsign", Edit5},
        {caption("Position comment"), ComboBox5},
        {"Unprotocol", Edit13},
        {"Waypoint", ComboBox25},
        {"Tx interval", ComboBox13},
        {"Status Tx rate", ComboBox23},
    });
    QLayout* link = Grid({
        {Icon},
        {Group("Data band", Row({Column({RadioButton5, RadioButton6}, Tight),
                                 Column({RadioButton7, RadioButton8}, Tight)})),
         Group("Packet speed", Column({RadioButton3, RadioButton4}, Tight))},
        {Group("Position limit", Row({CheckBox8, Gap, Label15, KeepingRoom(WithWidth(44, MaskEdit12)),
                                      WithWidth(26, Label16)}))},
    });
    SetContents(Column({
        Row({station, link}),
        Row({caption("UIDIGI"), Edit9}),
        Row({caption("Packet path"), Edit8}),
        Row(
            {
                Group("Packet Tx", Column({RadioButton14, RadioButton15, RadioButton16, Gap}, Tight)),
                Group("Beep", Column({RadioButton26, RadioButton27, RadioButton28, RadioButton29}, Tight)),
                Group("GPS unit", Column({RadioButton9, RadioButton10, RadioButton21, Gap}, Tight)),
                Group("mile/kilometer", Column({RadioButton30, RadioButton31, Gap}, Tight)),
                Group("Temperature", Column({RadioButton32, RadioButton33, Gap}, Tight)),
                Group("POS ambiguity", Row({Column({RadioButton34, RadioButton35, RadioButton36, Gap}, Tight),
                                            Column({RadioButton37, RadioButton38, Gap}, Tight)})),
            },
            ControlSpacing),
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
    for (TRadioButton* unit : {RadioButton30, RadioButton31})
        Extend(unit->OnClick, [this, unit] { Label16->setText(unit->text()); });

    CheckBox8->OnClick = Handler(this, &TAprsMenu1Page::CheckBox8Click);
    MaskEdit12->OnChange = Handler(this, &TAprsMenu1Page::MaskEdit12Change);
    MaskEdit12->OnKeyPress = [this](char) { Window.MarkModified(); };
    OnRefresh([this] {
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
        Store(TncItem::PositionLimit, DistanceText(ShortestDistance));
        MaskEdit12->SetText(DistanceText(ShortestDistance));
    }
}

/// The distance goes in tens, and each digit counts by the place in which it stands.
void TAprsMenu1Page::MaskEdit12Change()
{
    const int typed = LeadingNumber(Replaced(MaskEdit12->Text(), ' ', '0')) / 10 * 10;
    if (typed > LongestDistance)
        ShowMessage(Messages::InvalidData);
    const std::string distance = DistanceText(std::clamp(typed, ShortestDistance, LongestDistance));
    Store(TncItem::PositionLimit, distance);
    MaskEdit12->SetText(distance);
}
