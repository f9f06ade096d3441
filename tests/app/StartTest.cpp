/*
 * Starts the application without settings, with hand-written or damaged ones and with a file named
 * in the arguments, then checks the stored settings, the window and the image. WriteSettingsFile
 * must run before Launch, which reads what it wrote. FirstStart answers the market dialog by a
 * script, and Settings and Limits read stored values back through TSettings. The last test opens
 * the help window and the about box.
 */
#include "app/AppTest.h"

#include "platform/Settings.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTextBrowser>

namespace {

class Starting : public TAppTest
{
protected:
    /// Starts without a type in the settings.
    void FirstStart(const TScript& inSetupForm)
    {
        // The market is asked for during the start itself, so Launch is the action that brings the
        // form up.
        InForm(
            "SetupForm", [&] { Launch(); }, inSetupForm);
    }

    static QStringList Settings(const QStringList& names)
    {
        QStringList values;
        for (const QString& name : names)
            values << TSettings().Read(name);
        return values;
    }

    static QStringList Limits()
    {
        return Settings(
            {"Limit0", "Limit1", "Limit2", "Limit3", "Limit4", "Limit5", "Limit6", "Limit7", "Limit8"});
    }

    void WriteSettingsFile(std::string_view content) const
    {
        QDir(Folder.path()).mkpath("config/QUORVEL");
        WriteFile("config/QUORVEL/ZEP-R610.conf", content);
    }
};

TEST_F(Starting, FirstStartAsksForTheMarketAndStoresEveryDefault)
{
    FirstStart([&] {
        Click("RadioButton2");
        Click("OK");
    });
    EXPECT_EQ(Settings({"Type", "Path", "CommPort", "CommSpeed", "Voice"}),
              QStringList({"1,3,07,,,", QDir::currentPath(), "COM1", "9600bps", "0"}));
    // The position in the list is the band's index, and bands 0, 3, 4, 5 and 8, which this market
    // lacks, are stored as empty strings.
    EXPECT_EQ(Limits(),
              QStringList({"", "00144,00145", "00144,00145", "", "", "", "00430,00439", "00430,00439", ""}));
    EXPECT_EQ(Main().windowTitle(), "ZEP-R610 [Untitled]");
    EXPECT_TRUE(Main().close()) << "nothing has changed, so nothing is asked";
}

TEST_F(Starting, ClosingTheMarketDialogTakesTheCheckedButton)
{
    // No button is pressed here, so the stored type comes from the radio button that is checked
    // when the form opens.
    FirstStart([&] { Front().close(); });
    EXPECT_EQ(TSettings().Read("Type"), "1,2,0F,1,,1");
    EXPECT_EQ(Limits(),
              QStringList({"00118,00135", "00136,00199", "00144,00174", "00200,00299", "00300,00399",
                           "00300,00399", "00410,00523", "00410,00469", "00800,01299"}));
}

TEST_F(Starting, ReadsHandWrittenSettingsAndDropsLimitsOfBandsTheRadioLacks)
{
    WriteSettingsFile(
        "[General]\nType=1,3,07,,,\nLimit0=00118,00135\nLimit6=00420,00449\nCommPort=COM3\nCommSpeed=fast\n");
    Launch();
    EXPECT_EQ(Image().GetRecord(TableRadioType, 0).substr(0, 6), "1,3,07");
    EXPECT_EQ(Image().GetRecord(TableProgramVfo, Band430), "7,00420,00449");
    // Limit0 is dropped because this type lacks band 0. The unusable speed stays stored as
    // written, and only the menu falls back to 9600bps.
    EXPECT_EQ(Settings({"Limit0", "Limit6", "CommSpeed"}), QStringList({"", "00420,00449", "fast"}));
    EXPECT_TRUE(Find<QAction>(Main(), "Com31")->isChecked());
    EXPECT_FALSE(Find<QAction>(Main(), "Com11")->isChecked());
    EXPECT_TRUE(Find<QAction>(Main(), "N9600bps1")->isChecked());
}

TEST_F(Starting, SurvivesADamagedSettingsFile)
{
    using namespace std::string_literals;
    // The suffix s keeps the length of the literal; without it the content would end at the first
    // NUL.
    WriteSettingsFile(
        "[General]\nType=\xFF\xFE junk that is far too long for its slot\nLimit1=x\nVoice=@Variant(\0\0)\n\0\1[[\n=\n"s);
    Launch();
    EXPECT_EQ(Cell("StringGrid2", 2, 1), "") << "an unknown market has no default VFOs";
    EXPECT_TRUE(Saved().starts_with("COMMENT\r\n"));
}

TEST_F(Starting, FailsWhenTheSettingsCannotBeWritten)
{
    // A plain file takes the name of the settings folder, so the folder cannot be created. Write
    // itself does not throw, the failure comes out in Commit.
    WriteFile("config", "a file where the folder should be");
    TSettings settings;
    settings.Write("Path", "/");
    EXPECT_THROW(settings.Commit(), std::runtime_error);
}

TEST_F(Starting, OpensTheFileThatTheArgumentsName)
{
    const QString file = WriteFile("my radio.610", ReadFixture("general.610"));
    // The file name holds a space, so the split hands over "radio.610" as a separate argument, and
    // the program has to join the parts again.
    Start(MarketGeneral, {}, file.split(' '));
    EXPECT_EQ(Main().windowTitle(), "ZEP-R610 [" + file + "]");
    EXPECT_EQ(TSettings().Read("Path"), Folder.path() + '/');
    EXPECT_NE(Cell("StringGrid1", 2, 220), "");
    EXPECT_FALSE(Main().DocumentModified);

    for (const QString& unusable : {WriteFile("old.r6", ""), Folder.filePath("missing.610")}) {
        Start(MarketGeneral, {}, {unusable});
        EXPECT_TOLD(Told::OpenError);
        EXPECT_EQ(Main().windowTitle(), "ZEP-R610 [Untitled]");
    }
}

TEST_F(Starting, HelpListsItsTopicsAndAboutCloses)
{
    Start(MarketGeneral);
    InForm(
        "AboutBox", [&] { Choose("About1"); }, [&] { Key(Qt::Key_Return); });

    Choose("Help2");
    QWidget* help = Find(Main(), "HelpWindow");
    auto* topics = help->findChild<QListWidget*>();
    const QListWidgetItem* printing = topics->findItems("Printing", Qt::MatchExactly).at(0);
    // visualItemRect gives coordinates of the viewport, so the click goes there and not to the
    // list widget.
    ClickAt(topics->viewport(), topics->visualItemRect(printing).center());
    EXPECT_TRUE(help->findChild<QTextBrowser*>()->toPlainText().startsWith("Printing\nFile > Print"));
}

} // namespace
