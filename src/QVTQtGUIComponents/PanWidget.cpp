/*
 * Keeps a pan position and draws it as a needle over a prepared base image. A new position is
 * stored first, then RequestSliderPixmapUpdate is emitted; Init connects that signal to the
 * rebuild of the needle path, which ends in a repaint. Painting only strokes the path it finds.
 * Mouse events go through the base class's gesture functions, and the three gesture overrides turn
 * a drag into relative changes of the position.
 */
#include "QVTQtGUIComponents/PanWidget.h"

#include "QVTQtGUIComponents/EyebrowSliderClipRegion.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace PanWidgetDetail
{
// The arc spans 60 degrees: sin 30 degrees with pi as the drawings take it.
const double SIN_30 = std::sin(30.0 * 3.141592654 / 180.0);
// SIN_30 is the sine of half this angle (here in radians), so the two have to change together.
constexpr double ARC_ANGLE = 1.0471975513333334;
constexpr double FULL_TRAVEL_PIXELS = 270.0;
constexpr double FINE_FACTOR = 0.125;
constexpr int NEEDLE_WIDTH = 4;
// Shared by the needle's circle and the clip region, which keeps the two lined up.
constexpr int ARC_TOP = 10;
} // namespace PanWidgetDetail

cPanWidget::cPanWidget(int controlFlags, QWidget *parent) : cUserControl(controlFlags, parent)
{
    mPosition.store(1.0f);
    EnableExternalControlEffect(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
}

cPanWidget::~cPanWidget()
{
    SignalDeletion();
}

void cPanWidget::PrimaryInit()
{
    mReportPressTimes = false;
    mMouseMoveControlEnabled = true;
    mSavedCursorPosition = QPoint();
    mLastPoint = QPoint();
}

void cPanWidget::Init()
{
    // Signal to signal: a connection change also rebuilds the needle, and the repaint that follows
    // picks the other colour.
    connect(this, &cUserControl::ConnectionChanged, this, &cPanWidget::RequestSliderPixmapUpdate,
            Qt::UniqueConnection);
    // Emitted on another thread, the signal is queued to the GUI thread, so the path is never
    // rebuilt while paintEvent strokes it. The unique flag keeps a repeated Init from doubling the
    // work.
    connect(this, &cPanWidget::RequestSliderPixmapUpdate, this, &cPanWidget::UpdateSliderPath,
            Qt::UniqueConnection);
    DisconnectedFromExternalControl();
    DisplayAsDisconnectedFromExternalControl();
    UpdateSizes();
}

void cPanWidget::UpdateSizes()
{
    updateGeometry();
    GetBasePixmaps();
    UpdateSliderClipPath();
    UpdateSliderPath();
}

void cPanWidget::resizeEvent(QResizeEvent *event)
{
    cUserControl::resizeEvent(event);
    UpdateSizes();
}

void cPanWidget::GetBasePixmaps()
{
    auto *factory = cGraphicsFactory::Instance();
    using tBase = cProjectGraphicsFactory::PanWidgetBase;
    mInactive = factory->GetImage<tBase>(size(), QStringLiteral("PAN_INACTIVE"));
    mActive = factory->GetImage<tBase>(size(), QStringLiteral("PAN_ACTIVE"));
    mDisabled = factory->GetImage<tBase>(size(), QStringLiteral("PAN_DISABLED"));
}

void cPanWidget::UpdateSliderPath()
{
    using namespace PanWidgetDetail;
    const int half = width() / 2;
    // At width 70, half is 35 and the radius 27 / 0.5 + 4 = 58. The circle then starts at y 10 and
    // has its centre at y 68, the point where the needle's line ends below (54 + 14).
    const double r = (half - 8) / SIN_30 + 4;
    const QRectF circle(half - r, ARC_TOP, 2 * r, 2 * r);
    // Qt counts degrees anticlockwise from three o'clock: position 0 gives 120 (left), 0.5 gives
    // 90 (top) and 1 gives 60 (right).
    const double angle = 120.0 - 60.0 * double(GetPosition());
    auto path = std::make_unique<QPainterPath>();
    path->arcMoveTo(circle, angle);
    path->lineTo(half, (half - 8) / SIN_30 + 14);
    mSliderPath = std::move(path);
    update();
}

void cPanWidget::UpdateSliderClipPath()
{
    mClipRegion = CreateEyebrowSliderClipRegion(size(), PanWidgetDetail::ARC_ANGLE, 8, 3, PanWidgetDetail::ARC_TOP);
}

void cPanWidget::SetCurrentPos(float position)
{
    const float old = GetPosition();
    UpdateToPos(position);
    // Compared after storing, so listeners hear only of real changes, while the needle is
    // requested even for an equal value.
    if (GetPosition() != old)
        emit PositionChanged(GetPosition());
}

void cPanWidget::UpdateToPos(float position)
{
    mPosition.store(position);
    emit RequestSliderPixmapUpdate();
}

void cPanWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const bool connected = IsDisplayedAsConnected();
    const QImage &base = !isEnabled() ? mDisabled : connected ? mActive : mInactive;
    if (!base.isNull())
        painter.drawImage(0, 0, base);
    // A disabled control shows its base image alone; the path is null until the first rebuild.
    if (!isEnabled() || mSliderPath == nullptr)
        return;
    painter.setClipRegion(mClipRegion);
    QPen pen(connected ? QColor(255, 255, 0) : QColor(255, 0, 0));
    pen.setWidth(PanWidgetDetail::NEEDLE_WIDTH);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.strokePath(*mSliderPath, pen);
}

