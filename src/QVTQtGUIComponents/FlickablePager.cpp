/*
 * Shows one page at a time and turns to another by swipe or by a press on a dot. A state machine
 * moves between resting on a page, dragging and animating, driven by signals the pager sends to
 * itself. A drag area lying over the pages sees the mouse first and, while a page rests, passes
 * events on to the control underneath. During a turn the real page is hidden and an overlay draws
 * grabbed pictures of the pages instead. The state handlers read the target page, direction and
 * drag distance, so these must be set before the signal that triggers them is emitted.
 */
#include "QVTQtGUIComponents/FlickablePager.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>
#include <QTimer>
#include <QtMath>

#include <cmath>

namespace FlickablePagerDetail
{
constexpr int FRAME_MS = 20;
// Time for the turn value to move by 1, so a 20 ms frame moves it by 0.05.
constexpr double FULL_TURN_MS = 400.0;
constexpr int DOT_SIDE = 10;
constexpr int DOT_GAP = 30;
constexpr int DOT_MARGIN = 15;
// A swipe must pass a quarter of the width to turn the page: more than 100 pixels on a pager 400
// wide.
constexpr float TURN_THRESHOLD = 0.25f;
const QPoint FAR_AWAY(-1000, -1000);

QPixmap Dot(const QString &style)
{
    return QPixmap::fromImage(
        cGraphicsFactoryInterface<cProjectGraphicsFactory>::Instance()->GetImage<cProjectGraphicsFactory::FlickablePagerDot>(
            QSize(DOT_SIDE, DOT_SIDE), style));
}

// Whole pixels, halves upward.
int Whole(double value)
{
    return int(std::floor(value + 0.5));
}
} // namespace FlickablePagerDetail

cFlickablePagerTransition::cFlickablePagerTransition(QWidget *parent)
    : QWidget(parent), mAnimationTimer(new QTimer(this))
{
    // Shared ownership lets the lambda be copied into mClock and keeps the timer alive as long as
    // the clock is.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    mClock = [timer]() { return timer->elapsed(); };
    mLastFrame = mClock();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(mAnimationTimer, &QTimer::timeout, this, &cFlickablePagerTransition::UpdateAnimation);
}

void cFlickablePagerTransition::SetClock(tClock clock)
{
    if (clock)
        mClock = std::move(clock);
    // Restarted even when no clock was given, because times from two different clocks cannot be
    // subtracted.
    mLastFrame = mClock();
}

void cFlickablePagerTransition::CreatePixmaps(QWidget *previous, QWidget *current, QWidget *next)
{
    // A missing page leaves a null pixmap, which the drawing code skips. With two pages, previous
    // and next can be the same page.
    mPreviousPage = previous != nullptr ? previous->grab() : QPixmap();
    mCurrentPage = current != nullptr ? current->grab() : QPixmap();
    mNextPage = next != nullptr ? next->grab() : QPixmap();
}

void cFlickablePagerTransition::Animate(float start, float end)
{
    mValue = start;
    mTarget = end;
    // Without this, the time spent idle before the start would count towards the first step.
    mLastFrame = mClock();
    mAnimationTimer->start(FlickablePagerDetail::FRAME_MS);
}

void cFlickablePagerTransition::StopAnimation()
{
    mAnimationTimer->stop();
}

bool cFlickablePagerTransition::IsAnimating() const
{
    return mAnimationTimer->isActive();
}

void cFlickablePagerTransition::SetValue(float value)
{
    mValue = value;
    cDrawingUtility::Update(this);
}

QPointF cFlickablePagerTransition::RotateClockwise(const QPointF &point, float angle)
{
    return QPointF(point.x() * std::cos(angle) + point.y() * std::sin(angle),
                   -point.x() * std::sin(angle) + point.y() * std::cos(angle));
}

