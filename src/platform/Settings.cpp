#include "platform/Settings.h"

#include <QStandardPaths>

#include <stdexcept>

TSettings::TSettings()
    : File(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/QUORVEL/ZEP-R610.conf",
           QSettings::IniFormat)
{}

QString TSettings::Read(const QString& name) const
{
    // A hand-written value with commas and without quotes arrives as a list.
    return File.value(name).toStringList().join(',');
}

void TSettings::Commit()
{
    File.sync();
    if (File.status() == QSettings::AccessError)
        throw std::runtime_error("The settings cannot be saved in " + File.fileName().toStdString() + ".");
}
