/*
 * Holds the table that links each menu item to its radio command, and builds from it the command
 * list of one market. MenuCommandsOf walks the table from top to bottom, drops the rows that
 * Includes rules out and unfolds a run of numbered items into one command per entry. A finished
 * TMenuCommand serves both directions: its Query asks for the value, and Setting turns the same
 * text into the command that stores one.
 */
#include "transfer/MenuCommands.h"

namespace {

// The groups overlap: a USA/Canada radio gets the rows of AllMarkets, OutsideJapan and
// UsaCanadaOnly, a European one those of the first two.
enum TMarkets { AllMarkets, JapanOnly, OutsideJapan, UsaCanadaOnly };

struct TMenuRow
{
    // For a run, this is its first item. The others must follow it in the same table with
    // consecutive numbers.
    TMenuItem Item;
    // Holds a fixed address after a space, as in "SSQ 0". A run gives the bare word, since its
    // address is added when it is unfolded.
    const char* Query;
    // A row with Entries has to name its markets even if it means all of them, because this field
    // comes first.
    TMarkets Markets = AllMarkets;
    int Entries = 0; ///< for a run of items, which are addressed from 1
};

// The order of the rows is the order on the wire. MessageText1 stands here twice, as "NMSG" and as
// "STAT", but the markets of the two rows exclude each other, so a radio gets only one of them.
// The rows limited to USA/Canada must stay behind SstvRsvColor, where the read chain adds an extra
// progress step for that market.
constexpr TMenuRow MenuRows[] = {
    {RadioItem::Mute, "MUTE"},
    {RadioItem::Abc, "ABC"},
    {RadioItem::Lock, "LK"},
    {RadioItem::BeepVolume, "BVOL"},
    {RadioItem::KeyBeep, "BEP"},
    {RadioItem::Voice, "VOM"},
    {RadioItem::Speaker, "SSEL"},
    {RadioItem::PowerOnMessage, "MES"},
    {RadioItem::KeyFunction, "FUNC"},
    {RadioItem::Dimmer, "DIM"},
    {RadioItem::Contrast, "CNT"},
    {RadioItem::AutoDimmer, "AD"},
    {RadioItem::DisplayReverseMode, "NP"},
    {RadioItem::Language, "LAN"},
    {RadioItem::VhfAip, "AIP"},
    {RadioItem::ABandSMeterSquelch, "SSQ 0"},
    {RadioItem::BBandSMeterSquelch, "SSQ 1"},
    {RadioItem::SquelchHangTime, "SHT"},
    {RadioItem::DtmfTxSpeed, "TSP"},
    {RadioItem::DtmfPause, "PT"},
    {RadioItem::Tnc, "TNC"},
    {RadioItem::TncDataBand, "DTB"},
    {RadioItem::DcdSense, "DS"},
    {RadioItem::TimeZone, "TZ"},
    {RadioItem::Key1750Hz, "CKEY"},
    {RadioItem::TxHold1750Hz, "TH"},
    {RadioItem::AutoRepeaterOffset, "ARO"},
    {RadioItem::TxHoldRepeater, "REPH"},
    {RadioItem::RemoteControlCode, "RCC"},
    {RadioItem::RemoteControlAnswerBack, "RCA"},
    {RadioItem::Pf1, "PF 1"},
    {RadioItem::Pf2, "PF 2"},
    {RadioItem::Pf3, "PF 3"},
    {RadioItem::Pf4, "PF 4"},
    {RadioItem::MicControl, "MCNT"},
    {RadioItem::DtmfMonitor, "DTM"},
    {RadioItem::AutoPmStore, "PMM"},
    {RadioItem::Apo, "APO"},
    {RadioItem::Tot, "TOT"},
    {RadioItem::VisualScan, "VSM"},
    {RadioItem::ScanResume, "SCR"},
    {RadioItem::DataSpeed, "DATP"},
    {RadioItem::VoiceVolume, "VVOL"},

    {TncItem::MyCallsign, "MYC"},
    {TncItem::MyAlias, "MYA", JapanOnly},
    {TncItem::TxInterval, "TXI"},
    {TncItem::Waypoint, "WAY"},
    {TncItem::Digipeater, "DIG"},
    {TncItem::GpsUnit, "GU"},
    {TncItem::DataBand, "DTBA"},
    {TncItem::StationIcon, "ICO"},
    {TncItem::GroupMode, "GM", JapanOnly},
    {TncItem::GroupCode, "GC", JapanOnly},
    {TncItem::MessageText1, "NMSG", JapanOnly, StoredEntryCount},
    {TncItem::MessageText1, "STAT", OutsideJapan, StoredEntryCount},
    {TncItem::MyPosition1, "MP", AllMarkets, StoredEntryCount},
    {TncItem::MyPositionName1, "MPNA", AllMarkets, StoredEntryCount},
    {TncItem::Beep, "BEPT"},
    {TncItem::PositionFormat, "POSF", JapanOnly},
    {TncItem::SpeedUnit, "SPD", JapanOnly},
    {TncItem::PositionComment, "POSC", OutsideJapan},
    {TncItem::StatusTxRate, "STXR", OutsideJapan},
    {TncItem::Unprotocol, "UPR", OutsideJapan},
    {TncItem::PacketTx, "DTX", OutsideJapan},
    {TncItem::PositionLimit, "ARL", OutsideJapan},
    {TncItem::MileKilometer, "KILO", OutsideJapan},
    {TncItem::Temperature, "TEMP", OutsideJapan},
    {TncItem::PositionAmbiguity, "PAMB", OutsideJapan},
    {TncItem::Uidigi, "UDIG", OutsideJapan},
    {TncItem::AutoMessageReply, "AMR", OutsideJapan},
    {TncItem::ReplyMessage, "ARLM", OutsideJapan},
    {TncItem::BulletinGroup, "ABLG", OutsideJapan},
    {TncItem::MessageGroup, "AMGG", OutsideJapan},
    {TncItem::PacketSpeed, "PKSA", OutsideJapan},
    {TncItem::PacketPath, "PP"},
    {TncItem::MessageTextInUse, "UMSG"},
    {TncItem::MyPositionInUse, "UPOS"},

    {SstvItem::SstvMyCallsign, "SMY"},
    {SstvItem::SstvMyCallColor, "MAC"},
    {SstvItem::SstvMessage, "SMSG"},
    {SstvItem::SstvMessageColor, "SMC"},
    {SstvItem::SstvRsv, "RSV"},
    {SstvItem::SstvRsvColor, "RSC"},

    {OrrelItem::CommanderCallsign, "SCC", UsaCanadaOnly},
    {OrrelItem::TransporterCallsign, "SCT", UsaCanadaOnly},
    {OrrelItem::CommandToneFrequency, "SKTN", UsaCanadaOnly},
};

bool Includes(TMarkets markets, TMarket market)
{
    switch (markets) {
    case JapanOnly: return market == MarketJapan;
    case OutsideJapan: return market != MarketJapan;
    case UsaCanadaOnly: return market == MarketUsaCanada;
    // Leaves the switch for the common result. With no default label, a compiler can warn when a
    // new group lacks its case.
    case AllMarkets: break;
    }
    return true;
}

} // namespace

std::string TMenuCommand::Setting(const std::string& value) const
{
    // A space in the query means that an address already follows the command word, so the value is
    // joined with a comma: "SSQ 1" and "05" give "SSQ 1,05", while "DIM" and "3" give "DIM 3". An
    // empty value leaves the separator at the end.
    const bool addressed = Query.find(' ') != std::string::npos;
    return Query + (addressed ? ',' : ' ') + value;
}

std::vector<TMenuCommand> MenuCommandsOf(TMarket market)
{
    std::vector<TMenuCommand> commands;
    // These names bind by position and must keep the order of the fields in TMenuRow.
    for (const auto& [item, query, markets, entries] : MenuRows) {
        if (!Includes(markets, market))
            continue;
        if (entries == 0)
            commands.push_back({item, query});
        // Does not run for a single item, whose count is 0. Entries count from 0 but addresses
        // from 1: in the "MP" run, entry 2 becomes "MP 3" and the item two numbers after
        // MyPosition1.
        for (int entry = 0; entry < entries; ++entry)
            commands.push_back(
                {{item.Table, item.Number + entry}, query + (' ' + std::to_string(entry + 1))});
    }
    return commands;
}
