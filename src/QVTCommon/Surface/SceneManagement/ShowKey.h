// Names one stored show: its name, where it lives, its size and the time it
// was stored. A plain value.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>

enum eShowLocation : int
{
    SHOW_LOCATION_FACTORY = 0,
    SHOW_LOCATION_USER = 1,
    SHOW_LOCATION_USB = 2,
    SHOW_LOCATION_INVALID = 3,
    SHOW_LOCATION_INTERNAL = 4
};

struct sShowKey
{
    sShowKey() = default;
    sShowKey(const QString &name, eShowLocation location, UWORD sizeKB, const QString &time)
        : mName(name)
        , mLocation(location)
        , mSizeKB(sizeKB)
        , mTime(time)
    {
    }

    bool operator==(const sShowKey &other) const
    {
        return mName == other.mName && mLocation == other.mLocation && mSizeKB == other.mSizeKB &&
               mTime == other.mTime;
    }

    // Whether a's name, in lower case, orders before b's; sorts show lists.
    static bool CaseInsensitiveShowCompare(const sShowKey &a, const sShowKey &b)
    {
        return a.mName.toLower() < b.mName.toLower();
    }

    QString mName;
    eShowLocation mLocation = SHOW_LOCATION_INTERNAL;
    UWORD mSizeKB = 0;
    QString mTime;
};
