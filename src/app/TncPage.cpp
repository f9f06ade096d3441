/*
 * Ties items of the image to the controls that a page passes in. The text fields get a key filter
 * and a check; the icon works both ways, as a refresh sets it from the image and a choice stores
 * it.
 */
#include "app/TncPage.h"

#include "app/StationIcon.h"
#include "platform/Form.h"

TTextList TTncPage::TxIntervals()
{
    return {"0.2min", "0.5min", "1min", "2min", "3min", "5min", "10min", "20min", "30min"};
}

void TTncPage::BindMyCallsign(TEdit* field)
{
    field->KeyFilter = CallsignKeyFilter();
    Bind(field, TncItem::MyCallsign,
         {.Check = CheckCallsignText,
          .Slot = &TLastValidTexts::MyCallsign,
          .WhenEmpty = NoCallsign,
          .HasTwin = true});
}

void TTncPage::BindPacketPath(TEdit* field)
{
    field->KeyFilter = ListKeyFilter();
    Bind(field, TncItem::PacketPath,
         {.Check = CheckCallsignListText, .Slot = &TLastValidTexts::PacketPath, .HasTwin = true});
}

void TTncPage::BindStationIcon(TStationIconGroup* icon)
{
    icon->OnChange = [this, icon] { Store(TncItem::StationIcon, icon->Value()); };
    OnRefresh([this, icon] { icon->SetValue(Image.GetTncMenuItem(TncItem::StationIcon)); });
    WatchKeys(this, [icon](int key) {
        // While the arrows have the focus the keys are left to them; otherwise PageUp steps by 1
        // and PageDown by -1.
        const bool steps = (key == Qt::Key_PageUp || key == Qt::Key_PageDown) && !icon->UpDown->hasFocus();
        if (steps)
            icon->UpDown->Step(key == Qt::Key_PageUp ? 1 : -1);
        return steps;
    });
}
