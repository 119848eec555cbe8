/*
 * Keeps one listen source per PAFL bus and passes changes to the driver in two stages. A message
 * on a bus's source parameter is checked for length, unpacked and handed to NewMonitorSource,
 * which clears the old point, switches the feed mutes and starts a countdown in the bus's mSources
 * entry. ActionTick runs that countdown and then writes the stored source to the driver, so a new
 * source is heard only if ticks keep coming. The clearing calls take the same path but publish the
 * result themselves, as they have no incoming message to forward.
 */
#include "RirizOdu/Core/MonitorManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "RirizOdu/Core/FXSendMixerLink.h"
#include "RirizOdu/Core/Mixer.h"
#include "RirizOdu/Core/MixMixer.h"
#include "RirizOdu/Core/MonitorManagerDrv.h"

const char *const cMonitorManager::OBJECT_NAME = RackObjectNames::MONITOR_MANAGER;

cMonitorManager::cMonitorManager(cMonitorManagerDriver &driver, cMixer *inputMixer, cMixer *fxReturnMixer,
                                 cMixMixer *mixMixer, cFXSendMixerLink *fxSendMixer)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true), mDriver(driver), mInputMixer(inputMixer),
      mFXReturnMixer(fxReturnMixer), mMixMixer(mixMixer), mFXSendMixer(fxSendMixer)
{
    // These are the values the mSources entries start with, so hardware and state agree from the
    // outset. The driver is still inside its own constructor during this call, so
    // NewMonitorSettings may use only members that are already set there.
    for (UBYTE bus = 0; bus < NUMBER_OF_LISTEN_BUSES; ++bus)
        mDriver.NewMonitorSettings(AUDIO_CHANNEL_INPUT, 1, 1, 0, MONITOR_OFF, bus);
}

cMonitorManager::~cMonitorManager() = default;

// Serves both directions: the least a received source must hold and the exact size of one sent.
// Point 13 takes 2 bytes and point 16 takes 3; off, or a point outside the three families, is the
// point byte alone.
int cMonitorManager::SourceLength(UBYTE point)
{
    if (IsChannelPoint(point))
        return 4;
    if (IsFXPoint(point))
        return 2;
    if (IsBandPoint(point))
        return 3;
    return 1;
}

void cMonitorManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method >= PARAM_SOURCE && method < PARAM_SOURCE + NUMBER_OF_LISTEN_BUSES)
    {
        NewMonitorSourceMessage(message, UBYTE(method - PARAM_SOURCE));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cMonitorManager::NewMonitorSourceMessage(const cJTNetMessage &message, UBYTE bus)
{
    // The test for an empty message has to stay first in the condition below, because the second
    // test already reads the point byte.
    const int length = message.GetLength();
    // A source shorter than its point's form would be read past its end.
    if (length < 1 || length < SourceLength(message.GetDataBufferUBYTE(0)))
    {
        ERR_TRACE("Listen source of %d bytes refused for PAFL %d", length, int(bus));
        return;
    }
    const UBYTE point = message.GetDataBufferUBYTE(0);
    // Fields that the point does not carry keep these fixed values, so equal messages compare
    // equal in NewMonitorSource. A band source on channels 3 and 4 is stored as
    // AUDIO_CHANNEL_OTHER, 3, 4 and FX 0.
    eAudioChannelType type = AUDIO_CHANNEL_OTHER;
    UBYTE first = 1;
    UBYTE second = 1;
    UBYTE fx = 0;
    if (IsChannelPoint(point))
    {
        type = eAudioChannelType(message.GetDataBufferUBYTE(1));
        first = message.GetDataBufferUBYTE(2);
        second = message.GetDataBufferUBYTE(3);
    }
    else if (IsBandPoint(point))
    {
        first = message.GetDataBufferUBYTE(1);
        second = message.GetDataBufferUBYTE(2);
    }
    else if (IsFXPoint(point))
        fx = message.GetDataBufferUBYTE(1);
    // The result is not needed: a repeated source changes nothing here, yet the message is still
    // forwarded.
    NewMonitorSource(bus, point, type, first, second, fx);
    InformOtherObjects(message);
}

bool cMonitorManager::NewMonitorSource(UBYTE bus, UBYTE point, eAudioChannelType type, UBYTE first, UBYTE second,
                                       UBYTE fx)
{
    if (bus >= NUMBER_OF_LISTEN_BUSES)
    {
        ERR_TRACE("PAFL Number out of range for listen: %d", int(bus));
        return false;
    }
    // A source equal in all five fields returns below without touching a countdown that is already
    // running, so repeats cannot delay the switch-over.
    sListenSource &source = mSources[bus];
    if (source.mPoint == point && source.mType == type && source.mFirstChannel == first &&
        source.mSecondChannel == second && source.mFXNumber == fx)
        return false;

    // The old point goes at once; the new one waits for the countdown.
    if (IsChannelPoint(source.mPoint) || IsBandPoint(source.mPoint))
        mDriver.ClearFPGAProcessorListenPoints(bus);
    else if (IsFXPoint(source.mPoint))
        mDriver.ClearFXMonitorSettings(source.mFXNumber, source.mPoint, bus);

    // Overwritten only now, because the clearing above needs the old point and the old FX number.
    source.mPoint = point;
    // Going from one point to another keeps the feeds muted throughout. Going to off brings them
    // back here at once, ahead of the driver's own off write.
    MutePAFLFeeds(point != MONITOR_OFF, bus);
    source.mType = type;
    source.mFirstChannel = first;
    source.mSecondChannel = second;
    source.mFXNumber = fx;
    // A change during a countdown starts it again from 3, so of several quick changes only the
    // last reaches NewMonitorSettings.
    source.mCountdown = APPLY_COUNTDOWN;
    source.mApplyState = APPLY_WAITING;
    return true;
}

void cMonitorManager::MutePAFLFeeds(bool mute, UBYTE bus)
{
    if (mInputMixer)
        mInputMixer->MutePAFLBuss(mute, bus);
    if (mFXReturnMixer)
        mFXReturnMixer->MutePAFLBuss(mute, bus);
    if (mFXSendMixer)
        mFXSendMixer->MutePAFLBuss(mute, bus);
    if (mMixMixer)
        mMixMixer->MutePAFLBuss(mute, bus);
}

void cMonitorManager::ActionTick()
{
    for (UBYTE bus = 0; bus < NUMBER_OF_LISTEN_BUSES; ++bus)
    {
        sListenSource &source = mSources[bus];
        if (source.mApplyState == APPLY_WAITING)
        {
            // The count goes 3, 2, 1, 0 over three ticks, and the write falls to the branch below
            // on the fourth. It cannot wrap below 0, since the state leaves APPLY_WAITING as soon
            // as 0 is reached.
            if (--source.mCountdown == 0)
                source.mApplyState = APPLY_NOW;
        }
        else if (source.mApplyState == APPLY_NOW)
        {
            mDriver.NewMonitorSettings(source.mType, source.mFirstChannel, source.mSecondChannel, source.mFXNumber,
                                       source.mPoint, bus);
            source.mApplyState = APPLY_IDLE;
        }
    }
}

void cMonitorManager::ClearBus(UBYTE bus, eAudioChannelType type)
{
    // No change means nothing to tell, so clearing a bus that already holds exactly this source
    // publishes nothing.
    if (!NewMonitorSource(bus, MONITOR_OFF, type, 1, 1, 0))
        return;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(MONITOR_OFF, 0);
    Publish(UWORD(PARAM_SOURCE + bus), mInformMessage);
}

void cMonitorManager::ClearAllMonitorSource()
{
    for (UBYTE bus = 0; bus < NUMBER_OF_LISTEN_BUSES; ++bus)
        ClearBus(bus, AUDIO_CHANNEL_INPUT);
}

void cMonitorManager::ClearFXMonitorListen(UBYTE fx, UBYTE point, UBYTE bus)
{
    // Must come before the comparison below, which uses the bus as an index into mSources.
    if (bus >= NUMBER_OF_LISTEN_BUSES)
    {
        ERR_TRACE("PAFL Number out of range for listen: %d", int(bus));
        return;
    }
    // Only a listen inside that very effect ends.
    if (!IsFXPoint(point) || mSources[bus].mFXNumber != fx || mSources[bus].mPoint != point)
        return;
    // As a one-byte source 0 received on the bus's parameter would.
    ClearBus(bus, AUDIO_CHANNEL_OTHER);
}

void cMonitorManager::FillSource(int bus, cJTNetMessage &message) const
{
    // Reports the stored source even while its countdown is still running. The byte order must
    // match what NewMonitorSourceMessage reads, or a client would get back a different source from
    // the one it set.
    const sListenSource &source = mSources[bus];
    const int length = SourceLength(source.mPoint);
    message.SetLength(UWORD(length));
    message.SetDataBufferUBYTE(source.mPoint, 0);
    if (IsChannelPoint(source.mPoint))
    {
        message.SetDataBufferUBYTE(source.mType, 1);
        message.SetDataBufferUBYTE(source.mFirstChannel, 2);
        message.SetDataBufferUBYTE(source.mSecondChannel, 3);
    }
    else if (IsBandPoint(source.mPoint))
    {
        message.SetDataBufferUBYTE(source.mFirstChannel, 1);
        message.SetDataBufferUBYTE(source.mSecondChannel, 2);
    }
    else if (IsFXPoint(source.mPoint))
        message.SetDataBufferUBYTE(source.mFXNumber, 1);
}

void cMonitorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // Also guards FillSource, which indexes mSources without a check of its own.
    if (sourceMethod < PARAM_SOURCE || sourceMethod >= PARAM_SOURCE + NUMBER_OF_LISTEN_BUSES)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    FillSource(sourceMethod - PARAM_SOURCE, mMessage);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
