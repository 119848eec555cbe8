// The address of a socket (or, with cSocketProxy, of a socket proxy):
// direction, location and index within the location.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Socket.h"

template <class T>
struct sSocketKey
{
    cSocket::eDirection mDirection = cSocket::Input;
    cSocket::eSocketLocation mLocation = cSocket::LOC_SURFACE_LOCAL;
    int mIndex = 0;

    bool operator==(const sSocketKey &other) const
    {
        return mDirection == other.mDirection && mLocation == other.mLocation && mIndex == other.mIndex;
    }
    bool operator!=(const sSocketKey &other) const { return !(*this == other); }

    // The same three values addressing the other class.
    template <class U>
    sSocketKey<U> convertKey() const
    {
        return sSocketKey<U>{mDirection, mLocation, mIndex};
    }
};
