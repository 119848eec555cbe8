// The compressor page's model skins: the names of their control and meter
// drivers (the screen's prefix goes before each) and the channel selector
// lite's model settings they are bound to, inside the lite's block of
// compressor model settings.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"

namespace CompressorSkinsProtocol
{
// Each name is an inline array, not a pointer, so sizeof yields its length plus the NUL at compile
// time and the including sources share one definition. The 27J and 27 VU groups have no constant
// named for them in the model block below.
inline constexpr char COMP_27J_KNEE[] = "Comp 27J Knee Latching Switch";
inline constexpr char COMP_27J_THRESHOLD[] = "Comp 27J Threshold Rotary";
inline constexpr char COMP_27J_RATIO[] = "Comp 27J Ratio Rotary";
inline constexpr char COMP_27J_GAIN[] = "Comp 27J Gain Rotary";
inline constexpr char COMP_27J_THRESHOLD_METER[] = "Comp 27J Threshold Meter";
inline constexpr char COMP_27J_IN_OUT_STRIP[] = "Comp 27J Input Output Strip Meter";
inline constexpr char COMP_27J_GR_STRIP[] = "Comp 27J Gain Reduction Strip Meter";
inline constexpr char COMP_27VU_THRESHOLD[] = "Comp 27 VU Threshold Rotary";
inline constexpr char COMP_27VU_RATIO[] = "Comp 27 VU Ratio Rotary";
inline constexpr char COMP_27VU_GAIN[] = "Comp 27 VU Gain Rotary";
inline constexpr char COMP_27VU_INPUT_METER[] = "Comp 27 VU Input Meter";
inline constexpr char COMP_27VU_OUTPUT_METER[] = "Comp 27 VU Output Meter";
inline constexpr char COMP_27VU_GR_METER[] = "Comp 27 VU GR Meter";
// Spelt 27VU without the blank that the other names of this group carry. Use the constant rather
// than building the text from a group prefix, as a name differing by one blank is a different
// name.
inline constexpr char COMP_27VU_THRESHOLD_METER[] = "Comp 27VU Threshold Meter";
inline constexpr char COMP_OPTO_THRESHOLD[] = "Comp Opto Threshold Rotary";
inline constexpr char COMP_OPTO_RATIO[] = "Comp Opto Ratio Rotary";
inline constexpr char COMP_OPTO_GAIN[] = "Comp Opto Gain Rotary";
inline constexpr char COMP_OPTO_INPUT_METER[] = "Comp Opto Input Meter";
inline constexpr char COMP_OPTO_OUTPUT_METER[] = "Comp Opto Output Meter";
inline constexpr char COMP_OPTO_GR_METER[] = "Comp Opto GR Meter";
// The four switches from here stand in the same order as their settings, 0x105B to 0x105E.
inline constexpr char COMP_OPTO_ATTACK[] = "Comp Opto Attack State Switch";
inline constexpr char COMP_OPTO_RECOVERY[] = "Comp Opto Recovery Switch";
inline constexpr char COMP_OPTO_BURN[] = "Comp Opto Burn Switch";
inline constexpr char COMP_OPTO_TRANSIENT[] = "Comp Opto Transient Switch";
inline constexpr char COMP_76_INPUT[] = "Comp Amplifier 76 Input Rotary";
inline constexpr char COMP_76_OUTPUT[] = "Comp Amplifier 76 Output Rotary";
inline constexpr char COMP_76_ATTACK[] = "Comp Amplifier 76 Attack Rotary";
inline constexpr char COMP_76_RELEASE[] = "Comp Amplifier 76 Release Rotary";
inline constexpr char COMP_76_RATIO[] = "Comp Amplifier 76 Ratio Switch";
inline constexpr char COMP_76_AB[] = "Comp Amplifier 76 AB Switch";
inline constexpr char COMP_76_GR_METER[] = "Comp Amplifier 76 GR Meter";
inline constexpr char COMP_76_OUTPUT_METER[] = "Comp Amplifier 76 Output Meter";
inline constexpr char COMP_76_OUTPUT_PLUS_8_METER[] = "Comp Amplifier 76 Output Plus 8 Meter";
inline constexpr char COMP_DYNA_IN_OUT_STRIP[] = "Comp Dyna Comp Input Output Strip Meter";
inline constexpr char COMP_DYNA_OUTPUT_STRIP[] = "Comp Dyna Comp Output Strip Meter";
inline constexpr char COMP_DYNA_GR_STRIP[] = "Comp Dyna Comp Gain Reduction Strip Meter";
inline constexpr char COMP_DYNA_LEFT_PEAK[] = "Comp Dyna Comp Left Peak Meter";
inline constexpr char COMP_DYNA_RIGHT_PEAK[] = "Comp Dyna Comp Right Peak Meter";
inline constexpr char COMP_DYNA_DETECTOR[] = "Comp Dyna Comp Detector Switch";
inline constexpr char COMP_DYNA_THRESHOLD[] = "Comp Dyna Comp Threshold Rotary";
inline constexpr char COMP_DYNA_RELEASE[] = "Comp Dyna Comp Release Rotary";
// The detector, threshold and release above have settings of their own in the model block; no Dyna
// constant there covers this gain.
inline constexpr char COMP_DYNA_GAIN[] = "Comp Dyna Comp Makeup Gain Rotary";
inline constexpr char COMP_LEVEL_AMP_LIMIT[] = "Comp Form Level Amp Limit Switch";
inline constexpr char COMP_LEVEL_AMP_R37[] = "Comp Form Level Amp R37";
inline constexpr char COMP_LEVEL_AMP_GAIN[] = "Comp Form Level Amp Gain";
inline constexpr char COMP_LEVEL_AMP_PEAK[] = "Comp Form Level Amp Peak";
// The one Level Amp name without the word Form, so a shared "Comp Form Level Amp" prefix would
// miss it.
inline constexpr char COMP_LEVEL_AMP_AB[] = "Comp Level Amp AB Switch";
inline constexpr char COMP_LEVEL_AMP_GR_METER[] = "Comp Form Level Amp VU GR";
inline constexpr char COMP_LEVEL_AMP_OUT_METER[] = "Comp Form Level Amp VU Out";
inline constexpr char COMP_LEVEL_AMP_OUT_PLUS_10_METER[] = "Comp Form Level Amp VU OutPlus10";
inline constexpr char COMP_LEVEL_AMP_SELECTOR[] = "Comp Form Level Amp VU Rotary";
// The settings below run threshold, attack, release, ratio, while these names start with the
// attack, so pair them by name and not by position.
inline constexpr char COMP_BUS_ATTACK[] = "Comp Bus Attack Rotary";
inline constexpr char COMP_BUS_RELEASE[] = "Comp Bus Release Rotary";
inline constexpr char COMP_BUS_THRESHOLD[] = "Comp Bus Threshold Rotary";
inline constexpr char COMP_BUS_RATIO[] = "Comp Bus Ratio Rotary";
inline constexpr char COMP_BUS_GAIN[] = "Comp Bus Gain Rotary";
inline constexpr char COMP_BUS_GR_METER[] = "Comp Bus GR Meter";
inline constexpr char COMP_BUS_INPUT_METER[] = "Comp Bus Input Meter";
inline constexpr char COMP_BUS_LEFT_OUTPUT_METER[] = "Comp Bus Left Output Meter";
inline constexpr char COMP_BUS_RIGHT_OUTPUT_METER[] = "Comp Bus Right Output Meter";

// These are absolute parameter numbers, not offsets into the model block. The index is the number
// less 0x105B: this one is 0, and the Bus ratio, 0x1071, is 22, the last of the 23. The rack's
// selector uses the same numbering, so a change on one side alone would bind a control to another
// setting.
constexpr UWORD PARAM_COMPRESSOR_OPTO_ATTACK = 0x105B;
constexpr UWORD PARAM_COMPRESSOR_OPTO_RECOVERY = 0x105C;
constexpr UWORD PARAM_COMPRESSOR_OPTO_BURN = 0x105D;
constexpr UWORD PARAM_COMPRESSOR_OPTO_TRANSIENT = 0x105E;
// The jump from 0x105E is deliberate: 0x105F to 0x1061 (depth, hold and the 76 ratio) and 0x1064
// to 0x1066 (the 76 AB, input and output) are already defined in ChannelSelectorProtocol. Those
// numbers are taken, not free for new settings.
constexpr UWORD PARAM_COMPRESSOR_76_ATTACK = 0x1062;
constexpr UWORD PARAM_COMPRESSOR_76_RELEASE = 0x1063;
constexpr UWORD PARAM_COMPRESSOR_DYNA_DETECTOR = 0x1067;
constexpr UWORD PARAM_COMPRESSOR_DYNA_THRESHOLD = 0x1068;
constexpr UWORD PARAM_COMPRESSOR_DYNA_RELEASE = 0x1069;
// The wire order is R37, limit, peak, gain, which differs from the order of the names above.
constexpr UWORD PARAM_COMPRESSOR_LEVEL_AMP_R37 = 0x106A;
constexpr UWORD PARAM_COMPRESSOR_LEVEL_AMP_LIMIT = 0x106B;
constexpr UWORD PARAM_COMPRESSOR_LEVEL_AMP_PEAK = 0x106C;
constexpr UWORD PARAM_COMPRESSOR_LEVEL_AMP_GAIN = 0x106D;
constexpr UWORD PARAM_COMPRESSOR_BUS_THRESHOLD = 0x106E;
constexpr UWORD PARAM_COMPRESSOR_BUS_ATTACK = 0x106F;
constexpr UWORD PARAM_COMPRESSOR_BUS_RELEASE = 0x1070;
constexpr UWORD PARAM_COMPRESSOR_BUS_RATIO = 0x1071;
// Stops the build if the block's start is moved in ChannelSelectorProtocol without these literal
// numbers following it.
static_assert(PARAM_COMPRESSOR_OPTO_ATTACK == ChannelSelectorProtocol::PARAM_COMPRESSOR_MODEL_FIRST,
              "the Opto's settings open the model block");
// The comparison is strict because the parallel mix holds the next number: 0x1071 passes, whereas
// 0x1072 would give two settings the same parameter.
static_assert(PARAM_COMPRESSOR_BUS_RATIO < ChannelSelectorProtocol::PARAM_COMPRESSOR_PARALLEL,
              "the Bus's settings close it");
} // namespace CompressorSkinsProtocol
