/*
 * Base behaviour of a control that an external controller can be linked to: its position, its glow
 * while linked, and the signals that ask for or report a link. The Public functions only emit
 * requests; the link state changes when ConnectedToExternalControl or
 * DisconnectedFromExternalControl is called back. Being linked and being displayed as linked are
 * separate flags, so the look can change without a link. VisualUpdate turns the display flag into
 * a glow on the GUI thread. The visibility managers at the end show or hide a control and unlink
 * one they hide.
 */
#include "QtGUIComponents/Widgets/UserControl.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

namespace UserControlDetail
{
const QString OPAQUE_STYLE_SHEET = QStringLiteral("background-color: rgb(77, 77, 79);");
constexpr double GLOW_BLUR_RADIUS = 20.0;
} // namespace UserControlDetail

// FLAG_SHOW_CONNECTED_WHILE_TOUCHED takes effect only without FLAG_EXTERNAL_CONNECT; with both
// set, the control is connectable and the touch flag is dropped.
cUserControl::cUserControl(int controlFlags, QWidget *parent)
    : cSingleTouchWidget(parent), mConnectable((controlFlags & FLAG_EXTERNAL_CONNECT) != 0),
      mShowConnectedWhileDragged((controlFlags & FLAG_SHOW_CONNECTED_WHILE_TOUCHED) != 0 &&
                                 (controlFlags & FLAG_EXTERNAL_CONNECT) == 0)
{
    // Show and hide go through signals because widgets may be touched on the GUI thread alone:
    // emitted on another thread, the automatic connection queues the slot to this object's thread.
    connect(this, &cUserControl::RequestShow, this, &QWidget::show);
    connect(this, &cUserControl::RequestHide, this, &QWidget::hide);
}

cUserControl::~cUserControl()
{
    // Derived parts are already destroyed here, so receivers may use the control as a cUserControl
    // at most. After SignalDeletion they get the signal a second time.
    emit AboutToBeDeleted();
    // A driver that outlives its control no longer lets go of it.
    mStateWatch.End();
}

void cUserControl::SetCurrentPos(float position)
{
    mPosition.store(position);
}

void cUserControl::UpdateToPos(float position)
{
    mPosition.store(position);
}

bool cUserControl::DisplayAsConnectedEnabled()
{
    const cUISettings *settings = cUISettings::Instance();
    return settings != nullptr && settings->mEnableDisplayAsConnected;
}

void cUserControl::SetBypassed(bool bypassed)
{
    mBypassed = bypassed;
    VisualUpdate();
}

cTextDisplay *cUserControl::GetTextDisplay()
{
    ERR_TRACE("GetTextDisplay was not overloaded");
    return nullptr;
}

void cUserControl::VisualUpdate()
{
    // The link slots may run on the dispatch thread; the glow is a widget
    // matter of the GUI thread.
    if (QThread::currentThread() != thread())
    {
        // The control is the context object, so the queued call is dropped if the control dies
        // first. The flags are read when it runs, so it shows the latest state.
        QMetaObject::invokeMethod(this, [this]() { VisualUpdate(); }, Qt::QueuedConnection);
        return;
    }
    if (mDisplayedAsConnected && mExternalControlEffectEnabled)
    {
        // The effect is made on first need and then just switched on and off.
        if (mGlow == nullptr)
        {
            auto *glow = new QGraphicsDropShadowEffect;
            const cThemeColours *theme = cThemeColours::Instance();
            glow->setColor(theme != nullptr ? theme->mTftActiveColour : QColor(247, 173, 52));
            glow->setBlurRadius(UserControlDetail::GLOW_BLUR_RADIUS);
            glow->setOffset(0, 0);
            glow->setEnabled(false);
            // A labelled component draws the glow round label and control.
            QWidget *host = dynamic_cast<cLabeledComponent *>(parentWidget()) != nullptr ? parentWidget() : this;
            // The host takes ownership of the effect and deletes one it had before. The host is
            // chosen when the glow is created, so the control should be in its labelled component
            // by then.
            host->setGraphicsEffect(glow);
            mGlow = glow;
        }
        mGlow->setEnabled(true);
    }
    else if (mGlow != nullptr)
    {
        mGlow->setEnabled(false);
    }
    Repaint();
}

int cUserControl::CurrentPos() const
{
    // Adding 0.5 before the cut rounds to nearest: position 0.5 gives 127.5 + 0.5 = 128, and 1.0
    // gives 255.
    return int(mPosition.load() * 255.0f + 0.5f);
}

void cUserControl::SetCurrentIntPosSquish(int pos)
{
    if (pos > 255)
    {
        ERR_TRACE("Pos %d is greater than 255", pos);
        pos = 255;
    }
    else if (pos < 0)
    {
        ERR_TRACE("Pos %d is negative", pos);
        pos = 0;
    }
    // The inverse of CurrentPos: 128 becomes about 0.502 and reads back as 128.
    SetCurrentPos(qBound(0.0f, float(pos / 255.0), 1.0f));
}

void cUserControl::SignalDeletion()
{
    emit AboutToBeDeleted();
}

