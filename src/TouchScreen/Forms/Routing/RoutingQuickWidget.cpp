/*
 * Hosts the QML routing screen and keeps its links to the rack in step with the selected channel.
 * Selecting a channel, showing or hiding ends in ChangeChannelSlot, which moves the links from the
 * old channel to the new one and then publishes channel, type and title to QML. A configuration
 * change goes through Reconstruct and an idle wait to Rebuild, which replaces the send entries and
 * then forces that same path. mCurrentChannel and mType describe what is linked now, so links have
 * to be removed with their old values before either is changed.
 */
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "Constants/MeterPoints.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/RoutingScreenProtocol.h"
#include "QVTCommon/Protocol/SendSourceSelectProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Routing/FollowPanSetting.h"
#include "TouchScreen/Forms/Routing/RoutingSendData.h"
#include "TouchScreen/Forms/Routing/RoutingSendData5P1.h"
#include "TouchScreen/Forms/Routing/RoutingSendDataLCRPlus.h"
#include "TouchScreen/Forms/Routing/UIFollowPanSettings.h"

#include "JTNet/Core/SystemBuilder.h"

#include <QCoreApplication>

#include <cstring>
#include <QQmlContext>
#include <QQmlEngine>

namespace RoutingQuickWidgetDetail
{
const QColor PRE_COLOUR(30, 240, 30);
const QColor POST_COLOUR(180, 17, 204);
constexpr int MAX_BAR_WIDTH = 16;
constexpr UWORD DIRECT_OUT_MINIMUM = 0x5800; // off
constexpr UWORD DIRECT_OUT_MAXIMUM = 0x8A00;

std::string RackPrefix()
{
    // The returned string is built before the lock is released, so the caller's copy no longer
    // depends on the rack object.
    cSyscallPollLocker lock;
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetNamePrefix() : std::string();
}

// Translates the names in table order at each call. Points walks the same table, so entry i of one
// list belongs to entry i of the other, and the list box backends rely on that pairing.
template <int N> QStringList Names(const sPickOffPointName (&points)[N])
{
    QStringList names;
    for (const sPickOffPointName &point : points)
        names << QCoreApplication::translate(AUDIO_SOURCE_POINTS_CONTEXT, qPrintable(point.mName));
    return names;
}

// The list box sends a byte: the low eight bits of each point.
template <int N> QList<UBYTE> Points(const sPickOffPointName (&points)[N])
{
    QList<UBYTE> values;
    for (const sPickOffPointName &point : points)
        values << UBYTE(point.mId);
    // Two points that differ only in their high byte would look the same here: 0x0102 and 0x0202
    // both become 0x02. The ids in one table therefore have to differ in their low byte.
    return values;
}
} // namespace RoutingQuickWidgetDetail

