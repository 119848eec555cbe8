/*
 * Sends the preamp requests of the whole input section to the rack as published parameters of one
 * net object. The constructor ties each parameter to a method of a rack object by a queued link,
 * so a send is nothing more than filling a payload and publishing it. On-surface requests wait as
 * flags until ActionTick turns them into messages, while a gain tracking range is published
 * directly by its caller.
 */
#include "TouchScreen/Forms/Processing/GlobablPreAmpNetObject.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/GlobalGainTrackingProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/PreampOptionsFormProtocol.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <algorithm>

cGlobablPreAmpNetObject::cGlobablPreAmpNetObject()
    : cNetObject(PreampOptionsFormProtocol::GLOBAL_OPTION_NAME, PreampOptionsFormProtocol::GLOBAL_OPTION_PARAMETERS,
                 true, false)
{
    using namespace PreampOptionsFormProtocol;
    const std::string rack = ProcessingLinks::RackPrefix();
    const std::string options = rack + PreAmpOptionProtocol::OBJECT_NAME;
    const std::string tracking = rack + GlobalGainTrackingProtocol::OBJECT_NAME;
    QueueControlLink(GetName(), P_DISABLE_ON_SURFACE, options.c_str(), PreAmpOptionProtocol::M_SET_ALL, false, false,
                     false);
    QueueControlLink(GetName(), P_ENABLE_ON_SURFACE, options.c_str(), PreAmpOptionProtocol::M_CLEAR_ALL, false, false,
                     false);
    QueueControlLink(GetName(), P_GAIN_TRACKING_RANGE, tracking.c_str(), GlobalGainTrackingProtocol::M_SET_RANGE,
                     false, false, false);
}

cGlobablPreAmpNetObject::~cGlobablPreAmpNetObject() = default;

void cGlobablPreAmpNetObject::SendFlag(UWORD parameter)
{
    // The setter takes the value first and the offset second: a single 1 at byte 0.
    cJTNetMessage payload(1);
    payload.SetDataBufferUBYTE(1, 0);
    Publish(parameter, payload);
}

void cGlobablPreAmpNetObject::ActionTick()
{
    using namespace PreampOptionsFormProtocol;
    // With both flags up, the disable goes out before the enable. A request raised again after its
    // exchange stays up for the next tick.
    if (mDisableRequested.exchange(false))
        SendFlag(P_DISABLE_ON_SURFACE);
    if (mEnableRequested.exchange(false))
        SendFlag(P_ENABLE_ON_SURFACE);
}

void cGlobablPreAmpNetObject::SetInputGainTrackingRange(UBYTE first, UBYTE last, bool on)
{
    cJTNetMessage payload(GlobalGainTrackingProtocol::RANGE_LENGTH);
    payload.SetDataBufferUBYTE(GlobalGainTrackingProtocol::INPUT_STRIP_TYPE, 0);
    // A first of 20 and a last of 5 go out as 5 and 20.
    payload.SetDataBufferUBYTE(std::min(first, last), 1);
    payload.SetDataBufferUBYTE(std::max(first, last), 2);
    payload.SetDataBufferUBYTE(on ? 1 : 0, 3);
    // Taken once the payload is filled, so the dispatch lock is held for the publish alone.
    cSyscallPollLocker lock;
    Publish(PreampOptionsFormProtocol::P_GAIN_TRACKING_RANGE, payload);
}
