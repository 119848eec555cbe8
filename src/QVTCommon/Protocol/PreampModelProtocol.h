// Names and parameters of an input channel's valve preamp model and its
// relay, shared with every client that links to them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace PreampModelProtocol
{
// %02d: the one-based input channel.
constexpr const char *UNIT_NAME = "Preamp Model Input Channel %02d";
constexpr const char *INTERMEDIATE_NAME = "Preamp Model Input Channel %02d - Intermediate";

constexpr UWORD NUMBER_OF_PARAMETERS = 11;
constexpr UWORD P_MODE = 0x1000;               // UBYTE 0 off, 1 dual stage, 2 single stage
constexpr UWORD P_IN = 0x1001;                 // UBYTE bool, model engaged
constexpr UWORD P_STAGE1_VALVE_TYPE = 0x1002;  // UBYTE, 0 none
constexpr UWORD P_HARMONIC_GAIN = 0x1003;      // UWORD gain
constexpr UWORD P_STAGE2_VALVE_TYPE = 0x1004;  // UBYTE 0 none, 1, 2
constexpr UWORD P_HI_DRIVE = 0x1005;           // UBYTE bool
constexpr UWORD P_STAGE2_BIAS = 0x1006;        // UWORD clip index 0..22
constexpr UWORD P_HF = 0x1007;                 // UWORD gain
constexpr UWORD P_OUT_TRIM = 0x1008;           // UWORD gain
constexpr UWORD P_TUBE_STAGE_TYPE = 0x1009;    // UWORD, six bands of 0x10 from 0x8000
constexpr UWORD P_TUBE_STAGE_DRIVE = 0x100A;   // UWORD, 0x0100 is full drive
constexpr UWORD P_LAST = P_TUBE_STAGE_DRIVE;

// The single-byte parameters; the others carry a big-endian UWORD.
constexpr bool IsByteParameter(UWORD parameter)
{
    return parameter == P_MODE || parameter == P_IN || parameter == P_STAGE1_VALVE_TYPE ||
           parameter == P_STAGE2_VALVE_TYPE || parameter == P_HI_DRIVE;
}

// Status: version, mode, in, stage 1 type, harmonic gain (2), stage 2 type,
// hi drive, bias (2), HF (2), out trim (2), then in version 2 the tube
// stage type (2) and drive (2).
constexpr UBYTE VERSION_1 = 1;
constexpr UBYTE VERSION_2 = 2;
constexpr UBYTE CURRENT_VERSION = VERSION_2;
constexpr UWORD STATUS_LENGTH_V1 = 14;
constexpr UWORD STATUS_LENGTH = 18;
} // namespace PreampModelProtocol
