/*
 * Ties one automixer slot of a meter view to an input channel. Five drivers receive the on, mute,
 * chair, solo and meter values through parameter links from the automixer manager, while name and
 * colour come from the channel object's signals. SetChannel moves the slot to another channel: it
 * removes the old links, swaps the pointer, links the new input and announces the change.
 * mLinkedNumber remembers which input the links stand on, so they can be removed without the
 * channel object.
 */
#include "TouchScreen/Forms/South/Views/Meters/SouthAMMMeterBackend.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SouthMeterViewsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"

namespace SouthAMMMeterBackendDetail
{
namespace P = SouthMeterViewsProtocol;
using M = cUIAutoMicMixerManager;

// One link from the manager's `parameter` to the driver named `driver`,
// or its removal; one way, brought up to date at once.
void QueueLink(UWORD parameter, const QString &driver, bool remove)
{
    sParameterLinkingCommand command;
    command.mSourceParam = parameter;
    command.mDestParam = P::P_AMM_VALUE;
    // Held in a local because constData points into it; the path setter and the trace both use
    // that pointer.
    const QByteArray name = driver.toLocal8Bit();
    // A name that does not fit is refused (traced by the setter).
    if (!command.SetSourcePath(M::OBJECT_NAME) || !command.SetDestinationPath(name.constData()))
        return;
    command.mSync = 1;
    command.mRemove = remove ? 1 : 0;
    if (!gSystemBuilder)
    {
        ERR_TRACE("No system builder for \"%s\"", name.constData());
        return;
    }
    gSystemBuilder->AddLinkCommandToList(command, false);
}
} // namespace SouthAMMMeterBackendDetail

cSouthAMMMeterBackend::cSouthAMMMeterBackend(int ViewIndex, cChannel *Channel, int AMMChannelIndex, QObject *Parent)
    : QObject(Parent), mChannel(Channel), mAMMChannelIndex(AMMChannelIndex)
{
    namespace P = SouthMeterViewsProtocol;
    if (mChannel)
        ConnectChannel();
    // The names carry slot and view index, so the same slot in two views has two sets of drivers,
    // each with links of its own.
    const auto name = [&](const char *format) { return P::Name(format, AMMChannelIndex, ViewIndex); };
    mOnDriver = std::make_unique<cQtSignalSlotSwitchDriver>(name(P::AMM_ON_NAME_FORMAT).c_str(), 50, true);
    mMuteDriver = std::make_unique<cQtSignalSlotSwitchDriver>(name(P::AMM_MUTE_NAME_FORMAT).c_str(), 50, true);
    mChairDriver = std::make_unique<cQtSignalSlotSwitchDriver>(name(P::AMM_CHAIR_NAME_FORMAT).c_str(), 50, true);
    mSoloDriver = std::make_unique<cQtSignalSlotSwitchDriver>(name(P::AMM_SOLO_NAME_FORMAT).c_str(), 50, true);
    mMeterDriver = std::make_unique<cQtSignalSlotContinuousControllerDriver>(
        name(P::AMM_GAIN_NAME_FORMAT).c_str(), METER_MINIMUM, METER_MAXIMUM, false, 50);
    // Must follow the drivers, as each link takes its destination from a driver's net object name.
    CreateAssignments(false);
}

cSouthAMMMeterBackend::~cSouthAMMMeterBackend()
{
    // Each driver's net object leaves the router with it, which ends its
    // links; one hold of the lock covers all five.
    cSyscallPollLocker lock;
    // Reset by hand because members are destroyed only after the destructor's body, when the local
    // lock has already been released.
    mOnDriver.reset();
    mMuteDriver.reset();
    mChairDriver.reset();
    mSoloDriver.reset();
    mMeterDriver.reset();
}

void cSouthAMMMeterBackend::ConnectChannel()
{
    // Signal to signal: the channel's change is passed on under this object's own signal. Needs a
    // channel, which both callers check.
    connect(mChannel.data(), &cChannel::ChannelNameChanged, this, &cSouthAMMMeterBackend::channelNameChanged);
    connect(mChannel.data(), &cChannel::ChannelColourChanged, this, &cSouthAMMMeterBackend::channelColourChanged);
}

