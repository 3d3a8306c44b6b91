#include "shell/appicon.h"

#include "platform/qt/bitmapresources.h"

namespace {

constexpr UINT kTreePictures = 130;
constexpr int kPictureSize = 16;

} // namespace

QPixmap TreePicture(int index) {
    const QImage strip = LoadBitmapResource(kTreePictures);
    if (strip.isNull())
        return {};
    return QPixmap::fromImage(strip.copy(index * kPictureSize, 0, kPictureSize, kPictureSize));
}

QIcon ApplicationIcon() {
    const QPixmap pages = TreePicture(0);
    if (pages.isNull())
        return {};
    QIcon icon(pages);
    icon.addPixmap(pages.scaled(32, 32, Qt::KeepAspectRatio, Qt::FastTransformation));
    return icon;
}
