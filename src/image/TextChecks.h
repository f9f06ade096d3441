#pragma once

#include "image/Records.h"

// What the radio accepts in names, callsigns and lists.

constexpr const char* NoCallsign = "NOCALL";
constexpr const char* DefaultUnprotocol = "QZV910";
constexpr const char* DefaultPacketPath = "RELAY,WIDE";

/// Printable ASCII, and half-width katakana for Japan or the Western letters for the other markets.
bool IsInNameCharacterSet(char c, TMarket market);

/// The name cut to eight characters, or nothing when one of these is outside the market's set.
std::optional<std::string> CheckNameText(std::string_view text, TMarket market);

bool IsCallsignCharacter(char c);
bool IsSstvCharacter(char c);

struct TCheckResult
{
    enum TOutcome { Pass, Fail, Trim };

    TOutcome Outcome = Fail;
    std::string StoredForm = {};  ///< for Pass: the text without separators that lead nowhere yet
    std::size_t TrimPosition = 0; ///< for Trim: the one character that has to go
};

/// Up to six letters and digits, then optionally "-" and an SSID from 1 to 15.
TCheckResult CheckCallsignText(std::string_view text);

/// Up to eight callsigns with single commas between them.
TCheckResult CheckCallsignListText(std::string_view text);

/// Up to six names with single commas between them.
TCheckResult CheckGroupListText(std::string_view text, std::size_t longestName, bool starAllowed);

TCheckResult CheckSstvText(std::string_view text);

/// For each checked text field, the last text that passed: what the field goes back to after a refusal.
struct TLastValidTexts
{
    std::string MyCallsign = NoCallsign;
    std::string SstvMyCallsign;
    std::string SstvMessage;
    std::string SstvRsv;
    std::string Unprotocol = DefaultUnprotocol;
    std::string CommanderCallsign = NoCallsign;
    std::string TransporterCallsign = NoCallsign;
    std::string PacketPath = DefaultPacketPath;
    std::string Uidigi;
    std::string BulletinGroup;
    std::string MessageGroup;
    std::string MyAlias;
};
