// The listen switches of the FX front panels: one net object per listen
// point of a unit, under the touch screen's prefix. It hears the surface's
// current PAFL bus and both buses' listen sources from the rack's "Monitor
// Manager", and sends the source it wants on the current bus's parameter.
// A source is the point byte, then the FX unit for points 12 to 15; a
// single 0 stops listening.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace FXListenSwitchProtocol
{
// %s %d %d: the panel's unit name, the FX unit from 1, the listen point.
inline constexpr char NAME_FORMAT[] = "%s %d Listen Switch %d";
constexpr UWORD NUMBER_OF_PARAMETERS = 3;
constexpr UWORD P_PAFL_NUMBER = 0x1000; // u8, from the bank switcher manager
constexpr UWORD P_SOURCE = 0x1001;      // + PAFL bus: that bus's listen source
} // namespace FXListenSwitchProtocol
