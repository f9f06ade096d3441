/*
 * Drives the built program through whole tasks by its windows and menus, and compares what ends up
 * in files, settings, the clipboard and a simulated radio. Settings and input files are written
 * before the program starts. After that, keys are sent only once the expected window has the
 * focus, so each wait for a title keeps the next keys from going astray. Journey holds the shared
 * steps, and JourneyByMarket repeats one test for each market.
 */
#include "journey/Desktop.h"

#include "platform/Files.h"
#include "platform/Settings.h"
#include "radio/SimulatedRadio.h"
#include "support/Fixtures.h"

#include <QFile>

namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class Journey : public TDesktopTest
{
protected:
    // Call this before the program starts, so that it finds the value when it reads its settings.
    static void Set(const QString& name, const std::string& value)
    {
        TSettings settings;
        settings.Write(name, QString::fromStdString(value));
        settings.Commit();
    }

    void AwaitDocument(const QString& name) { AwaitWindow("ZEP-R610 [" + name + ']'); }

    /// Types a name without its extension into the dialog that `keys` opens, and gives what was saved.
    std::string SaveAs(const QString& keys, const QString& name)
    {
        // The dialog gets the bare name, so the extension expected here must come from the
        // program.
        const QString file = Folder.filePath(name + ".610");
        Keys(keys);
        AwaitWindow("Save As");
        Keys("ctrl+a");
        Type(Folder.filePath(name));
        Keys("Return");
        // The title changes to the new path when the save is through, and only then is the file
        // read. If it cannot be read, the result is empty and the caller's comparison fails.
        AwaitDocument(file);
        return ReadWholeFile(file).value_or("");
    }

    // Asks again until the content matches, since the program takes the clipboard some time after
    // the keys were sent.
    void AwaitClipboard(const QString& format, const std::string& content)
    {
        Await("the record on the clipboard", [&] {
            return Output("xclip", {"-out", "-selection", "clipboard", "-target", format}).toStdString() ==
                   content;
        });
    }
};

class JourneyByMarket : public Journey, public testing::WithParamInterface<TMarket>
{
};

TEST_P(JourneyByMarket, AFullFileComesBackByteForByte)
{
    // With a type already stored, the program opens an untitled document at once and does not ask
    // for the market first.
    Set("Type", BuiltInTypeRecord(GetParam()));
    const std::string content = ReadFixture(FixtureOf(GetParam()));
    WriteWholeFile(Folder.filePath("full.610"), content);

    QProcess& program = StartProgram();
    AwaitDocument("Untitled");
    Keys("ctrl+o");
    AwaitWindow("Open");
    Keys("ctrl+a");
    Type("full");
    Keys("Return");
    AwaitDocument(Folder.filePath("full.610"));
    EXPECT_EQ(SaveAs("alt+f a", "copy"), content);
    Exit(program);
}

INSTANTIATE_TEST_SUITE_P(Each, JourneyByMarket, testing::ValuesIn(AllMarkets));

