// The device manager's share of the link vocabulary: the names of link
// commands, card ids and the reasons a box is dropped, and what each kind
// of box does on the link.
#include "QVTCommon/StrondDeviceManager.h"

#include "QVTCommon/StrondProductTypes.h"
#include "QVTCommon/StrondStatusManager.h"

#include <cstdio>

namespace StrondDeviceManagerVocabularyDetail
{
const char *const COMMANDS[] = {"Reserved, No Command",
                                "Soft Reset",
                                "Discovery",
                                "Assign ID",
                                "Unused",
                                "Enter Update Mode",
                                "Update Data",
                                "Set Device Config",
                                "Get Device Status",
                                "Mic Pre Settings",
                                "Channel Names",
                                "Remote MIIM Command",
                                "Discovery Reply",
                                "Assign ID Reply",
                                "Confirmation Message",
                                "MIIM Reply",
                                "Device Poke",
                                "Device Status Message",
                                "Channel Names Checksum",
                                "Set MAC Address",
                                "Set SRC Bypass",
                                "Set Digital Output rate",
                                "Configure Line Out",
                                "Deluxe Mic Pre Settings",
                                "Read Reg Request",
                                "Read Reg Data",
                                "PX Hub Status Message",
                                "LCD Data",
                                "LCD Brightness",
                                "Get WK Status",
                                "Write reg",
                                "Gain share message1",
                                "Gain share message2",
                                "Has mic pre",
                                "Pad share message1",
                                "Pad share message2",
                                "PP share message1",
                                "PP share message2",
                                "Set IO Card type",
                                "Invalid command"};
const char *const CARDS[] = {"Not Fitted",      "Mic In",          "Line Out",         "Digital In",
                             "Digital Out",     "Mic In DLX -Old", "Line Out DLX",     "Mic In DLX",
                             "Reserved",        "PX2440 IO",       "PX2660 IO",        "WK3612 IO",
                             "PX036",           "PX2440 Type2 IO", "PX2440 Type2B IO", "PX036 Type2",
                             "WK3612 Type2 IO", "PX2660 Type2 IO", "PX66 Mic In",      "PX66 Line Out",
                             "PX66 Mic/Line",   "Invalid"};
const char *const REASONS[] = {"Lost link",
                               "Lost redundant link",
                               "Cascaded device",
                               "Timed out",
                               "Soft reset",
                               "Update complete",
                               "Redundant mode enabled",
                               "Lost upstream PX Hub",
                               "Lost link on PX Hub",
                               "Update timed out",
                               "Lost link to PX Hub",
                               "Assign ID message timed out",
                               "Discovery reply from same MAC address"};

template <size_t N> void Name(const char *const (&table)[N], size_t index, const char *beyond, char *buffer,
                              size_t size)
{
    if (buffer == nullptr || size == 0)
        return;
    std::snprintf(buffer, size, "%s", index < N ? table[index] : beyond);
}
} // namespace StrondDeviceManagerVocabularyDetail

void cStrondDeviceManager::GetCommandString(UBYTE command, char *buffer, size_t size)
{
    using namespace StrondDeviceManagerVocabularyDetail;
    Name(COMMANDS, command, "Invalid Command", buffer, size);
}

void cStrondDeviceManager::GetCardDescriptionString(UBYTE cardId, char *buffer, size_t size)
{
    using namespace StrondDeviceManagerVocabularyDetail;
    Name(CARDS, cardId, "Invalid Card ID", buffer, size);
}

void cStrondDeviceManager::GetDisconnectReasonString(eDisconnectReason reason, char *buffer, size_t size)
{
    using namespace StrondDeviceManagerVocabularyDetail;
    Name(REASONS, reason, "Unknown reason", buffer, size);
}

int cStrondDeviceManager::GetNumberOfInputsPerCard(ULONG productType) const
{
    return cStrondStatusManager::GetNumberOfInputsPerCard(productType);
}

int cStrondDeviceManager::GetNumberOfOutputsPerCard(ULONG productType) const
{
    return cStrondStatusManager::GetNumberOfOutputsPerCard(productType);
}

bool cStrondDeviceManager::HasLocalIO(ULONG productType) { return cStrondStatusManager::HasLocalIO(productType); }

bool cStrondDeviceManager::IsHubDevice(ULONG productType)
{
    return productType == PRODUCT_PX_HUB || productType == PRODUCT_WK3612;
}

bool cStrondDeviceManager::IsCascadableDevice(ULONG productType)
{
    return productType == PRODUCT_PX2440 || productType == PRODUCT_PX2660W || productType == PRODUCT_PX036 ||
           productType == PRODUCT_PX66;
}

bool cStrondDeviceManager::IsStrondMessageDevice(ULONG productType)
{
    return productType <= PRODUCT_PX66 && productType != PRODUCT_WK3612 && productType != PRODUCT_YKREL;
}

bool cStrondDeviceManager::IsWKMessageDevice(ULONG productType) { return productType == PRODUCT_WK3612; }

bool cStrondDeviceManager::HasLCDs(ULONG productType) { return productType == PRODUCT_Y2660W; }

bool cStrondDeviceManager::IsOtherMakerDevice(ULONG productType)
{
    return productType == PRODUCT_Y2440 || productType == PRODUCT_Y2660W || productType == PRODUCT_YKREL;
}
