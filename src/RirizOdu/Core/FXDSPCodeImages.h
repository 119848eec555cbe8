// The DSP code images that an FX engine loads into its program memory, by
// the DSP code index of a program's definition. The images come with the
// FX DSP firmware; this table is the one place that names them, and until
// they are supplied each is a zero-filled image of its full length.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

struct sFXDSPCodeImage
{
    const char *mName;
    const ULONG *mWords;
    UWORD mLength;
};

namespace FXDSPCodeImages
{
constexpr ULONG NUMBER_OF_IMAGES = 33;
constexpr UWORD IMAGE_WORDS = 4096;
// What an engine takes of an image.
constexpr UWORD LOAD_WORDS = 1024;
constexpr ULONG FX_MUTE_CODE = 0;
constexpr ULONG FX_GENERIC_DLY_SUB_TS_CODE = 5;

// Index 0..32; any other answers null.
const sFXDSPCodeImage *GetImage(ULONG index);
} // namespace FXDSPCodeImages
