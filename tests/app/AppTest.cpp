/*
 * Drives the application much as a user would, largely through key and mouse events sent to its
 * windows, and reads back what controls and files hold. A test starts on fresh settings or
 * relaunches on the existing ones, then acts on the window in front: the modal one if there is
 * one, otherwise the main window. A step that cannot be carried out throws, which ends the script
 * at that point.
 */
#include "app/AppTest.h"

#include "platform/Settings.h"
#include "platform/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

void Require(bool condition, const QString& failure)
{
    if (!condition)
        throw std::logic_error(failure.toStdString());
}

void Activate(QWidget& window)
{
    window.activateWindow();
    Require(WaitUntil([&] { return window.isActiveWindow(); }), "the window does not become active");
}

QWindow* KeyboardWindow(QWidget& front)
{
    // An open menu or drop-down list takes the keys itself, so the window behind it is not
    // activated then.
    if (const QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    Activate(front); // as a window manager would have
    return front.windowHandle();
}

} // namespace

void TAppTest::Start(TMarket market, const TSettingValues& settings, const QStringList& arguments)
{
    // The old application goes before its settings file does, so that nothing it writes on the way
    // out can land in the fresh one.
    App.reset();
    QFile::remove(Folder.filePath("config/QUORVEL/ZEP-R610.conf"));
    TSettings file;
    file.Write("Type", QString::fromStdString(BuiltInTypeRecord(market)));
    for (const auto& [name, value] : settings)
        file.Write(name, value);
    file.Commit();
    Launch(arguments);
}

void TAppTest::Launch(const QStringList& arguments)
{
    // Without this, make_unique would build the new application while the old one still exists.
    App.reset();
    App = std::make_unique<TApplication>();
    Find<QTimer>(App->WelcomeForm, "Timer1")->setInterval(0);
    Main().FormShow(arguments);
    Activate(Main());
}

QWidget& TAppTest::Front() const
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? *modal : Main();
}

void TAppTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(KeyboardWindow(Front()), key, modifiers);
}

void TAppTest::Type(const QString& text) const
{
    for (const QChar character : text) {
        // Qt's key codes for letters are those of the capitals, so "a" is sent as Key_A with the
        // text "a". The window is looked up for each character, since a key may open or close a
        // popup.
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, KeyboardWindow(Front()), key, QString(character), Qt::NoModifier);
    }
}

void TAppTest::Focus(QWidget* control) const
{
    ClickAt(control, control->rect().center());
    Require(control->hasFocus(), control->objectName() + " does not take the focus");
}

void TAppTest::TypeInto(const QString& name, const QString& text) const
{
    Focus(Control(name));
    QMetaObject::invokeMethod(Control(name), "selectAll");
    // Typing replaces the selection, but an empty text types nothing, so the old content has to be
    // deleted.
    if (text.isEmpty())
        Key(Qt::Key_Backspace);
    Type(text);
}

void TAppTest::PasteInto(const QString& name, const QString& text) const
{
    Focus(Control(name));
    QMetaObject::invokeMethod(Control(name), "selectAll");
    QApplication::clipboard()->setText(text);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
}

void TAppTest::Click(QWidget* control) const
{
    // Near the left edge, where a check box or a radio button has its mark.
    ClickAt(control, {6, control->height() / 2});
}

void TAppTest::ClickAt(QWidget* control, QPoint point, Qt::MouseButton button) const
{
    Require(control->isVisible(), control->objectName() + " is hidden");
    // Pending layout work is done first, or the point could be mapped from an outdated position.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), button, {}, control->mapTo(window, point));
}

void TAppTest::ClickRow(const QString& grid, int row, Qt::MouseButton button) const
{
    auto* list = Control<TStringGrid>(grid);
    // Rows count from 1 here and from 0 in the model: row 3 is index 2. Scrolling comes before
    // visualRect, which gives the cell's place as currently scrolled.
    const QModelIndex cell = list->model()->index(row - 1, 1);
    list->scrollTo(cell);
    ClickAt(list->viewport(), list->visualRect(cell).center(), button);
}

