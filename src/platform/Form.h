#pragma once

#include "platform/Events.h"

#include <QDialog>

class TButton;

/// A modal window of fixed size, centred on the screen. It is created once and shown many times.
/// Enter presses the focused or the default button, and Esc does nothing unless the form watches for it.
class TForm : public QDialog
{
public:
    enum TBorderIcons { NoBorderIcons, SystemMenu };

    TForm(QWidget* owner, const QString& name, const QString& caption, TBorderIcons icons = NoBorderIcons);

    /// Runs FormShow, then shows the form until it is closed.
    void ShowModal();

    void Close() { done(Accepted); }

protected:
    /// Lays out the form, which takes the size that the contents need.
    void SetContents(QLayout* contents);

    /// Runs before each showing, while the form is still invisible.
    virtual void FormShow() {}

    /// A close from the window manager, which is to act as the form's own Close or Cancel.
    virtual void CloseRequested() { Close(); }

    void keyPressEvent(QKeyEvent* event) override;

    /// Must have been placed in the form.
    void SetDefaultButton(TButton* button);

private:
    void reject() final;

    TButton* DefaultButton = nullptr;
};

void CenterOnScreen(QWidget& window);

/// Shows every key to `handler` before any control inside `container` gets it. A handler that returns true
/// has used the key up. Controls added later, and open drop-down lists, are not watched.
void WatchKeys(QWidget* container, std::function<bool(int key)> handler);

/// Calls `handler` with true when the control gains the focus and with false when another one takes it.
void WatchFocus(QWidget* control, std::function<void(bool entered)> handler);
