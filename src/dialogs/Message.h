#pragma once

#include "dialogs/StoredEntryForm.h"

/// Edits the five ORVINTA messages of the Japanese version, or the five APRS status texts of the others.
class TMessageForm : public TStoredEntryForm
{
public:
    explicit TMessageForm(const TDialogContext& context);

private:
    static constexpr std::size_t MessageLength = 20;
    static constexpr std::size_t StatusTextLength = 28;

    TEdit* Prepare() override;
    void LoadEntry() override;
    void ApplyEntry() override;

    TEdit* const Edit1 = new TEdit("Edit1", StatusTextLength); // the text
};
