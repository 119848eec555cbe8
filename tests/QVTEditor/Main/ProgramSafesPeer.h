// What the safes program cases send as a second unit: a new mixer
// configuration for the rack, through its identification object.
#pragma once

#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "Support/CoreHarness.h"

namespace ProgramSafesPeer
{
// Method 264 to the rack's identification with `configuration`; the byte
// after the settings tells a show restore. Under the dispatch lock.
inline void SetMixerConfiguration(ProgramFixture::cNameFinder &finder, UWORD identification,
                                  const cNetObject &source, const sMixerConfigurationSettings &configuration,
                                  bool showRestore)
{
    const int length = sMixerConfigurationSettings::MESSAGE_LENGTH + 1;
    cJTNetMessage message(length);
    message.SetLength(UWORD(length));
    const UWORD flagOffset = configuration.PackJTNetMessage(message, 0);
    message.SetDataBufferUBYTE(showRestore ? 1 : 0, flagOffset);
    message.mConnectionId = finder.GetConnectionId();
    message.mDestination = identification;
    message.mSource = source.GetHandle();
    message.mMethod = IdentificationProtocol::M_RACK_SET_MIXER_CONFIGURATION;
    SyscallSendMessage(message);
}
} // namespace ProgramSafesPeer
