/*
 * Tests the command chains of a read and a write without a form, a cable or timers. Play hands
 * each command of a chain to the radio's firmware, or looks up a canned reply, feeds the answer
 * back, and logs commands and pauses as one text. TBench keeps radio, image and refused channels
 * together, so that a test can write, read and look at the outcome. The expected logs are spelled
 * out as text, because the order of commands and the pauses between them are part of what is
 * checked.
 */
#include "transfer/Images.h"
#include "transfer/ReadChain.h"
#include "transfer/WriteChain.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace testing;
using enum TRadioVersion;

namespace {

using TLines = std::vector<std::string>;
using TReplies = std::map<std::string, std::string>;

/// "A|B" gives two lines.
TLines Lines(const std::string& text)
{
    TLines lines;
    std::istringstream stream(text);
    // A closing separator adds no line: "A|B|" gives two lines as well, so logs can be split as
    // they are.
    for (std::string line; std::getline(stream, line, '|');)
        lines.push_back(line);
    return lines;
}

/// Runs a chain against the radio, but for the commands in `replies`. Gives the commands and the other moves,
/// each followed by "|".
std::string Play(TCommandChain& chain, TRadioFirmware& radio, const TReplies& replies = {})
{
    std::string log;
    for (TNextMove move = chain.Start();;) {
        switch (move) {
        case TNextMove::Done: return log;
        case TNextMove::WrongRadio: return log + "(wrong radio)|";
        case TNextMove::InvalidReply: return log + "(invalid reply)|";
        case TNextMove::KeepWaiting: return log + "(waiting)|";
        case TNextMove::SendAfterBeaconPause: log += "(long pause)|"; break;
        case TNextMove::SendAfterBandPause: log += "(pause)|"; break;
        case TNextMove::Send: break;
        }
        const std::string command = chain.Command();
        log += command + '|';
        // A canned reply takes the radio's place altogether: the command does not reach it and
        // changes nothing there. The CR completes the line, so a reply with a CR inside arrives as
        // two lines.
        move = chain.Reply((replies.contains(command) ? replies.at(command) : radio.Answer(command)) + '\r');
    }
}

struct TBench
{
    explicit TBench(TRadioVersion version = General, bool wideBand = false)
        : Radio(version, wideBand), Image(NewImageFor(Radio.Contents))
    {}

    std::string Read(TTransferScope scope, const TReplies& replies = {})
    {
        TReadChain chain(Image, scope);
        return Play(chain, Radio, replies);
    }

    std::string Write(TTransferScope scope, const TReplies& replies = {})
    {
        TWriteChain chain(Image, scope);
        std::string log = Play(chain, Radio, replies);
        Refused = chain.RefusedChannels();
        return log;
    }

