/*
 * Ties one routing entry to the rack parameters of its send and to the channel it stands for. The
 * constructor creates four drivers, for level, on, pre/post and pan, under names built from the
 * entry's word, routing type and strip key. Link then points them at the parameters for the
 * channel shown, and updates the flags that tell the views which controls exist. Driver and
 * channel changes are passed on as the entry's own signals. DestroyDrivers removes the net objects
 * ahead of the entry's deletion, which the destructor completes.
 */
#include "TouchScreen/Forms/Routing/RoutingSendData.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RoutingScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <cstdio>

namespace RoutingSendDataDetail
{
constexpr UWORD LEVEL_MINIMUM = 0x5800; // off
constexpr UWORD LEVEL_MAXIMUM = 0x8A00;
constexpr UWORD PAN_MAXIMUM = 74;
constexpr UBYTE SWITCH_READ_REPORT_PERIOD = 50;
} // namespace RoutingSendDataDetail

cRoutingSendData::cRoutingSendData(const char *word, cChannel *channel, cRoutingType::eRoutingType routingType,
                                   const cControlData &controlData, QObject *parent)
    : QObject(parent), cControlData(controlData), mChannel(channel), mRoutingType(routingType),
      mWord(word != nullptr ? word : "")
{
    using namespace RoutingSendDataDetail;
    // Strip numbers count from zero and the displayed number from one, so strip 4 is shown as 5.
    mNumber = GetChannelStripKey().mChannelStripNumber + 1;
    mLevelBackend = new cQMLContinuousControllerBackend(DriverName(RoutingScreenProtocol::SEND_LEVEL), controlData, LEVEL_MINIMUM,
                                                        LEVEL_MAXIMUM, true, this);
    mOnDriver = new cQtSignalSlotSwitchDriver(DriverName(RoutingScreenProtocol::SEND_ON), SWITCH_READ_REPORT_PERIOD, true);
    mOnDriver->setParent(this);
    mPrePostDriver = new cQtSignalSlotSwitchDriver(DriverName(RoutingScreenProtocol::PRE_POST), SWITCH_READ_REPORT_PERIOD, true);
    mPrePostDriver->setParent(this);
    mPanBackend = new cQMLContinuousControllerBackend(DriverName(RoutingScreenProtocol::PAN), controlData, 0, PAN_MAXIMUM, false,
                                                      this);
    // Value changes reported by the driver come out as the entry's own signals, which is what the
    // property bindings and the tab dots listen to.
    connect(mOnDriver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cRoutingSendData::sendOnChanged);
    connect(mPrePostDriver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cRoutingSendData::prePostChanged);
    // An entry without a channel still has its drivers, so the getters and setters work, but it
    // has no names or colour to follow.
    if (channel == nullptr)
        return;
    connect(channel, &cChannel::ChannelColourChanged, this,
            [this](eLCDBacklightColours, QColor colour, cChannel *) { emit colourChanged(colour); });
    connect(channel, &cChannel::nameChanged, this, [this] { emit nameChanged(name()); });
    connect(channel, &cChannel::ShortNameChanged, this, &cRoutingSendData::shortNameChanged);
    connect(channel, &cChannel::reallyShortNameChanged, this, &cRoutingSendData::reallyShortNameChanged);
    connect(channel, &cChannel::isHiddenFXChanged, this, &cRoutingSendData::hiddenChanged);
}

cRoutingSendData::~cRoutingSendData()
{
    // The manager is given the addresses of the two backends, so it has to let go of them before
    // they are deleted below.
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        for (QObject *control : {static_cast<QObject *>(mLevelBackend), static_cast<QObject *>(mPanBackend)})
            manager->DisconnectThisWidget(control);
    // The drivers are also children of this object. Deleting a child takes it off its parent's
    // list, so the QObject destructor does not delete them a second time.
    delete mPrePostDriver;
    delete mOnDriver;
    delete mPanBackend;
    delete mLevelBackend;
}

cChannel *cRoutingSendData::GetChannel() const
{
    // The QPointer turns null when the channel is destroyed, so an entry can outlive its channel.
    // That is why the getters below test it on each call.
    return mChannel.data();
}

QString cRoutingSendData::shortName() const
{
    return mChannel ? mChannel->ShortName() : QString();
}

QString cRoutingSendData::name() const
{
    if (mChannel == nullptr)
        return QString();
    // Counted from the first mute group's channel number, so the channel two above it is called
    // "3".
    if (isMuteGroup())
        return QString::number(mChannel->GetChannelNumber() - cChannel::FIRST_MUTE_GROUP_NUMBER + 1);
    return mChannel->GetName();
}

QString cRoutingSendData::reallyShortName() const
{
    // Can come before the null test, as isMuteGroup is false without a channel.
    if (isMuteGroup())
        return QStringLiteral("MuteG");
    return mChannel ? mChannel->reallyShortName() : QString();
}

bool cRoutingSendData::stereo() const
{
    return mChannel != nullptr && !mChannel->IsFXReturn() && mChannel->IsStereo();
}

QColor cRoutingSendData::colour() const
{
    return mChannel ? mChannel->GetColour() : QColor();
}

bool cRoutingSendData::hidden() const
{
    return mChannel != nullptr && mChannel->isHiddenFX();
}

bool cRoutingSendData::isMain() const
{
    return mChannel != nullptr && mChannel->IsMain();
}

bool cRoutingSendData::isAux() const
{
    return mChannel != nullptr && mChannel->IsAux();
}

bool cRoutingSendData::isMatrix() const
{
    return mChannel != nullptr && mChannel->IsMatrix();
}

bool cRoutingSendData::isMuteGroup() const
{
    return mChannel != nullptr && mChannel->GetChannelKind() == cChannel::MUTE_GROUP_KIND;
}

