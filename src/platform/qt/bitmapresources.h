#pragma once

#include "platform/windef.h"

#include <QImage>

/// The picture of bitmap resource id (130 the tree pictures, 144-176 the Quick Start pages),
/// drawn on white as QImage::Format_RGB32. Its logical size is the picture's fixed pixel size;
/// at a device pixel ratio above 1 the SVG is rendered with that many more pixels (the image
/// carries the ratio), so it stays sharp on a high-density screen. A null image for an id
/// that is not one of ours. Rendered once per id and ratio and shared afterwards; UI thread only.
QImage LoadBitmapResource(UINT id, qreal devicePixelRatio = 1.0);

/// The application's icon, our own scalable artwork (the same file is installed for the
/// desktop), rendered square at `pixels` on a transparent background; null if it is missing.
QImage RenderApplicationIcon(int pixels);
