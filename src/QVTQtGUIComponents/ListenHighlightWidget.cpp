/*
 * Decides when a listen overlay widget is shown, lit and pressed, and who may listen through it.
 * Key reports, listening reports and channel changes store what they bring and then settle
 * visibility and highlight, while mouse presses and touch gestures meet in one reporting step that
 * emits a signal. Channel points and band points go separate ways: the first are checked against
 * the user's permissions and the channel's features, the second are matched by point and dynamics
 * unit without such a check. The permission rule is a static function, which the QML back end uses
 * as well.
 */
#include "QVTQtGUIComponents/ListenHighlightWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QMouseEvent>

namespace ListenHighlightWidgetDetail
{
// Marks a point that needs no permission. It shares an int with the eUserPermissions values, so it
// has to be tested for before the cast to that type.
constexpr int ALLOWED = -1;
// Fills all three columns at once, so testing one column is enough to spot a refused point.
constexpr int REFUSED = -2;

// Cuts to whole pixels without rounding: at a scale of 1.25 the plain border is 2 (from 2.5) and
// the highlighted one 3 (from 3.75).
int BorderWidth(bool highlighted)
{
    return int((highlighted ? 3 : 2) * cScreenScaling::GetScalingFactor());
}

// The permission a point needs on an input, a mix and an FX return; other
// kinds need none. REFUSED: never listened to from an overlay.
struct sPointPermissions
{
    int mInput;
    int mMix;
    int mFXReturn;
};

// MONITOR_PREAMP, for example, asks for PERMISSION_10_PREAMP on an input and PERMISSION_17_EXT_IN
// on a mix, while an FX return needs nothing. Whether the channel has such a stage at all is a
// separate question, answered by SourcePointValidOnSelectedChannel.
sPointPermissions PermissionsFor(int point)
{
    switch (point)
    {
    case MONITOR_HPF:
    case MONITOR_LPF:
        return {PERMISSION_12_EQ, ALLOWED, ALLOWED};
    case MONITOR_PREAMP:
        return {PERMISSION_10_PREAMP, PERMISSION_17_EXT_IN, ALLOWED};
    case MONITOR_TRIM:
        return {PERMISSION_11_TRIM, ALLOWED, ALLOWED};
    case MONITOR_GATE_SC_FILTER:
    case MONITOR_GATE:
    case MONITOR_COMP_SC_FILTER:
    case MONITOR_COMP:
        return {PERMISSION_13_DYNAMICS, PERMISSION_20_COMPRESSOR, ALLOWED};
    case MONITOR_PEQ:
        return {PERMISSION_12_EQ, PERMISSION_18_PEQ, PERMISSION_26_FX_PARAMETERS};
    case MONITOR_GEQ:
        return {ALLOWED, PERMISSION_19_NEQ, ALLOWED};
    default:
        break;
    }
    // FX and band points need no permission; a point neither listed above nor recognised here is
    // refused.
    if (MonitorManagerProtocol::IsFXPoint(UBYTE(point)) || MonitorManagerProtocol::IsBandPoint(UBYTE(point)))
        return {ALLOWED, ALLOWED, ALLOWED};
    return {REFUSED, REFUSED, REFUSED};
}
} // namespace ListenHighlightWidgetDetail

// Any doubt means no: a missing channel, a missing profile manager and an unknown point all give
// false.
bool cListenHighlightWidget::UserHasPermissionsForSourcePoint(cChannel *channel, eMonitorSourcePoint point)
{
    using namespace ListenHighlightWidgetDetail;
    if (channel == nullptr)
        return false;
    cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    if (profiles == nullptr)
    {
        ERR_TRACE("UIUserProfileManager = NULL");
        return false;
    }
    const sPointPermissions needed = PermissionsFor(point);
    if (needed.mInput == REFUSED)
    {
        ERR_TRACE("Unkown eMonitorSourcePoint type");
        return false;
    }
    // Stays ALLOWED for a kind without a case below, so such a channel needs no permission.
    int permission = ALLOWED;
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
    // ALLOWED ends the test first, so the marker is not passed on as if it were a permission.
    return permission == ALLOWED || profiles->GetCurrentUserPermission(eUserPermissions(permission));
}

