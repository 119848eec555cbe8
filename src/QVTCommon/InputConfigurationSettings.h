// Which of the rack's 64 fixed input pairs (inputs 2i and 2i+1) are linked as
// one stereo input: byte i is 1 for a stereo pair, 0 for two mono inputs. A
// new record has every pair mono.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cJTNetMessage;
class QTextStream;

struct sInputConfigurationSettings
{
    static constexpr int NUMBER_OF_INPUT_PAIRS = 64;
    static constexpr int TEXT_VERSION = 1;

    bool operator==(const sInputConfigurationSettings &other) const;
    bool operator!=(const sInputConfigurationSettings &other) const { return !(*this == other); }

    // The 64-byte message form at a payload offset; both return offset + 64.
    // The caller sizes the payload and checks it before unpacking.
    static UWORD GetJTNetMessageLength() { return NUMBER_OF_INPUT_PAIRS; }
    UWORD PackJTNetMessage(cJTNetMessage &message, UWORD offset) const;
    UWORD UnpackJTNetMessage(const cJTNetMessage &message, UWORD offset);

    UBYTE mStereo[NUMBER_OF_INPUT_PAIRS] = {};
};

// The input stereo pairing as the channel mapper of the surface and the
// custom-controller service keep it: the same 64 bytes, copied from the
// current input configuration whenever it changes.
struct sIPStereoConfigurationData
{
    sIPStereoConfigurationData() = default;
    sIPStereoConfigurationData(const sIPStereoConfigurationData &other) = default;
    sIPStereoConfigurationData &operator=(const sIPStereoConfigurationData &other);
    sIPStereoConfigurationData &operator=(const sInputConfigurationSettings &settings);
    bool operator!=(const sIPStereoConfigurationData &other) const;

    UBYTE mStereo[sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS] = {};
};

// Text form: a line holding the version (1), then one line per pair holding
// 0 or 1. Another version is traced and leaves the record as it was; missing
// or unreadable lines read as 0.
QTextStream &operator<<(QTextStream &stream, const sInputConfigurationSettings &settings);
QTextStream &operator>>(QTextStream &stream, sInputConfigurationSettings &settings);
