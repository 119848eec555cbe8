// The wire contract of the rack's "Input to Matrix Proxy": the input
// mixer's sends from its 128 inputs to the 64 matrices, which the input
// mixer's own parameter space has no room for. Four blocks of one parameter
// per input and mix bus (block + 64 x input + mix); payloads as the input
// mixer's (InputMixerProtocol.h).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MixerBlocksProtocol.h"

namespace InputToMatrixProxyProtocol
{
inline constexpr char OBJECT_NAME[] = "Input to Matrix Proxy";
constexpr UWORD NUMBER_OF_PARAMETERS = 0x8000; // methods 0x1000 to 0x8FFF
// 128 inputs x 64 mixes
constexpr int BLOCK_SIZE = InputMixerProtocol::NUMBER_OF_INPUTS * MixerBlocksProtocol::NUMBER_OF_MIXES;

constexpr UWORD MATRIX_ON = 0x1000;
constexpr UWORD MATRIX_PRE = 0x3000;
constexpr UWORD MATRIX_GAIN = 0x5000; // gain word [, fade frames]
constexpr UWORD MATRIX_PAN = 0x7000;  // position, at the left bus of a stereo matrix

constexpr UWORD MatrixOn(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(MATRIX_ON, input, mix); }
constexpr UWORD MatrixPre(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(MATRIX_PRE, input, mix); }
constexpr UWORD MatrixGain(int input, int mix)
{
    return MixerBlocksProtocol::PerChannelAndMix(MATRIX_GAIN, input, mix);
}
constexpr UWORD MatrixPan(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(MATRIX_PAN, input, mix); }
} // namespace InputToMatrixProxyProtocol
