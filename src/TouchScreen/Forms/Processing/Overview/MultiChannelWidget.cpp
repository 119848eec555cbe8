/*
 * Shows the strips of one bank and layer in a fixed row of slots and follows the surface as the
 * selection moves. Presses, spills and configuration changes all end in SyncBankAndLayer, which
 * serves a request at once or parks it until the throttle timer ticks. A served request updates
 * the bank and layer, then refills the slots with channels, and from those derives the source
 * texts, the preamp flags and the signal connections. The QML scene reads this through the context
 * property "owner" and calls back for presses, which are passed on to the dialog, the select
 * listener or signals.
 */
#include "TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include <QEvent>
#include <QMetaObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QTimer>
#include <QTouchEvent>

#include <cstdio>

namespace MultiChannelWidgetDetail
{
constexpr UBYTE VIRTUAL_SOUND_CHECK_READ_DIVIDER = 50;
// The highest layer from which a layer down is possible.
constexpr UBYTE LAST_LAYER_WITH_A_LAYER_BELOW = 5;

// The user interface's touch-screen dialog of the form the widget sits on.
cUserInterfaceDialog *DialogOf(const QWidget *widget)
{
    // The search starts at the parent, so the widget itself is never a candidate. A form on the
    // way is asked for its dialog, and when it has none of the right class the climb goes on.
    for (QWidget *ancestor = widget->parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget())
    {
        if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(ancestor))
            return dialog;
        if (auto *form = qobject_cast<cFormBase *>(ancestor))
            if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(form->GetUserInterfaceDialog()))
                return dialog;
    }
    return nullptr;
}

// The text of one source point with the separators of its name dropped.
QString PlainDescription(const cAudioSendPoint &source, bool shortened)
{
    // "Local, 3" becomes "Local 3": the comma goes and the space after it stays.
    QString text = shortened ? source.GetShortDescription() : source.GetDescription();
    return text.remove(QLatin1Char(','));
}
} // namespace MultiChannelWidgetDetail

const char *const cMultiChannelWidget::VIRTUAL_SOUND_CHECK_DRIVER_NAME = "MultiChannel Virtual SoundCheck Mode";
const char *const cMultiChannelWidget::QML_SOURCE = "qrc:/Processing/Overview/MultiChannelWidget.qml";

cMultiChannelWidget::cMultiChannelWidget(QWidget *parent) : cQQuickWidgetWithOwnContext(parent)
{
    // The order matters: SetUp creates the containers, the driver and the first slot contents, and
    // LoadQml then loads a scene that can bind to them through "owner".
    SetUp();
    LoadQml();
    ConnectSignals();
    // The manager is remembered here so that the destructor can end the listening without going
    // through the holder.
    mListenedBanks = cUIManagerHolder::Instance()->GetBankSwitcherManager();
    if (mListenedBanks != nullptr)
        mListenedBanks->ListenToBankConfigurationChanges(this);
    show();
    installEventFilter(this);
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cMultiChannelWidget::~cMultiChannelWidget()
{
    {
        // The driver is destroyed with the poll lock held, and the inner scope releases the lock
        // before the rest of the teardown.
        cSyscallPollLocker lock;
        mVirtualSoundCheckDriver.reset();
    }
    // The manager may have gone first at shutdown; the holder is not asked
    // again then, for it may be gone too.
    if (mListenedBanks != nullptr)
        mListenedBanks->StopListeningToBankConfigurationChanges(this);
    // The scene goes before the containers it binds to.
    QQuickWidget::setSource(QUrl());
}

void cMultiChannelWidget::SetUp()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // The containers are created once and stay for the life of the widget; a rebuild only
    // exchanges the channels inside them, so the scene's model keeps its length.
    mContainers = new QQmlObjectListModel<cMultiChannelWidgetChannelContainer>(this);
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        auto *container = new cMultiChannelWidgetChannelContainer;
        connect(container, &cMultiChannelWidgetChannelContainer::sourceDescriptionChanged, this,
                &cMultiChannelWidget::ChannelSourceDescriptionChanged);
        mContainers->append(container);
    }
    mSelectedChannel = holder->GetSelectedChannel();
    emit selectedChannelChanged();

    CreateVirtualSoundCheckDriver();

    // The first rebuild opens no throttle window.
    mUpdateThrottleActive = false;
    // Both flags around this call matter: a set throttle flag before it would park the request and
    // leave the slots empty, and the rebuild sets the flag itself, which is why it is cleared
    // again afterwards.
    SyncBankAndLayer(holder->GetCurrentlySelectedBank(), holder->GetCurrentlySelectedLayer(), false);
    mUpdateThrottleActive = false;
    mTargetHighlightsVisible = false;
    mListenHighlightsVisible = false;

    if (cUICopyPasteResetManager *copyPasteReset = holder->GetCopyPasteResetManager())
    {
        // This signal both shows and hides the highlights. The one connected below goes to the
        // overload without arguments, which can only show them.
        connect(copyPasteReset, &cUICopyPasteResetManager::CPRHighlightWidgetsVisible, this,
                qOverload<bool>(&cMultiChannelWidget::SetTargetHighlightWidgetsVisible));
        connect(copyPasteReset, &cUICopyPasteResetManager::MostRecentCopiedTarget, this,
                qOverload<>(&cMultiChannelWidget::SetTargetHighlightWidgetsVisible));
    }
    else
    {
        ERR_TRACE("Copy Paste Reset manager not created");
    }
    if (cUIListenManager *listen = holder->GetUIListenManager())
        connect(listen, &cUIListenManager::ListenSwitchStatusChanged, this,
                &cMultiChannelWidget::SetListenHighlightsVisible);
    else
        ERR_TRACE("Listen manager not created");

    setFocusPolicy(Qt::NoFocus);
    // The timer repeats and is not restarted by a rebuild, so a throttle window lasts until the
    // next tick, anything up to THROTTLE_PERIOD_MS, and not a full period from the rebuild.
    mThrottleTimer = new QTimer(this);
    connect(mThrottleTimer, &QTimer::timeout, this, &cMultiChannelWidget::ReleaseUpdateThrottle);
    mThrottleTimer->start(THROTTLE_PERIOD_MS);
}

