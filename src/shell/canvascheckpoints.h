#pragma once

#include "platform/dc.h"

#include <QImage>
#include <QSize>
#include <QTransform>

#include <cstddef>
#include <vector>

/// Saved pictures of still positions far into one step, so that standing on an operation of
/// a long library call paints the nearest saved picture and only the overlays after it, not
/// every overlay since the step began. Each is the picture at an overlay that is a multiple
/// of kSpan, in device pixels at the canvas's zoom, look, device pixel ratio and size (the
/// key): laid over the canvas 1:1, it is exactly what a full paint gives, never scaled. A
/// key other than the kept one forgets them all, as does Clear (another case).
///
/// Memory is bounded: at most kMaxPictures are kept, the least recently used going first.
/// A picture takes width x height x ratio^2 x 4 bytes: 8.3 MB at 1920 x 1080 and a ratio of
/// 1, so at most about 50 MB there (Bytes() tells, and the operation benchmark reports it).
class CCanvasCheckpoints {
public:
    static constexpr unsigned kSpan = 128;
    static constexpr std::size_t kMaxPictures = 6;

    struct CKey {
        int step = -1;
        QTransform matrix;
        ELook look = ELook::Classic;
        qreal ratio = 1;
        QSize size;
        bool operator==(const CKey&) const = default;
    };

    /// The overlay a picture would be saved at for a still picture at `frame`: the multiple
    /// of kSpan at or below it; 0 when it is too near the step's start to need one.
    static unsigned CheckpointFor(unsigned frame) { return frame / kSpan * kSpan; }

    /// The kept picture at the highest overlay at or below `frame` for `key`, with its
    /// overlay; null for none. Forgets every picture when the key is not the kept one.
    const QImage* Nearest(const CKey& key, unsigned frame, unsigned& at);
    /// Keeps `picture` as the one at overlay `frame` under the current key.
    void Keep(unsigned frame, QImage picture);
    void Clear();
    std::size_t Count() const { return m_pictures.size(); }
    /// What the kept pictures take, in bytes.
    std::size_t Bytes() const;

private:
    struct CPicture {
        unsigned frame = 0;
        QImage image;
        unsigned long long lastUse = 0;
    };
    CKey m_key;
    std::vector<CPicture> m_pictures;
    unsigned long long m_uses = 0;
};
