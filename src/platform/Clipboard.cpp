/*
 * Moves raw bytes to and from the desktop clipboard under a format name that the caller chooses;
 * both ways need a running QGuiApplication.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void PutOnClipboard(const QString& format, std::string_view bytes)
{
    auto* data = new QMimeData;
    data->setData(format, QByteArray(bytes.data(), std::ssize(bytes)));
    // The clipboard takes ownership of the data object.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::string> GetFromClipboard(const QString& format)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasFormat(format))
        return std::nullopt;
    return data->data(format).toStdString();
}
