// The note selector of the tap delays: a drum standing on end that shows
// the chosen note value with its longer neighbour above and its shorter one
// below, rolled by a vertical or horizontal drag (270 px cover the range,
// an eighth as far with Control held). It is linked to the note parameter
// as a rotary is. At the tempo it is told, a note at or beyond the longest
// that fits the tap delays shows the artwork with the neighbour above greyed.
// GUI thread, except UpdateToPos (a driver, any thread).
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QPoint>

#include <atomic>

class cFXTapNoteWidgetImages;
struct sIFXParameterType;

class cFXTapNoteWidget : public cUserControl
{
    Q_OBJECT
public:
    static constexpr float PIXELS_FOR_RANGE = 270.0f;
    static constexpr float FINE_FACTOR = 0.125f;

    cFXTapNoteWidget(cControlData::ExternalControlFlags flags, QWidget *parent);
    ~cFXTapNoteWidget() override;

    // An existing selector as it was built: no set, mouse-move control on,
    // the last note, no press or release redirection.
    void PrimaryInit();
    // The set is shared, not owned. Starts at the highest global tempo; with
    // `fixedSize` the widget takes the overlay's size.
    void Init(cFXTapNoteWidgetImages *images, bool fixedSize);
    // Fills the set's map, so every selector on the set follows it.
    void SetStateMapForLinearOffsetParam(const sIFXParameterType &type);
    // Nothing for the tempo it has; repaints only when the limit look changes.
    void SetBPM(UWORD bpm);
    UWORD GetBPM() const { return mBPM.load(); }
    // Recomputes the limit look; whether it changed.
    bool CheckDisabled();
    bool IsLimitReached() const { return mLimitReached.load(); }
    void MakeRigid(int width, int height);
    void SetMouseMoveControlEnabled(bool enabled) { mMouseMoveControlEnabled = enabled; }
    bool IsMouseMoveControlEnabled() const { return mMouseMoveControlEnabled; }
    UBYTE GetCurrentState() const;
    cFXTapNoteWidgetImages *GetImages() const { return mImages; }
    // How many times a repaint was asked for (tests read it).
    int GetRepaintRequests() const { return mRepaints.load(); }

    QSize sizeHint() const override { return QSize(5, 5); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }
    void SetCurrentPos(float) override {}
    void UpdateToPos(float position) override;

signals:
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

private:
    bool ComputeLimit(UBYTE state) const;
    void RequestRepaint();

    cFXTapNoteWidgetImages *mImages = nullptr;
    bool mMouseMoveControlEnabled = true;
    QPoint mPressPointer;
    QPoint mLastGesturePoint;
    std::atomic<UWORD> mBPM{0};
    std::atomic<bool> mLimitReached{false};
    std::atomic<int> mRepaints{0};
};