sChannelStripKey cRoutingSendData::GetChannelStripKey() const
{
    return mChannel ? mChannel->GetChannelStripKey() : sChannelStripKey{};
}

QObject *cRoutingSendData::GetSendLevelBackend() const
{
    return mLevelBackend;
}

QObject *cRoutingSendData::GetPanBackend() const
{
    return mPanBackend;
}

bool cRoutingSendData::GetSendOn() const
{
    return mOnDriver != nullptr ? mOnDriver->GetValue() : true;
}

bool cRoutingSendData::GetPrePost() const
{
    return mPrePostDriver != nullptr && mPrePostDriver->GetValue();
}

sNetObjectName cRoutingSendData::DriverName(const char *what) const
{
    const sChannelStripKey key = GetChannelStripKey();
    char name[64];
    // The strip number here counts from zero, so a name ending in "1.4" belongs to the entry shown
    // as number 5. The buffer holds 63 characters and anything longer is cut at the end, where the
    // strip number stands, so the parts before it have to stay short to keep names unique.
    std::snprintf(name, sizeof name, "%s %s %d %d.%d", what, mWord.c_str(), int(mRoutingType),
                  int(key.mChannelStripType), int(key.mChannelStripNumber));
    return ApplyPrefix(GetTouchScreenType(), name);
}

cChannel *cRoutingSendData::SourceChannel(cChannel *current) const
{
    return mRoutingType == cRoutingType::Input ? current : mChannel.data();
}

void cRoutingSendData::Link(cChannel *current, unsigned char remove)
{
    cRoutingManager *manager = cUIManagerHolder::Instance()->GetRoutingManager();
    if (mChannel == nullptr || current == nullptr || manager == nullptr)
    {
        ERR_TRACE("Routing send entry not linked: %s", mChannel == nullptr   ? "no channel"
                                                        : current == nullptr ? "no current channel"
                                                                             : "no routing manager");
        return;
    }
    // The routing info is asked for with the current channel first in either direction. Only the
    // offset below depends on which side is the destination.
    const sRoutingParams params = manager->GetRoutingInfo(current, mChannel);
    // In the routes-out view the entry stands for the destination.
    const bool routesOut = mRoutingType == cRoutingType::Input;
    // GetParamOffset takes the destination first and the source second. For an input shown with an
    // aux entry in the routes-out view that is (aux, input), and for the aux shown with the
    // input's entry it is again (aux, input), so both views reach the same parameter.
    cChannel *first = routesOut ? mChannel.data() : current;
    cChannel *second = routesOut ? current : mChannel.data();
    mLinkedObjectName.clear();
    mParameterOffset = params.GetParamOffset(first, second, &mLinkedObjectName);
    const char *object = mLinkedObjectName.c_str();
    // One offset serves all four blocks: with offset 3, a level block at 100 gives parameter 103
    // and a pan block at 200 gives 203.
    const UWORD offset = UWORD(mParameterOffset);
    const bool unlink = remove != 0;

    // A block of zero means this pair of channels has no such parameter. The driver is then not
    // linked and the matching flag goes false.
    if (params.mSendLevelBlock != 0)
        mLevelBackend->Link(object, UWORD(params.mSendLevelBlock + offset), unlink, true);
    // The flag tells whether the pair has a level, not whether it is linked, so an unlinking call
    // sets it in the same way.
    SetHasLevel(params.mSendLevelBlock != 0);
    if (params.mSendSwitchBlock != 0)
        mOnDriver->Link(object, UWORD(params.mSendSwitchBlock + offset), unlink, true, true);
    if (params.mPrePostBlock != 0)
        mPrePostDriver->Link(object, UWORD(params.mPrePostBlock + offset), unlink, true, true);
    SetHasPrePost(params.mPrePostBlock != 0);
    if (params.mPanBlock != 0)
    {
        mPanBackend->Link(object, UWORD(params.mPanBlock + offset), unlink, true);
        const cChannel *destination = routesOut ? mChannel.data() : current;
        // The pan is linked whenever the block exists but shown only if the destination is stereo
        // or a main, so an ordinary mono destination hides it.
        SetHasPan(destination->IsStereo() || destination->IsMain());
    }
    else
    {
        SetHasPan(false);
    }
}

void cRoutingSendData::DestroyDrivers()
{
    mLevelBackend->DestroyDriver();
    mPanBackend->DestroyDriver();
    mOnDriver->DestroyDriver();
    mPrePostDriver->DestroyDriver();
}

void cRoutingSendData::SetHasLevel(bool has)
{
    // Link sets the flags on every call, so without this test each change of channel would notify
    // the views even when nothing differs. The two setters below work the same way.
    if (has == mHasLevel)
        return;
    mHasLevel = has;
    emit hasLevelChanged(has);
}

void cRoutingSendData::SetHasPrePost(bool has)
{
    if (has == mHasPrePost)
        return;
    mHasPrePost = has;
    emit hasPrePostChanged(has);
}

void cRoutingSendData::SetHasPan(bool has)
{
    if (has == mHasPan)
        return;
    mHasPan = has;
    emit hasPanChanged(has);
}

void cRoutingSendData::setSendOn(bool on)
{
    if (on == mOnDriver->GetValue())
        return;
    mOnDriver->setValue(on);
    // Sends what the driver holds after the write, not the value asked for, so the views show the
    // driver's state.
    emit sendOnChanged(mOnDriver->GetValue());
}

void cRoutingSendData::setPrePost(bool pre)
{
    if (pre == mPrePostDriver->GetValue())
        return;
    mPrePostDriver->setValue(pre);
    emit prePostChanged(mPrePostDriver->GetValue());
}
