/*
 * Builds the main window around one radio image: the memory page and the settings pages as tabs,
 * the menus, a tool bar, the comment field and the status bar. RefreshAll brings the image to the
 * pages, and the image's market decides which tabs show. Opening a row in a grid leads to a dialog
 * of the application, and a change of selection updates the Edit menu and the status bar.
 * AskToSaveChanges can stop the closing of the window or the end of the session.
 */
#include "app/Main.h"

#include "app/Application.h"
#include "app/AprsMenu1Page.h"
#include "app/AprsMenu2Page.h"
#include "app/MemoryPage.h"
#include "app/OrvintaPage.h"
#include "app/RadioMenu1Page.h"
#include "app/RadioMenu2Page.h"
#include "app/SstvPage.h"
#include "app/StatusBar.h"
#include "platform/Help.h"
#include "platform/Layout.h"
#include "platform/Look.h"
#include "platform/Menus.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QSessionManager>
#include <QTabWidget>

namespace {

constexpr const char* HelpFile = "Zep-r610.hlp";
constexpr std::size_t CommentLength = 50;

QLayout* ToolBar(const QMenuBar& menus)
{
    const auto button = [&menus](const char* name, const char* hint, const char* item) {
        // A button gets the menu's own action, found by its object name. The menus must therefore
        // be filled before the tool bar is made, and a name that no action bears gives a null
        // pointer.
        return NewSpeedButton(name, hint, menus.findChild<QAction*>(item));
    };
    return Row(
        {
            Row({button("SpeedButton7", "New", "New1"), button("SpeedButton6", "Open", "Open1"),
                 button("SpeedButton8", "Save", "Save1")},
                0),
            button("SpeedButton9", "Print", "Print1"),
            Row({button("SpeedButton4", "Read", "Memory1"), button("SpeedButton5", "Write", "All1")}, 0),
            Row({button("SpeedButton2", "Cut", "Cut1"), button("SpeedButton1", "Copy", "Copy1"),
                 button("SpeedButton3", "Paste", "Paste1")},
                0),
            Gap,
        },
        8);
}

QLayout* Indented(QLayout* row)
{
    row->setContentsMargins(5, 0, 5, 0);
    return row;
}

} // namespace

// Runs while TApplication is still under construction: the setup and welcome forms exist, but the
// forms declared after this one do not, so nothing here may touch them yet. The pages come before
// the frame that holds them, and both come before UpdateMarketLayout, which needs the tabs, the
// status bar and the comment field.
TMainForm::TMainForm(TApplication& application) : Application(application)
{
    LoadSettings();
    Application.WelcomeForm.Appear();
    CreatePages();
    CreateFrame();
    UpdateMarketLayout();
    New1Click();
    MemoryPage->StringGrid1->setFocus();

    MemoryPage->OnSelect = Handler(this, &TMainForm::SelectionChanged);
    // Turning to another page counts as a change of selection, because the status bar describes a
    // record on the memory page only.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { Raise(MemoryPage->OnSelect); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            Raise(Handler(this, &TMainForm::UpdateEditMenu));
    });
    // The end of the desktop session closes no window, so it needs its own question.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        Raise([&] {
            // The question comes only with unsaved changes and only if the session allows it;
            // otherwise the session ends without one.
            if (DocumentModified && session.allowsInteraction() && !AskToSaveChanges())
                session.cancel();
        });
    });
}

void TMainForm::CreatePages()
{
    MemoryPage = new TMemoryPage(Image);
    OrvintaPage = new TOrvintaPage(Image, *this);
    AprsMenu2Page = new TAprsMenu2Page(Image, *this);
    // The order here is the order of the tabs after "Memory". Two of the pages are also kept in
    // members, because their grids are needed later.
    SettingsPages = {new TRadioMenu1Page(Image, *this),
                     new TRadioMenu2Page(Image, *this),
                     OrvintaPage,
                     new TAprsMenu1Page(Image, *this),
                     AprsMenu2Page,
                     new TSstvPage(Image, *this)};

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName("PageControl1");
    PageControl1->addTab(MemoryPage, "Memory");
    // The tabs start without a text; UpdateMarketLayout gives them their captions.
    for (TSettingsPage* page : SettingsPages)
        PageControl1->addTab(page, {});

    // MemoryForm is constructed after this window, so the handler may reach for it only when a row
    // is opened. The same goes for the dialogs below.
    MemoryPage->StringGrid1->OnOpen = [this] { Application.MemoryForm.ShowModal(); };
    MemoryPage->StringGrid2->OnOpen = [this] { Application.VfoForm.ShowModal(); };
    MemoryPage->StringGrid3->OnOpen = [this] { Application.CallForm.ShowModal(); };
    MemoryPage->StringGrid4->OnOpen = [this] { Application.DtmfForm.ShowModal(); };
    OrvintaPage->Positions->Grid->OnOpen = [this] { Application.PositionForm.ShowModal(); };
    OrvintaPage->Texts->Grid->OnOpen = [this] { Application.MessageForm.ShowModal(); };
    // Both pages open the same dialogs, and SelectedRow tells by the market whose row is meant.
    // These copies must follow the assignments above, or they would be empty.
    AprsMenu2Page->Positions->Grid->OnOpen = OrvintaPage->Positions->Grid->OnOpen;
    AprsMenu2Page->Texts->Grid->OnOpen = OrvintaPage->Texts->Grid->OnOpen;
}

