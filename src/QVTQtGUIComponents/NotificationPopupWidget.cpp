/*
 * Draws a notification panel and slides it between two fixed positions, one resting on the
 * screen's bottom edge and one just below it. A new look or text is laid out at once, while the
 * background is only marked dirty and rendered into a pixmap at the next paint. Two animations run
 * independently: one moves the widget and ends in TransitionComplete(), the other fades the icon
 * and restarts itself in the opposite direction. Presses change only the panel colour, and a
 * release may report the look's task.
 */
#include "QVTQtGUIComponents/NotificationPopupWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

namespace NotificationPopupWidgetDetail
{
// The resting colour of the panel; a press darkens it and the release brings it back.
const QColor PANEL_COLOUR(82, 87, 92);
constexpr int FIRST_X = 182;
constexpr int SCREEN_HEIGHT = 768;
// The task whose look carries an icon row above the text.
constexpr int ICON_ROW_TASK = 4;
constexpr int ICON_WIDTH = 90;
constexpr int ICON_HEIGHT = 15;
constexpr int ICON_TOP = 5;

sFontStyle PopupTextStyle()
{
    // Static because the style holds the colour's address, which must stay valid after this
    // function returns.
    static const QColor white(255, 255, 255);
    return sFontStyle{&cFontManager::Instance()->mScaledFont12Bold, &white};
}

// A rectangle with only its two top corners rounded, so the panel sits
// flush on the screen's bottom edge.
QPainterPath TopRoundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    cDrawingUtility::DrawMajorMinorRoundedRect(path, rect, 0.0, radius, true, true, false, false);
    return path;
}
} // namespace NotificationPopupWidgetDetail

cNotificationPopupWidget::cNotificationPopupWidget(eNotificationPosition position, int popupId, QWidget *parent)
    : QWidget(parent), mPopupId(popupId), mPanelColour(NotificationPopupWidgetDetail::PANEL_COLOUR)
{
    using namespace NotificationPopupWidgetDetail;
    setObjectName(QStringLiteral("NotificationPopupWidget"));
    int x = 0;
    // The slots sit side by side in unscaled pixels: left at 182, centre at 182 + 220 = 402, right
    // at 622. Any other position is traced and keeps x at 0.
    if (position >= POSITION_LEFT && position <= POSITION_RIGHT)
        x = FIRST_X + WIDTH * int(position);
    else
        ERR_TRACE("Unahndled Position: %d", int(position));
    // The top edge lies at the screen's full height, so the whole panel is out of sight below it.
    const QRect hidden = cQVTScreenScaling::GetScaledGeometry(x, SCREEN_HEIGHT, WIDTH, HEIGHT);
    const double factor = cScreenScaling::GetScalingFactor();
    setGeometry(hidden);
    mHiddenPosition = hidden.topLeft();
    // Takes the scaled x of the hidden place, so the slide is purely vertical. At a factor of 1
    // the y is 768 - 66 = 702.
    mShownPosition = QPoint(hidden.x(), int(SCREEN_HEIGHT * factor - HEIGHT * factor));

    mText = new cTextDisplay(QString(), PopupTextStyle(), this);
    mText->setObjectName(QStringLiteral("NotificationPopupText"));
    mText->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LayOutText();
    mText->show();

    mSlide = new QPropertyAnimation(this, "pos", this);
    mSlide->setDuration(SLIDE_MS);
    mSlide->setEasingCurve(QEasingCurve::OutCubic);
    // Fires at the end of a slide in either direction; the signal carries no hint of which one it
    // was.
    connect(mSlide, &QPropertyAnimation::finished, this, &cNotificationPopupWidget::TransitionComplete);

    mIcon = new cImageWidget(this);
    mIcon->setObjectName(QStringLiteral("NotificationPopupIcon"));
    // The widget takes ownership of its effect in setGraphicsEffect(), so nothing here deletes it.
    mIconOpacity = new QGraphicsOpacityEffect(mIcon);
    mIconOpacity->setOpacity(1.0);
    mIcon->setGraphicsEffect(mIconOpacity);
    mIconAnimation = new QPropertyAnimation(mIconOpacity, "opacity", this);
    mIconAnimation->setDuration(ICON_PULSE_MS);
    mIconAnimation->setStartValue(1.0);
    mIconAnimation->setEndValue(0.0);
    mIconAnimation->setEasingCurve(QEasingCurve::Linear);
    // One run fades from opaque to clear in 750 ms. Restarting it reversed from this signal makes
    // an endless pulse of 1.5 seconds per cycle.
    connect(mIconAnimation, &QPropertyAnimation::finished, this,
            &cNotificationPopupWidget::ChangeIconAnimationDirection);
}

cNotificationPopupWidget::~cNotificationPopupWidget() = default;

void cNotificationPopupWidget::SetLookAndFeel(const sNotificationLookAndFeel &look)
{
    using namespace NotificationPopupWidgetDetail;
    // Stored first, because LayOutText() reads the task and the next paint reads the colour from
    // mLook.
    mLook = look;
    const double factor = cScreenScaling::GetScalingFactor();
    // A look without an icon shows an empty one.
    QImage icon;
    if (!look.mIcon.isEmpty())
        icon = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
            QSize(qRound(ICON_WIDTH * factor), qRound(ICON_HEIGHT * factor)), look.mIcon);
    SetIndicatorIcon(icon, look.mAnimateIcon);
    LayOutText();
    Redraw();
}

