// The on-screen button of the touch screens and the editor's forms: a switch
// of 1 to 256 states drawn from the switch image set of its style and size,
// or without images painted by hand in a manual on colour, with a text label
// for the off and the on states. Momentary or latching, acting on press or
// on release, radio, press-and-hold, inverted, rotated by a quarter turn
// and inset by offsets.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <QColor>

class cSwitchImages;
class cTextDisplay;
class QTimer;

class cSwitchWidget : public cSwitchControlWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)
    Q_PROPERTY(QString LabelText READ GetLabelText WRITE SetLabelText)
    Q_PROPERTY(uint State READ GetStateProperty WRITE SetStateProperty)
    Q_PROPERTY(bool OnOff READ GetIsOn)
public:
    // Held this long, a press-and-hold switch acts.
    static constexpr int PRESS_AND_HOLD_MS = 1000;
    // A press or release this near the widget still counts as on it.
    static constexpr int MARGIN = 20;

    // GUI thread, all of it except SetState.
    explicit cSwitchWidget(QWidget *parent = nullptr);
    ~cSwitchWidget() override;

    // "MOMENTARY_" in the style makes the switch momentary for good. The
    // number of states is the style's. Images are made now when the widget
    // has a parent and a real size, else at the next resize.
    void SetStyle(const QString &style, bool labelFollowsPress = false);
    QString GetStyle() const { return mStyle; }
    // Images the caller keeps; their state count becomes the switch's.
    void SetSwitchImages(cSwitchImages *images);
    cSwitchImages *GetSwitchImages() const { return mSwitchImages; }
    // Without images the button is painted in this colour.
    void SetManualOnColour(const QColor &colour);
    void SetFonts(const sFontStyle &off, const sFontStyle &on);
    void SetFonts(const sFontStyle &off, const sFontStyle &on, const sFontStyle &disabled);
    QString GetLabelText() const;
    void SetLabelText(const QString &off, const QString &on);
    // Before the label exists these are kept and applied when it is made.
    void SetAlignment(Qt::Alignment alignment);
    void SetLabelXOffset(int offset);
    void SetRotateVirticaly(bool rotate);
    void SetOffsets(int horizontal, int vertical);
    void SetOffsets(int top, int right, int bottom, int left);
    // 1 to 256; anything else is traced and refused.
    void SetNumberOfStates(UWORD states);
    UWORD GetNumberOfStates() const { return mNumberOfStates; }
    void SetMomentary(bool momentary) { mMomentary = momentary; }
    void SetPressActivated(bool pressActivated) { mPressActivated = pressActivated; }
    bool IsPressActivated() const { return mPressActivated; }
    void SetRadioSwitch(bool radio) { mRadioSwitch = radio; }
    void SetMouseControlSuspended(bool suspended) { mMouseControlSuspended = suspended; }
    void SetTransparent(bool transparent) { mTransparent = transparent; }
    void SetPressAndHoldMode(bool pressAndHold);
    void StartPressAndHold();
    void StopPressAndHold();
    void SetInverted(bool inverted);
    void SetDisplayState();
    void CreateSwitchImages();
    void ResizeSwitchImages();
    UBYTE NextState() const;

    bool GetIsOn() const { return mCurrentState != 0; }
    uint GetStateProperty() const { return mCurrentState; }
    void SetStateProperty(uint state) { SetState(UBYTE(state & 0xff)); }
    UBYTE GetState() const { return mCurrentState; }
    UBYTE GetDisplayState() const { return mDisplayState; }
    bool IsMomentary() const { return mMomentary; }
    bool IsDown() const { return mPressed; }
    bool IsPressAndHoldRunning() const;
    cTextDisplay *GetLabel() const { return mLabel; }
    QColor GetManualOnColour() const { return mManualOnColour; }

    // A switch that asks for redirection receives presses or releases that
    // land just beside it (the mouse redirecting manager reads these).
    void SetMousePressRedirect(bool redirect) { mMousePressRedirect = redirect; }
    void SetMouseReleaseRedirect(bool redirect) { mMouseReleaseRedirect = redirect; }
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }

    QSize sizeHint() const override;

signals:
    void StateChangedSignal(UBYTE NewState);
    void Pressed();
    void Released();

public slots:
    // Any thread: the label and picture follow on the GUI thread. A state
    // outside the switch is traced and ignored.
    void SetState(UBYTE State) override;
    void SetLabelText(QString Label);

protected:
    virtual void StateChanged();
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void StateChangeReceived();
    void PressAndHoldTimeout();

private:
    void Press();
    void Move(QPoint point);
    void Release(QPoint point);
    void UpdateLabel();
    void PlaceLabel();
    void Repaint();
    void PaintByHand(QPainter &painter);
    bool IsInsideMargin(QPoint point) const;

    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    UBYTE mDisplayState = 0;
    UWORD mNumberOfStates = 2;
    bool mPressActivated = true;
    bool mPressed = false;
    bool mMouseControlSuspended = false;
    bool mInverted = false;
    bool mMomentary = false;
    bool mRadioSwitch = false;
    bool mPressAndHoldMode = false;
    QTimer *mPressAndHoldTimer = nullptr; // a child, from the first SetPressAndHoldMode(true)
    QString mStyle;
    cSwitchImages *mSwitchImages = nullptr; // not owned
    bool mImagesPending = false;
    int mTopOffset = 0;
    int mRightOffset = 0;
    int mBottomOffset = 0;
    int mLeftOffset = 0;
    int mLabelXOffset = 2;
    cTextDisplay *mLabel = nullptr; // a child, from the first SetFonts
    QString mOffText;
    QString mOnText;
    sFontStyle mOffFont;
    sFontStyle mOnFont;
    sFontStyle mDisabledFont;
    bool mLabelFollowsPress = false;
    QColor mManualOnColour{0, 255, 0};
    bool mRotateVertically = false;
    bool mTransparent = false;
    bool mLabelAlignmentSet = false;
    Qt::Alignment mLabelAlignment;
};
