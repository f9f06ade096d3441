#pragma once

#include "dialogs/DocumentWindow.h"
#include "document/ClipboardRecords.h"
#include "platform/Prompts.h"
#include "transfer/Read.h"

#include <QMainWindow>

class QTabWidget;
class TAprsMenu2Page;
class TEdit;
class TMemoryPage;
class TOrvintaPage;
class TSettingsPage;
class TStatusBar;
struct TApplication;

/// The main window. It holds the radio image, the state of the document and the application's settings.
/// Its methods are spread over the files named below.
class TMainForm : public QMainWindow, public TDocumentWindow
{
public:
    /// Of the application's other forms only the market-type dialog and the splash need exist yet.
    explicit TMainForm(TApplication& application);

    /// Waits for the splash, opens the file that the arguments name, if any, and shows the window.
    void FormShow(const QStringList& arguments);

    void RefreshAll() override;
    void MarkModified() override { DocumentModified = true; }
    int SelectedRow(TRecordList list) const override;

    TRadioImage Image;
    bool DocumentModified = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr const char* Untitled = "Untitled";

    // Main.cpp: the frame and its pages
    void CreatePages();
    void CreateFrame();
    void UpdateMarketLayout();
    void UpdateStatusBar();
    void SelectionChanged();
    bool IsOnMemoryPage() const;

    // MainSettings.cpp: what is kept from run to run
    void LoadSettings();
    void SavePathSetting(const QString& fileName);
    void SaveCommPortSetting() const;
    void SaveCommSpeedSetting() const;
    void SaveRadioTypeSettings() const;

    // MainFile.cpp: the File menu
    void CreateFileMenu();
    void New1Click();
    void Open1Click();
    void Save1Click();
    bool Save2Click();
    void Print1Click();
    bool AskToSaveChanges();
    void OpenFromCommandLine(const QString& fileName);
    void OpenDocument(const QString& fileName);
    bool SaveDocument(const QString& fileName);
    void NameDocument(const QString& fileName, bool hasFile);
    void ShowFreshDocument(const std::string& comment);
    void SetCaption(const QString& subject);

    // MainRadio.cpp: the Radio menu
    void CreateRadioMenu();
    void ChoosePort(int number);
    void ChooseSpeed(int number);
    void ReadFromRadio(TTransferScope scope);
    void WriteToRadio(TTransferScope scope);
    int GetCommPortNumber() const;
    int GetCommSpeedNumber() const;

    // MainEdit.cpp: the Edit menu and the lists' popup menus
    void CreateEditMenu();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Delete1Click();
    void ReadClipboard();
    void UpdateEditMenu();

    TApplication& Application;

    QString ComPortName;
    QString PortSpeedText;
    QString CurrentFileName;

    /// False for a name that the user has not confirmed: "Untitled", or the name that an import suggests.
    bool HasFile = false;

    TFileDialog OpenDialog1{
        TFileDialog::Open, "ZEP-R610 Files(*.610);;ZEP-R6 Files(*.r6)", "610", {}, "*.610"};
    TFileDialog SaveDialog1{TFileDialog::Save, "ZEP-R610 Files(*.610)", "610"};
    TClipboardKind ClipboardKind = ClipboardOfOwn;
    bool ClipboardChanged = true; ///< since it was last read

    QTabWidget* PageControl1 = nullptr;
    TMemoryPage* MemoryPage = nullptr;
    TOrvintaPage* OrvintaPage = nullptr;
    TAprsMenu2Page* AprsMenu2Page = nullptr;
    std::vector<TSettingsPage*> SettingsPages;
    TEdit* Edit2 = nullptr; ///< the document's comment
    TStatusBar* StatusBar1 = nullptr;

    std::vector<QAction*> PortItems;
    std::vector<QAction*> SpeedItems;
    QMenu* Edit1 = nullptr; ///< the Edit menu
    QAction* Cut1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QAction* Delete1 = nullptr;
};
