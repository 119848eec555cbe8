// The product and card vocabulary of the remote I/O link: what each kind of
// box carries, and which card ids are analogue or digital input cards. The
// numbers travel in box status messages, so they never change.
#include "QVTCommon/StrondStatusManager.h"

#include "JTNet/Core/Trace.h"

namespace StrondProductTypesDetail
{
struct sProduct
{
    int mCards;
    int mInputs;
    bool mLocalIO;
};

// By product type 0-9: PX40, PX2440, PX2660W, PX Hub, WK3612, PX036,
// Y-2440, Y-2660W, YKrel, PX66.
const sProduct PRODUCTS[] = {{4, 32, true},  {2, 16, true}, {2, 16, true}, {0, 128, false}, {4, 48, true},
                             {1, 0, true},   {2, 16, true}, {2, 16, true}, {0, 128, false}, {2, 16, true}};
constexpr ULONG NUMBER_OF_PRODUCTS = sizeof(PRODUCTS) / sizeof(PRODUCTS[0]);

const sProduct *Product(ULONG type)
{
    if (type < NUMBER_OF_PRODUCTS)
        return &PRODUCTS[type];
    if (type != cStrondStatusManager::PRODUCT_NONE)
        ERR_TRACE("Unhandled eAudioRackProductType %d", int(type));
    return nullptr;
}
} // namespace StrondProductTypesDetail

int cStrondStatusManager::GetNumberOfCards(ULONG productType)
{
    const auto *product = StrondProductTypesDetail::Product(productType);
    return product != nullptr ? product->mCards : 0;
}

int cStrondStatusManager::GetNumberOfInputs(ULONG productType)
{
    const auto *product = StrondProductTypesDetail::Product(productType);
    return product != nullptr ? product->mInputs : 0;
}

int cStrondStatusManager::GetNumberOfInputsPerCard(ULONG productType)
{
    const auto *product = StrondProductTypesDetail::Product(productType);
    return product != nullptr && product->mCards > 0 ? product->mInputs / product->mCards : 0;
}

bool cStrondStatusManager::HasLocalIO(ULONG productType)
{
    const auto *product = StrondProductTypesDetail::Product(productType);
    return product != nullptr && product->mLocalIO;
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

bool cStrondStatusManager::IsDigitalInputCard(UBYTE cardId) { return cardId == 3; }
