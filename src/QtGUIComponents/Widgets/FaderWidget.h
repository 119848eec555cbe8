// The on-screen fader: a vertical slot with a knob dragged by mouse or
// finger. Its value is the user control's position, 0 (bottom) to 1 (top);
// a drag is relative (the knob never jumps to the finger) and Control held
// moves it an eighth as fast. Its look comes from a replaceable image maker,
// cFaderImageData, whose default paints a plain knob and slot.
//
// Threads: gestures, images and painting on the GUI thread. Drivers on the
// message-dispatch thread read the position and set it with UpdateToPos or
// SetCurrentPos; the position, the knob offset and the travel are atomics.
#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <atomic>

class cFaderWidget;
class QTouchEvent;

class cFaderImageData
{
public:
    cFaderImageData() = default;
    virtual ~cFaderImageData() = default;
    cFaderImageData(const cFaderImageData &) = delete;
    cFaderImageData &operator=(const cFaderImageData &) = delete;

    // GUI thread, all of them.
    virtual void CreateScale() {}
    virtual void CreateFader();
    virtual void CreateBackground();

    cFaderWidget *mFaderWidget = nullptr;
    QPixmap mScalePixmap;
    QPixmap mBackgroundPixmap;
    QPixmap mFaderPixmap;
    bool mClipBackgroundToKnob = false;
};

class cFaderWidget : public cUserControl
{
    Q_OBJECT
public:
    // GUI thread.
    cFaderWidget(int controlFlags, QWidget *parent);
    ~cFaderWidget() override;

    void SetFaderKnobHeight(int height);
    void ReScale();
    QRect GetFaderBounds() const;
    // Any thread. Not clamped; the knob is kept inside its travel.
    void UpdateToPos(float pos) override;
    void SetCurrentPos(float pos) override;
    void SetBypassed(bool bypassed) override;
    void SetShowFaderWhenDisabled(bool show) { mShowFaderWhenDisabled = show; }
    bool GetShowFaderWhenDisabled() const { return mShowFaderWhenDisabled; }
    // Any thread: the pixmaps are rebuilt on the GUI thread.
    void RequestUpdate();
    // Takes ownership; deletes the previous maker. No repaint.
    void SetFaderImageData(cFaderImageData *imageData);
    cFaderImageData *GetFaderImageData() const { return mImageData; }

    int GetFaderKnobHeight() const { return mFaderKnobHeight; }
    int GetFaderTravel() const { return mFaderTravel.load(); }
    int GetKnobPos() const { return mKnobPos.load(); }
    bool IsGestureActive() const { return mGestureActive; }
    bool IsTouchTracking() const { return mTouchTracking; }

    bool event(QEvent *event) override;

signals:
    void RequestPixmapUpdate();

public slots:
    void UpdatePixmaps();

protected:
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint) override {}
    virtual bool touchEvent(QTouchEvent *event);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The end of a gesture, by mouse release or touch end: the cursor comes
    // back on the knob where it grabbed it, the drag ends and the images
    // follow.
    void FinishGesture();
    void RebuildImages();
    // The knob put where the stored position says, after the travel changed.
    void PlaceKnob();

    cFaderImageData *mImageData;
    QPoint mLastGesturePoint;
    QPoint mDragStartCursorPos;
    int mGrabOffset = 0;
    unsigned char mFaderKnobHeight;
    std::atomic<int> mFaderTravel{0};
    bool mGestureActive = false;
    bool mShowFaderWhenDisabled = false;
    std::atomic<int> mKnobPos{0};
    bool mTouchTracking = false;
    int mTouchPointId = -2;
    // The modifiers of the event that drives the gesture (fine mode).
    Qt::KeyboardModifiers mModifiers;
};
