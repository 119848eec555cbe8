// The wire contract of the output polarity objects, the rack's "Output
// Socket Polarity" and the surface's "Surface Output Socket Polarity" (the
// names are in IOObjectNames): one polarity-invert flag (1 byte bool) per
// patched output at P_FIRST_OUTPUT + i, the outputs in the order below.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/IOObjectNames.h"

namespace OutputPolarityProtocol
{
inline constexpr const char *RACK_OBJECT_NAME = IOObjectNames::RACK_OUTPUT_POLARITY;
inline constexpr const char *SURFACE_OBJECT_NAME = IOObjectNames::SURFACE_OUTPUT_POLARITY;
constexpr UWORD P_FIRST_OUTPUT = 0x1000;

// The rack: 32 local outputs, 32 on each of remote I/O links 1 and 2, 128
// on each of the three I/O-module slots.
constexpr int RACK_LOCAL_OUTPUTS = 32;
constexpr int RACK_LINK_OUTPUTS = 32;
constexpr int RACK_SLOT_OUTPUTS = 128;
constexpr int RACK_NUMBER_OF_OUTPUTS = RACK_LOCAL_OUTPUTS + 2 * RACK_LINK_OUTPUTS + 3 * RACK_SLOT_OUTPUTS; // 480
constexpr UWORD RackLocal(int output) { return UWORD(P_FIRST_OUTPUT + output); }
constexpr UWORD RackLink(int link, int output)
{
    return UWORD(P_FIRST_OUTPUT + RACK_LOCAL_OUTPUTS + link * RACK_LINK_OUTPUTS + output);
}
constexpr UWORD RackSlot(int slot, int output)
{
    return UWORD(P_FIRST_OUTPUT + RACK_LOCAL_OUTPUTS + 2 * RACK_LINK_OUTPUTS + slot * RACK_SLOT_OUTPUTS + output);
}

// The surface: 14 local outputs, 32 on its own expander link, 128 on each
// of option slots 4 and 5.
constexpr int SURFACE_LOCAL_OUTPUTS = 14;
constexpr int SURFACE_STROND_OUTPUTS = 32;
constexpr int SURFACE_SLOT_OUTPUTS = 128;
constexpr int SURFACE_NUMBER_OF_OUTPUTS =
    SURFACE_LOCAL_OUTPUTS + SURFACE_STROND_OUTPUTS + 2 * SURFACE_SLOT_OUTPUTS; // 302
constexpr UWORD SurfaceLocal(int output) { return UWORD(P_FIRST_OUTPUT + output); }
constexpr UWORD SurfaceStrond(int output) { return UWORD(P_FIRST_OUTPUT + SURFACE_LOCAL_OUTPUTS + output); }
constexpr UWORD SurfaceSlot(int slot, int output)
{
    return UWORD(P_FIRST_OUTPUT + SURFACE_LOCAL_OUTPUTS + SURFACE_STROND_OUTPUTS + slot * SURFACE_SLOT_OUTPUTS +
                 output);
}
} // namespace OutputPolarityProtocol
