#pragma once

#include "dialogs/RecordForm.h"

/// What the position and message dialogs share: five numbered entries, of which one is in use.
class TStoredEntryForm : public TRecordForm
{
protected:
    TStoredEntryForm(const TDialogContext& context, TRecordList list, const QString& name,
                     const QString& caption, const QString& useButtonName, TncItem inUse);

    /// Lays out the form with the number list and the in-use mark above `contents`.
    void SetEntryControls(QLayout* contents);

    /// The shown entry's item in the run of five that begins with `first`.
    TncItem ItemOf(TncItem first) const { return StoredEntry(first, RecordRow()); }

    virtual void LoadEntry() = 0;
    virtual void ApplyEntry() = 0;

private:
    void Load() final;
    bool Apply() final;

    TComboBox* const ComboBox1 = new TComboBox("ComboBox1", NumberItems(1, StoredEntryCount));
    TRadioButton* const UseButton;
    TncItem InUse;
};
