#pragma once

#include <QString>

#include <exception>
#include <optional>

class QPrinter;

constexpr const char* ApplicationTitle = "ZEP-R610";

/// The icon and the buttons of a message box.
enum class TMessageKind {
    Information,
    Exclamation,
    Stop,
    Question,     ///< Yes and No
    SaveQuestion, ///< Yes, No and Cancel, with the exclamation icon
};

enum class TAnswer { Ok, Yes, No, Cancel };

struct TMessage
{
    QString Text;
    TMessageKind Kind;
};

struct TFileDialog
{
    enum TPurpose { Open, Save };

    TPurpose Purpose;
    QString Filter; ///< as QFileDialog takes it
    QString DefaultExt;
    QString InitialDir = {};
    QString FileName = {};
};

/// The one seam through which the program tells or asks the user something outside its own forms.
/// While an object of a derived class lives, it answers in place of the desktop.
class TPrompter
{
public:
    TPrompter();
    virtual ~TPrompter();
    TPrompter(const TPrompter&) = delete;
    TPrompter& operator=(const TPrompter&) = delete;

    virtual TAnswer Show(const TMessage& message);
    virtual void Beep();

    /// Nothing when cancelled. It does not ask before a file is replaced; the caller does.
    virtual std::optional<QString> ChooseFile(const TFileDialog& dialog);

    virtual bool HasPrinters();

    /// Lets the user set up `printer`; false when cancelled.
    virtual bool ChoosePrinter(QPrinter& printer);

private:
    TPrompter* Previous;
};

TPrompter& Prompter();

TAnswer ShowMessage(const TMessage& message);
void MessageBeep();

/// The application's exception box.
void ShowException(const std::exception& error);
