#include "QVTEditor/Application/EditorMeteringRepeater.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"

#include <cstring>

namespace
{
UWORD *Word(cNonVolatileStorageManager &storage)
{
    return static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

UWORD Load(const UWORD *word)
{
    UWORD value;
    std::memcpy(&value, word, sizeof(value));
    return value;
}

void Store(UWORD *word, UWORD value)
{
    std::memcpy(word, &value, sizeof(value));
}
} // namespace

cEditorMeteringRepeater::cEditorMeteringRepeater(const char *name, cNonVolatileStorageManager &storage,
                                                 tMixCountsSource mixCounts)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
    , mMixCounts(std::move(mixCounts))
{
    // The order of the regions is part of the stored layout.
    mBeginningSentinel = Word(storage);
    for (UWORD *&setting : mMeterSettings)
        setting = Word(storage);
    mEndSentinel = Word(storage);

    if (!storage.AreSentinelsCorrect(mBeginningSentinel, BEGINNING_SENTINEL, mEndSentinel, END_SENTINEL, name))
    {
        NOTIF_TRACE("%s: no stored meter settings, using the defaults", name);
        LoadDefaults();
        Store(mBeginningSentinel, BEGINNING_SENTINEL);
        Store(mEndSentinel, END_SENTINEL);
    }
}

cEditorMeteringRepeater::~cEditorMeteringRepeater()
{
    Unregister();
}

void cEditorMeteringRepeater::LoadDefaults()
{
    for (UWORD *setting : mMeterSettings)
        Store(setting, 0);
}

UWORD cEditorMeteringRepeater::GetMeterSetting(int index) const
{
    if (index < 0 || index >= METER_SETTING_COUNT)
        return 0;
    return Load(mMeterSettings[index]);
}

void cEditorMeteringRepeater::SetMeterSetting(int index, UWORD value)
{
    if (index < 0 || index >= METER_SETTING_COUNT)
    {
        ERR_TRACE("No meter setting %d", index);
        return;
    }
    Store(mMeterSettings[index], value);
}

void cEditorMeteringRepeater::CreateAssignments(const char *sourceName, UBYTE remove, bool datagram)
{
    QueueSourceLinks(sourceName, 0x1001, 0x1000, 7, remove, datagram);
}

void cEditorMeteringRepeater::CreateRTAAssignments(const char *sourceName, UBYTE remove, bool datagram)
{
    QueueSourceLinks(sourceName, 0x1012, 0x1007, 2, remove, datagram);
}

void cEditorMeteringRepeater::QueueSourceLinks(const char *sourceName, UWORD firstSource, UWORD firstOwn, int count,
                                               UBYTE remove, bool datagram)
{
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("No system builder to link %s to %s", sourceName, GetName());
        return;
    }
    sParameterLinkingCommand command;
    if (!command.SetSourcePath(sourceName) || !command.SetDestinationPath(GetName()))
    {
        ERR_TRACE("Meter source name too long: %s", sourceName);
        return;
    }
    command.mRemove = remove;
    command.mDataGram = datagram ? 1 : 0;
    for (int n = 0; n < count; ++n)
    {
        command.mSourceParam = UWORD(firstSource + n);
        command.mDestParam = UWORD(firstOwn + n);
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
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
        mLeftPAFLPeakIndex = static_cast<UBYTE>(16 * mPAFLNumber);
    }
    else
    {
        const sPAFLMixCounts counts = mMixCounts ? mMixCounts() : sPAFLMixCounts();
        int meters = 0;
        for (size_t i = 0; i < counts.mMixCounts.size(); ++i)
            meters += (i % 2 == 0 ? 1 : 2) * counts.mMixCounts[i];
        meters += counts.mMainMixChannels + 2 * mPAFLNumber;
        mPAFLPeakMeterBlock = PAFL_PEAK_IN_MIX_BLOCK;
        mLeftPAFLPeakIndex = static_cast<UBYTE>(meters & 0xFF);
    }
    mRightPAFLPeakIndex = static_cast<UBYTE>(mLeftPAFLPeakIndex + 1);
}

bool cEditorMeteringRepeater::ArePAFLPeakIndexesInBlock(int blockMeterCount) const
{
    return mLeftPAFLPeakIndex < blockMeterCount && mRightPAFLPeakIndex < blockMeterCount;
}
