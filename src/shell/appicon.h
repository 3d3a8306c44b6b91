#pragma once

#include <QIcon>
#include <QPixmap>

/// Picture `index` (0 to 2) of the tree's 16 x 16 strip, bitmap 130, rendered at the given
/// device pixel ratio (the pixmap carries it); null when missing.
QPixmap TreePicture(int index, qreal devicePixelRatio = 1.0);

/// The application's icon (the window, the About box): our own scalable artwork, rendered at
/// each size when it is first asked for. It offers the sizes desktops ask for.
QIcon ApplicationIcon();
