// Display texts of the remote I/O vocabulary: box models, card ids,
// locations and box slots, and the I/O port of an option-card location.
// Header-only: any layer above QVTCommon may show them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/StrondProductTypes.h"
#include "QVTCommon/StrondStatusManager.h"

#include <QString>

namespace StrondUtils
{
// "PX40", "PX240", "PX260-W", "WK3612", "PX036", "PX66"; "Unknown" for any
// other type.
inline QString GetPXUnitTypeString(eAudioRackProductType type)
{
    switch (ULONG(type))
    {
    case 0: return QStringLiteral("PX40");
    case 1: return QStringLiteral("PX240");
    case 2: return QStringLiteral("PX260-W");
    case 4: return QStringLiteral("WK3612");
    case 5: return QStringLiteral("PX036");
    case 9: return QStringLiteral("PX66");
    default: return QStringLiteral("Unknown");
    }
}

// The card of an id 0-20; "Card not recognised" above.
inline QString GetStrondCardDescription(UBYTE card)
{
    static const char *const CARDS[] = {"Not Fitted",      "KT-IN-A",        "KT-OUT-A",
                                        "KT-IN-D",         "KT-OUT-D",       "Card not recognised",
                                        "Sarvel Line Out", "Sarvel Mic Pre", "Card not recognised",
                                        "PX240 IO",        "PX260-W IO",     "WK3612 IO",
                                        "PX036 Out",       "PX240 IO",       "Card not recognised",
                                        "PX036 Out",       "WK3612 IO",      "PX260-W IO",
                                        "PX66 Input",      "PX66 Output",    "PX66 Input + Output"};
    return QString::fromLatin1(card < sizeof CARDS / sizeof CARDS[0] ? CARDS[card] : "Card not recognised");
}

// "VodAzuv", "VodAzuv I/O Port 1" ... "Surface I/O Port 5"; "Unknown"
// (traced) above location 6.
inline QString GetStrondLocationString(cStrondStatusManager::eStrondLocation location)
{
    return QString::fromLatin1(cStrondStatusManager::GetLocationDisplayName(int(location)));
}

// The box slot's name at a location ("PX 1/2 Primary" ...); "Unknown"
// (traced) above slot 9.
inline QString GetStrondDeviceString(cStrondStatusManager::eStrondLocation location,
                                     cStrondStatusManager::eStrondDevice device)
{
    return QString::fromLatin1(cStrondStatusManager::GetDeviceDisplayName(int(location), ULONG(device)));
}

// The location's name, a blank and the slot's name.
inline QString GetStrondPortDescription(cStrondStatusManager::eStrondLocation location,
                                        cStrondStatusManager::eStrondDevice device)
{
    return QStringLiteral("%1 %2").arg(GetStrondLocationString(location), GetStrondDeviceString(location, device));
}

// The I/O port (0 to 4) an option-card location sits on: locations 1-3 the
// rack's ports 0-2, 5 and 6 the surface's ports 3 and 4. Any other location
// is traced and gives 0.
inline int GetIOPortNumberForStrondLocation(cStrondStatusManager::eStrondLocation location)
{
    switch (location)
    {
    case cStrondStatusManager::LOCATION_VODAZUV_PORT_1: return 0;
    case cStrondStatusManager::LOCATION_VODAZUV_PORT_2: return 1;
    case cStrondStatusManager::LOCATION_VODAZUV_PORT_3: return 2;
    case cStrondStatusManager::LOCATION_SURFACE_PORT_4: return 3;
    case cStrondStatusManager::LOCATION_SURFACE_PORT_5: return 4;
    default: ERR_TRACE("PX Port is not on an I/O Port"); return 0;
    }
}
} // namespace StrondUtils
