// The wire contract of the MIDI managers: the rack's "MIDI Manager", the
// surface's "Surface MIDI Manager" and each "TCP MIDI Manager %02d", linked
// both ways on their two MIDI parameters. Every message there is raw MIDI
// bytes; the rack's manager also holds its MIDI channel (one byte).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

namespace MIDIManagerProtocol
{
inline constexpr const char *RACK_OBJECT_NAME = RackObjectNames::MIDI_MANAGER;
inline constexpr char SURFACE_OBJECT_NAME[] = "Surface MIDI Manager";
constexpr UWORD P_MIDI_CHANNEL = 0x1000; // rack only
// The rack's own MIDI, on-node MIDI and custom MIDI soft keys' strings.
constexpr UWORD P_MIDI = 0x1001;
// MIDI made on the surface (its MIDI strips).
constexpr UWORD P_SURFACE_MIDI = 0x1002;
} // namespace MIDIManagerProtocol
