/*
 * Decides when a copy, paste or reset highlight may be seen and what a press on it reports. Both
 * visibility methods take the channel from GetChannel and then require that the user may change
 * the target and that the channel has it. Mouse and touch handlers share Report, which must find a
 * channel key before the base class gets the event. Without a locked channel the current selection
 * is asked for each time, so the highlight follows it.
 */
#include "QVTQtGUIComponents/CPRHighlightWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"

#include <QMouseEvent>

namespace CPRHighlightWidgetDetail
{
// Negative, so that it cannot be mistaken for one of the permission numbers in the table, which
// are all positive.
constexpr int ALLOWED = -1;

// The permission a target needs on an input channel, a mix channel and an
// FX return; other kinds use the last column. ALLOWED needs none.
struct sTargetPermissions
{
    int mInput;
    int mMix;
    int mFXReturn;
    int mOther;
};

// Looks up the row for a target. Target 14, for example, needs permission 12 on an input channel,
// 18 on a mix channel and 26 on an FX return, and none elsewhere.
sTargetPermissions PermissionsFor(int target)
{
    switch (target)
    {
    case 4:
    case 5:
        return {10, 17, ALLOWED, ALLOWED};
    case 6:
    case 8:
        return {11, ALLOWED, ALLOWED, ALLOWED};
    case 7:
        return {10, ALLOWED, ALLOWED, ALLOWED};
    case 9:
    case 10:
    case 11:
        return {12, ALLOWED, ALLOWED, ALLOWED};
    case 12:
    case 13:
    case 20:
        return {13, 20, ALLOWED, ALLOWED};
    case 29:
        return {47, 47, 47, 47};
    default:
        break;
    }
    // The gap between the two ranges is intended by the tests around it: 20 has left through the
    // switch and 19 is taken by the next test.
    if ((target >= 14 && target <= 18) || (target >= 21 && target <= 25))
        return {12, 18, 26, ALLOWED};
    if (target == 19 || (target >= 31 && target <= 42))
        return {ALLOWED, 19, ALLOWED, ALLOWED};
    // Within 1 to 42 this leaves 1 to 3, 26 to 28 and 30, which need no permission on any channel.
    return {ALLOWED, ALLOWED, ALLOWED, ALLOWED};
}

// Targets of no channel: always allowed and valid.
bool IsChannelless(eCopyPasteResetTarget target)
{
    return target == CPR_TARGET_METERING_BALLISTICS || target == CPR_TARGET_SCENE_STORE_UNDO;
}

bool IsDynamicsInsert(eCopyPasteResetTarget target)
{
    return target == CPR_TARGET_DYNAMICS_INSERT_A || target == CPR_TARGET_DYNAMICS_INSERT_B;
}

cChannel *SelectedChannel()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSelectedChannel() : nullptr;
}
} // namespace CPRHighlightWidgetDetail

bool cCPRHighlightWidget::UserHasPermissionForTarget(cChannel *channel, eCopyPasteResetTarget target)
{
    using namespace CPRHighlightWidgetDetail;
    // Comes before the null test because these targets must work while no channel is selected.
    if (IsChannelless(target))
        return true;
    if (channel == nullptr)
        return false;
    cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    // A missing manager refuses here, whereas the permission overlay's AskPermission permits in
    // the same case.
    if (profiles == nullptr)
    {
        ERR_TRACE("UIUserProfileManager = NULL");
        return false;
    }
    // PermissionsFor answers ALLOWED for numbers it does not know, so without this test a target
    // such as 0 would be open to everyone.
    if (target < 1 || target > 42)
    {
        ERR_TRACE("Unkown eCopyPasteResetTarget type: %d", static_cast<int>(target));
        return false;
    }
    const sTargetPermissions needed = PermissionsFor(target);
    int permission = needed.mOther;
    switch (channel->GetChannelKind())
    {
    case cChannel::INPUT_KIND:
        permission = needed.mInput;
        break;
    case cChannel::MIX_KIND:
        permission = needed.mMix;
        break;
    case cChannel::FX_RETURN_KIND:
        permission = needed.mFXReturn;
        break;
    default:
        break;
    }
    // The comparison comes first, so ALLOWED is never cast to a permission and put to the manager.
    return permission == ALLOWED || profiles->GetCurrentUserPermission(eUserPermissions(permission));
}

