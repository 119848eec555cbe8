// The rack's current mixer and input configurations, as the identification
// object holds them, or the blank-store defaults while there is none.
#pragma once

struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

const sMixerConfigurationSettings &RackMixerConfiguration();
const sInputConfigurationSettings &RackInputConfiguration();
