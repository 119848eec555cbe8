// Flag records of the rack's scene safes, recall filters and update scopes.
// Every field is a bool, one byte in memory and one byte (0 or 1) on the
// wire and in files; a record has no other members, so its bytes are its
// flags in member order and IsSet/Set can address flag n by number. A set
// flag selects its item: in safes and recall filters a selected item is
// left out of a recall.
//
// Per-mix arrays are indexed by mix number (0 to 63) in the mixer
// configuration F that the containing filter carries; the tests that take
// configurations read F and test against M (as a rule the current one).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <cstring>
#include <type_traits>

struct sMixerConfigurationSettings;

static_assert(sizeof(bool) == 1, "flag records keep one byte per flag");

// The operations every record shares, on its bytes.
namespace SceneSafeFlagBytes
{
template <typename T> const UBYTE *Of(const T &record) { return reinterpret_cast<const UBYTE *>(&record); }
template <typename T> UBYTE *Of(T &record) { return reinterpret_cast<UBYTE *>(&record); }
template <typename T> void Reset(T &record) { memset(static_cast<void *>(&record), 0, sizeof(T)); }
template <typename T> bool Any(const T &record)
{
    for (size_t f = 0; f < sizeof(T); ++f)
        if (Of(record)[f])
            return true;
    return false;
}
template <typename T> bool All(const T &record)
{
    for (size_t f = 0; f < sizeof(T); ++f)
        if (!Of(record)[f])
            return false;
    return true;
}
template <typename T> void Or(T &into, const T &other)
{
    for (size_t f = 0; f < sizeof(T); ++f)
        Of(into)[f] = (Of(into)[f] || Of(other)[f]) ? 1 : 0;
}
template <typename T> bool Equal(const T &a, const T &b) { return memcmp(Of(a), Of(b), sizeof(T)) == 0; }
template <typename T> bool IsSet(const T &record, int flag)
{
    return flag >= 0 && flag < int(sizeof(T)) && Of(record)[flag] != 0;
}
template <typename T> void Set(T &record, int flag, bool on)
{
    if (flag >= 0 && flag < int(sizeof(T)))
        Of(record)[flag] = on ? 1 : 0;
}
template <int N> bool AnyOf(const bool (&flags)[N])
{
    for (bool flag : flags)
        if (flag)
            return true;
    return false;
}
template <int N> bool AllOf(const bool (&flags)[N])
{
    for (bool flag : flags)
        if (!flag)
            return false;
    return true;
}
} // namespace SceneSafeFlagBytes

// The shared members of a plain record: clear, tests over every flag, or,
// compare, and flag n by its number in member order.
#define KV_SCENE_SAFE_RECORD_OPERATIONS(TYPE)                                                                          \
    void Reset() { SceneSafeFlagBytes::Reset(*this); }                                                                 \
    bool AreAnyFiltersSet() const { return SceneSafeFlagBytes::Any(*this); }                                           \
    bool AreAllFiltersSet() const { return SceneSafeFlagBytes::All(*this); }                                           \
    void Or(const TYPE &other) { SceneSafeFlagBytes::Or(*this, other); }                                               \
    bool operator==(const TYPE &other) const { return SceneSafeFlagBytes::Equal(*this, other); }                       \
    bool operator!=(const TYPE &other) const { return !(*this == other); }                                             \
    bool IsSet(int flag) const { return SceneSafeFlagBytes::IsSet(*this, flag); }                                      \
    void Set(int flag, bool on = true) { SceneSafeFlagBytes::Set(*this, flag, on); }                                   \
    void SetAll(bool on) { memset(static_cast<void *>(this), on ? 1 : 0, sizeof *this); }

// The mixing part of one input channel, also one half of an FX return.
struct sInputSceneSafeRecallFilterBase
{
    static constexpr int NUMBER_OF_FLAGS = 486;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int NUMBER_OF_DCAS = 24;
    static constexpr int NUMBER_OF_MUTE_GROUPS = 8;

