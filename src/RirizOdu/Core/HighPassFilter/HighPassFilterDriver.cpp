/*
 * Connects one channel's high-pass filter to the input processor: it creates the filter unit,
 * turns section numbers and the bypass into processor writes, and drops those writes when there is
 * no processor.
 */
#include "RirizOdu/Core/HighPassFilter/HighPassFilterDriver.h"

#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/HighPassFilter/HighPassFilter.h"

cHighPassFilterDriver::cHighPassFilterDriver(const char *name, cFPGAInputProc *processor, ULONG coefficientBase,
                                             const sInputFlagAddressList *flagList, UWORD channel,
                                             cNonVolatileStorageManager &storage)
    : mProcessor(processor), mCoefficientBase(coefficientBase), mFlagList(flagList), mChannel(channel)
{
    // Runs after the members are set, which matters: the unit's constructor already calls
    // SetBypassState and UpdateCoefficients on this driver.
    mAudioObject = new cHighPassFilter(name, this, storage);
}

cHighPassFilterDriver::~cHighPassFilterDriver()
{
    DestroyAudioObject();
}

ULONG cHighPassFilterDriver::CoefficientBaseForChannel(UBYTE channel)
{
    // Channel 13 gives 1024 + 640 + 20 = 1684.
    return 1024u * (channel / 8u) + 128u * (channel % 8u) + 20u;
}

cHighPassFilter *cHighPassFilterDriver::GetUnit() const
{
    return static_cast<cHighPassFilter *>(mAudioObject);
}

void cHighPassFilterDriver::SetBypassState(bool bypassed)
{
    if (mProcessor && mFlagList)
        mProcessor->SetFlagMemory(UBYTE(mChannel), mFlagList->mEntries[0], bypassed);
}

void cHighPassFilterDriver::UpdateCoefficients(int section, ULONG b0, ULONG b1, ULONG b2, ULONG c1, ULONG c2)
{
    if (!mProcessor)
        return;
    // With a base of 1684, section 1 starts at 1689.
    mProcessor->WriteSection(UWORD(mCoefficientBase + 5u * ULONG(section)), b0, b1, b2, c1, c2);
}

void cHighPassFilterDriver::Reset()
{
    if (GetUnit())
        GetUnit()->Reset();
}

void cHighPassFilterDriver::SetRecallFilter(bool safe)
{
    if (GetUnit())
        GetUnit()->SetRecallFilter(safe);
}
