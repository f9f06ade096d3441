/*
 * Carries out the File menu and keeps the document's name, its caption and its modified mark in
 * step with the image. New and Open first pass AskToSaveChanges, then reset the image, name the
 * document and end in ShowFreshDocument. Saving runs from Save or Save As through SaveDocument,
 * which alone writes the file. NameDocument sets CurrentFileName and HasFile together, and Save
 * relies on the pair to choose between writing at once and asking for a name.
 */
#include "app/Main.h"

#include "document/DataFile.h"
#include "document/Import.h"
#include "image/Defaults.h"
#include "platform/Files.h"
#include "platform/Look.h"
#include "platform/Menus.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/TextControls.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QPrinter>
#include <QTabWidget>

namespace {

constexpr const char* OwnExtension = "610";

QString ExtensionOf(const QString& fileName)
{
    return QFileInfo(fileName).suffix().toLower();
}

/// Asks again when the user does not want to replace the file that was chosen.
std::optional<QString> ChooseFileToSave(TFileDialog dialog)
{
    // The dialog is a copy, so a refused name is offered again here without changing the caller's
    // dialog. Cancelling ends the loop with no name.
    while (const auto chosen = Prompter().ChooseFile(dialog)) {
        dialog.FileName = *chosen;
        // With the default extension "610", "radio" becomes "radio.610", while "radio.v2" already
        // has a dot and stays as typed.
        if (!QFileInfo(*chosen).fileName().contains('.'))
            dialog.FileName += '.' + dialog.DefaultExt;

        // Only the own extension needs the question, since Save2Click refuses any other name
        // before anything is written.
        const bool replaces =
            ExtensionOf(dialog.FileName) == OwnExtension && QFileInfo::exists(dialog.FileName);
        if (!replaces || ShowMessage(Messages::ReplaceFile(dialog.FileName)) == TAnswer::Yes)
            return dialog.FileName;
    }
    return std::nullopt;
}

} // namespace

void TMainForm::CreateFileMenu()
{
    QMenu* file = menuBar()->addMenu("&File");
    AddItem(file, "New1", "&New", Handler(this, &TMainForm::New1Click), Qt::CTRL | Qt::Key_N);
    AddItem(file, "Open1", "&Open...", Handler(this, &TMainForm::Open1Click), Qt::CTRL | Qt::Key_O);
    AddItem(file, "Save1", "&Save", Handler(this, &TMainForm::Save1Click), Qt::CTRL | Qt::Key_S);
    AddItem(file, "Save2", "Save &As...", [this] { Save2Click(); });
    file->addSeparator();
    AddItem(file, "Print1", "&Print...", Handler(this, &TMainForm::Print1Click));
    file->addSeparator();
    // Going through close() lets closeEvent have its say, as when the window itself is closed.
    AddItem(file, "Exit1", "E&xit", [this] { close(); });
}

void TMainForm::New1Click()
{
    // The focus leaves any edit field before DocumentModified is tested, so whatever the field
    // does on losing it comes first.
    PageControl1->setFocus();
    if (!AskToSaveChanges())
        return;
    ResetToDefaults(Image);
    NameDocument(Untitled, false);
    ShowFreshDocument("");
}

void TMainForm::Open1Click()
{
    PageControl1->setFocus();
    if (!AskToSaveChanges())
        return;
    if (const auto fileName = Prompter().ChooseFile(OpenDialog1))
        OpenDocument(*fileName);
}

void TMainForm::Save1Click()
{
    // An imported document has a suggested name but no HasFile, so it goes to Save As even if a
    // file of that name exists. So does a document whose file has since disappeared.
    if (HasFile && QFileInfo::exists(CurrentFileName))
        SaveDocument(CurrentFileName);
    else
        Save2Click();
}

/// Save As. False when it was cancelled or has failed.
bool TMainForm::Save2Click()
{
    SaveDialog1.FileName = CurrentFileName;
    const auto fileName = ChooseFileToSave(SaveDialog1);
    if (fileName && ExtensionOf(*fileName) != OwnExtension) {
        ShowMessage(Messages::FileOpenError);
        return false;
    }
    // A cancelled dialog gives no name and ends here as false, without a message.
    return fileName && SaveDocument(*fileName);
}

void TMainForm::Print1Click()
{
    if (!Prompter().HasPrinters()) {
        ShowMessage(Messages::NoPrinter);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ApplicationTitle);
    if (!Prompter().ChoosePrinter(printer))
        return;
    const TCharset charset = CharsetOf(Image.Market());
    PrintListing(printer, BuildListing(Image, Encode(windowTitle(), charset), Edit2->Text()), charset);
}

/// True when the command may go on: nothing had changed, the changes are saved, or the user gave them up.
bool TMainForm::AskToSaveChanges()
{
    if (!DocumentModified)
        return true;
    const TAnswer answer = ShowMessage(Messages::SaveChanges);
    // An answer other than Yes or No stops the command, and so does a Yes whose Save As is
    // cancelled or fails.
    return answer == TAnswer::No || (answer == TAnswer::Yes && Save2Click());
}

void TMainForm::OpenFromCommandLine(const QString& fileName)
{
    if (ExtensionOf(fileName) == OwnExtension)
        OpenDocument(fileName);
    else
        ShowMessage(Messages::FileOpenError);
}

void TMainForm::OpenDocument(const QString& fileName)
{
    const QString extension = ExtensionOf(fileName);
    const bool isKnown = extension == OwnExtension || extension == "r6" || extension == "q5";
    // Read completely before the image is touched, so a file that cannot be opened leaves the
    // current document intact. An unknown extension gives the same empty result.
    const auto content = isKnown ? ReadWholeFile(fileName) : std::nullopt;
    if (!content) {
        ShowMessage(Messages::FileOpenError);
        return;
    }

    ResetToDefaults(Image);
    std::string comment;
    if (extension == OwnExtension)
        comment = ReadDataFile(Image, *content);
    else if (extension == "r6")
        comment = ImportR6File(Image, *content);
    else
        ImportQ5File();

    // An import is named after its source: "radio.r6" loses its last two characters and becomes
    // "radio.610", with HasFile false.
    NameDocument(fileName.chopped(extension.size()) + OwnExtension, extension == OwnExtension);
    ShowFreshDocument(comment);
    SavePathSetting(CurrentFileName);
}

bool TMainForm::SaveDocument(const QString& fileName)
{
    try {
        WriteWholeFile(fileName, WriteDataFile(Image, Edit2->Text()));
    } catch (const EFileOpenError&) {
        ShowMessage(Messages::FileOpenError);
        return false;
    } catch (const EFileWriteError& error) {
        ShowMessage(Messages::FileWriteError(error.what()));
        return false;
    }
    // Reached only after a successful write. After a failure the document stays modified and keeps
    // its old name.
    DocumentModified = false;
    NameDocument(fileName, true);
    SavePathSetting(fileName);
    return true;
}

void TMainForm::NameDocument(const QString& fileName, bool hasFile)
{
    CurrentFileName = fileName;
    HasFile = hasFile;
    SetCaption(fileName);
}

void TMainForm::ShowFreshDocument(const std::string& comment)
{
    Edit2->SetText(comment);
    RefreshAll();
    DocumentModified = false; // last, because the controls' handlers have set it
}

void TMainForm::SetCaption(const QString& subject)
{
    // Both values go in with one arg call, so a "%2" within a file name is not itself replaced.
    setWindowTitle(QString("%1 [%2]").arg(ApplicationTitle, subject));
}