void cMultiChannelWidget::CreateVirtualSoundCheckDriver()
{
    using namespace MultiChannelWidgetDetail;
    // The lock stays held to the end of the function, so the driver is created, connected and
    // linked as one step as far as polling is concerned.
    cSyscallPollLocker lock;
    mVirtualSoundCheckDriver = std::make_unique<cQtSignalSlotSwitchDriver>(VIRTUAL_SOUND_CHECK_DRIVER_NAME,
                                                                          VIRTUAL_SOUND_CHECK_READ_DIVIDER, true);
    // Connected before Link, so a value that arrives as soon as the link exists is already
    // reported.
    connect(mVirtualSoundCheckDriver.get(), &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cMultiChannelWidget::VirtualSoundCheckModeUpdated);
    std::string prefix;
    // Without a rack the prefix stays empty and the link goes to the channel mapper's bare object
    // name.
    if (const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        prefix = rack->GetNamePrefix();
    const std::string mapper = prefix + ChannelMapperProtocol::OBJECT_NAME;
    mVirtualSoundCheckDriver->Link(mapper.c_str(), ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, false, true,
                                   true);
}

void cMultiChannelWidget::LoadQml()
{
    // The property has to be in the context before setSource, because the scene's bindings are
    // evaluated while it loads.
    GetContext()->setContextProperty(QStringLiteral("owner"), this);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QString::fromLatin1(QML_SOURCE)));
}

void cMultiChannelWidget::ConnectSignals()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cMultiChannelWidget::ChangeChannel);
    connect(holder, &cUIManagerHolder::StripSelected, this, &cMultiChannelWidget::StripSelected);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cMultiChannelWidget::InputConfigurationChanged);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cMultiChannelWidget::MixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::SpillChannelChanged, this, &cMultiChannelWidget::SpillChannelChangedSlot);
    cUIBankSwitcherManager *banks = holder->GetBankSwitcherManager();
    // The holder's signals are connected by now, so without a bank switcher manager the widget
    // still follows channel, strip and configuration changes.
    if (banks == nullptr)
    {
        ERR_TRACE("not wired: UI bank switcher manager");
        return;
    }
    connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerPressed, this,
            &cMultiChannelWidget::BankSwitcherLayerPressed);
    connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerChange, this,
            &cMultiChannelWidget::BankSwitcherLayerChanged);
    connect(banks, &cUIBankSwitcherManager::HomePressed, this, &cMultiChannelWidget::HomePressed);
    connect(banks, &cUIBankSwitcherManager::VisibleChannelStripsAssignmentsChanged, this,
            &cMultiChannelWidget::VisibleChannelStripsAssignmentsChanged);
    connect(banks, &cUIBankSwitcherManager::BankSpillConfigurationChanged, this,
            &cMultiChannelWidget::BankSpillConfigurationChangedSlot);
}

