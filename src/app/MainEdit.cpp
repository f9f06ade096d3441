/*
 * Builds the Edit menu and carries out its commands on the record selected in the memory page.
 * Copy makes a payload from the image and puts it on the clipboard; in the other direction
 * ReadClipboard takes a payload into the image, where PasteRecord later finds it. ClipboardKind
 * links that reading to the paste. CreateEditMenu needs the memory page to exist, since it hangs
 * popup menus on the page's grids.
 */
#include "app/Application.h"
#include "app/MemoryPage.h"
#include "platform/Clipboard.h"
#include "platform/Menus.h"
#include "platform/Messages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>

#include <utility>

namespace {

constexpr const char* ClipboardFormat = "CF_ZEP2";
constexpr const char* OldClipboardFormat = "CF_ZEP"; // the sibling program's; only read

// True when the record has to stay; the user has then already been told.
bool RefuseToClear(TRecordPlace place)
{
    if (!CanClearRecord(place))
        ShowMessage(Messages::InvalidFunction);
    return !CanClearRecord(place);
}

} // namespace

void TMainForm::CreateEditMenu()
{
    Edit1 = menuBar()->addMenu("&Edit");
    Edit1->setObjectName("Edit1");
    Cut1 = AddItem(Edit1, "Cut1", "Cu&t", Handler(this, &TMainForm::Cut1Click), Qt::CTRL | Qt::Key_X);
    Copy1 = AddItem(Edit1, "Copy1", "&Copy", Handler(this, &TMainForm::Copy1Click), Qt::CTRL | Qt::Key_C);
    Paste1 = AddItem(Edit1, "Paste1", "&Paste", Handler(this, &TMainForm::Paste1Click), Qt::CTRL | Qt::Key_V);
    Delete1 = AddItem(Edit1, "Delete1", "&Delete", Handler(this, &TMainForm::Delete1Click),
                      Qt::CTRL | Qt::Key_Delete);
    Edit1->addSeparator();
    AddItem(Edit1, "MemorySort1", "Memory channel &Sort...", [this] { Application.SortForm.ShowModal(); });

    // The signal only sets a flag. The content is fetched when UpdateEditMenu next runs.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { ClipboardChanged = true; });

    // The popup menus hold the very same items, so they are enabled alike.
    QMenu* popupMenu1 = NewPopupMenu(this, "PopupMenu1");
    popupMenu1->addActions({Cut1, Copy1, Paste1, Delete1});
    MemoryPage->StringGrid1->PopupMenu = MemoryPage->StringGrid4->PopupMenu = popupMenu1;
    QMenu* popupMenu2 = NewPopupMenu(this, "PopupMenu2");
    popupMenu2->addActions({Copy1, Paste1});
    MemoryPage->StringGrid2->PopupMenu = MemoryPage->StringGrid3->PopupMenu = popupMenu2;
}

void TMainForm::Cut1Click()
{
    // Asked before copying, so a refused Cut leaves the clipboard as it was.
    if (RefuseToClear(MemoryPage->SelectedRecord()))
        return;
    Copy1Click();
    Delete1Click();
}

void TMainForm::Copy1Click()
{
    PutOnClipboard(ClipboardFormat, ClipboardPayload(Image, MemoryPage->SelectedRecord()));
    UpdateEditMenu();
}

void TMainForm::Paste1Click()
{
    // No payload is passed, because ReadClipboard has already stored it in the image.
    // ClipboardKind says which of the two formats it came in.
    PasteRecord(Image, MemoryPage->SelectedRecord(), ClipboardKind);
    MarkModified();
    RefreshAll();
}

void TMainForm::Delete1Click()
{
    if (RefuseToClear(MemoryPage->SelectedRecord()))
        return;
    ClearRecord(Image, MemoryPage->SelectedRecord());
    MarkModified();
    RefreshAll();
}

/// Without a record on the clipboard the last one stays.
void TMainForm::ReadClipboard()
{
    // Asking means waiting for the program that owns the clipboard, so it is asked once for each content.
    if (!std::exchange(ClipboardChanged, false))
        return;
    // The program's own format is tried first and wins when the clipboard offers both.
    for (const auto& [format, kind] :
         {std::pair{ClipboardFormat, ClipboardOfOwn}, {OldClipboardFormat, ClipboardOfSibling}}) {
        if (const auto payload = GetFromClipboard(format)) {
            TakeClipboardPayload(Image, *payload);
            ClipboardKind = kind;
            return;
        }
    }
}

/// Enables the commands that apply to the selected record.
void TMainForm::UpdateEditMenu()
{
    // Has to come first: CanPasteRecord below sees only the image, into which this call takes the
    // clipboard's record.
    ReadClipboard();

    const bool onPage = IsOnMemoryPage();
    const TRecordPlace place = MemoryPage->SelectedRecord();
    Edit1->setEnabled(onPage);
    Edit1->menuAction()->setEnabled(onPage);
    Copy1->setEnabled(onPage);
    Paste1->setEnabled(onPage && CanPasteRecord(Image, place));
    Cut1->setEnabled(onPage && CanClearRecord(place));
    Delete1->setEnabled(Cut1->isEnabled());
}
