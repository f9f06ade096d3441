#include "dialogs/StoredEntryForm.h"

#include "platform/Layout.h"

TStoredEntryForm::TStoredEntryForm(const TDialogContext& context, TRecordList list, const QString& name,
                                   const QString& caption, const QString& useButtonName, TncItem inUse)
    : TRecordForm(context, list, name, caption), UseButton(new TRadioButton(useButtonName, "&Use")),
      InUse(inUse)
{
    SelectWith(ComboBox1);
}

void TStoredEntryForm::SetEntryControls(QLayout* contents)
{
    // With a parent of its own, or the arrow keys would go on from it to the other radio buttons.
    auto* alone = new QWidget;
    alone->setLayout(Row({UseButton}));
    SetRecordControls(Column({Row({"Channel", ComboBox1, Gap, alone}), contents}, GroupSpacing), ComboBox1);
}

void TStoredEntryForm::Load()
{
    LoadEntry();
    UseButton->SetChecked(LeadingNumber(Image.GetTncMenuItem(InUse)) == RecordRow());
}

bool TStoredEntryForm::Apply()
{
    ApplyEntry();
    if (UseButton->isChecked())
        Image.SetTncMenuItem(InUse, std::to_string(RecordRow()));
    Stored();
    return true;
}
