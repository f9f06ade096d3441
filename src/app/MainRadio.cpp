/*
 * Builds the Radio menu, keeps the chosen port and speed, and starts the transfers. The choices
 * live as texts in ComPortName and PortSpeedText, the form in which they are saved; NumberOf turns
 * them into the numbers that the ticks and the transfer forms use. Reading replaces the document,
 * so it asks about unsaved changes first and afterwards brings layout, lists and saved radio type
 * into line with the image. Writing leaves the document's name and modified mark alone.
 */
#include "app/Application.h"
#include "image/Defaults.h"
#include "platform/Menus.h"
#include "platform/Messages.h"

#include <QMenuBar>
#include <QTabWidget>

namespace {

// Ports and speeds are numbered from 1, in the order of their menus.
using TChoices = std::array<const char*, 4>;
constexpr TChoices PortNames{"COM1", "COM2", "COM3", "COM4"};
constexpr TChoices SpeedTexts{"9600bps", "19200bps", "38400bps", "57600bps"};

/// A text that is none of the choices counts as the first.
int NumberOf(const QString& text, const TChoices& choices)
{
    // "38400bps" is found at offset 2 and gives 3. An empty text gives 1, like any unknown one.
    const auto* found = std::find(choices.begin(), choices.end(), text);
    return found == choices.end() ? 1 : static_cast<int>(found - choices.begin()) + 1;
}

// The number counts from 1, so 2 ticks the item at index 1 and clears the others.
void CheckOnly(const std::vector<QAction*>& items, int number)
{
    for (QAction* item : items)
        item->setChecked(item == items.at(number - 1));
}

} // namespace

void TMainForm::CreateRadioMenu()
{
    QMenu* radio = menuBar()->addMenu("&Radio");
    QMenu* read = radio->addMenu("&Read");
    AddItem(read, "Memory1", "&All", [this] { ReadFromRadio(ScopeAll); });
    AddItem(read, "Memory2", "&Memory", [this] { ReadFromRadio(ScopeMemory); });
    AddItem(read, "Menu1", "M&enu", [this] { ReadFromRadio(ScopeMenu); });
    QMenu* write = radio->addMenu("&Write");
    AddItem(write, "All1", "&All", [this] { WriteToRadio(ScopeAll); });
    AddItem(write, "Memory3", "&Memory", [this] { WriteToRadio(ScopeMemory); });
    AddItem(write, "Menu2", "M&enu", [this] { WriteToRadio(ScopeMenu); });
    radio->addSeparator();

    QMenu* ports = radio->addMenu("&Port Select");
    QMenu* speeds = radio->addMenu("Port &Speed");
    // Each handler captures its number by value, as the loop variable is gone when the item is
    // clicked. Number 1 makes the object names "Com11" and "N9600bps1".
    for (int number = 1; number <= std::ssize(PortNames); ++number) {
        const QString port = QString::number(number);
        const QString speed = SpeedTexts.at(number - 1);
        PortItems.push_back(
            AddItem(ports, "Com" + port + '1', "Com&" + port, [this, number] { ChoosePort(number); }));
        SpeedItems.push_back(
            AddItem(speeds, 'N' + speed + '1', '&' + speed, [this, number] { ChooseSpeed(number); }));
        PortItems.back()->setCheckable(true);
        SpeedItems.back()->setCheckable(true);
    }
    // The port and speed texts must be loaded by now; while they are empty the first item of each
    // menu gets the tick.
    CheckOnly(PortItems, GetCommPortNumber());
    CheckOnly(SpeedItems, GetCommSpeedNumber());
}

int TMainForm::GetCommPortNumber() const
{
    return NumberOf(ComPortName, PortNames);
}

int TMainForm::GetCommSpeedNumber() const
{
    return NumberOf(PortSpeedText, SpeedTexts);
}

void TMainForm::ChoosePort(int number)
{
    const char* name = PortNames.at(number - 1);
    if (!Application.ReadForm.PortComm1.CheckCommportValid(name)) {
        // Clicking an unticked item has ticked it before this runs, so a refused port loses the
        // tick again. ComPortName and the saved setting stay.
        PortItems.at(number - 1)->setChecked(false);
        ShowMessage(Messages::PortInvalid(name));
        return;
    }
    ComPortName = name;
    CheckOnly(PortItems, number);
    SaveCommPortSetting();
}

void TMainForm::ChooseSpeed(int number)
{
    PortSpeedText = SpeedTexts.at(number - 1);
    // Also restores the tick when the current speed is clicked again, because that click has
    // switched it off.
    CheckOnly(SpeedItems, number);
    SaveCommSpeedSetting();
}

void TMainForm::ReadFromRadio(TTransferScope scope)
{
    PageControl1->setFocus();
    // Tested through the number, so a port text outside the list is tested as COM1, the port that
    // Run would get.
    if (!Application.ReadForm.PortComm1.CheckCommportValid(PortNames.at(GetCommPortNumber() - 1))) {
        ShowMessage(Messages::PortInvalidForRead);
        return;
    }
    if (!AskToSaveChanges())
        return;

    NameDocument(Untitled, false);
    // Changes only the title. CurrentFileName stays "Untitled", which Save As then offers.
    SetCaption("Radio");
    Application.ReadForm.Run({scope, GetCommPortNumber(), GetCommSpeedNumber()});

    // However the read has ended, the image may hold another radio's type and some of its contents.
    MarkModified();
    UpdateMarketLayout();
    SetDefaultWideBandVfos(Image);
    RefreshAll();
    // Kept so that the next start begins with the type, band limits and voice unit now in the
    // image.
    SaveRadioTypeSettings();
}

void TMainForm::WriteToRadio(TTransferScope scope)
{
    if (!Application.WriteForm.PortComm1.CheckCommportValid(PortNames.at(GetCommPortNumber() - 1)))
        ShowMessage(Messages::PortInvalidForWrite);
    else if (ShowMessage(Messages::ConfirmWrite) == TAnswer::Yes)
        Application.WriteForm.Run({scope, GetCommPortNumber(), GetCommSpeedNumber()});
}
