// The wire contract of the surface's "MCA Activation Manager" (the name is
// SurfaceObjectNames::MCA_ACTIVATION_MANAGER): per DCA one byte, whether it
// works in MCA mode, the console-wide state and its two switches as one
// byte each, and an output-only word.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

namespace MCAActivationProtocol
{
inline constexpr const char *OBJECT_NAME = SurfaceObjectNames::MCA_ACTIVATION_MANAGER;
constexpr int NUMBER_OF_DCAS = 24;
constexpr UWORD NUMBER_OF_PARAMETERS = 28;
constexpr UWORD P_FIRST_MCA_MODE = 0x1000; // + DCA, u8
constexpr UWORD McaMode(int dca) { return UWORD(P_FIRST_MCA_MODE + dca); }
constexpr UWORD P_GLOBAL_ALLOW = 0x1018;
constexpr UWORD P_FORCE_ON_MIX = 0x1019;
constexpr UWORD P_STATE = 0x101A;
// Output only: the word 4 when a DCA enters MCA mode without global allow.
constexpr UWORD P_OUTPUT = 0x101B;
constexpr UWORD OUTPUT_MCA_NOT_ALLOWED = 4;
} // namespace MCAActivationProtocol
