#pragma once

#include "image/Bands.h"
#include "platform/Controls.h"
#include "platform/TextControls.h"

/// What a channel dialog shows for empty fields.
struct TChannelDefaults
{
    std::string Frequency;
    TStepIndex Step;
    std::string Offset;
};

/// The typed texts as digits in Hz.
struct TTypedFrequencies
{
    std::string Rx;
    std::string Tx;
    std::string Offset; ///< as a record holds it
};

struct TCheckedFrequencies
{
    TBandIndex Band;
    TRoundedFrequency Rx;
    TRoundedFrequency Tx; ///< the same as Rx unless the channel is split
    std::string Offset;
};

/// The frequency, step, shift and offset of a channel; for one that can be split also its transmit side.
class TFrequencyGroup : public TGroupBox
{
public:
    enum TKind { NeverSplit, MaySplit };

    explicit TFrequencyGroup(TKind kind);

    void Load(const TChannelRecord& channel, const TChannelDefaults& defaults);

    /// Nothing, after a message, when a text is no number.
    std::optional<TTypedFrequencies> ReadTyped() const;

    /// Nothing, after a message, when there is no usable range.
    std::optional<TCheckedFrequencies> Round(const TTypedFrequencies& typed, TMarket market, TBandIndex band,
                                             TMhzRange range) const;

    void Show(const TCheckedFrequencies& checked);
    void Store(const TCheckedFrequencies& checked, TChannelRecord& channel) const;

    /// The text of the transmit box, which follows the receive box unless the channel is split.
    const std::string& TransmitText() const { return (Split ? Split->Edit3 : Edit1)->Text(); }

    /// Enter in a frequency or offset box.
    TEvent OnEnter;

    TEdit* const Edit1 = new TEdit("Edit1", FrequencyLength); // receive frequency
    TRadioButton* const RadioButton1 = new TRadioButton("RadioButton1", "Simplex");
    TRadioButton* const RadioButton5 = new TRadioButton("RadioButton5", "-7.6MHz Shift");

private:
    static constexpr std::size_t FrequencyLength = 9;
    static constexpr std::size_t OffsetLength = 5;

    struct TSplitControls
    {
        TRadioButton* RadioButton4 = new TRadioButton("RadioButton4", "Split Channel");
        TLabel* Label5 = new TLabel("Label5", "Tx Frequency");
        TEdit* Edit3 = new TEdit("Edit3", FrequencyLength);
        TLabel* Label6 = new TLabel("Label6", "MHz");
        TLabel* Label4 = new TLabel("Label4", "Step");
        TComboBox* ComboBox4 = new TComboBox("ComboBox4", StepNames());
    };

    void LayOut();
    void TakeNumbers(TEdit* box);
    void ShowLayout();
    void LoadTransmitSide(const TChannelRecord& channel);
    bool IsSplit() const { return Split && Split->RadioButton4->isChecked(); }
    TShiftCode CheckedShift() const;

    TComboBox* const ComboBox3 = new TComboBox("ComboBox3", StepNames());
    TLabel* const Label7 = new TLabel("Label7", "Offset");
    TEdit* const Edit2 = new TEdit("Edit2", OffsetLength);
    TLabel* const Label8 = new TLabel("Label8", "MHz");
    TRadioButton* const RadioButton2 = new TRadioButton("RadioButton2", "Plus Shift");
    TRadioButton* const RadioButton3 = new TRadioButton("RadioButton3", "Minus Shift");
    TCheckBox* const CheckBox4 = new TCheckBox("CheckBox4", "Reverse");
    std::optional<TSplitControls> Split;

    /// Stands in when the step list has no selection.
    TStepIndex DefaultStep = Step5kHz;
};
