/*
 * Lays out the ORVINTA page and ties its controls to the TNC items of the image. The constructor
 * makes the two lists, places the controls and then binds them. After that the bindings inherited
 * from TTncPage carry values between controls and image, while the position and message lists
 * refresh themselves through hooks set here. The position list depends on the format buttons as
 * well.
 */
#include "app/OrvintaPage.h"

#include "platform/Layout.h"
#include "platform/Look.h"
#include "platform/Prompts.h"

TOrvintaPage::TOrvintaPage(TRadioImage& image, TDocumentWindow& window)
    : TTncPage("TabSheet3", image, window),
      Positions(new TPositionList(
          image, window,
          new TStringGrid("StringGrid5", {240, 62}, 3, {{"No.", 22}, {"Latitude", 89}, {"Longitude"}}))),
      Texts(new TMessageList(image, window, "Message",
                             new TStringGrid("StringGrid6", {228, 62}, 3, {{"No.", 21}, {"Message"}})))
{
    LayOut();
    BindControls();
}

void TOrvintaPage::LayOut()
{
    QLayout* station = Grid({
        {CheckBox18, CheckBox17},
        {"My callsign", Edit4},
        {"My Alias", Edit6},
        {"Tx interval", ComboBox8},
        {"Waypoint", ComboBox24},
    });
    QLayout* unit = Grid({
        {Group("GPS unit", Row({RadioButton11, RadioButton12, RadioButton13}))},
        {Group("Data band", Column({RadioButton1, RadioButton2})), Icon,
         Group("Group", Grid({{CheckBox10}, {"Code", WithWidth(44, MaskEdit11)}}))},
    });
    SetContents(Column(
        {
            Row({station, unit}),
            Row({Texts, Positions}, ControlSpacing),
            Row({
                Group("Beep", Column({RadioButton17, RadioButton18, RadioButton19, Gap})),
                Group("Position format", Column({RadioButton22, RadioButton23, Gap})),
                Group("Speed", Column({RadioButton24, RadioButton25, Gap})),
            }),
            Row({"Packet path", Edit7}),
        },
        GroupSpacing));
}

void TOrvintaPage::BindControls()
{
    Edit6->KeyFilter = CallsignKeyFilter();
    MaskEdit11->KeyFilter = {
        .Accepts = IsDigitOrCapital, .OnRefused = MessageBeep, .Case = TKeyFilter::UpperCase};

    Bind(CheckBox18, RadioItem::Tnc);
    BindMyCallsign(Edit4);
    Bind(Edit6, TncItem::MyAlias, {CheckCallsignText, &TLastValidTexts::MyAlias});
    Bind(ComboBox8, TncItem::TxInterval);
    // The box leaves out the last waypoint name; the others keep the index they have in
    // WaypointNames().
    Bind(ComboBox24, TncItem::Waypoint);
    Bind(CheckBox17, TncItem::Digipeater);
    Bind({RadioButton11, RadioButton12, RadioButton13}, TncItem::GpsUnit);
    // The nulls hold the places of two choices for which this page has no button, so the list
    // keeps four positions.
    Bind({RadioButton1, RadioButton2, nullptr, nullptr}, TncItem::DataBand);
    BindStationIcon(Icon);
    Bind(CheckBox10, TncItem::GroupMode, CheckedUnlessZero);
    Bind(MaskEdit11, TncItem::GroupCode);
    // As with the data band, the last position has no button here.
    Bind({RadioButton17, RadioButton18, RadioButton19, nullptr}, TncItem::Beep, 3);
    Bind({RadioButton22, RadioButton23}, TncItem::PositionFormat);
    Bind({RadioButton24, RadioButton25}, TncItem::SpeedUnit);
    BindPacketPath(Edit7);

    // The lists are not bound to single items like the controls above, so they have to be hooked
    // to the page's refresh by themselves.
    OnRefresh(Handler(Texts, &TEntryList::Refresh));
    OnRefresh(Handler(Positions, &TEntryList::Refresh));
    // Positions are redrawn when the format changes. Extend adds to what OnClick already does, so
    // this belongs after the Bind call for these buttons.
    for (TRadioButton* format : {RadioButton22, RadioButton23})
        Extend(format->OnClick, Handler(Positions, &TEntryList::Refresh));
}

void TOrvintaPage::UpdateMarketLayout()
{
    // Only the message list follows the market's character set; the position list is left as it
    // is.
    Texts->Grid->SetCharset(CharsetOf(Image.Market()));
}
