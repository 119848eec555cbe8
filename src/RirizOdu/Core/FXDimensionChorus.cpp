// The dimension chorus: six fixed voicings and the direct signal switch
// between insert and send/return use.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"

namespace FXDimensionChorusDetail
{
// Per voicing: R+0, C+0, C+5 and C+7 (0: not written), R+4, R+5.
struct sVoicing
{
    ULONG mR0, mC0, mC5C7, mR4, mR5;
};
constexpr sVoicing VOICINGS[6] = {{163, 104, 0, 0, 0},
                                  {1200, 122, 320, 0xFFC00001, 0x399999},
                                  {1680, 157, 181, 0xFFC00001, 0x399999},
                                  {1440, 244, 181, 0xFFC00001, 0x399999},
                                  {960, 279, 197, 0xFFB33334, 0x4CCCCC},
                                  {1440, 286, 320, 0xFF99999B, 0x666665}};
} // namespace FXDimensionChorusDetail

void cFXManagerDriver::DimensionConstIni()
{
    WriteX(mEngineControlAddr, 0);
    // This program's slot 2 points at the eighth region.
    WriteXWords(mXParamTableBase, {mFXNum & 1u, mPEQCoeffBase, mRegions[8], mRegions[3], mRegions[4], mRegions[5],
                                   mRegions[6], mRegions[7], 0, 0, 0, 0, 0});
    WriteYWords(mYCoeffBase, {279, 0, 279, 0x800000, 279, 384, 17, 384, 17, 0x259DB2, 0xFFFFFFF8, 8, 0xFFD730E8,
                              0x100000, 0x71C71, 0x2CE147, 0xFFFFFFF8, 8, 0x3D1062});
    WriteYWords(mRampedCoeffBase, {240, 0x299999, 0x299999, DSP_UNITY, 0xFFC66667, 0x399999, 0, 0});
}

void cFXManagerDriver::DimensionModeChanged()
{
    const UBYTE mode = UBYTE(FXStepNumber(FXTakeParameter(*mNetObject, 236, 0)));
    // The parameter reaches step 8; the steps above the voicings do nothing.
    if (mode > 5)
        return;
    const FXDimensionChorusDetail::sVoicing &voicing = FXDimensionChorusDetail::VOICINGS[mode];
    WriteY(mRampedCoeffBase + 0, voicing.mR0);
    WriteY(mYCoeffBase + 0, voicing.mC0);
    if (voicing.mC5C7)
    {
        WriteY(mYCoeffBase + 5, voicing.mC5C7);
        WriteY(mYCoeffBase + 7, voicing.mC5C7);
    }
    WriteY(mRampedCoeffBase + 4, voicing.mR4);
    WriteY(mRampedCoeffBase + 5, voicing.mR5);
}

void cFXManagerDriver::DimensionDirectSignalChanged()
{
    // Step 0 is insert use: the direct signal passes.
    WriteY(mRampedCoeffBase + 3, FXIsStepZero(FXTakeParameter(*mNetObject, 237, 0)) ? DSP_UNITY : 0);
}
