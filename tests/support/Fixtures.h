#pragma once

#include "document/DataFile.h"
#include "image/Bands.h"
#include "image/Defaults.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

// The files of tests/fixtures, and images to start a test from.

inline constexpr std::array AllMarkets{MarketJapan, MarketGeneral, MarketUsaCanada, MarketEurope};

inline std::string FixturePath(std::string_view name)
{
    return std::string(ZEP_FIXTURES "/").append(name);
}

inline std::string ReadFixture(std::string_view name)
{
    const std::ifstream file(FixturePath(name), std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + FixturePath(name));
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

/// The name of a document with every slot of the market's radio in use.
inline const char* FixtureOf(TMarket market)
{
    switch (market) {
    case MarketJapan: return "japan.610";
    case MarketUsaCanada: return "usa.610";
    case MarketEurope: return "europe.610";
    default: return "general.610";
    }
}

/// The image as it is after a first start in this market.
inline TRadioImage NewImage(TMarket market)
{
    TRadioImage image;
    image.SetRadioType(BuiltInTypeRecord(market));
    image.SetVoiceUnit("0");
    for (const TBandIndex band : BandsOf(image))
        image.SetBandLimit(band, DefaultBandLimit(band, market));
    ResetToDefaults(image);
    return image;
}

/// NewImage with the market's fixture opened.
inline TRadioImage FullImage(TMarket market)
{
    TRadioImage image = NewImage(market);
    ReadDataFile(image, ReadFixture(FixtureOf(market)));
    return image;
}
