/*
 * Connects controls with menu items of the radio image in both directions. Each Bind overload
 * gives its control a handler that passes the new value to Store, and registers a function that
 * shows the item again; Refresh runs these functions. Because showing a value can run the
 * control's handler, the two conversions in a binding must undo each other. Fields with a rule
 * also pass through ApplyCheckedEdit, which falls back on the last valid text kept in the image.
 */
#include "app/SettingsPage.h"

#include "dialogs/KeyFilters.h"
#include "platform/Messages.h"

#include <QLayout>

TSettingsPage::TSettingsPage(const QString& name, TRadioImage& image, TDocumentWindow& window)
    : Image(image), Window(window)
{
    setObjectName(name);
}

void TSettingsPage::SetContents(QLayout* contents)
{
    contents->setContentsMargins(5, 4, 5, 4);
    setLayout(contents);
}

void TSettingsPage::Refresh()
{
    // Runs in the order of registration. A function called here must not register another one, as
    // growing the vector would invalidate this loop.
    for (const TEvent& show : Showers)
        show();
}

void TSettingsPage::OnRefresh(TEvent show)
{
    Showers.push_back(std::move(show));
}

void TSettingsPage::Store(TMenuItem item, std::string_view value)
{
    Image.SetMenuItem(item, value);
    Window.MarkModified();
}

void TSettingsPage::Bind(TCheckBox* box, TMenuItem item, TCheckRule rule)
{
    // The comparison flips the state for Inverted only: a checked box gives true != true, which is
    // false.
    box->OnClick = [=, this] { Store(item, FlagText(box->isChecked() != (rule == Inverted))); };
    OnRefresh([=, this] {
        const std::string value = Image.GetMenuItem(item);
        // With CheckedUnlessZero a value such as "3" shows as checked, while the other rules
        // accept only one exact flag.
        box->setChecked(rule == CheckedUnlessZero ? value != "0" : value == FlagText(rule != Inverted));
    });
}

void TSettingsPage::Bind(TComboBox* list, TMenuItem item, TNumbering numbering)
{
    list->OnChange = [=, this] {
        Store(item, ZeroPadded(list->currentIndex() + numbering.First, numbering.Digits));
    };
    // Reverses the store: with First = 1, "03" selects index 2, and index 2 is stored as 3 again.
    OnRefresh([=, this] { list->setCurrentIndex(LeadingNumber(Image.GetMenuItem(item)) - numbering.First); });
}

void TSettingsPage::Bind(TRadioGroup* group, TMenuItem item, TNumbering numbering)
{
    group->OnClick = [=, this] {
        // A group without a choice has index -1 and is stored as its first entry.
        Store(item, ZeroPadded(std::max(group->ItemIndex(), 0) + numbering.First, numbering.Digits));
    };
    OnRefresh([=, this] { group->SetItemIndex(LeadingNumber(Image.GetMenuItem(item)) - numbering.First); });
}

void TSettingsPage::Bind(const TButtons& buttons, TMenuItem item, std::size_t otherwise)
{
    // The handlers capture the list and the value by copy, so they outlast this call. Null entries
    // are skipped but still count as a value.
    for (std::size_t value = 0; value < buttons.size(); ++value) {
        if (buttons[value] != nullptr)
            buttons[value]->OnClick = [=, this] { Store(item, std::to_string(value)); };
    }
    OnRefresh([=, this] {
        // A character below '0' turns into a huge unsigned number, so it fails the range test
        // below and shows as `otherwise`.
        const auto value = static_cast<std::size_t>(FirstChar(Image.GetMenuItem(item)) - '0');
        const TRadioButton* shown = buttons[value < buttons.size() ? value : otherwise];
        for (TRadioButton* button : buttons) {
            if (button != nullptr)
                button->SetChecked(button == shown);
        }
    });
}

void TSettingsPage::Bind(TTextControl* field, TMenuItem item)
{
    field->OnChange = [=, this] { Store(item, field->Text()); };
    OnRefresh([=, this] { field->SetText(Image.GetMenuItem(item)); });
}

void TSettingsPage::Bind(TTextControl* field, TMenuItem item, const TCheckedText& rule)
{
    // The capture copies the rule, so callers can pass a temporary.
    field->OnChange = [=, this] {
        if (const auto text = ApplyCheckedEdit(*field, rule))
            Store(item, text->empty() ? rule.WhenEmpty : *text);
    };
    OnRefresh([=, this] {
        field->SetText(Image.GetMenuItem(item));
        // Even a text that the field showed before must become its last valid one.
        ApplyCheckedEdit(*field, rule);
    });
}

/// Gives the text to store. It gives nothing when it has put another text into the field, because that
/// change has run the field's handler again.
std::optional<std::string> TSettingsPage::ApplyCheckedEdit(TTextControl& field, const TCheckedText& rule)
{
    if (rule.HasTwin && !IsForMarket())
        return std::nullopt;

    // A reference into the image, so the assignment below updates the text kept there.
    std::string& lastValid = Image.LastValidTexts.*rule.Slot;
    std::string text = Slice(field.Text(), 0, field.MaxLength);
    TCheckResult result = rule.Check(text);
    if (result.Outcome == TCheckResult::Pass) {
        // The stored form may differ from the text in the field.
        lastValid = result.StoredForm;
        return lastValid;
    }

    // One message, however many characters have to go.
    while (result.Outcome == TCheckResult::Trim)
        result = rule.Check(text.erase(result.TrimPosition, 1));
    ShowMessage(Messages::InvalidCharacter);
    // Uses the shortened text if trimming was enough, or else the last valid one. The handler run
    // by this change does the storing.
    field.SetText(result.Outcome == TCheckResult::Pass ? text : lastValid);
    return std::nullopt;
}

TKeyFilter CheckedKeyFilter(std::function<bool(char)> accepts)
{
    TKeyFilter filter = StrictKeyFilter(std::move(accepts), TKeyFilter::UpperCase);
    filter.TypedOnly = true;
    return filter;
}

TKeyFilter CallsignKeyFilter()
{
    return CheckedKeyFilter(IsCallsignCharacter);
}

TKeyFilter ListKeyFilter()
{
    // The comma is the only character allowed beyond those of a call sign.
    return CheckedKeyFilter([](char c) { return IsCallsignCharacter(c) || c == ','; });
}