void cMultiChannelWidget::VirtualSoundCheckModeUpdated()
{
    TRACE("MultiChannel overview: virtual sound check mode %d", GetVirtualSoundCheckMode());
    emit virtualSoundCheckModeChanged();
}

int cMultiChannelWidget::GetVirtualSoundCheckMode() const
{
    return mVirtualSoundCheckDriver != nullptr ? mVirtualSoundCheckDriver->GetIntegerValue() : 0;
}

double cMultiChannelWidget::GetScreenScalingFactor() const
{
    return cScreenScaling::GetScalingFactor();
}

cChannel *cMultiChannelWidget::GetSlotChannel(int slot) const
{
    // Null stands for a slot outside the row as well as for a blank strip, so callers need a
    // single test.
    if (slot < 0 || slot >= mContainers->count())
        return nullptr;
    return mContainers->at(slot)->GetChannel();
}

QList<cChannel *> cMultiChannelWidget::SlotChannels() const
{
    // Blank slots are kept as null entries, so a position in the list is also the slot number.
    QList<cChannel *> channels;
    for (int slot = 0; slot < mContainers->count(); ++slot)
        channels.append(mContainers->at(slot)->GetChannel());
    return channels;
}

int cMultiChannelWidget::SlotOf(const cChannel *channel) const
{
    // Null is refused before the search, since it would otherwise match the first blank slot.
    if (channel == nullptr)
        return -1;
    for (int slot = 0; slot < mContainers->count(); ++slot)
        if (mContainers->at(slot)->GetChannel() == channel)
            return slot;
    return -1;
}

// ------------------------------------------------------------ following the surface

void cMultiChannelWidget::ChangeChannel(cChannel *Channel)
{
    // Only the selection changes here; the bank and layer on screen follow from StripSelected.
    mSelectedChannel = Channel;
    emit selectedChannelChanged();
}

void cMultiChannelWidget::StripSelected(UBYTE, eBank Bank, UBYTE Layer)
{
    // Not forced, so selecting another strip of the page already on screen rebuilds nothing.
    SyncBankAndLayer(Bank, Layer, false);
}

void cMultiChannelWidget::BankSwitcherLayerPressed(eBank Bank, UBYTE Layer)
{
    const cUIBankSwitcherManager *banks = cUIManagerHolder::Instance()->GetBankSwitcherManager();
    // While the graphic EQ is on a bank's faders its layer keys choose no layer.
    if (banks != nullptr && banks->GetBankLayerDeselected(Bank))
        return;
    SyncBankAndLayer(Bank, Layer, false);
}

void cMultiChannelWidget::BankSwitcherLayerChanged(eBank Bank, UBYTE Layer)
{
    // A layer change on another bank does not pull the overview over to that bank, unlike a layer
    // key press, which does.
    if (Bank == mCurrentBank)
        SyncBankAndLayer(Bank, Layer, false);
}

void cMultiChannelWidget::HomePressed(UBYTE Pressed)
{
    // The value is 0 when the key is let go, so one push makes one request.
    if (Pressed != 0)
        SyncBankAndLayer(BANK_LEFT, 0, false);
}

void cMultiChannelWidget::VisibleChannelStripsAssignmentsChanged()
{
    // Forced, because the strips behind an unchanged bank and layer may differ now. The pending
    // pair is used and not the shown one: if left 0 is on screen and right 2 is waiting, asking
    // for left 0 again would discard the user's press.
    SyncBankAndLayer(mPendingBank, mPendingLayer, true);
}

void cMultiChannelWidget::BankSpillConfigurationChangedSlot(eBank Bank)
{
    // A spill change on a bank that is neither shown nor waiting needs no rebuild; its state is
    // read afresh when that bank is next asked for.
    if (Bank == mPendingBank)
        SyncBankAndLayer(Bank, mPendingLayer, true);
}

void cMultiChannelWidget::InputConfigurationChanged()
{
    SyncBankAndLayer(mPendingBank, mPendingLayer, true);
}

void cMultiChannelWidget::MixerConfigurationChanged()
{
    SyncBankAndLayer(mPendingBank, mPendingLayer, true);
}

