// The wire contract of the MIDI managers: the rack's "MIDI Manager", the
// surface's "Surface MIDI Manager" and each "TCP MIDI Manager %02d", linked
// both ways on their two MIDI parameters. Every message there is raw MIDI
// bytes; a manager also holds its base MIDI channel (one byte). The rack's
// manager adds the tempo it measures and its link with the scene manager,
// and publishes the rack's state on five MIDI channels from its base
// channel, with the system-exclusive frame below.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

namespace MIDIManagerProtocol
{
inline constexpr const char *RACK_OBJECT_NAME = RackObjectNames::MIDI_MANAGER;
inline constexpr char SURFACE_OBJECT_NAME[] = "Surface MIDI Manager";
// Base MIDI channel, one byte; a link made with sync gets it at once.
constexpr UWORD P_MIDI_CHANNEL = 0x1000;
// The rack's own MIDI, on-node MIDI and custom MIDI soft keys' strings.
constexpr UWORD P_MIDI = 0x1001;
// MIDI made on the surface (its MIDI strips), and MIDI from another node.
constexpr UWORD P_SURFACE_MIDI = 0x1002;
// Rack only: tempo measured from MIDI clock, u16 beats per minute; a link
// made with sync gets it at once.
constexpr UWORD P_TEMPO = 0x1003;
// Rack only: linked both ways, with sync, to the scene manager's current
// scene (SceneManagerProtocol). In: u16 scene; out: u16 scene, then 1.
constexpr UWORD P_SCENE = 0x1004;
constexpr UWORD BASE_NUMBER_OF_PARAMETERS = 3;
constexpr UWORD RACK_NUMBER_OF_PARAMETERS = 5;
static_assert(P_SCENE - P_MIDI_CHANNEL + 1 == RACK_NUMBER_OF_PARAMETERS, "one parameter per number");
constexpr UWORD SCENE_REPORT_LENGTH = 3; // u16 scene, u8 1

// The rack's channel: five channels from it, so 0..11.
constexpr UBYTE DEFAULT_BASE_CHANNEL = 11;
constexpr UBYTE RACK_CHANNEL_LIMIT = 12;
// Channel offsets from the base channel, by strip kind.
constexpr UBYTE CHANNEL_OFFSET_INPUT = 0;
constexpr UBYTE CHANNEL_OFFSET_GROUP = 1;
constexpr UBYTE CHANNEL_OFFSET_AUX = 2;
constexpr UBYTE CHANNEL_OFFSET_MATRIX = 3;
constexpr UBYTE CHANNEL_OFFSET_OTHERS = 4; // FX sends, FX returns, mains, DCAs
// Note offsets on their channel.
constexpr UBYTE NOTE_OFFSET_STEREO_MIX = 64; // stereo groups, auxes, matrices
constexpr UBYTE NOTE_OFFSET_STEREO_FX_SEND = 16;
constexpr UBYTE NOTE_OFFSET_FX_RETURN = 32;
constexpr UBYTE NOTE_OFFSET_MAIN = 48;
constexpr UBYTE NOTE_OFFSET_DCA = 54;

// NRPN parameter numbers (controller 98) of a strip (controller 99).
constexpr UBYTE NRPN_LEVEL = 0x17;
constexpr UBYTE NRPN_MAIN_ON = 0x18;
constexpr UBYTE NRPN_PEQ_FIRST = 0x1A; // + 4 x band + parameter
constexpr UBYTE NRPN_HPF_FREQUENCY = 0x30;
constexpr UBYTE NRPN_HPF_IN = 0x31;
constexpr UBYTE NRPN_DCA_ASSIGN = 0x40;
constexpr UBYTE NRPNPEQParameter(UBYTE band, UBYTE parameter) { return UBYTE(NRPN_PEQ_FIRST + 4 * band + parameter); }

// System exclusive: F0, the maker's identifier, the product bytes, then
// MIDI channel, command, data, F7. Both the rack and the surface check the
// header of what they receive against this.
constexpr UBYTE SYSEX_HEADER[] = {0xF0, 0x00, 0x00, 0x1A, 0x50, 0x10, 0x01, 0x00};
constexpr int SYSEX_HEADER_LENGTH = int(sizeof(SYSEX_HEADER));
constexpr UBYTE SYSEX_CHANNEL_NAME = 0x02; // note, 8 name bytes: 20 bytes
constexpr UBYTE SYSEX_PAD = 0x08;          // socket, 7F / 00: 13 bytes
constexpr UBYTE SYSEX_PHANTOM = 0x0B;      // socket, 7F / 00: 13 bytes
constexpr UBYTE SYSEX_SEND_LEVEL = 0x0D;   // source note, destination channel and note, level: 15 bytes
constexpr UBYTE SYSEX_SEND_ON = 0x0E;      // as the send level, 7F on / 3F off: 15 bytes
constexpr int CHANNEL_NAME_BYTES = 8;

// System-exclusive commands the rack takes (byte after the channel); the
// replies are the SYSEX_* forms above.
constexpr UBYTE SYSEX_GET_NAME = 0x01;
constexpr UBYTE SYSEX_SET_NAME = 0x03;
constexpr UBYTE SYSEX_GET_COLOUR = 0x04;
constexpr UBYTE SYSEX_COLOUR = 0x05;    // reply: note, colour: 13 bytes
constexpr UBYTE SYSEX_GET_VALUE = 0x05; // kind (9 note, B NRPN, F system exclusive), then its bytes
constexpr UBYTE SYSEX_SET_COLOUR = 0x06;
constexpr UBYTE SYSEX_GET_PAD = 0x07;
constexpr UBYTE SYSEX_SET_PAD = 0x09;
constexpr UBYTE SYSEX_GET_PHANTOM = 0x0A;
constexpr UBYTE SYSEX_SET_PHANTOM = 0x0C;
constexpr UBYTE NRPN_PREAMP_GAIN = 0x19; // re-sent, never taken

// MIDI over TCP: raw MIDI both ways, one plain manager per client, linked
// both ways with the rack's manager on P_MIDI and P_SURFACE_MIDI.
inline constexpr char TCP_OBJECT_NAME_FORMAT[] = "TCP MIDI Manager %02d";
constexpr UWORD TCP_MIDI_PORT = 51325;
constexpr int TCP_MIDI_SLOTS = 4;
constexpr UWORD TCP_NUMBER_OF_PARAMETERS = BASE_NUMBER_OF_PARAMETERS;

// The rack's stored channel record: sentinel, channel byte, sentinel.
constexpr UWORD STORE_BEGINNING_SENTINEL = 0xFEC2;
constexpr UWORD STORE_END_SENTINEL = 0x203A;

// Scenes at this number and above do not exist: nothing is sent for them.
constexpr UWORD SCENE_LIMIT = 500;

// The rack's machine control with its "MIDI MMC Mediator"
// (RackObjectNames::MIDI_MMC_MEDIATOR): out on the channel parameter, in on
// the MIDI one.
constexpr UWORD P_MMC_OUT = P_MIDI_CHANNEL;
constexpr UWORD P_MMC_IN = P_MIDI;
// The mediator: six settings from 0x1000, then machine control out and in.
constexpr UWORD MEDIATOR_NUMBER_OF_PARAMETERS = 8;
constexpr UWORD MEDIATOR_P_FIRST_SETTING = 0x1000;
constexpr UWORD MEDIATOR_P_LAST_SETTING = 0x1005;
// The six transport switches: u8, non-zero pressed.
constexpr UWORD MEDIATOR_P_PLAY = 0x1000;
constexpr UWORD MEDIATOR_P_PAUSE = 0x1001;
constexpr UWORD MEDIATOR_P_STOP = 0x1002;
constexpr UWORD MEDIATOR_P_FAST_FORWARD = 0x1003;
constexpr UWORD MEDIATOR_P_REWIND = 0x1004;
constexpr UWORD MEDIATOR_P_RECORD = 0x1005;
constexpr UWORD MEDIATOR_P_MMC_OUT = 0x1006;
constexpr UWORD MEDIATOR_P_MMC_IN = 0x1007;
static_assert(MEDIATOR_P_MMC_IN - MEDIATOR_P_FIRST_SETTING + 1 == MEDIATOR_NUMBER_OF_PARAMETERS,
              "one parameter per number");
} // namespace MIDIManagerProtocol
