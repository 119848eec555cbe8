// The links of the meters and the real-time analyser. The metering link
// makes no links of its own: it hands the unit's meter sources to the
// editor's metering repeater, which links them to itself as datagrams; it
// is driven only once every other link is made.
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

// The PAFL gains and talk-to-PAFL attenuators, and the delay relays of the
// PAFL mix channels, whose numbers follow from the mixer configuration.
class cPAFLSettingsRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
    void CreateInitialInputAndMixerConfigAssignments() override { CreateMixerConfigurationDependentAssignments(); }
    void CreateMixerConfigurationDependentAssignments() override;
    void RemoveMixerConfigurationDependentAssignments() override;
    void MixerConfigurationDependentAssignments(unsigned char remove);
    void CreateExtIpPAFLPreampTrimAssignment();

protected:
    void SetConfiguration(const sMixerConfigurationSettings &configuration) { mConfiguration = configuration; }

private:
    sMixerConfigurationSettings mConfiguration;
};

class cRTAControlRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cMeteringRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cMeteringSourcesGlobalRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cCustomMeteringManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cSurfaceRTARemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};