void TAppTest::Pick(const QString& name, const QString& entry) const
{
    auto* list = Control<QComboBox>(name);
    const int index = list->findText(entry);
    Require(index >= 0, name + " has no entry " + entry);
    Require(list->isVisible() && list->isEnabled(), name + " cannot be used");
    list->setFocus();
    Key(Qt::Key_F4);
    // Home makes the count independent of the current entry: the third one has index 2 and takes
    // two presses of Down.
    Key(Qt::Key_Home);
    for (int step = 0; step < index; ++step)
        Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    Activate(Front());
}

void TAppTest::Choose(const QString& item) const
{
    QList<QAction*> path{Find<QAction>(Main(), item)};
    // Climbs from the item through its menus to the bar, so that the path reads from the top menu
    // down. Alt goes with the first mnemonic only, and each text on the path must have one.
    for (QObject* owner = path.front()->parent(); owner != Main().menuBar(); owner = owner->parent())
        path.prepend(qobject_cast<QMenu*>(owner)->menuAction());
    for (const QAction* step : path) {
        const auto key = static_cast<Qt::Key>(QKeySequence::mnemonic(step->text())[0].key());
        Key(key, step == path.front() ? Qt::AltModifier : Qt::NoModifier);
    }
    // A popup that is still open means that the last key chose nothing, as with a disabled item.
    Require(QApplication::activePopupWidget() == nullptr, item + " cannot be chosen");
    if (Front().isVisible())
        Activate(Front());
}

void TAppTest::Reveal(const QString& name) const
{
    auto* pages = Control<QTabWidget>("PageControl1");
    for (int index = 0; index < pages->count(); ++index) {
        if (pages->widget(index)->isAncestorOf(Control(name)) && index != pages->currentIndex())
            ClickAt(pages->tabBar(), pages->tabBar()->tabRect(index).center());
    }
}

// While `open` blocks in the form's own event loop, the timer finds the form and runs the script
// from inside that loop. It is stopped first, or the script's own event handling could start the
// script again. Exceptions are caught before they can pass through Qt's event loop, and `done`
// closes a form left open, so that `open` returns even after a failure.
void TAppTest::InForm(const QString& name, const TScript& open, const TScript& script) const
{
    bool ran = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (form == nullptr)
            return;
        watch.stop();
        ran = true;
        EXPECT_EQ(form->objectName(), name);
        EXPECT_NO_THROW({
            Activate(*form);
            script();
        });
        EXPECT_FALSE(form->isVisible()) << "the form stays open";
        form->done(QDialog::Rejected);
    });
    watch.start(0);
    open();
    EXPECT_TRUE(ran) << name.toStdString() << " was not shown";
    if (App)
        Activate(Main());
}

void TAppTest::EditRow(const QString& grid, int row, const QString& form, const TScript& script) const
{
    Reveal(grid);
    ClickRow(grid, row);
    InForm(
        form, [&] { Key(Qt::Key_Return); }, script);
}

void TAppTest::Open(const QString& file)
{
    Main().DocumentModified = false;
    // The name has to be queued before the click, which sets off the opening.
    User.Files.push_back(file);
    Click("SpeedButton6");
}

void TAppTest::OpenImage(const TRadioImage& image)
{
    Open(WriteFile("image.610", WriteDataFile(image, "")));
}

std::string TAppTest::Saved()
{
    const QString file = Folder.filePath("saved.610");
    // Any earlier file is deleted, so that a failed save yields "(no file)" and not the old
    // content.
    QFile::remove(file);
    User.Files.push_back(file);
    Choose("Save2");
    return ReadFile(file);
}

QString TAppTest::WriteFile(const QString& name, std::string_view content) const
{
    QFile file(Folder.filePath(name));
    Require(file.open(QIODevice::WriteOnly), "cannot write " + name);
    file.write(content.data(), std::ssize(content));
    return file.fileName();
}

std::string TAppTest::ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(no file)";
}

QString TAppTest::Shown(const QString& name) const
{
    QWidget* control = Control(name);
    // A line edit has both displayText and text; the first is what the user sees, for example with
    // a password masked, so it is tried before the other.
    for (const char* property : {"displayText", "plainText", "currentText", "text"}) {
        if (const QVariant text = control->property(property); text.isValid())
            return text.toString();
    }
    throw std::logic_error(name.toStdString() + " shows no text");
}

QString TAppTest::Cell(const QString& grid, int column, int row) const
{
    return Control<TStringGrid>(grid)->model()->index(row - 1, column).data().toString();
}