void cFlickablePagerTransition::UpdateAnimation()
{
    const qint64 now = mClock();
    // The step follows elapsed time, not the number of ticks, so late timer events do not slow the
    // turn. Going from 0.3 to 1 takes about 280 ms.
    const float step = float(double(now - mLastFrame) / FlickablePagerDetail::FULL_TURN_MS);
    mLastFrame = now;
    if (step > std::fabs(mValue - mTarget))
    {
        mAnimationTimer->stop();
        // Goes back to 0 rather than to the target, and before the signal: the pager reads this
        // value as it leaves the animating state and uses it as the starting point of the next
        // drag.
        mValue = 0.0f;
        emit AnimationComplete();
        return;
    }
    mValue += mTarget > mValue ? step : -step;
    cDrawingUtility::Update(this);
}

void cFlickablePagerTransition::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    RotationTransition(painter);
}

// Draws two neighbouring faces of a turning box. A positive value brings in the next page from the
// right, a negative one the previous page from the left; at 0 the current page lies flat.
void cFlickablePagerTransition::RotationTransition(QPainter &painter)
{
    const double w = mCurrentPage.width();
    const double half = w / 2.0;
    const double v = mValue;
    // QPixmap::transformed drops any translation from its result, so the left edge of each face
    // has to be computed separately below.
    const auto turned = [](const QPixmap &pixmap, const QTransform &transform) {
        return pixmap.isNull() ? QPixmap() : pixmap.transformed(transform, Qt::SmoothTransformation);
    };
    const auto draw = [&painter](double x, const QPixmap &pixmap) {
        if (!pixmap.isNull())
            painter.drawPixmap(int(float(x)), 0, pixmap);
    };
    if (v > 0)
    {
        // Maps 0..1 onto a quarter turn: 0 gives 0 degrees, 0.5 gives 60 and 1 gives 90.
        const double theta = std::acos(1.0 - v);
        QTransform current;
        current.translate(w, 0);
        current.rotateRadians(theta, Qt::YAxis);
        current.translate(-w, 0);
        QTransform next;
        next.rotateRadians(theta - M_PI / 2, Qt::YAxis);
        // The offsets keep the two faces joined at one edge. With w = 400 and v = 0.5, the current
        // page starts near -73 and is about 200 wide, and the next one starts near 127.
        draw(half - half * std::cos(theta) - half * std::sin(theta), turned(mCurrentPage, current));
        draw(half - half * std::sin(theta) + half * std::cos(theta), turned(mNextPage, next));
    }
    else
    {
        // The mirror image of the branch above: at v = -0.5 and w = 400 the previous page starts
        // near -73 and the current one near 273.
        const double theta = std::acos(1.0 + v);
        QTransform current;
        current.rotateRadians(-theta, Qt::YAxis);
        QTransform previous;
        previous.translate(w, 0);
        previous.rotateRadians(M_PI / 2 - theta, Qt::YAxis);
        previous.translate(-w, 0);
        draw(half - half * std::cos(theta) + half * std::sin(theta), turned(mCurrentPage, current));
        draw(half - half * std::sin(theta) - half * std::cos(theta), turned(mPreviousPage, previous));
    }
}

void cFlickablePagerTransition::TranslateAndShrinkTransition(QPainter &painter)
{
    const double magnitude = std::fabs(mValue);
    double scale = 0.9;
    if (magnitude > 0 && magnitude < 0.25)
        scale = 1 - 0.4 * magnitude;
    else if (magnitude > 0.75)
        scale = 0.6 + 0.4 * magnitude;
    const QSize size(qRound(mCurrentPage.width() * scale), qRound(mCurrentPage.height() * scale));
    const double wp = width();
    const QPixmap *pages[3] = {&mPreviousPage, &mCurrentPage, &mNextPage};
    for (int i = 0; i < 3; ++i)
    {
        const int left = int(-mValue * wp + (i - 1) * wp);
        if (left > -wp && left < wp && !pages[i]->isNull())
            painter.drawPixmap(QRect(QPoint(left, 0), size), *pages[i]);
    }
}

