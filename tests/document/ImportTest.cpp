/*
 * Checks how an R6 file becomes records of an image. One helper imports sections into an image
 * that holds only its market's type record, so whatever is stored shows up as a change. The other
 * imports into a fresh image, so a refused value shows up as the default. Expected changes follow
 * the order in which Changes reports them, not that of the file.
 */
#include "document/Import.h"

#include "support/Fixtures.h"
#include "support/ImageContent.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// What importing these sections stores in an empty image.
std::vector<std::string> Import(const std::string& sections, TMarket market = MarketGeneral)
{
    TRadioImage image;
    // The market decides how values are converted, so the type has to be set before the import. It
    // is not reported as a change itself.
    image.SetRadioType(BuiltInTypeRecord(market));
    ImportR6File(image, "COMMENT\n\n" + sections);
    return Changes({}, image);
}

/// The item after importing a TNC menu with `value` in its line number `line`.
std::string Converted(TMarket market, std::size_t line, const std::string& value, TncItem item)
{
    TRadioImage image = NewImage(market);
    ImportR6File(image, "COMMENT\n\nORVINTA MENU\n" + std::string(line, '\n') + value + '\n');
    return image.GetTncMenuItem(item);
}

/// Lines that tell their place: "a", "b" and so on.
std::string Letters(int count)
{
    std::string lines;
    for (int line = 0; line < count; ++line)
        lines += {static_cast<char>('a' + line), '\n'};
    return lines;
}

} // namespace

TEST(Import, ConvertsAWholeFile)
{
    TRadioImage image = NewImage(MarketGeneral);
    EXPECT_EQ(ImportR6File(image, ReadFixture("sibling.r6")), "From the handheld");
    // A record that was imported but equals its default would not be listed here.
    EXPECT_THAT(Changes(NewImage(MarketGeneral), image),
                testing::ElementsAreArray(
                    {"memory 1=001,00145500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,Calling",
                     "memory 2=002,00439100000,6,2,0,1,0,0,13,0010,09,005000000,1,0,,,,Hill,N",
                     "memory 17=017,00144800000,3,0,0,0,1,0,09,0010,21,000600000,0,0,00145800000,3,,Split",
                     "memory 220=U9,00145975000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
                     "call 0=0,00145525000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,,",
                     "call 1=1,00433550000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,,,",
                     "vfo 1=2,00145300000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,2",
                     "vfo 2=3,00144300000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,",
                     "vfo 6=7,00433400000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,0",
                     "vfo 7=8,00434400000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,",
                     "dtmf 3=03,*123#,Link on",
                     "edges 1=2,00145,00145,",
                     "edges 6=7,00432,00435,",
                     "radio 0=0",
                     "radio 1=1",
                     "radio 2=1",
                     "radio 5=1",
                     "radio 10=HANDY",
                     "radio 16=1",
                     "radio 17=1",
                     "radio 21=0",
                     "radio 22=5",
                     "radio 23=1",
                     "radio 24=2",
                     "radio 25=1",
                     "radio 28=1",
                     "radio 29=0",
                     "radio 43=2",
                     "tnc 0=PZ2ZZA-7",
                     "tnc 2=3",
                     "tnc 5=1",
                     "tnc 7=0,4",
                     "tnc 8=1",
                     "tnc 9=A12",
                     "tnc 10=On foot",
                     "tnc 15=35391460139420560",
                     "tnc 28=14",
                     "tnc 30=QZV905",
                     "tnc 31=2",
                     "tnc 32=0100",
                     "tnc 33=1",
                     "tnc 34=1",
                     "tnc 42=WIDE2-2",
                     "sstv 0=PZ2ZZA",
                     "sstv 1=1",
                     "sstv 2=HELLO",
                     "sstv 3=2",
                     "sstv 4=595",
                     "sstv 5=4"}));
}

TEST(Import, RenumbersMenuLines)
{
    EXPECT_THAT(Import("RADIO MENU\n" + Letters(28) + "5\t00310\t00320\n4\t00200\t00210\n"),
                ElementsAre("edges 4=5,00310,00320,", "radio 0=b", "radio 1=a", "radio 2=a", "radio 5=g",
                            "radio 10=p", "radio 16=r", "radio 17=z", "radio 21=j", "radio 22=l",
                            "radio 23=o", "radio 24=m", "radio 25=n", "radio 28={", "radio 29=y",
                            "radio 43=u"));
    EXPECT_THAT(Import("APRS MENU\n" + Letters(20)),
                ElementsAre("tnc 0=a", "tnc 5=d", "tnc 7=f", "tnc 8=g", "tnc 9=h", "tnc 10=b", "tnc 15=e",
                            "tnc 28=c", "tnc 30=l", "tnc 31=i", "tnc 32=j", "tnc 33=m", "tnc 34=m",
                            "tnc 42=n"));
    EXPECT_THAT(Import("ORREL COMMAND MENU\n" + Letters(5)),
                ElementsAre("orrel 0=a", "orrel 1=b", "orrel 2=c"));
}

