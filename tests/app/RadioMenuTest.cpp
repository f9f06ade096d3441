/*
 * Runs the radio menu against a simulated radio and checks the choice of port, reading, writing
 * and the settings that follow from them. StartWithRadio fills the radio and maps port names to
 * paths before a test chooses menu items. The radio logs the commands it receives, which shows
 * whether a transfer took place and what it covered. User.Answers and User.Files hold the replies
 * to coming dialogs and must be filled before the item is chosen.
 */
#include "app/AppTest.h"

#include "platform/Settings.h"
#include "radio/SimulatedRadio.h"

#include <QTabWidget>

namespace {

class RadioMenu : public TAppTest
{
protected:
    /// The radio is European and on COM2; no other port exists.
    void StartWithRadio(TMarket market, const QString& port = "COM2")
    {
        Radio.FillWithSamples();
        // A path in the test folder where nothing is created, so opening COM1 or COM3 fails.
        const QString nothing = Folder.filePath("nothing");
        Start(market, {{"CommPort", port},
                       {"Ports/COM1", nothing},
                       {"Ports/COM3", nothing},
                       {"Ports/COM2", QString::fromStdString(Radio.DevicePath())}});
    }

    QString CheckedItems() const
    {
        QStringList names;
        for (const char* name :
             {"Com11", "Com21", "Com31", "Com41", "N9600bps1", "N19200bps1", "N38400bps1", "N57600bps1"}) {
            if (Find<QAction>(Main(), name)->isChecked())
                names << name;
        }
        return names.join(' ');
    }

    /// Which of the channels and the menus the radio has been asked about since the last call.
    std::string Covered()
    {
        // TakeCommands empties the log, so a later call sees only newer commands. A word is added
        // per matching command, so "memory menu " also proves that each prefix came once and in
        // this order.
        std::string covered;
        for (const std::string& command : Radio.TakeCommands()) {
            if (command.starts_with("DM 00"))
                covered += "memory ";
            if (command.starts_with("MUTE"))
                covered += "menu ";
        }
        return covered;
    }

