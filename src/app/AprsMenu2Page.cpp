/*
 * Arranges a settings page with two entry lists above three groups of text fields. The lists fill
 * themselves from the image on each refresh, and the fields are bound to its items. Input for the
 * group fields is judged twice: a key filter looks at single characters, and a check looks at the
 * whole text.
 */
#include "app/AprsMenu2Page.h"

#include "dialogs/KeyFilters.h"
#include "platform/Layout.h"

namespace {

TCheckResult CheckBulletinGroups(std::string_view text)
{
    return CheckGroupListText(text, /*longestName=*/4, /*starAllowed=*/false);
}

TCheckResult CheckMessageGroups(std::string_view text)
{
    return CheckGroupListText(text, /*longestName=*/9, /*starAllowed=*/true);
}

TGroupBox* FocusGroup(const QString& caption, QLayout* contents)
{
    TGroupBox* group = Group(caption, contents);
    // Has to follow Group, because only controls that are already inside the box are watched.
    MakeBoldWhileFocused(group);
    return group;
}

} // namespace

TAprsMenu2Page::TAprsMenu2Page(TRadioImage& image, TDocumentWindow& window)
    : TSettingsPage("TabSheet6", image, window),
      Positions(new TPositionList(
          image, window,
          new TStringGrid("StringGrid7", {234, 74}, 4, {{"No.", 22}, {"Latitude", 95}, {"Longitude"}}))),
      Texts(new TMessageList(image, window, "Status text",
                             new TStringGrid("StringGrid8", {234, 74}, 4, {{"No.", 23}, {"Message"}})))
{
    LayOut();
    BindControls();
}

void TAprsMenu2Page::LayOut()
{

    SetContents(Column({
        Row({Texts, Positions}, ControlSpacing),
        FocusGroup("Reply Message", Column({CheckBox32, Memo1})),
        FocusGroup("BLN group", Column({Edit10})),
        FocusGroup("MSG group", Column({Memo2})),
    }));
}

void TAprsMenu2Page::BindControls()
{
    Memo1->KeyFilter = StrictKeyFilter(IsPrintableAscii);
    Edit10->KeyFilter = ListKeyFilter();
    // The star may be typed here because CheckMessageGroups allows it; the bulletin groups do not.
    Memo2->KeyFilter = CheckedKeyFilter([](char c) { return IsCallsignCharacter(c) || IsOneOf(c, ",*"); });

    // The lists are not bound to items like the fields below, so they have to join the page's
    // refresh themselves.
    OnRefresh(Handler(Texts, &TEntryList::Refresh));
    OnRefresh(Handler(Positions, &TEntryList::Refresh));
    Bind(CheckBox32, TncItem::AutoMessageReply, CheckedUnlessZero);
    Bind(Memo1, TncItem::ReplyMessage);
    Bind(Edit10, TncItem::BulletinGroup, {CheckBulletinGroups, &TLastValidTexts::BulletinGroup});
    Bind(Memo2, TncItem::MessageGroup, {CheckMessageGroups, &TLastValidTexts::MessageGroup});
}