void cUserControl::SetOpaque()
{
    setStyleSheet(UserControlDetail::OPAQUE_STYLE_SHEET);
    // Qt then skips erasing the background before a paint, so the paint code has to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cUserControl::SetExternalControlSuspended(bool suspended)
{
    // The flag is set before the signal, so a listener that answers by asking for a new link is
    // already refused. Ending the suspension does not restore the link.
    mExternalControlSuspended = suspended;
    if (suspended && mConnectedToExternalControl)
        emit DisconnectionRequested();
}

void cUserControl::EnableExternalControlEffect(bool enabled)
{
    mExternalControlEffectEnabled = enabled;
    Repaint();
}

void cUserControl::ThreadSafeShow()
{
    emit RequestShow();
}

void cUserControl::ThreadSafeHide()
{
    emit RequestHide();
}

void cUserControl::ConnectedToExternalControl()
{
    // A repeated report is ignored, so ConnectionChanged marks real changes only.
    if (mConnectedToExternalControl)
        return;
    mConnectedToExternalControl = true;
    // The look follows only if the settings allow it and it is not shown already;
    // ConnectionChanged below is sent either way.
    if (!mDisplayedAsConnected && DisplayAsConnectedEnabled())
    {
        mDisplayedAsConnected = true;
        VisualUpdate();
        emit DisplayAsConnected(true);
    }
    emit ConnectionChanged(true);
}

void cUserControl::DisconnectedFromExternalControl()
{
    if (!mConnectedToExternalControl)
        return;
    mConnectedToExternalControl = false;
    // The setting is not asked here, so a look that was switched on is cleared even if the setting
    // has since been turned off.
    if (mDisplayedAsConnected)
    {
        mDisplayedAsConnected = false;
        VisualUpdate();
        emit DisplayAsConnected(false);
    }
    emit ConnectionChanged(false);
}

void cUserControl::SetDisplayAsConnectedToExternalControl(bool Connected)
{
    if (Connected)
        DisplayAsConnectedToExternalControl();
    else
        DisplayAsDisconnectedFromExternalControl();
}

void cUserControl::DisplayAsConnectedToExternalControl()
{
    if (mDisplayedAsConnected || !DisplayAsConnectedEnabled())
        return;
    // Changes the look alone: the link flag stays as it is and ConnectionChanged is not sent.
    mDisplayedAsConnected = true;
    VisualUpdate();
    emit DisplayAsConnected(true);
}

void cUserControl::DisplayAsDisconnectedFromExternalControl()
{
    if (!mDisplayedAsConnected)
        return;
    mDisplayedAsConnected = false;
    VisualUpdate();
    emit DisplayAsConnected(false);
}

void cUserControl::PublicToggleConnection()
{
    // With mDontToggleConnection set, an unlinked control may still ask for a link, but a linked
    // one cannot be toggled off this way.
    if (mConnectable && !(mDontToggleConnection && mConnectedToExternalControl) && !mExternalControlSuspended)
        emit ToggleConnection();
}

void cUserControl::PublicRequestConnection()
{
    if (mConnectable && !mExternalControlSuspended)
        emit ConnectionRequested();
}

void cUserControl::PublicRequestDisconnection()
{
    // Suspension is not tested, unlike in the two functions above, so a link can still be dropped
    // while suspended.
    if (mConnectable)
        emit DisconnectionRequested();
}

bool cUserControl::IsFineAdjustment() const
{
    // Ctrl counts from the event being handled or from the live keyboard, so a modifier carried by
    // the event alone is also noticed.
    return ((mGestureModifiers | QGuiApplication::keyboardModifiers()) & Qt::ControlModifier) != 0;
}

void cUserControl::MousePressToGesture(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mGestureModifiers = event->modifiers();
    BeginGesture(event->localPos().toPoint());
}

void cUserControl::MouseMoveToGesture(QMouseEvent *event)
{
    // In a move event button() is Qt::NoButton, so the held buttons are tested instead.
    if ((event->buttons() & Qt::LeftButton) == 0)
        return;
    mGestureModifiers = event->modifiers();
    UpdateGesture(event->localPos().toPoint());
    // The event's modifiers apply during UpdateGesture; cleared, they cannot keep fine adjustment
    // on after Ctrl is let go.
    mGestureModifiers = Qt::NoModifier;
}

void cUserControl::MouseReleaseToGesture(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mGestureModifiers = Qt::NoModifier;
    EndGesture(event->localPos().toPoint());
}

void cUserControl::Repaint()
{
    cDrawingUtility::Update(this);
}

cUserControlVisibilityManagerInterface::cUserControlVisibilityManagerInterface(
    cExternalControllerManagerBase *manager, QObject *parent)
    : QObject(parent), mManager(manager)
{
}

void cUserControlVisibilityManagerInterface::SetControlVisibilty(cUserControl *control, bool visible)
{
    if (control == nullptr)
        return;
    if (visible)
    {
        emit control->RequestShow();
        return;
    }
    emit control->RequestHide();
    if (mManager != nullptr && control->IsControlConnected())
    {
        cExternalControllerManagerBase *manager = mManager;
        QPointer<cUserControl> guarded(control);
        // Queued, so the unlinking runs on the control's thread after this call has returned. The
        // guard covers a control deleted meanwhile; the manager is held by a plain pointer and
        // must live until the call runs.
        QMetaObject::invokeMethod(
            control,
            [manager, guarded]() {
                if (!guarded.isNull())
                    manager->DisconnectWidget(guarded.data());
            },
            Qt::QueuedConnection);
    }
}

cUserControlVisibilityManager::cUserControlVisibilityManager(QObject *parent)
    : cUserControlVisibilityManagerInterface(nullptr, parent)
{
}

cUserControlVisibilityManager::cUserControlVisibilityManager(cExternalControllerManagerBase *manager, QObject *parent)
    : cUserControlVisibilityManagerInterface(manager, parent)
{
}

void cUserControlVisibilityManager::SetUserControl(cUserControl *control)
{
    // Passing null detaches the control, after which SetState does nothing.
    mUserControl = control;
    mInitialised = control != nullptr;
}

void cUserControlVisibilityManager::SetState(UBYTE state)
{
    if (mUserControl == nullptr)
        return;
    // Zero hides the control, any other state shows it.
    SetControlVisibilty(mUserControl, state != 0);
}
