/*
 * Edits the VFO settings of one band at a time, together with the two edges of its program VFO.
 * While the user types, each edge box is clamped once it has all its digits, pushes the other box
 * along to keep the edges in order, and steps out of a skipped range. Writing a box can call these
 * handlers again, so a correction has to reach a value that the next call leaves alone. Edges left
 * unfinished are completed before the frequencies are checked and stored.
 */
#include "dialogs/Vfo.h"

#include "dialogs/KeyFilters.h"
#include "platform/Layout.h"

#include <algorithm>

namespace {

constexpr int HighPower = 0;

// In the 1200 MHz band three digits can be a whole edge, or the beginning of one with four.
constexpr int LowestThreeDigitEdge = 800;
constexpr int HighestBeginningOfEdge = 129;

int EdgeIn(const TEdit* box)
{
    return LeadingNumber(box->Text());
}

void SetEdge(TEdit* box, int megahertz)
{
    box->SetText(std::to_string(megahertz));
}

bool IsTooShort(const TEdit* box)
{
    return box->Text().size() < 3;
}

/// For the 1200 MHz band only: three digits that no further digit can make an edge.
bool CannotGrow(const TEdit* box)
{
    return box->Text().size() == 3 && EdgeIn(box) > HighestBeginningOfEdge;
}

} // namespace

TVfoForm::TVfoForm(const TDialogContext& context) : TChannelForm(context, TRecordList::Vfo, "VfoForm", "VFO")
{
    SelectWith(ComboBox5);
    Edit3->KeyFilter = Edit4->KeyFilter = NumberKeyFilter();
    Edit3->OnChange = Handler(this, &TVfoForm::Edit3Change);
    Edit4->OnChange = Handler(this, &TVfoForm::Edit4Change);

    SetRecordControls(
        Column(
            {
                Row({"Band", WithWidth(90, ComboBox5), Gap}),
                Frequencies,
                Tones,
                Group("Program VFO", Row({WithWidth(50, Edit3), "-", WithWidth(50, Edit4), "MHz", Gap})),
                Row({Label6, ComboBox4, Gap, CheckBox5, CheckBox3}),
            },
            GroupSpacing),
        ComboBox5);
}

TEdit* TVfoForm::Prepare()
{
    // The bands depend on the image and its market, so the list is refilled before the base class
    // selects a row in it.
    ComboBox5->SetItems(BandLabels(BandsOf(Image), Image.Market()));
    return Frequencies->Edit1;
}

void TVfoForm::LoadVfo()
{
    const TBandIndex band = VfoIndex();
    const TChannelRecord vfo = Image.GetChannel(TableVfo, band);
    LoadChannel(vfo, DefaultsOf(band));
    ShowFixedShift(band == Band300 || band == Band430 || band == Band1200);
    ShowAm(OffersAm(band, {}), vfo.IsOn(Field::AmMode));

    Label6->setEnabled(IsTransmitBand(band));
    ComboBox4->setEnabled(IsTransmitBand(band));
    // A band without transmission shows high power in a disabled list.
    ComboBox4->setCurrentIndex(IsTransmitBand(band) ? LeadingNumber(vfo[Field::OutputPower]) : HighPower);

    CheckBox3->setVisible(Image.Market() == MarketEurope);
    CheckBox3->setChecked(Image.Market() == MarketEurope && Image.IsNarrow(band));

    // Emptied first, so that edges like those of the last band are clamped into this band's limits too.
    const TMhzRange edges = ProgramVfoEdgesOf(Image, band);
    Edit3->SetText("");
    Edit4->SetText("");
    SetEdge(Edit3, edges.Lower);
    SetEdge(Edit4, edges.Upper);
}

std::optional<TCheckedFrequencies> TVfoForm::CheckFrequencies()
{
    // RoundingRange reads both edge boxes, so they must hold whole edges before the base class
    // checks the frequencies.
    CompleteProgramVfoEdges();
    return TChannelForm::CheckFrequencies();
}

TMhzRange TVfoForm::RoundingRange(TBandIndex band) const
{
    // Without usable band limits the edges mean nothing here, and a default range is given.
    return BandLimitsOf(Image, band).IsUsable() ? TMhzRange{EdgeIn(Edit3), EdgeIn(Edit4)} : TMhzRange{};
}

// For a VFO the band alone decides, so LoadVfo can pass an empty frequency.
bool TVfoForm::OffersAm(TBandIndex band, std::string_view /*frequency*/) const
{
    return band == Band118 || band == Band144 || band == Band200 || band == BandS300 || band == BandS430;
}

