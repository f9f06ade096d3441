/*
 * Checks that complete files survive reading and writing unchanged and that the reader copes with
 * short, surplus, foreign and misleading lines. Lines of the record lists find their slot by a
 * label, whereas menu lines count by their position below the title, so the two kinds fail in
 * different ways and are tested apart. Read and ReadSections return what a text changes in a new
 * image, and FullImage serves as the expected content of a market's fixture.
 */
#include "support/Fixtures.h"
#include "support/ImageContent.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

/// What reading `content` changes in a new document.
std::vector<std::string> Read(const std::string& content, TMarket market = MarketEurope)
{
    TRadioImage image = NewImage(market);
    ReadDataFile(image, content);
    // The comparison is with a second new image, so the defaults of the market do not appear in
    // the result.
    return Changes(NewImage(market), image);
}

std::vector<std::string> ReadSections(const std::string& sections)
{
    // The reader takes the second line as the comment whatever it says, so without the empty line
    // the first title would be lost.
    return Read("COMMENT\n\n" + sections);
}

/// The file with only the first `kept` lines between two of its titles.
std::string Shortened(std::string file, const std::string& title, int kept, const std::string& nextTitle)
{
    // The first round of the loop passes the title line itself, so with `kept` at 0 the cut begins
    // right below the title. Both titles must be in the file, with at least `kept` lines between
    // them.
    std::size_t cut = file.find(title);
    for (int line = 0; line <= kept; ++line)
        cut = file.find('\n', cut) + 1;
    return file.erase(cut, file.find(nextTitle, cut) - cut);
}

} // namespace

TEST(DataFile, AFullFileComesBackByteForByte)
{
    for (const TMarket market : AllMarkets) {
        const std::string file = ReadFixture(FixtureOf(market));
        TRadioImage image = NewImage(market);
        // The image does not carry the comment, so it has to be handed from the reader to the
        // writer.
        const std::string comment = ReadDataFile(image, file);
        EXPECT_EQ(WriteDataFile(image, comment), file) << FixtureOf(market);
    }
}

TEST(DataFile, EveryKindOfLineReachesItsSlot)
{
    EXPECT_THAT(
        Read(ReadFixture("europe.610")),
        testing::IsSupersetOf({"memory 220=U9,00439500000,6,0,0,0,0,0,09,0010,09,001600000,0,0,,,,High 9",
                               "dtmf 9=09,73#,A,B,C", "edges 2=3,00144,00144", "narrow 1=1", "narrow 7=1",
                               "radio 10=Gr\xFC\xDF Sie", "radio 45=7", "tnc 0=DZ1ZZA-5",
                               "tnc 14=\xFF marks the spot", "tnc 44=5", "sstv 5=3"}));
}

TEST(DataFile, WritesTabsAndLeavesOutEmptyRecords)
{
    TRadioImage image;
    // "001," here and "0,,," below have four characters and are left out, while "1,,,," with five
    // is written, although none of them holds a value.
    image.SetMemoryRecord(1, "001,");
    image.SetMemoryRecord(2, "002,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,A,B,C");
    image.SetCallRecord(0, "0,,,");
    image.SetCallRecord(1, "1,,,,");
    image.SetDtmfRecord(0, "0");
    image.SetDtmfRecord(1, "01,123,A,B");
    EXPECT_THAT(WriteDataFile(image, "two\r\nlines"),
                testing::StartsWith(
                    "COMMENT\r\ntwolines\r\nMEMORY DATA\r\n"
                    "002\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\tA\tB,C\r\n"
                    "CALL DATA\r\n1\t\t\t\t\r\nVFO DATA\r\nDTMF DATA\r\n01\t123\tA,B\r\nRADIO MENU\r\n"));
}

TEST(DataFile, ReadsLinesOfAnyEndAndLength)
{
    TRadioImage image;
    // This line has 150 characters, of which the slot keeps the first 99.
    const std::string tooLong = "2," + std::string(148, 'x');
    // The first line is not checked for its wording, and "a\tb" is the comment although it follows
    // a list title. "9,early" comes before the next title and goes nowhere.
    EXPECT_EQ(
        ReadDataFile(image, "MEMORY DATA\r\na\tb\r\n9,early\nMEMORY DATA\n1\tLF\n" + tooLong + "\r\n3\tlast"),
        "a\tb");
    EXPECT_THAT(Changes({}, image),
                ElementsAre("memory 1=1,LF", "memory 2=" + tooLong.substr(0, 99), "memory 3=3,last"));
}

