#include "QVTEditor/Application/EditorMeteringRepeater.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"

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
                                                 tMixCountsSource mixCounts, tStereoSource stereo)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
    , mMixCounts(std::move(mixCounts))
    , mStereo(std::move(stereo))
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

cEditorMeteringRepeater::~cEditorMeteringRepeater() = default;

void cEditorMeteringRepeater::EntrypointMessage(cJTNetMessage &message)
{
    using namespace MeteringRepeaterProtocol;
    switch (message.mMethod)
    {
    case P_PAFL_NUMBER:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: PAFL number without a value", GetName());
            return;
        }
        SetPAFLNumber(message.GetDataBufferUBYTE(0));
        return;
    case P_CHANNEL_SELECTION: ChannelSelectSwitchPressed(message); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

bool cEditorMeteringRepeater::IsStereo(eChannelStripType type, UBYTE number)
{
    if (mStereo)
        return mStereo(type, number);
    if (!mStereoUnwiredTraced)
    {
        mStereoUnwiredTraced = true;
        ERR_TRACE("%s: not wired: selection stereo", GetName());
    }
    return false;
}

void cEditorMeteringRepeater::ChannelSelectSwitchPressed(const cJTNetMessage &message)
{
    using namespace MeteringRepeaterProtocol;
    if (message.GetLength() < CHANNEL_SELECTION_LENGTH)
    {
        ERR_TRACE("%s: channel selection of %d bytes refused", GetName(), int(message.GetLength()));
        return;
    }
    const eChannelStripType type = eChannelStripType(message.GetDataBufferUBYTE(0));
    const UBYTE number = message.GetDataBufferUBYTE(2);
    mSelection = SELECTED_NOTHING;
    mSelectionStereo = false;
    switch (type)
    {
    case INPUT_CHANNEL:
        mSelection = SELECTED_INPUT;
        mSelectionStereo = IsStereo(type, number);
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        mSelection = SELECTED_MIX;
        mSelectionStereo = IsStereo(type, number);
        break;
    case FX_RETURN_CHANNEL:
        mSelection = SELECTED_FX_RETURN;
        mSelectionStereo = true;
        break;
    case STEREO_IEM_CHANNEL: mSelectionStereo = true; break;
    default: break;
    }
    mSelectedNumber = number;
    mSelectedStripType = type;
    mNewSideChainSelection = true;
    mNewCompressorSelection = true;
    // The gain-reduction meters of the channel selected before must not
    // stay lit on the new one until its first block arrives.
    const UBYTE reset[GAIN_REDUCTION_LENGTH] = {0, 0, 1};
    for (UWORD parameter : {P_SELECTED_GATE_GAIN_REDUCTION, P_SELECTED_COMPRESSOR_GAIN_REDUCTION})
    {
        mInformMessage.SetLength(GAIN_REDUCTION_LENGTH);
        std::memcpy(mInformMessage.GetDataBuffer(), reset, sizeof reset);
        Publish(parameter, mInformMessage);
    }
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