cFlickablePager::cFlickablePager(QWidget *parent)
    : QWidget(parent), mStateMachine(new QStateMachine(this)), mDragArea(new QWidget(this)),
      mTransition(new cFlickablePagerTransition(this))
{
    connect(mTransition, &cFlickablePagerTransition::AnimationComplete, this, &cFlickablePager::PageTransitionComplete);
    mTransition->hide();
    mDragArea->setObjectName(QStringLiteral("FlickablePagerDragArea"));
    mDragArea->installEventFilter(this);
    mDotImage = FlickablePagerDetail::Dot(QStringLiteral("OFF"));
    mCurrentDotImage = FlickablePagerDetail::Dot(QStringLiteral("ON"));

    auto *onAPage = new QState(mStateMachine);
    auto *animating = new QState(mStateMachine);
    auto *dragging = new QState(mStateMachine);
    connect(onAPage, &QState::entered, this, &cFlickablePager::OnAPageEntered);
    connect(onAPage, &QState::exited, this, &cFlickablePager::OnAPageExited);
    connect(animating, &QState::entered, this, &cFlickablePager::FinishTransitionToPageEntered);
    connect(animating, &QState::exited, this, &cFlickablePager::FinishTransitionToPageExited);
    onAPage->addTransition(this, &cFlickablePager::PageButtonPressed, animating);
    onAPage->addTransition(this, &cFlickablePager::HorizontalMouseDrag, dragging);
    animating->addTransition(this, &cFlickablePager::PageTransitionComplete, onAPage);
    // A press during the animation catches the moving page, and the drag carries on from the value
    // it had reached.
    animating->addTransition(this, &cFlickablePager::DragAreaMouseDown, dragging);
    dragging->addTransition(this, &cFlickablePager::DragAreaMouseUp, animating);
    // The third argument is the source state, not a target. The transition therefore stays in
    // dragging and runs its handler on each move without leaving or re-entering the state.
    auto *follow = new QSignalTransition(this, &cFlickablePager::DragAreaMouseMove, dragging);
    connect(follow, &QSignalTransition::triggered, this, &cFlickablePager::PartialTransitionMouseMove);
    mStateMachine->setInitialState(onAPage);
    // The machine enters its first state only once the event loop runs, so pages added right after
    // construction are already there when OnAPageEntered is called.
    mStateMachine->start();
}

cFlickablePager::~cFlickablePager()
{
    mStateMachine->stop();
}

QWidget *cFlickablePager::AddPage()
{
    auto *page = new QWidget(this);
    page->setGeometry(0, 0, width(), qMax(0, height() - DOT_STRIP_HEIGHT));
    mPages.append(page);
    page->setVisible(mPages.size() == 1);
    // The first page of a pager that is already resting shows at once.
    if (mPages.size() == 1 && mCurrentPage < 0 && mStateMachine->isRunning())
        mCurrentPage = 0;
    // A new child goes on top of its siblings, so the drag area must be raised again or the page
    // would take the mouse events itself.
    mDragArea->raise();
    emit PageAdded();
    return page;
}

QRect cFlickablePager::GetPageButtonRect(int index) const
{
    using namespace FlickablePagerDetail;
    const int n = mPages.size();
    const int dw = mCurrentDotImage.width();
    const int dh = mCurrentDotImage.height();
    const int centre = width() / 2;
    // Half the width of the whole row, with one gap fewer than dots. Three dots of 10 on a pager
    // 400 wide span 90, so they start at 155, 195 and 235.
    const int halfSpan = (n * dw + DOT_GAP * n - DOT_GAP) / 2;
    const int left = centre - halfSpan + index * (dw + DOT_GAP);
    const int top = height() - (DOT_STRIP_HEIGHT + dh) / 2;
    return QRect(left, top, dw, dh);
}

void cFlickablePager::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect area(0, 0, width(), qMax(0, height() - DOT_STRIP_HEIGHT));
    mDragArea->setGeometry(area);
    // Hidden pages are resized as well, so the pictures grabbed for a turn have the right size.
    for (QWidget *page : qAsConst(mPages))
        page->setGeometry(area);
    mTransition->setGeometry(area);
}

