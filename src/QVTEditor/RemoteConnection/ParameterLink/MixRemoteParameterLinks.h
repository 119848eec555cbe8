// The links of the mixes: the rack's mix mixer (every mix output and the
// mix-to-mix sends of the buses the mixer configuration has), the
// processing blocks and send-source selectors of every mix, and the two
// monitor objects.
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

class cMixMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
    void CreateInitialInputAndMixerConfigAssignments() override { CreateMixerConfigurationDependentAssignments(); }
    void CreateMixerConfigurationDependentAssignments() override;
    void RemoveMixerConfigurationDependentAssignments() override { CreateMixerConfigurationDependentAssignments(1); }
    void CreateMixerConfigurationDependentAssignments(unsigned char remove);
    void CreateMixOutputAssignments(unsigned char bus, sParameterLinkingCommand command);

protected:
    sMixerConfigurationSettings mConfiguration;
};

// Only ever adds links: after a configuration change it queues those of the
// new configuration; the existing ones stay.
class cMixProcessingRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
    void CreateInitialInputAndMixerConfigAssignments() override { CreateMixerConfigurationDependentAssignments(); }
    void CreateMixerConfigurationDependentAssignments() override;

    void CreateDigitalAttenuatorAssignments(int index, const char *type, const char *side);
    void CreatePEQAssignments(int index, const char *type, const char *side);
    void CreateGEQAssignments(int index, const char *type, const char *side);
    void CreateCompressorAssignments(int index, const char *type, const char *side);
    void CreateDelayAssignments(int index, const char *type, const char *side);
    void CreateInsertAssignments(int index, const char *type, const char *side);
    void CreateSendSourceAssignments(int index, const char *type, const char *side);

protected:
    // The processing set of one mix.
    void CreateProcessingAssignments(int index, const char *type, const char *side);
    void LinkConfiguration(const sMixerConfigurationSettings &configuration);

    sMixerConfigurationSettings mConfiguration;

private:
    void QueueNamed(const char *format, int index, const char *type, const char *side,
                    const std::vector<sLinkRow> &rows);
};

class cMonitorMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cMonitorManagerRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};
