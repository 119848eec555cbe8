/*
 * Looks up an incoming parameter in the switch table first; a match with a non-zero state
 * publishes a command on P_MMC_OUT, and the switch message is relayed afterwards. A number
 * received on P_MMC_IN is remembered and goes into each later command as its device byte.
 * Parameters that are neither go to the base class.
 */
#include "RirizOdu/Core/MIDIMMCMediatorNetObj.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

namespace MIDIMMCMediatorDetail
{
constexpr UBYTE SYSEX_START = 0xF0;
constexpr UBYTE SYSEX_REAL_TIME = 0x7F;
constexpr UBYTE MMC_COMMAND_ID = 0x06;
constexpr UBYTE SYSEX_END = 0xF7;

struct sSwitch
{
    UWORD mParameter;
    UBYTE mCommand;
};
// Searched by parameter, so the order of rows does not matter, but a switch without a row would
// not be recognised as one.
const sSwitch SWITCHES[] = {
    {cMIDIMMCMediatorNetObj::P_PLAY, cMIDIMMCMediatorNetObj::MMC_PLAY},
    {cMIDIMMCMediatorNetObj::P_PAUSE, cMIDIMMCMediatorNetObj::MMC_PAUSE},
    {cMIDIMMCMediatorNetObj::P_STOP, cMIDIMMCMediatorNetObj::MMC_STOP},
    {cMIDIMMCMediatorNetObj::P_FAST_FORWARD, cMIDIMMCMediatorNetObj::MMC_FAST_FORWARD},
    {cMIDIMMCMediatorNetObj::P_REWIND, cMIDIMMCMediatorNetObj::MMC_REWIND},
    {cMIDIMMCMediatorNetObj::P_RECORD, cMIDIMMCMediatorNetObj::MMC_RECORD_STROBE},
};
} // namespace MIDIMMCMediatorDetail

const char *const cMIDIMMCMediatorNetObj::OBJECT_NAME = RackObjectNames::MIDI_MMC_MEDIATOR;

cMIDIMMCMediatorNetObj::cMIDIMMCMediatorNetObj() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cMIDIMMCMediatorNetObj::~cMIDIMMCMediatorNetObj() = default;

// `command` is written on a match only.
bool cMIDIMMCMediatorNetObj::CommandOfSwitch(UWORD parameter, UBYTE &command)
{
    for (const MIDIMMCMediatorDetail::sSwitch &entry : MIDIMMCMediatorDetail::SWITCHES)
        if (entry.mParameter == parameter)
        {
            command = entry.mCommand;
            return true;
        }
    return false;
}

void cMIDIMMCMediatorNetObj::EntrypointMessage(cJTNetMessage &message)
{
    UBYTE command = 0;
    if (CommandOfSwitch(message.mMethod, command))
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: switch %d without its state refused", GetName(), int(message.mMethod - PARAMETER_BASE));
            return;
        }
        // Zero is a release: it sends no command but is still relayed below.
        if (message.GetDataBufferUBYTE(0) != 0)
            SendOffNodeMIDIMessage(command);
        InformOtherObjects(message);
        return;
    }
    switch (message.mMethod)
    {
    // This parameter is output only, so a message arriving on it is traced and dropped without
    // being relayed.
    case P_MMC_OUT:
        ERR_TRACE("EM - M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE should not come!");
        break;
    case P_MMC_IN:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: empty MIDI channel refused", GetName());
            return;
        }
        SetMIDIChannelNumber(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

// With device number 3, play goes out as F0 7F 03 06 02 F7.
void cMIDIMMCMediatorNetObj::SendOffNodeMIDIMessage(UBYTE command)
{
    using namespace MIDIMMCMediatorDetail;
    cJTNetMessage out(MMC_MESSAGE_LENGTH);
    out.SetLength(MMC_MESSAGE_LENGTH);
    out.SetDataBufferUBYTE(SYSEX_START, 0);
    out.SetDataBufferUBYTE(SYSEX_REAL_TIME, 1);
    out.SetDataBufferUBYTE(mDeviceNumber, 2);
    out.SetDataBufferUBYTE(MMC_COMMAND_ID, 3);
    out.SetDataBufferUBYTE(command, 4);
    out.SetDataBufferUBYTE(SYSEX_END, 5);
    Publish(P_MMC_OUT, out);
}

// The limit also keeps the device byte below 0x80, as MIDI requires of data bytes inside a system
// exclusive message. 15 is kept, 16 becomes 0.
void cMIDIMMCMediatorNetObj::SetMIDIChannelNumber(UBYTE number)
{
    if (number > MAX_DEVICE_NUMBER)
    {
        ERR_TRACE("MIDI Channel Out of range");
        number = 0;
    }
    mDeviceNumber = number;
}
