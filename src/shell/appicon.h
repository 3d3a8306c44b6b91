#pragma once

#include <QIcon>
#include <QPixmap>

/// Picture `index` (0 to 2) of the tree's 16 x 16 strip, bitmap 130; null when missing.
QPixmap TreePicture(int index);

/// The application's icon (the window, the About box): the tree's stack of pages.
QIcon ApplicationIcon();
