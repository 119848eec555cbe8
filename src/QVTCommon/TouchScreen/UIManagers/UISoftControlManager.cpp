/*
 * Keeps local copies of the surface's soft-key switch and LED settings in step with the surface,
 * and carries out the screen's side of setting and following bookmarks. Setting messages are
 * checked and stored on the dispatch thread, while bookmark messages are turned into internal
 * signals that bring the work over to the GUI thread. Local changes go the other way: the GUI
 * thread stores a copy and queues the key's index, and the next tick packs and publishes whatever
 * is stored by then. A bookmark press is resolved against the shown page, the selected channel and
 * the dialog's return record into either a jump forward or a jump back. A press that finds no
 * dialog waits until one has been created.
 */
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include "QVTCommon/SoftSettings/SoftSettingCheck.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/SoftSettingFactory.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointEnvironment.h"
#include "QVTCommon/TouchScreen/UIManagers/BookmarkHost.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include <QByteArray>
#include <QMutexLocker>

namespace UISoftControlManagerDetail
{
// Pages that exist on a console but not in this program.
const char *const INVALID_BOOKMARK_PATHS[] = {
    "Surface/Config/TargetVodAzuv", "Surface/ExternalScreen",   "Utility/Utility/DateTime",
    "Utility/Utility/Calibration",  "Utility/Utility/Diagnostic", "Utility/Utility/Firmware",
    "Surface/Audio/USBAudio"};

// DCA strip numbers above the 24 DCAs are the mute groups.
constexpr UBYTE LAST_DCA_NUMBER = 23;

// Strips all slashes from the end, so "A/B//" becomes "A/B" and "/" becomes an empty path.
QString WithoutTrailingSlash(QString path)
{
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The whole path must match, case included; a page below a listed one, or a listed one with a
// trailing slash, is not caught.
bool IsInvalidBookmarkPath(const QString &path)
{
    for (const char *invalid : INVALID_BOOKMARK_PATHS)
        if (path == QLatin1String(invalid))
            return true;
    return false;
}
} // namespace UISoftControlManagerDetail

cUISoftControlManager::cUISoftControlManager(const char *name, const std::string &surfacePrefix)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true, false), mFactory(std::make_unique<cSurfaceSoftSettingFactory>())
{
    // The signals spell their arguments with these typedef names, so the names are registered for
    // connections that carry arguments from one thread to another.
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    // Every key gets a placeholder object, because copying, comparing and packing dereference the
    // stored pointer without a null test.
    for (UWORD index = 0; index < NUMBER_OF_SOFT_KEYS; ++index)
    {
        mSwitchSettings[index] = std::make_unique<cUnusedSoftSetting>();
        mLEDSettings[index] = std::make_unique<cUnusedSoftSetting>();
    }
    // The four internal signals are emitted on the dispatch thread and received by this object,
    // which lives on the GUI thread. The default connection type therefore queues the call, and
    // the slots can touch dialogs and popups.
    connect(this, &cUISoftControlManager::BeginBookmarkConfigInternalSignal, this,
            &cUISoftControlManager::BeginBookmarkConfigInternalSlot);
    connect(this, &cUISoftControlManager::CancelBookmarkConfigInternalSignal, this,
            &cUISoftControlManager::CancelBookmarkConfigInternalSlot);
    connect(this, &cUISoftControlManager::GoToBookmarkInternalSignal, this,
            &cUISoftControlManager::GoToBookmarkInternalSlot);
    connect(this, &cUISoftControlManager::BookmarkWasResetInternalSignal, this,
            &cUISoftControlManager::BookmarkWasResetInternalSlot);
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::UserInterfaceDialogCreated, this,
            &cUISoftControlManager::ConnectBookmarksToUserInterfaceDialog);
    // The links are requested last, so a message they bring finds filled setting arrays and
    // connected slots.
    cSyscallPollLocker lock;
    CreateAssignments(surfacePrefix);
}

// Defined here because the header only forward-declares the setting and factory classes, and their
// unique pointers need the complete types to delete them.
cUISoftControlManager::~cUISoftControlManager() = default;