void TVfoForm::StoreChannel(TChannelRecord channel)
{
    const TBandIndex band = VfoIndex();
    channel[Field::ChannelKey] = BandCodeOf(band);
    // For other bands the power field stays as it came in the record.
    if (IsTransmitBand(band))
        channel[Field::OutputPower] = std::to_string(ComboBox4->IndexOr(HighPower));
    Image.SetVfoRecord(band, channel.Text());
    // Edges are stored with five digits, so 144 becomes 00144.
    Image.SetProgramVfoRecord(
        band, JoinFields({BandCodeOf(band), ZeroPadded(EdgeIn(Edit3), 5), ZeroPadded(EdgeIn(Edit4), 5)}));
    // Outside Europe the box was unchecked on loading, so the flag is stored as off.
    Image.SetNarrowFlag(band, FlagText(CheckBox3->isChecked()));
}

void TVfoForm::Edit3Change()
{
    // The box just edited wins: if Edit3 becomes 146 while Edit4 holds 144, Edit4 is raised to
    // 146. On Band1200, 124 is left for a fourth digit and 900 stands as a whole edge, but 430 can
    // be neither and gives way to the lower limit.
    if (SettleEdge(Edit3)) {
        if (EdgeIn(Edit4) < EdgeIn(Edit3))
            SetEdge(Edit4, EdgeIn(Edit3));
    } else if (VfoIndex() == Band1200 && CannotGrow(Edit3) && EdgeIn(Edit3) < LowestThreeDigitEdge) {
        SetEdge(Edit3, BandLimitsOf(Image, Band1200).Lower);
    }
    LeaveSkippedRange(Edit3);
}

void TVfoForm::Edit4Change()
{
    // Here Edit4 wins: an unfinished Edit3 gets the band's lower limit, and one that is too high
    // comes down to Edit4. On Band1200, a 430 typed beside a lower edge of 1240 is replaced by
    // 1240, while 900 beside 850 stays.
    if (SettleEdge(Edit4)) {
        if (IsTooShort(Edit3))
            SetEdge(Edit3, BandLimitsOf(Image, VfoIndex()).Lower);
        else if (EdgeIn(Edit3) > EdgeIn(Edit4))
            SetEdge(Edit3, EdgeIn(Edit4));
    } else if (VfoIndex() == Band1200 && CannotGrow(Edit4) && EdgeIn(Edit3) >= EdgeIn(Edit4)) {
        Edit4->SetText(Edit3->Text());
    }
    LeaveSkippedRange(Edit4);
}

/// Clamps an edge that has all its digits into the band limits, and tells whether it had.
bool TVfoForm::SettleEdge(TEdit* box)
{
    // A lone 0 is removed at once, so typing cannot go on from it.
    if (box->Text() == "0")
        box->SetText("");

    const TMhzRange limits = BandLimitsOf(Image, VfoIndex());
    const std::size_t allDigits = VfoIndex() == Band1200 ? 4 : 3;
    // Clamping earlier would spoil the typing: a first digit 1 would jump straight to the lower
    // limit. On Band1200 even three digits are left to the callers to judge.
    if (box->Text().size() < allDigits || !limits.IsUsable())
        return false;
    SetEdge(box, std::clamp(EdgeIn(box), limits.Lower, limits.Upper));
    return true;
}

void TVfoForm::LeaveSkippedRange(TEdit* box)
{
    // Below the band limit the clamp would put the edge back, and so on for ever.
    const auto skipped = SkippedRangeAt(Image.Market(), VfoIndex(), EdgeIn(box));
    // If 850 to 859 were skipped, 855 would become 849.
    if (skipped && !skipped->Contains(BandLimitsOf(Image, VfoIndex()).Lower))
        SetEdge(box, skipped->Lower - 1);
}

void TVfoForm::CompleteProgramVfoEdges()
{
    const TMhzRange limits = BandLimitsOf(Image, VfoIndex());
    // An unfinished edge opens up to its own end of the band: the lower limit for Edit3, the upper
    // for Edit4. On Band1200, three digits below 800, such as 124, also count as unfinished.
    for (const auto& [box, limit] : {std::pair{Edit3, limits.Lower}, {Edit4, limits.Upper}}) {
        if (IsTooShort(box) || (VfoIndex() == Band1200 && EdgeIn(box) < LowestThreeDigitEdge))
            SetEdge(box, limit);
    }
    // Filling in one box can leave the two out of order, so this comes last.
    if (EdgeIn(Edit4) < EdgeIn(Edit3))
        SetEdge(Edit4, EdgeIn(Edit3));
}
