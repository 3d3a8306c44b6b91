#pragma once

#include "platform/windef.h"

#include <QImage>

/// The picture of bitmap resource id (130 the tree pictures, 144-176 the Quick Start pages),
/// drawn at its fixed pixel size on white, as QImage::Format_RGB32. A null image for an id
/// that is not one of ours. Rendered once per id and shared afterwards; UI thread only.
QImage LoadBitmapResource(UINT id);
