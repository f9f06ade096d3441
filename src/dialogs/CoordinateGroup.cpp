/*
 * Edits one latitude or longitude, held as degrees, minutes and a fraction of a minute. A group
 * has either a box for seconds or decimals in its minutes box; this is fixed when it is built, and
 * the methods tell the two kinds apart by whether Seconds is null. Load and Value convert between
 * the fraction and seconds where needed.
 */
#include "dialogs/CoordinateGroup.h"

#include "image/Text.h"
#include "platform/Layout.h"
#include "platform/Messages.h"

namespace {

/// Keeps the whole part of the box's number from going above that of `highest`.
void Limit(TMaskEdit* box, std::string_view highest)
{
    // Only whole parts are compared: with a limit of 59.99, 59.999 passes and 60 becomes 59.99.
    // The limit's own text passes this test, so setting it brings no second message. The lambda
    // keeps only a view, so the text must live on, as a literal does.
    box->OnChange = [box, highest] {
        if (LeadingNumber(box->Text()) > LeadingNumber(highest)) {
            ShowMessage(Messages::InvalidData);
            box->SetText(highest);
        }
    };
}

} // namespace

TCoordinateGroup::TCoordinateGroup(TAxis axis, const TDesignNames& names)
    : TGroupBox(names.Group, axis == Latitude ? "Latitude" : "Longitude"),
      Degrees(new TMaskEdit(names.Degrees, axis == Latitude ? "99" : "999")),
      Minutes(new TMaskEdit(names.Minutes, "99")),
      Seconds(names.Seconds != nullptr ? new TMaskEdit(names.Seconds, "99.9") : nullptr),
      NorthOrEast(new TRadioButton(names.NorthOrEast, axis == Latitude ? "North" : "East")),
      SouthOrWest(new TRadioButton(names.SouthOrWest, axis == Latitude ? "South" : "West"))
{
    Limit(Degrees, axis == Latitude ? "90" : "180");
    Limit(Minutes, Seconds != nullptr ? "59" : "59.99");

    QBoxLayout* boxes = Row(
        {WithWidth(32, Degrees), "°", WithWidth(Seconds != nullptr ? 32 : 50, Minutes), "'"}, ControlSpacing);
    if (Seconds != nullptr) {
        Limit(Seconds, "59.9");
        boxes->addLayout(Row({WithWidth(38, Seconds), "\""}, ControlSpacing));
    }
    setLayout(Row({WithWidth(54, NorthOrEast), WithWidth(54, SouthOrWest), boxes, Gap}));
}

void TCoordinateGroup::SetStyle(TPositionStyle style)
{
    // For the style with seconds, a group that has the box compares true with true and shows, and
    // one without it hides.
    setVisible((Seconds != nullptr) == (style == TPositionStyle::Seconds));
    if (Seconds == nullptr)
        Minutes->SetPlaces(style == TPositionStyle::TwoDecimals ? "99.99" : "99.999");
}

void TCoordinateGroup::Load(const TCoordinate& coordinate)
{
    (coordinate.SouthOrWest ? SouthOrWest : NorthOrEast)->SetChecked(true);
    Degrees->SetText(coordinate.Degrees);
    Minutes->SetText(coordinate.Minutes + '.' + coordinate.Fraction);
    if (Seconds != nullptr)
        Seconds->SetText(MinuteFractionToSeconds(coordinate.Fraction));
}

TCoordinate TCoordinateGroup::Value() const
{
    const std::string& minutes = Minutes->Text();
    // Relies on two digits before the point: 12.345 gives the minutes 12 and the fraction 345.
    return {.Degrees = Degrees->Text(),
            .Minutes = Slice(minutes, 0, 2),
            .Fraction = Seconds != nullptr ? SecondsToMinuteFraction(Seconds->Text())
                                           : ZeroFilled(Slice(minutes, 3), 3),
            .SouthOrWest = SouthOrWest->isChecked()};
}
