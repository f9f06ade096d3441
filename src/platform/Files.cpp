#include "platform/Files.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <system_error>

namespace {

/// Hundreds of times the size of a full document.
constexpr qint64 LargestFile = qint64{16} * 1024 * 1024;

} // namespace

std::optional<std::string> ReadWholeFile(const QString& name)
{
    QFile file(name);
    if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.read(LargestFile + 1);
    if (file.error() != QFileDevice::NoError || content.size() > LargestFile)
        return std::nullopt;
    return content.toStdString();
}

void WriteWholeFile(const QString& name, std::string_view content)
{
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        throw EFileOpenError(file.errorString().toStdString());

    // QSaveFile::commit overlooks a failure to write out its buffer, and a short write leaves no error text.
    if (file.write(content.data(), std::ssize(content)) != std::ssize(content) || !file.flush())
        throw EFileWriteError(std::generic_category().message(errno));
    if (!file.commit())
        throw EFileWriteError(file.errorString().toStdString());
}
