#pragma once

#include <string>
#include <string_view>

/// One half of a stored position, each piece as its digits.
struct TCoordinate
{
    std::string Degrees;  ///< two digits of latitude, three of longitude
    std::string Minutes;  ///< two digits
    std::string Fraction; ///< thousandths of a minute, three digits
    bool SouthOrWest = false;
};

/// A stored position: 17 digits without separators.
struct TPosition
{
    static constexpr std::size_t Length = 17;

    /// What is missing or is no digit reads as zero.
    static TPosition Parse(std::string_view text);
    std::string Text() const;

    TCoordinate Latitude;
    TCoordinate Longitude;
};

/// "500" gives "30.0" and "083" gives " 5.0": always four characters.
std::string MinuteFractionToSeconds(std::string_view fraction);

/// "30.0" gives "500"; a blank counts as a zero. From 59.97 seconds on the result has four digits.
std::string SecondsToMinuteFraction(std::string_view seconds);

/// "35 39 24.3N, 139 42 09.3E". The three digits after the minutes are taken as tenths of a second.
std::string FormatPositionDms(std::string_view position);

/// "35 39.243N, 139 42.093E"
std::string FormatPositionDm3(std::string_view position);

/// "35 39.24N, 139 42.09E"
std::string FormatPositionDm2(std::string_view position);

class TRadioImage;

enum class TPositionStyle { Seconds, ThreeDecimals, TwoDecimals };

/// How this radio shows and takes the minutes of a position.
TPositionStyle PositionStyleOf(const TRadioImage& image);
