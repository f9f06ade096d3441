#pragma once

#include <QSettings>

/// The user's settings file, $XDG_CONFIG_HOME/QUORVEL/ZEP-R610.conf, open for the life of the object.
class TSettings
{
public:
    TSettings();

    /// A value that is missing or unreadable is the empty text.
    QString Read(const QString& name) const;

    void Write(const QString& name, const QString& value) { File.setValue(name, value); }

    /// Puts what was written on disk; throws std::runtime_error when it cannot.
    void Commit();

private:
    QSettings File;
};
