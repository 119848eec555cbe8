/*
 * Input for the target and for the overlay itself meets in ProcessEvent, reached through
 * eventFilter and event, and a press there goes on to Pressed. What is shown follows the same
 * blocking state: SetBlockingEnabled and the target's show and hide events both end in
 * UpdateShowing. The permission variant keeps an enabled flag and the last known answer, and feeds
 * their combination to SetBlockingEnabled when either changes.
 */
#include "QVTQtGUIComponents/BlockingWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"

#include <QEvent>

cBlockingWidget::cBlockingWidget(cFormBase *form, bool localPopup)
    : cBlockingWidget(form, form, localPopup)
{
}

cBlockingWidget::cBlockingWidget(QWidget *target, cFormBase *form, bool localPopup)
    : QWidget(target), mTarget(target), mParentForm(form), mLocalPopup(localPopup)
{
    setObjectName(QStringLiteral("BlockingWidget"));
    Init();
}

cBlockingWidget::~cBlockingWidget()
{
    if (mTarget != nullptr)
        mTarget->removeEventFilter(this);
    DestroyPopup();
}

void cBlockingWidget::Init()
{
    DestroyPopup();
    mBlockingEnabled = false;
    if (mTarget != nullptr)
    {
        // Qt keeps one entry per filter object, so a repeated Init does not make the target's
        // events arrive twice.
        mTarget->installEventFilter(this);
        resize(mTarget->size());
    }
    setAttribute(Qt::WA_AcceptTouchEvents);
    hide();
}

bool cBlockingWidget::ShouldShow() const
{
    // A target inside a hidden form counts as not visible, so blocking set early takes effect on
    // screen when the target's Show event arrives.
    return mTarget != nullptr && mTarget->isVisible() && IsBlocking();
}

void cBlockingWidget::UpdateShowing()
{
    const bool show = ShouldShow();
    setVisible(show);
    // Siblings added later stack above the overlay and would take its presses, so it goes to the
    // top on each update that shows it.
    if (show)
        raise();
}

void cBlockingWidget::SetBlockingEnabled(bool enabled)
{
    if (enabled == mBlockingEnabled)
        return;
    mBlockingEnabled = enabled;
    UpdateShowing();
}

void cBlockingWidget::SetParentForm(cFormBase *form)
{
    mParentForm = form;
    DestroyPopup();
}

void cBlockingWidget::SetWillCreatePopup(bool willCreate)
{
    if (willCreate == mWillCreatePopup)
        return;
    mWillCreatePopup = willCreate;
    if (!willCreate)
        DestroyPopup();
}

void cBlockingWidget::DestroyPopup()
{
    // Taken off its layer first, so that no layer keeps a freed widget.
    delete mPopup;
    mPopup = nullptr;
}

void cBlockingWidget::CreatePopup()
{
    if (mParentForm == nullptr)
        return;
    mPopup = new cPopupMessage(mParentForm, tr("User Permissions"),
                               tr("Current user does not have permission to modify these settings"),
                               BUTTONS_OK, MESSAGE_ICON_WARNING, mLocalPopup, true,
                               nullptr, false);
}

void cBlockingWidget::Pressed()
{
    // Being a public slot, this can be called without an event, so the blocking state is tested
    // here too.
    if (!IsBlocking())
        return;
    if (mParentForm == nullptr)
    {
        ERR_TRACE("Parent form has not been set yet, cannot display popup");
        return;
    }
    if (mWillCreatePopup)
    {
        // Made on the first press and reused afterwards; the QPointer reads null once the form has
        // deleted the popup, and the next press then makes a fresh one.
        if (mPopup == nullptr)
            CreatePopup();
        if (mPopup != nullptr)
            mPopup->Display(UI_LAYER_POPUP);
    }
    emit PermissionBlocked();
}

bool cBlockingWidget::ProcessEvent(QEvent *event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        if (IsBlocking())
        {
            Pressed();
            return true;
        }
        return false;
    // The rest of a swallowed press is dropped quietly, so the target sees no stray release and
    // one press gives one report.
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return IsBlocking();
    // The new size is already in force when this arrives. The overlay's own resize comes here too,
    // and settles because setting a size it already has changes nothing.
    case QEvent::Resize:
        if (mTarget != nullptr)
            setFixedSize(mTarget->size());
        return false;
    case QEvent::Show:
    case QEvent::Hide:
        UpdateShowing();
        return false;
    default:
        return false;
    }
}

bool cBlockingWidget::event(QEvent *event)
{
    // Its own show and hide would loop through UpdateShowing.
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide && ProcessEvent(event))
        return true;
    return QWidget::event(event);
}

bool cBlockingWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mTarget && ProcessEvent(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void cBlockingWidget::paintEvent(QPaintEvent *)
{
}

cPermissionBlockingWidget::cPermissionBlockingWidget(cFormBase *form, eUserPermissions permission, bool localPopup)
    : cBlockingWidget(form, localPopup), mPermission(permission)
{
    // Runs after the base constructor, so the virtual IsBlocking asked from here is this class's
    // own.
    InitPermission(permission);
}

cPermissionBlockingWidget::cPermissionBlockingWidget(QWidget *target, cFormBase *form, eUserPermissions permission,
                                                     bool localPopup)
    : cBlockingWidget(target, form, localPopup), mPermission(permission)
{
    InitPermission(permission);
}

bool cPermissionBlockingWidget::AskPermission(eUserPermissions permission)
{
    cUIUserProfileManager *manager = cUIManagerHolder::Instance()->GetUserProfileManager();
    // Without a profile manager everything counts as permitted and the overlay does not block.
    return manager == nullptr || manager->GetCurrentUserPermission(permission);
}

void cPermissionBlockingWidget::InitPermission(eUserPermissions permission)
{
    setObjectName(QStringLiteral("PermissionBlockingWidget"));
    mEnabled = true;
    mPermission = permission;
    mUserHasPermission = AskPermission(permission);
    SetBlockingEnabled(mEnabled && !mUserHasPermission);
    if (cUIUserProfileManager *manager = cUIManagerHolder::Instance()->GetUserProfileManager())
        connect(manager, &cUIUserProfileManager::PermissionChanged, this, &cPermissionBlockingWidget::PermissionChanged);
}

void cPermissionBlockingWidget::SetPermission(eUserPermissions permission)
{
    mPermission = permission;
    // The stored answer belongs to the previous permission, so the manager is asked again.
    mUserHasPermission = AskPermission(permission);
    SetBlockingEnabled(mEnabled && !mUserHasPermission);
}

void cPermissionBlockingWidget::PermissionChanged(bool permitted, eUserPermissions permission)
{
    // The signal names its permission, and an answer about another one must not overwrite the
    // stored one.
    if (permission != mPermission)
        return;
    mUserHasPermission = permitted;
    SetBlockingEnabled(mEnabled && !mUserHasPermission);
}

void cPermissionBlockingWidget::SetEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    // For a user lacking the permission, false gives false && true and unblocks, while true gives
    // true && true and blocks again.
    SetBlockingEnabled(enabled && !mUserHasPermission);
    UpdateShowing();
}

void cPermissionBlockingWidget::UpdateBlockingEnabled()
{
    SetBlockingEnabled(mEnabled && !mUserHasPermission);
}

bool cPermissionBlockingWidget::GetPermissionState() const
{
    return AskPermission(mPermission);
}

bool cPermissionBlockingWidget::IsBlocking() const
{
    return GetBlockingEnabled() && mEnabled;
}

void cPermissionBlockingWidget::paintEvent(QPaintEvent *)
{
}
