/*
 * Moves settings between the store and the window's fields, dialogs and radio image. LoadSettings
 * fills gaps with defaults and sets the radio type first, because the market and wide band support
 * that follow from it decide the band limits. The save methods write back single values after a
 * choice, or the whole radio type group after a read. Values reach the store only as text, so
 * image bytes pass through SettingOf and BytesOf.
 */
#include "app/Application.h"
#include "image/Bands.h"
#include "image/Defaults.h"
#include "platform/Settings.h"

#include <QDir>

namespace {

constexpr const char* PathKey = "Path";
constexpr const char* PortKey = "CommPort";
constexpr const char* SpeedKey = "CommSpeed";
constexpr const char* TypeKey = "Type";
constexpr const char* VoiceKey = "Voice";

QString LimitKey(TBandIndex band)
{
    return "Limit" + QString::number(band);
}

// The image's texts are bytes; as Latin-1 any of them comes back unchanged.

QString SettingOf(const std::string& bytes)
{
    return QString::fromLatin1(bytes.c_str());
}

std::string BytesOf(const QString& setting)
{
    return setting.toLatin1().toStdString();
}

/// A value that is not set gets its default.
QString ReadOrSet(TSettings& settings, const QString& name, const QString& fallback)
{
    // An empty value counts as not set. The default is stored as well as returned, so later runs
    // find it there.
    if (settings.Read(name).isEmpty())
        settings.Write(name, fallback);
    return settings.Read(name);
}

void SaveSetting(const QString& name, const QString& value)
{
    TSettings settings;
    settings.Write(name, value);
    settings.Commit();
}

} // namespace

void TMainForm::LoadSettings()
{
    TSettings settings;
    OpenDialog1.InitialDir = SaveDialog1.InitialDir = ReadOrSet(settings, PathKey, QDir::currentPath());
    ComPortName = ReadOrSet(settings, PortKey, "COM1");
    PortSpeedText = ReadOrSet(settings, SpeedKey, "9600bps");

    // Without a stored type the user has to pick a market, and the built-in type record for it is
    // stored before it is used below.
    if (settings.Read(TypeKey).isEmpty()) {
        Application.SetupForm.ShowModal();
        settings.Write(TypeKey, SettingOf(BuiltInTypeRecord(Application.SetupForm.ChosenMarket())));
    }
    Image.SetRadioType(BytesOf(settings.Read(TypeKey)));
    Image.SetVoiceUnit(BytesOf(ReadOrSet(settings, VoiceKey, "0")));

    for (const TBandIndex band : AllBands) {
        // Blanking the stored limit means that a wide band type loaded later finds it empty and
        // gets the default for its market.
        if (IsWideBandOnly(band) && !Image.HasWideBand()) {
            settings.Write(LimitKey(band), "");
            continue;
        }
        const QString fallback = SettingOf(DefaultBandLimit(band, Image.Market()));
        Image.SetBandLimit(band, BytesOf(ReadOrSet(settings, LimitKey(band), fallback)));
    }
    settings.Commit();
}

void TMainForm::SavePathSetting(const QString& fileName)
{
    // "C:/data/a.610" gives "C:/data", which needs the slash; "C:/a.610" gives "C:/", which has it
    // already.
    QString folder = QFileInfo(fileName).absolutePath();
    if (!folder.endsWith('/'))
        folder += '/';
    OpenDialog1.InitialDir = SaveDialog1.InitialDir = folder;
    SaveSetting(PathKey, folder);
}

void TMainForm::SaveCommPortSetting() const
{
    SaveSetting(PortKey, ComPortName);
}

void TMainForm::SaveCommSpeedSetting() const
{
    SaveSetting(SpeedKey, PortSpeedText);
}

void TMainForm::SaveRadioTypeSettings() const
{
    TSettings settings;
    settings.Write(TypeKey, SettingOf(Image.GetRecord(TableRadioType, 0)));
    // Covers the bands in AllBands whether or not the radio has wide band; LoadSettings sorts that
    // out at the next start.
    for (const TBandIndex band : AllBands)
        settings.Write(LimitKey(band), SettingOf(Image.GetRecord(TableBandLimit, band)));
    settings.Write(VoiceKey, SettingOf(Image.GetVoiceUnit()));
    settings.Commit();
}
