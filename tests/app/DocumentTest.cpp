/*
 * Covers the life of a document: opening, importing, editing, saving, printing and leaving it.
 * File names and answers are queued in User before a command runs, and an empty name stands for a
 * cancelled file dialog. Real files in a temporary folder then show what was written and what was
 * spared. A recurring rule is that a failed or cancelled command leaves the document, its caption
 * and the files on disk as they were.
 */
#include "app/AppTest.h"

#include <QDir>
#include <QProcess>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace {

// The constructor starts the general market, so a test has a running program from its first line.
// Tests for other markets start anew.
class Document : public TAppTest
{
protected:
    Document() { Start(MarketGeneral); }

    QString Caption(const QString& file) const { return "ZEP-R610 [" + file + "]"; }
};

/// While it lives, no file can grow beyond a few bytes.
class TFullDisk
{
public:
    TFullDisk()
    {
        // A write beyond the limit raises this signal, which would end the process. Ignored, it
        // lets the write fail with an error the program can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &Old);
        // Only the soft limit is lowered. A process may raise that again up to the hard one, which
        // the destructor relies on.
        const rlimit small{100, Old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~TFullDisk() { setrlimit(RLIMIT_FSIZE, &Old); }

private:
    rlimit Old{};
};

TEST_F(Document, AFullFileOfEachMarketComesBackByteForByte)
{
    for (const TMarket market : AllMarkets) {
        Start(market);
        OpenFixture(market);
        EXPECT_FALSE(Main().DocumentModified);
        EXPECT_EQ(Saved(), ReadFixture(FixtureOf(market)));
    }
}

// Each command is stopped in three ways: Cancel at the question, Yes with the file dialog
// cancelled, and Yes with a path that cannot be written. That makes three questions and one error,
// and the text must still be there.
TEST_F(Document, NewOpenAndExitKeepTheChangesUnlessTheyAreSavedOrGivenUp)
{
    for (const char* command : {"New1", "Open1", "Exit1"}) {
        SCOPED_TRACE(command);
        TypeInto("Edit2", "hours of typing");

        User.Answers = {TAnswer::Cancel};
        Choose(command);
        User.Answers = {TAnswer::Yes};
        User.Files = {""};
        Choose(command);
        User.Answers = {TAnswer::Yes};
        User.Files = {Folder.filePath("no/such/folder.610")};
        Choose(command);

        EXPECT_TOLD(Told::SaveQuestion, Told::SaveQuestion, Told::SaveQuestion, Told::OpenError);
        EXPECT_TRUE(Main().isVisible() && Main().DocumentModified);
        EXPECT_EQ(Shown("Edit2"), "hours of typing");
    }

    User.Answers = {TAnswer::Yes};
    // The name has no extension, so the program adds .610.
    User.Files = {Folder.filePath("kept")};
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(ReadFile(Folder.filePath("kept.610")).starts_with("COMMENT\r\nhours of typing\r\n"));
    EXPECT_EQ(Shown("Edit2"), "");
    EXPECT_EQ(Main().windowTitle(), Caption("Untitled"));

    TypeInto("Edit2", "never mind");
    User.Answers = {TAnswer::No};
    Choose("Exit1");
    // One question is from Ctrl+N above, the other from Exit, where No gives up the text and
    // closes the window.
    EXPECT_TOLD(Told::SaveQuestion, Told::SaveQuestion);
    EXPECT_FALSE(Main().isVisible());
}

TEST_F(Document, SaveWritesTheOpenFileAndAsksForANameWhenItIsGone)
{
    const QString file = WriteFile("mine.610", "");
    Open(file);
    TypeInto("Edit2", "first");
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(ReadFile(file).starts_with("COMMENT\r\nfirst\r\n"));
    EXPECT_FALSE(Main().DocumentModified);

    // With the file gone, Save does not quietly create it again but asks, offering the old name
    // and folder.
    QFile::remove(file);
    User.Files = {""};
    Click("SpeedButton8");
    EXPECT_EQ(User.FileDialogs.back().FileName, file);
    EXPECT_EQ(User.FileDialogs.back().InitialDir, Folder.path() + '/');
}

TEST_F(Document, SaveAsAsksBeforeReplacingAndRefusesOtherExtensions)
{
    const QString taken = WriteFile("taken.610", "precious");
    const QString sibling = WriteFile("x.r6", "precious");
    const TShownMessage question{taken.toStdString() + " already exists.\nDo you want to replace it?",
                                 TMessageKind::Question};

    // No to replacing brings the file dialog back, which takes the second name. That one has
    // another extension and is refused without a question, although the file exists. The first
    // name is completed to taken.610 before the check.
    User.Files = {Folder.filePath("taken"), sibling};
    User.Answers = {TAnswer::No};
    Choose("Save2");
    EXPECT_TOLD(question, Told::OpenError);
    EXPECT_EQ(ReadFile(taken) + ReadFile(sibling), "preciousprecious");

    User.Files = {taken};
    User.Answers = {TAnswer::Yes};
    Choose("Save2");
    EXPECT_TOLD(question);
    EXPECT_TRUE(ReadFile(taken).starts_with("COMMENT"));
    EXPECT_EQ(Main().windowTitle(), Caption(taken));
}

TEST_F(Document, AFailedWriteLeavesTheOldFileAndTheDocumentAlone)
{
    const QString file = WriteFile("mine.610", "COMMENT\r\nold\r\n");
    Open(file);
    TypeInto("Edit2", "new");
    {
        // The limit holds for this block only and makes both Save and Save As fail.
        const TFullDisk full;
        Key(Qt::Key_S, Qt::ControlModifier);
        User.Files = {Folder.filePath("other.610")};
        Choose("Save2");
    }
    const TShownMessage writeError{"File Write error.\nFile too large", TMessageKind::Stop};
    EXPECT_TOLD(writeError, writeError);
    EXPECT_EQ(ReadFile(file), "COMMENT\r\nold\r\n");
    // Neither a partly written other.610 nor a temporary file may remain.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"mine.610"});
    EXPECT_EQ(Main().windowTitle(), Caption(file));
    EXPECT_TRUE(Main().DocumentModified);
}

TEST_F(Document, AFileThatCannotBeReadChangesNothing)
{
    OpenFixture(MarketGeneral);
    const QString caption = Main().windowTitle();

    QDir(Folder.path()).mkdir("folder.610");
    // Opening a pipe that has no writer would block, so a program that simply opened it would hang
    // here.
    mkfifo(qPrintable(Folder.filePath("pipe.610")), 0600);
    // This file opens, but reading it from the start fails, which tests an error after a
    // successful open.
    QFile::link("/proc/self/mem", Folder.filePath("io-error.610"));
    // One gigabyte by its length, though hardly any of it is written to the disk.
    QFile::resize(WriteFile("huge.610", ""), qint64{1} << 30);
    WriteFile("notes.txt", "COMMENT\n");
    for (const char* name :
         {"folder.610", "pipe.610", "io-error.610", "huge.610", "notes.txt", "missing.610"}) {
        SCOPED_TRACE(name);
        Open(Folder.filePath(name));
        EXPECT_TOLD(Told::OpenError);
        EXPECT_EQ(Main().windowTitle(), caption);
    }
    EXPECT_EQ(Saved(), ReadFixture("general.610"));
}

// The import takes the name old.610, which already belongs to another file. Save must therefore
// ask, or it would overwrite that file without warning.
TEST_F(Document, TheFirstSaveAfterAnImportAsksForAName)
{
    const QString namesake = WriteFile("old.610", "precious");
    Open(WriteFile("old.R6", ReadFixture("sibling.r6")));
    EXPECT_EQ(Main().windowTitle(), Caption(namesake));
    EXPECT_NE(Cell("StringGrid1", 2, 1), "");

    User.Files = {""};
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(User.FileDialogs.back().FileName, namesake);
    EXPECT_EQ(ReadFile(namesake), "precious");

    Open(WriteFile("other.q5", ReadFixture("general.610")));
    EXPECT_EQ(Main().windowTitle(), Caption(Folder.filePath("other.610")));
    // The second import has content of the wrong kind, and what is saved equals a new, empty
    // document.
    EXPECT_EQ(Saved(), WriteDataFile(NewImage(MarketGeneral), ""));
}

TEST_F(Document, TheCommentKeepsTheBytesThatWereNotEdited)
{
    // A kanji that code page 932 has twice, a byte that means nothing, a TAB and a katakana.
    Start(MarketJapan);
    Open(WriteFile("odd.610", "COMMENT\r\n\xED\x40\xFD\t\xB1\r\n"));
    EXPECT_EQ(Shown("Edit2"), "纊\uFFFD\tｱ");
    Click("Edit2");
    Key(Qt::Key_End);
    // The limit counts bytes: the five loaded ones and two for the kanji leave room for 43 of the
    // 60 letters, 50 in all. Encoding the whole text anew would lose the unknown byte and could
    // pick the other code of the first kanji.
    Type("局é" + QString(60, 'x'));
    EXPECT_EQ(User.Beeps, 1) << "for the letter that the code page lacks";
    EXPECT_THAT(Saved(),
                testing::StartsWith("COMMENT\r\n\xED\x40\xFD\t\xB1\x8B\xC7" + std::string(43, 'x') + "\r\n"));
}

TEST_F(Document, PrintsTheListingWithEveryLineOnThePaper)
{
    User.PrinterInstalled = false;
    Choose("Print1");
    EXPECT_TOLD(TShownMessage{"There is no default printer.", TMessageKind::Exclamation});
    User.PrinterInstalled = true;
    Choose("Print1"); // cancelled

    TRadioImage image = FullImage(MarketGeneral);
    // The widest letters push END as far right as a line of 64 characters can, so a line cut off
    // by the paper would lack it.
    const std::string wide = std::string(61, 'W') + "END";
    image.SetTncMenuItem(TncItem::ReplyMessage, wide);
    image.SetMemoryRecord(1, "001,00145000000,0,2,0,1,0,0,09,0010,09,000600000,0,0,,,,K\xF6ln");
    OpenImage(image);
    User.PdfFile = Folder.filePath("listing.pdf");
    Click("SpeedButton9");

    // The tool leaves out what lies beyond the edge of the page.
    QProcess reader;
    reader.start("pdftotext", {"-raw", *User.PdfFile, "-"});
    ASSERT_TRUE(reader.waitForFinished());
    // A form feed ends each page, so the empty part behind the last one is skipped.
    const QStringList pages = QString::fromUtf8(reader.readAll()).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 6);
    for (const QString& page : pages)
        EXPECT_TRUE(page.startsWith(Main().windowTitle() + '\n'));
    EXPECT_EQ(pages[0].split('\n').at(2), "001 145.000MHz 5kHz - T:88.5Hz Offset:0.60MHz Name:Köln");
    // The numbering runs on across the page break: the first page ends with channel 057.
    EXPECT_TRUE(pages[1].split('\n').at(1).startsWith("058 "));
    EXPECT_THAT(pages[5].toStdString(), testing::HasSubstr(wide));
    EXPECT_FALSE(Main().DocumentModified);
}

} // namespace
