// The net objects of the I/O screen and of the user interface's copy of the
// virtual sound-check range. The screen's drivers carry the touch-screen
// type prefix ("Un Virtual SoundCheck Mode Switch"); peers that reach them
// put the prefix of the screen they want in front of these names.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace IOScreenProtocol
{
// The range mirror: the first and the last socket of the rack's range, both
// counted from 1, as 16-bit words. Linked both ways to "Channel Mapper".
inline constexpr char RANGE_OBJECT_NAME[] = "Virtual SoundCheck Range";
constexpr UWORD RANGE_NUMBER_OF_PARAMETERS = 2;
constexpr UWORD P_RANGE_FIRST = 0x1000;
constexpr UWORD P_RANGE_LAST = 0x1001;
// The lowest and highest socket a range may name, counted from 1.
constexpr int RANGE_LOWEST_SOCKET = 1;
constexpr int RANGE_HIGHEST_SOCKET = 128;

// The virtual sound-check back end's drivers.
inline constexpr char VSC_PORT_SELECT_NAME[] = "Virtual SoundCheck Port Select";
inline constexpr char VSC_MODE_SWITCH_NAME[] = "Virtual SoundCheck Mode Switch";
inline constexpr char VSC_RANGE_START_NAME[] = "Virtual SoundCheck Port Range Select Start";
inline constexpr char VSC_RANGE_END_NAME[] = "Virtual SoundCheck Port Range Select End";

// The input socket popup's preamp controls.
inline constexpr char MIC_PRE_PAD_NAME[] = "Input Socket Mic Pre Pad";
inline constexpr char MIC_PRE_PHANTOM_POWER_NAME[] = "Input Socket Mic Pre Phantom Power";
inline constexpr char MIC_PRE_SAFE_NAME[] = "Input Socket Mic Pre Safe";
inline constexpr char MIC_PRE_GAIN_NAME[] = "Input Socket Mic Pre Gain";

// The input socket popup's AES controls.
inline constexpr char AES_IN_SRC_BYPASS_NAME[] = "Digital Input Socket SRC Bypass";
inline constexpr char AES_IN_SAFE_NAME[] = "Digital Input Socket Safe";

// The output socket popup's sample-rate list.
inline constexpr char SRC_RATE_SELECT_NAME[] = "Digital Out SRC Rate Select";
} // namespace IOScreenProtocol
