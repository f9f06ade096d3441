/*
 * Edits one numbered text at a time, held as a plain string in the image's TNC menu items; the
 * base class picks the row and keeps the in-use mark.
 */
#include "dialogs/Message.h"

#include "dialogs/KeyFilters.h"
#include "platform/Layout.h"
#include "platform/Look.h"

TMessageForm::TMessageForm(const TDialogContext& context)
    : TStoredEntryForm(context, TRecordList::Messages, "MessageForm", "Message", "RadioButton1",
                       TncItem::MessageTextInUse)
{
    Edit1->KeyFilter = NameKeyFilter(Image);
    SetEntryControls(Row({WithWidth(280, Edit1)}));
}

TEdit* TMessageForm::Prepare()
{
    const bool japan = Image.Market() == MarketJapan;
    setWindowTitle(japan ? "Message" : "Status Text");
    // Set at each show, before the text is loaded, since the limit follows the market: 20 or 28
    // characters.
    Edit1->MaxLength = japan ? MessageLength : StatusTextLength;
    Edit1->SetCharset(CharsetOf(Image.Market()));
    return Edit1;
}

void TMessageForm::LoadEntry()
{
    Edit1->SetText(Image.GetTncMenuItem(ItemOf(TncItem::MessageText1)));
}

void TMessageForm::ApplyEntry()
{
    Image.SetTncMenuItem(ItemOf(TncItem::MessageText1), Edit1->Text());
}