// Pairs each surface parameter with the one of the same meaning here. With 26 keys the switch
// settings take 0x1000 to 0x1019 and the LED settings 0x101A to 0x1033, so the bookmark parameters
// start at 0x1034; 26 + 26 + 7 gives the 59 parameters of the object.
void cUISoftControlManager::CreateAssignments(const std::string &surfacePrefix)
{
    namespace P = SurfaceSoftControlsProtocol;
    const std::string surface = surfacePrefix + P::OBJECT_NAME;
    const std::string self = GetName();
    for (UWORD index = 0; index < NUMBER_OF_SOFT_KEYS; ++index)
        RequestParameterLink(surface, UWORD(P::P_SWITCH_SETTING + index), self, UWORD(P_SWITCH_SETTING + index), true,
                             true);
    for (UWORD index = 0; index < NUMBER_OF_SOFT_KEYS; ++index)
        RequestParameterLink(surface, UWORD(P::P_LED_SETTING + index), self, UWORD(P_LED_SETTING + index), true, true);
    RequestParameterLink(surface, P::P_BEGIN_BOOKMARK_CONFIG, self, P_BEGIN_BOOKMARK_CONFIG, false, false);
    RequestParameterLink(surface, P::P_CANCEL_BOOKMARK_CONFIG, self, P_CANCEL_BOOKMARK_CONFIG, false, true);
    RequestParameterLink(surface, P::P_SET_BOOKMARK_CONFIG, self, P_SET_BOOKMARK_CONFIG, false, true);
    RequestParameterLink(surface, P::P_GO_TO_BOOKMARK, self, P_GO_TO_BOOKMARK, false, true);
    RequestParameterLink(surface, P::P_BOOKMARK_WAS_RESET, self, P_BOOKMARK_WAS_RESET, false, true);
    RequestParameterLink(surface, P::P_PROCESSING_BOOKMARK_PAGE_ACTIVE, self, P_PROCESSING_BOOKMARK_PAGE_ACTIVE,
                         false, true);
    RequestParameterLink(surface, P::P_SETTINGS_BOOKMARK_PAGE_ACTIVE, self, P_SETTINGS_BOOKMARK_PAGE_ACTIVE, false,
                         true);
}

// ------------------------------------------------------------ settings

std::unique_ptr<cSoftSetting> cUISoftControlManager::CopyOf(const tSettings &settings, UWORD index,
                                                            const char *what) const
{
    if (index >= NUMBER_OF_SOFT_KEYS)
    {
        ERR_TRACE("Soft %s index %d greater than total number of soft switches %d", what, int(index),
                  int(NUMBER_OF_SOFT_KEYS));
        return nullptr;
    }
    // Held for the whole copy, since a message on the dispatch thread may replace and delete the
    // stored object at any moment.
    QMutexLocker lock(&mSettingsMutex);
    return std::unique_ptr<cSoftSetting>(settings[index]->CreateNewCopy());
}

std::unique_ptr<cSoftSetting> cUISoftControlManager::GetSoftSwitchSetting(UWORD index) const
{
    return CopyOf(mSwitchSettings, index, "switch");
}

std::unique_ptr<cSoftSetting> cUISoftControlManager::GetSoftLEDSetting(UWORD index) const
{
    return CopyOf(mLEDSettings, index, "LED");
}

// Queues only the index, not the value. Two changes to key 3 before a tick thus lead to one
// message, which carries the later setting.
void cUISoftControlManager::QueueToSend(QList<UWORD> &toSend, UWORD index)
{
    QMutexLocker lock(&mSendMutex);
    if (!toSend.contains(index))
        toSend.append(index);
    // Set while the send lock is still held, so the tick cannot clear the flag between the append
    // and this store and leave the index stranded.
    mSendPending.store(true, std::memory_order_release);
}

bool cUISoftControlManager::Change(tSettings &settings, QList<UWORD> &toSend, UWORD index,
                                   const cSoftSetting *setting, const char *what)
{
    if (index >= NUMBER_OF_SOFT_KEYS)
    {
        ERR_TRACE("Soft %s index %d greater than total number of soft switches %d", what, int(index),
                  int(NUMBER_OF_SOFT_KEYS));
        return false;
    }
    if (setting == nullptr)
    {
        ERR_TRACE("No soft %s setting given for index %d", what, int(index));
        return false;
    }
    // The comparison and the replacement share one lock, so no setting from the surface can slip
    // in between them.
    QMutexLocker lock(&mSettingsMutex);
    if (!(*settings[index] != *setting))
        return false;
    settings[index].reset(setting->CreateNewCopy());
    // Takes the send lock inside the settings lock. This is the one permitted nesting; the reverse
    // order anywhere else could deadlock with this call.
    QueueToSend(toSend, index);
    return true;
}

void cUISoftControlManager::SetSoftSwitchSetting(UWORD index, const cSoftSetting *setting)
{
    // The signal goes out after Change has released its locks, so a slot called directly can read
    // the setting back; the settings mutex is not recursive.
    if (Change(mSwitchSettings, mSwitchesToSend, index, setting, "switch"))
        emit SwitchSettingChanged(index);
}