void cMultiChannelWidget::SpillChannelChangedSlot(cChannel *SpillChannel)
{
    if (SpillChannel == nullptr)
        return;
    const cUIBankSwitcherManager *banks = cUIManagerHolder::Instance()->GetBankSwitcherManager();
    if (banks == nullptr)
        return;
    // The first spilt bank from left to right is shown, from its layer 0. If none is spilt the
    // overview stays where it is.
    for (eBank bank : {BANK_LEFT, BANK_MIDDLE, BANK_RIGHT})
    {
        if (banks->GetBankSpilt(bank))
        {
            SyncBankAndLayer(bank, 0, false);
            return;
        }
    }
}

void cMultiChannelWidget::BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events)
{
    // Queued, so the work runs from the event loop of the widget's own thread, whichever thread
    // the manager calls from. The slot is looked up by this string at run time, so renaming it
    // compiles but breaks the call. The list is copied into the event, which needs its type to be
    // known to Qt's meta-type system.
    QMetaObject::invokeMethod(this, "BankConfigurationChangedSlot", Qt::QueuedConnection,
                              Q_ARG(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>, events));
}

void cMultiChannelWidget::BankConfigurationChangedSlot(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes)
{
    for (const cUIBankSwitcherManager::sUIStripAssignmentEvent &change : Changes)
    {
        // One matching event is enough, since the forced request reads all slots of the page
        // again. Events for other pages are passed over.
        if (change.mBank == mPendingBank && change.mLayer == mPendingLayer)
        {
            SyncBankAndLayer(change.mBank, change.mLayer, true);
            return;
        }
    }
}

// ------------------------------------------------------------ highlights

void cMultiChannelWidget::SetTargetHighlightWidgetsVisible(bool Visible)
{
    // The test keeps repeated reports from waking the scene. The target and listen flags are held
    // apart but share one change signal.
    if (Visible == mTargetHighlightsVisible)
        return;
    mTargetHighlightsVisible = Visible;
    emit highlightWidgetsVisibleChanged();
}

void cMultiChannelWidget::SetTargetHighlightWidgetsVisible()
{
    SetTargetHighlightWidgetsVisible(true);
}

void cMultiChannelWidget::SetListenHighlightsVisible(bool Visible)
{
    if (Visible == mListenHighlightsVisible)
        return;
    mListenHighlightsVisible = Visible;
    emit highlightWidgetsVisibleChanged();
}

// ------------------------------------------------------------ the rebuild

void cMultiChannelWidget::CheckInvariant() const
{
    // With no request waiting, the pending bank and layer must equal the shown ones. A mismatch is
    // only traced here, not corrected.
    if (mPendingBank != mCurrentBank)
        ERR_TRACE("Pending bank != current bank");
    if (mPendingLayer != mCurrentLayer)
        ERR_TRACE("Pending layer != current layer");
}

// Takes the wanted page and either parks it or rebuilds at once. If a forced request for left 1
// and then an ordinary one for right 2 arrive in one throttle window, the next tick does a single
// rebuild, for right 2 and still forced.
void cMultiChannelWidget::SyncBankAndLayer(eBank Bank, UBYTE Layer, bool Force)
{
    if (!mRequestPending)
        CheckInvariant();
    // A forced request waiting in this window stays forced: a configuration
    // change must not be lost to a later press of the same bank and layer.
    mPendingForce = mRequestPending ? (mPendingForce || Force) : Force;
    // The latest request replaces an earlier one that is still waiting, so pages passed through
    // quickly are never built.
    mPendingBank = Bank;
    mPendingLayer = Layer;
    mRequestPending = true;
    // The request is only recorded while the window is open; ReleaseUpdateThrottle calls again
    // with the recorded values.
    if (mUpdateThrottleActive)
        return;
    // The request is marked as taken before any work starts, so one that arrives during the
    // rebuild counts as new and is not wiped out at the end.
    mRequestPending = false;
    const bool force = mPendingForce;
    mPendingForce = false;

    const cUIBankSwitcherManager *banks = cUIManagerHolder::Instance()->GetBankSwitcherManager();
    const bool spilt = banks != nullptr && banks->GetBankSpilt(Bank);
    // The spill state is compared too, because a spill changes the strips while bank and layer
    // stay the same. A request that changes nothing returns before the throttle is set, so it does
    // not delay the next one.
    if (!force && Bank == mCurrentBank && Layer == mCurrentLayer && mCurrentBankSpilt == spilt)
    {
        if (!mRequestPending)
            CheckInvariant();
        return;
    }
    // Set before the first signal goes out, so a request made by a receiver of those signals is
    // parked and does not start a second rebuild inside this one.
    mUpdateThrottleActive = true;
    // Bank and layer must be stored before RebuildContainers, which takes no arguments and reads
    // both from the members.
    if (Bank != mCurrentBank)
        ChangeBank(Bank);
    if (Layer != mCurrentLayer)
        ChangeLayer(Layer);
    RebuildContainers();
    // What the screen now shows, for whoever reads the trace of a session.
    const cChannel *first = GetSlotChannel(0);
    TRACE("MultiChannel overview shows bank %d layer %d with %d strips%s, first %d:%d", int(mCurrentBank),
          int(mCurrentLayer), mNumberOfStrips, mCurrentBankSpilt ? " (spill)" : "",
          first != nullptr ? int(first->GetChannelStripKey().mChannelStripType) : -1,
          first != nullptr ? int(first->GetChannelStripKey().mChannelStripNumber) : -1);
    // If a request came in during the rebuild, the pending values rightly differ from the shown
    // ones, and the check has to wait.
    if (!mRequestPending)
        CheckInvariant();
}

