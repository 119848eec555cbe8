/*
 * Turns the unit's section words and bypass states into word writes on the mix processor, at
 * addresses fixed at construction. Without a processor the writes are dropped.
 */
#include "RirizOdu/Core/GraphicEQ/GraphicEQDriver.h"

#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEQUnit.h"

cGraphicEQDriver::cGraphicEQDriver(const char *name, cFPGAMixProc *processor, unsigned int coefficientBase,
                                   unsigned int bypassPathAddress, unsigned int eqPathAddress,
                                   cNonVolatileStorageManager &storage, bool forceDefaults)
    : mProcessor(processor), mCoefficientBase(coefficientBase), mBypassPathAddress(bypassPathAddress),
      mEQPathAddress(eqPathAddress)
{
    // The unit's constructor already writes through this driver, so the address members have to be
    // set before it runs.
    mAudioObject = new cGraphicEQUnit(name, this, storage, forceDefaults);
}

cGraphicEQDriver::~cGraphicEQDriver()
{
    DestroyAudioObject();
}

cGraphicEQUnit *cGraphicEQDriver::GetUnit() const
{
    return static_cast<cGraphicEQUnit *>(mAudioObject);
}

void cGraphicEQDriver::Reset()
{
    if (GetUnit())
        GetUnit()->LoadDefaults(true);
}

void cGraphicEQDriver::SetRecallFilter(bool safe)
{
    if (GetUnit())
        GetUnit()->SetRecallFilter(safe);
}

void cGraphicEQDriver::UpdateCoeff(unsigned char band, unsigned int b0, unsigned int b1, unsigned int b2,
                                   unsigned int c1, unsigned int c2)
{
    // Five words per section: with channel 0's base of 23, band 27 takes 158 to 162 and ends just
    // below the bypass-path word.
    if (mProcessor)
        mProcessor->WriteSection(UWORD(mCoefficientBase + 5u * band), b0, b1, b2, c1, c2);
}

void cGraphicEQDriver::WriteWord(unsigned int address, ULONG value)
{
    if (mProcessor && mProcessor->GetUSBDriver())
        mProcessor->GetUSBDriver()->SetDSPCommand(mProcessor->GetProcessorId(), UWORD(address), &value, 1);
}

void cGraphicEQDriver::SetBypass(bool bypassed)
{
    WriteWord(mBypassPathAddress, bypassed ? UNITY : 0);
    WriteWord(mEQPathAddress, bypassed ? 0 : UNITY);
}

// Touches the EQ path alone, so the channel is silent while this is on and the bypass path is at
// 0. Switching off opens the EQ path whatever the bypass state, so the caller checks that first.
void cGraphicEQDriver::SetTempBypass(bool on)
{
    WriteWord(mEQPathAddress, on ? 0 : UNITY);
}
