/*
 * Expands one request into a one-byte message per input channel, sent through the links queued at
 * construction. EntrypointMessage unpacks the request, SetGainTrackingState checks and widens the
 * range, and SendGainTrackingState sends the state. Requests count channels from 0, while
 * parameters and object names count from 1.
 */
#include "RirizOdu/Core/GlobalGainTrackingManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/GlobalGainTrackingProtocol.h"
#include "RirizOdu/Core/AudioObjectName.h"

const char *const cGlobalGainTrackingManager::OBJECT_NAME = GlobalGainTrackingProtocol::OBJECT_NAME;

namespace GlobalGainTrackingManagerDetail
{
constexpr UBYTE INPUT_STRIP_TYPE = 1; // the input channel strip
} // namespace GlobalGainTrackingManagerDetail

cGlobalGainTrackingManager::cGlobalGainTrackingManager(std::function<bool(int pair)> isPairStereo)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mIsPairStereo(std::move(isPairStereo))
{
    CreateAssignments();
}

cGlobalGainTrackingManager::~cGlobalGainTrackingManager() = default;

void cGlobalGainTrackingManager::CreateAssignments()
{
    // Parameter PARAMETER_BASE itself is the request method, so the channel parameters begin one
    // above it.
    for (int n = 1; n <= NUMBER_OF_INPUTS; ++n)
        RequestParameterLink(OBJECT_NAME, UWORD(PARAMETER_BASE + n),
                             sAudioObjectName(ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR, n).c_str(),
                             DigitalAttenuatorProtocol::P_FOLLOW_COMPENSATION, false, false);
}

void cGlobalGainTrackingManager::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != M_SET_GAIN_TRACKING_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < REQUEST_LENGTH)
    {
        ERR_TRACE("Gain tracking request too short (%d bytes)", message.GetLength());
        return;
    }
    SetGainTrackingState(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1),
                         message.GetDataBufferUBYTE(2), message.GetDataBufferUBYTE(3));
}

void cGlobalGainTrackingManager::SetGainTrackingState(UBYTE stripType, UBYTE first, UBYTE last, UBYTE state)
{
    // All checks come before the first send, so a refused request reaches no channel.
    if (first > last)
    {
        ERR_TRACE("Invalid range!: %d - %d,  for: ", first, last);
        return;
    }
    if (stripType != GlobalGainTrackingManagerDetail::INPUT_STRIP_TYPE)
    {
        ERR_TRACE("SetGainTrackingState ChannelStripType: %d, NYI!", stripType);
        return;
    }
    if (first >= NUMBER_OF_INPUTS)
    {
        ERR_TRACE("Invalid start!: %d - %d,  for: ", first, last);
        return;
    }
    if (last >= NUMBER_OF_INPUTS)
    {
        ERR_TRACE("Invalid end!: %d - %d,  for: ", first, last);
        return;
    }
    // Channels 2p and 2p + 1 form pair p. Without a callback every pair counts as mono, as calling
    // an empty std::function would throw.
    const bool firstStereo = mIsPairStereo && mIsPairStereo(first / 2);
    const bool lastStereo = mIsPairStereo && mIsPairStereo(last / 2);
    if (firstStereo)
        first = UBYTE(first & ~1u);
    // Only an even last channel can cut a pair in half. With pairs 2 and 4 stereo, a request for 5
    // to 8 becomes 4 to 9, which is parameters 0x1005 to 0x100A.
    if (last % 2 == 0 && lastStereo && last + 1 < NUMBER_OF_INPUTS)
        last = UBYTE(last + 1);
    SendGainTrackingState(UWORD(PARAMETER_BASE + 1 + first), UWORD(PARAMETER_BASE + 1 + last), state);
}

void cGlobalGainTrackingManager::SendGainTrackingState(UWORD firstParameter, UWORD lastParameter, UBYTE state)
{
    // Both ends are included. The int counter can't wrap, as a UWORD would if the last parameter
    // were 0xFFFF.
    for (int parameter = firstParameter; parameter <= int(lastParameter); ++parameter)
    {
        // The message is filled anew on each pass, and the invalid ids replace any connection or
        // destination left in mMessage by earlier use.
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(state, 0);
        mMessage.mConnectionId = INVALID_CONNECTION_ID;
        mMessage.mDestination = INVALID_HANDLE;
        mMessage.mMethod = UWORD(parameter);
        InformOtherObjects(mMessage);
    }
}
