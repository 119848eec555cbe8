/*
 * Draws an endless knob from ready-made images and turns mouse drags into deltas. A delta moves
 * the angle, which wraps at 360 degrees, and goes to every registered listener. Painting works
 * from two cached layers: bodies made for the widget's size, and a pointer that is turned again
 * only after its valid flag has been cleared. The link to an external control is only requested
 * here by signals; the attached state changes when ConnectedToExternalControl or
 * DisconnectedFromExternalControl is called.
 */
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"

#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QCursor>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QThread>

#include <cmath>

namespace InfiniteRotaryDetail
{
constexpr int MINIMUM_SIDE = 15;
constexpr int POINTER_OFFSET_BASE = 45;

// The image centred on a transparent pixmap of the size; offsets are 0
// where the image is not smaller than the widget.
QPixmap CentredBody(const QImage &image, const QSize &size)
{
    if (size.isEmpty())
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    if (!image.isNull())
    {
        QPainter painter(&pixmap);
        // An image 40 wide in a widget 100 wide starts at x = 30. A larger one starts at 0 and is
        // cut off at the right and bottom.
        const int x = image.width() < size.width() ? (size.width() - image.width()) / 2 : 0;
        const int y = image.height() < size.height() ? (size.height() - image.height()) / 2 : 0;
        painter.drawImage(x, y, image);
    }
    return pixmap;
}
} // namespace InfiniteRotaryDetail

cInfiniteRotaryWidget::cInfiniteRotaryWidget(int controlFlags, QWidget *parent) : QWidget(parent)
{
    PrimaryInit(controlFlags);
}

cInfiniteRotaryWidget::cInfiniteRotaryWidget(const sAffinePotImages *images, int controlFlags, bool fixedSize,
                                             QWidget *parent)
    : QWidget(parent)
{
    PrimaryInit(controlFlags);
    Init(images, fixedSize);
}

cInfiniteRotaryWidget::~cInfiniteRotaryWidget() = default;

void cInfiniteRotaryWidget::PrimaryInit(int controlFlags)
{
    mAttachable = (controlFlags & cUserControl::FLAG_EXTERNAL_CONNECT) != 0;
    mAngle.store(0);
    mTurnedPointerValid.store(false);
    mDragging = false;
    mAttached = false;
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    UpdateRadius();
}

void cInfiniteRotaryWidget::UpdateRadius()
{
    // A widget of 100 by 50 gets radius 22, diameter 44, left 28 and top 3. These values hold only
    // while there are no images; CreateRotaryFromImages replaces them.
    mRadius = std::floor(0.45 * qMin(width(), height()));
    mDiameter = 2 * mRadius;
    mTop = height() / 2 - mRadius;
    mLeft = width() / 2 - mRadius;
}

