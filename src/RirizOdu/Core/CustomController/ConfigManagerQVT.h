// The rack's custom controller configuration service: the service bound to
// this mixing system's user profiles, scene names, mixer configuration,
// input stereo pairs and FX programs. It follows the rack scene manager's
// last recalled scenes and header changes through links it asks for at
// construction, owns the scene-names and tap-tempo objects, and translates
// control paths into (object, parameter) pairs. When a configuration or an
// FX unit's tap delay changes, every path a client asked about is translated
// again, and a client whose answer moved gets a change message.
//
// Made by the rack root only, under the dispatch lock, after the user
// profile manager; owned through tNetObjectPtr. Dispatch thread only.
#pragma once

#include "CustomController/Global/ConfigManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "RirizOdu/Core/AudioCoreConfigurationListener.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class cQVTStageBoxSceneManager;
class cUserProfileManager;

namespace CustomController
{
class cAssignmentHelper;
class cSceneNames;
class cTapTempoInterface;

using tFXTapFlags = std::array<bool, 16>;

class cConfigManagerQVT : public cConfigManager, public cAudioCoreConfigurationListener
{
public:
    static constexpr UWORD NUMBER_OF_USER_PROFILES = 10;
    // The path forms the service offers, as regular expressions in which
    // \d+ is a number; in ascending byte order. Filled before start-up.
    static const std::vector<std::string> mAllObjectRequestRegExpStrs;

    // `configPath`: the configuration file ("CustomControllerConfig.xml" in
    // the data folder).
    cConfigManagerQVT(cUserProfileManager *userProfileManager, cQVTStageBoxSceneManager *sceneManager,
                      const QString &configPath);
    ~cConfigManagerQVT() override;
    cConfigManagerQVT(const cConfigManagerQVT &) = delete;
    cConfigManagerQVT &operator=(const cConfigManagerQVT &) = delete;

    void GetNetObjectNameAndParameter(const std::string &path, UWORD &status, tNameParamPairs &result) override;
    std::string UserName(UWORD profile) override;
    // The stored password value as plain decimal text.
    std::string UserPassword(UWORD profile) override;
    bool UserHasPassword(UWORD profile) override;
    bool UserIsActive(UWORD profile) override;
    UWORD NumberOfUserProfiles() const override { return NUMBER_OF_USER_PROFILES; }
    std::string GetSceneName(UWORD scene) const override;

    // The audio core's reports; the new values come from the rack
    // identification object.
    void NewMixerConfiguration(const sMixerConfigurationSettings *old) override;
    void NewInputStereoConfiguration(const sInputConfigurationSettings *old) override;
    // The tap-tempo object recorded a new program for FX unit `unit`.
    void NewFXUnitConfiguration(UBYTE unit);

    // Translates one control path; pure. Status 0 and the pairs, or status
    // 1 with ("", 0) last. `sceneNames` may be null: its registered name is
    // then taken from the protocol.
    static void GetNetObjectNameAndParameter(const std::string &path, const sMixerConfigurationSettings &mixer,
                                             const sInputConfigurationSettings &input, const tFXTapFlags &fxTapFlags,
                                             const cAssignmentHelper &helper, const cSceneNames *sceneNames,
                                             UWORD &status, tNameParamPairs &result);
    // A number segment: 1 to 5 decimal digits; -1 for anything else.
    static int ToPositiveInt(const std::string &text);
    // The strip type of a path word; "mon" is a wedge for kind 0, an IEM
    // for kind 1 and nothing otherwise.
    static eChannelStripType ToChannelStripType(const std::string &word, UBYTE monitorKind);
    static void GetMixMeteringParameter(const std::vector<std::string> &segments, UWORD &status, UWORD &parameter,
                                        const sMixerConfigurationSettings &mixer);
    static void GetMixCompressorName(const std::string &typeWord, std::string &buffer, int number, UWORD &status,
                                     const sMixerConfigurationSettings &mixer);

    const sMixerConfigurationSettings &GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings &GetInputConfiguration() const { return mInputConfiguration; }
    const tFXTapFlags &GetFXTapFlags() const { return mFXTapFlags; }
    const cAssignmentHelper &GetAssignmentHelper() const { return *mAssignmentHelper; }
    cSceneNames *GetSceneNames() const { return mSceneNames.get(); }
    cTapTempoInterface *GetTapTempoInterface() const { return mTapTempoInterface.get(); }

private:
    enum class eChange
    {
        MIXER,
        INPUT,
        FX_TAP,
    };
    // Translates every remembered path with the old and the new inputs and
    // tells the clients whose answer moved. The new inputs are in place.
    void ResolveRememberedPaths(eChange change, const sMixerConfigurationSettings &oldMixer,
                                const sInputConfigurationSettings &oldInput, const tFXTapFlags &oldFlags);

    cUserProfileManager *mUserProfileManager;
    cQVTStageBoxSceneManager *mSceneManager;
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    std::unique_ptr<cAssignmentHelper> mAssignmentHelper;
    tNetObjectPtr<cTapTempoInterface> mTapTempoInterface;
    tFXTapFlags mFXTapFlags{};
    tNetObjectPtr<cSceneNames> mSceneNames;
};
} // namespace CustomController
