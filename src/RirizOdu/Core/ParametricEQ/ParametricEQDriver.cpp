/*
 * Connects a parametric EQ unit to the hardware that runs its words. The unit calls back with
 * finished words and bypass changes, and the driver picks the path: the FPGA processor if one is
 * set, else the DSP mailbox. In the other direction it hands recall-filter and reset requests on
 * to the unit.
 */
#include "RirizOdu/Core/ParametricEQ/ParametricEQDriver.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQUnit.h"

cParametricEQDriver::cParametricEQDriver(const char *name, const sParametricEQSettings &settings,
                                         const sParametricEQTarget &target, cNonVolatileStorageManager &storage)
    : mTarget(target)
{
    // The unit's constructor already calls back into this driver with words, so mTarget has to be
    // filled before this line.
    mAudioObject = new cParametricEQUnit(name, settings, this, storage);
}

cParametricEQDriver::~cParametricEQDriver()
{
    DestroyAudioObject();
}

cParametricEQUnit *cParametricEQDriver::GetUnit() const
{
    return static_cast<cParametricEQUnit *>(mAudioObject);
}

void cParametricEQDriver::UpdateCoefficients(int band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4)
{
    // Each band takes five words: band 3 starts at base + 15.
    const ULONG address = mTarget.mCoefficientBase + 5u * ULONG(band);
    if (mTarget.mProcessor)
    {
        mTarget.mProcessor->WriteSection(UWORD(address), c0, c1, c2, c3, c4);
    }
    else if (mTarget.mDSP)
    {
        // The mailbox takes the words in reverse, c4 in slot 1 up to c0 in slot 5.
        mTarget.mDSP->WriteULONGXMem(mTarget.mDSPMailbox + 1, c4);
        mTarget.mDSP->WriteULONGXMem(mTarget.mDSPMailbox + 2, c3);
        mTarget.mDSP->WriteULONGXMem(mTarget.mDSPMailbox + 3, c2);
        mTarget.mDSP->WriteULONGXMem(mTarget.mDSPMailbox + 4, c1);
        mTarget.mDSP->WriteULONGXMem(mTarget.mDSPMailbox + 5, c0);
        // The address goes last: writing it makes the DSP take the five words.
        mTarget.mDSP->WriteULONGXMem(mTarget.mDSPMailbox, address);
    }
    else
    {
        ERR_TRACE("No audio processing device specified");
    }
}

void cParametricEQDriver::SetLPFBypassState(bool bypassed)
{
    // Without a processor and a flag list there is no bit to set, and the call does nothing.
    if (mTarget.mProcessor && mTarget.mFlagList)
        mTarget.mProcessor->SetFlagMemory(UBYTE(mTarget.mChannel), mTarget.mFlagList->mEntries[1], bypassed);
}

void cParametricEQDriver::SetRecallFilter(bool safe)
{
    if (GetUnit())
        GetUnit()->SetRecallFilter(safe);
}

void cParametricEQDriver::Reset()
{
    if (GetUnit())
        GetUnit()->LoadDefaults();
}
