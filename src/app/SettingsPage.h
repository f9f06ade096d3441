#pragma once

#include "dialogs/DocumentWindow.h"
#include "image/RadioImage.h"
#include "platform/Controls.h"
#include "platform/TextControls.h"

constexpr const char* BandACaption = R"("A" band)";
constexpr const char* BandBCaption = R"("B" band)";
constexpr const char* SendOnACaption = R"("A":TX  "B":RX)";
constexpr const char* SendOnBCaption = R"("A":RX  "B":TX)";

/// A text field that is checked on every change and goes back to its last valid text when it fails.
struct TCheckedText
{
    std::function<TCheckResult(std::string_view)> Check;
    std::string TLastValidTexts::*Slot;
    const char* WhenEmpty = ""; ///< what the item holds while the field is empty

    /// The item also has a field on the other markets' page. Only the page on show checks and stores.
    bool HasTwin = false;
};

/// A page of the main window that edits menu items. A binding stores its control's value as soon as it
/// changes, and shows the item again on every refresh.
class TSettingsPage : public QWidget
{
public:
    /// Shows and hides what depends on the market, the type flags and the voice unit.
    virtual void UpdateMarketLayout() {}

    /// Whether this radio has the page at all.
    virtual bool IsForMarket() const { return true; }

    virtual QString Caption() const = 0;

    /// Sets the controls from the image. Their handlers run as for a user's change.
    void Refresh();

protected:
    enum TCheckRule { CheckedWhenOne, CheckedUnlessZero, Inverted };

    /// How the entries of a list are numbered in the item's value.
    struct TNumbering
    {
        int First;
        std::size_t Digits = 1;
    };

    /// The buttons in the order of their values from "0"; null for a value that has none on this page.
    using TButtons = std::vector<TRadioButton*>;

    TSettingsPage(const QString& name, TRadioImage& image, TDocumentWindow& window);

    void SetContents(QLayout* contents);

    void Bind(TCheckBox* box, TMenuItem item, TCheckRule rule = CheckedWhenOne);
    void Bind(TComboBox* list, TMenuItem item, TNumbering numbering = {0, 1});
    void Bind(TRadioGroup* group, TMenuItem item, TNumbering numbering = {0, 1});
    void Bind(TTextControl* field, TMenuItem item);
    void Bind(TTextControl* field, TMenuItem item, const TCheckedText& rule);

    /// Any other value shows as the value `otherwise`.
    void Bind(const TButtons& buttons, TMenuItem item, std::size_t otherwise = 0);

    /// For controls with handlers of their own.
    void OnRefresh(TEvent show);
    void Store(TMenuItem item, std::string_view value);

    TRadioImage& Image;
    TDocumentWindow& Window;

private:
    std::optional<std::string> ApplyCheckedEdit(TTextControl& field, const TCheckedText& rule);

    std::vector<TEvent> Showers;
};

/// A field as long as its item's slot allows.
template <typename TField>
TField* NewFieldFor(const QString& name, TMenuItem item)
{
    return new TField(name, SlotWidth(item) - 1);
}

/// Capitals for a checked field: refuses other keys with the message, and leaves pasted text to the check.
TKeyFilter CheckedKeyFilter(std::function<bool(char)> accepts);
TKeyFilter CallsignKeyFilter();
TKeyFilter ListKeyFilter();
