/*
 * Links a Qt object to one side-chain parameter of a channel selector, so that a screen can follow
 * and change it. SetChannel posts the choice to the object itself as a two-byte message;
 * EntrypointMessage receives it, emits the signal and passes the message on to other objects.
 * Changes from the selector arrive by the same route, so the screen has one path to follow.
 */
#include "QVTCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/PostToSelf.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"

#include <QMetaType>

const char *const cSideChainSelectQObject::COMP_NAME = "Comp Side Chain Select";
const char *const cSideChainSelectQObject::GATE_NAME = "Gate Side Chain Select";

cSideChainSelectQObject::cSideChainSelectQObject(QObject *parent, const char *name)
    : QObject(parent), cNetObject(name, NUMBER_OF_PARAMETERS)
{
    // Registered by name so that the key can travel through a queued signal connection, which has
    // to copy its arguments.
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
}

cSideChainSelectQObject::~cSideChainSelectQObject() = default;

void cSideChainSelectQObject::LinkToChannelSelector(bool compressor, const std::string &surfacePrefix)
{
    const UWORD source = compressor ? ChannelSelectorProtocol::PARAM_COMPRESSOR_SIDE_CHAIN
                                    : ChannelSelectorProtocol::PARAM_GATE_SIDE_CHAIN;
    cSyscallPollLocker lock;
    RequestParameterLink(surfacePrefix + ChannelSelectorProtocol::LITE_OBJECT_NAME, source, GetName(), PARAM_SOURCE,
                         true, true);
}

void cSideChainSelectQObject::SetChannel(const sChannelStripKey &key)
{
    const UBYTE record[2] = {UBYTE(key.mChannelStripType), key.mChannelStripNumber};
    PostToSelf(*this, PARAM_SOURCE, record, 2);
}

void cSideChainSelectQObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAM_SOURCE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Both bytes are read below, so a shorter message is dropped before the signal and the relay.
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Side chain source message too short");
        return;
    }
    emit NetworkSelectedSource(
        sChannelStripKey{eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)});
    InformOtherObjects(message);
}
