#include "platform/qt/bitmapresources.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <map>
#include <utility>

// Q_INIT_RESOURCE declares a function of the global namespace, so it cannot be called from
// inside the anonymous one. The library is static: without this call the linker would drop
// the compiled-in pictures.
static void InitBitmapResources() {
    Q_INIT_RESOURCE(lumo);
}

namespace {

struct CBitmapResource {
    UINT id;
    int width;
    int height;
};

// The pixel sizes are part of the pictures' contract: page layouts place text around them.
constexpr CBitmapResource kBitmaps[] = {
    {130, 48, 16},   {144, 371, 187}, {145, 120, 118}, {148, 120, 118},
    {149, 205, 157}, {150, 220, 141}, {176, 150, 100},
};

const CBitmapResource* FindBitmap(UINT id) {
    for (const CBitmapResource& bitmap : kBitmaps) {
        if (bitmap.id == id)
            return &bitmap;
    }
    return nullptr;
}

void EnsureResources() {
    static const bool initialised = (InitBitmapResources(), true);
    (void)initialised;
}

// Device pixels for a logical length: rounded up, so the picture is never cut short.
int DevicePixels(int logical, qreal ratio) {
    return int(std::ceil(logical * ratio - 1e-9));
}

QImage Render(const CBitmapResource& bitmap, qreal ratio) {
    EnsureResources();
    QSvgRenderer renderer(QStringLiteral(":/bitmaps/bitmap%1.svg").arg(bitmap.id));
    if (!renderer.isValid())
        return {};
    QImage image(DevicePixels(bitmap.width, ratio), DevicePixels(bitmap.height, ratio),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

QImage LoadBitmapResource(UINT id, qreal devicePixelRatio) {
    const CBitmapResource* bitmap = FindBitmap(id);
    if (!bitmap || !(devicePixelRatio > 0))
        return {};
    static std::map<std::pair<UINT, qreal>, QImage> cache;
    const std::pair key(id, devicePixelRatio);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, Render(*bitmap, devicePixelRatio)).first;
    return found->second;
}

QImage RenderApplicationIcon(int pixels) {
    EnsureResources();
    QSvgRenderer renderer(QStringLiteral(":/icons/lumo.svg"));
    if (!renderer.isValid() || pixels <= 0)
        return {};
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    return image;
}
