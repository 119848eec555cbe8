// The touch screen's rotary knob: a round knob with a pointer, turned by
// dragging (one degree per pixel right or up), with an optional zero-point
// tick beside it and an optional value arc. It is drawn from colour (the
// knob painted with a shine) or from a pot image set whose pointer image
// turns. cRotaryWidgetWithMask also cuts a turning mask out of the
// backgrounds.
//
// Threads: drivers set the position from the dispatch thread through
// SetCurrentPos and UpdateToPos; drawing happens on the GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <array>
#include <memory>

struct sAffinePotImages;
class QPainter;
class QPainterPath;
class QRadialGradient;

class cRotaryWidget : public cUserControl
{
    Q_OBJECT
public:
    // Knob diameters 80, 56, 40, 35 and 24 logical pixels, and 35 with a
    // margin of 3 round it.
    enum eStandardRotarySizes : int
    {
        ROTARY_SIZE_80 = 0,
        ROTARY_SIZE_56 = 1,
        ROTARY_SIZE_40 = 2,
        ROTARY_SIZE_35 = 3,
        ROTARY_SIZE_24 = 4,
        ROTARY_SIZE_35_WITH_MARGIN = 5
    };
    static constexpr int NUMBER_OF_STANDARD_SIZES = 6;
    // The knob's diameter and the margin round it; 0 for an unknown size.
    static int GetStandardDiameter(int size);
    static int GetStandardMargin(int size);

    enum eRotaryStyle
    {
        NO_ARC = 0,
        // An arc from the minimum position.
        ARC_FROM_MINIMUM = 1,
        // An arc from the centre position.
        ARC_FROM_CENTRE = 2
    };

    // GUI thread, all of it, except the position (any thread).
    cRotaryWidget(int controlFlags, QWidget *parent);
    ~cRotaryWidget() override;

    void SetColour(const QColor &colour);
    void SetZeroPointColour(const QColor &colour);
    // Alpha 255 paints the control opaque.
    void SetBackground(const QColor &colour);
    void SetIndicatorStyle(eRotaryStyle style);
    void SetRadialInset(float inset);
    // A tick beside the knob at the angle of the position (0..1).
    void SetZeroPoint(float fraction);
    // Drawn from the image set from now on (not owned; it outlives the
    // widget); with fixSize the widget takes the images' size.
    void SetAffinePotImages(const sAffinePotImages *images, bool fixSize);
    // The set it draws from; null before one is given.
    const sAffinePotImages *GetPotImages() const { return mPotImages; }
    // A square of 80, 56, 40, 35 or 20 pixels for sizes 0 to 4; any other
    // size is traced and changes nothing.
    void SetStandardSize(eStandardRotarySizes size);
    void MakeRigid(int width, int height);

    // Any thread. Stores the position (held to 0..1) and the pointer's
    // angle; SetCurrentPos also announces a change.
    void SetCurrentPos(float position) override;
    void UpdateToPos(float position) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int GetCurrentAngle() const { return mCurrentAngle; }
    int GetMinimumAngle() const { return mMinimumAngle; }
    int GetMaximumAngle() const { return mMaximumAngle; }
    int GetNumberOfSteps() const { return mNumberOfSteps; }
    int GetZeroAngle() const { return mZeroAngle; }
    QPointF GetZeroLineStart() const { return mZeroStart; }
    QPointF GetZeroLineEnd() const { return mZeroEnd; }
    float GetRadius() const { return mRadius; }
    float GetHorizontalOffset() const { return mHorizontalOffset; }
    float GetVerticalOffset() const { return mVerticalOffset; }
    QRect GetKnobRect() const { return mKnobRect; }
    bool IsArcShown() const { return mArcShown; }
    // The arc's start and span in sixteenths of a degree.
    int GetArcStart() const { return mArcStartAngle * 16; }
    int GetArcSpan() const { return (mMinimumAngle + mArcSpanBase - mCurrentAngle) * 16; }
    eRotaryStyle GetIndicatorStyle() const { return mIndicatorStyle; }

signals:
    void RequestPixmapUpdate();
    void Pressed();

protected:
    virtual void CreateRotaryFromImages();
    virtual void CalculateRotatedRotary();

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // The pointer's angle for a position, in whole steps.
    int AngleForPosition(float position) const;
    void UpdateRadius();
    void UpdateZeroLocation();
    void CreateRotaryFromColour();

    // Off, on and disabled backgrounds of the widget's size (image mode).
    std::array<QPixmap, 3> *GetBackgrounds() const { return mBackgrounds.get(); }
    void SetBackgrounds(const std::array<QPixmap, 3> &backgrounds);
    float GetDiameter() const { return mDiameter; }
    const QPixmap &GetRotatedPixmap() const { return mRotatedPixmap; }
    void SetRotatedPixmap(const QPixmap &pixmap) { mRotatedPixmap = pixmap; }
    void InvalidateRotatedImage() { mRotatedImageValid = false; }

private slots:
    void CreateRotary();

private:
    void PaintImagedRotary(QPainter &painter);
    void PaintColouredRotary(QPainter &painter);
    void PaintZeroTick(QPainter &painter);
    void PaintArc(QPainter &painter, bool imageMode);

    QPoint mLastGesturePoint;
    float mDiameter = 0.0f;
    float mRadius = 0.0f;
    int mCurrentAngle = 45;
    int mMinimumAngle = 45;
    int mMaximumAngle = 315;
    quint8 mDegreesPerStep = 2;
    bool mRotatedImageValid = false;
    std::unique_ptr<std::array<QPixmap, 3>> mBackgrounds;
    const sAffinePotImages *mPotImages = nullptr;
    quint16 mNumberOfSteps = 135;
    int mZeroAngle = 0;
    QPointF mZeroStart;
    QPointF mZeroEnd;
    float mIndicatorLineWidth = 3.0f;
    QPixmap mKnobPixmap;
    std::unique_ptr<QRadialGradient> mShine;
    std::unique_ptr<QPainterPath> mFacePath;
    std::unique_ptr<QPainterPath> mRingPath;
    QPixmap mRotatedPixmap;
    QColor mIndicatorColour{70, 70, 70, 190};
    QColor mZeroPointColour{Qt::white};
    float mVerticalOffset = 0.0f;
    float mHorizontalOffset = 0.0f;
    QRect mKnobRect;
    eRotaryStyle mIndicatorStyle = NO_ARC;
    bool mArcShown = false;
    int mArcStartAngle = 0;
    int mArcSpanBase = 0;
    float mRadialInset = 1.5f;
    QPoint mSavedCursorPosition;
    int mAngleRange = 270;
    QColor mBackgroundColour;
    bool mBackgroundSet = false;
};

class cRotaryWidgetWithMask : public cRotaryWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cRotaryWidgetWithMask(int controlFlags, QWidget *parent);
    ~cRotaryWidgetWithMask() override;

    // The layer is cut out of the backgrounds, turning with the pointer.
    void SetMaskingLayerPixmap(const QPixmap &layer);
    void RefreshAffinePotPixmaps() {}

protected:
    void CreateRotaryFromImages() override;
    void CalculateRotatedRotary() override;

private:
    QPixmap mMaskingLayer;
    std::unique_ptr<std::array<QPixmap, 3>> mUnmaskedBackgrounds;
};
