/*
 * Feeds both file readers and the clipboard with empty, huge, random, cut and damaged input and
 * checks that the image stays sound. Noise, Repeated and Damaged build the input, and FaultOf
 * judges the image, an empty string meaning that it found no fault. Input without usable content
 * must also leave the defaults as they were, which Changes compares.
 */
#include "document/ClipboardRecords.h"
#include "document/Import.h"
#include "support/Fixtures.h"
#include "support/Soundness.h"

#include <gmock/gmock.h>
#include <random>

namespace {

std::string Noise(std::size_t length, unsigned seed)
{
    // A given seed yields the same bytes on each run, so a failure can be repeated.
    std::minstd_rand random(seed);
    std::string bytes(length, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() >> 8);
    return bytes;
}

std::string Repeated(std::string_view text, int times)
{
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

/// The text with about one byte in twenty replaced.
std::string Damaged(std::string text, unsigned seed)
{
    std::minstd_rand random(seed);
    // Noise supplies the new bytes and the second generator their positions. A text under 20 bytes
    // gets no noise and comes back unchanged, which also keeps an empty one away from the modulo.
    for (const char c : Noise(text.size() / 20, seed))
        text[random() % text.size()] = c;
    return text;
}

constexpr std::array Readers{ReadDataFile, ImportR6File};

} // namespace

TEST(BadInput, AnEmptyBinaryOrHugeFileLeavesTheDefaults)
{
    for (const std::string& file :
         {std::string(), std::string("COMMENT"), Noise(1'000'000, 1), std::string(5'000'000, '1'),
          std::string(100'000, '\n'), Repeated("RADIO MENU\nSSTV MENU\n", 20'000)}) {
        for (const auto read : Readers) {
            TRadioImage image = NewImage(MarketEurope);
            const std::string comment = read(image, file);
            EXPECT_EQ(FaultOf(image, comment), "");
            EXPECT_THAT(Changes(NewImage(MarketEurope), image), testing::IsEmpty()) << file.substr(0, 20);
        }
    }
}

TEST(BadInput, ATruncatedDamagedOrForeignFileGivesASoundImage)
{
    for (const TMarket market : AllMarkets) {
        for (const std::string& whole : {ReadFixture(FixtureOf(market)), ReadFixture("sibling.r6")}) {
            for (unsigned round = 1; round <= 12; ++round) {
                // The cut grows with the square of the round, from 6 bytes in round 1 to 864 in
                // round 12.
                for (const std::string& file :
                     {whole.substr(0, whole.size() - round * round * 6), Damaged(whole, round)}) {
                    for (const auto read : Readers) {
                        TRadioImage image = NewImage(market);
                        const std::string comment = read(image, file);
                        ASSERT_EQ(FaultOf(image, comment), "");
                    }
                }
            }
        }
    }
}

TEST(BadInput, AnyClipboardPayloadPastesIntoASoundImage)
{
    const std::string start = "001\t00145000000\t";
    for (const std::string& payload :
         {std::string(), Noise(1'000'000, 2), start + std::string(1'000'000, '9'),
          start + Repeated("\r\n\t", 100), start + Repeated("\xFF\xFF\xFF\xFF\t", 30)}) {
        TRadioImage image = NewImage(MarketUsaCanada);
        TakeClipboardPayload(image, payload);
        EXPECT_EQ(CanPasteRecord(image, {TableMemory, 1}), payload.starts_with(start));
        // PasteRecord is called even where CanPasteRecord has just said no, since the image must
        // stay sound without that question being asked first.
        for (const TRecordTable table : {TableMemory, TableVfo, TableCall, TableDtmf})
            PasteRecord(image, {table, 1}, ClipboardOfOwn);
        EXPECT_EQ(FaultOf(image, ""), "");
    }
}