void cMultiChannelWidget::ChangeBank(eBank bank)
{
    mCurrentBank = bank;
    // Starts from the present count, so NO_BANK leaves the number of strips as it was, while an
    // unknown bank sets it to 0.
    int strips = mNumberOfStrips;
    if (bank >= BANK_LEFT && bank <= BANK_RIGHT)
    {
        strips = 0;
        cSyscallPollLocker lock; // the discovery object is replaced under it
        const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        // Both the surface and its hardware description may be absent; the count is then 0 until a
        // later change of bank asks again.
        if (surface != nullptr && surface->GetSurfaceHardwareDiscovery() != nullptr)
            strips = surface->GetSurfaceHardwareDiscovery()->GetNumberOfStripsForBank(bank);
        else
            ERR_TRACE("No surface description for bank %d", int(bank));
    }
    else if (bank != NO_BANK)
    {
        ERR_TRACE("Unknown Bank in cInputMultiChannelWidget");
        strips = 0;
    }
    if (strips != mNumberOfStrips)
    {
        mNumberOfStrips = strips;
        emit numberOfStripsChanged();
    }
}

void cMultiChannelWidget::ChangeLayer(UBYTE layer)
{
    using namespace MultiChannelWidgetDetail;
    mCurrentLayer = layer;
    // 255 is no layer at all: no layer lies below it.
    mCanChangeLayerDown = layer <= LAST_LAYER_WITH_A_LAYER_BELOW;
    // Layer 0 can go down only, layer 5 both ways, and layer 6 up only.
    mCanChangeLayerUp = layer != 0;
    emit canChangeLayerDownChanged();
    emit canChangeLayerUpChanged();
}

void cMultiChannelWidget::RebuildContainers()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    const cUIBankSwitcherManager *banks = holder->GetBankSwitcherManager();
    const cChannelManager *channels = holder->GetChannelManager();

    QList<sChannelStripKey> keys;
    // Stored here as the state the slots were filled from; SyncBankAndLayer compares the next
    // request with it.
    mCurrentBankSpilt = banks != nullptr && banks->GetBankSpilt(mCurrentBank);
    // Without a manager, or on a bank outside left to right, the list of keys stays empty and all
    // slots are blanked below.
    if (banks != nullptr && mCurrentBank >= BANK_LEFT && mCurrentBank <= BANK_RIGHT)
        keys = mCurrentBankSpilt ? banks->GetSpillChannelStripKeys(mCurrentBank, mCurrentLayer)
                                 : banks->GetVisibleChannelStripKeys(mCurrentBank, mCurrentLayer);
    // Keys beyond the last slot are not shown.
    const int shown = qMin(keys.size(), int(NUMBER_OF_SLOTS));
    for (int slot = 0; slot < shown; ++slot)
    {
        // A key the channel manager cannot resolve gives a blank strip and keeps its place, so the
        // strips after it do not move up.
        cChannel *channel = channels != nullptr ? channels->GetChannel(keys.at(slot)) : nullptr;
        // The right half of a stereo input or main shows as a blank strip
        // beside its left half.
        if (channel != nullptr && (channel->IsInput() || channel->IsMain()) && channel->IsStereo() &&
            !channel->IsLeftHandSide())
            channel = nullptr;
        mContainers->at(slot)->SetChannel(channel);
    }
    // The remaining slots are cleared, or channels of a previous, longer page would stay on
    // screen.
    for (int slot = shown; slot < NUMBER_OF_SLOTS; ++slot)
        mContainers->at(slot)->SetChannel(nullptr);

    // Both calls come after all slots are filled, since they read the channels back from the
    // containers.
    UpdateChannelProperties();
    UpdateReceivePointConnections(SlotChannels());
}

