#pragma once

#include <QImage>
#include <QString>

class QIODevice;
struct GifFileType;

/// Writes an animated, endlessly looping GIF to a device, one frame at a time. Each frame
/// stores only the rectangle where it differs from the frame before (drawn over it), with a
/// colour table of the colours used there; past 256 colours the rectangle is quantised.
class CGifWriter {
public:
    /// Starts the file: header, screen of `size` and the loop extension. The device must be
    /// open for writing and outlive the writer; check Error() for a failed start.
    CGifWriter(QIODevice& device, QSize size);
    ~CGifWriter();
    CGifWriter(const CGifWriter&) = delete;
    CGifWriter& operator=(const CGifWriter&) = delete;

    /// Appends image (of the screen's size) shown for `delay` hundredths of a second.
    /// `changed` bounds where it may differ from the previous frame; only pixels inside it
    /// are compared. A frame equal to the one before is kept as a single pixel, so that the
    /// animation keeps its timing. False once writing has failed.
    bool AddFrame(const QImage& image, int delay, const QRect& changed);
    /// Writes the trailer. False, with Error() set, when any write failed.
    bool Finish();
    /// Why writing failed; empty while it has not.
    const QString& Error() const { return m_error; }
    int FrameCount() const { return m_frames; }

private:
    bool Fail(const char* what, int code);
    bool WriteRect(const QImage& image, const QRect& rect, int delay);

    GifFileType* m_gif = nullptr;
    QImage m_previous;
    QString m_error;
    int m_frames = 0;
};
