// The wire contract of the rack's "MCA Delta Manager" (the name is
// RackObjectNames::MCA_DELTA_MANAGER): one parameter per DCA, a 4-byte
// delta (the mix's strip type, its number, the delta gain word).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

namespace MCADeltaManagerProtocol
{
inline constexpr const char *OBJECT_NAME = RackObjectNames::MCA_DELTA_MANAGER;
constexpr int NUMBER_OF_DCAS = 24;
constexpr UWORD P_FIRST_DELTA = 0x1000; // + DCA
constexpr UWORD Delta(int dca) { return UWORD(P_FIRST_DELTA + dca); }
constexpr int DELTA_LENGTH = 4;
} // namespace MCADeltaManagerProtocol
