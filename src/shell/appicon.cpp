#include "shell/appicon.h"

#include "platform/qt/bitmapresources.h"

namespace {

constexpr UINT kTreePictures = 130;
constexpr int kPictures = 3;

// The sizes desktops ask for; the larger ones also serve the smaller sizes at ratio 2.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

} // namespace

QPixmap TreePicture(int index, qreal devicePixelRatio) {
    const QImage strip = LoadBitmapResource(kTreePictures, devicePixelRatio);
    if (strip.isNull())
        return {};
    const int cell = strip.width() / kPictures;
    QImage picture = strip.copy(index * cell, 0, cell, strip.height());
    picture.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(picture);
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        const QImage image = RenderApplicationIcon(size);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
