// The screens' follower of the global meter pick-off points: one meter type
// per strip location, each set through its own parameter.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace MeteringSourcesSlaveProtocol
{
// In: u8 meter type of the input strips' main meters.
constexpr UWORD P_INPUT_METER_TYPE = 0x1000;
// In: u8 meter type of the mix strips' main meters.
constexpr UWORD P_MIX_METER_TYPE = 0x1001;
constexpr UWORD NUMBER_OF_PARAMETERS = 2;
constexpr UWORD METER_TYPE_LENGTH = 1;
// The types a slave shows before the rack's first report: "Post Delay" for
// inputs, "Post Fader" for mixes.
constexpr UBYTE START_INPUT_METER_TYPE = 5;
constexpr UBYTE START_MIX_METER_TYPE = 15;
} // namespace MeteringSourcesSlaveProtocol