// ------------------------------------------------------------ source texts

QString cMultiChannelWidget::SourceText(const cChannel *channel, bool shortened)
{
    using MultiChannelWidgetDetail::PlainDescription;
    // An empty text is the answer for a blank slot, a channel type without a preamp and a channel
    // with no source.
    if (channel == nullptr || !channel->HasChannelTypeGotPreamp())
        return QString();
    const cAudioSendPoint *source = channel->GetInputSource();
    if (source == nullptr)
        return QString();
    const QString own = PlainDescription(*source, shortened);
    // A mono channel or a muted source shows its own text alone; only a stereo channel goes on to
    // look at its partner.
    if (!channel->IsStereo() || source->GetSourceType() == SOURCE_MUTED_CHANNEL)
        return own;
    const cChannel *partner = channel->GetPairedChannel();
    const cAudioSendPoint *partnerSource = partner != nullptr ? partner->GetInputSource() : nullptr;
    if (partnerSource == nullptr)
        return own;
    // The partner's text keeps its comma, as that marks where its number begins. In "Local, 4" the
    // comma is at index 5, so mid(7) skips the comma and the space and leaves "4".
    const QString other = shortened ? partnerSource->GetShortDescription() : partnerSource->GetDescription();
    const int comma = other.indexOf(QLatin1Char(','));
    if (comma < 0)
        return own;
    // "Local, 3" and "Local, 4" read "Local 3/4".
    return QStringLiteral("%1/%2").arg(own, other.mid(comma + 2));
}

bool cMultiChannelWidget::DoesChannelHavePreamp(const cChannel *channel)
{
    if (channel == nullptr || !channel->HasChannelTypeGotPreamp())
        return false;
    const cAudioSendPoint *source = channel->GetInputSource();
    // Only a source that belongs to a socket can have a preamp here, so other kinds of parent are
    // turned away before the cast.
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return false;
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    const auto *socket = dynamic_cast<const QObject *>(source->GetParent());
    // The proxy is looked up by the socket's QObject. If the manager, the socket or the proxy is
    // missing, the answer is simply false.
    const cSocketProxy *proxy = proxies != nullptr && socket != nullptr ? proxies->GetProxyForSocket(socket) : nullptr;
    return proxy != nullptr && proxy->HasPreamp();
}

void cMultiChannelWidget::UpdateChannelProperties()
{
    // The three lists are filled anew with one entry for each slot, blank ones included, because
    // the later updates use the slot number as the index.
    mSourceStrings.clear();
    mShortenedSourceStrings.clear();
    mHasPreamp.clear();
    for (int slot = 0; slot < mContainers->count(); ++slot)
    {
        const cChannel *channel = mContainers->at(slot)->GetChannel();
        mSourceStrings.append(SourceText(channel, false));
        mShortenedSourceStrings.append(SourceText(channel, true));
        mHasPreamp.append(DoesChannelHavePreamp(channel));
    }
    // Emitted after all the lists are complete, so a receiver never reads one that is half filled.
    // One signal covers both the full and the shortened texts.
    emit sourceStringsChanged();
    emit hasPreampChanged();
}

void cMultiChannelWidget::ChannelSourceDescriptionChanged(QString)
{
    // sender() is set only while a signal is being delivered, so a plain call of this function
    // finds no container and does nothing.
    auto *container = qobject_cast<cMultiChannelWidgetChannelContainer *>(sender());
    const int slot = container != nullptr ? SlotOf(container->GetChannel()) : -1;
    // The lists are empty until the first UpdateChannelProperties, so a change reported while the
    // slots are first being filled ends here; the full update that follows picks it up.
    if (slot < 0 || slot >= mSourceStrings.size())
        return;
    mSourceStrings[slot] = SourceText(container->GetChannel(), false);
    mShortenedSourceStrings[slot] = SourceText(container->GetChannel(), true);
    emit sourceStringsChanged();
}

