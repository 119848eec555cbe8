/*
 * Mirrors the target mix of each PAFL number in a table and posts new choices to the rack. A
 * target message, whether reported by the rack or posted here, enters through EntrypointMessage,
 * is decoded there and crosses to the GUI thread by a queued signal, whose slot alone changes
 * entries after construction and announces the change. Posting therefore leaves the table as it is
 * until the message has made that round.
 */
#include "TouchScreen/Core/UITargetPAFLMixChannelControl.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/PostToSelf.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"

cUITargetPAFLMixChannelControl::cUITargetPAFLMixChannelControl(const char *name, const std::string &rackPrefix)
    : QObject(nullptr), cNetObject(name, TouchScreenTalkbackProtocol::PAFL_TARGET_PARAMETERS)
{
    namespace Talkback = TouchScreenTalkbackProtocol;
    // The queued signal stores its arguments in an event, so Qt must know their types before the
    // first report arrives.
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    setObjectName(QString::fromLatin1(name));
    // Until the rack reports, each PAFL number reads as the main mix.
    mTargets.fill(sChannelStripKey{MAIN_CHANNEL, 0});
    connect(this, &cUITargetPAFLMixChannelControl::PrivateTargetPAFLMixChannelUpdated, this,
            &cUITargetPAFLMixChannelControl::SetTargetPAFLMixChannel, Qt::QueuedConnection);
    const std::string gains = rackPrefix + MainPAFLGainsProtocol::OBJECT_NAME;
    cSyscallPollLocker lock;
    // Each PAFL number has its own parameter, so PAFL 3 is linked at P_FIRST_PAFL_TARGET + 3 and
    // EntrypointMessage recovers the 3 by subtraction.
    for (int pafl = 0; pafl < Talkback::NUMBER_OF_PAFL_TARGETS; ++pafl)
        RequestParameterLink(gains, MainPAFLGainsProtocol::Target(pafl), GetName(),
                             UWORD(Talkback::P_FIRST_PAFL_TARGET + pafl), true, true);
}

cUITargetPAFLMixChannelControl::~cUITargetPAFLMixChannelControl() = default;

void cUITargetPAFLMixChannelControl::EntrypointMessage(cJTNetMessage &message)
{
    namespace Talkback = TouchScreenTalkbackProtocol;
    const UWORD method = message.mMethod;
    if (method < Talkback::P_FIRST_PAFL_TARGET ||
        method >= Talkback::P_FIRST_PAFL_TARGET + Talkback::NUMBER_OF_PAFL_TARGETS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < Talkback::PAFL_TARGET_LENGTH)
    {
        ERR_TRACE("PAFL target of %d bytes too short", int(message.GetLength()));
        return;
    }
    const sChannelStripKey key{eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)};
    emit PrivateTargetPAFLMixChannelUpdated(UBYTE(method - Talkback::P_FIRST_PAFL_TARGET), key);
    // Passing the message on to the linked objects is what carries a choice from
    // PostTargetPAFLMixChannel to the rack.
    InformOtherObjects(message);
}

void cUITargetPAFLMixChannelControl::SetTargetPAFLMixChannel(UBYTE paflNumber, sChannelStripKey key)
{
    if (paflNumber >= mTargets.size())
        return;
    sChannelStripKey &target = mTargets[paflNumber];
    // A repeated report ends here, so listeners hear of real changes only.
    if (target == key)
        return;
    target = key;
    emit TargetPAFLMixChannelChanged(paflNumber);
}

sChannelStripKey cUITargetPAFLMixChannelControl::GetTargetPAFLMixChannel(UBYTE paflNumber) const
{
    if (paflNumber >= mTargets.size())
    {
        ERR_TRACE("PAFLNumber out of range!: %d", int(paflNumber));
        return UNUSED_CHANNEL_KEY;
    }
    return mTargets[paflNumber];
}

void cUITargetPAFLMixChannelControl::PostTargetPAFLMixChannel(UBYTE paflNumber, sChannelStripKey key)
{
    if (paflNumber >= mTargets.size())
    {
        ERR_TRACE("PAFLNumber out of range!: %d", int(paflNumber));
        return;
    }
    UBYTE number = key.mChannelStripNumber;
    switch (key.mChannelStripType)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        break;
    case MAIN_CHANNEL:
        // The main mix is sent as number 0 whatever the key holds: a main key numbered 3 goes out
        // as {MAIN_CHANNEL, 0}.
        number = 0;
        break;
    default:
        ERR_TRACE("Unhandled TargetPAFLMixChannel: %d - %d:%d", int(paflNumber), int(key.mChannelStripType),
                  int(key.mChannelStripNumber));
        return;
    }
    const UBYTE payload[TouchScreenTalkbackProtocol::PAFL_TARGET_LENGTH] = {UBYTE(key.mChannelStripType), number};
    PostToSelf(*this, UWORD(TouchScreenTalkbackProtocol::P_FIRST_PAFL_TARGET + paflNumber), payload,
               TouchScreenTalkbackProtocol::PAFL_TARGET_LENGTH);
}