void cNotificationPopupWidget::SetIndicatorIcon(const QImage &image, bool animate)
{
    mIcon->SetImage(image, cImageWidget::NATURAL_SIZE);
    // Centred by the image's own width: a 90 pixel icon on a 220 pixel panel starts at x = 65.
    mIcon->setGeometry((width() - image.width()) / 2, NotificationPopupWidgetDetail::ICON_TOP, image.width(),
                       image.height());
    mIcon->setVisible(!image.isNull());
    if (animate)
        mIconAnimation->start();
}

void cNotificationPopupWidget::ChangeIconAnimationDirection()
{
    // Restarting a finished animation forward begins at its start value and backward at its end
    // value, so each run picks up the opacity where the last one left it.
    mIconAnimation->setDirection(mIconAnimation->direction() == QAbstractAnimation::Forward
                                     ? QAbstractAnimation::Backward
                                     : QAbstractAnimation::Forward);
    mIconAnimation->start();
}

void cNotificationPopupWidget::StopIconAnimation()
{
    // Stopping partway does not emit finished(), so the direction change is not triggered and the
    // pulse ends.
    mIconAnimation->stop();
}

bool cNotificationPopupWidget::IsIconPulsing() const
{
    return mIconAnimation->state() == QAbstractAnimation::Running;
}

QString cNotificationPopupWidget::GetText() const
{
    return mText->GetText();
}

bool cNotificationPopupWidget::IsSliding() const
{
    return mSlide->state() == QAbstractAnimation::Running;
}

void cNotificationPopupWidget::SetText(QString Message)
{
    mText->SetText(Message);
    LayOutText();
}

void cNotificationPopupWidget::LayOutText()
{
    const double factor = cScreenScaling::GetScalingFactor();
    // At a factor of 1 the text starts at y = 1 and is 65 high. With the icon row it starts at 1 +
    // 18 = 19 and is 47 high, leaving the icon clear above it.
    int top = int(1.5 * factor);
    if (mLook.mTask == NotificationPopupWidgetDetail::ICON_ROW_TASK)
        top += int(18 * factor);
    mText->setGeometry(int(1.5 * factor), top, int(WIDTH * factor - 3 * factor), int(HEIGHT * factor - top));
}

void cNotificationPopupWidget::SlideTo(const QPoint &end)
{
    // Starting from the current position lets a slide be reversed midway without a jump. The
    // stopped slide does not report completion; only the new one does, after the full duration
    // however short the way.
    mSlide->stop();
    mSlide->setStartValue(pos());
    mSlide->setEndValue(end);
    mSlide->start();
}

void cNotificationPopupWidget::StartTransitionToVisible()
{
    SlideTo(mShownPosition);
}

void cNotificationPopupWidget::StartTransitionToHidden()
{
    // Emitted before the slide starts, so directly connected slots run while the panel is still
    // where it was.
    emit TransitioningToHidden(mPopupId);
    SlideTo(mHiddenPosition);
    StopIconAnimation();
}

void cNotificationPopupWidget::Redraw()
{
    mPixmapDirty = true;
    update();
}

void cNotificationPopupWidget::resizeEvent(QResizeEvent *event)
{
    // Marking the pixmap is enough here: Qt follows a resize of a visible widget with a paint
    // event.
    QWidget::resizeEvent(event);
    mPixmapDirty = true;
}

void cNotificationPopupWidget::paintEvent(QPaintEvent *)
{
    // Rendering happens only after a change; other paints, such as those during a slide, reuse the
    // pixmap. The block also ends this painter before the pixmap is drawn onto the widget.
    if (mPixmapDirty && width() > 0 && height() > 0)
    {
        const qreal factor = cScreenScaling::GetScalingFactor();
        mPixmap = QPixmap(size());
        mPixmap.fill(Qt::transparent);
        QPainter painter(&mPixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The look's colour fills the whole shape first and stays visible only as a border once
        // the panel is painted over it.
        painter.setBrush(mLook.mColour);
        painter.drawPath(NotificationPopupWidgetDetail::TopRoundedRect(QRectF(0, 0, width(), height()), 5 * factor));
        // Inset by 1.5 on the left, top and right but reaching the bottom edge, so the border has
        // three sides. The radius of 3.5 is the outer 5 less the inset, which keeps the border
        // even around the corners.
        painter.setBrush(mPanelColour);
        painter.drawPath(NotificationPopupWidgetDetail::TopRoundedRect(
            QRectF(1.5 * factor, 1.5 * factor, width() - 3 * factor, height() - 1.5 * factor), 3.5 * factor));
        mPixmapDirty = false;
    }
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPixmap);
}

void cNotificationPopupWidget::mousePressEvent(QMouseEvent *event)
{
    if (!mLook.mTouchable || event->button() != Qt::LeftButton)
        return;
    // A factor of 200 halves the brightness. The fill is part of the cached pixmap, so it must be
    // redrawn.
    mPanelColour = NotificationPopupWidgetDetail::PANEL_COLOUR.darker(200);
    Redraw();
}

void cNotificationPopupWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!mLook.mTouchable || event->button() != Qt::LeftButton)
        return;
    // Slots run before the colour is restored below, so the widget must still exist when they
    // return.
    if (cUIUtility::IsNearBounds(this, event))
        emit MouseReleased(mLook.mTask);
    // Restored wherever the touch ended, so a finger that slides off leaves no dark panel behind.
    mPanelColour = NotificationPopupWidgetDetail::PANEL_COLOUR;
    Redraw();
}
