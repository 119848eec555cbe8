// The user interface's gain-reduction history collectors: one meter object
// per input compressor, input gate and mix compressor, numbered from 1. Each
// takes its values at the meter object's 0x1000 and whether its processor
// is in use at 0x1006.
#pragma once

namespace GainReductionHistogramProtocol
{
inline constexpr char INPUT_COMP_NAME_FORMAT[] = "Input %d Comp GR Histogram Meter";
inline constexpr char INPUT_GATE_NAME_FORMAT[] = "Input %d Gate GR Histogram Meter";
inline constexpr char MIX_COMP_NAME_FORMAT[] = "Mix %d Comp GR Histogram Meter";
constexpr int NUMBER_OF_INPUTS = 128;
constexpr int NUMBER_OF_MIXES = 64;
} // namespace GainReductionHistogramProtocol