void cPanWidget::changeEvent(QEvent *event)
{
    cUserControl::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void cPanWidget::mousePressEvent(QMouseEvent *event)
{
    MousePressToGesture(event);
}

void cPanWidget::mouseMoveEvent(QMouseEvent *event)
{
    MouseMoveToGesture(event);
}

void cPanWidget::mouseReleaseEvent(QMouseEvent *event)
{
    MouseReleaseToGesture(event);
}

void cPanWidget::BeginGesture(QPoint point)
{
    if (mMouseMoveControlEnabled)
    {
        mSavedCursorPosition = QCursor::pos();
        setCursor(Qt::BlankCursor);
    }
    if (mReportPressTimes)
        emit MousePressTime(long(QDateTime::currentMSecsSinceEpoch()));
    mLastPoint = point;
    // Forced mouse control overrides a suspension. A press that leaves no drag running toggles the
    // connection below instead.
    if (!mDragging && (IsMouseControlForced() || !IsMouseControlSuspended()))
    {
        mDragging = true;
        emit DraggingChanged(true);
    }
    if (!mDragging)
        PublicToggleConnection();
    else if (IsShownAsConnectedWhileDragged())
        DisplayAsConnectedToExternalControl();
    emit Pressed();
}

void cPanWidget::UpdateGesture(QPoint point)
{
    if (!mDragging || !mMouseMoveControlEnabled)
        return;
    // Screen y grows downwards, hence the minus. Moving 20 right and 7 up gives 27, which is 0.1
    // of the travel, or 0.0125 with fine adjustment.
    const int delta = (point.x() - mLastPoint.x()) - (point.y() - mLastPoint.y());
    mLastPoint = point;
    double change = delta / PanWidgetDetail::FULL_TRAVEL_PIXELS;
    if (IsFineAdjustment())
        change *= PanWidgetDetail::FINE_FACTOR;
    const float old = GetPosition();
    // The last point has already moved on, so travel beyond an end is not saved up and turning
    // back takes effect at once.
    const float moved = float(std::min(1.0, std::max(0.0, old + change)));
    if (moved == old)
        return;
    mPosition.store(moved);
    emit PositionChanged(moved);
    emit RequestSliderPixmapUpdate();
}

void cPanWidget::EndGesture(QPoint)
{
    if (mMouseMoveControlEnabled)
    {
        // Moved while still hidden, so the pointer reappears where the drag began.
        QCursor::setPos(mSavedCursorPosition);
        unsetCursor();
    }
    if (mDragging)
    {
        mDragging = false;
        emit DraggingChanged(false);
    }
    if (IsShownAsConnectedWhileDragged())
        DisplayAsDisconnectedFromExternalControl();
    emit Released();
}
