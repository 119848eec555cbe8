// "MIDI MMC Mediator": turns the six transport switches (play, pause, stop,
// fast forward, rewind, record) into MIDI Machine Control commands. A press
// (a non-zero first byte) sends the 6-byte command {F0, 7F, device, 06,
// command, F7} on the machine-control parameter, which the rack root links
// to the "MIDI Manager"; every switch message, press or release, is then
// passed on to the switch's own listeners as it came. The device number
// (0 to 15) comes in on its own parameter, which follows the MIDI manager's
// base channel.
//
// Dispatch thread (or under the dispatch lock). Owned through
// tNetObjectPtr.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"

class cMIDIMMCMediatorNetObj : public cNetObject
{
public:
    static const char *const OBJECT_NAME; // "MIDI MMC Mediator"
    static constexpr UWORD NUMBER_OF_PARAMETERS = MIDIManagerProtocol::MEDIATOR_NUMBER_OF_PARAMETERS;
    static constexpr UWORD P_PLAY = MIDIManagerProtocol::MEDIATOR_P_PLAY;
    static constexpr UWORD P_PAUSE = MIDIManagerProtocol::MEDIATOR_P_PAUSE;
    static constexpr UWORD P_STOP = MIDIManagerProtocol::MEDIATOR_P_STOP;
    static constexpr UWORD P_FAST_FORWARD = MIDIManagerProtocol::MEDIATOR_P_FAST_FORWARD;
    static constexpr UWORD P_REWIND = MIDIManagerProtocol::MEDIATOR_P_REWIND;
    static constexpr UWORD P_RECORD = MIDIManagerProtocol::MEDIATOR_P_RECORD;
    static constexpr UWORD P_MMC_OUT = MIDIManagerProtocol::MEDIATOR_P_MMC_OUT;
    static constexpr UWORD P_MMC_IN = MIDIManagerProtocol::MEDIATOR_P_MMC_IN;
    static constexpr UBYTE MAX_DEVICE_NUMBER = 15;
    static constexpr UWORD MMC_MESSAGE_LENGTH = 6;

    // The MIDI Machine Control commands of the switches.
    enum eMMCCommand : UBYTE
    {
        MMC_STOP = 0x01,
        MMC_PLAY = 0x02,
        MMC_FAST_FORWARD = 0x04,
        MMC_REWIND = 0x05,
        MMC_RECORD_STROBE = 0x06,
        MMC_PAUSE = 0x09
    };

    cMIDIMMCMediatorNetObj();
    ~cMIDIMMCMediatorNetObj() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // Informs the listeners of the machine-control parameter with the
    // command's 6-byte message.
    void SendOffNodeMIDIMessage(UBYTE command);
    // Numbers above 15 are traced and replaced by 0.
    void SetMIDIChannelNumber(UBYTE number);
    UBYTE GetMIDIChannel() const { return mDeviceNumber; }

    // The command of a switch parameter; false for any other parameter.
    static bool CommandOfSwitch(UWORD parameter, UBYTE &command);

private:
    UBYTE mDeviceNumber = 0;
};
