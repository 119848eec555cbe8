// The surface's digital input and output pairs: its two local AES input
// pairs, whose SRC bypass switches the AES input converters of the local
// preamp driver, and the digital inputs and outputs of a remote I/O
// expander on its own link or on an option slot's link card, one object
// per stereo pair, whose settings go to the link driver.
//
// Create and delete under the dispatch lock; dispatch thread only.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/PX40DigitalIO.h"
#include "QVTCommon/StrondDigitalIODriverBase.h"

class cNonVolatileStorageManager;
class cStrondDriverBase;
class cSurfaceMicPreDriver;

class cSurfaceDigitalInputDriver : public cDigitalInputDriverBase
{
public:
    static constexpr int NUMBER_OF_INPUTS = 2;
    cSurfaceDigitalInputDriver(cSurfaceMicPreDriver *micPre, cNonVolatileStorageManager &storage);
    ~cSurfaceDigitalInputDriver() override;
    void SetSRCBypass(UWORD number, bool bypass) override;
    cPX40DigitalInput *GetPX40DigitalInput(UWORD number) const override;

private:
    cSurfaceMicPreDriver *mMicPre;
    tNetObjectPtr<cPX40DigitalInput> mInputs[NUMBER_OF_INPUTS];
};

class cSurfaceStrondDigitalInputDriver : public cStrondDigitalInputDriverBase
{
public:
    cSurfaceStrondDigitalInputDriver(cStrondDriverBase *link, cNonVolatileStorageManager &storage,
                                     const char *nameFormat, UWORD channels);
};

class cSurfaceStrondDigitalOutputDriver : public cStrondDigitalOutputDriverBase
{
public:
    cSurfaceStrondDigitalOutputDriver(cStrondDriverBase *link, cNonVolatileStorageManager &storage,
                                      const char *nameFormat, UWORD channels);
};
