// A patch bay whose sources a test sets: every input on socket n of the
// rack's own inputs (input n), every mix without an external input until a
// test patches one.
#pragma once

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/ChannelMapperBase.h"

// Keeps the routing tables in its own arrays and points the base class at them, so a setter's
// write shows through those pointers with no further call. The setters check no index: inputs run
// from 0 to 127, groups from 0 to 63.
class cTestPatchBay : public cChannelMapperBase
{
public:
    explicit cTestPatchBay(const sMixerConfigurationSettings &configuration)
        : cChannelMapperBase("Test Patch Bay", 1, false)
    {
        for (int i = 0; i < 128; ++i)
        {
            mActive[i] = ACTIVE_INPUT_SOURCE_A;
            mSourceA[i] = {SOURCE_STAGEBOX_INPUT, UWORD(i), 0};
        }
        for (sAudioSource &source : mMixSources)
            source = {SOURCE_MUTED_CHANNEL, 0, 0};
        mActiveInputChannelSources = mActive;
        mInputChannelSourceA = mSourceA;
        mMonoGroupExternalInputs = mMixSources;
        mStereoGroupExternalInputs = mMixSources + 64;
        mMonoAuxExternalInputs = mMixSources + 128;
        mStereoAuxExternalInputs = mMixSources + 192;
        mMainExternalInputs = mMixSources + 256;
        mMonoMatrixExternalInputs = mMixSources + 320;
        mStereoMatrixExternalInputs = mMixSources + 384;
        mMixerConfiguration = configuration;
    }
    ~cTestPatchBay() override
    {
        // Unregisters while the arrays the base points at still exist; they are gone once the base
        // destructor runs.
        cSyscallPollLocker lock;
        Unregister();
    }
    void SetInput(int input, eAudioSourceType type, UWORD socket) { mSourceA[input] = {type, socket, 0}; }
    void SetMonoGroupExternal(int group, eAudioSourceType type, UWORD socket)
    {
        mMixSources[group] = {type, socket, 0};
    }
    void SetStereoGroupExternal(int group, eAudioSourceType type, UWORD socket)
    {
        // Stereo group 3 is entry 67 here, which the base finds as entry 3 of its table.
        mMixSources[64 + group] = {type, socket, 0};
    }

private:
    SLONG mActive[128];
    sAudioSource mSourceA[128];
    // Seven tables of 64 entries, laid end to end in the order the constructor assigns them.
    sAudioSource mMixSources[448];
};