cRoutingQuickWidget::cRoutingQuickWidget(const cControlData &controlData, QWidget *parent)
    : cQQuickWidgetWithOwnContext(parent), cControlData(controlData),
      cNetObject(cControlData::ApplyPrefix(controlData.GetTouchScreenType(), RoutingScreenProtocol::QUICK_WIDGET_NAME),
                 RoutingScreenProtocol::NUMBER_OF_PARAMETERS, false, false)
{
    using namespace RoutingQuickWidgetDetail;
    SetHelpName(QStringLiteral("Routing"));
    mRebuildWait = new cSystemBuilderIdleWait([this] { Rebuild(); }, std::string(GetName()) + ": rebuilt anyway",
                                              true, this);
    if (parent != nullptr)
        setGeometry(parent->rect());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    GetContext()->setContextProperty(QStringLiteral("_parent"), this);

    const int screen = GetTouchScreenType();
    // These three backends stay for the life of the widget and are linked again for each channel
    // by LinkChannelControls, unlike the send entries, which a rebuild replaces.
    mIpDirectOutBackend =
        new cQMLContinuousControllerBackend(cControlData::ApplyPrefix(screen, RoutingScreenProtocol::IP_DIRECT_OUT), *this,
                                            DIRECT_OUT_MINIMUM, DIRECT_OUT_MAXIMUM, true, this);
    mIpDirectOutSourceBackend = new cQMLListBoxBackend(cControlData::ApplyPrefix(screen, RoutingScreenProtocol::IP_DIRECT_OUT_SOURCE),
                                                       IpDirectOutSourceStrings(), IpDirectOutSources(), *this, this);
    mAuxSendSourceBackend = new cQMLListBoxBackend(cControlData::ApplyPrefix(screen, RoutingScreenProtocol::AUX_SEND_SOURCE_SELECT),
                                                   AuxSendSourceStrings(), AuxSendSources(), *this, this);

    {
        cSyscallPollLocker lock;
        mFollowPanObject = MakeNetObject<cUIFollowPanSettings>(screen);
    }
    // Connected before LinkToStagebox, so that settings the link brings in find the slot in place.
    connect(mFollowPanObject.get(), &cUIFollowPanSettings::SettingsChangedViaJTNetMessage, this,
            &cRoutingQuickWidget::RepopulateFollowPanSettings);
    RepopulateFollowPanSettings();
    mFollowPanObject->LinkToStagebox();
    connect(this, &cRoutingQuickWidget::currentChannelChanged, this,
            &cRoutingQuickWidget::SetCurrentChannelPanIndicators);

    setTitle(tr("None", "screen title"), QString());
    CreateModels();
    ConstructSources();
    ConstructDestinations();
    ConstructDCAs();
    ConstructTabDotConnections();
    // Nothing has seen the first tab models yet.
    qDeleteAll(mReplaced);
    // qDeleteAll leaves the pointers in the list, so it is emptied here. Once QML has loaded,
    // Rebuild uses deleteLater instead, because views may still hold the old models.
    mReplaced.clear();
    GetContext()->setContextProperty(QStringLiteral("_preColour"), PRE_COLOUR);
    GetContext()->setContextProperty(QStringLiteral("_postColour"), POST_COLOUR);
    GetContext()->setContextProperty(QStringLiteral("_maxBarWidth"), MAX_BAR_WIDTH);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    // Bindings are evaluated while the QML loads, so the models and context properties have to be
    // in place before this call.
    setSource(QUrl(QStringLiteral("qrc:/Routing/RoutingScreen.qml")));

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Queued, so the handler runs from the event loop after the sender has returned from its own
    // change. ChannelChanged needs no such flag, as ChangeChannel queues its own work after the
    // first change.
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cRoutingQuickWidget::MixerConfigurationChanged,
            Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cRoutingQuickWidget::InputConfigurationChanged,
            Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cRoutingQuickWidget::ChangeChannel);
    if (cUIUserProfileManager *profiles = holder->GetUserProfileManager())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cRoutingQuickWidget::PermissionChanged);

    connect(this, &cRoutingQuickWidget::currentChannelChanged, this,
            &cRoutingQuickWidget::currentChannelHasFollowPanAbilityChanged);
    connect(this, &cRoutingQuickWidget::DirectOutputFollowChannelFaderChangedInternalSignal, this,
            &cRoutingQuickWidget::DirectOutputFollowChannelFaderChangedInternalSlot);
    connect(this, &cRoutingQuickWidget::DirectOutputFollowChannelMuteChangedInternalSignal, this,
            &cRoutingQuickWidget::DirectOutputFollowChannelMuteChangedInternalSlot);
    connect(this, &cRoutingQuickWidget::DirectOutputFollowTotalMainGainChangedInternalSignal, this,
            &cRoutingQuickWidget::DirectOutputFollowTotalMainGainChangedInternalSlot);

    // The internal flag signals are connected by now, so the first values these links deliver
    // reach their slots.
    CreateAssignments();
    SetPermissions();
    // A widget under construction is not visible yet, so ChangeChannelSlot takes the channel as
    // null here. The links of the selected channel wait for showEvent.
    ChangeChannel(holder->GetSelectedChannel());
}

cRoutingQuickWidget::~cRoutingQuickWidget()
{
    // The widget is its own net object and goes with its Qt parent, so no
    // tNetObjectPtr holds it. Leave the router first: the flags' messages
    // must not reach a widget that is going.
    Unregister();
    // Drivers that go take their links with them: nothing is unlinked.
    setSource(QUrl());
    // The QML tree is already gone, so no binding reads an entry while the entries are deleted.
    ClearSendData();
    GetContext()->setContextProperty(QStringLiteral("_parent"), nullptr);
    cSyscallPollLocker lock;
    // Deleted by hand while the poll lock is held. The base class destructors run after this body,
    // when the lock has been released.
    delete mIpDirectOutBackend;
    delete mIpDirectOutSourceBackend;
    delete mAuxSendSourceBackend;
    mFollowPanObject.reset();
}

