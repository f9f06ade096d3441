#pragma once

#include "app/SettingsPage.h"

class TStationIconGroup;

/// What the ORVINTA page and the first APRS page share: each has its own control for these items.
class TTncPage : public TSettingsPage
{
protected:
    using TSettingsPage::TSettingsPage;

    static TTextList TxIntervals();

    void BindMyCallsign(TEdit* field);
    void BindPacketPath(TEdit* field);

    /// PageUp and PageDown step the icon from every control of the page, so the page must be laid out.
    void BindStationIcon(TStationIconGroup* icon);
};
