/*
 * Builds the filter's net object with itself as the receiver of coefficients, so settings run from
 * the net object to its unit and come back here as five words a band.
 */
#include "RirizOdu/Core/ParametricEQ/SideChainPEQDriver.h"

#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQNetObject.h"

cSideChainPEQDriver::cSideChainPEQDriver(const char *name, const sSideChainPEQSettings &settings,
                                         ULONG coefficientBase, cFPGAAudioProc *processor,
                                         cNonVolatileStorageManager &storage)
    : mCoefficientBase(coefficientBase), mProcessor(processor)
{
    // The base and processor are already set at this point, so UpdateCoefficients can be called
    // while the net object is being built.
    mAudioObject = new cSideChainPEQNetObject(name, settings, this, storage);
}

cSideChainPEQDriver::~cSideChainPEQDriver()
{
    DestroyAudioObject();
}

cSideChainPEQNetObject *cSideChainPEQDriver::GetNetObject() const
{
    return static_cast<cSideChainPEQNetObject *>(mAudioObject);
}

void cSideChainPEQDriver::UpdateCoefficients(unsigned char band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4)
{
    // With a base of 100, band 2 starts at 110. The sum is cut to a UWORD, so it has to stay
    // within 65535.
    if (mProcessor)
        mProcessor->WriteSection(UWORD(mCoefficientBase + 5u * band), c0, c1, c2, c3, c4);
}

void cSideChainPEQDriver::SetRecallFilter(bool safe)
{
    if (GetNetObject())
        GetNetObject()->SetRecallFilter(safe);
}

void cSideChainPEQDriver::Reset()
{
    if (GetNetObject())
        GetNetObject()->Reset();
}
