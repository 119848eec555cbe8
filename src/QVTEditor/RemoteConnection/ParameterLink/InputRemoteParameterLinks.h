// The links of the input channels: the rack's input mixer (every send of
// every channel, by the mixer and input stereo configurations), the
// processing blocks of the 128 inputs, the analogue input sockets of rack,
// surface and expanders, and the global direct-output settings.
#pragma once

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

class cInputMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr unsigned INPUT_CHANNELS = InputMixerProtocol::NUMBER_OF_INPUTS;

    // Takes both configurations from the rack discovery object.
    cInputMixerRemoteParameterLink();

    void CreateStaticAssignments() override {}
    void CreateInitialInputAndMixerConfigAssignments() override;
    void CreateInputConfigurationDependentAssignments() override;
    void CreateMixerConfigurationDependentAssignments() override;
    // Remove exactly the links made before, with the stored configurations.
    void RemoveInputConfigurationDependentAssignments() override { CreateRemoveAssignments(255); }
    void RemoveMixerConfigurationDependentAssignments() override { CreateRemoveAssignments(255); }
    // Every input-mixer link; remove 0 makes, any other value removes.
    void CreateRemoveAssignments(unsigned char remove);

protected:
    sIPStereoConfigurationData mInputStereoConfiguration;
    sMixerConfigurationSettings mMixerConfiguration;
};

class cInputProcessingRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr int INPUT_CHANNELS = InputMixerProtocol::NUMBER_OF_INPUTS;
    void CreateStaticAssignments() override;
};

class cPreampRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr int PORT_INPUTS = 128; // analogue inputs behind one option slot or I/O port
    void CreateStaticAssignments() override;
};

class cDirectOutputRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};