TEST(Import, MovesVfosToTheirBands)
{
    // Labels 1, 2, 3 and 5 stay and land one index lower; 6 and 7 become 7 and 8. Labels 4, 8 and
    // 9 are dropped.
    EXPECT_THAT(Import("VFO\n1\ta\n2\tb\n3\tc\n4\td\n5\te\n6\tf\n7\tg\n8\th\n9\ti\n"),
                ElementsAre("vfo 0=1,a", "vfo 1=2,b", "vfo 2=3,c", "vfo 4=5,e", "vfo 6=7,f", "vfo 7=8,g"));
    // Commas separate fields as tabs do. With the label as field 0, the blank fields 7, 9 and 17
    // are filled with 0, 0010 and 0.
    EXPECT_THAT(Import("VFO\n6,1,2,3,4,5,6,,8,,10,11,12,13,14,15,16,\n"),
                ElementsAre("vfo 6=7,1,2,3,4,5,6,0,8,0010,10,11,12,13,14,15,16,0,"));
}

TEST(Import, ALabelThatNamesNoSlotIsIgnored)
{
    // Tries letters in a label, numbers outside the section's slots and blank labels.
    EXPECT_THAT(Import("MEMORY\nX1\ta\n221\ta\n\ta\n\nCALL\nX\ta\n2\ta\n\nVFO\n\ta\n\nDTMF\nX\ta\n10\ta\n\n"),
                IsEmpty());
}

TEST(Import, ATextThatReadsLikeAnEarlierTitleIsAText)
{
    const std::string sections =
        "CALL\nDTMF\nRADIO MENU\n" + std::string(15, '\n') + "CALL\n0\n1\nSSTV MENU\nA\n1\nDTMF\n2\n";
    EXPECT_THAT(Import(sections), ElementsAre("radio 10=CALL", "radio 16=1", "sstv 0=A", "sstv 1=1",
                                              "sstv 2=DTMF", "sstv 3=2"));
    // DTMF has not come up before, so it ends the SSTV menu and its record is stored.
    EXPECT_THAT(Import("SSTV MENU\nA\nDTMF\n02\t1\n"), ElementsAre("dtmf 2=02,1", "sstv 0=A"));
}

TEST(Import, ConvertsTheTxIntervalAndKeepsItInItsTable)
{
    // Outside Japan the value rises by one, up to 8. Japan's results skip 3 and 7: 2 becomes 4 and
    // 5 becomes 8. A blank or a letter leaves the default, 4.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0", "1", "1"}, {"1", "2", "2"}, {"2", "3", "4"}, {"3", "4", "5"}, {"4", "5", "6"}, {"5", "6", "8"},
        {"6", "7", "8"}, {"7", "8", "8"}, {"8", "8", "8"}, {"9", "8", "8"}, {"", "4", "4"},  {"x", "4", "4"},
    };
    for (const auto& [value, general, japan] : cases) {
        EXPECT_EQ(Converted(MarketGeneral, 10, value, TncItem::TxInterval), general) << value;
        EXPECT_EQ(Converted(MarketJapan, 10, value, TncItem::TxInterval), japan) << value;
    }
}

TEST(Import, ConvertsIconsOutsideJapan)
{
    // Icons 1 and A become free symbols. Those between them move down by one and those after A by
    // two, so B (11) becomes 9. An icon that is already free stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"0,0", "0,0"}, {"0,1", "1,/["}, {"0,2", "0,1"}, {"0,3", "0,2"},   {"0,4", "0,3"},   {"0,5", "0,4"},
        {"0,6", "0,5"}, {"0,7", "0,6"},  {"0,8", "0,7"}, {"0,9", "0,8"},   {"0,A", "1,\\n"}, {"0,B", "0,9"},
        {"0,C", "0,A"}, {"0,D", "0,B"},  {"0,E", "0,C"}, {"1,/>", "1,/>"},
    };
    for (const auto& [sibling, own] : cases) {
        EXPECT_EQ(Converted(MarketEurope, 5, sibling, TncItem::StationIcon), own);
        EXPECT_EQ(Converted(MarketJapan, 5, sibling, TncItem::StationIcon), sibling);
    }
}

TEST(Import, ConvertsAJapanesePositionOrKeepsTheDefault)
{
    // Tenths of a second become thousandths of a minute: 14.6 / 60 = 0.243 and 5.6 / 60 = 0.093.
    // The digit after each part gives the hemisphere and is kept.
    EXPECT_EQ(Converted(MarketJapan, 4, "34411461135300561", TncItem::MyPosition1), "34412431135300931");
    EXPECT_EQ(Converted(MarketJapan, 4, "89595990179590000", TncItem::MyPosition1), "89599980179590000");
    // In turn: blank, a digit short, not plain digits, 60.0 and 99.9 seconds, 91 degrees, 60
    // minutes, 181 degrees and a hemisphere digit of 7. One bad part rejects the whole position.
    for (const char* line :
         {"", "3441146013530056", "34 41 14.6N 135 30", "34416000135300560", "34411460135309990",
          "91411460135300560", "34601460135300560", "34411460181300560", "34411467135300560"})
        EXPECT_EQ(Converted(MarketJapan, 4, line, TncItem::MyPosition1), "35392430139420930") << line;
}
