// The constants of the four SDRAM test programs; they have no parameters
// and the test itself runs in the DSP code.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FXManagerNetObject.h"

#include <vector>

namespace FXSDRAMTestsDetail
{
constexpr ULONG FIRST_AREA = 0x40000;
constexpr ULONG AREA_LAST_WORD = 0x3FFFF;

// X engine control := 0, the pointer table from slot 0 and the Y
// coefficients from C+0, each in order.
void WriteColumn(cFXManagerDriver &driver, const std::vector<ULONG> &slotWords, const std::vector<ULONG> &yWords)
{
    driver.WriteX(driver.GetEngineControlAddr(), 0);
    for (size_t slot = 0; slot < slotWords.size(); ++slot)
        driver.WriteX(driver.GetXParamTableBase() + ULONG(slot), slotWords[slot]);
    for (size_t k = 0; k < yWords.size(); ++k)
        driver.WriteY(driver.GetYCoeffBase() + ULONG(k), yWords[k]);
}
} // namespace FXSDRAMTestsDetail

void cFXManagerDriver::SDRAMTestConstIni()
{
    FXSDRAMTestsDetail::WriteColumn(*this, {mFXNum & 1u, 0, FXSDRAMTestsDetail::FIRST_AREA, DSP_UNITY, 0, 0, 0, 0, 0},
                                    {1, 0});
}

void cFXManagerDriver::SDRAMTestV2ConstIni()
{
    FXSDRAMTestsDetail::WriteColumn(*this, {mFXNum & 1u, 0, FXSDRAMTestsDetail::FIRST_AREA, DSP_UNITY, 0, 0, 0, 0},
                                    {1, 0});
}

void cFXManagerDriver::SDRAMTestV3ConstIni()
{
    FXSDRAMTestsDetail::WriteColumn(
        *this, {mFXNum & 1u, 0, FXSDRAMTestsDetail::FIRST_AREA, DSP_UNITY, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0});
}

void cFXManagerDriver::SDRAMTestV4ConstIni()
{
    // Every unit tests its own area of the SDRAM map.
    ULONG base = mSDRAMBase;
    if (mFXNum >= cFXManagerNetObject::NUMBER_OF_FX)
    {
        ERR_TRACE("invalid fx num, %d", int(mFXNum));
        base = FXSDRAMTestsDetail::FIRST_AREA;
    }
    FXSDRAMTestsDetail::WriteColumn(*this,
                                    {mFXNum & 1u, 0, base, DSP_UNITY, 0, 0, 0, 0, 0, 0, 0, 0, base,
                                     base + FXSDRAMTestsDetail::AREA_LAST_WORD, 0},
                                    {1, 0, 0, 0});
}
