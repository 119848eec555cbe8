// The product and card vocabulary of the remote I/O link: what each kind of
// box carries, and which card ids are analogue or digital input cards. The
// numbers travel in box status messages, so they never change.
#include "QVTCommon/StrondProductTypes.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/StrondStatusManager.h"

namespace StrondProductTypesDetail
{
// Board id, name, cards, inputs, outputs, product type; in the order boxes
// are looked up by board id.
const sAudioRackDevice DEVICES[StrondVocabulary::NUMBER_OF_DEVICE_ROWS] = {
    {0, "PX-40 Proto", 4, 32, 32, PRODUCT_PX40},      {1, "PX-40", 4, 32, 32, PRODUCT_PX40},
    {2, "PX-40 sch 1.1", 4, 32, 32, PRODUCT_PX40},    {4, "PX-2440", 2, 16, 8, PRODUCT_PX2440},
    {44, "PX-2440LE", 2, 16, 8, PRODUCT_PX2440},      {8, "PX Hub Proto", 0, 128, 128, PRODUCT_PX_HUB},
    {9, "PX Hub", 0, 128, 128, PRODUCT_PX_HUB},       {12, "PX-2660W", 2, 16, 4, PRODUCT_PX2660W},
    {36, "PX-2660WLCD", 2, 16, 4, PRODUCT_PX2660W},   {16, "Y-2440", 2, 16, 8, PRODUCT_Y2440},
    {20, "Y-2660W", 2, 16, 4, PRODUCT_Y2660W},        {32, "Y-2660WLCD", 2, 16, 4, PRODUCT_Y2660W},
    {33, "Y-2660WLCD", 2, 16, 4, PRODUCT_Y2660W},     {24, "Y-2660FLCD", 2, 16, 4, PRODUCT_Y2660W},
    {29, "YKrel", 0, 128, 128, PRODUCT_YKREL},        {40, "PX-036", 1, 0, 16, PRODUCT_PX036},
    {48, "WK-3612", 4, 48, 16, PRODUCT_WK3612},       {49, "WK-3612", 4, 48, 16, PRODUCT_WK3612},
    {84, "ZPX-66", 2, 16, 16, PRODUCT_PX66}};

// The row that stands for each product type 0 to 9.
const int REPRESENTATIVE_ROW[PRODUCT_NONE_FITTED] = {0, 3, 7, 5, 16, 15, 9, 10, 14, 18};

// Type 10 is an empty slot and silent; anything beyond is a fault.
const sAudioRackDevice *Representative(ULONG type)
{
    if (type < PRODUCT_NONE_FITTED)
        return &DEVICES[REPRESENTATIVE_ROW[type]];
    if (type != PRODUCT_NONE_FITTED)
        ERR_TRACE("Unhandled eAudioRackProductType %d", int(type));
    return nullptr;
}

// Hubs and YKrel span the whole port range without cards of their own.
bool HasCards(ULONG type) { return type != PRODUCT_PX_HUB && type != PRODUCT_YKREL; }
} // namespace StrondProductTypesDetail

const sAudioRackDevice *StrondVocabulary::DeviceRow(int index)
{
    return index >= 0 && index < NUMBER_OF_DEVICE_ROWS ? &StrondProductTypesDetail::DEVICES[index] : nullptr;
}

const sAudioRackDevice *StrondVocabulary::DeviceRowForBoardId(UBYTE boardId)
{
    for (const sAudioRackDevice &row : StrondProductTypesDetail::DEVICES)
        if (row.mBoardId == boardId)
            return &row;
    return nullptr;
}

const sAudioRackDevice *cStrondStatusManager::GetAudioRackDevice(ULONG productType)
{
    return StrondProductTypesDetail::Representative(productType);
}

int cStrondStatusManager::GetNumberOfCards(ULONG productType)
{
    const sAudioRackDevice *row = StrondProductTypesDetail::Representative(productType);
    return row != nullptr ? row->mCards : 0;
}

int cStrondStatusManager::GetNumberOfInputs(ULONG productType)
{
    const sAudioRackDevice *row = StrondProductTypesDetail::Representative(productType);
    return row != nullptr ? row->mInputs : 0;
}

int cStrondStatusManager::GetNumberOfOutputs(ULONG productType)
{
    const sAudioRackDevice *row = StrondProductTypesDetail::Representative(productType);
    return row != nullptr ? row->mOutputs : 0;
}

int cStrondStatusManager::GetNumberOfInputsPerCard(ULONG productType)
{
    const sAudioRackDevice *row = StrondProductTypesDetail::Representative(productType);
    return row != nullptr && row->mCards > 0 && StrondProductTypesDetail::HasCards(productType)
               ? row->mInputs / row->mCards
               : 0;
}

sStrondTrimReset cStrondStatusManager::GetTrimReset(int location, const sStrondDeviceStatus &status)
{
    sStrondTrimReset reset;
    reset.mLocation = UBYTE(location);
    reset.mInputsPerCard = UBYTE(GetNumberOfInputsPerCard(status.mProductType));
    // A product may name more cards than the status carries ids for.
    const int cards = GetNumberOfCards(status.mProductType);
    reset.mNumberOfCards = UBYTE(cards < 0 ? 0 : cards < CARDS_PER_BOX ? cards : CARDS_PER_BOX);
    reset.mFirstInputOffset = status.mInputStart;
    for (int card = 0; card < reset.mNumberOfCards; ++card)
        reset.mDigitalAssistance[card] = CardHasDigitalAssistance(status.mCardIds[card]);
    return reset;
}

int cStrondStatusManager::GetNumberOfOutputsPerCard(ULONG productType)
{
    const sAudioRackDevice *row = StrondProductTypesDetail::Representative(productType);
    return row != nullptr && row->mCards > 0 && StrondProductTypesDetail::HasCards(productType)
               ? row->mOutputs / row->mCards
               : 0;
}

bool cStrondStatusManager::HasLocalIO(ULONG productType)
{
    switch (productType)
    {
    case PRODUCT_PX40:
    case PRODUCT_PX2440:
    case PRODUCT_PX2660W:
    case PRODUCT_WK3612:
    case PRODUCT_PX036:
    case PRODUCT_Y2440:
    case PRODUCT_Y2660W:
    case PRODUCT_PX66: return true;
    default: return false;
    }
}

bool cStrondStatusManager::IsAnalogueInputCard(UBYTE cardId)
{
    switch (cardId)
    {
    case 1:
    case 7:
    case 9:
    case 10:
    case 11:
    case 13:
    case 16:
    case 17:
    case 18:
    case 20: return true;
    default: return false;
    }
}

bool cStrondStatusManager::IsDigitalInputCard(UBYTE cardId) { return cardId == StrondVocabulary::CARD_DIGITAL_IN; }

bool cStrondStatusManager::CardHasDigitalAssistance(UBYTE cardId)
{
    switch (cardId)
    {
    case 1:
    case 9:
    case 11:
    case 13:
    case 16:
    case 18:
    case 20: return true;
    default: return false;
    }
}
