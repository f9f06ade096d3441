/*
 * Sends messages, beeps and the choice of files and printers through one current TPrompter. The
 * free functions get it from Prompter, which makes a desktop one when none exists. Prompters form
 * a stack through Previous: the constructor goes on top and the destructor brings back the one
 * below, so they must be destroyed in the reverse order of their creation.
 */
#include "platform/Prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <utility>

namespace {

TPrompter* CurrentPrompter = nullptr;

/// Qt would take Esc and the close box for No, and a second Esc in a dialog would then drop its changes.
class TMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override
    {
        const bool escapes =
            event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        // Once a button has been clicked, the close belongs to that answer and must go through.
        const bool closes = event->type() == QEvent::Close && clickedButton() == nullptr;
        // Boxes with other buttons keep Qt's handling, since Esc has a clear meaning there: the
        // lone Ok, or Cancel.
        if (standardButtons() != (Yes | No) || !(escapes || closes))
            return QMessageBox::event(event);
        // An ignored close event leaves the box open.
        event->ignore();
        return true;
    }
};

// A modal dialog comes first, since a box must stand in front of it. With no window active the
// result is null and the box has no parent.
QWidget* FrontWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : QApplication::activeWindow();
}

std::pair<QMessageBox::Icon, QMessageBox::StandardButtons> IconAndButtons(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Information: return {QMessageBox::Information, QMessageBox::Ok};
    case TMessageKind::Exclamation: return {QMessageBox::Warning, QMessageBox::Ok};
    case TMessageKind::Stop: return {QMessageBox::Critical, QMessageBox::Ok};
    case TMessageKind::Question: return {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No};
    // Leaves for the return below, so the function also ends in a return for a value outside the
    // list.
    case TMessageKind::SaveQuestion: break;
    }
    return {QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
}

} // namespace

TPrompter::TPrompter() : Previous(std::exchange(CurrentPrompter, this)) {}

TPrompter::~TPrompter()
{
    CurrentPrompter = Previous;
}

TAnswer TPrompter::Show(const TMessage& message)
{
    const auto [icon, buttons] = IconAndButtons(message.Kind);
    TMessageBox box(icon, ApplicationTitle, message.Text, buttons, FrontWindow());
    // File names and system reasons are part of some texts, and Qt could take characters in them
    // for markup.
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Ok: return TAnswer::Ok;
    case QMessageBox::Yes: return TAnswer::Yes;
    case QMessageBox::No: return TAnswer::No;
    default: return TAnswer::Cancel;
    }
}

void TPrompter::Beep()
{
    QApplication::beep();
}

std::optional<QString> TPrompter::ChooseFile(const TFileDialog& dialog)
{
    const bool saving = dialog.Purpose == TFileDialog::Save;
    QFileDialog chooser(FrontWindow(), saving ? "Save As" : "Open", dialog.InitialDir, dialog.Filter);
    chooser.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet.
    chooser.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    chooser.setOption(QFileDialog::DontConfirmOverwrite);
    chooser.setDefaultSuffix(dialog.DefaultExt);
    chooser.selectFile(dialog.FileName);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return chooser.selectedFiles().constFirst();
}

bool TPrompter::HasPrinters()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool TPrompter::ChoosePrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, FrontWindow());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

TPrompter& Prompter()
{
    if (CurrentPrompter != nullptr)
        return *CurrentPrompter;
    // Its constructor also makes it the current prompter, so later calls return above and later
    // prompters lie on top of it.
    static TPrompter Desktop;
    return Desktop;
}

TAnswer ShowMessage(const TMessage& message)
{
    return Prompter().Show(message);
}

void MessageBeep()
{
    Prompter().Beep();
}

void ShowException(const std::exception& error)
{
    ShowMessage({QString::fromUtf8(error.what()), TMessageKind::Stop});
}
