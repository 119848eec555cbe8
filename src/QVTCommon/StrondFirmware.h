// The firmware the program carries for the remote I/O boxes: one row per
// board id and product type with the image, its size, the flash address
// the box keeps it at, the time allowed for a whole update and the version
// the image holds. The images are generated with the build (a fixed
// pattern of the rows' sizes); only their sizes drive an update.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

struct sAudioRackFirmware
{
    ULONG mBoardId;
    ULONG mProductType;
    const UBYTE *mImage; // null: the box cannot be updated
    ULONG mSize;
    ULONG mTimeout; // ms for the whole update
    ULONG mFlashAddress;
    char mVersion[4]; // two characters and two zero bytes
};

namespace StrondFirmware
{
constexpr int NUMBER_OF_ROWS = 19;
constexpr ULONG TIMEOUT_WITHOUT_ROW = 360000;
// Row 0 to 18, or null.
const sAudioRackFirmware *Row(int index);
} // namespace StrondFirmware
