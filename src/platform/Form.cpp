/*
 * Runs a form as a modal dialog and watches keys and focus for it. ShowModal lets the form prepare
 * itself through FormShow, centres it and stays in exec until done is called, as Close does. A
 * close from the window manager arrives in reject, which leaves the decision to CloseRequested.
 * WatchKeys and WatchFocus hang event filters on controls, and they pass on what they see through
 * Raise, as the form does with its own hooks.
 */
#include "platform/Form.h"

#include "platform/Controls.h"

#include <QKeyEvent>
#include <QLayout>
#include <QScreen>

namespace {

class TEventWatcher : public QObject
{
public:
    using THandler = std::function<bool(QEvent*)>;

    // The watcher is a child of its owner, so it and the handler live until the owner is
    // destroyed.
    TEventWatcher(QObject* owner, THandler handler) : QObject(owner), Handle(std::move(handler)) {}

    // A true result stops the event before the watched control sees it.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return Handle(event); }

private:
    THandler Handle;
};

} // namespace

TForm::TForm(QWidget* owner, const QString& name, const QString& caption, TBorderIcons icons)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowSystemMenuHint, icons == SystemMenu);
    setWindowFlag(Qt::WindowCloseButtonHint, icons == SystemMenu);
}

void TForm::SetContents(QLayout* contents)
{
    contents->setContentsMargins(10, 10, 10, 10);
    // The form follows the size hint of its layout, and the user cannot resize it.
    contents->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(contents);
}

void TForm::SetDefaultButton(TButton* button)
{
    DefaultButton = button;
    button->setDefault(true);
}

void TForm::ShowModal()
{
    Raise([this] { FormShow(); });
    // Comes after FormShow, which may still change the contents and with them the size.
    CenterOnScreen(*this);
    exec();

    // When a message box and the form close together, the window manager may leave no window active.
    if (parentWidget() != nullptr)
        parentWidget()->activateWindow();
}

// The base class is not called, so Esc does not get from here to reject.
void TForm::keyPressEvent(QKeyEvent* event)
{
    // An Enter still held from the window before is not meant for this one.
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || event->isAutoRepeat())
        return;
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
        focused->click();
    else if (DefaultButton != nullptr)
        DefaultButton->click();
}

void TForm::reject()
{
    // QDialog::reject is not called, so the form stays open unless CloseRequested ends it. Close
    // goes straight to done and does not come back here.
    Raise([this] { CloseRequested(); });
}

void CenterOnScreen(QWidget& window)
{
    // A window not yet shown may still have an old size; this brings it up to date before its
    // centre is taken.
    if (window.layout() != nullptr)
        window.layout()->activate();
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
}

void WatchKeys(QWidget* container, std::function<bool(int key)> handler)
{
    auto* watcher = new TEventWatcher(container, [handler = std::move(handler)](QEvent* event) {
        bool used = false;
        if (event->type() == QEvent::KeyPress)
            Raise([&] { used = handler(static_cast<QKeyEvent*>(event)->key()); });
        return used;
    });
    for (QWidget* control : container->findChildren<QWidget*>()) {
        // Children that are windows of their own, such as an open drop-down list, are left out.
        if (control->focusPolicy() != Qt::NoFocus && control->window() == container->window())
            control->installEventFilter(watcher);
    }
}

void WatchFocus(QWidget* control, std::function<void(bool entered)> handler)
{
    control->installEventFilter(new TEventWatcher(control, [handler = std::move(handler)](QEvent* event) {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        // A menu or another window only borrows the focus.
        const auto* focus = static_cast<QFocusEvent*>(event);
        const bool borrowed = focus->reason() == Qt::PopupFocusReason ||
                              focus->reason() == Qt::MenuBarFocusReason ||
                              focus->reason() == Qt::ActiveWindowFocusReason;
        // A gain is reported even after a borrowed loss that was not, so the handler may get true
        // twice in a row.
        if (focus->gotFocus() || !borrowed)
            Raise([&] { handler(focus->gotFocus()); });
        return false;
    }));
}
