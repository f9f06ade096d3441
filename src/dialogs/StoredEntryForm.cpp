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
    SetRecordControls(Column({Row({"Channel", ComboBox1, Gap, UseButton}), contents}, GroupSpacing),
                      ComboBox1);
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
