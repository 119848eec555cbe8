// Flag records of sockets, IP controllers and GPIO units, which both the
// rack's and the surface's filters hold (one bool per item; a set flag keeps
// the item out of a recall).
#pragma once

#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"

// One socket: its preamp settings.
struct sIOSceneSafeRecallFilter
{
    KV_SCENE_SAFE_RECORD_OPERATIONS(sIOSceneSafeRecallFilter)
    bool mPreamp = false;
};
static_assert(sizeof(sIOSceneSafeRecallFilter) == 1, "socket record is 1 flag");

// The IP controllers of one unit, 16 of each model; the unit's controller
// holder gives manager k flag k in this order.
struct sIPControllersSceneSafeRecallFilter
{
    static constexpr int NUMBER_PER_MODEL = 16;
    KV_SCENE_SAFE_RECORD_OPERATIONS(sIPControllersSceneSafeRecallFilter)
    bool mNR5[NUMBER_PER_MODEL] = {};
    bool mNR9[NUMBER_PER_MODEL] = {};
    bool mNR2[NUMBER_PER_MODEL] = {};
};
static_assert(sizeof(sIPControllersSceneSafeRecallFilter) == 48, "IP controller record is 48 flags");

// One GPIO unit: inputs 1 to 8 (soft switch settings), outputs 1 to 8 (LEDs).
struct sGPIOControllerSceneSafeRecallFilter
{
    KV_SCENE_SAFE_RECORD_OPERATIONS(sGPIOControllerSceneSafeRecallFilter)
    bool mInput[8] = {};
    bool mOutput[8] = {};
};
static_assert(sizeof(sGPIOControllerSceneSafeRecallFilter) == 16, "GPIO record is 16 flags");

// Copies `count` records of one byte-flag type to or from a byte run, one
// byte per flag in member order; the writer writes 0 or 1, the reader reads
// with UBYTEToBool. Shared by the message and stream forms of both filters.
namespace SceneSafeFlagRuns
{
void Write(const void *records, int bytes, UBYTE *out);
void Read(void *records, int bytes, const UBYTE *in);
template <typename T> void Write(const T &record, UBYTE *&out)
{
    Write(&record, int(sizeof(T)), out);
    out += sizeof(T);
}
template <typename T> void Read(T &record, const UBYTE *&in)
{
    Read(&record, int(sizeof(T)), in);
    in += sizeof(T);
}
template <typename T, int N> void Write(const T (&records)[N], UBYTE *&out)
{
    Write(records, int(sizeof(T)) * N, out);
    out += sizeof(T) * N;
}
template <typename T, int N> void Read(T (&records)[N], const UBYTE *&in)
{
    Read(records, int(sizeof(T)) * N, in);
    in += sizeof(T) * N;
}
} // namespace SceneSafeFlagRuns
