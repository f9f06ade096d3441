/*
 * Shows a Markdown file as a list of topics beside a page with the selected one. The file is read
 * and split only when the owner has no help window yet. That window stays a child of the owner, so
 * a later call finds it by its object name and just brings it to the front.
 */
#include "platform/Help.h"

#include "platform/Files.h"
#include "platform/Layout.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QTextBrowser>

namespace {

constexpr const char* WindowName = "HelpWindow";

QString ReadHelpFile(const QString& fileName)
{
    const QDir program(QCoreApplication::applicationDirPath());
    // The program's own folder is tried first, so a file there wins over the installed one.
    for (const char* folder : {".", ZEP_DATA_FROM_BIN}) {
        if (const auto content = ReadWholeFile(QDir(program.filePath(folder)).filePath(fileName)))
            return QString::fromStdString(*content);
    }
    throw std::runtime_error("The help file " + fileName.toStdString() + " cannot be found.");
}

QDialog* NewHelpWindow(QWidget* owner, const QString& help)
{
    auto* window = new QDialog(owner);
    window->setObjectName(WindowName);
    window->setWindowTitle("Help Topics");
    window->resize(720, 460);
    QFont font = window->font();
    font.setPointSize(11); // Markdown spaces its paragraphs by the point size
    window->setFont(font);

    auto* list = new QListWidget;
    auto* page = new QTextBrowser;
    window->setLayout(Row({WithWidth(190, list), page}));
    window->layout()->setContentsMargins(8, 8, 8, 8);

    // The newline put in front lets a heading on the first line match too: "# A\nx\n# B" gives
    // "A\nx" and "B".
    const QStringList topics = ('\n' + help).split("\n# ", Qt::SkipEmptyParts);
    for (const QString& topic : topics)
        list->addItem(topic.section('\n', 0, 0));
    // The split took the heading mark away, so one is put back, a level lower.
    QObject::connect(list, &QListWidget::currentRowChanged, page,
                     [page, topics](int row) { page->setMarkdown("## " + topics.value(row)); });
    // Comes after the connection, so the first topic fills the page.
    list->setCurrentRow(0);
    return window;
}

} // namespace

void ShowHelpTopics(QWidget* owner, const QString& fileName)
{
    auto* window = owner->findChild<QDialog*>(WindowName);
    if (window == nullptr)
        window = NewHelpWindow(owner, ReadHelpFile(fileName));
    window->show();
    window->raise();
    window->activateWindow();
}
