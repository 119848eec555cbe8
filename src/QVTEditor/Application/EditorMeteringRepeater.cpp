/*
 * Takes five words of non-volatile storage, the three ballistics settings between two sentinels,
 * and loads defaults when their content cannot be used. It also turns the PAFL number and the mix
 * counts into a meter block and a left and right index, which go to the base class. Both a new
 * PAFL number and a new mixer configuration start that calculation again, because either can move
 * the meters.
 */
#include "QVTEditor/Application/EditorMeteringRepeater.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"


namespace EditorMeteringRepeaterDetail
{
UWORD *Word(cNonVolatileStorageManager &storage)
{
    return static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
}
} // namespace EditorMeteringRepeaterDetail

cEditorMeteringRepeater::cEditorMeteringRepeater(const char *name, cNonVolatileStorageManager &storage,
                                                 tMixCountsSource mixCounts, tStereoSource stereo)
    : cTouchScreenMeteringRepeater(name, false, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS)
    , mMixCounts(std::move(mixCounts))
{
    using EditorMeteringRepeaterDetail::Word;
    SetStereoSource(std::move(stereo));
    // The order of the regions is part of the stored layout.
    mBeginningSentinel = Word(storage);
    for (UWORD *&setting : mMeterSettings)
        setting = Word(storage);
    mEndSentinel = Word(storage);
    SetBallisticsStorage(mMeterSettings[0], mMeterSettings[1], mMeterSettings[2]);

    if (!storage.AreSentinelsCorrect(mBeginningSentinel, BEGINNING_SENTINEL, mEndSentinel, END_SENTINEL, name))
    {
        NOTIF_TRACE("%s: no stored meter settings, using the defaults", name);
        LoadDefaults();
        // The sentinels follow the defaults, so a start cut short before this point finds them
        // still wrong next time and loads the defaults again.
        StoreStoredWord(mBeginningSentinel, SWORD(BEGINNING_SENTINEL));
        StoreStoredWord(mEndSentinel, SWORD(END_SENTINEL));
    }
    else if (GetAttackStep() == 0 && GetDecayStep() == 0 && GetHoldTime() == 0)
    {
        // Earlier versions stored three zeros here; as ballistics, an attack
        // of 0 would hold every meter where it is.
        NOTIF_TRACE("%s: stored meter settings all zero, using the defaults", name);
        LoadDefaults();
    }
    else
    {
        MeterDisplayPeakReset();
    }
}

cEditorMeteringRepeater::~cEditorMeteringRepeater()
{
    // Done while this class is still whole: once this body has ended, a virtual call such as
    // SetPAFLNumber no longer reaches it.
    Unregister();
}

UWORD cEditorMeteringRepeater::GetMeterSetting(int index) const
{
    if (index < 0 || index >= METER_SETTING_COUNT)
        return 0;
    return UWORD(LoadStoredWord(mMeterSettings[index]));
}

void cEditorMeteringRepeater::SetMeterSetting(int index, UWORD value)
{
    if (index < 0 || index >= METER_SETTING_COUNT)
    {
        ERR_TRACE("No meter setting %d", index);
        return;
    }
    StoreStoredWord(mMeterSettings[index], SWORD(value));
}

void cEditorMeteringRepeater::SetPAFLNumber(UBYTE paflNumber)
{
    mPAFLNumber = paflNumber;
    AssignPAFLPeakMeteringIndexes();
}

void cEditorMeteringRepeater::NewMixerConfiguration()
{
    AssignPAFLPeakMeteringIndexes();
}

void cEditorMeteringRepeater::AssignPAFLPeakMeteringIndexes()
{
    if (mPAFLNumber <= 1)
    {
        mPAFLPeakMeterBlock = PAFL_PEAK_IN_FIRST_BLOCK;
        // PAFL 0 gives the pair 0 and 1, PAFL 1 the pair 16 and 17, both within the 32 meters of
        // the first block.
        mLeftPAFLPeakIndex = static_cast<UBYTE>(16 * mPAFLNumber);
    }
    else
    {
        const sPAFLMixCounts counts = mMixCounts ? mMixCounts() : sPAFLMixCounts();
        int meters = 0;
        // Even positions count one meter a mix, odd ones two. Counts of 2, 1, 3, 0, 0, 1 give 9;
        // two main-mix channels and PAFL 2 add 2 and 4, so the left index is 15 and the right 16.
        for (size_t i = 0; i < counts.mMixCounts.size(); ++i)
            meters += (i % 2 == 0 ? 1 : 2) * counts.mMixCounts[i];
        meters += counts.mMainMixChannels + 2 * mPAFLNumber;
        mPAFLPeakMeterBlock = PAFL_PEAK_IN_MIX_BLOCK;
        mLeftPAFLPeakIndex = static_cast<UBYTE>(meters & 0xFF);
    }
    mRightPAFLPeakIndex = static_cast<UBYTE>(mLeftPAFLPeakIndex + 1);
    SetPAFLPeakMeters(mPAFLPeakMeterBlock == PAFL_PEAK_IN_FIRST_BLOCK, mLeftPAFLPeakIndex, mRightPAFLPeakIndex);
}

bool cEditorMeteringRepeater::ArePAFLPeakIndexesInBlock(int blockMeterCount) const
{
    // Both are tested because the right index wraps by itself: a left index of 255 gives a right
    // index of 0.
    return mLeftPAFLPeakIndex < blockMeterCount && mRightPAFLPeakIndex < blockMeterCount;
}
