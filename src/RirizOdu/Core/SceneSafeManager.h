// A keeper of one complete rack scene safes filter in the rack's
// non-volatile store: the global "Scene safe manager" and each role's "Role
// Scene Safe Manager %d". It serves the filter as seven area blocks,
// announces per channel whether the channel is fully safe and every
// preamp's safe flag, and takes changes as area blocks, whole-channel
// switches and single preamp switches (wire form in
// SceneSafeManagerProtocol.h).
//
// Stereo partners follow the rack's current input and mixer configurations
// (the identification object's): input n with n + 1 when n is even and the
// pair is stereo, mix n with n + 1 when n is the left of a stereo mix, FX
// return entry n with n + 1 when n is even.
//
// Message-dispatch thread only; construction and NewMixerConfiguration on
// the rack's start-up and reconfiguration paths.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"

class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sDCASceneSafeRecallFilter;
struct sFXSendSceneSafeRecallFilter;
struct sInputConfigurationSettings;
struct sInputSceneSafeRecallFilter;
struct sInputSceneSafeRecallFilterBase;
struct sMixSceneSafeRecallFilter;
struct sMixerConfigurationSettings;

class cSceneSafeManager : public cNetObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 5315;
    static constexpr UWORD SENTINEL_END = 7918;
    static constexpr UBYTE SCENE_SAFE_MANAGER_VERSION1 = SceneSafeManagerProtocol::STATUS_VERSION;
    static constexpr int NUMBER_OF_ALL_SAFE_FLAGS = 128 + 64 + 16 + 32 + 32;

    cSceneSafeManager(const char *name, cNonVolatileStorageManager &storage);
    ~cSceneSafeManager() override;
    cSceneSafeManager(const cSceneSafeManager &) = delete;
    cSceneSafeManager &operator=(const cSceneSafeManager &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The filter in the store.
    const cStageBoxSceneSafesOrRecallFilter &GetFilter() const { return *mFilter; }
    // Re-lays the filter out for the rack's current mixer configuration;
    // sends nothing.
    void NewMixerConfiguration();
    // Recomputes the fully-safe flags and announces those that changed.
    void UpdateAllChannelSafes();

    // Whole channels: every flag of the record (and of the routes into a
    // mix, FX send or DCA), then the changed blocks and the fully-safe flags.
    void SetInputChannelAllSceneSafe(UBYTE input, bool safe);
    void SetMixChannelAllSafe(UBYTE mix, bool safe);
    void SetFXSendChannelAllSafe(UBYTE fx, bool safe);
    // A left half (an even entry) takes its right half with it; a right
    // half switches itself alone.
    void SetFXReturnChannelAllSafe(UBYTE entry, bool safe);
    void SetDCAChannelAllSafe(UBYTE dca, bool safe);
    // Routing parts of the above; they send nothing.
    void SetInputAllRoutingSceneSafe(UBYTE input, bool safe);
    void SetMixAllRoutingSafe(UBYTE mix, bool safe);
    void SetFXSendAllRoutingSafe(UBYTE fx, bool safe);
    void SetFXReturnAllRoutingSafe(UBYTE entry, bool safe);
    void SetDCAAllRoutingSafe(UBYTE dca, bool safe);
    // Single flags of one channel (and its stereo partner); they send
    // nothing.
    void SetInputTrimSceneSafe(UBYTE input, bool safe);
    void SetInputStereoImageSceneSafe(UBYTE input, bool safe);
    void SetInputPreampModelSceneSafe(UBYTE input, bool safe);
    void SetInputHPFSceneSafe(UBYTE input, bool safe);
    void SetInputInsertSceneSafe(UBYTE input, bool safe);
    void SetInputPEQSceneSafe(UBYTE input, bool safe);
    void SetInputGateSceneSafe(UBYTE input, bool safe);
    void SetInputCompSceneSafe(UBYTE input, bool safe);
    void SetInputGainSceneSafe(UBYTE input, bool safe);
    void SetInputMuteSceneSafe(UBYTE input, bool safe);
    void SetInputImageControlsSceneSafe(UBYTE input, bool safe);
    void SetInputDelaySceneSafe(UBYTE input, bool safe);
    void SetInputDirectOutSceneSafe(UBYTE input, bool safe);
    void SetInputNameColourSceneSafe(UBYTE input, bool safe);
    void SetInputABCDAssignmentSceneSafe(UBYTE input, bool safe);
    void SetMixExternalInputTrimSafe(UBYTE mix, bool safe);
    void SetMixInsertSafe(UBYTE mix, bool safe);
    void SetMixPEQSafe(UBYTE mix, bool safe);
    void SetMixCompSafe(UBYTE mix, bool safe);
    void SetMixGEQSafe(UBYTE mix, bool safe);
    void SetMixGainSafe(UBYTE mix, bool safe);
    void SetMixMuteSafe(UBYTE mix, bool safe);
    void SetMixImageControlsSafe(UBYTE mix, bool safe);
    void SetMixDelaySafe(UBYTE mix, bool safe);
    void SetMixNameColourSafe(UBYTE mix, bool safe);
    void SetSendSourceSelectSafe(UBYTE mix, bool safe);
    void SetFXSendGainSafe(UBYTE fx, bool safe);
    void SetFXSendMuteSafe(UBYTE fx, bool safe);
    void SetFXSendNameAndColourSafe(UBYTE fx, bool safe);
    void SetFXSendSendSourceSelectSafe(UBYTE fx, bool safe);
    void SetFXReturnGainSafe(UBYTE entry, bool safe);
    void SetFXReturnMuteSafe(UBYTE entry, bool safe);
    void SetFXReturnImageControlsSafe(UBYTE entry, bool safe);
    void SetFXReturnNameAndColourSafe(UBYTE entry, bool safe);
    void SetDCAGainSafe(UBYTE dca, bool safe);
    void SetDCAMuteSafe(UBYTE dca, bool safe);
    void SetDCANameAndColourSafe(UBYTE dca, bool safe);
    // Preamps: then the other-settings block goes out.
    void SetPreampSafe(UBYTE input, bool safe);
    void SetStrondPreampSafe(UBYTE input, bool safe);
    void SetPortBPlusStrondPreampSafe(UWORD input, bool safe);

private:
    void GetStatus(const cJTNetMessage &request);
    void SetStatus(const cJTNetMessage &message);
    // Reads area block `parameter` (1 to 7) from a message; false when short.
    bool SetArea(UWORD parameter, const cJTNetMessage &message);
    // Whether the block in force is the message's, byte for byte.
    // Writes area block `parameter` into mMessage.
    void PackArea(UWORD parameter);
    void SendArea(UWORD parameter);
    void SendFlag(UWORD parameter, bool flag);
    void InformOtherObjectsOfSceneSafeChange(UWORD method, bool flag);
    void SetOtherSceneSafes(const cJTNetMessage &message);
    bool ComputeAllSafe(int index, const sMixerConfigurationSettings &M, const sInputConfigurationSettings &I) const;
    // Record n and its stereo partner, by the rules above.
    template <typename tApply> void ForInputPair(UBYTE input, tApply apply);
    template <typename tApply> void ForMixPair(UBYTE mix, tApply apply);
    template <typename tApply> void ForFXReturnPair(UBYTE entry, tApply apply);
    void SetInputFlag(UBYTE input, bool sInputSceneSafeRecallFilter::*flag, bool safe);
    void SetMixFlag(UBYTE mix, bool sMixSceneSafeRecallFilter::*flag, bool safe);
    void SetFXSendFlag(UBYTE fx, bool sFXSendSceneSafeRecallFilter::*flag, bool safe);
    void SetFXReturnFlag(UBYTE entry, bool sInputSceneSafeRecallFilterBase::*flag, bool safe);
    void SetDCAFlag(UBYTE dca, bool sDCASceneSafeRecallFilter::*flag, bool safe);
    static void SetInputRouting(sInputSceneSafeRecallFilterBase &record, bool safe);

    UWORD *mBeginSentinel = nullptr;
    cStageBoxSceneSafesOrRecallFilter *mFilter = nullptr;
    UWORD *mEndSentinel = nullptr;
    bool mAllSafe[NUMBER_OF_ALL_SAFE_FLAGS] = {};
    UBYTE mRestoreStep = 0;
};