// The answer depends on the patching as well as the channel: its type must allow a preamp, its
// source must belong to a socket, and the proxy for that socket must have one. Any link missing
// gives false.
bool cCPRHighlightWidget::InputSourceHasPreamp(cChannel *channel)
{
    if (channel == nullptr || !channel->HasChannelTypeGotPreamp())
        return false;
    const cAudioSendPoint *source = channel->GetInputSource();
    cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET || proxies == nullptr)
        return false;
    const cSocketProxy *proxy = proxies->GetProxyForSocket(dynamic_cast<QObject *>(source->GetParent()));
    return proxy != nullptr && proxy->HasPreamp();
}

bool cCPRHighlightWidget::TargetValidOnChannel(cChannel *channel) const
{
    using namespace CPRHighlightWidgetDetail;
    if (IsChannelless(mTarget))
        return true;
    if (channel == nullptr)
        return false;
    // Asks the channel whether it has the part this highlight stands for. Targets not listed count
    // as present on every channel.
    switch (mTarget)
    {
    case CPR_TARGET_PREAMP:
        return InputSourceHasPreamp(channel);
    case CPR_TARGET_TRIM:
        return channel->GetChannelKind() == cChannel::INPUT_KIND || channel->GetChannelKind() == cChannel::MIX_KIND;
    case CPR_TARGET_STEREO_IMAGE:
        return channel->HasStereoImage();
    case CPR_TARGET_PREAMP_MODEL:
        return channel->HasPreampModel();
    case CPR_TARGET_HPF:
        return channel->HasHPF();
    case CPR_TARGET_LPF:
        return channel->HasLPF();
    case CPR_TARGET_GATE:
    case CPR_TARGET_GATE_SCF:
        return channel->HasGate();
    case CPR_TARGET_PEQ:
        return channel->HasPEQ();
    case CPR_TARGET_COMPRESSOR:
        return channel->HasComp();
    case CPR_TARGET_FX_PEQ:
        return channel->HasFXUnitPEQ();
    case CPR_TARGET_DYNAMICS_INSERT_A:
        return channel->HasValidDynamicsInsertA();
    case CPR_TARGET_DYNAMICS_INSERT_B:
        return channel->HasValidDynamicsInsertB();
    default:
        return true;
    }
}

cCPRHighlightWidget::cCPRHighlightWidget(QWidget *parent, eCopyPasteResetTarget target, const QString &text,
                                         const QString &iconName, const QColor &colour)
    : cHighlightWidget(parent, text, iconName, colour, true, false), mTarget(target)
{
    // Starts hidden, so nothing shows before one of the visibility methods has checked the target.
    hide();
}

cCPRHighlightWidget::~cCPRHighlightWidget() = default;

cChannel *cCPRHighlightWidget::GetChannel() const
{
    // An unlocked highlight takes the selected channel, a locked one is looked up by its key.
    // Either way the result can be null, which the permission and validity checks refuse for
    // targets that need a channel.
    if (!IsChannelLocked())
        return CPRHighlightWidgetDetail::SelectedChannel();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    return channels != nullptr ? channels->GetChannel(GetLockedChannel()) : nullptr;
}

void cCPRHighlightWidget::ConnectToCopyPasteResetManager()
{
    cUICopyPasteResetManager *manager = cUIManagerHolder::Instance()->GetCopyPasteResetManager();
    if (manager == nullptr)
    {
        ERR_TRACE("Could not get Copy Paste Reset Manager");
        return;
    }
    manager->ConnectCPRHighlightWidget(this);
}

cCPRHighlightWidget *cCPRHighlightWidget::MakeOverlay(QWidget *parent, eCopyPasteResetTarget target,
                                                      const QSize &iconSize, const QString &objectName)
{
    // Owned by the parent, which must not be null and should already have its intended size, as
    // that is copied once. The target 0 is a placeholder until SetTarget.
    auto *overlay = new cCPRHighlightWidget(parent, eCopyPasteResetTarget(0), QString(), QString(), QColor(0, 0, 0, 0));
    overlay->SetTarget(target);
    overlay->setFixedSize(parent->size());
    overlay->SetIndicatorIconSize(iconSize);
    overlay->setObjectName(objectName);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Tested here so that an overlay made without a manager stays unconnected and no error is
    // traced.
    if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
        overlay->ConnectToCopyPasteResetManager();
    return overlay;
}

