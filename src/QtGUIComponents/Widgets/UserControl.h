// The base of every touch control that carries a continuous position
// (value widgets, rotaries, faders, list boxes, pan widgets): a position
// from 0 to 1 shared with the drivers that bind it to a parameter, the link
// to an external controller (a surface rotary or fader that can take over
// one on-screen control at a time) with its connected look, suspension of
// mouse control, and show and hide requests that are safe from any thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/ControlState.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QObject>

class cExternalControllerManagerBase;
class cTextDisplay;
class QGraphicsDropShadowEffect;
class QMouseEvent;

class cUserControl : public cSingleTouchWidget
{
    Q_OBJECT
    Q_PROPERTY(int Position READ CurrentPos WRITE SetCurrentIntPosSquish)
    Q_PROPERTY(bool ControlConnected READ IsControlConnected)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)
public:
    // How the drivers treat the control's values; stored only.
    enum eContinuousControllerType
    {
        DELTA = 0,
        LINEAR = 1,
        NON_LINEAR = 2,
        DELAYED_DELTA = 3
    };

    // Bits of the control flags (the control data's external-control flags).
    enum eControlFlag
    {
        // A surface control can take it over.
        FLAG_EXTERNAL_CONNECT = 0x1,
        // Glows as connected while dragged; ignored with FLAG_EXTERNAL_CONNECT.
        FLAG_SHOW_CONNECTED_WHILE_TOUCHED = 0x2
    };

    // GUI thread.
    cUserControl(int controlFlags, QWidget *parent);
    ~cUserControl() override;

    // Any thread: set from outside (a driver); SetCurrentPos announces a
    // change, UpdateToPos does not. The base only keeps the position: a
    // driver's last call can reach a control whose own part is already
    // destroyed, before the control's going has detached the driver.
    virtual void SetCurrentPos(float position);
    virtual void UpdateToPos(float position);
    virtual void SetBypassed(bool bypassed);
    // The control's text display; the base has none.
    virtual cTextDisplay *GetTextDisplay();
    // Shows or hides the glow, then repaints.
    virtual void VisualUpdate();

    // Any thread. The position as 0..255; out-of-range values are traced
    // and clamped.
    int CurrentPos() const;
    void SetCurrentIntPosSquish(int pos);
    float GetPosition() const { return mPosition.load(); }

    // A control that asks for redirection receives presses or releases that
    // land just beside it (the mouse redirecting manager reads these).
    void SetMousePressRedirect(bool redirect) { mMousePressRedirect = redirect; }
    void SetMouseReleaseRedirect(bool redirect) { mMouseReleaseRedirect = redirect; }
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }

    void SignalDeletion();
    void SetOpaque();
    void SetDontToggleConnection(bool dontToggle) { mDontToggleConnection = dontToggle; }
    void SetMouseControlSuspended(bool suspended) { mMouseControlSuspended = suspended; }
    void SetMouseControlForced(bool forced) { mMouseControlForced = forced; }
    void SetContinuousControllerType(eContinuousControllerType type) { mContinuousControllerType = type; }
    eContinuousControllerType GetContinuousControllerType() const { return mContinuousControllerType; }
    // While connected, suspending asks for disconnection.
    void SetExternalControlSuspended(bool suspended);
    bool IsExternalControlSuspended() const { return mExternalControlSuspended; }
    void EnableExternalControlEffect(bool enabled);
    // Any thread.
    void ThreadSafeShow();
    void ThreadSafeHide();

    bool IsControlConnected() const { return mConnectedToExternalControl; }
    bool IsDisplayedAsConnected() const { return mDisplayedAsConnected; }
    bool IsConnectable() const { return mConnectable; }
    bool IsShownAsConnectedWhileDragged() const { return mShowConnectedWhileDragged; }
    bool IsMouseControlSuspended() const { return mMouseControlSuspended; }
    bool IsMouseControlForced() const { return mMouseControlForced; }
    bool IsBypassed() const { return mBypassed; }
    bool IsDragging() const { return mDragging; }
    // GUI thread, under the dispatch lock: the one driver told of each store
    // of the position or dragged state; false when another already is.
    // Null lets go.
    bool SetStateWatcher(const cControlStateWatcher *watcher) { return mStateWatch.SetWatcher(watcher); }
    QGraphicsDropShadowEffect *GetGlowEffect() const { return mGlow; }

signals:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void DisplayAsConnected(bool Active);
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);
    void RequestShow();
    void RequestHide();
    void AboutToBeDeleted();
    void DraggingChanged(bool Dragging);

public slots:
    // Called back by the external-controller manager.
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void SetDisplayAsConnectedToExternalControl(bool Connected);
    void DisplayAsConnectedToExternalControl();
    void DisplayAsDisconnectedFromExternalControl();
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();
    // Any thread.
    void Repaint();

protected:
    // Whether the drag under way asks for fine adjustment: the Control key
    // held with the mouse event that moves it, or on the keyboard (touch).
    bool IsFineAdjustment() const;
    // Mouse input as the gestures: a left press begins one, a move with the
    // left button held updates it, a left release ends it (at the event's
    // position in whole pixels, with its modifiers); other buttons nothing.
    void MousePressToGesture(QMouseEvent *event);
    void MouseMoveToGesture(QMouseEvent *event);
    void MouseReleaseToGesture(QMouseEvent *event);

    // Before the values that tell it.
    cControlWatch mStateWatch;
    cWatchedPosition mPosition{mStateWatch};
    cWatchedFlag mDragging{mStateWatch};

private:
    static bool DisplayAsConnectedEnabled();

    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    bool mConnectedToExternalControl = false;
    bool mDisplayedAsConnected = false;
    bool mExternalControlSuspended = false;
    bool mDontToggleConnection = false;
    bool mMouseControlSuspended = false;
    bool mMouseControlForced = false;
    bool mBypassed = false;
    bool mConnectable = false;
    bool mShowConnectedWhileDragged = false;
    eContinuousControllerType mContinuousControllerType = LINEAR;
    bool mExternalControlEffectEnabled = false;
    // Owned by the widget it is installed on: the control or its labelled
    // component parent, which the control does not outlive.
    QGraphicsDropShadowEffect *mGlow = nullptr;
    Qt::KeyboardModifiers mGestureModifiers;
};

// Shows or hides user controls from a switch-type value (a driver writes a
// state byte), and drops a hidden control's external-controller link.
class cUserControlVisibilityManagerInterface : public QObject
{
    Q_OBJECT
public:
    // The manager may be null.
    cUserControlVisibilityManagerInterface(cExternalControllerManagerBase *manager, QObject *parent);

    virtual void SetState(UBYTE state) = 0;
    // Any thread: shows or hides through the control's thread-safe requests;
    // a connected control that is hidden is disconnected later on the GUI
    // thread.
    void SetControlVisibilty(cUserControl *control, bool visible);

protected:
    cExternalControllerManagerBase *mManager = nullptr;
    bool mInitialised = false;
};

class cUserControlVisibilityManager : public cUserControlVisibilityManagerInterface
{
    Q_OBJECT
public:
    explicit cUserControlVisibilityManager(QObject *parent = nullptr);
    cUserControlVisibilityManager(cExternalControllerManagerBase *manager, QObject *parent);

    void SetUserControl(cUserControl *control);
    // Ignored until a control is set; 0 hides, anything else shows.
    void SetState(UBYTE state) override;

private:
    cUserControl *mUserControl = nullptr;
};