QStringList cRoutingQuickWidget::IpDirectOutSourceStrings()
{
    return RoutingQuickWidgetDetail::Names(DIRECT_OUT_SOURCE_POINTS);
}

QList<UBYTE> cRoutingQuickWidget::IpDirectOutSources()
{
    return RoutingQuickWidgetDetail::Points(DIRECT_OUT_SOURCE_POINTS);
}

QStringList cRoutingQuickWidget::AuxSendSourceStrings()
{
    return RoutingQuickWidgetDetail::Names(AUX_SEND_SOURCE_POINTS);
}

QList<UBYTE> cRoutingQuickWidget::AuxSendSources()
{
    return RoutingQuickWidgetDetail::Points(AUX_SEND_SOURCE_POINTS);
}

// Sorts the strip types into the views of the screen. FX returns share the input view and FX sends
// the mix view; a null channel or a type without a case gives None.
cRoutingType::eRoutingType cRoutingQuickWidget::RoutingTypeFromChannel(const cChannel *channel)
{
    if (channel == nullptr)
        return cRoutingType::None;
    switch (int(channel->GetStripType()))
    {
    case INPUT_CHANNEL:
    case FX_RETURN_CHANNEL:
        return cRoutingType::Input;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        return cRoutingType::Group;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        return cRoutingType::Mix;
    case MAIN_CHANNEL:
        return cRoutingType::Main;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return cRoutingType::Matrix;
    case DCA_CHANNEL:
        return cRoutingType::DCA;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        return cRoutingType::Monitor;
    default:
        return cRoutingType::None;
    }
}

// Maps a view type to the channel type number of the routing manager. The order is not that of the
// cases: Mix gives 3 while Main gives 5. The values 1 and 4 are not produced, and a type without a
// case gives 9.
int cRoutingQuickWidget::RoutingManagerChannelTypeFromRoutingType(cRoutingType::eRoutingType type)
{
    switch (type)
    {
    case cRoutingType::Input:
        return 0;
    case cRoutingType::Group:
        return 2;
    case cRoutingType::Main:
        return 5;
    case cRoutingType::Mix:
        return 3;
    case cRoutingType::Matrix:
        return 6;
    case cRoutingType::DCA:
        return 7;
    case cRoutingType::Monitor:
        return 8;
    default:
        return 9;
    }
}

// Gate for linking, unlinking and watching a channel's name. A MIDI strip is refused by its kind,
// whatever its strip type is, and then shows as type None.
bool cRoutingQuickWidget::IsRoutable(const cChannel *channel)
{
    return channel != nullptr && channel->GetStripType() != NO_CHANNEL_STRIP &&
           channel->GetChannelKind() != cChannel::MIDI_STRIP_KIND;
}

QObject *cRoutingQuickWidget::ipDirectOutBackend() const { return mIpDirectOutBackend; }
QObject *cRoutingQuickWidget::ipDirectOutSourceBackend() const { return mIpDirectOutSourceBackend; }
QObject *cRoutingQuickWidget::auxSendSourceBackend() const { return mAuxSendSourceBackend; }

bool cRoutingQuickWidget::tftConnectable() const
{
    return GetControlFlags().testFlag(cControlData::CONTROL_FLAG_EXTERNAL_CONNECT);
}

// ------------------------------------------------------------- channel

void cRoutingQuickWidget::ChangeChannel(cChannel *Channel)
{
    // ChangeChannelSlot overwrites this with the channel selected at the time it runs. Several
    // quick selections therefore settle on the latest one: the first queued call links it and
    // clears mPendingChange, and the others return early.
    mPendingChannel = Channel;
    mPendingChange = true;
    // The first change runs at once. Later ones are queued, so relinking does not happen inside
    // the sender's signal.
    if (mFirstChange)
        ChangeChannelSlot();
    else
        QMetaObject::invokeMethod(this, &cRoutingQuickWidget::ChangeChannelSlot, Qt::QueuedConnection);
}

