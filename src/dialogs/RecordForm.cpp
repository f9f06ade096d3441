/*
 * Takes a dialog from showing a record, through editing, to storing it. On show, the derived form
 * prepares itself and the window's selected row is loaded; from then on edits set Modified. Moving
 * and closing ask about that flag and store through the derived Apply on Yes, while OK applies
 * without asking.
 */
#include "dialogs/RecordForm.h"

#include "platform/Layout.h"
#include "platform/Messages.h"

namespace {

// Gives the event by which a control reports an edit, or null for other widgets, which are then
// left unwatched.
TEvent* ChangeEventOf(QWidget* control)
{
    if (auto* text = dynamic_cast<TTextControl*>(control))
        return &text->OnChange;
    if (auto* list = dynamic_cast<TComboBox*>(control))
        return &list->OnChange;
    if (auto* box = dynamic_cast<TCheckBox*>(control))
        return &box->OnClick;
    if (auto* button = dynamic_cast<TRadioButton*>(control))
        return &button->OnClick;
    return nullptr;
}

/// The position and message dialogs number their two buttons the other way round.
bool OkIsButton1(TRecordList list)
{
    return list == TRecordList::Positions || list == TRecordList::Messages;
}

} // namespace

TRecordForm::TRecordForm(const TDialogContext& context, TRecordList list, const QString& name,
                         const QString& caption)
    : TForm(context.Owner, name, caption), Image(context.Image),
      OkButton(new TButton(OkIsButton1(list) ? "Button1" : "Button2", "&OK")),
      CloseButton(new TButton(OkIsButton1(list) ? "Button2" : "Button1", "&Close")), Window(context.Window),
      List(list)
{
    OkButton->OnClick = Handler(this, &TRecordForm::OkClick);
    CloseButton->OnClick = Handler(this, &TRecordForm::CloseRequested);
}

void TRecordForm::SetRecordControls(QLayout* contents, QWidget* selector)
{
    SetContents(Column({contents, Row({Gap, OkButton, CloseButton})}, 10));
    WatchKeys(this, [this](int key) { return DialogKeyDown(key); });
    // Finds only widgets that already belong to the form, so SetContents has to come first.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (TEvent* changed = ChangeEventOf(control); changed != nullptr && control != selector)
            Extend(*changed, [this] { Modified = true; });
    }
}

void TRecordForm::SelectWith(TComboBox* list)
{
    SelectorList = list;
    list->OnChange = Handler(this, &TRecordForm::SelectorChange);
}

void TRecordForm::Stored()
{
    Window.MarkModified();
    Window.RefreshAll();
    Modified = false;
}

void TRecordForm::ShowRecord(int row)
{
    // ShowSelector and Load read the row, so it is set first. Modified is cleared last because
    // filling the controls fires the same events that set it.
    CurrentRow = row;
    ShowSelector();
    Load();
    Modified = false;
}

bool TRecordForm::AskBeforeMoving()
{
    return AskToApply(Messages::ApplyBeforeMoving);
}

bool TRecordForm::AskToApply(const TMessage& question)
{
    // Any answer but Yes lets the caller go on and the edits are dropped; only a refused Apply
    // gives false.
    return !Modified || ShowMessage(question) != TAnswer::Yes || Apply();
}

void TRecordForm::FormShow()
{
    // Must precede ShowRecord, which selects from lists and fills boxes that Prepare may set up
    // for the market.
    TEdit* first = Prepare();
    ShowRecord(Window.SelectedRow(List));
    first->setFocus();
    first->selectAll();
}

void TRecordForm::CloseRequested()
{
    if (AskToApply(Messages::ApplyBeforeClosing))
        Close();
}

void TRecordForm::OkClick()
{
    // Applies even when nothing was modified, and leaves the dialog open on a refusal.
    if (Apply())
        Close();
}

void TRecordForm::SelectorChange()
{
    // The list already shows the new entry, but CurrentRow is still the old one, so an Apply
    // during the question stores under the right record. Index 0 is row 1.
    const int chosen = SelectorList->currentIndex() + 1;
    if (AskBeforeMoving()) {
        ShowRecord(chosen);
    } else {
        ShowSelector();
        Modified = false;
    }
}

bool TRecordForm::DialogKeyDown(int key)
{
    int row = 0;
    switch (key) {
    case Qt::Key_Escape: CloseRequested(); return true;
    // Page Up counts upwards and wraps: of 5 records, 5 leads to 1, and Page Down leads from 1 to
    // 5.
    case Qt::Key_PageUp: row = CurrentRow == RecordCount() ? 1 : CurrentRow + 1; break;
    case Qt::Key_PageDown: row = CurrentRow == 1 ? RecordCount() : CurrentRow - 1; break;
    case Qt::Key_Home: row = 1; break;
    case Qt::Key_End: row = RecordCount(); break;
    default: return false;
    }
    AskBeforeMoving(); // these keys move on even when the values were refused
    ShowRecord(row);
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
        box->selectAll();
    return true;
}
