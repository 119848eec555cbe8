// The name of the digital attenuator that trims a mix's external input, as
// the rack registers it: "<prefix>Digital Attenuator, <type> Channel <nn>
// <side>". Groups, auxes, mains and matrices have one; an unassigned mix
// and the PAFL buses have none; any other strip type is a fault, traced.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>

struct sMixerConfigurationSettings;

// False (and `name` left alone) when the mix has no attenuator.
bool GetMixAttenuatorName(const sMixerConfigurationSettings &configuration, UBYTE mix, const std::string &prefix,
                          std::string &name);
// The attenuator a preamp's gain compensation goes to: an input's
// ("<prefix>Digital Attenuator Input Channel <nn>", channel type 0) or a
// mix's (channel type 2); any other channel type is traced. False when
// there is none.
bool GetPreampAttenuatorName(const sMixerConfigurationSettings &configuration, UBYTE channelType, UBYTE channel,
                             const std::string &prefix, std::string &name);
