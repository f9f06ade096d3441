#pragma once

#include "dialogs/RecordForm.h"

/// Edits the code and the name of the ten DTMF memories.
class TDtmfForm : public TRecordForm
{
public:
    explicit TDtmfForm(const TDialogContext& context);

private:
    TEdit* Prepare() override;
    void Load() override;
    bool Apply() override;

    int DtmfChannel() const { return RecordRow() - 1; }

    TComboBox* const ComboBox1 = new TComboBox("ComboBox1", NumberItems(0, DtmfMemoryCount - 1));
    TEdit* const Edit1 = new TEdit("Edit1", DtmfCodeLength); // code
    TEdit* const Edit2 = new TEdit("Edit2", NameLength);     // name
};
