// The rack's mixer configuration as the rack discovery object receives it:
// the 11-byte wire form kept as it came, with the few answers the discovery
// and the metering need. This is the one place the typed mixer
// configuration record takes over once the mixer model provides it.
//   0 mono groups, 1 stereo groups, 2 mono FX sends, 3 stereo FX sends,
//   4 mono auxes, 5 stereo auxes, 6 main-mix mode (0..6), 7 stereo mains,
//   8 stereo matrices, 9 mono matrices, 10 PAFL buses
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <array>

class cJTNetMessage;

struct sMixerConfigurationBytes
{
    static constexpr int LENGTH = 11;
    static constexpr int MAX_FX_SENDS = 16;
    static constexpr int MAX_MIXES = 64;

    std::array<UBYTE, LENGTH> mBytes{};

    // The caller checked that the message holds offset + LENGTH bytes.
    void Unpack(const cJTNetMessage &message, int offset);
    void Pack(cJTNetMessage &message, int offset) const;

    // At most 16 FX sends and at most 64 mix buses.
    bool IsValid() const;
    // All buses: one per mono mix, two per stereo mix and PAFL bus, and the
    // mains of the mode.
    int GetNumberOfMixes() const;
    // 0, 2, 4, 4, 4, 6, 4 for modes 0 to 6; another mode is traced and has none.
    int GetNumberOfMainMixChannels() const;

    bool operator==(const sMixerConfigurationBytes &other) const { return mBytes == other.mBytes; }
    bool operator!=(const sMixerConfigurationBytes &other) const { return mBytes != other.mBytes; }
};
