#include "shell/gifwriter.h"

#include <QIODevice>

#include <gif_lib.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

int WriteToDevice(GifFileType* gif, const GifByteType* data, int length) {
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return int(device->write(reinterpret_cast<const char*>(data), length));
}

/// The smallest rectangle inside `area` holding every pixel where a and b differ.
QRect DifferingRect(const QImage& a, const QImage& b, const QRect& area) {
    int left = area.right() + 1, right = area.left() - 1;
    int top = area.bottom() + 1, bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (rowA[x] == rowB[x])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

/// A colour table and the pixels of a rectangle as indices into it.
struct CIndexedRect {
    std::vector<GifColorType> colours;
    std::vector<GifByteType> pixels;
};

/// The colours used in the rectangle, in order of appearance; false past 256.
bool IndexExactly(const QImage& image, const QRect& rect, CIndexedRect& out) {
    std::unordered_map<QRgb, GifByteType> index;
    out.pixels.reserve(std::size_t(rect.width()) * std::size_t(rect.height()));
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb colour = row[x] & 0xFFFFFF;
            auto [at, added] = index.try_emplace(colour, GifByteType(index.size()));
            if (added) {
                if (index.size() > 256)
                    return false;
                out.colours.push_back(GifColorType{GifByteType(qRed(colour)),
                                                   GifByteType(qGreen(colour)),
                                                   GifByteType(qBlue(colour))});
            }
            out.pixels.push_back(at->second);
        }
    }
    return true;
}

/// Reduces the rectangle to 256 colours with giflib's quantiser.
bool Quantise(const QImage& image, const QRect& rect, CIndexedRect& out) {
    const std::size_t count = std::size_t(rect.width()) * std::size_t(rect.height());
    std::vector<GifByteType> red(count), green(count), blue(count);
    std::size_t i = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x, ++i) {
            red[i] = GifByteType(qRed(row[x]));
            green[i] = GifByteType(qGreen(row[x]));
            blue[i] = GifByteType(qBlue(row[x]));
        }
    }
    int size = 256;
    out.colours.assign(256, GifColorType{});
    out.pixels.assign(count, 0);
    if (GifQuantizeBuffer(unsigned(rect.width()), unsigned(rect.height()), &size, red.data(),
                          green.data(), blue.data(), out.pixels.data(),
                          out.colours.data()) != GIF_OK)
        return false;
    out.colours.resize(std::size_t(size));
    // The quantiser averages colours at five bits a channel, so the canvas's pure green would
    // come out a shade off, and differ from frames stored exactly. Each entry takes instead the
    // colour most of its pixels had: the background, outlines and text keep their colours.
    std::unordered_map<std::uint64_t, int> votes;
    i = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x, ++i)
            ++votes[std::uint64_t(out.pixels[i]) << 32 | (row[x] & 0xFFFFFF)];
    }
    std::vector<int> best(out.colours.size(), 0);
    for (const auto& [key, count] : votes) {
        const std::size_t entry = std::size_t(key >> 32);
        if (count <= best[entry])
            continue;
        best[entry] = count;
        const QRgb colour = QRgb(key & 0xFFFFFF);
        out.colours[entry] = GifColorType{GifByteType(qRed(colour)), GifByteType(qGreen(colour)),
                                          GifByteType(qBlue(colour))};
    }
    return true;
}

} // namespace

CGifWriter::CGifWriter(QIODevice& device, QSize size) {
    int code = 0;
    m_gif = EGifOpen(&device, WriteToDevice, &code);
    if (!m_gif) {
        Fail("cannot start the GIF", code);
        return;
    }
    m_previous = QImage(size, QImage::Format_RGB32);
    EGifSetGifVersion(m_gif, true);
    if (EGifPutScreenDesc(m_gif, size.width(), size.height(), 8, 0, nullptr) != GIF_OK) {
        Fail("cannot write the GIF header", m_gif->Error);
        return;
    }
    // The application extension that makes viewers loop the animation forever.
    static const char kNetscape[] = "NETSCAPE2.0";
    static const GifByteType kLoopForever[] = {1, 0, 0};
    if (EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(m_gif, 11, kNetscape) != GIF_OK ||
        EGifPutExtensionBlock(m_gif, 3, kLoopForever) != GIF_OK ||
        EGifPutExtensionTrailer(m_gif) != GIF_OK)
        Fail("cannot write the GIF loop extension", m_gif->Error);
}

CGifWriter::~CGifWriter() {
    if (m_gif)
        EGifCloseFile(m_gif, nullptr);
}

bool CGifWriter::Fail(const char* what, int code) {
    if (m_error.isEmpty())
        m_error = QString("%1: %2").arg(what, GifErrorString(code));
    return false;
}

bool CGifWriter::AddFrame(const QImage& image, int delay, const QRect& changed) {
    if (!m_error.isEmpty())
        return false;
    const QImage frame = image.convertToFormat(QImage::Format_RGB32);
    QRect rect = m_frames == 0
                     ? frame.rect()
                     : DifferingRect(frame, m_previous, changed.intersected(frame.rect()));
    if (rect.isEmpty())
        rect = QRect(0, 0, 1, 1);
    if (!WriteRect(frame, rect, delay))
        return false;
    m_previous = frame;
    ++m_frames;
    return true;
}

bool CGifWriter::WriteRect(const QImage& image, const QRect& rect, int delay) {
    CIndexedRect indexed;
    // Later frames are compared with the exact picture, not with its reduced colours: the
    // pixels that quantising moved stay a shade off until they change, and a frame stores
    // only what the canvas changed.
    if (!IndexExactly(image, rect, indexed) && !Quantise(image, rect, indexed))
        return Fail("cannot reduce the colours", E_GIF_ERR_NOT_ENOUGH_MEM);

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> extension{};
    EGifGCBToExtension(&control, extension.data());
    if (EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, int(extension.size()), extension.data()) !=
        GIF_OK)
        return Fail("cannot write a GIF frame", m_gif->Error);

    // A colour table holds a power of two of entries, at least two.
    const int bits = GifBitSize(std::max(2, int(indexed.colours.size())));
    indexed.colours.resize(std::size_t(1) << bits, GifColorType{});
    ColorMapObject* map = GifMakeMapObject(1 << bits, indexed.colours.data());
    const int written =
        EGifPutImageDesc(m_gif, rect.left(), rect.top(), rect.width(), rect.height(), false, map);
    GifFreeMapObject(map);
    if (written != GIF_OK)
        return Fail("cannot write a GIF frame", m_gif->Error);
    for (int y = 0; y < rect.height(); ++y)
        if (EGifPutLine(m_gif, indexed.pixels.data() + std::size_t(y) * std::size_t(rect.width()),
                        rect.width()) != GIF_OK)
            return Fail("cannot write a GIF frame", m_gif->Error);
    return true;
}

bool CGifWriter::Finish() {
    if (!m_gif)
        return false;
    int code = 0;
    const int closed = EGifCloseFile(m_gif, &code);
    m_gif = nullptr;
    if (closed != GIF_OK)
        Fail("cannot finish the GIF", code);
    return m_error.isEmpty();
}
