#include "shell/canvaswidget.h"

#include "platform/qt/qtdc.h"
#include "scene/pictureextent.h"
#include "shell/aboutdlg.h"

#include <QBackingStore>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSettings>
#include <QWheelEvent>

namespace {

UINT VirtualKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    default:
        return CDataView::kOtherKey;
    }
}

} // namespace

bool IsModifierKey(int qtKey) {
    return qtKey == Qt::Key_Shift || qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt ||
           qtKey == Qt::Key_Meta || qtKey == Qt::Key_AltGr;
}

CCanvasWidget::CCanvasWidget(CPlayback& playback, QWidget* parent)
    : QWidget(parent), m_playback(playback), m_view(playback, *this) {
    // Every paint covers each pixel of its region from the buffer: no erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(1, 1);
    m_timer.setInterval(m_playback.TimerPeriod());
    connect(&m_timer, &QTimer::timeout, this, &CCanvasWidget::Tick);
    m_timer.start();
    m_playback.AddObserver(this);
    m_view.SetHighlightComparisons(HighlightInSettings());
    m_highlightAction = new QAction("&Highlight Comparisons", this);
    m_highlightAction->setCheckable(true);
    m_highlightAction->setChecked(m_view.HighlightsComparisons());
    m_highlightAction->setStatusTip(
        "Marks the two values of each comparison on the canvas with its question and answer");
    connect(m_highlightAction, &QAction::toggled, this, [this](bool on) {
        m_view.SetHighlightComparisons(on);
        QSettings().setValue(kHighlightKey, on);
    });
}

bool CCanvasWidget::HighlightInSettings() {
    return QSettings().value(kHighlightKey, true).toBool();
}

CCanvasWidget::~CCanvasWidget() {
    m_playback.RemoveObserver(this);
}

void CCanvasWidget::SpeedChanged() {
    // Setting the interval restarts the timer: only a different period may do that.
    if (m_timer.interval() != m_playback.TimerPeriod())
        m_timer.setInterval(m_playback.TimerPeriod());
}

void CCanvasWidget::CaseChanged() {
    m_checkpoints.Clear();
    const CUseCase* useCase = m_playback.Case();
    if (useCase) {
        QImage scratch(1, 1, QImage::Format_RGB32);
        CQtDC measure(scratch, m_look);
        m_zoom.SetExtent(PictureExtent(*useCase, measure, m_view.TitleFont()));
    } else {
        // The welcome page is shown at its own size.
        m_zoom.SetExtent({0, 0, 0, 0});
    }
    m_zoom.SetScroll({});
    emit ZoomChanged();
}

void CCanvasWidget::SetLook(ELook look) {
    if (look == m_look)
        return;
    m_look = look;
    // The title's face, and so the picture's extent, may change with the look.
    CaseChanged();
    m_view.OnSize();
    Invalidate();
}

void CCanvasWidget::SetZoom(const CCanvasZoom& zoom) {
    CCanvasZoom next = zoom;
    next.SetExtent(m_zoom.Extent());
    next.SetViewport(size());
    if (next == m_zoom)
        return;
    m_zoom = next;
    // An overlay paints over what the screen shows, which has just moved: the step is
    // finished and painted whole, as after a resize.
    m_view.OnSize();
    Invalidate();
    emit ZoomChanged();
}

RECT CCanvasWidget::GetClientRect() const {
    return m_zoom.Transform().ToPicture(rect());
}

void CCanvasWidget::InvalidateRect(const RECT& rect) {
    // Scaled, a smoothed edge is shared by the device pixels of neighbouring rectangles, and
    // an overlay repainting only its own would leave traces of the others: every paint
    // replays the picture whole.
    if (!m_zoom.Transform().IsPixelExact()) {
        Invalidate();
        return;
    }
    const QRect area = m_zoom.Transform().ToDevice(rect).intersected(this->rect());
    if (area.isEmpty())
        return;
    m_dirty += area;
    update(area);
}

void CCanvasWidget::Invalidate() {
    m_dirty = rect();
    update();
}

void CCanvasWidget::UpdateWindow() {
    if (!m_dirty.isEmpty())
        repaint(m_dirty);
}

void CCanvasWidget::ShowAboutBox() {
    CAboutDlg about(this);
    about.exec();
}

QImage CCanvasWidget::Shown() {
    QBackingStore* store = window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    // Raster backing stores are images; one that is not gets the canvas painted afresh.
    if (!device || device->devType() != QInternal::Image)
        return grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& backing = *static_cast<const QImage*>(device);
    const qreal ratio = devicePixelRatioF();
    const QRect area(QPointF(mapTo(window(), QPoint(0, 0)) * ratio).toPoint(),
                     (QSizeF(size()) * ratio).toSize());
    QImage shown = backing.copy(area).convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    return shown;
}