void cUISoftControlManager::SetSoftLEDSetting(UWORD index, const cSoftSetting *setting)
{
    if (Change(mLEDSettings, mLEDsToSend, index, setting, "LED"))
        emit LEDSettingChanged(index);
}

// Queues the stored setting without comparing it with anything, so an unchanged setting is sent
// again. An index out of range is ignored without a trace.
void cUISoftControlManager::SignalSwitchSettingChangesToNetwork(UWORD index)
{
    if (index < NUMBER_OF_SOFT_KEYS)
        QueueToSend(mSwitchesToSend, index);
}

void cUISoftControlManager::SignalLEDSettingChangesToNetwork(UWORD index)
{
    if (index < NUMBER_OF_SOFT_KEYS)
        QueueToSend(mLEDsToSend, index);
}

// Packs into the net object's own message buffer, which is reused for each setting sent. That is
// why callers must be on the dispatch thread or hold the dispatch lock: two sends at once would
// overwrite each other.
void cUISoftControlManager::SendSetting(const tSettings &settings, UWORD parameter, UWORD index)
{
    if (index >= NUMBER_OF_SOFT_KEYS)
        return;
    {
        // A setting being replaced on the GUI thread is never packed.
        QMutexLocker lock(&mSettingsMutex);
        settings[index]->SetLengthAndPackMessage(mMessage);
    }
    // The settings lock is already released here, so it is not held while the message goes out.
    Publish(UWORD(parameter + index), mMessage);
}

void cUISoftControlManager::SendSoftSwitchSettingMessage(UWORD index)
{
    SendSetting(mSwitchSettings, P_SWITCH_SETTING, index);
}

void cUISoftControlManager::SendSoftLEDSettingMessage(UWORD index)
{
    SendSetting(mLEDSettings, P_LED_SETTING, index);
}

void cUISoftControlManager::ActionTick()
{
    // The flag is tested first so that an idle tick takes no lock. The lock is only tried, so the
    // dispatch thread never waits here for the GUI thread.
    if (!mSendPending.load(std::memory_order_acquire) || !mSendMutex.tryLock())
        return; // a busy send lock leaves everything for a later tick
    // Both lists are taken over and the lock released before anything is sent. Sending takes the
    // settings lock, and doing so with the send lock held would reverse the order used by Change.
    const QList<UWORD> switches = mSwitchesToSend;
    const QList<UWORD> leds = mLEDsToSend;
    mSwitchesToSend.clear();
    mLEDsToSend.clear();
    // Cleared under the lock together with the lists; an index queued after the unlock sets it
    // again and goes out on a later tick.
    mSendPending.store(false, std::memory_order_release);
    mSendMutex.unlock();
    for (UWORD index : switches)
        SendSoftSwitchSettingMessage(index);
    for (UWORD index : leds)
        SendSoftLEDSettingMessage(index);
}

// Handles a setting sent to this object: it is decoded, checked, stored if different, announced to
// the screen and passed on. It is not put in the send queue, so it does not come back as a change
// of this program's own.
void cUISoftControlManager::NewSoftSetting(tSettings &settings, UWORD index, cJTNetMessage &message, bool led)
{
    // Tested before the factory reads the message, so a message too short for the base part of a
    // setting is never decoded.
    if (message.GetLength() < cSoftSetting::BASE_SIZE)
    {
        ERR_TRACE("Soft %s setting %d of %d bytes dropped", led ? "LED" : "switch", int(index),
                  int(message.GetLength()));
        return;
    }
    std::unique_ptr<cSoftSetting> received(mFactory->FromJTNetMessage(message));
    // A function this program does not know is kept and passed on as sent:
    // a surface that knows it holds a valid key. A key no unit could act on
    // is refused, and the sender hears the setting the screen keeps.
    if (!SoftSettingCheck::IsUnknownFunction(*received) && !SoftSettingCheck::Accept(*received, GetName()))
    {
        // Called before the settings lock is taken below, because SendSetting takes that same
        // non-recursive lock itself.
        SendSetting(settings, led ? P_LED_SETTING : P_SWITCH_SETTING, index);
        return;
    }
    // Carries the result out of the locked block, so the signals are emitted without the lock and
    // a slot can fetch the new setting.
    bool changed = false;
    {
        QMutexLocker lock(&mSettingsMutex);
        if (*settings[index] != *received)
        {
            settings[index] = std::move(received);
            changed = true;
        }
    }
    if (changed)
    {
        if (led)
            emit LEDSettingChanged(index);
        else
            emit SwitchSettingChanged(index);
    }
    // Passed on even when it equals the stored setting; the comparison above decides only whether
    // the screen is told.
    InformOtherObjects(message);
}

