// Names and parameters of the channels' digital attenuators (trim, polarity
// and mute), shared by the unit, its relay and every client that links to it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace DigitalAttenuatorProtocol
{
// %02d: the one-based input channel; mixes: type text, number, side.
inline constexpr char INPUT_NAME[] = "Digital Attenuator Input Channel %02d";
inline constexpr char MIX_NAME[] = "Digital Attenuator, %s Channel %02d %s";
// The external talk-to-PAFL inputs' trims, %02d from 01.
inline constexpr char EXTERNAL_TALK_TO_PAFL_NAME[] = "External Talk To PAFL Digital Attenuator %02d";

// 0x1000 attenuation (gain word), 0x1001 polarity inverted, 0x1002 mute,
// 0x1003 follow preamp compensation. Status, version 1, 7 bytes:
// {1, attenuation BE16, polarity, mute, 0, 0}.
constexpr UWORD NUMBER_OF_PARAMETERS = 4;
constexpr UWORD P_ATTENUATION = 0x1000;
constexpr UWORD P_POLARITY = 0x1001;
constexpr UWORD P_MUTE = 0x1002;
constexpr UWORD P_FOLLOW_COMPENSATION = 0x1003;
constexpr int STATUS_LENGTH = 7;
} // namespace DigitalAttenuatorProtocol