void cRoutingQuickWidget::ChangeChannelSlot()
{
    // A hidden screen counts as having no channel, so hiding it removes the links and showing it
    // makes them again.
    cChannel *next = isVisible() ? cUIManagerHolder::Instance()->GetSelectedChannel() : nullptr;
    mPendingChannel = next;
    // Rebuild has already set mCurrentChannel to null. Without the forced flag, a selection that
    // is now null as well would look unchanged and return here, leaving the old type and title on
    // the screen.
    if (!mForcedChange && !(mPendingChange && next != mCurrentChannel))
        return;
    mForcedChange = false;

    const cRoutingType::eRoutingType oldType = mType;
    cChannel *old = mCurrentChannel;
    const cRoutingType::eRoutingType newType = IsRoutable(next) ? RoutingTypeFromChannel(next) : cRoutingType::None;
    // 255 removes links and 0 makes them, the same values LinkChannelControls hands to its
    // backends. oldType has to be the type the old channel was linked with, which is why mType is
    // not changed until further down.
    if (IsRoutable(old) && IsRoutable(next))
        TryUnLinkAndReLinkRoutingType(oldType, old, newType, next);
    else if (IsRoutable(old))
        LinkRoutingType(oldType, old, 255);
    else if (IsRoutable(next))
        LinkRoutingType(newType, next, 0);
    if (IsRoutable(old))
        disconnect(old, &cChannel::ChannelNameChanged, this, &cRoutingQuickWidget::ChannelNameChanged);
    if (IsRoutable(next))
        connect(next, &cChannel::ChannelNameChanged, this, &cRoutingQuickWidget::ChannelNameChanged);
    if (next != mCurrentChannel)
    {
        mCurrentChannel = next;
        // Slots of this signal run after the links have been moved but before setType, so during
        // the call mType still holds the type of the previous channel.
        emit currentChannelChanged(mCurrentChannel);
    }
    if (newType != oldType || mFirstChange)
    {
        // The external controller lets go of its widget before typeChanged gives QML cause to
        // switch to another view.
        if (isVisible())
            disconnectExternalController();
        setType(newType);
        mFirstChange = false;
    }
    TitleFor(next, newType);
    mPendingChange = false;
    // The tag depends on the strip type of mCurrentChannel, so this has to come after that pointer
    // has moved.
    SetChannelHelpTag();
}

// Shows the channel's name as title, with its short type name and number below: a short name "Aux"
// and number "3" give "Aux 3". Type None shows "None" even if a channel is passed, as happens for
// a MIDI strip.
void cRoutingQuickWidget::TitleFor(const cChannel *channel, cRoutingType::eRoutingType type)
{
    if (type == cRoutingType::None || channel == nullptr)
    {
        setTitle(tr("None", "Channel name"), QString());
        return;
    }
    setTitle(channel->GetName(), QStringLiteral("%1 %2").arg(QString::fromLatin1(channel->GetChannelTypeShortName()),
                                                             channel->GetChannelNumberString()));
}

void cRoutingQuickWidget::ChannelNameChanged(QString, cChannel *Channel)
{
    // A name signal from a channel that is no longer current must not overwrite the title of the
    // one on the screen.
    if (Channel != nullptr && Channel == mCurrentChannel)
        TitleFor(Channel, mType);
}

// Title and subtitle are compared and signalled separately, so moving between two channels of the
// same name updates just the subtitle.
void cRoutingQuickWidget::setTitle(QString Title, QString Subtitle)
{
    if (Title != mTitle)
    {
        mTitle = Title;
        emit titleChanged(mTitle);
    }
    if (Subtitle != mSubtitle)
    {
        mSubtitle = Subtitle;
        emit subtitleChanged(mSubtitle);
    }
}

void cRoutingQuickWidget::setType(cRoutingType::eRoutingType type)
{
    if (type == mType)
        return;
    mType = type;
    emit typeChanged(mType);
}

// Moves the pointer and tells QML, but links nothing. ChangeChannelSlot would then take this
// channel as already current and skip its links unless the change is forced.
void cRoutingQuickWidget::setCurrentChannel(cChannel *channel)
{
    if (channel == mCurrentChannel)
        return;
    mCurrentChannel = channel;
    emit currentChannelChanged(mCurrentChannel);
}

