// Fixed-point time constants of the dynamics processors and FX DSPs, and the
// start-up register values of the FPGA dynamics and input processors.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

// Class constants of the multiband dynamics and dynamic-EQ unit; the unit
// class takes them by deriving from this record. Q4.28 (0x10000000 = 1.0),
// computed at 24000 per second: peak-hold decays are e^(-1/(24000 t)),
// smoothing coefficients 1 - e^(-1/(24000 t)), both truncated.
struct sDynamicsUnitConstants
{
    // ln(10)/2/16/24000: the log-gain step per sample of 10 dB per second.
    // Given by bit pattern 0x3EC9267E9C9D7793; recomputing it rounds differently.
    static constexpr double PRAVEL_TEN_DB_STEP_IN_FS = 0x1.9267E9C9D7793p-19;
    static constexpr SLONG PRAVEL_DEFAULT_PK_HOLD_DECAY = 266207788; // decay, 5 ms
    static constexpr SLONG PRAVEL_FAST_9_LF_PK_HOLD_DECAY = 266207788; // decay, 5 ms
    static constexpr SLONG PRAVEL_FAST_9_LMF_PK_HOLD_DECAY = 265653766; // decay, 4 ms
    static constexpr SLONG PRAVEL_FAST_9_HMF_PK_HOLD_DECAY = 262900902; // decay, 2 ms
    static constexpr SLONG PRAVEL_FAST_9_HF_PK_HOLD_DECAY = 257480459; // decay, 1 ms
    static constexpr SLONG PRAVEL_MAN_RMS_ATTACK = 2649884; // smoothing, 4.2 ms
    static constexpr SLONG PRAVEL_MAN_RMS_RELEASE = 2369229; // smoothing, 4.7 ms
    static constexpr SLONG PRAVEL_AUTO_PUNCH_RMS = 5534553; // smoothing, 2 ms
    static constexpr SLONG PRAVEL_AUTO_OPTO_RMS = 1312640; // smoothing, 8.5 ms
    static constexpr SLONG PRAVEL_STD_9_RMS_ATTACK = 2649884; // smoothing, 4.2 ms
    static constexpr SLONG PRAVEL_STD_9_RMS_RELEASE = 2369229; // smoothing, 4.7 ms
    static constexpr SLONG PRAVEL_AUTO_PUNCH_ATTACK = 10954996; // smoothing, 1 ms
    static constexpr SLONG PRAVEL_AUTO_PUNCH_EXP_REL = 111824; // smoothing, 100 ms
    static constexpr SLONG PRAVEL_AUTO_OPTO_ATTACK = 1593084; // smoothing, 7 ms
    static constexpr SLONG PRAVEL_AUTO_OPTO_EXP_REL = 37280; // smoothing, 300 ms
    static constexpr SLONG PRAVEL_SLOW_AUTO_LF_ATTACK = 558658; // smoothing, 20 ms
    static constexpr SLONG PRAVEL_SLOW_AUTO_LF_EXP_REL = 11184; // smoothing, 1 s
    static constexpr SLONG PRAVEL_SLOW_AUTO_MF_ATTACK = 1116154; // smoothing, 10 ms
    static constexpr SLONG PRAVEL_SLOW_AUTO_MF_EXP_REL = 22368; // smoothing, 500 ms
    static constexpr SLONG PRAVEL_SLOW_AUTO_HF_ATTACK = 1593084; // smoothing, 7 ms
    static constexpr SLONG PRAVEL_SLOW_AUTO_HF_EXP_REL = 37280; // smoothing, 300 ms
    static constexpr SLONG PRAVEL_AUTO_FAST_LF_ATTACK = 1116154; // smoothing, 10 ms
    static constexpr SLONG PRAVEL_AUTO_FAST_LF_EXP_REL = 37280; // smoothing, 300 ms
    static constexpr SLONG PRAVEL_AUTO_FAST_MF_ATTACK = 2227667; // smoothing, 5 ms
    static constexpr SLONG PRAVEL_AUTO_FAST_MF_EXP_REL = 74555; // smoothing, 150 ms
    static constexpr SLONG PRAVEL_AUTO_FAST_HF_ATTACK = 3702498; // smoothing, 3 ms
    static constexpr SLONG PRAVEL_AUTO_FAST_HF_EXP_REL = 111824; // smoothing, 100 ms
    static constexpr SLONG PRAVEL_STD_9_LF_ATTACK = 279474; // smoothing, 40 ms
    static constexpr SLONG PRAVEL_STD_9_LF_EXP_REL = 11184; // smoothing, 1 s
    static constexpr SLONG PRAVEL_STD_9_LMF_ATTACK = 447019; // smoothing, 25 ms
    static constexpr SLONG PRAVEL_STD_9_LMF_EXP_REL = 15977; // smoothing, 700 ms
    static constexpr SLONG PRAVEL_STD_9_HMF_ATTACK = 744619; // smoothing, 15 ms
    static constexpr SLONG PRAVEL_STD_9_HMF_EXP_REL = 22368; // smoothing, 500 ms
    static constexpr SLONG PRAVEL_STD_9_HF_ATTACK = 744619; // smoothing, 15 ms
    static constexpr SLONG PRAVEL_STD_9_HF_EXP_REL = 37280; // smoothing, 300 ms
    static constexpr SLONG PRAVEL_FAST_9_LF_ATTACK = 930451; // smoothing, 12 ms
    static constexpr SLONG PRAVEL_FAST_9_LF_EXP_REL = 55918; // smoothing, 200 ms
    static constexpr SLONG PRAVEL_FAST_9_LMF_ATTACK = 930451; // smoothing, 12 ms
    static constexpr SLONG PRAVEL_FAST_9_LMF_EXP_REL = 74555; // smoothing, 150 ms
    static constexpr SLONG PRAVEL_FAST_9_HMF_ATTACK = 1593084; // smoothing, 7 ms
    static constexpr SLONG PRAVEL_FAST_9_HMF_EXP_REL = 111824; // smoothing, 100 ms
    static constexpr SLONG PRAVEL_FAST_9_HF_ATTACK = 3702498; // smoothing, 3 ms
    static constexpr SLONG PRAVEL_FAST_9_HF_EXP_REL = 111824; // smoothing, 100 ms
};

// The same step at 12000 per second, for the FX DSPs (bit pattern
// 0x3ED9267E9C9D7793, exactly twice the dynamics step).
constexpr double FX_TEN_DB_STEP_IN_FS = 0x1.9267E9C9D7793p-18;

struct sDSPRegisterValue
{
    UWORD mRegister;
    SLONG mValue;
};

constexpr int NUMBER_OF_DYN_PROC_INIT_COEFFICIENTS = 7;
// Start-up values of the FPGA dynamics processor's command registers, as
// its driver writes them; its other start-up registers are the driver's own.
extern const sDSPRegisterValue DYN_PROC_INIT_COEFFICIENTS[NUMBER_OF_DYN_PROC_INIT_COEFFICIENTS];

// e^(-1/480) in Q4.28, for register 0xE017 of the FPGA input processor.
constexpr SLONG INPUT_PROC_INIT_E017 = 267876797;
