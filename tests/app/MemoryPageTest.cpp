/*
 * Drives the memory page with simulated mouse and keyboard input and compares its lists, status
 * bar and edit commands with the records in the open image. A test starts the application for a
 * market, puts records into the image or opens a prepared one, acts on a list and reads cells,
 * panels or records back. Records written straight into the image need RefreshAll or a move of the
 * selection before the page reflects them. Copying and pasting share the clipboard within a test.
 */
#include "app/AppTest.h"

#include "app/StatusBar.h"
#include "platform/Clipboard.h"
#include "platform/StringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

namespace {

class MemoryPage : public TAppTest
{
protected:
    QStringList StatusPanels() const
    {
        QStringList texts;
        for (const QLabel* panel : Control("StatusBar1")->findChildren<QLabel*>())
            texts << panel->text();
        return texts;
    }

    QStringList RowOf(const QString& grid, int row) const
    {
        return {Cell(grid, 0, row), Cell(grid, 1, row), Cell(grid, 2, row), Cell(grid, 3, row)};
    }

    /// One letter for each of Cut, Copy, Paste and Delete that is enabled.
    std::string EditCommands() const
    {
        // The string is positional, so "XC-D" means that only Paste is disabled. The speed buttons
        // have to agree with Cut, Copy and Paste. EXPECT is used because ASSERT cannot stand in a
        // function that returns a value.
        std::string enabled;
        for (const auto& [item, letter] :
             {std::pair{"Cut1", 'X'}, {"Copy1", 'C'}, {"Paste1", 'V'}, {"Delete1", 'D'}})
            enabled += Find<QAction>(Main(), item)->isEnabled() ? letter : '-';
        EXPECT_EQ(IsEnabled("SpeedButton2"), enabled[0] != '-');
        EXPECT_EQ(IsEnabled("SpeedButton1"), enabled[1] != '-');
        EXPECT_EQ(IsEnabled("SpeedButton3"), enabled[2] != '-');
        return enabled;
    }

    void StartWithOneChannel()
    {
        Start(MarketGeneral);
        TRadioImage image = NewImage(MarketGeneral);
        image.SetMemoryRecord(1, "001" + Channel);
        image.SetDtmfRecord(0, "00,12*#,A,B");
        OpenImage(image);
    }