void cInfiniteRotaryWidget::Init(const sAffinePotImages *images, bool fixedSize)
{
    // Only the pointer is kept, and it is read again on paint, resize and each delta, so the
    // images must outlive their use here. It is set before setFixedSize, which can lead straight
    // into resizeEvent.
    mImages = images;
    if (fixedSize && images != nullptr)
    {
        setFixedSize(images->mOff.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // The unique connection lets Init run again without CreateRotary being called several times
    // for each signal.
    connect(this, &cInfiniteRotaryWidget::RequestPixmapUpdate, this, &cInfiniteRotaryWidget::CreateRotary,
            Qt::UniqueConnection);
    emit RequestPixmapUpdate();
}

void cInfiniteRotaryWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cInfiniteRotaryWidget::CreateRotary()
{
    if (mImages != nullptr)
        CreateRotaryFromImages();
}

void cInfiniteRotaryWidget::CreateRotaryFromImages()
{
    using InfiniteRotaryDetail::CentredBody;
    // Index 0 is the off body, 1 the on body, 2 the disabled overlay; PaintImagedRotary relies on
    // this order.
    std::unique_ptr<QPixmap[]> bodies(new QPixmap[3]);
    bodies[0] = CentredBody(mImages->mOff, size());
    bodies[1] = CentredBody(mImages->mOn, size());
    bodies[2] = CentredBody(mImages->mDisabled, size());
    mBodies = std::move(bodies);
    // The pointer's square comes from the image width alone: 31 pixels give radius 15 and a side
    // of 30.
    mRadius = std::floor(0.5 * mImages->mPointer.width());
    mDiameter = 2 * mRadius;
    mLeft = mImages->mX;
    mTop = mImages->mY;
    const int side = int(mDiameter);
    if (side <= 0)
    {
        mPointerPixmap = QPixmap();
    }
    else
    {
        QPixmap pointer(side, side);
        pointer.fill(Qt::transparent);
        QPainter painter(&pointer);
        cDrawingUtility::SetHighQuality(painter);
        painter.translate(mRadius, mRadius);
        // An offset of 45 leaves the pointer image as it is; 90 turns it 45 degrees clockwise
        // about its centre.
        painter.rotate(int(mImages->mPointerOffset) - InfiniteRotaryDetail::POINTER_OFFSET_BASE);
        painter.translate(-mRadius, -mRadius);
        painter.drawImage(0, 0, mImages->mPointer);
        painter.end();
        mPointerPixmap = pointer;
    }
    mTurnedPointerValid.store(false);
    cDrawingUtility::Update(this);
}

void cInfiniteRotaryWidget::ApplyDelta(short delta)
{
    const int step = mImages != nullptr ? int(mImages->mStep) : 0;
    int current = mAngle.load();
    int angle = 0;
    do
    {
        // The double remainder keeps the angle in 0 to 359 for negative turns too: 10 with a
        // change of -20 gives -10, then 350. If another thread changed the angle meanwhile, the
        // exchange fails, reloads current and the sum is done again, so no step is lost.
        angle = ((current + int(delta) * step) % 360 + 360) % 360;
    } while (!mAngle.compare_exchange_weak(current, angle));
    // A delta of 0, a whole turn or a missing image set leaves the angle as it was, but the
    // listeners below still get the delta.
    if (angle != current)
    {
        mTurnedPointerValid.store(false);
        cDrawingUtility::Update(this);
        emit PositionChanged(float(angle));
    }
    QMutexLocker lock(&mListenerMutex);
    // Records who holds the mutex, so that a listener that registers or unregisters from inside
    // DeltaChanged is deferred instead of locking again.
    mNotifyingThread.store(QThread::currentThread());
    for (int i = 0; i < mListeners.size(); ++i)
        mListeners[i]->DeltaChanged(this, delta);
    mNotifyingThread.store(nullptr);
    // Applied in call order once the loop is over, so the list never changes while it is walked. A
    // listener that unregisters during the pass can therefore still receive this delta.
    for (const auto &change : qAsConst(mDeferred))
    {
        if (change.second)
            AddListener(change.first);
        else
            RemoveListener(change.first);
    }
    mDeferred.clear();
}

short cInfiniteRotaryWidget::GetDeltaValue()
{
    // Reading also clears, so a drag step is handed out once and 0 means no movement since. Steps
    // aren't summed: a newer one overwrites an unread one.
    return mLatestDelta.exchange(0);
}

void cInfiniteRotaryWidget::AddListener(cDeltaChangeListener *listener)
{
    // The caller holds mListenerMutex. Refusing duplicates means one call per delta for each
    // listener.
    if (listener != nullptr && !mListeners.contains(listener))
        mListeners.append(listener);
}

void cInfiniteRotaryWidget::RemoveListener(cDeltaChangeListener *listener)
{
    mListeners.removeAll(listener);
}

void cInfiniteRotaryWidget::ListenToDeltaChanges(cDeltaChangeListener *listener)
{
    if (listener == nullptr)
        return;
    // Reading this without the mutex is enough: it can equal the current thread only if this
    // thread stored it.
    if (mNotifyingThread.load() == QThread::currentThread())
    {
        // Called from a listener: the mutex is already held by this thread.
        mDeferred.append(qMakePair(listener, true));
        return;
    }
    QMutexLocker lock(&mListenerMutex);
    AddListener(listener);
}

void cInfiniteRotaryWidget::StopListeningToDeltaChanges(cDeltaChangeListener *listener)
{
    if (listener == nullptr)
        return;
    if (mNotifyingThread.load() == QThread::currentThread())
    {
        mDeferred.append(qMakePair(listener, false));
        return;
    }
    QMutexLocker lock(&mListenerMutex);
    RemoveListener(listener);
}

int cInfiniteRotaryWidget::ListenerCount() const
{
    QMutexLocker lock(&mListenerMutex);
    return mListeners.size();
}

void cInfiniteRotaryWidget::SetExternalControlSuspended(bool suspended)
{
    mExternalControlSuspended = suspended;
    if (suspended && mAttached)
        emit DisconnectionRequested();
}

void cInfiniteRotaryWidget::PublicToggleConnection()
{
    if (mAttachable && !mExternalControlSuspended)
        emit ToggleConnection();
}

void cInfiniteRotaryWidget::PublicRequestConnection()
{
    if (mAttachable && !mExternalControlSuspended)
        emit ConnectionRequested();
}

void cInfiniteRotaryWidget::PublicRequestDisconnection()
{
    // Not gated like the two requests above, so a knob can still be released while external
    // control is suspended.
    emit DisconnectionRequested();
}

void cInfiniteRotaryWidget::ConnectedToExternalControl()
{
    if (mAttached)
        return;
    mAttached = true;
    cDrawingUtility::Update(this);
    emit ConnectionChanged(true);
}

void cInfiniteRotaryWidget::DisconnectedFromExternalControl()
{
    if (!mAttached)
        return;
    mAttached = false;
    cDrawingUtility::Update(this);
    emit ConnectionChanged(false);
}

QSize cInfiniteRotaryWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cInfiniteRotaryWidget::minimumSizeHint() const
{
    return QSize(InfiniteRotaryDetail::MINIMUM_SIDE, InfiniteRotaryDetail::MINIMUM_SIDE);
}

void cInfiniteRotaryWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mPressPosition = QCursor::pos();
    setCursor(Qt::BlankCursor);
    mLastPoint = event->localPos().toPoint();
    // Suspended mouse control stops the drag only; the press still asks to toggle the connection.
    mDragging = !mMouseControlSuspended;
    PublicToggleConnection();
}

void cInfiniteRotaryWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mDragging)
        return;
    const QPoint point = event->localPos().toPoint();
    // Right and up count as positive: from (10, 10) to (13, 6) gives 3 + 4 = 7, while equal moves
    // right and down cancel out.
    const short delta = short((point.x() - mLastPoint.x()) + (mLastPoint.y() - point.y()));
    mLastPoint = point;
    // Stored before ApplyDelta so that a listener can already fetch it with GetDeltaValue.
    mLatestDelta.store(delta);
    ApplyDelta(delta);
}

void cInfiniteRotaryWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Puts the hidden cursor back where the press began, however far the drag went.
    QCursor::setPos(mPressPosition);
    unsetCursor();
    mDragging = false;
}

void cInfiniteRotaryWidget::CalculateRotatedRotary()
{
    const int side = int(mDiameter);
    if (side <= 0)
    {
        mTurnedPointer = QPixmap();
        return;
    }
    QPixmap turned(side, side);
    turned.fill(Qt::transparent);
    if (mPointerPixmap.isNull())
    {
        mTurnedPointer = turned;
        return;
    }
    // Set before the angle is read: a turn arriving during the drawing clears the flag again and
    // the next paint catches up. Setting it afterwards could hide that turn.
    mTurnedPointerValid.store(true);
    QPainter painter(&turned);
    cDrawingUtility::SetHighQuality(painter);
    painter.translate(mRadius, mRadius);
    painter.rotate(mAngle.load());
    painter.translate(-mRadius, -mRadius);
    painter.drawPixmap(0, 0, mPointerPixmap);
    painter.end();
    mTurnedPointer = turned;
}

void cInfiniteRotaryWidget::PaintImagedRotary(QPainter &painter)
{
    if (!mBodies)
        CreateRotaryFromImages();
    const QPoint pointerAt{int(mLeft), int(mTop)};
    const QPoint origin;
    const auto draw = [&painter](const QPoint &at, const QPixmap &pixmap) {
        if (!pixmap.isNull())
            painter.drawPixmap(at, pixmap);
    };
    // A disabled knob shows the overlay on the off body, without a pointer, even while attached.
    if (!isEnabled())
    {
        draw(origin, mBodies[0]);
        draw(origin, mBodies[2]);
        return;
    }
    draw(origin, mAttached ? mBodies[1] : mBodies[0]);
    draw(pointerAt, mTurnedPointer);
}

void cInfiniteRotaryWidget::paintEvent(QPaintEvent *)
{
    if (!mTurnedPointerValid.load())
        CalculateRotatedRotary();
    if (mImages == nullptr)
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    PaintImagedRotary(painter);
}

void cInfiniteRotaryWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The bodies are pixmaps of the widget's size, so a new size means building them again.
    if (mImages != nullptr)
        CreateRotaryFromImages();
    else
        UpdateRadius();
}