// Asks about the channel, not the user. Points without a case, such as MONITOR_GEQ, count as valid
// on any channel.
bool cListenHighlightWidget::SourcePointValidOnSelectedChannel(cChannel *channel) const
{
    if (channel == nullptr)
        return false;
    switch (mPoint)
    {
    case MONITOR_HPF:
        return channel->HasHPF();
    case MONITOR_LPF:
        return channel->HasLPF();
    case MONITOR_GATE_SC_FILTER:
    case MONITOR_GATE:
        return channel->HasGate();
    case MONITOR_PEQ:
        return channel->HasPEQ();
    case MONITOR_COMP_SC_FILTER:
    case MONITOR_COMP:
        return channel->HasComp();
    case MONITOR_TRIM:
        return channel->GetChannelKind() == cChannel::INPUT_KIND || channel->GetChannelKind() == cChannel::MIX_KIND;
    case MONITOR_PREAMP:
        return cCPRHighlightWidget::InputSourceHasPreamp(channel);
    default:
        return true;
    }
}

cListenHighlightWidget::cListenHighlightWidget(QWidget *parent, eMonitorSourcePoint point, const QString &text)
    : cHighlightWidget(parent, text, QStringLiteral("LISTEN_INDICATOR_ICON"), ListenColour(), true, false),
      mPoint(point)
{
    // An explicit hide keeps Qt from showing this child along with its parent before the listen
    // key or a highlight asks for it.
    hide();
}

cListenHighlightWidget::~cListenHighlightWidget() = default;

// The unit decides which band reports light this overlay; the stereo flag is passed on in the
// press signal.
void cListenHighlightWidget::SetDynamicsUnit(UBYTE unit, bool stereo)
{
    mDynamicsUnit = unit;
    mDynamicsStereo = stereo;
}

// A lock wins and is looked up by key. Otherwise the channel last given to ChannelChanged counts,
// and the holder's selected channel serves until there is one. Null is a normal result that
// callers must handle.
cChannel *cListenHighlightWidget::GetChannel() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (IsChannelLocked())
    {
        cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
        return channels != nullptr ? channels->GetChannel(GetLockedChannel()) : nullptr;
    }
    if (mSelectedChannel != nullptr)
        return mSelectedChannel;
    return holder != nullptr ? holder->GetSelectedChannel() : nullptr;
}

// Both must hold: a user with the EQ permission still gets no MONITOR_HPF overlay on an input
// whose HasHPF is false.
bool cListenHighlightWidget::Permitted(cChannel *channel) const
{
    return UserHasPermissionsForSourcePoint(channel, mPoint) && SourcePointValidOnSelectedChannel(channel);
}

void cListenHighlightWidget::ConnectToListenManager()
{
    cUIListenManager *listen = cUIManagerHolder::Instance()->GetUIListenManager();
    if (listen == nullptr)
    {
        ERR_TRACE("Could not get Listen Manager");
        return;
    }
    listen->ConnectListenHighlightWidget(this);
}

void cListenHighlightWidget::ListenSwitchStatusChanged(bool SwitchStatus)
{
    // Recorded even when the rest is skipped, because Highlight(false) and ChannelChanged restore
    // the visibility from it.
    mListenSwitch = SwitchStatus;
    // Ignoring visibility changes blocks the switch-on alone; a switch-off can still hide the
    // overlay.
    const bool frozen = IsIgnoringVisibilityChanges() && SwitchStatus;
    if (IsChannelPoint())
    {
        if (frozen)
            return;
        // Lost permission hides even a highlighted overlay; with permission, a highlighted one
        // stays put whatever the key does.
        if (!Permitted(GetChannel()))
            hide();
        else if (!IsHighlighted())
            setVisible(SwitchStatus);
        return;
    }
    if (IsBandPoint() && !frozen && !IsHighlighted())
        setVisible(SwitchStatus);
}

void cListenHighlightWidget::HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint,
                                                                 sChannelStripKey Channel, UBYTE DynamicsUnit)
{
    // Kept for ChannelChanged, which matches a newly selected channel against the last report.
    mLastPoint = SourcePoint;
    mLastChannel = Channel;
    if (MonitorManagerProtocol::IsChannelPoint(UBYTE(SourcePoint)))
    {
        if (IsChannelLocked())
        {
            // The locked key is compared directly, so no channel object is needed for the match.
            Highlight(Channel == GetLockedChannel() && SourcePoint == mPoint);
            return;
        }
        cChannel *channel = GetChannel();
        // With no channel to compare, the present look is left alone.
        if (channel == nullptr)
            return;
        Highlight(SourcePoint == mPoint && channel->GetChannelStripKey() == Channel);
        return;
    }
    if (MonitorManagerProtocol::IsBandPoint(UBYTE(SourcePoint)))
    {
        // On a channel-point overlay the points differ here, so a band report puts its highlight
        // out. The channel key plays no part for bands.
        Highlight(DynamicsUnit == mDynamicsUnit && SourcePoint == mPoint);
        return;
    }
    // Off, an FX point or beyond: nothing of this overlay is listened to.
    if (IsHighlighted())
        Highlight(false);
    // Has to follow Highlight(false), which can show the overlay again while the listen key is on.
    hide();
}