void cFlickablePager::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    for (int index = 0; index < mPages.size(); ++index)
    {
        // mCurrentPage changes only when a turn has finished, so the old dot stays lit until then.
        const QPixmap &dot = index == mCurrentPage ? mCurrentDotImage : mDotImage;
        if (!dot.isNull())
            painter.drawPixmap(GetPageButtonRect(index), dot);
    }
}

void cFlickablePager::mousePressEvent(QMouseEvent *event)
{
    using FlickablePagerDetail::Whole;
    const int y = Whole(event->localPos().y());
    if (y <= height() - DOT_STRIP_HEIGHT || mPages.isEmpty())
        return;
    const int x = Whole(event->localPos().x());
    for (int index = 0; index < mPages.size(); ++index)
    {
        const QRect dot = GetPageButtonRect(index);
        // The margins nearly close the gaps between dots, and the height within the strip is
        // ignored. Dots at 155 and 195 answer to 141..179 and 181..219.
        if (x > dot.left() - FlickablePagerDetail::DOT_MARGIN &&
            x < dot.left() + dot.width() + FlickablePagerDetail::DOT_MARGIN)
        {
            // Both values are set before the signal, since the state handlers it triggers use them
            // to choose the pictures and the end of the animation. Pressing the current dot gives
            // direction 0.
            mTargetPage = index;
            mTransitionDirection = index > mCurrentPage ? 1.0f : index < mCurrentPage ? -1.0f : 0.0f;
            emit PageButtonPressed();
            return;
        }
    }
}

bool cFlickablePager::eventFilter(QObject *watched, QEvent *event)
{
    using FlickablePagerDetail::Whole;
    if (watched != mDragArea)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseButtonPress)
    {
        // Only the first press sets the origin; a second button pressed during a drag must not
        // shift it.
        if (!mPressed)
        {
            mPressX = Whole(mouse->localPos().x());
            mPressY = Whole(mouse->localPos().y());
        }
        mPressed = true;
        emit DragAreaMouseDown();
    }
    else if (type == QEvent::MouseButtonRelease)
    {
        mPressed = false;
        emit DragAreaMouseUp();
    }
    else if (type == QEvent::MouseMove)
    {
        const int x = Whole(mouse->localPos().x());
        mDragDistance = int(x - mPressX);
        // Leaving the pager sideways ends the drag just as a release would.
        if (x < 0 || x > width())
            emit DragAreaMouseUp();
        else if (std::abs(mDragDistance) > DRAG_THRESHOLD)
            emit HorizontalMouseDrag();
        // Sent after HorizontalMouseDrag, so the move that starts a drag also positions the page.
        // On a resting page no transition listens to it.
        emit DragAreaMouseMove();
    }
    // Read after the signals, which may have ended the resting state. The move that begins a swipe
    // is therefore no longer handed to the control below.
    if (!mOnAPage)
        return false;
    PassThrough(mouse);
    return true;
}

void cFlickablePager::PassThrough(QMouseEvent *event)
{
    using FlickablePagerDetail::Whole;
    const QPoint local(Whole(event->localPos().x()), Whole(event->localPos().y()));
    // childAt skips widgets that are transparent for the mouse, so the flag is set just long
    // enough to find what lies under the drag area.
    mDragArea->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget *child = childAt(local + mDragArea->pos());
    mDragArea->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (child == nullptr || child == mDragArea)
        return;
    const QPoint screen(Whole(event->screenPos().x()), Whole(event->screenPos().y()));
    const QPoint at = child->mapFromGlobal(screen);
    // A new event is needed because the position must be in the child's coordinates, and postEvent
    // takes ownership of what it is given.
    QApplication::postEvent(child, new QMouseEvent(event->type(), at, screen, event->button(), event->buttons(),
                                                   event->modifiers()));
    if (event->type() == QEvent::MouseButtonPress)
        mPressedControl = child;
    else if (event->type() == QEvent::MouseButtonRelease)
        mPressedControl.clear();
}

