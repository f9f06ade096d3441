/*
 * Splits a stored position into its pieces, puts them together again, and writes them for reading
 * in three styles. The public formatters differ just in how they write the minute fraction;
 * parsing, separators and hemisphere letters are shared. Parse gives each piece a fixed length,
 * and the formatters rely on that when they index the fraction. PositionStyleOf picks the style
 * from the radio's market and one TNC menu item.
 */
#include "image/Positions.h"

#include "image/RadioImage.h"

#include <algorithm>
#include <functional>

namespace {

std::string CoordinateText(const TCoordinate& coordinate)
{
    return coordinate.Degrees + coordinate.Minutes + coordinate.Fraction + FlagText(coordinate.SouthOrWest);
}

std::string FormatPosition(std::string_view text, std::string (*formatFraction)(const std::string&))
{
    const auto half = [formatFraction](const TCoordinate& coordinate, std::string_view hemispheres) {
        return coordinate.Degrees + ' ' + coordinate.Minutes + formatFraction(coordinate.Fraction) +
               hemispheres[coordinate.SouthOrWest ? 1 : 0];
    };
    const TPosition position = TPosition::Parse(text);
    return half(position.Latitude, "NS") + ", " + half(position.Longitude, "EW");
}

} // namespace

TPosition TPosition::Parse(std::string_view text)
{
    std::string digits = ZeroFilled(text, Length);
    // The length is fixed before this, so the cuts below cannot run past the end.
    std::ranges::replace_if(digits, std::not_fn(IsDigit), '0');
    // A digit other than 0 at index 7 or 16 means south or west; Text writes it back as 1.
    return {{digits.substr(0, 2), digits.substr(2, 2), digits.substr(4, 3), digits[7] != '0'},
            {digits.substr(8, 3), digits.substr(11, 2), digits.substr(13, 3), digits[16] != '0'}};
}

std::string TPosition::Text() const
{
    return CoordinateText(Latitude) + CoordinateText(Longitude);
}

// Both conversions work in whole numbers: exact, and free of the locale's decimal sign.

std::string MinuteFractionToSeconds(std::string_view fraction)
{
    // Adding 5 rounds to the nearest tenth: "083" gives 83 * 6 + 5 = 503, so 50 tenths, written "
    // 5.0".
    const int tenths = (LeadingNumber(ZeroFilled(fraction, 3)) * 6 + 5) / 10;
    return (tenths < 100 ? " " : "") + std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

std::string SecondsToMinuteFraction(std::string_view seconds)
{
    const std::string text = Replaced(seconds, ' ', '0');
    const std::size_t point = std::min(text.find('.'), text.size());
    // LeadingNumber can return 999999999, which times 1000 would overflow an int.
    const std::int64_t milliseconds =
        std::int64_t{1000} * LeadingNumber(text) + LeadingNumber(ZeroFilled(Slice(text, point + 1), 3));
    // A thousandth of a minute is 60 ms, and the 30 rounds to the nearest: " 5.0" is 5000 ms, 5030
    // / 60 is 83, so "083".
    return ZeroPadded((milliseconds + 30) / 60, 3);
}

std::string FormatPositionDms(std::string_view position)
{
    return FormatPosition(
        position, [](const std::string& tenths) { return ' ' + tenths.substr(0, 2) + '.' + tenths[2]; });
}

std::string FormatPositionDm3(std::string_view position)
{
    return FormatPosition(position, [](const std::string& fraction) { return '.' + fraction; });
}

std::string FormatPositionDm2(std::string_view position)
{
    // The third digit is cut, not rounded: "249" gives ".24".
    return FormatPosition(position, [](const std::string& fraction) { return '.' + fraction.substr(0, 2); });
}

TPositionStyle PositionStyleOf(const TRadioImage& image)
{
    // The menu item counts for the Japanese market alone. An empty type record also ends here.
    if (image.Market() != MarketJapan)
        return TPositionStyle::TwoDecimals;
    return image.GetTncMenuItem(TncItem::PositionFormat) == "0" ? TPositionStyle::Seconds
                                                                : TPositionStyle::ThreeDecimals;
}
