/*
 * Makes popup menus, their items, and tool-bar buttons that act through those items. A button
 * triggers its item and has no handler of its own, so a click on either takes the same path
 * through Raise.
 */
#include "platform/Menus.h"

#include "platform/Look.h"

QMenu* NewPopupMenu(QWidget* owner, const QString& name)
{
    auto* menu = new QMenu(owner);
    menu->setObjectName(name);
    return menu;
}

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, TEvent onClick,
                 const QKeySequence& shortcut)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    QObject::connect(item, &QAction::triggered, item, [onClick = std::move(onClick)] { Raise(onClick); });
    return item;
}

QToolButton* NewSpeedButton(const QString& name, const QString& hint, QAction* item)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    // The hint "Open" would ask for the picture "open".
    button->setIcon(Picture(hint.toLower()));
    button->setFixedSize(25, 25);
    button->setAutoRaise(true);
    // A click leaves the focus in the control that has it.
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, item, &QAction::trigger);
    QObject::connect(item, &QAction::enabledChanged, button, &QWidget::setEnabled);
    return button;
}
