// A complete rack filter: the flag records of every rack area, with the
// mixer configuration F their per-mix flags are laid out for. One instance
// is the global scene safes, a role's filter, a scene's recall filter or the
// scope of a scene update.
//
// The members lie in this order with no padding (108156 bytes), which is
// also the image the scene safe managers keep in the rack's non-volatile
// store; do not reorder them.
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/IOSceneSafeRecallFilters.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"

#include <type_traits>

class cJTNetMessage;
class QIODevice;
struct sInputConfigurationSettings;

class cStageBoxSceneSafesOrRecallFilter
{
  public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int NUMBER_OF_FX_UNITS = 16;
    static constexpr int NUMBER_OF_FX_SENDS = 16;
    static constexpr int NUMBER_OF_FX_RETURN_INPUTS = 32;
    static constexpr int NUMBER_OF_DCAS = 32;
    static constexpr int NUMBER_OF_SOCKETS = 512;
    static constexpr int NUMBER_OF_GPIO_UNITS = 8;

    // Area lengths of the message form.
    static constexpr int INPUT_MESSAGE_LENGTH = NUMBER_OF_INPUTS * 497;         // 63616
    static constexpr int MIX_MESSAGE_LENGTH = NUMBER_OF_MIXES * 429;            // 27456
    static constexpr int FX_MESSAGE_LENGTH = NUMBER_OF_FX_UNITS * 2;            // 32
    static constexpr int FX_SEND_MESSAGE_LENGTH = NUMBER_OF_FX_SENDS * 37;      // 592
    static constexpr int FX_RETURN_MESSAGE_LENGTH = NUMBER_OF_FX_RETURN_INPUTS * 486; // 15552
    static constexpr int DCA_MESSAGE_LENGTH = NUMBER_OF_DCAS * 3;               // 96
    static constexpr int OTHER_MESSAGE_LENGTH = 49 + NUMBER_OF_SOCKETS + 48 + 64 + NUMBER_OF_GPIO_UNITS * 16; // 801

    // Stream form: version, end byte and the block length of each version.
    static constexpr UBYTE STREAM_VERSION = 17;
    static constexpr UBYTE STREAM_END_BYTE = 134;
    static int GetStreamBlockLength(int version);

    // Every flag clear, every configuration byte 0.
    cStageBoxSceneSafesOrRecallFilter() = default;

    // Clears every flag of every area; the configuration stays.
    void Reset();
    // Whether a flag that can take effect under configurations M and I is set.
    bool AreAnyFiltersSet(const sMixerConfigurationSettings &M, const sInputConfigurationSettings &I) const;
    bool GetInputSceneSafeAreAllFiltersSet(UBYTE input, const sMixerConfigurationSettings &M,
                                           const sInputConfigurationSettings &I) const;
    bool GetFXReturnSceneSafeAreAllFiltersSet(UBYTE element, const sMixerConfigurationSettings &M) const;
    bool GetMixSceneSafeAreAllFiltersSet(UBYTE mix, const sMixerConfigurationSettings &M,
                                         const sInputConfigurationSettings &I) const;
    bool GetFXSendSceneSafeAreAllFiltersSet(UBYTE fx, const sMixerConfigurationSettings &M,
                                            const sInputConfigurationSettings &I) const;
    bool GetDCASceneSafeAreAllFiltersSet(UBYTE dca, const sMixerConfigurationSettings &M,
                                         const sInputConfigurationSettings &I) const;
    // Every flag set here or in `other`; the configuration stays.
    void Or(const cStageBoxSceneSafesOrRecallFilter &other);
    bool operator==(const cStageBoxSceneSafesOrRecallFilter &other) const;
    bool operator!=(const cStageBoxSceneSafesOrRecallFilter &other) const { return !(*this == other); }
    // Re-lays the per-mix flags, the mixes and the FX sends out for N.
    void FitFilterToMixerConfig(const sMixerConfigurationSettings &N);

