#include "shell/appicon.h"

#include "platform/qt/bitmapresources.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <map>

namespace {

constexpr UINT kTreePictures = 130;
constexpr int kPictures = 3;

// The sizes desktops ask for; others are rendered as asked too.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

/// The application's icon, each size rendered from the artwork the first time it is asked
/// for: a window on most desktops needs one size or none, so rendering them all at start
/// would only delay the first paint.
class CApplicationIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int pixels = std::min(size.width(), size.height());
        QPixmap& rendered = m_rendered[pixels];
        if (rendered.isNull())
            rendered = QPixmap::fromImage(RenderApplicationIcon(pixels));
        if (mode == QIcon::Normal || rendered.isNull())
            return rendered;
        // Greyed and highlighted as the style shows any other icon in that mode.
        const QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, rendered, &option);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : kIconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }
    QIconEngine* clone() const override { return new CApplicationIconEngine(*this); }
    QString key() const override { return QStringLiteral("CApplicationIconEngine"); }

private:
    std::map<int, QPixmap> m_rendered;
};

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
    return QIcon(new CApplicationIconEngine);
}