    void Reset() { SceneSafeFlagBytes::Reset(*this); }
    bool AreAnyFiltersSet() const { return SceneSafeFlagBytes::Any(*this); }
    bool AreAnyFiltersSet(const sMixerConfigurationSettings &F, const sMixerConfigurationSettings &M) const;
    bool AreAllFiltersSet(const sMixerConfigurationSettings &F, const sMixerConfigurationSettings &M) const;
    // Whether this channel's route into mix `mix` of M is wholly selected.
    bool AreAllMixFiltersSet(UBYTE mix, const sMixerConfigurationSettings &F,
                             const sMixerConfigurationSettings &M) const;
    // Clears the seven per-mix arrays.
    void ResetMixDependentSafes();
    void Or(const sInputSceneSafeRecallFilterBase &other);
    bool operator==(const sInputSceneSafeRecallFilterBase &other) const;
    bool operator!=(const sInputSceneSafeRecallFilterBase &other) const { return !(*this == other); }
    bool IsSet(int flag) const;
    void Set(int flag, bool on = true);
    // DCA 0 to 23 then mute group 0 to 7, as they travel together.
    bool &DCAOrMuteGroup(int n) { return n < NUMBER_OF_DCAS ? mDCA[n] : mMuteGroup[n - NUMBER_OF_DCAS]; }
    bool DCAOrMuteGroup(int n) const { return n < NUMBER_OF_DCAS ? mDCA[n] : mMuteGroup[n - NUMBER_OF_DCAS]; }

    bool mLevel = false;
    bool mMute = false;
    bool mPan = false;
    bool mGroupAssign[NUMBER_OF_MIXES] = {};
    bool mSendLevel[NUMBER_OF_MIXES] = {};
    bool mSendOn[NUMBER_OF_MIXES] = {};
    bool mSendPan[NUMBER_OF_MIXES] = {};
    bool mMatrixSendLevel[NUMBER_OF_MIXES] = {};
    bool mMatrixSendOn[NUMBER_OF_MIXES] = {};
    bool mMatrixSendPan[NUMBER_OF_MIXES] = {};
    bool mMainOn = false;
    bool mIEMWedge = false;
    bool mDCA[NUMBER_OF_DCAS] = {};
    bool mMuteGroup[NUMBER_OF_MUTE_GROUPS] = {};
    bool mNameColour = false;
};
static_assert(sizeof(sInputSceneSafeRecallFilterBase) == 486, "input base record is 486 flags");

// An input channel: its mixing part, then its processing flags.
struct sInputSceneSafeRecallFilter : sInputSceneSafeRecallFilterBase
{
    static constexpr int NUMBER_OF_FLAGS = 497;

    void Reset() { SceneSafeFlagBytes::Reset(*this); }
    bool AreAnyFiltersSet() const { return SceneSafeFlagBytes::Any(*this); }
    bool AreAnyFiltersSet(const sMixerConfigurationSettings &F, const sMixerConfigurationSettings &M,
                          bool stereo) const;
    bool AreAllFiltersSet(const sMixerConfigurationSettings &F, const sMixerConfigurationSettings &M,
                          bool stereo) const;
    void Or(const sInputSceneSafeRecallFilter &other) { SceneSafeFlagBytes::Or(*this, other); }
    bool operator==(const sInputSceneSafeRecallFilter &other) const { return SceneSafeFlagBytes::Equal(*this, other); }
    bool operator!=(const sInputSceneSafeRecallFilter &other) const { return !(*this == other); }
    // Every flag of the record to `on`.
    void SetAll(bool on) { memset(static_cast<void *>(this), on ? 1 : 0, sizeof *this); }

