// The vocabulary of the remote I/O link: the kinds of box a link carries,
// the constant table of boxes by the board id they report, and the card ids
// a box reports for its card slots. The numbers travel in box status
// messages and are kept as they are.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

enum eAudioRackProductType : ULONG
{
    PRODUCT_PX40 = 0,
    PRODUCT_PX2440 = 1,
    PRODUCT_PX2660W = 2,
    PRODUCT_PX_HUB = 3,
    PRODUCT_WK3612 = 4,
    PRODUCT_PX036 = 5,
    PRODUCT_Y2440 = 6,
    PRODUCT_Y2660W = 7,
    PRODUCT_YKREL = 8,
    PRODUCT_PX66 = 9,
    PRODUCT_NONE_FITTED = 10 // no box
};

// One row of the device table.
struct sAudioRackDevice
{
    UBYTE mBoardId;
    char mName[32];
    UBYTE mCards;
    UBYTE mInputs; // 128 stands for a hub's whole port range
    UBYTE mOutputs;
    ULONG mProductType;
};

namespace StrondVocabulary
{
constexpr int NUMBER_OF_DEVICE_ROWS = 19;
// The row of `index` (0 to 18), or null.
const sAudioRackDevice *DeviceRow(int index);
// The row of a board id a discovery reply carries, or null when the link
// does not take such a box.
const sAudioRackDevice *DeviceRowForBoardId(UBYTE boardId);
// Card ids a box reports.
constexpr UBYTE CARD_NOT_FITTED = 0;
constexpr UBYTE CARD_MIC_IN = 1;
constexpr UBYTE CARD_DIGITAL_IN = 3;
constexpr UBYTE CARD_DIGITAL_OUT = 4;
constexpr UBYTE CARD_MIC_IN_DELUXE = 7;
constexpr UBYTE CARD_PX66_MIC_IN = 18;
constexpr UBYTE CARD_PX66_MIC_LINE = 20;
} // namespace StrondVocabulary
