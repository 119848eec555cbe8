// The user interface's mirror of the inputs' active sources, "Active Input
// Channel Manager": its name and parameter numbers. Its peer is the rack's
// "Channel Mapper" (ChannelMapperProtocol.h).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ActiveInputChannelProtocol
{
inline constexpr char OBJECT_NAME[] = "Active Input Channel Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 3;

constexpr UWORD P_ACTIVE_INPUT_SOURCES = 0x1000;     // 128 bytes, byte n = source of input n
constexpr UWORD P_SET_ALL_ACTIVE_INPUT_SOURCE = 0x1001; // u8 source
constexpr UWORD P_SET_CHANNEL_ACTIVE_INPUT_SOURCE = 0x1002; // u8 channel, u8 source
constexpr int NUMBER_OF_INPUT_CHANNELS = 128;
} // namespace ActiveInputChannelProtocol