void cCPRHighlightWidget::SetVisible(bool Visible, eCopyPasteResetTask PendingTask)
{
    if (IsIgnoringVisibilityChanges())
        return;
    cChannel *channel = GetChannel();
    // The two flags each refuse one task; a reset is not affected by them.
    const bool refusedTask = (PendingTask == CPR_TASK_COPY && mNoCopy) || (PendingTask == CPR_TASK_PASTE && mNoPaste);
    // These conditions overrule a request to show. The highlight is hidden rather than left alone,
    // since it may still be showing from an earlier channel or task.
    if (!UserHasPermissionForTarget(channel, mTarget) || !TargetValidOnChannel(channel) || refusedTask || !CanShow())
    {
        hide();
        return;
    }
    setVisible(Visible && isEnabled());
}

void cCPRHighlightWidget::SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target)
{
    using namespace CPRHighlightWidgetDetail;
    if (IsIgnoringVisibilityChanges())
        return;
    cChannel *channel = GetChannel();
    // The two dynamics inserts answer for each other, so a request for A also reaches the
    // highlight of B. The checks below still use this highlight's own target: B appears only if
    // the channel has a valid insert B.
    const bool matching = Target == mTarget || (IsDynamicsInsert(Target) && IsDynamicsInsert(mTarget));
    if (matching && UserHasPermissionForTarget(channel, mTarget) && TargetValidOnChannel(channel) && isEnabled())
        show();
    else
        hide();
}

void cCPRHighlightWidget::HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel)
{
    sChannelStripKey own;
    // With no channel to judge by the highlight keeps its state.
    if (!PressKey(own))
        return;
    // Stricter than the visibility test: insert A does not match insert B here. A highlight that
    // differs in target or channel is switched off.
    Highlight(Target == mTarget && own == Channel);
}

// Finds the channel a press belongs to, the locked one before the selected one. False means there
// is none and the target needs one. A channelless target still gets the selected channel's key
// when there is a selection.
bool cCPRHighlightWidget::PressKey(sChannelStripKey &key) const
{
    if (IsChannelLocked())
    {
        key = GetLockedChannel();
        return true;
    }
    if (cChannel *selected = CPRHighlightWidgetDetail::SelectedChannel())
    {
        key = selected->GetChannelStripKey();
        return true;
    }
    // The ballistics and the store undo belong to no channel.
    key = UNUSED_CHANNEL_KEY;
    return CPRHighlightWidgetDetail::IsChannelless(mTarget);
}

bool cCPRHighlightWidget::Report()
{
    sChannelStripKey key;
    if (!PressKey(key))
        return false;
    emit MousePressed(mTarget, key);
    return true;
}

void cCPRHighlightWidget::mousePressEvent(QMouseEvent *event)
{
    // Accepted before any test, so that a press ignored here is not passed on to the parent
    // widget.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Reports now unless this highlight acts on release. A failed report also keeps the press from
    // the base class, so its state cannot change without a MousePressed signal.
    if (!DoesStateChangeOnMouseRelease() && !Report())
        return;
    cHighlightWidget::mousePressEvent(event);
}

void cCPRHighlightWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The mirror of the press: just one of the two handlers reports, so a click gives one signal
    // in either mode.
    if (DoesStateChangeOnMouseRelease() && !Report())
        return;
    cHighlightWidget::mouseReleaseEvent(event);
}

void cCPRHighlightWidget::BeginGesture(QPoint point)
{
    // Touch follows the same rule as the mouse, with the start of the gesture in place of the
    // press and EndGesture in place of the release.
    if (!DoesStateChangeOnMouseRelease() && !Report())
        return;
    cHighlightWidget::BeginGesture(point);
}

void cCPRHighlightWidget::EndGesture(QPoint point)
{
    if (DoesStateChangeOnMouseRelease() && !Report())
        return;
    cHighlightWidget::EndGesture(point);
}