void cListenHighlightWidget::ChannelChanged(cChannel *Channel)
{
    // Stored before the checks, so that GetChannel has the current channel once a lock is lifted.
    mSelectedChannel = Channel;
    if (!IsChannelPoint() || IsChannelLocked())
        return;
    if (!Permitted(Channel))
    {
        hide();
        return;
    }
    setVisible(Channel != nullptr && mListenSwitch);
    // Permitted has already turned null away, so Channel can be read here. Coming after
    // setVisible, a match shows the overlay even with the key off.
    Highlight(mPoint == mLastPoint && Channel->GetChannelStripKey() == mLastChannel);
}

void cListenHighlightWidget::Highlight(bool on)
{
    using namespace ListenHighlightWidgetDetail;
    // Drops the whole change, flag and colour included, so the highlight stays as it was until a
    // later call gets through.
    if (IsIgnoringVisibilityChanges())
        return;
    if (on)
    {
        show();
        SetTextVisible(false);
        SetIconVisible(false);
        SetBorderLineWidth(BorderWidth(true));
        // The point being listened to lets touches reach the control beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }
    else
    {
        SetTextVisible(true);
        SetIconVisible(true);
        SetBorderLineWidth(BorderWidth(false));
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        // With the highlight gone, the key alone decides again.
        setVisible(mListenSwitch);
    }
    // The base keeps the flag; the listen fills are this overlay's own.
    cHighlightWidget::Highlight(on);
    // Set after the base call, so that the listen fill is the last one applied.
    SetColour(on ? ListenedColour() : ListenColour());
}

void cListenHighlightWidget::showEvent(QShowEvent *event)
{
    cHighlightWidget::showEvent(event);
    // Qt also sends a show event when a hidden parent appears or a minimised window returns, so
    // Visible can come without a call to show() here.
    emit Visible();
}

// Bands report their unit and stereo flag; channel points report a strip key, taken from the lock
// or from the current channel. Other points, and an unlocked channel point with no channel, report
// nothing.
void cListenHighlightWidget::Report()
{
    if (IsBandPoint())
    {
        emit DynamicsMonitorSourcePressed(mPoint, mDynamicsUnit, mDynamicsStereo);
        return;
    }
    if (!IsChannelPoint())
        return;
    // Left null under a lock, where the key is known without it; the emit below reads the pointer
    // in the unlocked case alone.
    cChannel *channel = IsChannelLocked() ? nullptr : GetChannel();
    if (!IsChannelLocked() && channel == nullptr)
        return;
    emit ChannelMonitorSourcePressed(mPoint, IsChannelLocked() ? GetLockedChannel() : channel->GetChannelStripKey());
}

void cListenHighlightWidget::mousePressEvent(QMouseEvent *event)
{
    // Accepted before the button test, so that other buttons do not pass through to the parent
    // widget although they do nothing here.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Press and release test the same setting in opposite ways, so one click reports once as long
    // as the setting does not change in between.
    if (!DoesStateChangeOnMouseRelease())
        Report();
    cHighlightWidget::mousePressEvent(event);
}

void cListenHighlightWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (DoesStateChangeOnMouseRelease())
        Report();
    cHighlightWidget::mouseReleaseEvent(event);
}

// Touch follows the same press-or-release setting as the mouse, with the start of the gesture
// standing for the press.
void cListenHighlightWidget::BeginGesture(QPoint point)
{
    if (!DoesStateChangeOnMouseRelease())
        Report();
    cHighlightWidget::BeginGesture(point);
}

void cListenHighlightWidget::EndGesture(QPoint point)
{
    // Reports before the base ends the gesture, in the same order as a mouse release.
    if (DoesStateChangeOnMouseRelease())
        Report();
    cHighlightWidget::EndGesture(point);
}
