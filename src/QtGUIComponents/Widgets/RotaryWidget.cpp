/*
 * Draws a knob and turns drags into a position from 0 to 1. UpdateToPos stores the position,
 * derives an angle in whole steps and marks the turned pixmap stale; the next paintEvent turns
 * mKnobPixmap into mRotatedPixmap and paints it. The knob comes either from a colour or from a set
 * of images, and mPotImages decides which. A gesture runs from BeginGesture through UpdateGesture
 * to EndGesture and moves the knob with SetCurrentPos, which also emits PositionChanged. The
 * masked variant cuts a turned layer out of the image backgrounds.
 */
#include "QtGUIComponents/Widgets/RotaryWidget.h"

#include "Constants/Colours.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace RotaryWidgetDetail
{
// Indexed by the standard size. The array's length is fixed by the enumeration, so a size added
// there without a number here reads as 0.
const int gDiameters[cRotaryWidget::NUMBER_OF_STANDARD_SIZES] = {80, 56, 40, 35, 24, 35};
// The square a widget takes for a standard size. The image store's knobs
// of sizes 4 and 5 come with their own size (see SetAffinePotImages with
// fixSize), so the widget knows only these five.
const int gWidgetSides[] = {80, 56, 40, 35, 20};
const QColor gArcKnobColour(70, 70, 70, 190);
constexpr float FINE_ADJUSTMENT = 0.125f;

QPixmap TransparentPixmap(int width, int height)
{
    // At least 1 by 1, because a pixmap without area is null and cannot be painted on.
    QPixmap pixmap(std::max(width, 1), std::max(height, 1));
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The pixmap drawn into a square of the side, turned about the square's
// centre by the angle.
QPixmap Turned(const QPixmap &source, int side, float radius, double degrees)
{
    QPixmap turned = TransparentPixmap(side, side);
    QPainter painter(&turned);
    cDrawingUtility::SetHighQuality(painter);
    // The last translation acts on the source first: it moves the pivot to the origin, the
    // rotation follows, and this one moves it back. The pivot is the radius, so the side has to be
    // twice the radius for the picture to turn about its centre.
    painter.translate(double(radius), double(radius));
    painter.rotate(degrees);
    painter.translate(-double(radius), -double(radius));
    painter.drawPixmap(0, 0, source);
    return turned;
}
} // namespace RotaryWidgetDetail

int cRotaryWidget::GetStandardDiameter(int size)
{
    return size >= 0 && size < NUMBER_OF_STANDARD_SIZES ? RotaryWidgetDetail::gDiameters[size] : 0;
}

int cRotaryWidget::GetStandardMargin(int size)
{
    return size == ROTARY_SIZE_35_WITH_MARGIN ? 3 : 0;
}

cRotaryWidget::cRotaryWidget(int controlFlags, QWidget *parent) : cUserControl(controlFlags, parent)
{
    mPosition.store(0.0f);
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    Repaint();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Comes before the first pixmap request, because CreateRotaryFromColour sizes the knob from
    // the radius and offsets set here.
    UpdateRadius();
    // With the default connection type, a request on the widget's own thread runs CreateRotary at
    // once, and one from another thread is queued to it.
    connect(this, &cRotaryWidget::RequestPixmapUpdate, this, &cRotaryWidget::CreateRotary);
    emit RequestPixmapUpdate();
}

cRotaryWidget::~cRotaryWidget()
{
    SignalDeletion();
}

void cRotaryWidget::SetColour(const QColor &colour)
{
    mIndicatorColour = colour;
    // The colour can be painted into the knob pixmap itself, so a repaint alone would show the old
    // one.
    emit RequestPixmapUpdate();
}

void cRotaryWidget::SetZeroPointColour(const QColor &colour)
{
    mZeroPointColour = colour;
    Repaint();
}

void cRotaryWidget::SetBackground(const QColor &colour)
{
    mBackgroundColour = colour;
    mBackgroundSet = true;
    // A translucent background needs Qt to draw what lies beneath first. With WA_OpaquePaintEvent
    // left on, old pixels could show through it.
    if (colour.alpha() == 255)
        SetOpaque();
    else
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    Repaint();
}

void cRotaryWidget::SetIndicatorStyle(eRotaryStyle style)
{
    mIndicatorStyle = style;
    // In Qt's arc angles, which run anticlockwise from three o'clock, 225 is the lower left and 90
    // the top.
    switch (style)
    {
    case NO_ARC:
        mArcShown = false;
        break;
    case ARC_FROM_MINIMUM:
        mArcShown = true;
        mArcStartAngle = 225;
        mArcSpanBase = 0;
        break;
    case ARC_FROM_CENTRE:
        mArcShown = true;
        mArcStartAngle = 90;
        // The half range is taken once, here. SetAffinePotImages changes mAngleRange but not this
        // value, so the style is set after the images.
        mArcSpanBase = mAngleRange / 2;
        break;
    default:
        break;
    }
    Repaint();
}

void cRotaryWidget::SetRadialInset(float inset)
{
    if (inset == mRadialInset)
        return;
    mRadialInset = inset;
    Repaint();
}

int cRotaryWidget::AngleForPosition(float position) const
{
    // A NaN would pass through the min and max unchanged, and converting it to int is undefined,
    // so it counts as 0.
    const float clamped = std::isnan(position) ? 0.0f : std::min(std::max(position, 0.0f), 1.0f);
    // Truncates to whole steps, so the knob turns in jumps of mDegreesPerStep. With 30 steps of 9
    // degrees from 0, position 0.55 gives 16.5, so step 16 and 144 degrees.
    const int steps = std::min(std::max(int(float(mNumberOfSteps) * clamped), 0), int(mNumberOfSteps));
    return std::min(std::max(mMinimumAngle + int(mDegreesPerStep) * steps, mMinimumAngle), mMaximumAngle);
}

void cRotaryWidget::SetZeroPoint(float fraction)
{
    const int angle = AngleForPosition(fraction);
    // A screen angle, clockwise from three o'clock because y grows downwards. The coloured knob is
    // drawn with its line pointing down, which is 90; with images the tick for angle 0 stands at
    // the lower left, 135. The choice is made here, so the images are set before the zero point.
    mZeroAngle = angle + (mPotImages != nullptr ? 135 : 90);
    UpdateZeroLocation();
}

void cRotaryWidget::SetAffinePotImages(const sAffinePotImages *images, bool fixSize)
{
    // Just the pointer is kept, so the images have to live as long as the widget uses them.
    mPotImages = images;
    if (images != nullptr)
    {
        mDegreesPerStep = quint8(images->mStep);
        mNumberOfSteps = images->mAngle;
        mHorizontalOffset = float(images->mX);
        mVerticalOffset = float(images->mY);
        mMinimumAngle = 0;
        // mAngle serves as the number of steps and mStep as the degrees in one: 90 steps of 3 give
        // a range of 270.
        mMaximumAngle = int(mNumberOfSteps) * int(mDegreesPerStep);
        mAngleRange = mMaximumAngle;
        if (fixSize)
        {
            // The offsets are margins on both sides: an mX of 3 around a picture 35 wide makes the
            // widget 41 wide.
            setFixedSize(2 * images->mX + images->mOff.width(), 2 * images->mY + images->mOff.height());
            setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
    }
    emit RequestPixmapUpdate();
    // Drawn again at the stored position, which is not stored back: a
    // driver thread may have written a newer one meanwhile.
    mCurrentAngle = AngleForPosition(GetPosition());
    mRotatedImageValid = false;
    Repaint();
}

void cRotaryWidget::SetStandardSize(eStandardRotarySizes size)
{
    using RotaryWidgetDetail::gWidgetSides;
    if (int(size) < 0 || size_t(size) >= std::size(gWidgetSides))
    {
        ERR_TRACE("SetStandardSize unhandled Size: %d", int(size));
        return;
    }
    const int side = gWidgetSides[size];
    MakeRigid(side, side);
}

void cRotaryWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cRotaryWidget::SetCurrentPos(float position)
{
    const float old = GetPosition();
    UpdateToPos(position);
    const float now = GetPosition();
    // A NaN is stored as 0 and reported even when the position was 0 before, so listeners get the
    // value in force.
    if (now != old || std::isnan(position))
        emit PositionChanged(now);
}

void cRotaryWidget::UpdateToPos(float position)
{
    const float clamped = std::isnan(position) ? 0.0f : std::min(std::max(position, 0.0f), 1.0f);
    mPosition.store(clamped);
    mCurrentAngle = AngleForPosition(clamped);
    // The turning itself waits for paintEvent, so several positions arriving between two paints
    // cost one turn.
    mRotatedImageValid = false;
    Repaint();
}

QSize cRotaryWidget::minimumSizeHint() const
{
    return QSize(15, 15);
}

QSize cRotaryWidget::sizeHint() const
{
    return minimumSizeHint();
}

void cRotaryWidget::UpdateRadius()
{
    const int w = width();
    const int h = height();
    // The knob takes about four fifths of the shorter side. For 56 by 56 the radius is floor(22.4)
    // = 22, the diameter 44 and both offsets 28 - 22 = 6.
    mRadius = float(std::floor(0.4 * double(std::min(w, h))));
    mDiameter = 2.0f * mRadius;
    mVerticalOffset = float(h / 2) - mRadius;
    mHorizontalOffset = float(w / 2) - mRadius;
    if (mZeroAngle != 0)
    {
        UpdateZeroLocation();
        Repaint();
    }
}

void cRotaryWidget::UpdateZeroLocation()
{
    const float theta = float(mZeroAngle) / 360.0f * 2.0f * float(cDrawingUtility::PI);
    const double cosine = double(std::cos(theta));
    const double sine = double(std::sin(theta));
    const double cx = double(width()) / 2.0;
    const double cy = double(height()) / 2.0;
    // The tick runs outwards from the knob's edge to an ellipse that touches the widget's sides.
    // In a 100 by 100 widget with radius 40, angle 90 gives a line from (50, 90) to (50, 100).
    mZeroStart = QPointF(cx + double(mRadius) * cosine, cy + double(mRadius) * sine);
    mZeroEnd = QPointF(cx + cx * cosine, cy + cy * sine);
    Repaint();
}

void cRotaryWidget::CreateRotary()
{
    if (mPotImages != nullptr)
        CreateRotaryFromImages();
    else
        CreateRotaryFromColour();
}

void cRotaryWidget::CreateRotaryFromColour()
{
    const int diameter = int(mDiameter);
    const int radius = int(mRadius);
    mKnobPixmap = RotaryWidgetDetail::TransparentPixmap(diameter, diameter);
    mKnobRect = QRect(int(mHorizontalOffset), int(mVerticalOffset), int(float(width()) - 2 * mHorizontalOffset),
                      int(float(height()) - 2 * mVerticalOffset));
    // A very small widget has no knob: a side of 2 gives floor(0.8) = 0.
    if (diameter > 0)
    {
        QPainter painter(&mKnobPixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(QPen(Qt::black, 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(mArcShown ? RotaryWidgetDetail::gArcKnobColour : mIndicatorColour);
        painter.drawEllipse(QRectF(0.5, 0.5, double(mDiameter) - 1.0, double(mDiameter) - 1.0));
        mIndicatorLineWidth = float(std::min(width(), height()) / 10);
        const QPoint from(radius, radius);
        // With the arc shown the line stops at three quarters of the diameter: for radius 22 it
        // ends at 33 instead of 44.
        const QPoint to(radius, mArcShown ? int(0.75 * 2.0 * double(mRadius)) : 2 * radius);
        QColor shadow(Qt::black);
        shadow.setAlpha(128);
        // The dark line is twice as wide as the white one drawn over it, which leaves a shadow of
        // a quarter of its width along both sides.
        painter.setPen(QPen(shadow, double(mIndicatorLineWidth)));
        painter.drawLine(from, to);
        painter.setPen(QPen(Qt::white, double(mIndicatorLineWidth) / 2.0));
        painter.drawLine(from, to);
    }
    // The shine and the two paths are kept apart from the knob pixmap and painted over it
    // unturned, so the light stays in place while the knob turns.
    mShine = std::make_unique<QRadialGradient>(QPointF(radius - 5, radius - 5), double(mRadius));
    mShine->setColorAt(0.0, QColor(255, 255, 255, 150));
    mShine->setColorAt(0.1, QColor(255, 255, 255, 140));
    mShine->setColorAt(0.5, QColor(255, 255, 255, 100));
    mShine->setColorAt(0.75, QColor(255, 255, 255, 20));
    mShine->setColorAt(0.95, QColor(32, 32, 32, 90));
    mShine->setColorAt(1.0, QColor(32, 32, 32, 80));
    mFacePath = std::make_unique<QPainterPath>();
    mFacePath->addEllipse(QRectF(0, 0, double(mDiameter), double(mDiameter)));
    mFacePath->translate(int(mHorizontalOffset), int(mVerticalOffset));
    mRingPath = std::make_unique<QPainterPath>();
    mRingPath->addEllipse(QRectF(double(mHorizontalOffset) + 2, double(mVerticalOffset) + 2,
                                 double(mDiameter) - 4, double(mDiameter) - 4));
    mRotatedImageValid = false;
    Repaint();
}

void cRotaryWidget::CreateRotaryFromImages()
{
    if (mPotImages == nullptr)
        return;
    mKnobRect = QRect(int(mHorizontalOffset), int(mVerticalOffset), int(float(width()) - 2 * mHorizontalOffset),
                      int(float(height()) - 2 * mVerticalOffset));
    std::array<QPixmap, 3> backgrounds;
    // PaintImagedRotary picks the backgrounds by this order: 0 off, 1 connected, 2 disabled.
    const QImage *sources[3] = {&mPotImages->mOff, &mPotImages->mOn, &mPotImages->mDisabled};
    for (int i = 0; i < 3; ++i)
    {
        backgrounds[size_t(i)] = RotaryWidgetDetail::TransparentPixmap(width(), height());
        QPainter painter(&backgrounds[size_t(i)]);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(mKnobRect, *sources[i]);
    }
    SetBackgrounds(backgrounds);
    // The radius comes from the pointer picture here, not from the widget's size. The picture is
    // turned at its own size and then scaled into mKnobRect when painted.
    mRadius = float(std::floor(double(mPotImages->mPointer.width()) * 0.5));
    mDiameter = 2.0f * mRadius;
    mKnobPixmap = QPixmap::fromImage(mPotImages->mPointer);
    mRotatedImageValid = false;
    Repaint();
}

void cRotaryWidget::SetBackgrounds(const std::array<QPixmap, 3> &backgrounds)
{
    mBackgrounds = std::make_unique<std::array<QPixmap, 3>>(backgrounds);
}

void cRotaryWidget::CalculateRotatedRotary()
{
    const int diameter = int(mDiameter);
    mRotatedPixmap = RotaryWidgetDetail::TransparentPixmap(diameter, diameter);
    // The flag stays false without a knob pixmap, so the next paint tries again.
    if (mKnobPixmap.isNull())
        return;
    // Set before the turn: a position written by another thread meanwhile clears it again and gets
    // its own turn. Set afterwards, it would hide the newer angle.
    mRotatedImageValid = true;
    // The pointer picture's own offset is added to the angle at each turn.
    const double base = mPotImages != nullptr ? double(mPotImages->mPointerOffset) : 0.0;
    mRotatedPixmap = RotaryWidgetDetail::Turned(mKnobPixmap, diameter, mRadius, double(mCurrentAngle) + base);
}

void cRotaryWidget::BeginGesture(QPoint point)
{
    mSavedCursorPosition = QCursor::pos();
    setCursor(Qt::BlankCursor);
    mLastGesturePoint = point;
    // With mouse control suspended and not forced, no drag begins and UpdateGesture ignores the
    // moves, but the cursor is still hidden and the connection toggled.
    if (!mDragging && (!IsMouseControlSuspended() || IsMouseControlForced()))
    {
        mDragging = true;
        emit DraggingChanged(true);
    }
    PublicToggleConnection();
    if (IsShownAsConnectedWhileDragged())
        DisplayAsConnectedToExternalControl();
}

void cRotaryWidget::UpdateGesture(QPoint point)
{
    if (!mDragging)
        return;
    // Right and up raise the value; y grows downwards, hence the minus. Moving 10 right and 17 up
    // gives 27, which in a range of 270 is a change of 0.1, or 0.0125 in fine adjustment.
    const int delta = (point.x() - mLastGesturePoint.x()) - (point.y() - mLastGesturePoint.y());
    // Moves on even while the position is pinned at an end, so that turning back takes effect at
    // once.
    mLastGesturePoint = point;
    float change = float(delta) / float(mAngleRange);
    if (IsFineAdjustment())
        change *= RotaryWidgetDetail::FINE_ADJUSTMENT;
    const float old = GetPosition();
    const float moved = std::min(std::max(old + change, 0.0f), 1.0f);
    if (moved != old)
        SetCurrentPos(moved);
}

void cRotaryWidget::EndGesture(QPoint)
{
    // Returns the pointer to where the press found it before the cursor is shown again.
    QCursor::setPos(mSavedCursorPosition);
    unsetCursor();
    if (mDragging)
    {
        mDragging = false;
        emit DraggingChanged(false);
    }
    if (IsShownAsConnectedWhileDragged())
        DisplayAsDisconnectedFromExternalControl();
}

void cRotaryWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit Pressed();
    MousePressToGesture(event);
}

void cRotaryWidget::mouseMoveEvent(QMouseEvent *event)
{
    MouseMoveToGesture(event);
}

void cRotaryWidget::mouseReleaseEvent(QMouseEvent *event)
{
    MouseReleaseToGesture(event);
}

void cRotaryWidget::resizeEvent(QResizeEvent *event)
{
    cUserControl::resizeEvent(event);
    // UpdateRadius would overwrite the offsets taken from the images, so it runs for the coloured
    // knob alone.
    if (mPotImages == nullptr)
    {
        UpdateRadius();
        CreateRotaryFromColour();
    }
    else
    {
        CreateRotaryFromImages();
    }
}

void cRotaryWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (mBackgroundSet)
        painter.fillRect(rect(), mBackgroundColour);
    // Comes before the painting because the masked variant's version also replaces the backgrounds
    // that PaintImagedRotary draws.
    if (!mRotatedImageValid)
        CalculateRotatedRotary();
    cDrawingUtility::SetHighQuality(painter);
    if (mPotImages != nullptr)
        PaintImagedRotary(painter);
    else
        PaintColouredRotary(painter);
}

void cRotaryWidget::PaintZeroTick(QPainter &painter)
{
    // Angle 0 stands for no tick.
    if (mZeroAngle == 0)
        return;
    painter.setPen(QPen(mZeroPointColour, 1.0));
    painter.drawLine(mZeroStart, mZeroEnd);
}

void cRotaryWidget::PaintArc(QPainter &painter, bool imageMode)
{
    if (!mArcShown)
        return;
    painter.setPen(QPen(mIndicatorColour, 3.0));
    painter.setBrush(Qt::NoBrush);
    // The inset applies on both sides, so the size shrinks by twice as much: a diameter of 40 with
    // an inset of 3 leaves 34.
    QRectF arc = imageMode ? QRectF(double(mHorizontalOffset + mRadialInset), double(mVerticalOffset + mRadialInset),
                                    double(mDiameter - 2 * mRadialInset), double(mDiameter - 2 * mRadialInset))
                           : QRectF(double(mHorizontalOffset) + 0.5, double(mVerticalOffset) + 0.5,
                                    double(mDiameter) - 1.0, double(mDiameter) - 1.0);
    arc.setLeft(arc.left() + 0.3);
    painter.drawArc(arc, GetArcStart(), GetArcSpan());
}

void cRotaryWidget::PaintImagedRotary(QPainter &painter)
{
    if (mBackgrounds == nullptr)
        CreateRotaryFromImages();
    // Drawn first, so the backgrounds and the knob cover whatever part of the tick they overlap.
    PaintZeroTick(painter);
    if (mBackgrounds != nullptr)
    {
        const std::array<QPixmap, 3> &backgrounds = *mBackgrounds;
        if (!isEnabled())
        {
            painter.drawPixmap(0, 0, backgrounds[0]);
            // The disabled picture is laid over the off one, and the pointer is left out.
            painter.drawPixmap(0, 0, backgrounds[2]);
        }
        else
        {
            painter.drawPixmap(0, 0, IsDisplayedAsConnected() ? backgrounds[1] : backgrounds[0]);
            painter.drawPixmap(mKnobRect, mRotatedPixmap);
        }
    }
    PaintArc(painter, true);
}

void cRotaryWidget::PaintColouredRotary(QPainter &painter)
{
    PaintZeroTick(painter);
    painter.drawPixmap(int(mHorizontalOffset), int(mVerticalOffset), mRotatedPixmap);
    if (IsDisplayedAsConnected() && mRingPath != nullptr)
    {
        painter.setPen(ROTARY_HIGHLIGHT_PEN);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(*mRingPath);
    }
    // A disabled knob is painted without the shine.
    if (isEnabled() && mFacePath != nullptr && mShine != nullptr)
        painter.fillPath(*mFacePath, QBrush(*mShine));
    PaintArc(painter, false);
}

cRotaryWidgetWithMask::cRotaryWidgetWithMask(int controlFlags, QWidget *parent) : cRotaryWidget(controlFlags, parent)
{
}

cRotaryWidgetWithMask::~cRotaryWidgetWithMask() = default;

void cRotaryWidgetWithMask::SetMaskingLayerPixmap(const QPixmap &layer)
{
    const int diameter = int(GetDiameter());
    const double base = GetPotImages() != nullptr ? double(GetPotImages()->mPointerOffset) : 0.0;
    // Stored with the pointer's offset already turned in, so CalculateRotatedRotary adds just the
    // current angle. The diameter and the offset are read now, so the layer is set after the
    // images.
    mMaskingLayer = RotaryWidgetDetail::Turned(layer, diameter, GetRadius(), base);
    InvalidateRotatedImage();
    Repaint();
}

void cRotaryWidgetWithMask::CreateRotaryFromImages()
{
    cRotaryWidget::CreateRotaryFromImages();
    // Copies from before any masking. Cutting from backgrounds already cut would add a new hole at
    // each angle and keep the old ones.
    if (GetBackgrounds() != nullptr)
        mUnmaskedBackgrounds = std::make_unique<std::array<QPixmap, 3>>(*GetBackgrounds());
}

void cRotaryWidgetWithMask::CalculateRotatedRotary()
{
    cRotaryWidget::CalculateRotatedRotary();
    if (mMaskingLayer.isNull() || mUnmaskedBackgrounds == nullptr)
        return;
    const int diameter = int(GetDiameter());
    const QPixmap turnedMask = RotaryWidgetDetail::Turned(mMaskingLayer, diameter, GetRadius(), GetCurrentAngle());
    std::array<QPixmap, 3> masked;
    for (size_t i = 0; i < 3; ++i)
    {
        masked[i] = (*mUnmaskedBackgrounds)[i].copy();
        QPainter painter(&masked[i]);
        // Erases the background where the mask is opaque, and partly where it is translucent; the
        // mask's colours do not matter.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        // The mask is stretched over the whole background, margins included.
        painter.drawPixmap(masked[i].rect(), turnedMask);
    }
    SetBackgrounds(masked);
}
