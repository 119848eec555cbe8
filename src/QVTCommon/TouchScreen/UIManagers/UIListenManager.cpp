/*
 * Turns presses on listen overlays and messages from the surface and the rack into one current
 * listen point, then announces it to the overlays and the cached popup. A press becomes a short
 * byte record posted to this object; StoreSource files it under its PAFL system, forwards it and,
 * for the surface's own system, runs HighlightSourcePoint. A new PAFL number or effect name leads
 * there too, and only there are the current point, key, number and popup text derived from the
 * stored slots. Signals go out after mStateMutex is released, because a directly connected slot
 * may call a getter that takes it again.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/PostToSelf.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Constants/Colours.h"
#include "Constants/FXTypes.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/FXUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointEnvironment.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutexLocker>

#include <cstring>
#include <utility>

namespace UIListenManagerDetail
{
// The surface's objects this manager links to, and their parameters.
constexpr const char *SURFACE_SWITCH_MANAGER = SurfaceObjectNames::SWITCH_MANAGER;
constexpr UWORD SURFACE_LISTEN_SWITCH = SurfaceObjectNames::SWITCH_MANAGER_LISTEN;
constexpr UWORD BANK_SWITCHER_PAFL_NUMBER = BankSwitcherProtocol::PARAM_PAFL_NUMBER;

// Indexed by the numeric point value, so the order is fixed: 0 is the empty name, 16 gives "MBC
// Band 1" and 23, the last, "DynEQ Band 4".
constexpr const char *POINT_NAMES[] = {
    "",           "HPF",        "LPF",        "Preamp",     "Trim",       "Gate SCF",
    "Gate",       "Insert Ret", "PEQ",        "NEQ",        "Comp SCF",   "Comp",
    "Pt 1",       "Pt 2",       "Pt 3",       "Pt 4",       "MBC Band 1", "MBC Band 2",
    "MBC Band 3", "MBC Band 4", "DynEQ Band 1", "DynEQ Band 2", "DynEQ Band 3", "DynEQ Band 4"};
constexpr int NUMBER_OF_POINTS = int(sizeof(POINT_NAMES) / sizeof(POINT_NAMES[0]));

// Guards each use of the PAFL number as an index into mSources or an offset from PARAM_SOURCE.
// Unchecked, a 2 would give 0x1000 + 2 = 0x1002, which is PARAM_LISTEN_SWITCH.
bool IsPAFLSystem(int number)
{
    return number >= 0 && number < cUIListenManager::NUMBER_OF_PAFL_SYSTEMS;
}
} // namespace UIListenManagerDetail

cUIListenManager::cUIListenManager(const char *name, const std::string &rackPrefix, const std::string &surfacePrefix,
                                   UBYTE paflNumber, cNotificationPopupProxy *popups, cUIManagerHolder *holder)
    : cNetObject(name, NUMBER_OF_PARAMETERS, false, false), mPopups(popups), mPAFLNumber(paflNumber)
{
    // Queued connections look argument types up by the names written in the signal. Without these
    // registrations Qt could not carry the signals from the dispatch thread to overlays on the GUI
    // thread.
    qRegisterMetaType<eMonitorSourcePoint>("eMonitorSourcePoint");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qRegisterMetaType<UBYTE>("UBYTE");
    mListenLook.mTask = NOTIFICATION_TASK_LISTEN_RESET;
    // The overlays' listen colour, opaque.
    mListenLook.mColour = QColor(LISTEN_HIGHLIGHT_COLOUR.rgb());
    mListenLook.mIcon = QStringLiteral("LISTEN_INDICATOR_ICON");
    mListenLook.mAnimateIcon = true;
    mListenLook.mTouchable = true;
    for (sSourceSlot &source : mSources)
        source.mType = AUDIO_CHANNEL_OTHER;
    if (holder != nullptr)
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cUIListenManager::ChannelChanged);
    // Comes last, so that the look and the source slots are ready before any linked object can
    // send a value.
    CreateAssignments(rackPrefix, surfacePrefix);
}

cUIListenManager::~cUIListenManager()
{
    // The watch's lambda ends up using this object's mutex, so it is cut while the members still
    // exist; the QObject base would drop it only after they are destroyed.
    QObject::disconnect(mWatchedFXUnitConnection);
}

void cUIListenManager::CreateAssignments(const std::string &rackPrefix, const std::string &surfacePrefix)
{
    using namespace UIListenManagerDetail;
    const std::string self = GetName();
    RequestParameterLink(surfacePrefix + BankSwitcherProtocol::OBJECT_NAME, BANK_SWITCHER_PAFL_NUMBER, self,
                         PARAM_PAFL_NUMBER, true, false);
    RequestParameterLink(surfacePrefix + SURFACE_SWITCH_MANAGER, SURFACE_LISTEN_SWITCH, self, PARAM_LISTEN_SWITCH,
                         false, true);
    RequestParameterLink(surfacePrefix + ChannelSelectorProtocol::LITE_OBJECT_NAME,
                         ChannelSelectorProtocol::PARAM_PAFL_CLEAR, self, PARAM_PAFL_CLEAR, false, false);
    // Both ends number their sources consecutively, so system 1 links PARAM_SOURCE + 1 (0x1001)
    // here to the monitor manager's PARAM_SOURCE + 1.
    for (int system = 0; system < NUMBER_OF_PAFL_SYSTEMS; ++system)
        RequestParameterLink(rackPrefix + MonitorManagerProtocol::OBJECT_NAME,
                             UWORD(MonitorManagerProtocol::PARAM_SOURCE + system), self, UWORD(PARAM_SOURCE + system),
                             true, true);
}

// Takes the place of the holder's channel manager for presses; an empty function brings that one
// back. It is stored without a lock, so set it before presses can arrive.
void cUIListenManager::SetChannelLookup(tChannelLookup lookup)
{
    mChannelLookup = std::move(lookup);
}

// Once set, BuildPopupText asks this source and watches no FX unit. A change of effect alone then
// reaches the popup only when FXUnitTypeChanged is called.
void cUIListenManager::SetFXTypeNameSource(tFXTypeName source)
{
    mFXTypeName = std::move(source);
}

QString cUIListenManager::WatchFXUnit(UBYTE number, QMetaObject::Connection *watching)
{
    // The units are made after this manager and go before it: each is
    // looked for by name, and read, under the dispatch lock.
    cSyscallPollLocker lock;
    // The cast also rejects an object of another type registered under that name. In that case, as
    // with no object at all, the name is empty and the caller's connection stays unset.
    auto *unit = dynamic_cast<cFXUnit *>(
        gRegistryRouter != nullptr ? gRegistryRouter->FindObjectByName(FXUnitProtocol::UnitName(number).c_str())
                                   : nullptr);
    if (unit == nullptr)
        return QString();
    *watching = connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, [this, number] { FXUnitTypeChanged(number); });
    return unit->GetSFXUnitType().mName;
}

// ---- state

bool cUIListenManager::GetListenSwitchStatus() const
{
    // The single-value getters lock for one value each, so two calls in a row may straddle a
    // change; GetListenState is there for callers that need matching values.
    QMutexLocker lock(&mStateMutex);
    return mListenSwitch;
}

UBYTE cUIListenManager::GetPAFLNumber() const
{
    QMutexLocker lock(&mStateMutex);
    return mPAFLNumber;
}

eMonitorSourcePoint cUIListenManager::GetCurrentSourcePoint() const
{
    QMutexLocker lock(&mStateMutex);
    return mCurrentPoint;
}

sChannelStripKey cUIListenManager::GetCurrentChannelStripKey() const
{
    QMutexLocker lock(&mStateMutex);
    return mCurrentKey;
}

UBYTE cUIListenManager::GetCurrentNumber() const
{
    QMutexLocker lock(&mStateMutex);
    return mCurrentNumber;
}

QString cUIListenManager::GetPopupText() const
{
    QMutexLocker lock(&mStateMutex);
    return mPopupText;
}

// ---- tables

QString cUIListenManager::GetMonitorSourcePointName(eMonitorSourcePoint point)
{
    using namespace UIListenManagerDetail;
    // Point values arrive in messages as raw bytes, so one past the table yields a null string
    // instead of reading beyond it.
    return point < NUMBER_OF_POINTS ? QString::fromLatin1(POINT_NAMES[point]) : QString();
}

// Reduces the strip type to the coarser type byte of a source record. Mix strips are tested first
// because a predicate, not a single enum value, decides them.
eAudioChannelType cUIListenManager::GetAudioChannelType(const sChannelStripKey &key)
{
    if (IsMixProcessorStripType(key.mChannelStripType))
        return AUDIO_CHANNEL_MIX;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        return AUDIO_CHANNEL_INPUT;
    case FX_RETURN_CHANNEL:
        return AUDIO_CHANNEL_FX_RETURN;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        return AUDIO_CHANNEL_MONITOR;
    default:
        return AUDIO_CHANNEL_OTHER;
    }
}

// ---- popups

void cUIListenManager::ShowMessage(const QString &text, int priority, const sNotificationLookAndFeel &look)
{
    // The QPointer turns null when the proxy is destroyed, and the request is then dropped. The
    // listen text survives in mPopupText, from which NotificationPopupManagerReady shows it again.
    if (cNotificationPopupProxy *popups = mPopups.data())
        emit popups->ShowMessageSignal(text, cNotificationPopupProxy::ePopupPriority(priority), look);
}

void cUIListenManager::HideMessage(int priority, bool clearCache)
{
    if (cNotificationPopupProxy *popups = mPopups.data())
        emit popups->HideMessageSignal(cNotificationPopupProxy::ePopupPriority(priority), clearCache);
}

// ---- messages

void cUIListenManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // The offset from PARAM_SOURCE is the slot, so 0x1001 stores into slot 1. The range must end
    // before PARAM_LISTEN_SWITCH at 0x1002, or it would swallow the listen key's messages.
    if (method >= PARAM_SOURCE && method < PARAM_SOURCE + NUMBER_OF_PAFL_SYSTEMS)
    {
        StoreSource(message, method - PARAM_SOURCE);
        return;
    }
    switch (method)
    {
    case PARAM_LISTEN_SWITCH:
        if (ControlMessageHasLength(*this, message, 1))
            ListenSwitchStateChanged(message.GetDataBufferUBYTE(0) != 0);
        return;
    case PARAM_PAFL_CLEAR:
        // Only a nonzero byte cancels listening; a zero is accepted and ignored.
        if (ControlMessageHasLength(*this, message, 1) && message.GetDataBufferUBYTE(0) != 0)
            Reset();
        return;
    case PARAM_PAFL_NUMBER:
        StorePAFLNumber(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cUIListenManager::StorePAFLNumber(cJTNetMessage &message)
{
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    const UBYTE number = message.GetDataBufferUBYTE(0);
    {
        // The lock ends with this block because HighlightSourcePoint takes the same mutex. A new
        // number makes another slot current: going from 0 to 1 shows mSources[1], and going to 2
        // shows nothing and hides the popup.
        QMutexLocker lock(&mStateMutex);
        if (number == mPAFLNumber)
            return;
        mPAFLNumber = number;
    }
    HighlightSourcePoint();
}

void cUIListenManager::StoreSource(cJTNetMessage &message, int slot)
{
    namespace P = MonitorManagerProtocol;
    // A record may come from another unit: its length must match its point.
    if (message.GetLength() < 1 || message.GetLength() < P::SourceLength(message.GetDataBufferUBYTE(0)))
    {
        ERR_TRACE("Listen source of %d bytes dropped for PAFL %d", int(message.GetLength()), slot);
        return;
    }
    // Starts from the defaults, so whatever a record does not carry is cleared; a bare "off"
    // record empties the slot.
    sSourceSlot source;
    source.mPoint = message.GetDataBufferUBYTE(0);
    // A channel record is point, type, first, last: type input with 4 and 5 is a stereo pair
    // starting at zero-based channel 4. Band records have no type byte, so their type stays
    // AUDIO_CHANNEL_OTHER and their key unused.
    if (P::IsChannelPoint(source.mPoint))
    {
        source.mType = eAudioChannelType(message.GetDataBufferUBYTE(1));
        source.mFirst = message.GetDataBufferUBYTE(2);
        source.mLast = message.GetDataBufferUBYTE(3);
    }
    else if (P::IsBandPoint(source.mPoint))
    {
        source.mFirst = message.GetDataBufferUBYTE(1);
        source.mLast = message.GetDataBufferUBYTE(2);
    }
    else if (P::IsFXPoint(source.mPoint))
    {
        source.mFXUnit = message.GetDataBufferUBYTE(1);
        source.mFirst = 1;
        source.mLast = 1;
    }
    // Rebuilds the strip key that overlays compare with. Input and FX return numbers are strip
    // numbers already, while a mix number needs the mixer configuration to find its strip.
    switch (source.mType)
    {
    case AUDIO_CHANNEL_INPUT:
        source.mKey = sChannelStripKey{INPUT_CHANNEL, source.mFirst};
        break;
    case AUDIO_CHANNEL_FX_RETURN:
        source.mKey = sChannelStripKey{FX_RETURN_CHANNEL, source.mFirst};
        break;
    case AUDIO_CHANNEL_MIX:
        source.mKey = cAudioPointEnvironment::Get().GetMixerConfiguration().GetChannelStripKeyFromMixNumber(source.mFirst);
        break;
    default:
        break;
    }
    bool current = false;
    {
        // Storing and comparing under one lock means a PAFL number changed at the same moment is
        // either seen here or refreshes from the new slot itself.
        QMutexLocker lock(&mStateMutex);
        mSources[slot] = source;
        current = slot == mPAFLNumber;
    }
    // The record goes on to the other side: from a press to the monitor
    // manager, from the monitor manager to any other listener.
    InformOtherObjects(message);
    if (current)
        HighlightSourcePoint();
}

// ---- listen key

void cUIListenManager::ListenSwitchStateChanged(bool on)
{
    {
        QMutexLocker lock(&mStateMutex);
        // Repeats are dropped, and "on" is refused without a PAFL system. "Off" has no such
        // condition, so a key that was on when the number became 2 can still be released.
        if (on == mListenSwitch || (on && !UIListenManagerDetail::IsPAFLSystem(mPAFLNumber)))
            return;
        mListenSwitch = on;
        // Arms the prompt again for the next time the key goes on.
        if (!on)
            mPromptShown = false;
    }
    emit ListenSwitchStatusChanged(on);
    // Removes only the momentary prompt; the cached popup naming the listen point stays, since the
    // source is still selected.
    if (!on)
        HideMessage(cNotificationPopupProxy::MOMENTARY_PRIORITY, false);
}

void cUIListenManager::SendToListenSwitch(bool on)
{
    {
        // The dispatch lock covers just the publishing and is released before
        // ListenSwitchStateChanged emits its signals.
        cSyscallPollLocker lock;
        cJTNetMessage payload(1);
        payload.SetLength(1);
        payload.SetDataBufferUBYTE(on ? 1 : 0, 0);
        Publish(PARAM_LISTEN_SWITCH, payload);
    }
    // The switch manager does not answer its sender: the state here follows
    // what was sent.
    ListenSwitchStateChanged(on);
}

// The key's state changes here at once, but the popup goes only when the posted "off" record
// returns through StoreSource. Without a PAFL system only the key is switched off.
void cUIListenManager::Reset()
{
    SendToListenSwitch(false);
    SendActiveMonitorSource(MONITOR_OFF, AUDIO_CHANNEL_OTHER, 0, false);
}

// ---- presses

void cUIListenManager::SendActiveMonitorSource(eMonitorSourcePoint point, eAudioChannelType type, UBYTE number,
                                               bool stereo)
{
    namespace P = MonitorManagerProtocol;
    // Read once, so the number checked is also the one that selects the parameter below.
    const UBYTE pafl = GetPAFLNumber();
    if (!UIListenManagerDetail::IsPAFLSystem(pafl))
        return;
    if (P::IsFXPoint(point))
    {
        ERR_TRACE("Currently unable to handle MONITOR_FX_POINT");
        return;
    }
    // One zero byte is the "off" record, and it is what goes out for a point that is neither a
    // channel nor a band point.
    UBYTE record[4] = {0, 0, 0, 0};
    int length = 1;
    // Number 4 gives last 5 when stereo and 4 when mono; BuildPopupText later recognises stereo by
    // first and last differing.
    const UBYTE last = UBYTE(number + (stereo ? 1 : 0));
    if (P::IsChannelPoint(point))
    {
        record[0] = point;
        record[1] = type;
        record[2] = number;
        record[3] = last;
        length = 4;
    }
    else if (P::IsBandPoint(point))
    {
        record[0] = point;
        record[1] = number;
        record[2] = last;
        length = 3;
    }
    PostToSelf(*this, UWORD(PARAM_SOURCE + pafl), record, UWORD(length));
}

void cUIListenManager::ChannelMonitorSourcePointClicked(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel)
{
    if (!GetListenSwitchStatus())
        return;
    cChannel *channel = nullptr;
    if (mChannelLookup)
        channel = mChannelLookup(Channel);
    else if (cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager())
        channel = channels->GetChannel(Channel);
    if (channel == nullptr)
        return;
    // The channel supplies number and stereo state, as the key alone does not say whether a second
    // channel belongs to it.
    SendActiveMonitorSource(SourcePoint, GetAudioChannelType(Channel), UBYTE(channel->GetChannelNumber()),
                            channel->IsStereo());
}

void cUIListenManager::DynamicsMonitorSourcePressed(eMonitorSourcePoint SourcePoint, UBYTE DynamicsUnitNumber,
                                                    bool DynamicsStereo)
{
    if (!GetListenSwitchStatus())
        return;
    // The type is only a filler, because a band record has no byte for it.
    SendActiveMonitorSource(SourcePoint, AUDIO_CHANNEL_OTHER, DynamicsUnitNumber, DynamicsStereo);
}

void cUIListenManager::ChannelChanged(cChannel *Channel)
{
    emit ChangeChannel(Channel);
}

// ---- highlight and popup

QString cUIListenManager::BuildPopupText(const sSourceSlot &source, QMetaObject::Connection *watching)
{
    namespace P = MonitorManagerProtocol;
    const QString cancel = tr("(Touch here to cancel)");
    const QString pointName = GetMonitorSourcePointName(eMonitorSourcePoint(source.mPoint));
    if (P::IsChannelPoint(source.mPoint))
    {
        const cAudioPointEnvironment &words = cAudioPointEnvironment::Get();
        const UBYTE number = source.mKey.mChannelStripNumber;
        QString label;
        if (source.mKey.mChannelStripType == MAIN_CHANNEL)
        {
            label = words.GetMainChannelTypeDescription(number);
        }
        else
        {
            // First and last only tell mono from stereo here; the digits come from the key, since
            // for a mix they would be mix numbers. Strip number 4 reads "5", or "5/6" in stereo.
            const QString numbers =
                source.mFirst == source.mLast
                    ? QString::number(number + 1)
                    : QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2").arg(number + 1).arg(number + 2);
            label = tr("%1 %2").arg(words.GetChannelTypeShortName(source.mKey.mChannelStripType, true), numbers);
        }
        return label + QStringLiteral(" - ") + pointName + QLatin1Char('\n') + cancel;
    }
    if (P::IsBandPoint(source.mPoint))
    {
        if (source.mFirst == source.mLast)
            return QStringLiteral("Kiv6 %1: %2\n(Touch here to cancel)").arg(source.mFirst + 1).arg(pointName);
        return QStringLiteral("Kiv6 %1/%2: %3\n(Touch here to cancel)")
            .arg(source.mFirst + 1)
            .arg(source.mLast + 1)
            .arg(pointName);
    }
    if (P::IsFXPoint(source.mPoint))
    {
        const QString type = mFXTypeName ? mFXTypeName(source.mFXUnit) : WatchFXUnit(source.mFXUnit, watching);
        // The two strings go in with one arg call, so a percent sequence inside the effect name is
        // not taken for a placeholder.
        return QStringLiteral("FX %1: %2 - %3\n(Touch here to cancel)").arg(source.mFXUnit + 1).arg(type, pointName);
    }
    return QString();
}

void cUIListenManager::HighlightSourcePoint()
{
    // Keeps its defaults when the surface has no PAFL system, which makes the rest of the method
    // announce "off" and hide the popup.
    sSourceSlot source;
    QMetaObject::Connection watching;
    {
        QMutexLocker lock(&mStateMutex);
        // Until the new watch is in place, FXUnitTypeChanged ignores signals from the old one. The
        // old connection is swapped out so it can be cut after the lock is released.
        mWatchedFXUnit = -1;
        std::swap(watching, mWatchedFXUnitConnection);
        if (UIListenManagerDetail::IsPAFLSystem(mPAFLNumber))
            source = mSources[mPAFLNumber];
        mCurrentPoint = eMonitorSourcePoint(source.mPoint);
        mCurrentKey = source.mKey;
        mCurrentNumber = source.mFirst;
    }
    QObject::disconnect(watching);
    watching = QMetaObject::Connection();
    emit CurrentPAFLSourceAndChannel(eMonitorSourcePoint(source.mPoint), source.mKey, source.mFirst);

    // Built without the mutex, because WatchFXUnit waits for the dispatch lock and a thread
    // holding that lock may be waiting for the mutex.
    const QString text = BuildPopupText(source, &watching);
    const int watched = MonitorManagerProtocol::IsFXPoint(source.mPoint) ? source.mFXUnit : -1;
    {
        // Text, unit and connection are replaced together, so they describe the same refresh.
        QMutexLocker lock(&mStateMutex);
        mPopupText = text;
        mWatchedFXUnit = watched;
        std::swap(watching, mWatchedFXUnitConnection);
    }
    // A refresh that ran meanwhile watches what it found.
    QObject::disconnect(watching);
    if (text.isEmpty())
    {
        HideMessage(cNotificationPopupProxy::CACHED_PRIORITY, true);
        return;
    }
    ShowMessage(text, cNotificationPopupProxy::CACHED_PRIORITY, mListenLook);
}

void cUIListenManager::FXUnitTypeChanged(UBYTE FXUnit)
{
    {
        // Drops a late signal from a unit that is no longer the listen point. A match runs the
        // whole refresh, which also replaces the connection, so watches do not pile up.
        QMutexLocker lock(&mStateMutex);
        if (mWatchedFXUnit != int(FXUnit))
            return;
    }
    HighlightSourcePoint();
}

void cUIListenManager::NotificationPopupManagerReady()
{
    QString text;
    {
        QMutexLocker lock(&mStateMutex);
        // With nothing listened to there is no text to restore.
        if (mCurrentPoint == MONITOR_OFF)
            return;
        text = mPopupText;
    }
    ShowMessage(text, cNotificationPopupProxy::CACHED_PRIORITY, mListenLook);
}

void cUIListenManager::HighlightWidgetIsVisible()
{
    {
        QMutexLocker lock(&mStateMutex);
        // Tested and set under one lock, so when several overlays appear at once only one of them
        // prompts.
        if (mPromptShown || !mListenSwitch)
            return;
        mPromptShown = true;
    }
    ShowMessage(tr("Touch highlighted area to listen..."), cNotificationPopupProxy::MOMENTARY_PRIORITY,
                sNotificationLookAndFeel());
}

// ---- overlays

cUIListenManager::sListenState cUIListenManager::GetListenState() const
{
    // One lock for all four values keeps an overlay that is just being connected from pairing a
    // new point with the previous channel.
    QMutexLocker lock(&mStateMutex);
    sListenState state;
    state.mOn = mListenSwitch;
    state.mPoint = mCurrentPoint;
    state.mKey = mCurrentKey;
    state.mNumber = mCurrentNumber;
    return state;
}
