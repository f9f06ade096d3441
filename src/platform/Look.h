#pragma once

#include "image/Records.h"
#include "platform/CodePage.h"

#include <QFont>
#include <QIcon>

/// Sets the compact style and the design font, for which the forms are laid out. Colours stay the desktop's.
/// The style also keeps the mouse wheel from changing a control that does not have the focus.
void ApplyApplicationLook();

/// The character set of the market's names and messages.
TCharset CharsetOf(TMarket market);

/// The face that goes with a character set.
QFont FontOf(TCharset charset);

/// A drawing from resources/pictures, by its name without ".svg". It is sharp at any size and scale.
QIcon Picture(const QString& name);
