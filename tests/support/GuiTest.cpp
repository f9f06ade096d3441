/*
 * Runs GUI tests without a user or a screen. TScriptedPrompter notes each message, then takes
 * answers and file names from the front of the queues that a test has filled; TGuiTest checks at
 * the end that none is left over. main sets up one application for all tests of the program.
 */
#include "support/GuiTest.h"

#include "platform/Look.h"

#include <QApplication>
#include <QPrinter>
#include <QTest>

#include <utility>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const TShownMessage& message, std::ostream* out)
{
    *out << testing::PrintToString(message.Text) << " of kind " << static_cast<int>(message.Kind);
}

TAnswer TScriptedPrompter::Show(const TMessage& message)
{
    Messages.push_back({message.Text.toStdString(), message.Kind});
    // Runs before the answer is looked up, so the hook may still add one.
    if (WhileShown)
        WhileShown();
    if (message.Kind != TMessageKind::Question && message.Kind != TMessageKind::SaveQuestion)
        return TAnswer::Ok;
    if (Answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << Messages.back().Text;
        // The failure does not end the test, so the caller still needs an answer.
        return TAnswer::No;
    }
    const TAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

std::optional<QString> TScriptedPrompter::ChooseFile(const TFileDialog& dialog)
{
    FileDialogs.push_back(dialog);
    if (Files.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    const QString file = Files.front();
    Files.pop_front();
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

bool TScriptedPrompter::ChoosePrinter(QPrinter& printer)
{
    if (PdfFile) {
        printer.setOutputFileName(*PdfFile);
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    return PdfFile.has_value();
}

std::vector<TShownMessage> TScriptedPrompter::TakeMessages()
{
    return std::exchange(Messages, {});
}

TGuiTest::TGuiTest()
{
    // Set before the test's own code runs, so that its settings are kept in its folder.
    qputenv("XDG_CONFIG_HOME", Folder.filePath("config").toLocal8Bit());
}

TGuiTest::~TGuiTest()
{
    EXPECT_THAT(User.TakeMessages(), testing::IsEmpty());
    EXPECT_TRUE(User.Answers.empty()) << "a question was not asked";
    EXPECT_TRUE(User.Files.empty()) << "a file dialog was not shown";
}

bool WaitUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 30'000);
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Qt picks its platform while the application is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    ApplyApplicationLook();
    return RUN_ALL_TESTS();
}
