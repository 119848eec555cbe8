// The patch bay's check of the source records it keeps: every table is read
// by the patch points of the touch screens and the surface at each boot, so
// a record that names no send point of theirs (an unknown kind, or a number
// past its kind's points) is refused when it comes and put back to muted
// when an older build left it stored. Muted with another number and not
// implemented are silence: they are kept as muted number 0.
#include "RirizOdu/Core/ChannelMapper.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/AudioSendReceivePointProtocol.h"
#include "RirizOdu/Core/StoredValueCheck.h"

bool cChannelMapper::IsLegalSource(const sAudioSource &source)
{
    return AudioSendReceivePointProtocol::IsSendPoint(int(source.mSourceType), int(source.mSourceNumber));
}

sAudioSource cChannelMapper::ReadCheckedSource(const cJTNetMessage &message, int pos, const sAudioSource &kept)
{
    const sAudioSource record = ReadAudioSource(message, pos);
    if (record.mSourceType == SOURCE_MUTED_CHANNEL && record.mSourceNumber != 0)
    {
        if (mForcedMutedSources++ == 0)
            ERR_TRACE("Forcing Muted audio source to 0 from %d", int(record.mSourceNumber));
        return NO_AUDIO_SOURCE;
    }
    if (record.mSourceType == SOURCE_NOT_IMPLEMENTED)
    {
        if (mNotImplementedSources++ == 0)
            ERR_TRACE("Audio Source Type NYI - %d", int(record.mSourceType));
        return NO_AUDIO_SOURCE;
    }
    if (IsLegalSource(record))
        return record;
    if (mRefusedSources++ == 0)
        mFirstRefusedSource = record;
    return kept;
}

void cChannelMapper::TraceRefusedSources()
{
    if (mRefusedSources == 0)
        return;
    ERR_TRACE("%s: %d source record(s) out of range, refused (first kind %d, number %d); the stored ones kept",
              GetName(), mRefusedSources, int(mFirstRefusedSource.mSourceType),
              int(mFirstRefusedSource.mSourceNumber));
    mRefusedSources = 0;
}

void cChannelMapper::RepairSourceTables()
{
    StoredValueCheck::cRepair repair(GetName());
    const auto check = [&](sAudioSource *table, int count) {
        repair.Check("source record", table, count, IsLegalSource, NO_AUDIO_SOURCE);
    };
    for (int table = 0; table < 4; ++table)
        check(InputTable(table), NUMBER_OF_INPUT_CHANNELS);
    for (sAudioSource *table : {mVirtualInputSources, mInsertReturn1Sources, mInsertReturn2Sources,
                                mVirtualOutputSources})
        check(table, NUMBER_OF_INPUT_CHANNELS);
    for (sAudioSource *table : {mMonoGroupExternalInputs, mMonoAuxExternalInputs, mMonoMatrixExternalInputs,
                                mMonoGroupInsertReturns, mMonoAuxInsertReturns, mMonoMatrixInsertReturns})
        check(table, NUMBER_OF_MONO_MIXES);
    for (sAudioSource *table : {mStereoGroupExternalInputs, mStereoAuxExternalInputs, mStereoMatrixExternalInputs,
                                mStereoGroupInsertReturns, mStereoAuxInsertReturns, mStereoMatrixInsertReturns})
        check(table, NUMBER_OF_STEREO_MIXES);
    check(mMainExternalInputs, NUMBER_OF_MAINS);
    check(mMainInsertReturns, NUMBER_OF_MAINS);
    check(mStageBoxOutputSources, NUMBER_OF_LOCAL_OUTPUTS);
    check(mTalkbackSource, 1);
    check(mFXRackInputSources, NUMBER_OF_FX_RACK_INPUTS);
    check(mExternalTalkToPAFLSources, NUMBER_OF_EXTERNAL_TALK_TO_PAFL);
    for (sAudioSource *table : mIOModuleOutputSources)
        check(table, NUMBER_OF_IO_MODULE_OUTPUTS);
    check(mZorvaneOutputSources, NUMBER_OF_ZORVANE_OUTPUTS);
    check(mStrond1OutputSources, NUMBER_OF_STROND_OUTPUTS);
    check(mStrond2OutputSources, NUMBER_OF_STROND_OUTPUTS);
    check(mVJOutputSources, NUMBER_OF_VJ_OUTPUTS);
    check(mDynamicsInputSources, NUMBER_OF_DYNAMICS_UNITS);
    check(miMX6InputSources, NUMBER_OF_IMX6_INPUTS);
}
