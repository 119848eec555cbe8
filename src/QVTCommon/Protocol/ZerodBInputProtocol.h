// The zero-dB input: a preamp held at fixed settings, which a socket's
// preamp is linked to (both ways, with a sync) when the socket becomes an
// insert return, so that it takes those settings. The rack's is "Zero dB
// Mic-Pre", the surface's "Surace Zero dB Input". Parameters: 0x1000 gain
// (UWORD), 0x1001 phantom power, 0x1002 pad (UBYTE each), 0x1003 and 0x1004
// two UWORDs; each holds the constant below and answers any other value
// with it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"

namespace ZerodBInputProtocol
{
inline constexpr char OBJECT_NAME[] = "Zero dB Mic-Pre";
inline constexpr char SURFACE_OBJECT_NAME[] = "Surace Zero dB Input";
constexpr UWORD NUMBER_OF_PARAMETERS = 5;
constexpr UWORD P_GAIN = 0x1000;
constexpr UWORD P_PHANTOM_POWER = 0x1001;
constexpr UWORD P_PAD = 0x1002;
// The first of the two UWORDs.
constexpr UWORD P_FIRST_WORD = 0x1003;
// The second of the two UWORDs: what an unused IP-controller rotary follows.
constexpr UWORD P_SECOND_WORD = 0x1004;

// The held values: gain word of 20 dB (0x8000 is 0 dB), phantom power off,
// pad on, a gain word of 0 dB, a gain word of off.
constexpr UWORD GAIN = 0x9400;
constexpr UBYTE PHANTOM_POWER = 0;
constexpr UBYTE PAD = 1;
constexpr UWORD FIRST_WORD = 0x8000;
constexpr UWORD SECOND_WORD = 0;

// The links that put a socket's preamp (AnalogueInputProtocol) at the held
// values, in the order they are made: gain, phantom power, pad.
struct sPreampLink
{
    UWORD mZerodBParameter;
    UWORD mPreampParameter;
};
inline constexpr sPreampLink PREAMP_LINKS[] = {{P_GAIN, AnalogueInputProtocol::P_GAIN},
                                               {P_PHANTOM_POWER, AnalogueInputProtocol::P_PHANTOM_POWER},
                                               {P_PAD, AnalogueInputProtocol::P_PAD}};
} // namespace ZerodBInputProtocol