void cMultiChannelWidget::ReceivePointUpdated(cChannel *Channel)
{
    const int slot = SlotOf(Channel);
    if (slot < 0 || slot >= mSourceStrings.size())
        return;
    mSourceStrings[slot] = SourceText(Channel, false);
    mShortenedSourceStrings[slot] = SourceText(Channel, true);
    emit sourceStringsChanged();
    // A new receive point can mean another socket, so the preamp flag is worked out again here,
    // which a mere change of description does not need.
    mHasPreamp[slot] = DoesChannelHavePreamp(Channel);
    emit hasPreampChanged();
}

void cMultiChannelWidget::UpdateReceivePointConnections(const QList<cChannel *> &newChannels)
{
    // The channels connected last time are exactly the ones to release: a
    // channel's kind may have changed with the configuration since.
    for (const QPointer<cChannel> &channel : mReceivePointChannels)
    {
        // A QPointer is null once its channel has been destroyed, and Qt has dropped the
        // connections by then.
        if (channel == nullptr)
            continue;
        // Both signals are released because the list does not record which one was connected.
        // Disconnecting one that was not connected has no effect.
        disconnect(channel, &cChannel::ActiveInputChannelStartReceivePointUpdated, this,
                   &cMultiChannelWidget::ReceivePointUpdated);
        disconnect(channel, &cChannel::MixChannelStartReceivePointUpdated, this,
                   &cMultiChannelWidget::ReceivePointUpdated);
    }
    mReceivePointChannels.clear();
    for (cChannel *channel : newChannels)
    {
        if (channel == nullptr)
            continue;
        // Inputs and mix outputs report through different signals. FX sends, PAFL and the
        // remaining kinds are neither connected nor recorded. The unique connection keeps a
        // channel that appears twice in the list from calling the slot twice.
        if (channel->IsInput())
            connect(channel, &cChannel::ActiveInputChannelStartReceivePointUpdated, this,
                    &cMultiChannelWidget::ReceivePointUpdated, Qt::UniqueConnection);
        else if (channel->IsMixOutput() && !channel->IsFXSend() && !channel->IsPAFL())
            connect(channel, &cChannel::MixChannelStartReceivePointUpdated, this,
                    &cMultiChannelWidget::ReceivePointUpdated, Qt::UniqueConnection);
        else
            continue;
        mReceivePointChannels.append(channel);
    }
}

// ------------------------------------------------------------ presses

void cMultiChannelWidget::selectStrip(int StripNumber)
{
    // Presses choose no strip while the highlight widgets are visible; RequestProcessingTab holds
    // back in the same way.
    if (StripNumber < 0 || StripNumber >= NUMBER_OF_SLOTS || GetHighlightWidgetsVisible())
        return;
    cChannel *channel = GetSlotChannel(StripNumber);
    if (channel == nullptr)
        return;
    // Finding no dialog only skips the change of tab; the channel is still selected below.
    if (cUserInterfaceDialog *dialog = MultiChannelWidgetDetail::DialogOf(this))
        dialog->ForceProcessingMultiChannelTabForChannelType(channel);
    cUIChannelSelectListener *listener = cUIManagerHolder::Instance()->GetChannelSelectListener();
    if (listener == nullptr)
    {
        ERR_TRACE("No channel select listener: strip %d not selected", StripNumber);
        return;
    }
    // This only asks for the selection. mSelectedChannel is set in ChangeChannel, once the holder
    // reports the new channel.
    listener->SelectChannel(channel->GetChannelStripKey());
}

void cMultiChannelWidget::RequestProcessingTab(int state)
{
    if (GetHighlightWidgetsVisible())
        return;
    if (cUserInterfaceDialog *dialog = MultiChannelWidgetDetail::DialogOf(this))
        dialog->ChangeProccessingTab(eProcessingState(state));
}

// This press and the similar ones below ignore their channel and only ask for a tab; choosing the
// channel is the work of selectStrip.
void cMultiChannelWidget::preampMousePressed(cChannel *)
{
    RequestProcessingTab(PROCESSING_STATE_PREAMP);
}

void cMultiChannelWidget::gateMousePressed(cChannel *)
{
    RequestProcessingTab(PROCESSING_STATE_GATE);
}

void cMultiChannelWidget::peqMousePressed(cChannel *)
{
    RequestProcessingTab(PROCESSING_STATE_PEQ);
}

void cMultiChannelWidget::compMousePressed(cChannel *)
{
    RequestProcessingTab(PROCESSING_STATE_COMP);
}

