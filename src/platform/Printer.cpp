#include "platform/Printer.h"

#include "platform/Look.h"

#include <QPainter>
#include <QPrinter>

#include <stdexcept>

namespace {

constexpr int Margin = 200; // printer units

void Require(bool success)
{
    if (!success)
        throw std::runtime_error("The listing cannot be printed.");
}

/// The height of a font counts from its highest to its lowest stroke, not its nominal size.
QFont FontOfHeight(QFont font, int height, const QPrinter& printer)
{
    font.setPixelSize(height);
    font.setPixelSize(std::max(1, height * height / QFontMetrics(font, &printer).height()));
    return font;
}

/// A line that would run off the paper is drawn narrower.
void DrawLine(QPainter& painter, int y, const QString& line, int room)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(line);
    painter.resetTransform();
    painter.translate(Margin, y + metrics.ascent());
    if (width > room)
        painter.scale(static_cast<double>(room) / width, 1);
    painter.drawText(0, 0, line);
}

} // namespace

void PrintListing(QPrinter& printer, const std::vector<TListingPage>& pages, TCharset charset)
{
    QPainter painter;
    Require(painter.begin(&printer));
    const int lineHeight = printer.height() / static_cast<int>(RowsPerPage);
    painter.setFont(FontOfHeight(FontOf(charset), std::max(1, lineHeight - 5), printer));

    for (const TListingPage& page : pages) {
        if (&page != &pages.front())
            Require(printer.newPage());
        int y = 0;
        for (const std::string& row : page) {
            DrawLine(painter, y, Decode(row, charset), printer.width() - 2 * Margin);
            y += lineHeight;
        }
    }
    Require(painter.end());
}
