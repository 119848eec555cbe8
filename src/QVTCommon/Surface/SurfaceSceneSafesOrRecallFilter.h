// The control surface's complete filter: every surface area's flag
// records. One instance is the surface's global scene safes, a role's
// filter, a surface scene's recall filter or the scope of a scene update.
// It holds no mixer configuration.
#pragma once

#include "QVTCommon/RirizOdu/IOSceneSafeRecallFilters.h"
#include "QVTCommon/Surface/SurfaceSceneSafeRecallFilters.h"

#include <type_traits>

class cJTNetMessage;
class QIODevice;

class cSurfaceSceneSafesOrRecallFilter
{
public:
    static constexpr int NUMBER_OF_SOFT_KEYS = 26;
    static constexpr int NUMBER_OF_MIDI_STRIPS = 32;
    // 0 to 7 the surface's analogue inputs, 8 to 39 the PX5/6 link, 40 to
    // 167 I/O port 4, 168 to 295 I/O port 5.
    static constexpr int NUMBER_OF_SOCKETS = 296;
    static constexpr int NUMBER_OF_GPIO_UNITS = 8;
    static constexpr int MESSAGE_LENGTH = 576;
    static constexpr UBYTE STREAM_VERSION = 9;
    static constexpr UBYTE STREAM_END_BYTE = 146;
    static int GetStreamBlockLength(int version);

    cSurfaceSceneSafesOrRecallFilter() { Reset(); }

    void Reset();
    bool AreAnyFiltersSet() const;
    void Or(const cSurfaceSceneSafesOrRecallFilter &other);
    bool operator==(const cSurfaceSceneSafesOrRecallFilter &other) const;
    bool operator!=(const cSurfaceSceneSafesOrRecallFilter &other) const { return !(*this == other); }

    static int GetMessageLength() { return MESSAGE_LENGTH; }
    // Writes the 576 bytes at `offset` and advances it; the caller sizes
    // the message.
    void AddSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message, int &offset) const;
    // Reads them from `offset` and advances it. A payload shorter than
    // offset + 576 changes nothing, is traced and gives false.
    bool GetSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message, int &offset);

    sSurfaceOtherSceneSafeRecallFilters mOther;
    sSoftkeySceneSafeRecallFilters mSoftKeys[NUMBER_OF_SOFT_KEYS];
    sMIDIStripSceneSafeRecallFilters mMIDIStrips[NUMBER_OF_MIDI_STRIPS];
    sIOSceneSafeRecallFilter mSockets[NUMBER_OF_SOCKETS];
    sIPControllersSceneSafeRecallFilter mIPControllers;
    sSoftRotarySceneSafeRecallFilters mSoftRotaries;
    sGPIOControllerSceneSafeRecallFilter mGPIO[NUMBER_OF_GPIO_UNITS];
};
static_assert(sizeof(cSurfaceSceneSafesOrRecallFilter) == 576, "the surface filter is 576 flags");

// The versioned stream form: version 9 written, versions 1 to 9 read.
QIODevice &operator<<(QIODevice &device, const cSurfaceSceneSafesOrRecallFilter &filter);
QIODevice &operator>>(QIODevice &device, cSurfaceSceneSafesOrRecallFilter &filter);
// The reader behind operator>>: false for a bad version byte or a short
// block (the flags unchanged), true once the block was decoded.
bool ReadSurfaceSceneSafesOrRecallFilter(QIODevice &device, cSurfaceSceneSafesOrRecallFilter &filter);
