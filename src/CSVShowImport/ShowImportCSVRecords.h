// The records a show import file yields: one per valid source row and one
// per valid input channel row.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>

class cShowImportCSVInputSource
{
public:
    ULONG mLineNumber = 0;
    int mSocketLocation = 0; // cSocket::eSocketLocation
    int mIndex = 0;          // "Index" minus 1
    int mSocket = 0;         // "Socket No" minus 1
    int mGain = 0;           // dB
    bool mPad = false;
    bool mPhantomPower = false;
    bool mSafe = false;
};

class cShowImportCSVInputChannel
{
public:
    ULONG mLineNumber = 0;
    int mChannelNumber = 0; // "Number" minus 1
    QString mName;
    int mColour = 0;        // eLCDBacklightColours
    int mSource = -1;       // "Source" minus 1; -1 for no source
    int mActiveInputSource = 1; // eActiveInputSource: always source A
};