void cMultiChannelWidget::fxMousePressed(cChannel *)
{
    RequestProcessingTab(PROCESSING_STATE_FX_UNIT);
}

void cMultiChannelWidget::filtersMousePressed(cChannel *)
{
    RequestProcessingTab(PROCESSING_STATE_FILTER);
}

void cMultiChannelWidget::lur3MousePressed(cChannel *) {}

void cMultiChannelWidget::outputMousePressed(cChannel *) {}

// Nothing is changed on the channel here: the DCA and MCA presses are passed on as signals for a
// receiver to act on, and a null channel is dropped first.
void cMultiChannelWidget::dcaForceDCAFadertoZeroDBMousePressed(cChannel *Channel)
{
    if (Channel != nullptr)
        emit ShowForceDCAFadertoZeroDBPopup(Channel);
}

void cMultiChannelWidget::dcaAllowDCAFaderMousePressed(cChannel *Channel)
{
    if (Channel != nullptr)
        emit ShowAllowDCAFaderPopup(Channel);
}

void cMultiChannelWidget::dcaMCAActivateMousePressed(cChannel *Channel)
{
    // The flag is the wanted state, true here and false in the deactivating press, not a request
    // to flip the present one.
    if (Channel != nullptr)
        emit MCAToggleMousePressed(Channel, true);
}

void cMultiChannelWidget::dcaMCADeactivateMousePressed(cChannel *Channel)
{
    if (Channel != nullptr)
        emit MCAToggleMousePressed(Channel, false);
}

double cMultiChannelWidget::getContrastRatio(const QColor &First, const QColor &Second) const
{
    return cProjectUIUtility::GetContrastRatio(First, Second);
}

// ------------------------------------------------------------ background

void cMultiChannelWidget::UpdateBackgroundOffset()
{
    const QWidget *dialog = MultiChannelWidgetDetail::DialogOf(this);
    // Without a dialog the offset is measured from the window the widget is in.
    const QWidget *top = dialog != nullptr ? dialog : window();
    // The widget's top left corner goes through global coordinates: at (300, 200) on the screen,
    // with the dialog at (100, 50), the offset is (200, 150).
    const QPoint offset = top->mapFromGlobal(mapToGlobal(QPoint(0, 0)));
    mBackgroundOffsetX = offset.x();
    mBackgroundOffsetY = offset.y();
    emit backgroundOffsetXChanged();
    emit backgroundOffsetYChanged();
}

bool cMultiChannelWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The widget filters its own events, so this runs before the event is handled, and a second
    // finger is known before the scene sees that touch.
    if (watched == this && event->type() == QEvent::Move)
        UpdateBackgroundOffset();
    if (watched == this)
        FollowTouch(event);
    // Nothing is consumed here; the event goes on to the base class.
    return cQQuickWidgetWithOwnContext::eventFilter(watched, event);
}

void cMultiChannelWidget::FollowTouch(const QEvent *event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    {
        int down = 0;
        // A finger being lifted is still in the list, marked as released: of three points with one
        // released, two count as down.
        for (const QTouchEvent::TouchPoint &point : static_cast<const QTouchEvent *>(event)->touchPoints())
            if (point.state() != Qt::TouchPointReleased)
                ++down;
        // This can only switch the state on. Going back from two fingers to one leaves it set
        // until the touch ends, so the last finger does not count as a single press.
        if (down > 1)
            SetMultiTouchActive(true);
        break;
    }
    // The widget is the context of the queued call, so the call is dropped if the widget is
    // destroyed first.
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // The scene turns the last finger's lift into a mouse release while
        // the event is handled; that release must still see the press as a
        // multi-touch one, so the state ends after it.
        QMetaObject::invokeMethod(this, [this] { SetMultiTouchActive(false); }, Qt::QueuedConnection);
        break;
    default: break;
    }
}

void cMultiChannelWidget::SetMultiTouchActive(bool active)
{
    // Touch updates arrive in quick succession, and the test lets only a real change reach the
    // scene.
    if (active == mMultiTouchActive)
        return;
    mMultiTouchActive = active;
    emit multiTouchActiveChanged();
}

void cMultiChannelWidget::ReleaseUpdateThrottle()
{
    // Cleared before the call below, or SyncBankAndLayer would park the same request again. With
    // nothing waiting, the tick just closes the window, and the next request is served at once.
    mUpdateThrottleActive = false;
    if (mRequestPending)
        SyncBankAndLayer(mPendingBank, mPendingLayer, mPendingForce);
}
