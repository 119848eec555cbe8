// The wire contract of the rack's "Monitor Manager": for each of PAFL buses
// 0 and 1 one listen source on parameter 0x1000 + bus. A source is the point
// byte, then by point: 1-11 (channel points) the audio channel type, the
// first and the last channel number; 16-23 (dynamics band points) the first
// and the last dynamics unit; 12-15 (FX points) the FX unit; any other point
// nothing more. Shared by the rack's manager and the touch screen's listen
// manager that links to it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

// Where a listen (PAFL) bus picks up its signal.
enum eMonitorSourcePoint : UBYTE
{
    MONITOR_OFF = 0,
    MONITOR_HPF = 1,
    MONITOR_LPF = 2,
    MONITOR_PREAMP = 3,
    MONITOR_TRIM = 4,
    MONITOR_GATE_SC_FILTER = 5,
    MONITOR_GATE = 6,
    MONITOR_INSERT_RETURN = 7,
    MONITOR_PEQ = 8,
    MONITOR_GEQ = 9,
    MONITOR_COMP_SC_FILTER = 10,
    MONITOR_COMP = 11,
    MONITOR_FX_POINT_1 = 12,
    MONITOR_FX_POINT_2 = 13,
    MONITOR_FX_POINT_3 = 14,
    MONITOR_FX_POINT_4 = 15,
    MONITOR_MBC_BAND_1 = 16,
    MONITOR_MBC_BAND_2 = 17,
    MONITOR_MBC_BAND_3 = 18,
    MONITOR_MBC_BAND_4 = 19,
    MONITOR_DYNEQ_BAND_1 = 20,
    MONITOR_DYNEQ_BAND_2 = 21,
    MONITOR_DYNEQ_BAND_3 = 22,
    MONITOR_DYNEQ_BAND_4 = 23,
};

// What kind of channel a processing point belongs to, as the listen sources
// and the side-chain selects name it.
enum eAudioChannelType : UBYTE
{
    AUDIO_CHANNEL_INPUT = 0,
    AUDIO_CHANNEL_FX_RETURN = 1,
    AUDIO_CHANNEL_MIX = 2,
    AUDIO_CHANNEL_MONITOR = 3,
    AUDIO_CHANNEL_OTHER = 4,
};

namespace MonitorManagerProtocol
{
inline constexpr char OBJECT_NAME[] = "Monitor Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 2;
constexpr UWORD PARAM_SOURCE = 0x1000; // + PAFL bus
constexpr int NUMBER_OF_LISTEN_BUSES = 2;

// The three families of listen points.
constexpr bool IsChannelPoint(UBYTE point) { return point >= MONITOR_HPF && point <= MONITOR_COMP; }
constexpr bool IsFXPoint(UBYTE point) { return point >= MONITOR_FX_POINT_1 && point <= MONITOR_FX_POINT_4; }
constexpr bool IsBandPoint(UBYTE point) { return point >= MONITOR_MBC_BAND_1 && point <= MONITOR_DYNEQ_BAND_4; }

// The bytes a source takes on the wire for its point.
constexpr int SourceLength(UBYTE point)
{
    return IsChannelPoint(point) ? 4 : IsBandPoint(point) ? 3 : IsFXPoint(point) ? 2 : 1;
}
} // namespace MonitorManagerProtocol