// The message holds the soft key in bytes 0 and 1, the strip type in byte 2, the strip number in
// byte 3 and the with-channel flag in byte 4, followed by the path at its own offset. A message
// that ends exactly at that offset is valid and gives an empty path.
void cUISoftControlManager::GoToBookmarkReceived(const cJTNetMessage &message)
{
    namespace P = SurfaceSoftControlsProtocol;
    const UWORD length = message.GetLength();
    if (length < P::GO_TO_BOOKMARK_PATH_OFFSET)
    {
        ERR_TRACE("Go to bookmark message of %d bytes dropped", int(length));
        return;
    }
    const char *path = reinterpret_cast<const char *>(message.GetDataBuffer()) + P::GO_TO_BOOKMARK_PATH_OFFSET;
    // The path ends at its first NUL or at the end of the message, whichever comes first, so a
    // path sent without a NUL is not read past the buffer. The bytes "ab", NUL, "cd" give a path
    // of length 2.
    int pathLength = 0;
    while (P::GO_TO_BOOKMARK_PATH_OFFSET + pathLength < length && path[pathLength] != '\0')
        ++pathLength;
    emit GoToBookmarkInternalSignal(QString::fromUtf8(path, pathLength), message.GetDataBufferUBYTE(2),
                                    message.GetDataBufferUBYTE(3), message.GetDataBufferUBYTE(4),
                                    message.GetDataBufferUWORD(0));
}

