// The status "AutoMicMixer" answers after a first start (empty or damaged
// store), field by field: what the unit tests and the program test expect.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <initializer_list>
#include <vector>

namespace AutoMicMixerFirstStart
{
inline std::vector<UBYTE> Status()
{
    std::vector<UBYTE> s;
    const auto add = [&s](std::initializer_list<UBYTE> bytes, int times = 1) {
        for (int t = 0; t < times; ++t)
            s.insert(s.end(), bytes);
    };
    add({0x01});                         // version
    add({0x00}, 128);                    // nothing active
    add({0xFF, 0xFF}, 4);                // no solo
    add({0x02});                         // two AMMs
    add({0xFF}, 128);                    // every channel empty
    add({0x01});                         // NOM
    add({0x29, 0xCB, 0xDD, 0x2E});       // side chain 20 Hz to 20 kHz
    add({0x58, 0x00});                   // off attenuation -40 dB
    add({0x01, 0x2C});                   // hold 150, sent twice
    add({0x00});                         // 3 dB per doubling
    add({0x80, 0x00}, 128);              // priorities 0 dB
    add({0x00}, 128);                    // no chair
    add({0x76, 0x00});                   // chair duck -10 dB
    add({0x01, 0x01, 0x01, 0x01});       // best mic on
    add({0x80, 0x50});                   // chair sensitivity 5
    add({0x00, 0x00, 0x00, 0x00});       // no bypass
    add({0x01});                         // follow fader
    return s;
}
} // namespace AutoMicMixerFirstStart
