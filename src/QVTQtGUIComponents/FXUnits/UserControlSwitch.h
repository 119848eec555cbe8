// The switch of the FX and dynamics panels: a user control whose control
// position stands for one of a fixed number of states through its state
// map, so that it links to a parameter exactly as a rotary does; it paints
// the state's picture of a switch image set and advances a state per touch.
// GUI thread, except UpdateToPos (a driver, any thread).
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/FXUnits/StateMapable.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QMargins>
#include <QString>

class cSwitchImages;
class cTextDisplay;
struct sFontStyle;

class cUserControlSwitch : public cUserControl, public cStateMapable
{
    Q_OBJECT
public:
    // As many states as the images have (at least 1); the images are not owned.
    cUserControlSwitch(cSwitchImages *images, cControlData::ExternalControlFlags flags, QWidget *parent);
    cUserControlSwitch(UBYTE numberOfStates, cControlData::ExternalControlFlags flags, QWidget *parent);
    ~cUserControlSwitch() override;

    void SetSwitchImages(cSwitchImages *images);
    cSwitchImages *GetSwitchImages() const { return mImages; }
    // Pixels beyond the switch a release may land and still count.
    static constexpr int RELEASE_MARGIN = 20;

    // On only while held: a press shows state 1, the release state 0.
    void SetMomentary(bool momentary) { mMomentary = momentary; }
    // Latching on the press (the default) or on the release.
    void SetPressActivated(bool pressActivated) { mPressActivated = pressActivated; }
    // One of a group: a press on the switch that is on keeps it on.
    void SetRadioSwitch(bool radio) { mRadio = radio; }
    bool IsMomentary() const { return mMomentary; }
    bool IsPressActivated() const { return mPressActivated; }
    bool IsRadio() const { return mRadio; }
    // How many times the switch asked to be painted (tests read it).
    int GetRepaintRequests() const { return mRepaints; }
    // Artwork that reads the other way round: each state shows the next
    // state's pictures (on a two-state switch, state 0 shows state 1's).
    void SetInverted(bool inverted);
    bool IsInverted() const { return mInverted; }
    // Insets of the artwork within the switch, in pixels.
    void SetOffsets(int top, int right, int bottom, int left);
    // The same inset left and right, and the same top and bottom.
    void SetOffsets(int horizontal, int vertical);
    QMargins GetOffsets() const { return mOffsets; }
    // The label's look in the off and on states (and disabled).
    void SetFonts(const sFontStyle &off, const sFontStyle &on);
    void SetFonts(const sFontStyle &off, const sFontStyle &on, const sFontStyle &disabled);
    void SetLabelText(const QString &off, const QString &on);
    void SetLabelText(const QString &text) { SetLabelText(text, text); }
    // The label's place again: the switch inset by 2 px at the sides and
    // 1 px at the top and bottom.
    void SetLabelLocation();
    // The label's text and font for the state and the enabled look.
    void UpdateLabel();
    cTextDisplay *GetLabel() const { return mLabel; }
    UBYTE GetCurrentState() const { return GetCurrentIndex(GetPosition()); }
    UBYTE NextState() const;

    void SetCurrentPos(float) override {}
    void UpdateToPos(float position) override;

signals:
    void StateChangedSignal(UBYTE NewState);
    void Pressed();
    void Released();

public slots:
    void SetState(UBYTE State);
    void AdvanceState();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Paints the state's artwork inside the offsets through the shared switch
    // images painter.
    virtual void PaintSwitch(UBYTE state);
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint point) override;

private:
    void StateChanged();
    void Repaint();
    // Touches move the switch unless the mouse is kept off it.
    bool TakesTouches() const { return IsMouseControlForced() || !IsMouseControlSuspended(); }
    // The press or release moves the switch on as its kind says.
    void Advance();

    cSwitchImages *mImages = nullptr;
    bool mPressActivated = true;
    bool mMomentary = false;
    bool mRadio = false;
    int mRepaints = 0;
    UBYTE mPressed = 0;
    bool mInverted = false;
    QMargins mOffsets;
    cTextDisplay *mLabel = nullptr;
    const sFontStyle *mOffFont = nullptr;
    const sFontStyle *mOnFont = nullptr;
    const sFontStyle *mDisabledFont = nullptr;
    QString mOffText;
    QString mOnText;
};
