#pragma once

#include "platform/Prompts.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gmock/gmock.h>

#include <deque>
#include <functional>

void PrintTo(const QString& text, std::ostream* out);

struct TShownMessage
{
    std::string Text;
    TMessageKind Kind;

    bool operator==(const TShownMessage&) const = default;
};

void PrintTo(const TShownMessage& message, std::ostream* out);

/// Answers in the user's place and keeps what the user would have seen.
class TScriptedPrompter : public TPrompter
{
public:
    TAnswer Show(const TMessage& message) override;
    void Beep() override { ++Beeps; }
    std::optional<QString> ChooseFile(const TFileDialog& dialog) override;
    bool HasPrinters() override { return PrinterInstalled; }
    bool ChoosePrinter(QPrinter& printer) override;

    /// The messages since the last call.
    std::vector<TShownMessage> TakeMessages();

    std::deque<TAnswer> Answers;    ///< for the questions to come; one too many fails the test
    std::deque<QString> Files;      ///< for the file dialogs to come; the empty name cancels
    std::optional<QString> PdfFile; ///< where the print dialog sends the job; nothing cancels
    bool PrinterInstalled = true;

    /// Runs while a message box would be up.
    std::function<void()> WhileShown;

    std::vector<TFileDialog> FileDialogs;
    int Beeps = 0;

private:
    std::vector<TShownMessage> Messages;
};

/// Gives a test a folder and a settings file of its own, and a scripted user. A message that the test has
/// not taken, or an answer that nobody asked for, fails it.
class TGuiTest : public testing::Test
{
protected:
    TGuiTest();
    ~TGuiTest() override;

    QTemporaryDir Folder;
    TScriptedPrompter User;
};

/// Handles events until the condition holds; false when it still does not after a long while.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

/// The control or timer of that design name.
template <typename TControl = QWidget>
TControl* Find(const QObject& form, const QString& name)
{
    auto* control = dynamic_cast<TControl*>(form.findChild<QObject*>(name));
    if (control == nullptr)
        throw std::logic_error("no such control: " + name.toStdString());
    return control;
}
