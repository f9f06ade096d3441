/*
 * Checks which texts are accepted for names, callsigns, lists of callsigns or groups, and SSTV
 * fields. A check passes with the form to store, which may lack a dangling separator, or fails, or
 * gives the position to trim from. Verdict turns these three outcomes into one string, so that
 * each table can name them directly.
 */
#include "image/TextChecks.h"

#include <gtest/gtest.h>

namespace {

using TCase = std::pair<const char*, const char*>;

/// The stored form, "fail" or "trim 3".
std::string Verdict(const TCheckResult& result)
{
    if (result.Outcome == TCheckResult::Trim)
        return "trim " + std::to_string(result.TrimPosition);
    return result.Outcome == TCheckResult::Pass ? result.StoredForm : "fail";
}

/// The codes that a market takes in names, as "20-7e a1-df ".
std::string NameCodes(TMarket market)
{
    // The loop also asks for -1 and 0x100, one beyond each end. The bounds test must come before
    // the cast, which would turn -1 into the character 0xFF.
    const auto takes = [market](int code) {
        return code >= 0 && code <= 0xFF && IsInNameCharacterSet(static_cast<char>(code), market);
    };
    std::ostringstream ranges;
    for (int code = 0; code <= 0xFF; ++code) {
        // A code without neighbours opens and closes its range at once, so it is printed here with
        // a blank and no hyphen, as in 8a.
        if (takes(code) && !takes(code - 1))
            ranges << std::hex << code << (takes(code + 1) ? "-" : " ");
        else if (takes(code) && !takes(code + 1))
            ranges << std::hex << code << ' ';
    }
    return ranges.str();
}

} // namespace

TEST(TextChecks, NamesTakeTheCharactersOfTheirMarket)
{
    EXPECT_EQ(NameCodes(MarketJapan), "20-7e a1-df ");
    for (const TMarket market : {MarketGeneral, MarketUsaCanada, MarketEurope})
        EXPECT_EQ(NameCodes(market), "20-7e 8a 8c 9a 9c 9f c0-d6 d8-dd df-f6 f8-fd ff ");
}

TEST(TextChecks, NamesAreCutBeforeTheyAreChecked)
{
    // The refused \x7F is the ninth character and is gone after the cut to eight, so the name
    // passes.
    EXPECT_EQ(CheckNameText("ABCD,FGH\x7F!", MarketJapan), "ABCD,FGH");
    EXPECT_EQ(CheckNameText("", MarketJapan), "");
    EXPECT_EQ(CheckNameText("Caf\xE9", MarketEurope), "Caf\xE9");
    EXPECT_EQ(CheckNameText("Caf\xE9", MarketJapan), std::nullopt);
}

TEST(TextChecks, Callsigns)
{
    // A callsign has up to six characters and may end in a number from 1 to 15 without leading
    // zeros. A hyphen at the end is dropped, one at the start asks for a trim. 4294967297 is 2^32
    // + 1 and must not pass as 1.
    const TCase cases[] = {
        {"", ""},           {"AB1CDE-15", "AB1CDE-15"},
        {"AB-1", "AB-1"},   {"AB-10", "AB-10"},
        {"AB-", "AB"},      {"-AB", "trim 0"},
        {"-a", "trim 0"},   {"AB1CDEF", "fail"},
        {"ab", "fail"},     {"A,B", "fail"},
        {"AB-0", "fail"},   {"AB-05", "fail"},
        {"AB-16", "fail"},  {"AB-100", "fail"},
        {"AB-1-2", "fail"}, {"AB--", "fail"},
        {"AB-1A", "fail"},  {"A-4294967297", "fail"},
    };
    for (const auto& [text, verdict] : cases)
        EXPECT_EQ(Verdict(CheckCallsignText(text)), verdict) << text;
}

TEST(TextChecks, CallsignLists)
{
    // Up to eight callsigns are taken, and a comma after the eighth fails although a shorter list
    // may end in one. The first fault decides: "a,-B" fails at its small letter, while "AB,-c"
    // gives position 3, where the second entry starts with a hyphen.
    const TCase cases[] = {
        {"", ""},
        {"RELAY,WIDE2-2", "RELAY,WIDE2-2"},
        {"RELAY-,WIDE-,", "RELAY,WIDE"},
        {"A,B-", "A,B"},
        {"A,B,C,D,E,F,G,H", "A,B,C,D,E,F,G,H"},
        {"A,B,C,D,E,F,G,H,", "fail"},
        {"RELAY,,WIDE", "fail"},
        {"A,B-16", "fail"},
        {"A,ABCDEFG", "fail"},
        {"A,*", "fail"},
        {"a,-B", "fail"},
        {",RELAY", "trim 0"},
        {"-A", "trim 0"},
        {"AB,-c", "trim 3"},
    };
    for (const auto& [text, verdict] : cases)
        EXPECT_EQ(Verdict(CheckCallsignListText(text)), verdict) << text;
}

TEST(TextChecks, GroupLists)
{
    // The two verdicts belong to a length limit of 4 without an asterisk and of 9 with one. The
    // asterisk counts towards the length, so ABCDEFGH* just fits into 9. Both allow six groups.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "", ""},
        {"ALL,QST,", "ALL,QST", "ALL,QST"},
        {"-A--,B-", "-A--,B-", "-A--,B-"},
        {"A,B,C,D,E,F", "A,B,C,D,E,F", "A,B,C,D,E,F"},
        {"A,B,C,D,E,F,", "fail", "fail"},
        {"A,ABCDE", "fail", "A,ABCDE"},
        {"*", "fail", "*"},
        {"ABCDEFGH*", "fail", "ABCDEFGH*"},
        {"ABCDEFGHI*", "fail", "fail"},
        {"A,,B", "fail", "fail"},
        {"a", "fail", "fail"},
        {",A", "trim 0", "trim 0"},
    };
    for (const auto& [text, asBulletinGroup, asMessageGroup] : cases) {
        EXPECT_EQ(Verdict(CheckGroupListText(text, 4, false)), asBulletinGroup) << text;
        EXPECT_EQ(Verdict(CheckGroupListText(text, 9, true)), asMessageGroup) << text;
    }
}

TEST(TextChecks, SstvTextsAreNeverTrimmed)
{
    // The leading comma that gives a trim in the lists above is a plain failure here.
    const TCase cases[] = {{"", ""},       {"-CQ 9/Z!?-", "-CQ 9/Z!?-"},
                           {"cq", "fail"}, {"A#", "fail"},
                           {"A.", "fail"}, {",A", "fail"}};
    for (const auto& [text, verdict] : cases)
        EXPECT_EQ(Verdict(CheckSstvText(text)), verdict) << text;
}
