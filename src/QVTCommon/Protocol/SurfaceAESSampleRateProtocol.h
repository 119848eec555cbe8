// The sample rate of the surface's AES inputs and outputs, one byte on the
// wire of "Surface AES Sample Rate"; the two lower rates run through the
// sample-rate converters, 96 kHz bypasses them.
#pragma once

enum eAESSampleRate : int
{
    AES_SAMPLE_RATE_44K1_SRC = 0,
    AES_SAMPLE_RATE_48K_SRC = 1,
    AES_SAMPLE_RATE_96K_SRC_BYPASS = 2
};