    bool mTrim = false;
    bool mStereoImage = false;
    bool mPreampModel = false;
    bool mFilters = false;
    bool mInsertAttributes = false;
    bool mPEQ = false;
    bool mGate = false;
    bool mCompressor = false;
    bool mDelay = false;
    bool mDirectOut = false;
    bool mSourceSelect = false;
};
static_assert(sizeof(sInputSceneSafeRecallFilter) == 497, "input record is 497 flags");

// One half of an FX return: the mixing part of an input and nothing more.
struct sFXReturnSceneSafeRecallFilter : sInputSceneSafeRecallFilterBase
{
};
static_assert(sizeof(sFXReturnSceneSafeRecallFilter) == 486, "FX return record is 486 flags");

// One mix channel: group, aux, FX send, main, matrix, wedge or IEM. A
// stereo mix keeps its flags in the record of its left half.
struct sMixSceneSafeRecallFilter
{
    static constexpr int NUMBER_OF_FLAGS = 429;
    static constexpr int NUMBER_OF_MIXES = 64;

    KV_SCENE_SAFE_RECORD_OPERATIONS(sMixSceneSafeRecallFilter)
    bool AreAnyFiltersSet(const sChannelStripKey &key, const sMixerConfigurationSettings &F,
                          const sMixerConfigurationSettings &M) const;
    bool AreAllFiltersSet(const sChannelStripKey &key, const sMixerConfigurationSettings &F,
                          const sMixerConfigurationSettings &M) const;
    // Whether this mix's (number `sender` in M) route into the mix with key
    // `target` is wholly selected.
    bool AreAllMixFiltersSet(const sChannelStripKey &target, UBYTE sender, const sMixerConfigurationSettings &F,
                             const sMixerConfigurationSettings &M) const;
    // Clears the six per-mix arrays.
    void ResetMixDependentSafes();
    bool &DCAOrMuteGroup(int n) { return n < 24 ? mDCA[n] : mMuteGroup[n - 24]; }
    bool DCAOrMuteGroup(int n) const { return n < 24 ? mDCA[n] : mMuteGroup[n - 24]; }

    bool mExtInTrim = false;
    bool mInsertAttributes = false;
    bool mPEQ = false;
    bool mCompressor = false;
    bool mNEQ = false;
    bool mLevel = false;
    bool mMute = false;
    bool mPan = false;
    bool mSendLevel[NUMBER_OF_MIXES] = {};
    bool mSendOn[NUMBER_OF_MIXES] = {};
    bool mSendPan[NUMBER_OF_MIXES] = {};
    bool mMatrixSendLevel[NUMBER_OF_MIXES] = {};
    bool mMatrixSendOn[NUMBER_OF_MIXES] = {};
    bool mMatrixSendPan[NUMBER_OF_MIXES] = {};
    bool mMainOn = false;
    bool mIEMWedge = false;
    bool mDCA[24] = {};
    bool mMuteGroup[8] = {};
    bool mDelay = false;
    bool mNameColour = false;
    bool mSourcePoint = false;
};
static_assert(sizeof(sMixSceneSafeRecallFilter) == 429, "mix record is 429 flags");

// One FX unit.
struct sFXSceneSafeRecallFilter
{
    KV_SCENE_SAFE_RECORD_OPERATIONS(sFXSceneSafeRecallFilter)
    bool mUnit = false;
    bool mFXPEQ = false;
};
static_assert(sizeof(sFXSceneSafeRecallFilter) == 2, "FX unit record is 2 flags");

// One FX send, mono or stereo.
struct sFXSendSceneSafeRecallFilter
{
    KV_SCENE_SAFE_RECORD_OPERATIONS(sFXSendSceneSafeRecallFilter)
    bool &DCAOrMuteGroup(int n) { return n < 24 ? mDCA[n] : mMuteGroup[n - 24]; }
    bool DCAOrMuteGroup(int n) const { return n < 24 ? mDCA[n] : mMuteGroup[n - 24]; }