TEST(DataFile, ALabelThatNamesNoSlotIsIgnored)
{
    for (const char* title : {"MEMORY DATA", "CALL DATA", "VFO DATA", "DTMF DATA"}) {
        // 221 is one past the last memory, and 4294967297 is 2^32 + 1, which would land in slot 1
        // if it were cut to 32 bits.
        for (const char* label : {"", "X1", "L", "L10", "l0", " 1", "-1", "221", "4294967297", "memory data"})
            EXPECT_THAT(ReadSections(title + std::string("\n") + label + "\t00145000000\n\n"), IsEmpty())
                << title << ' ' << label;
    }
    // Each list has its own range: memories and VFOs have no 0, CALL ends at 1 and DTMF at 9. L3
    // is memory 201 + 2 * 3 = 207, L0 being 201.
    EXPECT_THAT(
        ReadSections("MEMORY DATA\n000\tx\nL3\tx\nCALL DATA\n2\tx\nVFO DATA\n0\tx\nDTMF DATA\n10\tx\n"),
        ElementsAre("memory 207=L3,x"));
}

TEST(DataFile, AFileOfAnotherMarketKeepsWhatThisOneHas)
{
    TRadioImage japan = NewImage(MarketJapan);
    ReadDataFile(japan, ReadFixture("europe.610"));
    // Japan takes over the whole European file except the two narrow flags, which stay 0.
    EXPECT_THAT(Changes(FullImage(MarketEurope), japan), ElementsAre("narrow 1=0", "narrow 7=0"));
    EXPECT_THAT(Read(ReadFixture("usa.610")), testing::Contains("orrel 2=13"));
    EXPECT_THAT(Read(ReadFixture("japan.610")), testing::Contains("tnc 0=JQ1ZZA-7"));
}

TEST(DataFile, SurplusMenuLinesFallAway)
{
    std::string file = ReadFixture("europe.610");
    // The extra lines stand between the end of the radio section and the next title, so a reader
    // that went on counting would carry them into the APRS menu.
    file.insert(file.find("APRS MENU"), "1\r\n1\r\nX\t00144\t00145\r\n");
    file.insert(file.find("SSTV MENU"), "9\r\n");
    EXPECT_THAT(Read(file + "9\r\n"), ElementsAreArray(Read(ReadFixture("europe.610"))));
}

TEST(DataFile, AValueThatReadsLikeATitleComesBack)
{
    for (const TMarket market : AllMarkets) {
        const TRadioImage full = FullImage(market);
        for (const std::string_view title :
             {"VFO DATA", "CALL DATA", "MEMORY DATA", "RADIO MENU", "APRS MENU", "ORVINTA MENU", "SSTV MENU",
              "ORREL COMMAND MENU"}) {
            for (const TMenuItem item : AllMenuItems()) {
                // A title has to be shorter than the slot is wide to be stored whole, so those of
                // equal length are skipped too.
                if (title.size() >= SlotWidth(item) || (item.Table == MenuOrrel && market != MarketUsaCanada))
                    continue;
                TRadioImage saved = full;
                // A reader that ended a menu at the first line reading like a title would fail
                // here, and one that only counted lines would fail in
                // AShortMenuEndsAtTheNextTitle, so a change has to satisfy both tests.
                saved.SetMenuItem(item, title);
                TRadioImage opened = NewImage(market);
                ASSERT_EQ(ReadDataFile(opened, WriteDataFile(saved, title)), title);
                ASSERT_THAT(Changes(saved, opened), IsEmpty())
                    << title << " as item " << item.Number << " of menu " << item.Table << " in "
                    << FixtureOf(market);
            }
        }
    }
}

TEST(DataFile, AShortMenuEndsAtTheNextTitle)
{
    const std::tuple<TMarket, TMenuTable, const char*, const char*> cases[] = {
        {MarketJapan, MenuRadio, "RADIO MENU", "ORVINTA MENU"},
        {MarketUsaCanada, MenuRadio, "RADIO MENU", "APRS MENU"},
        {MarketEurope, MenuTnc, "APRS MENU", "SSTV MENU"},
        {MarketUsaCanada, MenuTnc, "APRS MENU", "SSTV MENU"},
        {MarketUsaCanada, MenuSstv, "SSTV MENU", "ORREL COMMAND MENU"},
    };
    for (const auto& [market, table, title, nextTitle] : cases) {
        for (int kept = 0; kept < ItemCount(table); ++kept) {
            TRadioImage opened = NewImage(market);
            TRadioImage expected = FullImage(market);
            // The defaults are copied out of `opened` while it is still new, so this must come
            // before ReadDataFile. With `kept` at 3, items 0 to 2 come from the file and the
            // others keep their defaults.
            for (int number = kept; number < ItemCount(table); ++number)
                expected.SetMenuItem({table, number}, opened.GetMenuItem({table, number}));
            // The band limits follow the items within the radio section, so they are cut off for
            // each value of `kept` and the defaults remain.
            for (const TBandIndex band : AllBands) {
                if (table == MenuRadio)
                    expected.SetProgramVfoRecord(band, opened.GetRecord(TableProgramVfo, band));
            }
            ReadDataFile(opened, Shortened(ReadFixture(FixtureOf(market)), title, kept, nextTitle));
            ASSERT_THAT(Changes(expected, opened), IsEmpty()) << kept << " lines of " << title;
        }
    }
}
