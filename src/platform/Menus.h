#pragma once

#include "platform/Events.h"

#include <QMenu>
#include <QToolButton>

QMenu* NewPopupMenu(QWidget* owner, const QString& name);

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, TEvent onClick,
                 const QKeySequence& shortcut = {});

/// A tool-bar button that stands for a menu item, and is enabled with it. Its glyph is the picture named
/// like its hint.
QToolButton* NewSpeedButton(const QString& name, const QString& hint, QAction* item);
