// Constants of the FX rack's on-screen control units: the level at which
// the tap-delay meters light, the compressor types of the multiband
// compressors and the page names of the QRV1 reverb. Built at start-up,
// only read afterwards.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>

// Every delay's tap meter lights from -6 dB (1/256 dB).
constexpr SWORD FX_TAP_METER_STEP = -1536;

// One compressor type of the multiband compressors; the band attack and
// release settings apply only to types with manual times.
struct sMBCTypeInfo
{
    UBYTE Type;
    bool ManualTimes;
    QString Name;
};

constexpr int NUMBER_OF_MBC_TYPES = 6;
extern const sMBCTypeInfo MBC_TYPES[NUMBER_OF_MBC_TYPES];
// A copy of the type's entry; an index past the table is traced and gives
// type 0.
sMBCTypeInfo GetMBCType(int index);

// The QRV1 reverb's pages 0 to 4, and the name page 0 takes on program
// type 4.
constexpr int QRV1_PAGES = 5;
constexpr int QRV1_EMT_PROGRAM_TYPE = 4;
extern const QString QRV1_STANDARD_PAGE_NAMES[QRV1_PAGES];
extern const QString QRV1_EMT_FIRST_PAGE_NAME;
// The name of `page` for the program type; empty for a page past the last.
QString GetQRV1PageName(int programType, int page);
