// The configuration-dependent links with the configuration they take given
// by the test instead of read from the rack's discovery object.
#pragma once

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTEditor/RemoteConnection/ParameterLink/FXRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/InputRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/MixRemoteParameterLinks.h"

// Lets a test decide which buses exist by handing each link its mixer configuration at
// construction. The value waits in a member until CreateAssignments reaches the overridden step,
// which gives it to the base class and has the base queue its rows. Where the base call takes a
// remove flag, 0 queues additions. A later removal starts from what the base was given, so it has
// to be called on the same object.
class cConfiguredFXReturns : public cFXReturnMixerRemoteParameterLink
{
public:
    explicit cConfiguredFXReturns(const sMixerConfigurationSettings &c) : mNext(c) {}
    void CreateMixerConfigurationDependentAssignments() override
    {
        SetConfiguration(mNext);
        cFXReturnMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments(0);
    }
    sMixerConfigurationSettings mNext;
};

class cConfiguredInputMixer : public cInputMixerRemoteParameterLink
{
public:
    cConfiguredInputMixer(const sMixerConfigurationSettings &m, const sIPStereoConfigurationData &stereo)
        : mNextMixer(m)
        , mNextStereo(stereo)
    {
    }
    cConfiguredInputMixer(const sMixerConfigurationSettings &m, bool allStereo)
        : mNextMixer(m)
    {
        // One flag stands for a pair of neighbouring inputs, so setting them all halves the linked
        // channels from 128 to 64.
        for (UBYTE &pair : mNextStereo.mStereo)
            pair = allStereo ? 1 : 0;
    }
    void CreateInitialInputAndMixerConfigAssignments() override
    {
        // Both copies come before the call below, which works out its rows from the base's own
        // members.
        mMixerConfiguration = mNextMixer;
        mInputStereoConfiguration = mNextStereo;
        CreateRemoveAssignments(0);
    }
    sMixerConfigurationSettings mNextMixer;
    sIPStereoConfigurationData mNextStereo;
};

class cConfiguredMixMixer : public cMixMixerRemoteParameterLink
{
public:
    explicit cConfiguredMixMixer(const sMixerConfigurationSettings &c) : mNext(c) {}
    void CreateMixerConfigurationDependentAssignments() override
    {
        mConfiguration = mNext;
        cMixMixerRemoteParameterLink::CreateMixerConfigurationDependentAssignments(0);
    }
    sMixerConfigurationSettings mNext;
};

class cConfiguredMixProcessing : public cMixProcessingRemoteParameterLink
{
public:
    explicit cConfiguredMixProcessing(const sMixerConfigurationSettings &c) : mNext(c) {}
    void CreateMixerConfigurationDependentAssignments() override { LinkConfiguration(mNext); }
    sMixerConfigurationSettings mNext;
};

// Two mono groups, a stereo group, four mono and two stereo auxes, stereo
// left and right mains and one PAFL mix: its first channel is mix channel 15.
inline sMixerConfigurationSettings OnePAFLAfterGroupsAndAuxes()
{
    // A stereo bus takes two channels: 2 + 2 + 4 + 4 makes 12, the left and right mains make 14,
    // and the PAFL mix follows.
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 2;
    c.mNumberOfStereoGroups = 1;
    c.mNumberOfMonoAuxes = 4;
    c.mNumberOfStereoAuxes = 2;
    c.mMainMixMode = MAIN_MIX_MODE_LR;
    c.mMainLRStereo = true;
    c.mNumberOfPAFLs = 1;
    return c;
}