    bool mLevel = false;
    bool mMute = false;
    bool mIEMWedge = false;
    bool mDCA[24] = {};
    bool mMuteGroup[8] = {};
    bool mNameColour = false;
    bool mSourcePoint = false;
};
static_assert(sizeof(sFXSendSceneSafeRecallFilter) == 37, "FX send record is 37 flags");

// One DCA.
struct sDCASceneSafeRecallFilter
{
    KV_SCENE_SAFE_RECORD_OPERATIONS(sDCASceneSafeRecallFilter)
    bool mLevel = false;
    bool mMute = false;
    bool mNameColour = false;
};
static_assert(sizeof(sDCASceneSafeRecallFilter) == 3, "DCA record is 3 flags");

// The patch bay's global settings.
struct sChannelMapperSceneSafeRecallFilter
{
    static constexpr int NUMBER_OF_FLAGS = 17;
    static constexpr int INPUT_BAY_FLAG = 0;
    static constexpr int INSERT_FLAG = 1;
    static constexpr int OUTPUT_BAY_FLAG = 2;
    static constexpr int VIRTUAL_SOUND_CHECK_FLAG = 3;
    static constexpr int FIRST_TALKBACK_GROUP_FLAG = 4;
    static constexpr int TALKBACK_CURRENT_GROUPS_FLAG = 16;

    KV_SCENE_SAFE_RECORD_OPERATIONS(sChannelMapperSceneSafeRecallFilter)

    bool mInputPatchbay = false;
    bool mInsertPatchbay = false;
    bool mOutputPatchbay = false;
    bool mVirtualSoundCheck = false;
    bool mTalkbackGroup[12] = {};
    bool mTalkbackCurrentGroups = false;
};
static_assert(sizeof(sChannelMapperSceneSafeRecallFilter) == 17, "channel mapper record is 17 flags");

// The rack's global settings.
struct sStageBoxOtherSceneSafeRecallFilter
{
    static constexpr int NUMBER_OF_FLAGS = 49;
    static constexpr int NUMBER_OF_CHANNEL_MAPPER_FLAGS = 17;
    static constexpr int FIRST_OPTION_CARD_SLOT = 17;
    static constexpr int OUTPUT_POLARITY = 20;
    static constexpr int TALKBACK_HPF = 21;
    static constexpr int CHANNEL_GANGING = 22;
    static constexpr int RACK_LINK = 23;
    static constexpr int GLOBAL_DIRECT_OUTPUTS = 24;
    static constexpr int FX_TAP_TEMPO = 25;
    static constexpr int RACK_LINK_DIGITAL_OUTPUTS = 26;
    static constexpr int AUTO_MIC_MIXER = 27;
    static constexpr int FIRST_SOURCE_SELECT_CONTROLLER = 28;
    static constexpr int RTA = 48;

    KV_SCENE_SAFE_RECORD_OPERATIONS(sStageBoxOtherSceneSafeRecallFilter)

    sChannelMapperSceneSafeRecallFilter mChannelMapper;
    bool mIOPortSetup[3] = {};
    bool mOutputPolarity = false;
    bool mTalkbackHPF = false;
    bool mGanging = false;
    bool mVJStereo = false;
    bool mDirectOutputOptions = false;
    bool mFXGlobalTap = false;
    bool mPXOutputSampleRate = false;
    bool mAMM = false;
    bool mSourceSelector[20] = {};
    bool mRTAControl = false;
};
static_assert(sizeof(sStageBoxOtherSceneSafeRecallFilter) == 49, "rack other record is 49 flags");

// One flag per dynamics processor unit 1 to 64.
struct sDynamicsProcessorsSceneSafeRecallFilter
{
    static constexpr int NUMBER_OF_UNITS = 64;
    KV_SCENE_SAFE_RECORD_OPERATIONS(sDynamicsProcessorsSceneSafeRecallFilter)
    bool mProcessor[NUMBER_OF_UNITS] = {};
};
static_assert(sizeof(sDynamicsProcessorsSceneSafeRecallFilter) == 64, "dynamics record is 64 flags");
