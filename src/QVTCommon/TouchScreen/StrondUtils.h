// Display texts of the remote I/O vocabulary: box models and card ids.
// Header-only: any layer above QVTCommon may show them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/StrondProductTypes.h"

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
} // namespace StrondUtils