void cSouthAMMMeterBackend::SetChannel(cChannel *New)
{
    cChannel *current = mChannel.data();
    // A channel object that went away leaves links standing on its number.
    const bool orphanedLinks = current == nullptr && mLinkedNumber >= 0;
    // Channels are compared by strip key, not by address: another object with the same key changes
    // nothing, and no signal goes out.
    if (current != nullptr && New != nullptr && current->GetChannelStripKey() == New->GetChannelStripKey())
        return;
    // With input 5 linked and its channel object gone, a null New still passes this test, so the
    // links on 5 are removed.
    if (current == nullptr && New == nullptr && !orphanedLinks)
        return;
    // Drops every connection from the old channel to this object, so its later renames no longer
    // show up here.
    if (current != nullptr)
        disconnect(current, nullptr, this, nullptr);
    // Runs before the new links are made and works from mLinkedNumber, so it does not matter
    // whether the old channel still exists.
    CreateAssignments(true);
    mChannel = New;
    if (New != nullptr)
    {
        ConnectChannel();
        CreateAssignments(false);
    }
    emit channelNumberChanged();
    emit channelNameChanged();
    emit channelColourChanged();
}

// Links the current channel's input, or removes the links that stand. Linking calls itself once
// with true, which resets mLinkedNumber; the new number is kept in the local variable meanwhile.
void cSouthAMMMeterBackend::CreateAssignments(bool Remove)
{
    using M = cUIAutoMicMixerManager;
    // Removal uses the number stored at linking, as a link must be removed with the same source
    // parameter it was made with.
    int number = mLinkedNumber;
    if (!Remove)
    {
        if (!mChannel)
            return;
        number = mChannel->GetChannelNumber();
        if (number == mLinkedNumber)
            return;
        // The number is added to the first parameter of each block below; outside this range the
        // sum would name a parameter that is not this input's.
        if (number < 0 || number >= M::NUMBER_OF_INPUTS)
        {
            ERR_TRACE("AMM slot %d: input number %d has no mixer parameters", mAMMChannelIndex, number);
            return;
        }
        // Links to another input go first: a slot listens to one input.
        CreateAssignments(true);
    }
    else if (number < 0)
        return;
    const struct
    {
        UWORD mFirst;
        QString mDriver;
    } links[] = {{M::P_CHANNEL_ACTIVE, mOnDriver->netObjectName()},
                 {M::P_AMM_MUTE, mMuteDriver->netObjectName()},
                 {M::P_CHAIR, mChairDriver->netObjectName()},
                 {M::P_SOLO, mSoloDriver->netObjectName()},
                 {M::P_METER, mMeterDriver->netObjectName()}};
    // Each kind of value has one parameter per input in a row: for input 3 the meter driver is
    // linked to P_METER + 3, the mute driver to P_AMM_MUTE + 3.
    for (const auto &link : links)
        SouthAMMMeterBackendDetail::QueueLink(UWORD(link.mFirst + number), link.mDriver, Remove);
    // -1 marks a slot without links; a second removal then returns early, and linking the same
    // input again is not taken for a repeat.
    mLinkedNumber = Remove ? -1 : number;
}

cChannel *cSouthAMMMeterBackend::GetChannel() const
{
    return mChannel.data();
}

int cSouthAMMMeterBackend::channelNumber() const
{
    // mChannel reads as null once the channel object is gone, so this falls back to -1 just as for
    // an empty slot.
    return mChannel ? mChannel->GetChannelNumber() : -1;
}

QString cSouthAMMMeterBackend::channelName() const
{
    return mChannel ? mChannel->GetName() : QString();
}

QColor cSouthAMMMeterBackend::channelColour() const
{
    return mChannel ? mChannel->GetColour() : QColor(Qt::black);
}