void cUISoftControlManager::EntrypointMessage(cJTNetMessage &message)
{
    // The setting parameters form two consecutive blocks, and the offset into a block is the key's
    // index: 0x101C is outside the switch block and is LED setting 2.
    const UWORD method = message.mMethod;
    if (method >= P_SWITCH_SETTING && method < P_SWITCH_SETTING + NUMBER_OF_SOFT_KEYS)
    {
        NewSoftSetting(mSwitchSettings, UWORD(method - P_SWITCH_SETTING), message, false);
        return;
    }
    if (method >= P_LED_SETTING && method < P_LED_SETTING + NUMBER_OF_SOFT_KEYS)
    {
        NewSoftSetting(mLEDSettings, UWORD(method - P_LED_SETTING), message, true);
        return;
    }
    // Bookmark messages only emit signals here; the dialogs are touched later, on the GUI thread.
    switch (method)
    {
    case P_BEGIN_BOOKMARK_CONFIG: emit BeginBookmarkConfigInternalSignal(); break;
    case P_CANCEL_BOOKMARK_CONFIG: emit CancelBookmarkConfigInternalSignal(); break;
    case P_BOOKMARK_WAS_RESET: emit BookmarkWasResetInternalSignal(); break;
    case P_GO_TO_BOOKMARK: GoToBookmarkReceived(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

// ------------------------------------------------------------ bookmarks

QList<cBookmarkHost *> cUISoftControlManager::BookmarkHosts() const
{
    QList<cBookmarkHost *> hosts;
    if (cBookmarkHost *settings = cBookmarkHost::GetSettingsHost())
        hosts.append(settings);
    cBookmarkHost *processing = cBookmarkHost::GetProcessingHost();
    // One host may serve both roles. It is listed once, so that it is not asked twice to show or
    // withdraw its candidates.
    if (processing != nullptr && !hosts.contains(processing))
        hosts.append(processing);
    return hosts;
}

void cUISoftControlManager::CancelBookmarkCandidates()
{
    for (cBookmarkHost *host : BookmarkHosts())
        host->CancelBookmarkCandidates();
}

void cUISoftControlManager::SetNotificationPopupProxy(cNotificationPopupProxy *proxy)
{
    mPopups = proxy;
}

cNotificationPopupProxy *cUISoftControlManager::Popups() const
{
    // The pointer is a QPointer, so it turns null when the given proxy is destroyed and the
    // holder's proxy is used from then on.
    if (mPopups != nullptr)
        return mPopups;
    return cUIManagerHolder::Instance()->GetNotificationPopupProxy();
}

// Without a proxy from either source the text is dropped silently.
void cUISoftControlManager::ShowTimedPopup(const QString &text)
{
    if (cNotificationPopupProxy *popups = Popups())
        emit popups->NewTimedPopup(text, BOOKMARK_POPUP_MS);
}

sChannelStripKey cUISoftControlManager::SelectedChannelKey() const
{
    if (const cChannel *channel = cUIManagerHolder::Instance()->GetSelectedChannel())
        return channel->GetChannelStripKey();
    return UNUSED_CHANNEL_KEY;
}

QString cUISoftControlManager::ChannelDescription(const sChannelStripKey &key) const
{
    QString name;
    // Strip numbers count from 0, so DCA strips 0 to 23 are the DCAs and strip 24 is "Mute Group
    // 1" (24 - 23). Mute groups are named here rather than looked up in the name manager.
    if (key.mChannelStripType == DCA_CHANNEL && key.mChannelStripNumber > UISoftControlManagerDetail::LAST_DCA_NUMBER)
        name = tr("Mute Group %1").arg(int(key.mChannelStripNumber) - UISoftControlManagerDetail::LAST_DCA_NUMBER);
    else if (const cUINameColourManager *names = cUIManagerHolder::Instance()->GetUINameColourManager())
        name = names->GetName(key);
    // The leading space is needed because the text is appended directly to the popup's sentence.
    // The number shown counts from 1, so strip 0 reads as 1; with no name manager the brackets
    // stay empty.
    return tr(" on %1 %2 (%3)")
        .arg(cAudioPointEnvironment::Get().GetChannelTypeFullName(key.mChannelStripType, true))
        .arg(int(key.mChannelStripNumber) + 1)
        .arg(name);
}

void cUISoftControlManager::BeginBookmarkConfigInternalSlot()
{
    BeginBookmarkConfig(false);
}

void cUISoftControlManager::BookmarkWasResetInternalSlot()
{
    BeginBookmarkConfig(true);
}

void cUISoftControlManager::BeginBookmarkConfig(bool wasReset)
{
    // Set even if no host turns out to have candidates, so that moving to another page during the
    // configuration shows the candidates there.
    mBookmarkConfiguring = true;
    bool any = false;
    bool needsChannel = false;
    // The call stands to the left of the "or" on purpose. With "any" first, a host that offers
    // candidates would short-circuit the test and the next host would never show its own.
    for (cBookmarkHost *host : BookmarkHosts())
        any = host->ShowBookmarkCandidates(this, needsChannel) || any;
    QString text = wasReset ? tr("Bookmark was reset") : tr("Bookmarks");
    if (!any)
        text += tr(": No bookmarks available here");
    if (needsChannel)
        text += tr(" (Note: Channel selection is required for some bookmarks)");
    if (cNotificationPopupProxy *popups = Popups())
        emit popups->ShowMessageSignal(text, cNotificationPopupProxy::MOMENTARY_PRIORITY, sNotificationLookAndFeel());
}

// Ends a configuration with the picked page: the choice is sent to the surface, the candidates are
// withdrawn and a popup confirms it.
void cUISoftControlManager::SetBookmarkConfigSlot(QString Path, bool WithChannel)
{
    namespace P = SurfaceSoftControlsProtocol;
    const sChannelStripKey key = WithChannel ? SelectedChannelKey() : UNUSED_CHANNEL_KEY;
    const QByteArray encoded = Path.toLocal8Bit();
    // The path's bytes and its NUL, within what one message carries.
    const int pathBytes = qMin(encoded.size(), int(0xFFFF) - P::SET_BOOKMARK_PATH_OFFSET - 1);
    {
        // The length is the path's offset plus its bytes plus one for the NUL, so a path of 10
        // bytes gives offset + 11. The cap on the path keeps this sum at 0xFFFF or less, and the
        // cast to a 16-bit length cannot wrap.
        cJTNetMessage message(UWORD(P::SET_BOOKMARK_PATH_OFFSET + pathBytes + 1));
        message.SetLength(UWORD(P::SET_BOOKMARK_PATH_OFFSET + pathBytes + 1));
        message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 0);
        message.SetDataBufferUBYTE(key.mChannelStripNumber, 1);
        message.SetDataBufferUBYTE(WithChannel ? 1 : 0, 2);
        for (int i = 0; i < pathBytes; ++i)
            message.SetDataBufferUBYTE(UBYTE(encoded[i]), P::SET_BOOKMARK_PATH_OFFSET + i);
        message.SetDataBufferUBYTE(0, P::SET_BOOKMARK_PATH_OFFSET + pathBytes);
        // The dispatch lock is taken once the message is complete and released at the end of this
        // block, before any dialog or popup work.
        cSyscallPollLocker lock;
        Publish(P_SET_BOOKMARK_CONFIG, message);
    }
    // Cleared before the candidates are withdrawn, so a page change signalled meanwhile does not
    // bring them up again.
    mBookmarkConfiguring = false;
    CancelBookmarkCandidates();
    QString text = tr("Bookmark set as %1").arg(Path);
    // The channel is described only if the key names one; otherwise the popup shows the path
    // alone.
    if (key.mChannelStripType != NO_CHANNEL_STRIP)
        text += ChannelDescription(key);
    ShowTimedPopup(text);
}

void cUISoftControlManager::CancelBookmarkConfigInternalSlot()
{
    mBookmarkConfiguring = false;
    CancelBookmarkCandidates();
}

// Runs when a host's bookmarkable page changes, and moves the candidates to the new page if a
// configuration is in progress.
void cUISoftControlManager::ReShowBookmarkConfigInternalSlot()
{
    if (!mBookmarkConfiguring)
        return;
    // Lowered during the withdrawal so that a nested page change returns at the test above instead
    // of starting over; BeginBookmarkConfig raises it again.
    mBookmarkConfiguring = false;
    CancelBookmarkCandidates();
    BeginBookmarkConfig(false);
}

void cUISoftControlManager::ConnectBookmarksToUserInterfaceDialog()
{
    cBookmarkHost *settings = cBookmarkHost::GetSettingsHost();
    cBookmarkHost *processing = cBookmarkHost::GetProcessingHost();
    // A host serving both roles is connected only in the processing branch below. Connected in
    // both, one page change would be published on both page-active parameters.
    if (settings != nullptr && settings != processing)
    {
        if (cBookmarkHostSignals *signalSource = settings->GetBookmarkSignals())
        {
            // This slot runs each time a dialog is created, possibly with a host already
            // connected. The unique connection keeps one signal from being handled twice.
            connect(signalSource, &cBookmarkHostSignals::BookmarkPageActiveStateChanged, this,
                    &cUISoftControlManager::SetSettingsBookmarkPageActive, Qt::UniqueConnection);
            connect(signalSource, &cBookmarkHostSignals::BookmarkablePageChanged, this,
                    &cUISoftControlManager::ReShowBookmarkConfigInternalSlot, Qt::UniqueConnection);
        }
    }
    if (processing != nullptr)
    {
        if (cBookmarkHostSignals *signalSource = processing->GetBookmarkSignals())
        {
            connect(signalSource, &cBookmarkHostSignals::BookmarkPageActiveStateChanged, this,
                    &cUISoftControlManager::SetProcessingBookmarkPageActive, Qt::UniqueConnection);
            connect(signalSource, &cBookmarkHostSignals::BookmarkablePageChanged, this,
                    &cUISoftControlManager::ReShowBookmarkConfigInternalSlot, Qt::UniqueConnection);
        }
    }
    // After the rest of the build, which shows the screen's first page.
    if (mHeldBookmark && (settings != nullptr || processing != nullptr))
        QMetaObject::invokeMethod(this, &cUISoftControlManager::GoToHeldBookmark, Qt::QueuedConnection);
}

void cUISoftControlManager::GoToHeldBookmark()
{
    // More than one of these calls can be queued before the first runs; the first takes the press
    // and the others find nothing.
    if (!mHeldBookmark)
        return;
    // Copied and cleared before the jump, because the slot may hold the press again, for instance
    // when only the processing host exists and the path belongs to the settings host. Clearing
    // afterwards would lose it.
    const sBookmarkPress press = *mHeldBookmark;
    mHeldBookmark.reset();
    GoToBookmarkInternalSlot(press.mPath, press.mStripType, press.mStripNumber, press.mWithChannel, press.mSoftKey);
}

// Sends the soft key in bytes 0 and 1 and the active flag in byte 2. The settings and processing
// dialogs share this layout and differ only in the parameter. The dispatch lock is taken here, so
// callers need not hold it.
void cUISoftControlManager::PublishPageActive(UWORD parameter, UWORD softKey, bool active)
{
    cJTNetMessage message(SurfaceSoftControlsProtocol::PAGE_ACTIVE_LENGTH);
    message.SetLength(SurfaceSoftControlsProtocol::PAGE_ACTIVE_LENGTH);
    message.SetDataBufferUWORD(softKey, 0);
    message.SetDataBufferUBYTE(active ? 1 : 0, 2);
    cSyscallPollLocker lock;
    Publish(parameter, message);
}

void cUISoftControlManager::SetProcessingBookmarkPageActive(UWORD SoftKey, bool Active)
{
    PublishPageActive(P_PROCESSING_BOOKMARK_PAGE_ACTIVE, SoftKey, Active);
}

void cUISoftControlManager::SetSettingsBookmarkPageActive(UWORD SoftKey, bool Active)
{
    PublishPageActive(P_SETTINGS_BOOKMARK_PAGE_ACTIVE, SoftKey, Active);
}

// Decides what a press of a bookmark key means: going to its page, or, when that page is already
// showing because of the same key, going back to where the user came from.
void cUISoftControlManager::GoToBookmarkInternalSlot(QString Path, UBYTE StripType, UBYTE StripNumber,
                                                     UBYTE WithChannel, UWORD SoftKey)
{
    using UISoftControlManagerDetail::WithoutTrailingSlash;
    // Tested before a dialog is looked for, so a page this program lacks is refused at once and
    // never held for later.
    if (UISoftControlManagerDetail::IsInvalidBookmarkPath(Path))
    {
        ShowTimedPopup(tr("Bookmark '%1' not valid for this configuration").arg(Path));
        return;
    }
    const sChannelStripKey bookmarkKey{eChannelStripType(StripType), StripNumber};
    sChannelStripKey currentKey = SelectedChannelKey();
    QString name;
    QString targetPath = Path;
    sChannelStripKey targetKey = bookmarkKey;

    cBookmarkHost *settings = cBookmarkHost::GetSettingsHost();
    cBookmarkHost *processing = cBookmarkHost::GetProcessingHost();
    // The processing host is used only if it is separate from the settings host and the path lies
    // under "Processing/"; a single host serving both roles gets every path.
    const bool useProcessing =
        processing != nullptr && processing != settings && Path.startsWith(QLatin1String("Processing/"));
    cBookmarkHost *dialog = useProcessing ? processing : settings;
    if (dialog == nullptr)
    {
        // No screen is built yet: the press is carried out once one is, and
        // a later press before then takes its place.
        NOTIF_TRACE("Bookmark %d held until the touch screen is built", int(SoftKey));
        mHeldBookmark = sBookmarkPress{Path, StripType, StripNumber, WithChannel, SoftKey};
        return;
    }
    // Trimmed because this path is compared with the bookmark's and may be stored as the path to
    // return to.
    const QString currentPath = WithoutTrailingSlash(dialog->GetCurrentTabPath());
    const sBookmarkReturnRecord record = dialog->GetBookmarkReturnRecord();
    const bool matches = dialog->CheckIfBookmarkPathsMatch(Path, currentPath);

    bool forward = false;
    // A press goes forward if it names another page, if it carries a channel other than the
    // selected one, or if its page is showing on account of a different soft key. With an empty
    // path only the channel can make it go forward.
    if (!Path.isEmpty() && !matches)
        forward = true;
    else if (WithChannel == 1 && currentKey != bookmarkKey)
        forward = true;
    else if (!Path.isEmpty() && matches && record.mActive && record.mSoftKey != int(SoftKey))
        forward = true;
    else
    {
        // With forward false no return record is written, so in JumpToBookmark this key serves
        // only the final test for an already selected channel.
        currentKey = UNUSED_CHANNEL_KEY;
        // Example: on page A, key 5 is pressed for page B, which leaves a record for key 5 with
        // return path A. A second press finds B showing and the record active for key 5, so the
        // target becomes A. Without such a record the target stays the bookmark's own page.
        if (record.mActive && record.mSoftKey == int(SoftKey) && !record.mReturnPath.isEmpty())
        {
            targetPath = record.mReturnPath;
            name = tr("Return");
            // If the record is not tied to a channel, the target keeps the bookmark's own key.
            if (record.mChannelSpecific)
                targetKey = record.mReturnKey;
        }
    }

    const bool went =
        useProcessing ? JumpToProcessingDialogBookmark(Path, bookmarkKey, WithChannel != 0, targetPath, targetKey,
                                                       currentPath, currentKey, forward, SoftKey)
                      : JumpToSettingsDialogBookmark(Path, bookmarkKey, WithChannel != 0, targetPath, targetKey,
                                                     currentPath, currentKey, forward, SoftKey);
    // The name is "Return" only for a jump back and otherwise empty; the path shown is the one
    // that was tried, not necessarily the bookmark's.
    if (!went)
        ShowTimedPopup(tr("Bookmark %1 '%2' not currently valid").arg(name, targetPath));
}

bool cUISoftControlManager::JumpToSettingsDialogBookmark(const QString &bookmarkPath,
                                                         const sChannelStripKey &bookmarkKey, bool withChannel,
                                                         const QString &targetPath, const sChannelStripKey &targetKey,
                                                         const QString &currentPath,
                                                         const sChannelStripKey &currentKey, bool forward,
                                                         UWORD softKey)
{
    // The dialog that jumps comes first; the second is consulted only for the channel to go back
    // to.
    return JumpToBookmark(cBookmarkHost::GetSettingsHost(), cBookmarkHost::GetProcessingHost(),
                          P_SETTINGS_BOOKMARK_PAGE_ACTIVE, bookmarkPath, bookmarkKey, withChannel, targetPath,
                          targetKey, currentPath, currentKey, forward, softKey);
}

bool cUISoftControlManager::JumpToProcessingDialogBookmark(const QString &bookmarkPath,
                                                           const sChannelStripKey &bookmarkKey, bool withChannel,
                                                           const QString &targetPath,
                                                           const sChannelStripKey &targetKey,
                                                           const QString &currentPath,
                                                           const sChannelStripKey &currentKey, bool forward,
                                                           UWORD softKey)
{
    return JumpToBookmark(cBookmarkHost::GetProcessingHost(), cBookmarkHost::GetSettingsHost(),
                          P_PROCESSING_BOOKMARK_PAGE_ACTIVE, bookmarkPath, bookmarkKey, withChannel, targetPath,
                          targetKey, currentPath, currentKey, forward, softKey);
}

// Performs the jump for either dialog and, when going forward, records the way back. False means
// the target was refused before anything changed; a GoToBookmark that fails merely skips the
// record and the page-active message.
bool cUISoftControlManager::JumpToBookmark(cBookmarkHost *dialog, cBookmarkHost *other, UWORD activeParameter,
                                           const QString &bookmarkPath, const sChannelStripKey &bookmarkKey,
                                           bool withChannel, const QString &targetPath,
                                           const sChannelStripKey &targetKey, const QString &currentPath,
                                           const sChannelStripKey &currentKey, bool forward, UWORD softKey)
{
    if (dialog == nullptr || !dialog->CanGoToBookmark(targetPath, targetKey))
        return false;
    // The record of the page being left, before the jump changes it.
    const sBookmarkReturnRecord left = dialog->GetBookmarkReturnRecord();
    const bool went = dialog->GoToBookmark(targetPath, targetKey);
    if (forward && went)
    {
        QString returnPath = currentPath;
        sChannelStripKey returnKey = currentKey;
        bool returnWithChannel = withChannel;
        // The page being left was itself reached by a bookmark, so its way back is inherited.
        // Going from A to B with key 1 and on to C with key 2 records A for key 2, and its second
        // press leads to A rather than B.
        const bool chained = left.mActive && left.mArrived;
        if (chained)
        {
            returnPath = left.mReturnPath;
            returnKey = left.mReturnKey;
            // The earlier jump did not involve a channel but this one does, so the channel
            // selected now is the one to restore, even though the path comes from the earlier
            // record.
            if (withChannel && !left.mChannelSpecific)
            {
                returnKey = currentKey;
                returnWithChannel = true;
            }
        }
        else if (other != nullptr && other != dialog && withChannel)
        {
            // The other dialog may have changed the channel through a bookmark of its own. The
            // channel from before that jump is then the one to return to, while the path stays
            // this dialog's current page.
            const sBookmarkReturnRecord otherRecord = other->GetBookmarkReturnRecord();
            if (otherRecord.mActive && otherRecord.mArrived && otherRecord.mChannelSpecific)
                returnKey = otherRecord.mReturnKey;
        }
        // Written after the jump has succeeded, and from the copy of the old record taken before
        // it, so a failed jump leaves no new way back.
        dialog->SetBookmarkReturnPathInfo(bookmarkPath, bookmarkKey, returnPath, returnKey, returnWithChannel,
                                          int(softKey), true, false);
        if (chained)
            dialog->SetPreviousBookmarkSoftKey(left.mSoftKey);
        PublishPageActive(activeParameter, softKey, true);
    }
    // Covers a target page that was already showing, as when only the channel differs: the path
    // status is updated explicitly instead of relying on a page change.
    if (dialog->CheckIfBookmarkPathsMatch(targetPath, currentPath))
        dialog->ManualUpdateForBookmarkPathStatus();
    // The same for the channel: a target equal to the channel already selected gets its selection
    // status updated explicitly.
    if (targetKey.mChannelStripType != NO_CHANNEL_STRIP && targetKey == currentKey)
        dialog->ManualUpdateForBookmarkSelStatus();
    return true;
}
