/*
 * Edits one stored position and its name, which lie in two separate runs of TNC menu items. Two
 * pairs of coordinate groups share the same place in the layout, and loading, storing and the
 * first focus go through ShownGroups, so they agree on the pair in use.
 */
#include "dialogs/Position.h"

#include "dialogs/KeyFilters.h"
#include "platform/Layout.h"
#include "platform/Look.h"

TPositionForm::TPositionForm(const TDialogContext& context)
    : TStoredEntryForm(context, TRecordList::Positions, "PositionForm", "My position", "RadioButton9",
                       TncItem::MyPositionInUse)
{
    Edit1->KeyFilter = NameKeyFilter(Image);
    SetEntryControls(Column(
        {
            Overlay({DegreeMinute.Latitude, DegreeMinuteSecond.Latitude}),
            Overlay({DegreeMinute.Longitude, DegreeMinuteSecond.Longitude}),
            Row({"Name", WithWidth(100, Edit1), Gap}),
        },
        GroupSpacing));
}

const TPositionForm::TGroups& TPositionForm::ShownGroups() const
{
    // Only the Seconds style selects the second pair; other styles share the first.
    return PositionStyleOf(Image) == TPositionStyle::Seconds ? DegreeMinuteSecond : DegreeMinute;
}

TEdit* TPositionForm::Prepare()
{
    // The list copies the two structs, but the copies point to the same widgets. Both pairs get
    // the style, not just the one in use.
    for (const TGroups& groups : {DegreeMinute, DegreeMinuteSecond}) {
        groups.Latitude->SetStyle(PositionStyleOf(Image));
        groups.Longitude->SetStyle(PositionStyleOf(Image));
    }
    Edit1->SetCharset(CharsetOf(Image.Market()));
    return ShownGroups().Latitude->Degrees;
}

void TPositionForm::LoadEntry()
{
    const TPosition position = TPosition::Parse(Image.GetTncMenuItem(ItemOf(TncItem::MyPosition1)));
    ShownGroups().Latitude->Load(position.Latitude);
    ShownGroups().Longitude->Load(position.Longitude);
    Edit1->SetText(Image.GetTncMenuItem(ItemOf(TncItem::MyPositionName1)));
}

void TPositionForm::ApplyEntry()
{
    const TPosition position{ShownGroups().Latitude->Value(), ShownGroups().Longitude->Value()};
    Image.SetTncMenuItem(ItemOf(TncItem::MyPosition1), position.Text());
    Image.SetTncMenuItem(ItemOf(TncItem::MyPositionName1), Edit1->Text());
}