void TMainForm::CreateFrame()
{
    setObjectName("MainForm");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    CreateFileMenu();
    CreateRadioMenu();
    CreateEditMenu();
    QMenu* help = menuBar()->addMenu("&Help");
    AddItem(help, "Help2", "&Help Topics", [this] { ShowHelpTopics(this, HelpFile); });
    help->addSeparator();
    AddItem(help, "About1", "&About...", [this] { Application.AboutBox.ShowModal(); });

    Edit2 = new TEdit("Edit2", CommentLength);
    Edit2->OnChange = Handler(this, &TMainForm::MarkModified);
    StatusBar1 = new TStatusBar("StatusBar1");
    StatusBar1->setFixedHeight(19);
    auto* bevel = new QFrame;
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setFixedHeight(2);

    auto* client = new QWidget;
    client->setLayout(Column(
        {bevel, Indented(ToolBar(*menuBar())), PageControl1, Indented(Row({"Comment", Edit2})), StatusBar1},
        1));
    client->setFixedSize(513, 399);
    setCentralWidget(client);
    // Holds the whole window at its size hint, which follows from the client's fixed size, so the
    // user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TMainForm::FormShow(const QStringList& arguments)
{
    Application.WelcomeForm.WaitUntilClosed();
    // Joined with blanks, so that a file name typed without quotes stays whole: "my" and
    // "radio.610" become "my radio.610". Opening comes before show(), so the window does not
    // appear with the new document first.
    if (!arguments.isEmpty())
        Raise([&] { OpenFromCommandLine(arguments.join(' ')); });
    CenterOnScreen(*this);
    show();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Refused in advance, so the window closes only if AskToSaveChanges returns true and stays
    // open even if it throws.
    event->ignore();
    Raise([&] { event->setAccepted(AskToSaveChanges()); });
}

void TMainForm::UpdateMarketLayout()
{
    MemoryPage->UpdateMarketLayout();
    MemoryPage->UpdateGridLabels();
    StatusBar1->SetCharset(CharsetOf(Image.Market()));
    Edit2->SetCharset(CharsetOf(Image.Market()));
    for (TSettingsPage* page : SettingsPages) {
        page->UpdateMarketLayout();
        // Looked up by page, since the memory page has the first tab and the places in
        // SettingsPages are therefore not those of the tabs.
        const int tab = PageControl1->indexOf(page);
        PageControl1->setTabText(tab, page->Caption());
        PageControl1->setTabEnabled(tab, page->IsForMarket()); // or Ctrl+Tab would still turn to it
        PageControl1->setTabVisible(tab, page->IsForMarket());
    }
}

void TMainForm::RefreshAll()
{
    MemoryPage->Refresh();
    // Follows the refresh of the memory page, so that the status bar describes the record as it is
    // now.
    SelectionChanged();
    for (TSettingsPage* page : SettingsPages)
        page->Refresh();
}

int TMainForm::SelectedRow(TRecordList list) const
{
    // Positions and texts have a grid on two pages, and the market tells which of them the user
    // can see.
    const bool japan = Image.Market() == MarketJapan;
    switch (list) {
    case TRecordList::Memory: return MemoryPage->StringGrid1->Row();
    case TRecordList::Vfo: return MemoryPage->StringGrid2->Row();
    case TRecordList::Call: return MemoryPage->StringGrid3->Row();
    case TRecordList::Dtmf: return MemoryPage->StringGrid4->Row();
    case TRecordList::Positions:
        return (japan ? OrvintaPage->Positions : AprsMenu2Page->Positions)->Grid->Row();
    case TRecordList::Messages: break;
    }
    return (japan ? OrvintaPage->Texts : AprsMenu2Page->Texts)->Grid->Row();
}

bool TMainForm::IsOnMemoryPage() const
{
    return PageControl1->currentWidget() == MemoryPage;
}

/// Another page, list or row, or other contents in it.
void TMainForm::SelectionChanged()
{
    UpdateEditMenu();
    UpdateStatusBar();
}

void TMainForm::UpdateStatusBar()
{
    // Only the memory page has a record to describe, so the bar is emptied on the others.
    if (IsOnMemoryPage())
        StatusBar1->Describe(Image, MemoryPage->SelectedRecord());
    else
        StatusBar1->Clear();
}