    // Message forms. The writers set the message length to the area's and
    // write from offset 0 (the other area's at `offset`, setting the length
    // to 801 first when asked). The readers need offset + the area's length
    // bytes of payload; given fewer they change nothing, trace and return
    // false (the other area's reader returns -1, else the offset after it).
    static int GetInputMessageLength() { return INPUT_MESSAGE_LENGTH; }
    static int GetMixMessageLength() { return MIX_MESSAGE_LENGTH; }
    static int GetFXMessageLength() { return FX_MESSAGE_LENGTH; }
    static int GetFXSendMessageLength() { return FX_SEND_MESSAGE_LENGTH; }
    static int GetFXReturnMessageLength() { return FX_RETURN_MESSAGE_LENGTH; }
    static int GetDCAMessageLength() { return DCA_MESSAGE_LENGTH; }
    static int GetOtherMessageLength() { return OTHER_MESSAGE_LENGTH; }
    static int GetMixerConfigurationMessageLength() { return sMixerConfigurationSettings::MESSAGE_LENGTH; }

    void AddInputSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message) const;
    void AddMixSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message) const;
    void AddFXSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message) const;
    void AddFXSendSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message) const;
    void AddFXReturnSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message) const;
    void AddDCASceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message) const;
    int AddOtherSceneSafesOrRecallFilterToJTNetMessage(cJTNetMessage &message, int offset, bool setLength) const;
    void AddSceneSafesOrRecallFilterMixerConfigurationSettingsToJTNetMessage(cJTNetMessage &message) const;

    bool GetInputSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message, int offset);
    bool GetMixSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message, int offset);
    bool GetFXSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message, int offset);
    bool GetFXSendSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message, int offset);
    bool GetFXReturnSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message, int offset);
    bool GetDCASceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message, int offset);
    int GetOtherSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message, int offset);
    // Refuses a short payload and a configuration that is not valid.
    bool GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromJTNetMessage(const cJTNetMessage &message,
                                                                               int offset);

    sInputSceneSafeRecallFilter mInputs[NUMBER_OF_INPUTS];
    sMixerConfigurationSettings mMixerConfiguration;
    sMixSceneSafeRecallFilter mMixes[NUMBER_OF_MIXES];
    sFXSceneSafeRecallFilter mFXUnits[NUMBER_OF_FX_UNITS];
    sFXSendSceneSafeRecallFilter mFXSends[NUMBER_OF_FX_SENDS];
    // Element 2n is the left half of FX return n, 2n + 1 the right half.
    sFXReturnSceneSafeRecallFilter mFXReturns[NUMBER_OF_FX_RETURN_INPUTS];
    sDCASceneSafeRecallFilter mDCAs[NUMBER_OF_DCAS];
    sStageBoxOtherSceneSafeRecallFilter mOther;
    // 0 to 63 the rack's analogue inputs, 64 to 127 the expander links,
    // then 128 per I/O port 1 to 3.
    sIOSceneSafeRecallFilter mSockets[NUMBER_OF_SOCKETS];
    sIPControllersSceneSafeRecallFilter mIPControllers;
    sDynamicsProcessorsSceneSafeRecallFilter mDynamics;
    sGPIOControllerSceneSafeRecallFilter mGPIO[NUMBER_OF_GPIO_UNITS];
};
static_assert(sizeof(sMixerConfigurationSettings) == 11, "the configuration is 11 bytes in the filter image");
static_assert(sizeof(cStageBoxSceneSafesOrRecallFilter) == 108156, "the rack filter image is 108156 bytes");
static_assert(std::is_trivially_copyable<cStageBoxSceneSafesOrRecallFilter>::value,
              "the rack filter lives in non-volatile storage");

// The versioned stream form of scene files and shows: version 17 written,
// versions 1 to 17 read.
QIODevice &operator<<(QIODevice &device, const cStageBoxSceneSafesOrRecallFilter &filter);
QIODevice &operator>>(QIODevice &device, cStageBoxSceneSafesOrRecallFilter &filter);
// The reader behind operator>>: false for a bad version byte or a short
// block (the flags unchanged), true once the block was decoded.
bool ReadStageBoxSceneSafesOrRecallFilter(QIODevice &device, cStageBoxSceneSafesOrRecallFilter &filter);
