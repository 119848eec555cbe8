#include "Constants/DSPTimeConstants.h"

const sDSPRegisterValue DYN_PROC_INIT_COEFFICIENTS[NUMBER_OF_DYN_PROC_INIT_COEFFICIENTS] = {
    {0xE00A, 267040989}, // e^(-1/192)
    {0xE012, 5119},
    {0xE017, 9320672},
    {0xE018, 259114784}, // 0x10000000 less register 0xE017
    {0xE00B, 2122},
    {0xE00D, 34887239 - 36673696}, // ln(8)/16, less 36673696
    {0xE011, -77261934}, // ln(0.01)/16: -40 dB
};
