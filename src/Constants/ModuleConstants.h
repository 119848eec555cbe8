// Library file markers and single constants of the timing diagnostics and
// the rack's MIDI input.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QtGlobal>

#include <atomic>

class QString;

// A library starts at each line equal to this, compared as a whole line.
extern const QString LIBRARY_RECORD_MARKER;
// First line of one library's data, followed by the data version in hex.
extern const QString LIBRARY_DATA_VERSION_MARKER;
constexpr int LIBRARY_DATA_VERSION = 2;

// Start of the timing diagnostics' clock, in ms since the epoch, taken
// during static initialisation. The timing diagnostics class takes it by
// deriving from this record and may reset it; any thread may read it.
struct sTimingDiagnosticsStart
{
    static std::atomic<qint64> mStartTime;
};

// The rack's MIDI input stores a bank select only below this value. The
// MIDI manager takes it by deriving from this record.
struct sStageBoxMIDIManagerConstants
{
    static constexpr UBYTE MAX_NUMBER_BANK_SELECTS = 4;
};
