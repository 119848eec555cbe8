// The constants of the four SDRAM test programs; they have no parameters
// and the test itself runs in the DSP code.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FXManagerNetObject.h"

namespace FXSDRAMTestsDetail
{
constexpr ULONG FIRST_AREA = 0x40000;
constexpr ULONG AREA_LAST_WORD = 0x3FFFF;
} // namespace FXSDRAMTestsDetail

void cFXManagerDriver::SDRAMTestConstIni()
{
    WriteX(mEngineControlAddr, 0);
    const ULONG pointers[9] = {mFXNum & 1u, 0, FXSDRAMTestsDetail::FIRST_AREA, DSP_UNITY, 0, 0, 0, 0, 0};
    for (ULONG slot = 0; slot < 9; ++slot)
        WriteX(mXParamTableBase + slot, pointers[slot]);
    WriteY(mYCoeffBase + 0, 1);
    WriteY(mYCoeffBase + 1, 0);
}

void cFXManagerDriver::SDRAMTestV2ConstIni()
{
    WriteX(mEngineControlAddr, 0);
    const ULONG pointers[8] = {mFXNum & 1u, 0, FXSDRAMTestsDetail::FIRST_AREA, DSP_UNITY, 0, 0, 0, 0};
    for (ULONG slot = 0; slot < 8; ++slot)
        WriteX(mXParamTableBase + slot, pointers[slot]);
    WriteY(mYCoeffBase + 0, 1);
    WriteY(mYCoeffBase + 1, 0);
}

void cFXManagerDriver::SDRAMTestV3ConstIni()
{
    WriteX(mEngineControlAddr, 0);
    for (ULONG slot = 0; slot <= 13; ++slot)
    {
        const ULONG word = slot == 0 ? mFXNum & 1u : slot == 2 ? FXSDRAMTestsDetail::FIRST_AREA : slot == 3 ? DSP_UNITY : 0;
        WriteX(mXParamTableBase + slot, word);
    }
    for (ULONG k = 0; k <= 2; ++k)
        WriteY(mYCoeffBase + k, k == 0 ? 1 : 0);
}

void cFXManagerDriver::SDRAMTestV4ConstIni()
{
    WriteX(mEngineControlAddr, 0);
    WriteX(mXParamTableBase + 0, mFXNum & 1u);
    // Every unit tests its own area of the SDRAM map.
    ULONG base = mSDRAMBase;
    if (mFXNum >= cFXManagerNetObject::NUMBER_OF_FX)
    {
        ERR_TRACE("invalid fx num, %d", int(mFXNum));
        base = FXSDRAMTestsDetail::FIRST_AREA;
    }
    WriteX(mXParamTableBase + 1, 0);
    WriteX(mXParamTableBase + 2, base);
    WriteX(mXParamTableBase + 3, DSP_UNITY);
    for (ULONG slot = 4; slot <= 11; ++slot)
        WriteX(mXParamTableBase + slot, 0);
    WriteX(mXParamTableBase + 12, base);
    WriteX(mXParamTableBase + 13, base + FXSDRAMTestsDetail::AREA_LAST_WORD);
    WriteX(mXParamTableBase + 14, 0);
    for (ULONG k = 0; k <= 3; ++k)
        WriteY(mYCoeffBase + k, k == 0 ? 1 : 0);
}