void cRoutingQuickWidget::setHidden(bool hidden)
{
    if (hidden == mHidden)
        return;
    mHidden = hidden;
    emit hiddenChanged(mHidden);
}

void cRoutingQuickWidget::showEvent(QShowEvent *event)
{
    // The run in hideEvent left this flag clear. Without setting it, a selection that stayed the
    // same while the screen was hidden would not be linked again.
    mPendingChange = true;
    ChangeChannelSlot();
    emit quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cRoutingQuickWidget::hideEvent(QHideEvent *event)
{
    cQQuickWidgetWithOwnContext::hideEvent(event);
    // The widget already counts as not visible when it is hidden, so the slot sees a null channel
    // and unlinks the current one.
    mPendingChange = true;
    ChangeChannelSlot();
    emit quickWidgetVisibleChanged();
}

// Waits for the links already queued without blocking the screen.
void cRoutingQuickWidget::Reconstruct()
{
    mRebuildWait->Request();
}

// A builder that stayed busy is given up on, and the commands naming the
// entries' drivers are dropped before the drivers go.
void cRoutingQuickWidget::Rebuild()
{
    if (mRebuildWait->IsLate() && gSystemBuilder != nullptr)
    {
        // The entries' drivers, not the controls that stay.
        auto names = [](const char *path) {
            // The match is by substring, so a name in ENTRY_DRIVERS must not occur in the path of
            // a control that stays, or that control's queued links would be dropped too. A command
            // goes if either of its ends matches.
            for (const char *driver : RoutingScreenProtocol::ENTRY_DRIVERS)
                if (std::strstr(path, driver) != nullptr)
                    return true;
            return false;
        };
        int dropped;
        {
            cSyscallPollLocker lock;
            dropped = gSystemBuilder->DropQueuedCommands([&](const sParameterLinkingCommand &command) {
                return names(command.mSourcePath) || names(command.mDestinationPath);
            });
        }
        TRACE("%s: %d queued links of its entries dropped", GetName(), dropped);
    }
    // The entries go with their links; the controls that stay are unlinked.
    if (IsRoutable(mCurrentChannel))
        LinkChannelControls(mType, mCurrentChannel, true);
    // The unlinking above still needs the old type and channel. From here on the old entries are
    // gone and the steps follow the order of the constructor.
    ClearSendData();
    ConstructSources();
    ConstructDestinations();
    ConstructDCAs();
    ConstructTabDotConnections();
    emit routingDataForDCAChanged(routingDataForDCA());
    emit routingDataForMonitorChanged(routingDataForMonitor());
    // What the rebuild replaced goes once the views have the new models.
    for (QObject *object : qAsConst(mReplaced))
        if (object != nullptr)
            object->deleteLater();
    mReplaced.clear();
    // Null tells ChangeChannelSlot that nothing is linked, so it links the new channel without
    // trying to unlink the old one from entries that no longer exist.
    mCurrentChannel = nullptr;
    mForcedChange = true;
    ChangeChannel(cUIManagerHolder::Instance()->GetSelectedChannel());
}

void cRoutingQuickWidget::MixerConfigurationChanged(bool)
{
    Reconstruct();
    RepopulateFollowPanSettings();
}

void cRoutingQuickWidget::InputConfigurationChanged()
{
    Reconstruct();
}

// Links or unlinks the controls that outlast a rebuild: direct output level and source for an
// input strip, send source for a mix. The names are built afresh from the rack prefix and the
// channel on each call, so removing a link takes the same channel and type that made it.
void cRoutingQuickWidget::LinkChannelControls(cRoutingType::eRoutingType type, const cChannel *channel, bool remove)
{
    if (channel == nullptr)
        return;
    const std::string prefix = RoutingQuickWidgetDetail::RackPrefix();
    cSyscallPollLocker lock;
    if (type == cRoutingType::Input && channel->GetStripType() == INPUT_CHANNEL)
    {
        const int number = channel->GetChannelStripKey().mChannelStripNumber;
        char name[128];
        // Formatted in two passes: this one puts the rack prefix before the unit name and leaves
        // the place for the number, which the next one fills.
        std::snprintf(name, sizeof name, "%s%s", prefix.c_str(), DirectOutputProtocol::UNIT_NAME);
        char left[128];
        // The strip number is raised by one for the unit name: strip number 4 links unit 5, and if
        // it is stereo, unit 6 as its right side.
        std::snprintf(left, sizeof left, name, number + 1);
        mIpDirectOutBackend->Link(left, DirectOutputProtocol::P_TRIM, remove, true);
        if (channel->IsStereo())
        {
            char right[128];
            std::snprintf(right, sizeof right, name, number + 2);
            mIpDirectOutBackend->ReverseLink(right, DirectOutputProtocol::P_TRIM, remove, false);
        }
        const std::string global = prefix + RackObjectNames::GLOBAL_DIRECT_OUTPUTS;
        // The pick-off point belongs to the global object, not to a strip, so every input strip
        // links the same parameter.
        mIpDirectOutSourceBackend->Link(global.c_str(), DirectOutputProtocol::GLOBAL_P_PICK_OFF_POINT,
                                        UBYTE(remove ? 255 : 0), 1);
        return;
    }
    // An FX return has type Input but not the strip type tested above, so it ends here without a
    // link, like groups, mains, matrices, DCAs and monitors.
    if (type != cRoutingType::Mix)
        return;
    const int number = channel->GetChannelStripKey().mChannelStripNumber;
    const char *typeName = channel->GetChannelTypeName();
    char format[128];
    std::snprintf(format, sizeof format, "%s%s", prefix.c_str(), SendSourceSelectProtocol::UNIT_NAME);
    char name[128];
    // The name takes the type name, the number raised by one and a side. A stereo mix with strip
    // number 2 gives 3 with "Left" here and 3 with "Right" below; a mono mix has an empty side.
    std::snprintf(name, sizeof name, format, typeName, number + 1, channel->IsStereo() ? "Left" : "");
    mAuxSendSourceBackend->Link(name, SendSourceSelectProtocol::P_SEND_SOURCE, UBYTE(remove ? 255 : 0), 1);
    // The request below uses the name of the backend's driver as its source end, so without a
    // driver there is nothing to link from.
    if (!channel->IsStereo() || mAuxSendSourceBackend->GetDriver() == nullptr)
        return;
    char right[128];
    std::snprintf(right, sizeof right, format, typeName, number + 1, "Right");
    // The backend links the left side, and this request adds the right. The same remove value goes
    // to both, so that the two sides are linked and unlinked together.
    RequestParameterLink(mAuxSendSourceBackend->GetDriver()->GetObjectName(), SendSourceSelectProtocol::P_SEND_SOURCE,
                         right, SendSourceSelectProtocol::P_SEND_SOURCE, true, false, remove);
}

void cRoutingQuickWidget::disconnectExternalController()
{
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

void cRoutingQuickWidget::showDCAOptions()
{
    // The dialog opens the options menu of the routing form it shows.
    const auto *form = qobject_cast<const cFormBase *>(parentWidget());
    // Both casts give null for a parent or dialog of another class, and the request then ends in a
    // trace.
    auto *dialog = form != nullptr ? qobject_cast<cUserInterfaceDialog *>(form->GetUserInterfaceDialog()) : nullptr;
    if (dialog == nullptr)
    {
        TRACE("cRoutingQuickWidget: no touch-screen dialog to open the routing options in");
        return;
    }
    dialog->ShowDCAOptions();
}

// ------------------------------------------------------------- permissions

void cRoutingQuickWidget::SetPermission(int index, bool granted)
{
    if (mPermissions[index] == granted)
        return;
    mPermissions[index] = granted;
    // The index is the place in PERMISSIONS, and the default branch stands for 3, the mute groups.
    // The setters below pass the same numbers, so a reordered table would signal the wrong
    // property.
    switch (index)
    {
    case 0:
        emit haveAudioPermissionChanged(granted);
        break;
    case 1:
        emit haveChannelAssignmentsPermissionChanged(granted);
        break;
    case 2:
        emit haveDCAAssignmentsPermissionChanged(granted);
        break;
    default:
        emit haveMuteGroupAssignmentsPermissionChanged(granted);
        break;
    }
}

void cRoutingQuickWidget::setHaveAudioPermission(bool granted) { SetPermission(0, granted); }
void cRoutingQuickWidget::setHaveChannelAssignmentsPermission(bool granted) { SetPermission(1, granted); }
void cRoutingQuickWidget::setHaveDCAAssignmentsPermission(bool granted) { SetPermission(2, granted); }
void cRoutingQuickWidget::setHaveMuteGroupAssignmentsPermission(bool granted) { SetPermission(3, granted); }

namespace RoutingQuickWidgetDetail
{
// The permissions the screen's controls depend on, in the order of the
// widget's flags.
constexpr eUserPermissions PERMISSIONS[4] = {PERMISSION_0_AUDIO_SETTINGS, PERMISSION_27_CHANNEL_ROUTING,
                                             PERMISSION_28_DCA_ASSIGNMENTS, PERMISSION_39_MUTE_GROUP_ASSIGNMENT};
}

// Reads the four permissions once during construction, after PermissionChanged has been connected,
// so a later change arrives there one by one. Without a profile manager the flags keep their
// initial values.
void cRoutingQuickWidget::SetPermissions()
{
    cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    if (profiles == nullptr)
        return;
    for (int i = 0; i < 4; ++i)
        SetPermission(i, profiles->GetCurrentUserPermission(RoutingQuickWidgetDetail::PERMISSIONS[i]));
}

// Permissions that are not in the table match no index and are ignored.
void cRoutingQuickWidget::PermissionChanged(bool NewPermission, eUserPermissions Permission)
{
    for (int i = 0; i < 4; ++i)
        if (Permission == RoutingQuickWidgetDetail::PERMISSIONS[i])
            SetPermission(i, NewPermission);
}

// ------------------------------------------------------------- direct outputs

void cRoutingQuickWidget::CreateAssignments()
{
    namespace D = DirectOutputProtocol;
    namespace R = RoutingScreenProtocol;
    const std::string global = RoutingQuickWidgetDetail::RackPrefix() + RackObjectNames::GLOBAL_DIRECT_OUTPUTS;
    // A rack without the object has no flags to show; its absence must not
    // hold up the links queued after these.
    cSyscallPollLocker lock;
    // These flags belong to the whole rack, so they are linked once and not per channel. Their
    // target is this widget as a net object, which is why the values arrive in EntrypointMessage.
    RequestOptionalParameterLink(global, D::GLOBAL_P_FOLLOW_FADER, GetName(), R::P_DIRECT_OUT_FOLLOW_FADER, 1, false);
    RequestOptionalParameterLink(global, D::GLOBAL_P_FOLLOW_MUTE, GetName(), R::P_DIRECT_OUT_FOLLOW_MUTE, 1, false);
    RequestOptionalParameterLink(global, D::GLOBAL_P_FOLLOW_TOTAL_GAIN, GetName(), R::P_DIRECT_OUT_FOLLOW_TOTAL_GAIN,
                                 1, false);
}

// Turns the three direct output flags into signals and leaves other methods to the base class. It
// writes no member itself: if a message comes in on another thread, Qt queues the connected slot
// to the widget's own thread.
void cRoutingQuickWidget::EntrypointMessage(cJTNetMessage &message)
{
    namespace R = RoutingScreenProtocol;
    const UWORD method = message.mMethod;
    // The test needs the three ids to lie in one run, with fader first and total gain last.
    // Another id placed between them would pass the test and be taken for total gain by the last
    // branch below.
    if (method < R::P_DIRECT_OUT_FOLLOW_FADER || method > R::P_DIRECT_OUT_FOLLOW_TOTAL_GAIN)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The flag is the first data byte, so a message without data has no value to read and the flag
    // stays as it was.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: empty direct output flag 0x%04X dropped", GetName(), unsigned(method));
        return;
    }
    const bool follow = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (method == R::P_DIRECT_OUT_FOLLOW_FADER)
        emit DirectOutputFollowChannelFaderChangedInternalSignal(follow);
    else if (method == R::P_DIRECT_OUT_FOLLOW_MUTE)
        emit DirectOutputFollowChannelMuteChangedInternalSignal(follow);
    else
        emit DirectOutputFollowTotalMainGainChangedInternalSignal(follow);
}

// Stores the value before it notifies, because a binding reads the property again during the
// signal. An unchanged value sends nothing.
void cRoutingQuickWidget::SetFlag(bool &flag, bool value, void (cRoutingQuickWidget::*notify)())
{
    if (flag == value)
        return;
    flag = value;
    emit(this->*notify)();
}

void cRoutingQuickWidget::DirectOutputFollowChannelFaderChangedInternalSlot(bool follow)
{
    SetFlag(mDirectOutFollowFader, follow, &cRoutingQuickWidget::directOutputFollowChannelFaderChanged);
}

void cRoutingQuickWidget::DirectOutputFollowChannelMuteChangedInternalSlot(bool follow)
{
    SetFlag(mDirectOutFollowMute, follow, &cRoutingQuickWidget::directOutputFollowChannelMuteChanged);
}

void cRoutingQuickWidget::DirectOutputFollowTotalMainGainChangedInternalSlot(bool follow)
{
    SetFlag(mDirectOutFollowTotalGain, follow, &cRoutingQuickWidget::directOutputFollowTotalMainGainChanged);
}

// ------------------------------------------------------------- help

// The help display of the screen's dialog, on the screens whose help
// follows the routing screen (settings and unified) or on any.
void cRoutingQuickWidget::HideHelp(bool anyScreen) const
{
    const int screen = GetTouchScreenType();
    if (!anyScreen && screen != TOUCHSCREEN_SETTINGS && screen != TOUCHSCREEN_UNIFIED)
        return;
    if (auto *form = qobject_cast<cFormBase *>(parentWidget()))
        form->HideUserInterfaceHelp();
}

void cRoutingQuickWidget::SetChannelHelpTag()
{
    // An open follow pan dialog takes precedence over the channel's own tag.
    if (mFollowPanDialogShowing)
        SetHelpTag(QStringLiteral("FollowMainPanDialog"));
    else
    {
        const int type = mCurrentChannel != nullptr ? int(mCurrentChannel->GetStripType()) : 0;
        // The two ranges depend on the order of the strip type values. A type between MAIN_CHANNEL
        // and MONO_MATRIX_CHANNEL, or outside both ranges, clears the tag.
        const bool shown = (type >= INPUT_CHANNEL && type <= MAIN_CHANNEL) ||
                           (type >= MONO_MATRIX_CHANNEL && type <= STEREO_IEM_CHANNEL);
        SetHelpTag(shown ? mRoutingHelpId : QString());
    }
    HideHelp(false);
}

void cRoutingQuickWidget::setRoutingHelp(QString id)
{
    HideHelp(true);
    // Kept as well as applied, so SetChannelHelpTag can bring it back when a popup or the follow
    // pan dialog closes.
    mRoutingHelpId = id;
    SetHelpTag(id);
}

// Gives an open pan popup a general help tag and one for its mode: mode 1 on a 5P1 entry sets
// "SurroundControls" and "SurroundControls_LCR". Closing it brings back the channel's tag. A
// backend of another class changes nothing, on opening or closing.
void cRoutingQuickWidget::surroundPopupShowing(bool Showing, QObject *Backend)
{
    QString base;
    cQMLListBoxBackend *modes = nullptr;
    if (auto *surround = qobject_cast<cRoutingSendData5P1 *>(Backend))
    {
        base = QStringLiteral("SurroundControls");
        modes = surround->GetSurroundModeList();
    }
    else if (auto *lcr = qobject_cast<cRoutingSendDataLCRPlus *>(Backend))
    {
        base = QStringLiteral("LCRPlusControls");
        modes = lcr->GetSurroundModeList();
    }
    else
        return;
    static const char *const SUFFIXES[] = {"_LR", "_LCR", "_LCR+"};
    // Without a mode list the mode is -1, and that or a value above 2 leaves just the general tag,
    // which also keeps the index within SUFFIXES.
    const int mode = modes != nullptr ? int(modes->GetValue()) : -1;
    QStringList tags{base};
    if (mode >= 0 && mode < 3)
        tags << base + QLatin1String(SUFFIXES[mode]);
    if (Showing)
    {
        SetActiveHelpTags(tags);
        HideHelp(false);
    }
    else
        SetChannelHelpTag();
}

void cRoutingQuickWidget::setFollowPanDialogShowing(bool Showing)
{
    if (Showing == mFollowPanDialogShowing)
        return;
    // Set before the call below, which reads the flag to choose between the dialog's tag and the
    // channel's.
    mFollowPanDialogShowing = Showing;
    SetChannelHelpTag();
    emit followPanDialogShowingChanged();
}
