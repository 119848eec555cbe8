#include "Surface/Core/SurfaceChannels/StripMIDIController.h"

#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/Protocol/MIDIStripProtocol.h"

cStripMIDIController::cStripMIDIController(const char *name, UBYTE strip)
    : cChannelStripControl(name, MIDI_PARAMETERS, sStripConfig{MIDI_STRIP_CHANNEL, strip}),
      mStatus(DefaultStatus(strip), MIDIStripProtocol::STATUS_VERSION, MIDIStripProtocol::SHORTEST_STATUS_LENGTH)
{
}

cStripMIDIController::~cStripMIDIController() = default;

std::vector<UBYTE> cStripMIDIController::DefaultStatus(UBYTE strip)
{
    using namespace MIDIStripProtocol;
    std::vector<UBYTE> status = {STATUS_VERSION};
    for (int control = 0; control < NUMBER_OF_CONTROLS; ++control)
    {
        const sDefaultMessage message = DefaultMessage(control, strip);
        status.insert(status.end(), {UBYTE(DEFAULT_MESSAGE_LENGTH), message.mStatus, message.mNumber, VALUE_PLACEHOLDER});
    }
    status.insert(status.end(), NUMBER_OF_LOCAL_FLAGS, 0);
    return status;
}

void cStripMIDIController::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod < PARAMETER_BASE && mStatus.Handle(*this, message))
        return;
    cChannelStripControl::EntrypointMessage(message);
}