    // Begins with a comma so that a slot label can be put in front, and ends in a name that itself
    // contains a comma: the last field is "A,B".
    const std::string Channel = ",00145500000,0,2,0,0,0,1,09,0050,09,000600000,1,0,,,,A,B";
};

TEST_F(MemoryPage, ShowsEachRecordInItsOwnRow)
{
    Start(MarketUsaCanada);
    TRadioImage& image = Image();
    image.SetMemoryRecord(7, "007,01295006250,0,0,0,0,0,0,09,0010,09,000600000,1,0,,,,\x8A,\xFF");
    image.SetMemoryRecord(202, "U0,00145000000,0,0,0,0,0,0,09,0010,09,000600000,1,0,,,,");
    image.SetVfoRecord(Band144, "");
    image.SetCallRecord(0, "");
    image.SetDtmfRecord(9, "09,1*#,HOME");
    Main().RefreshAll();

    // Frequencies are stored in Hz and shown with at least three decimals: 01295006250 becomes
    // 1295.00625, but 00145000000 becomes 145.000. The name bytes 8A and FF come out as Š and ÿ.
    EXPECT_EQ(RowOf("StringGrid1", 7), QStringList({"*", "007", "1295.00625", "Š,ÿ"}));
    EXPECT_EQ(RowOf("StringGrid1", 202), QStringList({"", "U0", "145.000", ""}));
    EXPECT_EQ(RowOf("StringGrid2", 2), QStringList({"", "144MHz", "", ""}));
    EXPECT_EQ(RowOf("StringGrid2", 8), QStringList({"", "S440MHz", "440.000", ""}));
    EXPECT_EQ(RowOf("StringGrid2", 9), QStringList({"", "1200MHz", "1240.000", ""}));
    EXPECT_EQ(RowOf("StringGrid3", 1), QStringList({"", "144MHz", "", ""}));
    EXPECT_EQ(RowOf("StringGrid4", 10), QStringList({"", "9", "1*#", ""}));

    Start(MarketJapan);
    EXPECT_EQ(Control<TStringGrid>("StringGrid2")->rowCount(), 4);
    EXPECT_EQ(RowOf("StringGrid2", 3), QStringList({"", "430MHz", "433.000", ""}));
}

TEST_F(MemoryPage, StatusBarDescribesTheSelectedRowOfTheActiveList)
{
    // In the third record the code 1040 is shown as 754. In the fifth both tone fields are on and
    // the CT one wins, but its number 40 yields no frequency, so the text ends after the prefix.
    // In the sixth the transmit frequency takes the place of the offset, and no R follows the
    // "+-".
    const std::pair<const char*, QStringList> cases[] = {
        {"", {"", "", "", ""}},
        {"0,00145000000,0,0,1,0,0,0,09,0010,09,000600000", {"", " R", "", ""}},
        {"0,00435000000,0,3,1,0,0,1,09,1040,09,000600000", {"", "-7.6 R", "DCS : 754", ""}},
        {"0,00145000000,0,1,0,1,0,0,02,0010,09,000600000", {"Offset : 0.60MHz", "+", "T : 69.4Hz", ""}},
        {"0,00145000000,0,2,0,1,1,0,09,0010,40,", {"", "-", "CT : ", ""}},
        {"0,00145000000,0,0,1,0,0,0,09,0010,09,000600000,0,0,00145512500,3",
         {"Tx Frequency : 145.5125MHz", "+-", "", ""}},
    };
    Start(MarketEurope);
    // The slot is raised before use, so the first record goes into slot 2. It must be written
    // before the Down key, because moving the selection updates the status bar.
    for (int slot = 1; const auto& [record, panels] : cases) {
        Image().SetMemoryRecord(++slot, record);
        Key(Qt::Key_Down);
        EXPECT_EQ(StatusPanels(), panels) << record;
    }

    ClickRow("StringGrid2", 3);
    EXPECT_EQ(StatusPanels(), QStringList({"", "", "", "Programmable VFO : 430-439"}));
    Image().SetDtmfRecord(0, "00,1,A,B");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_EQ(StatusPanels(), QStringList({"Name : A,B", "", "", ""}));
    EXPECT_TRUE(Control<TGroupBox>("GroupBox4")->IsBold());
    EXPECT_FALSE(Control<TGroupBox>("GroupBox1")->IsBold());

    Reveal("CheckBox12");
    EXPECT_EQ(StatusPanels(), QStringList({"", "", "", ""}));
    Reveal("StringGrid1");
    EXPECT_EQ(StatusPanels().at(0), "Name : A,B") << "the active list stays the same";
}

TEST_F(MemoryPage, RightClickSelectsTheRowUnderThePointerAndNothingOutsideTheList)
{
    Start(MarketGeneral);
    const auto closePopup = [&] {
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        Key(Qt::Key_Escape);
    };
    auto* memories = Control<TStringGrid>("StringGrid1");
    ClickRow("StringGrid1", 100, Qt::RightButton);
    closePopup();
    EXPECT_EQ(memories->Row(), 100);
    // Row 100 was scrolled in as the last of 14 visible rows, so the top one is 100 - 14 + 1 = 87.
    ClickAt(memories->horizontalHeader(), {40, 5}, Qt::RightButton);
    closePopup();
    EXPECT_EQ(memories->Row(), 87) << "the top one of the 14 visible rows";

    auto* calls = Control<TStringGrid>("StringGrid3");
    // Six extra pixels leave an empty strip below the last row, and the click 4 pixels above the
    // bottom edge lands in it. Grid row 1 is row 0 of the selection model, which does not count
    // the heading.
    calls->setFixedHeight(calls->height() + 6);
    ClickAt(calls, {40, calls->height() - 4}, Qt::RightButton);
    closePopup();
    EXPECT_EQ(calls->Row(), 1);
    EXPECT_TRUE(calls->selectionModel()->isRowSelected(0));
}

TEST_F(MemoryPage, ADoubleClickOpensTheRowsDialog)
{
    Start(MarketGeneral);
    const auto doubleClick = [&] {
        QTest::mouseDClick(Main().windowHandle(), Qt::LeftButton, {},
                           Control("StringGrid4")->mapTo(&Main(), QPoint(60, 70)));
    };
    InForm("DtmfForm", doubleClick, [&] {
        EXPECT_EQ(Shown("ComboBox1"), "2");
        Key(Qt::Key_Escape);
    });
}

TEST_F(MemoryPage, EditCommandsAreEnabledOnlyWhereTheyApply)
{
    StartWithOneChannel();
    EXPECT_EQ(EditCommands(), "XC-D");
    Click("SpeedButton1");
    EXPECT_FALSE(Main().DocumentModified);
    EXPECT_EQ(EditCommands(), "XCVD");
    // The copied channel is at 145.5 MHz, so it fits the 144 MHz rows but not the rows after them,
    // nor the DTMF list. VFO and call rows can be overwritten but not cut or deleted.
    for (const auto& [grid, row, enabled] : {std::tuple{"StringGrid2", 2, "-CV-"},
                                             {"StringGrid2", 3, "-C--"},
                                             {"StringGrid3", 1, "-CV-"},
                                             {"StringGrid3", 2, "-C--"},
                                             {"StringGrid4", 1, "XC-D"}}) {
        ClickRow(grid, row);
        EXPECT_EQ(EditCommands(), enabled) << grid << ' ' << row;
    }

    // Whether the record fits is decided anew for another document.
    ClickRow("StringGrid2", 1);
    TRadioImage narrowed = Image();
    narrowed.SetProgramVfoRecord(Band144, "2,00144,00144");
    OpenImage(narrowed);
    EXPECT_EQ(EditCommands(), "-C--");

    Reveal("CheckBox12");
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(EditCommands(), "----");
    EXPECT_FALSE(Control<QMenu>("Edit1")->menuAction()->isEnabled());
}

TEST_F(MemoryPage, CutPasteAndDeleteMoveRecordsThroughTheClipboard)
{
    StartWithOneChannel();
    ClickRow("StringGrid1", 1);
    Key(Qt::Key_X, Qt::ControlModifier);
    // Every comma becomes a tab, the one inside the name included, and a terminating NUL is part
    // of the data.
    EXPECT_EQ(GetFromClipboard("CF_ZEP2"), Replaced("001" + Channel, ',', '\t') + '\0');
    EXPECT_EQ(Cell("StringGrid1", 2, 1), "");
    EXPECT_TRUE(Main().DocumentModified);

    ClickRow("StringGrid1", 5, Qt::RightButton);
    Key(Qt::Key_P);
    EXPECT_EQ(Image().GetMemoryRecord(5), "005" + Channel);
    EXPECT_EQ(Cell("StringGrid1", 3, 5), "A,B");

    PutOnClipboard("CF_ZEP", "003" + Channel);
    ClickRow("StringGrid3", 1);
    Choose("Paste1");
    // The call record gets the number 0 and no name. The flag before the first 09 falls back from
    // 1 to 0, and the code 0050 to 0010.
    EXPECT_EQ(Image().GetRecord(TableCall, 0), "0,00145500000,0,2,0,0,0,0,09,0010,09,000600000,,0,,,,");

    ClickRow("StringGrid4", 1);
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_Delete, Qt::ControlModifier);
    // End goes to the last row, so the pasted record is renumbered from 00 to 09. The copy
    // outlives the deletion of its source.
    Key(Qt::Key_End);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Image().GetRecord(TableDtmf, 0), "");
    EXPECT_EQ(Image().GetRecord(TableDtmf, 9), "09,12*#,A,B");
}

TEST_F(MemoryPage, TheEditKeysEditTextInTheComment)
{
    StartWithOneChannel();
    TypeInto("Edit2", "one two");
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Shown("Edit2"), "two");
    EXPECT_EQ(Image().GetMemoryRecord(1), "001" + Channel);
}

} // namespace
