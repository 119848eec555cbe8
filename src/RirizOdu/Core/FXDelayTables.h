// The regeneration and output-width steps that the delays of the FX units
// share, as GAINs (1/256 dB). The rotary speaker and the pitch shifter take
// their output width from the same pairs.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace FXDelayTables
{
constexpr SWORD OFF = -32767;
// Steps 1..20: off, then -30 dB up to -1 dB.
constexpr SWORD REGENERATION[20] = {OFF,   -7680, -6400, -5120, -3840, -3072, -2560, -2048, -1792, -1536,
                                    -1280, -1152, -1024, -896,  -768,  -640,  -512,  -448,  -384,  -256};
// Steps 1..20: the gains of the near and the far side.
constexpr SWORD WIDTH[20][2] = {
    {-1536, -1536}, {-1459, -1638}, {-1356, -1740}, {-1280, -1843}, {-1203, -1920}, {-1100, -2048}, {-1024, -2304},
    {-947, -2560},  {-844, -2816},  {-768, -3072},  {-691, -3584},  {-588, -4096},  {-512, -4608},  {-435, -5120},
    {-332, -6400},  {-256, -7680},  {-179, -8960},  {-76, -10240},  {-25, -12800},  {0, OFF}};
} // namespace FXDelayTables