    TRadioFirmware Radio;
    TRadioImage Image;
    std::string Refused;
};

std::string ForEachSlot(const std::string& prefix)
{
    std::string lines;
    // Counting from 1001 and cutting off the first digit keeps the zeros: 1001 gives 001 and 1200
    // gives 200.
    for (int number = 1001; number <= 1200; ++number)
        lines += prefix + std::to_string(number).substr(1) + '|';
    for (char digit = '0'; digit <= '9'; ++digit)
        lines += prefix + 'L' + digit + '|' + prefix + 'U' + digit + '|';
    return lines;
}

/// The menu queries in their order, each with the number of its item in its table.
std::vector<std::pair<std::string, TMenuItem>> MenuOf(TRadioVersion version)
{
    std::vector<std::pair<std::string, TMenuItem>> menu;
    const auto add = [&menu](TMenuTable table, int item, const std::string& queries) {
        // The item number goes up with each query: BEP, fifth in a list that starts at 3, is item
        // 7.
        for (const std::string& query : Lines(queries))
            menu.emplace_back(query, TMenuItem(table, item++));
    };
    add(MenuRadio, 3,
        "MUTE|ABC|LK|BVOL|BEP|VOM|SSEL|MES|FUNC|DIM|CNT|AD|NP|LAN|AIP|SSQ 0|SSQ 1|SHT|TSP|PT|TNC|DTB|DS|TZ|"
        "CKEY|TH|ARO|REPH|RCC|RCA|PF 1|PF 2|PF 3|PF 4|MCNT|DTM|PMM|APO|TOT|VSM|SCR|DATP|VVOL");
    // Item 1 has a query in Japan only; the next call starts at 2 either way, so the numbers do
    // not shift.
    add(MenuTnc, 0, version == Japan ? "MYC|MYA" : "MYC");
    add(MenuTnc, 2, "TXI|WAY|DIG|GU|DTBA|ICO");
    // Both lists end at item 14. The Japanese one has two queries more in front, GM and GC for 8
    // and 9, which the other radios are not asked for.
    if (version == Japan)
        add(MenuTnc, 8, "GM|GC|NMSG 1|NMSG 2|NMSG 3|NMSG 4|NMSG 5");
    else
        add(MenuTnc, 10, "STAT 1|STAT 2|STAT 3|STAT 4|STAT 5");
    add(MenuTnc, 15, "MP 1|MP 2|MP 3|MP 4|MP 5|MPNA 1|MPNA 2|MPNA 3|MPNA 4|MPNA 5|BEPT");
    if (version == Japan)
        add(MenuTnc, 26, "POSF|SPD");
    else
        add(MenuTnc, 28, "POSC|STXR|UPR|DTX|ARL|KILO|TEMP|PAMB|UDIG|AMR|ARLM|ABLG|AMGG|PKSA");
    add(MenuTnc, 42, "PP|UMSG|UPOS");
    add(MenuSstv, 0, "SMY|MAC|SMSG|SMC|RSV|RSC");
    if (version == Usa)
        add(MenuOrrel, 0, "SCC|SCT|SKTN");
    return menu;
}

const std::string NarrowStart = "VMC 0,0|VMC 1,0|BC 0,0|RBN 2|BC 1,1|RBN 7|BC 0,0|";

class Sequence : public TestWithParam<std::tuple<TRadioVersion, TTransferScope>>
{
protected:
    const TRadioVersion Version = std::get<0>(GetParam());
    const TTransferScope Scope = std::get<1>(GetParam());
    TBench Bench{Version};
};

TEST_P(Sequence, OfARead)
{
    // The read asks for this value, sets 1 for the transfer and has to put the 0 back with its
    // last command.
    Bench.Radio.Contents["DL"] = "0";
    std::string expected = "TC 1|TNC|AI 0|BCN|ID|REP 0|RC 0|VSC 0|TYD|VS3|FL|DL|DL 1|BCN 0|";
    if (Scope != ScopeMenu) {
        expected += ForEachSlot("MR 0,0,") + "CR 0,0|CR 0,1|CR 1,0|CR 1,1|"
                                             "VR 1|VR 2|PC 0|VR 3|VR 4|VR 5|VR 6|VR 7|PC 1|VR 8|VR 9|PV 9|PV "
                                             "8|PV 7|PV 6|PV 5|PV 4|PV 3|PV 2|PV 1|";
        if (Version == Europe)
            expected +=
                NarrowStart +
                "RBN 1|(pause)|NAR 0|RBN 4|(pause)|NAR 0|RBN 6|(pause)|NAR 0|RBN 8|(pause)|NAR 0|RBN "
                "2|(pause)|NAR 0|"
                "BC 1,1|RBN 3|(pause)|NAR 1|RBN 5|(pause)|NAR 1|RBN 9|(pause)|NAR 1|RBN 7|(pause)|NAR 1|";
        expected += "DM 00|DM 01|DM 02|DM 03|DM 04|DM 05|DM 06|DM 07|DM 08|DM 09|";
    }
    if (Scope != ScopeMemory) {
        expected += "BC|";
        for (const auto& [query, item] : MenuOf(Version))
            expected += query + '|';
    }
    // The document is of another market: the radio's own decides.
    Bench.Image = TBench(Version == Japan ? Europe : Japan).Image;
    EXPECT_THAT(Lines(Bench.Read(Scope)), ElementsAreArray(Lines(expected + "DL 0")));
}

TEST_P(Sequence, OfAWrite)
{
    TRadioImage& image = Bench.Image;
    image = FullImageFor(Bench.Radio.Contents);
    image.ClearRecords();
    for (int band = 0; band < BandCount; ++band) {
        image.SetBandLimit(TBandIndex(band), "");
        image.SetProgramVfoRecord(TBandIndex(band), std::to_string(band + 1) + ",,");
    }
    image.SetBandLimit(Band118, "00118,00135");
    image.SetBandLimit(Band430, "00430,00439");
    image.SetProgramVfoRecord(Band144, "2,00144,00144");
    image.SetProgramVfoRecord(Band1200, "9,01240,01250");
    // A record this short is padded on its way out: missing fields go empty, the last one as 0.
    image.SetCallRecord(1, "1,00433000000,6");
    image.SetVfoRecord(BandS144, "3,00145000000,6");

    std::string expected = "TC 1|AI 0|BCN|ID|REP 0|RC 0|VSC 0|TNC 0|TYD|DL 1|BCN 0|";
    if (Scope != ScopeMenu) {
        // Band limits go ahead of the channels and program VFO edges behind them, both from the
        // highest band down: PV 7 and 1, then 9 and 2. An empty memory goes out as the bare
        // command.
        expected += "PV 7,00430,00439|PV 1,00118,00135|" + ForEachSlot("MW 0,0,") +
                    "CW 1,0,00433000000,6,,,,,,,,,,0|VW 3,00145000000,6,,,,,,,,,,0|PV 9,01240,01250|PV "
                    "2,00144,00144|";
        // A write visits four bands here, where the read asks for nine.
        if (Version == Europe)
            expected += NarrowStart + "RBN 8|(pause)|NAR 0,0|RBN 2|(pause)|NAR 0,0|BC 1,1|RBN 3|(pause)|NAR "
                                      "1,1|RBN 7|(pause)|NAR 1,1|";
        for (char digit = '0'; digit <= '9'; ++digit)
            expected += std::string("DM 0") + digit + ",|DMN 0" + digit + ",|";
    }
    if (Scope != ScopeMemory) {
        expected += Version == Europe ? "BC 1,1|DL 0|" : "BC 1,0|DL 0|";
        // A query that ends in a digit takes a comma before its value, as in PF 1,05, the others a
        // blank.
        for (const auto& [query, item] : MenuOf(Version))
            expected += query + (IsDigit(query.back()) ? ',' : ' ') + image.GetMenuItem(item) + '|';
    }
    EXPECT_EQ(Bench.Write(Scope), expected + "VMC 0,0|VMC 1,0|");
}

INSTANTIATE_TEST_SUITE_P(Chains, Sequence,
                         Combine(Values(Japan, General, Usa, Europe),
                                 Values(ScopeAll, ScopeMemory, ScopeMenu)));

TEST(Chains, AWideBandEuropeanRadioGetsAllNineNarrowFlags)
{
    TBench bench(Europe, true);
    // One flag differs from the rest, so a flag sent to the wrong band would show: only RBN 9 gets
    // NAR 1,1.
    bench.Image.SetNarrowFlag(Band1200, "1");
    EXPECT_THAT(bench.Write(ScopeMemory),
                HasSubstr(NarrowStart + "RBN 1|(pause)|NAR 0,0|RBN 4|(pause)|NAR 0,0|RBN 6|(pause)|NAR "
                                        "0,0|RBN 8|(pause)|NAR 0,0|RBN 2|(pause)|NAR 0,0|"
                                        "BC 1,1|RBN 5|(pause)|NAR 1,0|RBN 9|(pause)|NAR 1,1|RBN "
                                        "3|(pause)|NAR 1,0|RBN 7|(pause)|NAR 1,0|DM 00,|"));
}

TEST(Chains, TheOpeningBranchesOnTheReplies)
{
    struct TCase
    {
        TReplies Replies;
        std::string Read;
        std::string Write;
    };
    // An answer of TS 0 keeps the link check waiting, and a line of noise ahead of TS 1 does no
    // harm. A refused BCN 0 is repeated once after the long pause and then passed over. The ID has
    // to match to its end, and a write, unlike a read, also insists on its case and on the market
    // of the image. A read puts back three characters of DL at most, so 12345 returns as 123; a
    // write does not ask for DL at all.
    const TCase cases[] = {
        {{{"TC 1", "TS 0"}}, "TC 1|(waiting)|", "TC 1|(waiting)|"},
        {{{"TC 1", "?\rTS 1"}}, "TC 1|TNC|", "TC 1|AI 0|"},
        {{{"TNC", "TNC 2"}}, "|TNC|TNC 0|AI 0|", "TC 1|AI 0|"},
        {{{"BCN", "BCN 1"}}, "|BCN|BCN 0|ID|", "|BCN|BCN 0|ID|"},
        {{{"BCN", "BCN 1"}, {"BCN 0", "N"}},
         "|BCN|BCN 0|(long pause)|BCN 0|ID|",
         "|BCN|BCN 0|(long pause)|BCN 0|ID|"},
        {{{"ID", "ID XQ-R6100"}}, "|ID|(wrong radio)|", "|ID|(wrong radio)|"},
        {{{"ID", "id XQ-R610"}}, "|ID|REP 0|", "|ID|(wrong radio)|"},
        {{{"TYD", "TYD 1,2,0F,1,,1"}}, "|TYD|VS3|", "|TYD|(wrong radio)|"},
        {{{"DL", "DL 12345"}}, "|RSC|DL 123|", "|TYD|DL 1|"},
        {{{"DL", std::string("DL \n0\0x", 7)}}, "|RSC|DL 0|", "|TYD|DL 1|"},
    };
    for (const auto& [replies, read, write] : cases) {
        EXPECT_THAT(TBench().Read(ScopeMenu, replies), HasSubstr(read));
        EXPECT_THAT(TBench().Write(ScopeMenu, replies), HasSubstr(write));
    }

    // No market in the image and none from the radio are equal, but must not count as a match.
    TBench withoutMarket;
    withoutMarket.Image.SetRadioType("");
    EXPECT_THAT(withoutMarket.Write(ScopeMenu, {{"TYD", "N"}}), EndsWith("|TYD|(wrong radio)|"));
}

TEST(Chains, TheLinkCheckPassesOnAWholeLineHoweverItIsGrouped)
{
    // The arrivals, of which the last is to pass.
    for (const char* arrivals : {"?\rTS 1\r", "?\rTS| 1\r", "?\rTS 1|\r", "\r|\rT|S 1\r", "TS 1\r?\rx",
                                 "xTS 1\r|TS 10\r|TS 1\r", "?\rx|TS 1\r|TS\r| 1\r|TS 1\r"}) {
        SCOPED_TRACE(PrintToString(arrivals));
        TRadioImage image;
        TReadChain chain(image, ScopeAll);
        chain.Start();
        const TLines pieces = Lines(arrivals);
        // Compares addresses, not texts, since the same piece can occur twice: in the last row TS
        // 1 comes second, where it completes xTS 1 and fails, and again at the end, where it
        // passes.
        for (const std::string& piece : pieces)
            EXPECT_EQ(chain.Reply(piece),
                      &piece == &pieces.back() ? TNextMove::Send : TNextMove::KeepWaiting);
    }
}

TEST(ReadChain, ClearsItsScopeBeforeTheIdentityCheck)
{
    for (const TTransferScope scope : {ScopeAll, ScopeMemory, ScopeMenu}) {
        TBench bench;
        bench.Image = FullImageFor(bench.Radio.Contents);
        // The wrong ID ends the read early. By then its own scope is back to defaults or empty,
        // and the other scope still has the old values.
        bench.Read(scope, {{"ID", "?"}});
        EXPECT_EQ(bench.Image.GetMemoryRecord(1).empty(), scope != ScopeMenu);
        EXPECT_EQ(bench.Image.GetField(TableVfo, Band144, Field::RxFrequency) == "00144000000",
                  scope != ScopeMenu);
        EXPECT_EQ(bench.Image.GetRadioMenuItem(RadioItem::PowerOnMessage) == "HELLO !!",
                  scope != ScopeMemory);
    }
}

// Vhf leaves the field after Middle empty, and VhfWhole has it filled in. A read supplies it for
// memories by frequency and version: 000600000 here, for 00435000000 it is 005000000, or 001600000
// in Europe.
const std::string Middle = ",0,0,0,0,0,0,09,0010,09,";
const std::string Vhf = "00145000000" + Middle;
const std::string VhfWhole = Vhf + "000600000";

TEST(ReadChain, PutsRecordsTogether)
{
    struct TCase
    {
        TRadioContents Held;
        TRecordTable Table;
        int Index;
        std::string Record;
        TRadioVersion Version = General;
    };
    // The radio sends the AM flag before the lock-out, the record holds them the other way round:
    // 0,1 becomes 1,0. A transmit frequency of 0 counts as none. In 002 a name with seven leading
    // blanks is dropped, while L0 keeps its eight blanks. A value of 150 characters is cut so that
    // the record has 99, of which 95 are left after 006 and its comma. In DTMF codes E and F
    // become * and #, and a name without a code gives no record.
    const TCase cases[] = {
        {{{"MR 0,0,001", Vhf + ",0,1"}, {"MR 0,1,001", "00146000000,0"}, {"MNA 0,001", "HOME"}},
         TableMemory,
         1,
         "001," + VhfWhole + ",1,0,00146000000,0,,HOME"},
        {{{"MR 0,0,200", Vhf + ",0,1"}, {"MNA 0,200", "      X"}},
         TableMemory,
         200,
         "200," + VhfWhole + ",1,0,,,,      X"},
        {{{"MR 0,0,002", Vhf + ",0,1"}, {"MNA 0,002", "       X"}},
         TableMemory,
         2,
         "002," + VhfWhole + ",1,0,,,,"},
        // An empty lock-out field must not push the AM flag on into the transmit frequency.
        {{{"MR 0,0,L0", Vhf + ",1,"}, {"MNA 0,L0", "        "}},
         TableMemory,
         201,
         "L0," + VhfWhole + ",,1,,,,        "},
        {{{"MR 0,0,U9", Vhf + ",1,0"}, {"MR 0,1,U9", "0,0"}},
         TableMemory,
         220,
         "U9," + VhfWhole + ",0,1,,,,"},
        {{{"MR 0,0,003", "00435000000" + Middle + ",0,0"}},
         TableMemory,
         3,
         "003,00435000000" + Middle + "001600000,0,0,,,,",
         Europe},
        {{{"MR 0,0,003", "00435000000" + Middle + ",0,0"}},
         TableMemory,
         3,
         "003,00435000000" + Middle + "005000000,0,0,,,,"},
        {{{"MR 0,0,005", ""}}, TableMemory, 5, ""},
        {{{"MR 0,0,006", std::string(150, 'x')}}, TableMemory, 6, "006," + std::string(95, 'x')},
        {{{"CR 0,0", Vhf + ",0"}}, TableCall, 0, "0," + VhfWhole + ",,0,,,"},
        {{{"CR 1,0", Vhf + ",1"}, {"CR 1,1", "00146000000,2"}},
         TableCall,
         1,
         "1," + VhfWhole + ",,1,00146000000,2,"},
        {{{"VR 2", VhfWhole + ",0"}, {"PC 0", "2"}}, TableVfo, Band144, "2," + VhfWhole + ",,0,,,2"},
        {{{"VR 3", Vhf + ",1"}}, TableVfo, BandS144, "3," + Vhf + ",,1,,,,"},
        {{}, TableVfo, Band118, ""},
        {{}, TableProgramVfo, Band118, ""},
        {{{"DM 03", "12E4F"}, {"DMN 03", "CHEF"}}, TableDtmf, 3, "03,12*4#,CHEF"},
        {{{"DM 09", "1"}}, TableDtmf, 9, "09,1,"},
        {{{"DMN 04", "NO CODE"}}, TableDtmf, 4, ""},
    };
    for (const auto& [held, table, index, record, version] : cases) {
        TBench bench(version);
        for (const auto& [query, value] : held)
            bench.Radio.Contents[query] = value;
        bench.Read(ScopeMemory);
        EXPECT_EQ(bench.Image.GetRecord(table, index), record);
    }
}

TEST(ReadChain, EndsAtAValueThatIsNotTheReplyAndStoresNothingOfIt)
{
    // What makes most of these wrong is a word or number in front that is not the command's own:
    // 0022 for 002, BEPT for BEP, MR 0,0 for MR 0,1. A proper beginning does not help when a CR
    // breaks the value, as in MNA 0,001.
    const std::pair<std::string, std::string> cases[] = {
        {"TYD", "xTYD 1,3,07,,,"},
        {"FL", "FL 00144,00145\rFL 00144,00145"},
        {"DL", "BCN 0"},
        {"MR 0,0,002", "MR 0,0,001," + VhfWhole + ",0,0"},
        {"MR 0,0,002", "MR 0,0,0022," + VhfWhole + ",0,0"},
        {"MR 0,0,002", "\rMR 0,0,002,0014"},
        {"MR 0,1,001", "MR 0,0,001," + VhfWhole + ",0,0"},
        {"MNA 0,001", "MNA 0,001,CH\r 1"},
        {"CR 1,0", "CR 0,0," + VhfWhole + ",0"},
        {"VR 2", "VR 1"},
        {"VR 3", "VR 2," + VhfWhole + ",0"},
        {"PV 2", "PV 3,00144,00145"},
        {"NAR 1", "NAR 0,1"},
        {"DM 01", "DM 00,12E4F"},
        {"PF 3", "PF 2,05"},
        {"BEP", "BEPT 1"},
    };
    for (const auto& [command, reply] : cases) {
        SCOPED_TRACE(PrintToString(reply));
        TBench bench(Europe);
        // Puts channel 001 into use; otherwise its MR 0,1 and MNA queries would not be sent and
        // the loop would not reach them.
        bench.Radio.FillWithSamples(2);
        TReadChain chain(bench.Image, ScopeAll);
        // Plays the chain up to the command under test. The assertion ends the loop if that
        // command never comes.
        for (chain.Start(); chain.Command() != command;)
            ASSERT_NE(chain.Reply(bench.Radio.Answer(chain.Command()) + '\r'), TNextMove::Done);
        const auto before = FieldsOf(bench.Image);
        EXPECT_EQ(chain.Reply(reply + '\r'), TNextMove::InvalidReply);
        EXPECT_EQ(FieldsOf(bench.Image), before);
    }
}

TEST(ReadChain, AReplyThatIsShortOrUnusedIsNoError)
{
    // These bring no value, so the chain must go on as if the radio had nothing to tell: a bare
    // command, a refusal, or another slot's number with nothing behind it.
    const TReplies cases = {{"MR 0,0,002", "MR 0,0,002"},
                            {"MR 0,0,003", "?"},
                            {"MR 0,0,004", "MR 0,0,009,"},
                            {"MR 0,1,L0", "N\rno split here"},
                            {"VR 1", "VR 9"},
                            {"DM 02", "DM 03,"},
                            {"PP", "PP"},
                            {"RSV", "xN"},
                            {"REP 0", "noise\rREP 0"}};
    TBench clean;
    clean.Radio.FillWithSamples(1);
    TBench bench = clean;
    EXPECT_EQ(bench.Read(ScopeAll, cases), clean.Read(ScopeAll));
    EXPECT_EQ(FieldsOf(bench.Image), FieldsOf(clean.Image));
}

TEST(ReadChain, AsksForTheRestOfARecordInUseOnly)
{
    TBench bench;
    bench.Radio.FillWithSamples(1);
    // 001 and U0 are in use and take three queries each; 002 and L1 are empty and take one.
    EXPECT_THAT(bench.Read(ScopeMemory),
                AllOf(HasSubstr("|MR 0,0,001|MR 0,1,001|MNA 0,001|MR 0,0,002|MR 0,0,003|"),
                      HasSubstr("|MR 0,0,U0|MR 0,1,U0|MNA 0,U0|MR 0,0,L1|"),
                      HasSubstr("|DM 01|DMN 01|DM 02|DM 03|")));
}

TEST(ReadChain, KeepsTheLimitsOfAllNineBands)
{
    TBench bench(Usa);
    // Drops the limits that came with the new image, so that what is checked can only be the
    // radio's.
    bench.Image = {};
    bench.Read(ScopeMenu);
    EXPECT_EQ(bench.Image.GetRecord(TableBandLimit, Band1200), "00800,01299");
}

TEST(ReadChain, KeepsNoNarrowFlagForAMissingBand)
{
    TBench bench(Europe);
    // The canned reply serves every band that is asked with NAR 0. This radio lacks Band118, so
    // its 1 has to be thrown away.
    bench.Read(ScopeMemory, {{"NAR 0", "NAR 0,1"}});
    EXPECT_EQ(bench.Image.GetNarrowFlag(Band118), "");
    EXPECT_EQ(bench.Image.GetNarrowFlag(Band144), "1");
}

TEST(ReadChain, FillsInFiveEmptyMenuItems)
{
    TBench bench;
    TReplies replies;
    for (const auto& [query, item] : MenuOf(General))
        replies[query] = "N";
    bench.Read(ScopeMenu, replies);
    TReplies filled;
    for (const auto& [query, item] : MenuOf(General)) {
        if (!bench.Image.GetMenuItem(item).empty())
            filled[query] = bench.Image.GetMenuItem(item);
    }
    EXPECT_EQ(filled, (TReplies{{"LAN", "0"}, {"AIP", "0"}, {"REPH", "0"}, {"RCA", "0"}, {"RCC", "846"}}));
}

TEST(WriteChain, SendsEachKindOfRecord)
{
    TBench bench;
    bench.Image.SetMemoryRecord(7, "007," + VhfWhole + ",1,,,,,");
    bench.Image.SetMemoryRecord(8, "008," + VhfWhole + ",0,1,00146000000,2,,A,B");
    // No receive frequency: the memory counts as empty, whatever else it holds, and goes out as a
    // bare MW.
    bench.Image.SetMemoryRecord(9, "009,,0,0,,,,,,,,,,,00146000000,2,,GONE");
    bench.Image.SetMemoryRecord(207, "L3," + VhfWhole + ",,1,,,,");
    bench.Image.SetMemoryRecord(208, "U3," + VhfWhole + ",0,0,00146000000,2,,TOP");
    bench.Image.SetCallRecord(0, "0," + VhfWhole + ",,1,00146000000,2,,");
    bench.Image.SetVfoRecord(Band144, "2," + VhfWhole + ",,,,,2");
    // PC 1 goes with this band, so without a record it must not be sent.
    bench.Image.SetVfoRecord(Band430, "");
    bench.Image.SetDtmfRecord(4, "04,1*2#,*#");
    bench.Image.SetRadioMenuItem(RadioItem::PowerOnMessage, "");
    const std::string log = bench.Write(ScopeAll);
    const std::string stretches[] = {
        "|MW 0,0,007," + VhfWhole + ",0,1|MNA 0,007,|MW 0,0,008,",
        "|MW 0,0,008," + VhfWhole + ",1,0|MW 0,1,008,00146000000,2|MNA 0,008,A,B|MW 0,0,009|MW 0,0,010|",
        "|MW 0,0,L3," + VhfWhole + ",1,|MW 0,0,U3," + VhfWhole + ",0,0|MW 0,1,U3,00146000000,2|MNA 0,U3,TOP|",
        "|CW 0,0," + VhfWhole + ",1|CW 0,1,00146000000,2|CW 1,0,",
        "|VW 2," + VhfWhole + ",0|PC 0,2|VW 3,",
        "|DM 04,1E2F|DMN 04,*#|",
        "|MES |",
    };
    for (const std::string& stretch : stretches)
        EXPECT_THAT(log, HasSubstr(stretch));
    EXPECT_THAT(log, Not(HasSubstr("|PC 1")));
    EXPECT_EQ(bench.Refused, "");
}

TEST(WriteChain, NamesRefusedChannelsAndGoesOnUnchanged)
{
    TBench bench;
    bench.Image.SetMemoryRecord(5, "005," + VhfWhole + ",0,0,00146000000,2,,");
    bench.Image.SetMemoryRecord(6, "006," + VhfWhole + ",0,0,00146000000,2,,");
    const std::string log = bench.Write(ScopeAll);

    // Past the opening the radio refuses everything, but for the receive half of 006.
    TReplies refusals;
    // An accepted first half does not save 006, whose transmit half is still refused. Each channel
    // is named once, and refused commands that only empty a memory are not named.
    for (const std::string& command : Lines(log.substr(log.find("DL 1"))))
        refusals[command] = command.starts_with("MW 0,0,006") ? "MW" : "N";
    EXPECT_EQ(bench.Write(ScopeAll, refusals), log);
    EXPECT_EQ(bench.Refused,
              "005, 006, CALL 144MHz, CALL 430MHz, VFO 144MHz, VFO S144MHz, VFO 430MHz, VFO S430MHz");

    // The radio itself refuses these twenty. Eight are named and the other 12 counted.
    for (int slot = 201; slot <= 220; ++slot)
        bench.Image.SetMemoryRecord(slot, MemorySlotLabel(slot) + ",00050000000" + Middle + "000600000");
    bench.Write(ScopeAll);
    EXPECT_EQ(bench.Refused, "L0, U0, L1, U1, L2, U2, L3, U3 and 12 more");
}

TEST(Chains, ProgressEndsAtOrNearItsMaximum)
{
    struct TCase
    {
        TRadioVersion Version;
        TTransferScope Scope;
        int Maximum;
        int ReadEnd;
        int WriteEnd;
    };
    // Maximum is an estimate: a European memory read runs 10 past it, to 286 against 276, and the
    // write stops 11 short at 265.
    const TCase cases[] = {{Japan, ScopeMenu, 82, 81, 82},     {General, ScopeMenu, 91, 90, 91},
                           {Usa, ScopeMenu, 94, 94, 94},       {Usa, ScopeMemory, 250, 250, 249},
                           {General, ScopeAll, 331, 340, 340}, {Europe, ScopeMemory, 276, 286, 265}};
    for (const auto& [version, scope, maximum, readEnd, writeEnd] : cases) {
        TBench bench(version);
        TWriteChain write(bench.Image, scope);
        EXPECT_EQ(write.Maximum(), maximum);
        Play(write, bench.Radio);
        EXPECT_EQ(write.Position(), writeEnd);
        TReadChain read(bench.Image, scope);
        Play(read, bench.Radio);
        EXPECT_EQ(read.Maximum(), maximum);
        EXPECT_EQ(read.Position(), readEnd);
    }
}

} // namespace