    const TShownMessage WriteQuestion{"Do you want to write the data to the radio?", TMessageKind::Question};
    TSimulatedRadio Radio{TRadioVersion::Europe};
};

TEST_F(RadioMenu, APortIsTakenOnlyWhenItOpens)
{
    StartWithRadio(MarketEurope, "COM1");
    Choose("Com11");
    EXPECT_TOLD(TShownMessage{"COM1 is invalid.\nPlease check comport status.", TMessageKind::Exclamation});
    EXPECT_EQ(CheckedItems(), "N9600bps1");

    // The refused COM3 leaves COM2 checked, and choosing the same speed twice must not uncheck it.
    Choose("Com21");
    Choose("Com31");
    EXPECT_TOLD(TShownMessage{"COM3 is invalid.\nPlease check comport status.", TMessageKind::Exclamation});
    Choose("N38400bps1");
    Choose("N38400bps1");
    EXPECT_EQ(CheckedItems(), "Com21 N38400bps1");
    EXPECT_EQ(TSettings().Read("CommPort") + TSettings().Read("CommSpeed"), "COM238400bps");
}

TEST_F(RadioMenu, AnInvalidPortStopsATransferBeforeAnyQuestion)
{
    StartWithRadio(MarketEurope, "COM3");
    TypeInto("Edit2", "unsaved");
    Click("SpeedButton4");
    Click("SpeedButton5");
    EXPECT_TOLD(
        TShownMessage{"COM port is invalid.\nPlease check comport status.", TMessageKind::Exclamation},
        TShownMessage{"COM port is invalid.\nPlease check and try again.", TMessageKind::Exclamation});
    EXPECT_EQ(Main().windowTitle(), "ZEP-R610 [Untitled]");
}

TEST_F(RadioMenu, NothingIsTransferredAgainstTheUsersWill)
{
    StartWithRadio(MarketEurope);
    TypeInto("Edit2", "unsaved");
    // The replies are used up in order: the first Memory1 is cancelled, the second gets no file
    // name, the third cannot save into a missing folder, and All1 is answered No.
    User.Answers = {TAnswer::Cancel, TAnswer::Yes, TAnswer::Yes, TAnswer::No};
    User.Files = {"", Folder.filePath("no/such/folder.610")};
    for (const char* item : {"Memory1", "Memory1", "Memory1", "All1"})
        Choose(item);
    EXPECT_TOLD(Told::SaveQuestion, Told::SaveQuestion, Told::SaveQuestion, Told::OpenError, WriteQuestion);
    EXPECT_THAT(Radio.Commands(), testing::IsEmpty());
    EXPECT_EQ(Main().windowTitle(), "ZEP-R610 [Untitled]");
}

TEST_F(RadioMenu, AfterAReadTheWindowAndTheSettingsFollowTheRadio)
{
    StartWithRadio(MarketUsaCanada);
    Open(WriteFile("mine.610", "precious"));
    ClickRow("StringGrid2", 9);
    Click("SpeedButton4");

    EXPECT_EQ(Main().windowTitle(), "ZEP-R610 [Radio]");
    EXPECT_TRUE(Main().DocumentModified);
    EXPECT_NE(Cell("StringGrid1", 2, 1), "");
    // The American list reached row 9, but the one for the European radio ends at row 4 with
    // S430MHz. Row 5 adds nothing to the text, and the selection has to move up to row 4.
    EXPECT_EQ(Cell("StringGrid2", 1, 4) + Cell("StringGrid2", 1, 5), "S430MHz");
    EXPECT_EQ(Main().SelectedRow(TRecordList::Vfo), 4);
    EXPECT_EQ(Image().GetRecord(TableVfo, Band1200), "");
    EXPECT_EQ(Control<QTabWidget>("PageControl1")->tabText(6), "SSTV menu");
    EXPECT_EQ(TSettings().Read("Type").toStdString(), Radio.Contents().at("TYD"));
    EXPECT_EQ(TSettings().Read("Limit8"), "");

    // The data read no longer belongs to mine.610, so Save asks for a name. The empty reply
    // cancels it, and the old file keeps its content.
    User.Files = {""};
    Choose("Save1");
    EXPECT_EQ(ReadFile(Folder.filePath("mine.610")), "precious");
}

TEST_F(RadioMenu, AGarbledTypeDoesNotReachTheSettings)
{
    StartWithRadio(MarketUsaCanada);
    const QString type = TSettings().Read("Type");
    // Only the reply to TYD is replaced, by one with a stray first letter; nullopt leaves other
    // commands to the radio.
    Radio.Misbehave([](const std::string& command) {
        return command == "TYD" ? std::optional<std::string>("xTYD 1,3,07,,,\r") : std::nullopt;
    });
    Click("SpeedButton4");
    EXPECT_TOLD(
        TShownMessage{"The radio's reply is invalid.\nPlease check and try again.", TMessageKind::Stop});
    EXPECT_EQ(TSettings().Read("Type"), type);
}

TEST_F(RadioMenu, ASecondEnterDoesNotCancelTheWrite)
{
    StartWithRadio(MarketEurope);
    User.Answers = {TAnswer::Yes};
    InForm(
        "WriteForm", [&] { Choose("All1"); },
        [&] {
            Key(Qt::Key_Return);
            // The dialog has to close by itself once the transfer is done, before the commands are
            // counted.
            EXPECT_TRUE(WaitUntil([&] { return !App->WriteForm.isVisible(); }));
        });
    EXPECT_TOLD(WriteQuestion);
    EXPECT_EQ(Covered(), "memory menu ");
}

TEST_F(RadioMenu, EachItemTransfersItsOwnScope)
{
    StartWithRadio(MarketEurope);
    for (const auto& [read, write, scope] : {std::tuple{"Memory1", "All1", "memory menu "},
                                             {"Memory2", "Memory3", "memory "},
                                             {"Menu1", "Menu2", "menu "}}) {
        Choose(read);
        EXPECT_EQ(Covered(), scope);

        // The read has set this flag. Clearing it lets the check below show that a write does not
        // set it, and keeps the next read from asking about saving.
        Main().DocumentModified = false;
        User.Answers = {TAnswer::Yes};
        Choose(write);
        EXPECT_TOLD(WriteQuestion);
        EXPECT_EQ(Covered(), scope);
        EXPECT_FALSE(Main().DocumentModified);
    }
}

} // namespace