void cFlickablePager::ForgetPassedThroughPress()
{
    QWidget *control = mPressedControl.data();
    mPressedControl.clear();
    if (control == nullptr)
        return;
    // Moving and releasing far outside lets a control drop its pressed look without a click, as a
    // QAbstractButton clicks only when released over itself.
    const QPoint far = FlickablePagerDetail::FAR_AWAY;
    const QPoint screen = control->mapToGlobal(far);
    QApplication::postEvent(control,
                            new QMouseEvent(QEvent::MouseMove, far, screen, Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(control, new QMouseEvent(QEvent::MouseButtonRelease, far, screen, Qt::LeftButton,
                                                     Qt::NoButton, Qt::NoModifier));
}

void cFlickablePager::PartialTransitionMouseMove()
{
    const int n = mPages.size();
    if (n == 0 || width() <= 0)
        return;
    // Dragging left raises the value: 120 pixels left on a width of 400 gives 0.3 from rest. A
    // page caught in mid-turn adds the value it had then.
    const float value = float(double(mDragStartValue) - double(mDragDistance) / double(width()));
    mTransitionValue = value;
    mTransition->SetValue(value);
    if (value > FlickablePagerDetail::TURN_THRESHOLD)
    {
        // A page caught in mid-turn can be past the threshold while the hand pulls it back. Caught
        // at 0.6 and dragged 40 pixels right on a width of 400 it stands at 0.5, yet returns to
        // the current page.
        if (mDragDistance < 0)
        {
            mTransitionDirection = 1.0f;
            mTargetPage = (mCurrentPage + 1) % n;
        }
        else
        {
            mTransitionDirection = 0.0f;
            mTargetPage = mCurrentPage;
        }
    }
    else if (value < -FlickablePagerDetail::TURN_THRESHOLD && mDragDistance >= 0)
    {
        mTransitionDirection = -1.0f;
        // Adding n first keeps the result from going negative: from page 0 of 3 this gives page 2.
        mTargetPage = (mCurrentPage + n - 1) % n;
    }
    else
    {
        mTransitionDirection = 0.0f;
        mTargetPage = mCurrentPage;
    }
}

void cFlickablePager::OnAPageExited()
{
    mOnAPage = false;
    // A press handed to a control that now became a swipe is taken back.
    ForgetPassedThroughPress();
    const int n = mPages.size();
    if (n == 0 || mCurrentPage < 0)
        return;
    // A dot press can aim past the neighbours, and the target then takes the place of the page on
    // its side. On page 0 of 4 with dot 2 pressed, next is 2 and previous wraps to 3. When the
    // target is the current page, both are plain neighbours.
    const int previous = mTargetPage < mCurrentPage ? mTargetPage : (mCurrentPage + n - 1) % n;
    const int next = mTargetPage > mCurrentPage ? mTargetPage : (mCurrentPage + 1) % n;
    mTransition->CreatePixmaps(mPages[previous], mPages[mCurrentPage], mPages[next]);
    mTransition->show();
    mTransition->raise();
    // Back above the overlay, so the drag area goes on receiving the mouse during the turn.
    mDragArea->raise();
    // The overlay does not cover the area around the turned pictures, so the real page would show
    // behind them.
    mPages[mCurrentPage]->hide();
}

void cFlickablePager::FinishTransitionToPageEntered()
{
    // Starts from where the drag left the page, or from 0 after a dot press. A direction of 0
    // makes it swing back to the current page.
    mTransition->Animate(mTransitionValue, mTransitionDirection);
}

void cFlickablePager::FinishTransitionToPageExited()
{
    mTransition->StopAnimation();
    // Keeps the value reached so far, so a drag that interrupts the animation starts without a
    // jump.
    mDragStartValue = mTransition->GetValue();
}

void cFlickablePager::OnAPageEntered()
{
    mOnAPage = true;
    mTransitionValue = 0.0f;
    mTransition->hide();
    // Without pages there is nothing to show until one is added.
    if (mPages.isEmpty())
        return;
    // The turn takes effect here. The check for no pages has to come first, or the upper bound
    // would be -1.
    mCurrentPage = qBound(0, mTargetPage, mPages.size() - 1);
    for (int index = 0; index < mPages.size(); ++index)
        mPages[index]->setVisible(index == mCurrentPage);
    cDrawingUtility::Update(this);
}
