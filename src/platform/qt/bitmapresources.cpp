#include "platform/qt/bitmapresources.h"

#include <QPainter>
#include <QSvgRenderer>

#include <map>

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

QImage Render(const CBitmapResource& bitmap) {
    static const bool initialised = (InitBitmapResources(), true);
    (void)initialised;

    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(QStringLiteral(":/bitmaps/bitmap%1.svg").arg(bitmap.id));
    if (!renderer.isValid())
        return {};
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, bitmap.width, bitmap.height));
    return image;
}

} // namespace

QImage LoadBitmapResource(UINT id) {
    const CBitmapResource* bitmap = FindBitmap(id);
    if (!bitmap)
        return {};
    static std::map<UINT, QImage> cache;
    auto found = cache.find(id);
    if (found == cache.end())
        found = cache.emplace(id, Render(*bitmap)).first;
    return found->second;
}
