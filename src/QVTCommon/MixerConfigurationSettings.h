// How the rack's 64 mix buses are shared among groups, FX sends, auxes,
// mains, PAFL buses and matrices. Every part of the system that turns a mix
// number into a strip, a strip into a DSP bus or an FX send into an FX number
// asks this record, so they all agree. A plain value: copy it freely.
//
// The mono counts are always even (the setup screen sets them in pairs), so
// every stereo mix starts on an even mix number; the left/right answers below
// rely on the parity of the mix number.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cJTNetMessage;
class QIODevice;

enum eMainMixMode : UBYTE
{
    MAIN_MIX_MODE_NONE = 0,
    MAIN_MIX_MODE_LR = 1,
    MAIN_MIX_MODE_LR_MSUM = 2,
    MAIN_MIX_MODE_LR_M = 3,
    MAIN_MIX_MODE_LCR = 4,
    MAIN_MIX_MODE_5P1_SURROUND = 5,
    MAIN_MIX_MODE_LCR_PLUS = 6
};

struct sMixerConfigurationSettings
{
    static constexpr UBYTE STREAM_VERSION = 1;
    static constexpr UBYTE STREAM_SENTINEL = 23;
    static constexpr UBYTE MESSAGE_LENGTH = 11;
    static constexpr UBYTE MAXIMUM_NUMBER_OF_FX_SENDS = 16;
    static constexpr UWORD MAXIMUM_NUMBER_OF_MIXES = 64;
    static constexpr UBYTE NO_MIX = 255;

    // The blank-store configuration: 10 mono groups, 10 mono auxes, LR with
    // stereo mains and one PAFL bus (24 mixes).
    static sMixerConfigurationSettings Default();

    // Counts. GetNumberOfChannels gives stereo strips (not buses) for stereo
    // types, the active mains for type 8 and 255 for types without a count.
    UBYTE GetNumberOfMainMixChannels() const;
    static UBYTE GetNumberOfMainMixChannels(eMainMixMode mode);
    // The strip types whose mixes a count of the record gives: groups,
    // auxes, FX sends and matrices, mono and stereo.
    static bool IsCountedMixType(eChannelStripType type);
    UBYTE GetNumberOfActiveMainMixChannels() const;
    UBYTE GetNumberOfChannels(eChannelStripType type) const;
    UWORD GetNumberOfMixes() const;

    // From a mix number. PAFL buses and numbers past the end give type 0,
    // number 0, except in the IncPAFL forms, where a PAFL bus gives type 18
    // and its PAFL index.
    eChannelStripType GetChannelStripTypeFromMixNumber(UBYTE mix) const;
    UBYTE GetChannelStripTypeNumberFromMixNumber(UBYTE mix) const;
    sChannelStripKey GetChannelStripKeyFromMixNumber(UBYTE mix) const;
    eChannelStripType GetChannelStripTypeIncPAFLFromMixNumber(UBYTE mix) const;
    UBYTE GetChannelStripTypeNumberIncPAFLFromMixNumber(UBYTE mix) const;
    // Static texts, or null for a bus without a named type.
    const char *GetChannelStripTypeNameFromMixNumber(UBYTE mix) const;
    const char *GetChannelStripStereoSideNameFromMixNumber(UBYTE mix) const;
    bool IsMixChannelStereo(UBYTE mix) const;
    bool IsMixChannelStereoLHS(UBYTE mix) const;

    // From a strip. The mix number of a stereo strip is its left bus; 255
    // when the strip does not exist.
    UBYTE GetNumberOfMixChannel(const sChannelStripKey &key) const;
    UBYTE GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const;
    // The DSP bus (the mix number); 0 with a trace when there is none.
    UBYTE GetBusNumberForMix(const sChannelStripKey &key) const;
    UBYTE GetBusNumberForMix(eChannelStripType type, UBYTE number) const;
    bool DoesMixChannelExist(const sChannelStripKey &key) const;
    bool DoesMixChannelExist(eChannelStripType type, UBYTE number) const;
    bool IsMainChannelStripNumberValid(UBYTE number) const;

    // FX sends are numbered 0..15, mono FX sends first.
    UBYTE GetFXNumberFromChannelStripKey(const sChannelStripKey &key) const;
    sChannelStripKey GetChannelStripKeyFromFXNumber(UBYTE fx) const;

    // At most 16 FX sends and at most 64 buses, mains and PAFL buses included.
    bool IsValid() const;
    bool operator==(const sMixerConfigurationSettings &other) const;
    bool operator!=(const sMixerConfigurationSettings &other) const { return !(*this == other); }

    // The 11-byte message form at a payload offset; both return offset + 11.
    // The caller sizes the payload and checks it before unpacking.
    static UWORD GetJTNetMessageLength() { return MESSAGE_LENGTH; }
    UWORD PackJTNetMessage(cJTNetMessage &message, UWORD offset) const;
    UWORD UnpackJTNetMessage(const cJTNetMessage &message, UWORD offset);

    // Declaration order is the order of the fields in memory, not on the wire.
    UBYTE mNumberOfMonoGroups = 0;
    UBYTE mNumberOfStereoGroups = 0;
    UBYTE mNumberOfMonoFXSends = 0;
    UBYTE mNumberOfStereoFXSends = 0;
    UBYTE mNumberOfMonoAuxes = 0;
    UBYTE mNumberOfStereoAuxes = 0;
    eMainMixMode mMainMixMode = MAIN_MIX_MODE_NONE;
    bool mMainLRStereo = false;
    UBYTE mNumberOfStereoMatrices = 0;
    UBYTE mNumberOfMonoMatrices = 0;
    UBYTE mNumberOfPAFLs = 0;

  private:
    struct sMixPosition;
    sMixPosition Locate(UBYTE mix) const;
    UWORD StartOfBlock(eChannelStripType type) const;
    UBYTE MainBusCount() const;
};

// The 13-byte stream form of shows and filter records: version 1, the fields
// and sentinel 23. A wrong version or a short stream leaves the record as it
// was; a wrong sentinel is traced and the fields keep what was read.
QIODevice &operator<<(QIODevice &device, const sMixerConfigurationSettings &settings);
QIODevice &operator>>(QIODevice &device, sMixerConfigurationSettings &settings);