TEST_F(Journey, FromTheFirstStartThroughAFileBackIntoTheRadio)
{
    // The radio is a European one, type "1,3,...", while the market chosen below is stored as
    // "1,0,01,,,". The read must replace that.
    TSimulatedRadio radio(TRadioVersion::Europe);
    radio.PaceTo(57600);
    radio.Set("MR 0,0,003", "00435000000,6,0,0,0,0,0,09,0010,09,001600000,0,0");
    radio.Set("MNA 0,003", "HILL");
    radio.Set("MR 0,0,009", "00145500000,6,0,0,0,0,0,09,0010,09,000600000,0,1");
    radio.Set("MNA 0,009", "HOME");
    Set("Ports/COM1", radio.DevicePath());

    // The first start, with the wrong market; the read puts that right.
    QProcess& first = StartProgram();
    AwaitWindow("ZEP-R610");
    Keys("Down Down Return");
    AwaitDocument("Untitled");
    EXPECT_EQ(TSettings().Read("Type"), "1,0,01,,,");
    Keys("alt+r r a");
    // The type in the settings changes from "1,0," to "1,3," through the read, which makes it
    // visible from outside the program.
    Await("the end of the read", [] { return TSettings().Read("Type").startsWith("1,3,"); });
    AwaitDocument("Radio");

    // A new channel 001.
    Keys("Tab Return");
    AwaitWindow("Memory Channel");
    Type("439.1");
    Keys("Tab Tab Tab Down Tab Tab space Tab Tab Tab Tab Tab Tab");
    Type("A,B");
    Keys("Escape");
    AwaitWindow("ZEP-R610");
    Keys("Escape Return"); // Esc is no answer to the question; Enter is Yes
    AwaitDocument("Radio");

    Keys("alt+e s");
    AwaitWindow("Memory Channel Sort");
    Keys("Tab Return");
    AwaitDocument("Radio");

    // The new channel is now the third. Its copy goes into the last edge channel.
    Keys("Down Down ctrl+c End ctrl+v");

    // "Mute" is the fifth control of the next page.
    Keys("ctrl+Tab Tab Tab Tab Tab space");

    const std::string saved = SaveAs("ctrl+s", "journey");
    Exit(first);
    // Tabs become commas to make the rows readable. U9 has an empty field where the numbered
    // channels hold 0 or 1, and the name "A,B" keeps its own comma.
    EXPECT_THAT(Replaced(saved, '\t', ','),
                HasSubstr("MEMORY DATA\r\n"
                          "001,00145500000,6,0,0,0,0,0,09,0010,09,000600000,1,0,,,,HOME\r\n"
                          "002,00435000000,6,0,0,0,0,0,09,0010,09,001600000,0,0,,,,HILL\r\n"
                          "003,00439100000,3,1,0,1,0,0,09,0010,09,000600000,0,0,,,,A,B\r\n"
                          "U9,00439100000,3,1,0,1,0,0,09,0010,09,000600000,,0,,,,A,B\r\n"
                          "CALL DATA\r\n"));

    // Emptying the log here makes the count of commands below cover the write alone.
    radio.TakeCommands();
    // The change to "Mute" was made in the document only. The radio keeps 0 until the write, after
    // which 1 is expected.
    EXPECT_EQ(radio.Contents().at("MUTE"), "0");
    QProcess& second = StartProgram({"journey.610"});
    AwaitDocument("journey.610");
    Keys("alt+r w a");
    AwaitWindow("ZEP-R610");
    Keys("Return");
    // The second "VMC 1,0" counts as the end, so waiting for the first would look at the radio too
    // early.
    Await("the end of the write", [&] { return std::ranges::count(radio.Commands(), "VMC 1,0") == 2; });
    AwaitDocument("journey.610");
    Exit(second);

    const TRadioContents held = radio.Contents();
    EXPECT_EQ(held.at("MR 0,0,001"), "00145500000,6,0,0,0,0,0,09,0010,09,000600000,0,1");
    EXPECT_EQ(held.at("MR 0,0,003"), "00439100000,3,1,0,1,0,0,09,0010,09,000600000,0,0");
    EXPECT_EQ(held.at("MNA 0,002") + held.at("MNA 0,U9"), "HILLA,B");
    // Channel 009 was moved to 001 by the sort, so the write has to clear its old place.
    EXPECT_FALSE(held.contains("MR 0,0,009"));
    EXPECT_EQ(held.at("MUTE"), "1");
}

TEST_F(Journey, RecordsArePastedFromAnotherInstanceAndFromTheSiblingProgram)
{
    // The fifth flag after the step is 1 and the DCS code is 0050, so that losing either in a
    // paste shows.
    const std::string fields = "\t00145500000\t6\t0\t0\t0\t0\t1\t09\t0050\t09\t000600000\t0\t0\t\t\t\t";
    Set("Type", BuiltInTypeRecord(MarketGeneral));
    WriteWholeFile(Folder.filePath("source.610"), "\n\nMEMORY DATA\n001" + fields + "OURS\n");
    StartProgram({"source.610"});
    AwaitDocument("source.610");
    Keys("ctrl+c");
    // The s suffix makes a std::string that counts the final NUL; a plain literal would end before
    // it.
    AwaitClipboard("CF_ZEP2", "001" + fields + "OURS\0"s);

    StartProgram();
    AwaitDocument("Untitled");
    // The record came from 001 but is pasted one row lower, so it must take the number 002.
    Keys("Down ctrl+v");
    EXPECT_THAT(SaveAs("ctrl+s", "first"), HasSubstr("\r\n002" + fields + "OURS\r\n"));

    // Without its final NUL, too.
    WriteWholeFile(Folder.filePath("record"), "077" + fields + "THEIRS");
    // With -quiet, xclip stays in the foreground and serves the selection until TearDown ends it.
    // The file name is relative to the test's folder, in which Spawn starts everything.
    Spawn("xclip", {"-quiet", "-selection", "clipboard", "-target", "CF_ZEP", "record"});
    AwaitClipboard("CF_ZEP", "077" + fields + "THEIRS");
    Keys("Down ctrl+v");
    // A CF_ZEP record loses what CF_ZEP2 kept: the fifth flag comes out as 0 and the code 0050 as
    // 0010.
    EXPECT_THAT(Replaced(SaveAs("alt+f a", "second"), '\t', ','),
                HasSubstr("\r\n003,00145500000,6,0,0,0,0,0,09,0010,09,000600000,0,0,,,,THEIRS\r\n"));
}

} // namespace