void CCanvasWidget::paintEvent(QPaintEvent* event) {
    const QRegion& region = event->region();
    m_dirty -= region;
    // The backing store keeps what earlier paints left outside the region, at the screen's
    // device pixels, so text and pictures come out at full resolution. The canvas draws
    // everything it has; the clip keeps the paint to the region, so an overlay touches only
    // its own objects' rectangles.
    {
        QPainter painter(this);
        painter.setClipRegion(region);
        // Far into a long step, a still picture starts from the picture saved nearest before
        // it, laid 1:1 in device pixels, and only the overlays since are painted.
        const unsigned still = m_view.StillFrame();
        unsigned at = 0;
        const QImage* saved = still == 0 ? nullptr : CheckpointUnder(still, at);
        if (saved) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(0, 0), *saved);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        // Zoomed, the picture is painted as vectors at the zoom's scale, never a scaled image.
        painter.setTransform(m_zoom.Transform().Matrix());
        CQtDC dc(painter, m_look);
        if (saved) {
            m_view.DrawStillOverlays(dc, at, still);
            m_view.DrawHighlight(dc);
        } else {
            m_view.OnDraw(dc);
        }
    }
    m_view.OnPainted();
    emit Painted();
}

const QImage* CCanvasWidget::CheckpointUnder(unsigned still, unsigned& at) {
    const unsigned wanted = CCanvasCheckpoints::CheckpointFor(still);
    if (wanted == 0)
        return nullptr;
    const qreal ratio = devicePixelRatioF();
    const CCanvasCheckpoints::CKey key{m_playback.Step(), m_zoom.Transform().Matrix(), m_look,
                                       ratio, size()};
    unsigned nearest = 0;
    const QImage* kept = m_checkpoints.Nearest(key, still, nearest);
    if (kept && nearest == wanted) {
        at = nearest;
        return kept;
    }
    // The backing store's own format, so that the paint comes out as it does on screen.
    QBackingStore* store = window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    const QImage::Format format = device && device->devType() == QInternal::Image
                                      ? static_cast<const QImage*>(device)->format()
                                      : QImage::Format_ARGB32_Premultiplied;
    QImage picture = kept ? kept->copy() : QImage((QSizeF(size()) * ratio).toSize(), format);
    picture.setDevicePixelRatio(ratio);
    {
        QPainter painter(&picture);
        painter.setClipRect(rect());
        painter.setTransform(m_zoom.Transform().Matrix());
        CQtDC dc(painter, m_look);
        if (kept)
            m_view.DrawStillOverlays(dc, nearest, wanted);
        else
            m_view.DrawStillPicture(dc, wanted);
    }
    m_checkpoints.Keep(wanted, std::move(picture));
    return m_checkpoints.Nearest(key, wanted, at);
}

void CCanvasWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_zoom.SetViewport(size());
    m_view.OnSize();
    // A fitted picture changes its scale with the canvas: all of it is painted anew.
    if (m_zoom.Scale() != 1.0)
        Invalidate();
    emit ZoomChanged();
}

void CCanvasWidget::wheelEvent(QWheelEvent* event) {
    CCanvasZoom zoom = m_zoom;
    const int delta = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        if (delta > 0)
            zoom.ZoomIn();
        else if (delta < 0)
            zoom.ZoomOut();
    } else {
        const QPoint step = event->angleDelta() / 2;
        zoom.SetScroll(zoom.Scroll() - (event->modifiers() & Qt::ShiftModifier
                                            ? QPoint(step.y(), step.x())
                                            : step));
    }
    SetZoom(zoom);
    event->accept();
}

void CCanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_view.OnLButtonUp();
    else if (event->button() == Qt::RightButton)
        m_view.OnRButtonUp();
    QWidget::mouseReleaseEvent(event);
}

void CCanvasWidget::keyPressEvent(QKeyEvent* event) {
    const UINT key = VirtualKey(event->key());
    if (key != CDataView::kOtherKey) {
        m_view.OnKeyDown(key);
        event->accept();
        return;
    }
    // Other keys stop autoplay too, but go on to the window; a modifier alone is the start
    // of a shortcut, not a key of its own.
    if (!IsModifierKey(event->key()))
        m_view.OnKeyDown(CDataView::kOtherKey);
    QWidget::keyPressEvent(event);
}
