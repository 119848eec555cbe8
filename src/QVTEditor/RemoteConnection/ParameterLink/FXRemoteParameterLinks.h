// The links of the FX sends, the stereo FX returns (partly by the mixer
// configuration: their sends to the mix buses), the returns' parametric
// EQs and the FX engines with the global tap tempo.
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

class cFXSendMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr unsigned FX_SENDS = FXSendMixerProtocol::NUMBER_OF_SENDS;
    void CreateStaticAssignments() override;
    void CreateFXSendMixerAssignments(sParameterLinkingCommand &command);
};

class cFXReturnMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    // The stereo returns are linked by their left channel.
    static constexpr unsigned RETURN_CHANNELS = FXReturnMixerProtocol::NUMBER_OF_INPUTS;

    void CreateStaticAssignments() override;
    void CreateInitialInputAndMixerConfigAssignments() override { CreateMixerConfigurationDependentAssignments(); }
    // Takes the rack's configuration now and links for it.
    void CreateMixerConfigurationDependentAssignments() override;
    // Removes the links of the configuration they were made for.
    void RemoveMixerConfigurationDependentAssignments() override;
    void CreateMixerConfigurationDependentAssignments(unsigned char remove);
    void CreateStaticFXReturnMixerAssignments(sParameterLinkingCommand &command);
    void CreateMixerConfigurationDependentFXReturnMixerAssignments(sParameterLinkingCommand &command,
                                                                   unsigned char remove);

    const sMixerConfigurationSettings &GetLinkedConfiguration() const { return mConfiguration; }

protected:
    void SetConfiguration(const sMixerConfigurationSettings &configuration) { mConfiguration = configuration; }

private:
    sMixerConfigurationSettings mConfiguration;
};

class cFXReturnPEQRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
    void CreateFXPEQAssignments(const char *objectName);
};

class cFXManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr int FX_ENGINES = FXManagerProtocol::NUMBER_OF_FX_UNITS;
    void CreateStaticAssignments() override;
    void CreateFXManagerAssignments(const char *objectName);
    void CreateFXGlobalTapTempoAssignment();
};
