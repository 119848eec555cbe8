/*
 * Keeps the current mixer, input and FX tap state for the custom controller service and tells
 * clients when a change to it moves the answer to a path they asked about. The three change
 * handlers save the old state, store the new one and pass both to ResolveRememberedPaths. That
 * method translates the remembered paths twice, moving the one shared assignment helper between
 * the old and the new configuration. User and scene queries go straight to their managers and give
 * an empty or false answer when there is no manager.
 */
#include "RirizOdu/Core/CustomController/ConfigManagerQVT.h"

#include "Constants/SharedDefaults.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "RirizOdu/Core/CustomController/AssignmentHelper.h"
#include "RirizOdu/Core/CustomController/SceneNames.h"
#include "RirizOdu/Core/CustomController/TapTempoInterface.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"
#include "RirizOdu/Core/ZKIdentification.h"

namespace CustomController
{
namespace ConfigManagerQVTDetail
{
// The pairs are compared in order, so the same pairs in another order count as a changed answer.
bool SameAnswer(UWORD oldStatus, const tNameParamPairs &oldPairs, UWORD newStatus, const tNameParamPairs &newPairs)
{
    return oldStatus == newStatus && oldPairs == newPairs;
}
} // namespace ConfigManagerQVTDetail

// The two configurations are declared before the helper in the class, so they are filled before
// the helper is built from them. Keep that member order. Without an identification object the
// service starts on default settings.
cConfigManagerQVT::cConfigManagerQVT(cUserProfileManager *userProfileManager,
                                     cQVTStageBoxSceneManager *sceneManager, const QString &configPath)
    : cConfigManager(CustomControllerProtocol::CONFIG_MANAGER_NAME, SceneManagerProtocol::NO_SCENE, configPath)
    , mUserProfileManager(userProfileManager)
    , mSceneManager(sceneManager)
    , mMixerConfiguration(gZKIdentification ? gZKIdentification->GetMixerConfiguration()
                                            : sMixerConfigurationSettings::Default())
    , mInputConfiguration(gZKIdentification ? gZKIdentification->GetInputConfiguration()
                                            : sInputConfigurationSettings())
    , mAssignmentHelper(std::make_unique<cAssignmentHelper>(mMixerConfiguration, mInputConfiguration))
    , mTapTempoInterface(MakeNetObject<cTapTempoInterface>(CustomControllerProtocol::TAP_TEMPO_NAME, this))
{
    // The links of the separate roles all lead to the one current scene parameter, so a recall in
    // whichever role reaches the same place.
    for (UBYTE role = 0; role < SceneManagerProtocol::NUMBER_OF_ROLES; ++role)
        RequestParameterLink(SceneManagerProtocol::RACK_OBJECT_NAME,
                             UWORD(SceneManagerProtocol::P_LAST_RECALLED_ROLE_0 + role),
                             CustomControllerProtocol::CONFIG_MANAGER_NAME, CustomControllerProtocol::P_CURRENT_SCENE,
                             true, false);
    RequestParameterLink(SceneManagerProtocol::RACK_OBJECT_NAME, SceneManagerProtocol::P_HEADER_CHANGED,
                         CustomControllerProtocol::CONFIG_MANAGER_NAME,
                         CustomControllerProtocol::P_SCENE_HEADER_CHANGED, false, false);
    mSceneNames = MakeNetObject<cSceneNames>(sceneManager);
    mSceneNames->ConnectToSceneManager();
}

// Defined here because the header only forward-declares the owned types. The resets run while this
// object is still whole, which matters for the tap-tempo object, as it was given a pointer to it.
cConfigManagerQVT::~cConfigManagerQVT()
{
    mAssignmentHelper.reset();
    mTapTempoInterface.reset();
    mSceneNames.reset();
}

void cConfigManagerQVT::GetNetObjectNameAndParameter(const std::string &path, UWORD &status, tNameParamPairs &result)
{
    GetNetObjectNameAndParameter(path, mMixerConfiguration, mInputConfiguration, mFXTapFlags, *mAssignmentHelper,
                                 mSceneNames.get(), status, result);
}

void cConfigManagerQVT::NewMixerConfiguration(const sMixerConfigurationSettings *old)
{
    if (!old)
    {
        ERR_TRACE("Old config null");
        return;
    }
    // Copied before the member is overwritten, so the old values survive even if `old` points at
    // that member.
    const sMixerConfigurationSettings previous = *old;
    mMixerConfiguration =
        gZKIdentification ? gZKIdentification->GetMixerConfiguration() : sMixerConfigurationSettings::Default();
    ResolveRememberedPaths(eChange::MIXER, previous, mInputConfiguration, mFXTapFlags);
}

void cConfigManagerQVT::NewInputStereoConfiguration(const sInputConfigurationSettings *old)
{
    if (!old)
    {
        ERR_TRACE("Old config null");
        return;
    }
    const sInputConfigurationSettings previous = *old;
    mInputConfiguration =
        gZKIdentification ? gZKIdentification->GetInputConfiguration() : sInputConfigurationSettings();
    ResolveRememberedPaths(eChange::INPUT, mMixerConfiguration, previous, mFXTapFlags);
}

void cConfigManagerQVT::NewFXUnitConfiguration(UBYTE unit)
{
    // The tap-tempo pointer is null once the destructor has reset it; a report arriving then is
    // ignored, as is a unit number beyond the sixteen flags.
    if (unit >= mFXTapFlags.size() || !mTapTempoInterface)
        return;
    // The whole array is kept, so the old translation sees the other units' flags too and differs
    // in this one unit.
    const tFXTapFlags previous = mFXTapFlags;
    mFXTapFlags[unit] = mTapTempoInterface->FXUnitHasTapTempoParam(unit);
    ResolveRememberedPaths(eChange::FX_TAP, mMixerConfiguration, mInputConfiguration, previous);
}

// Translates each remembered path once with the old inputs and once with the new, and sends a
// message where status or pairs differ. The caller must already have stored the new values in the
// members, as they serve as the new side.
void cConfigManagerQVT::ResolveRememberedPaths(eChange change, const sMixerConfigurationSettings &oldMixer,
                                               const sInputConfigurationSettings &oldInput,
                                               const tFXTapFlags &oldFlags)
{
    const bool configuration = change != eChange::FX_TAP;
    // The helper holds its own configuration and has to be moved to match the one passed to the
    // translator. For an FX tap change it does nothing, since the helper does not depend on the
    // flags.
    auto moveHelper = [this, change](const sMixerConfigurationSettings &mixer,
                                     const sInputConfigurationSettings &input) {
        if (change == eChange::MIXER)
            mAssignmentHelper->MixerConfigurationChanged(mixer);
        else if (change == eChange::INPUT)
            mAssignmentHelper->InputConfigurationChanged(input);
    };
    // A copy: a change message may end a connection, which edits the list.
    const std::set<sParamChangeInformItem> items = GetParamChangeInformList();
    // With no remembered paths the helper must still be moved, or later requests would be
    // translated with the old configuration.
    if (items.empty() && configuration)
    {
        moveHelper(mMixerConfiguration, mInputConfiguration);
        return;
    }
    UWORD oldStatus = 0;
    UWORD newStatus = 0;
    tNameParamPairs oldPairs;
    tNameParamPairs newPairs;
    for (const sParamChangeInformItem &item : items)
    {
        // The helper goes back to the old configuration for each item, because the previous round
        // left it on the new one.
        moveHelper(oldMixer, oldInput);
        GetNetObjectNameAndParameter(item.mPath, oldMixer, oldInput, oldFlags, *mAssignmentHelper, mSceneNames.get(),
                                     oldStatus, oldPairs);
        // Moved forward before the message is sent, so code that the message sets off finds the
        // helper on the new configuration.
        moveHelper(mMixerConfiguration, mInputConfiguration);
        GetNetObjectNameAndParameter(item.mPath, mMixerConfiguration, mInputConfiguration, mFXTapFlags,
                                     *mAssignmentHelper, mSceneNames.get(), newStatus, newPairs);
        if (!ConfigManagerQVTDetail::SameAnswer(oldStatus, oldPairs, newStatus, newPairs))
            SendNameParamChangeMessage(item, newStatus, newPairs);
    }
    moveHelper(mMixerConfiguration, mInputConfiguration);
}

std::string cConfigManagerQVT::UserName(UWORD profile)
{
    return mUserProfileManager ? mUserProfileManager->GetUserProfile(profile).GetNameBytes() : std::string();
}

std::string cConfigManagerQVT::UserPassword(UWORD profile)
{
    // Without a manager the answer is an empty string, which a stored value cannot give: even zero
    // becomes the text "0".
    if (!mUserProfileManager)
        return std::string();
    return std::to_string(static_cast<unsigned long>(mUserProfileManager->GetUserProfile(profile).GetPasswordValue()));
}

bool cConfigManagerQVT::UserHasPassword(UWORD profile)
{
    // A profile counts as having a password when its value differs from the one that marks an
    // empty password. Without a manager the answer is false.
    return mUserProfileManager &&
           mUserProfileManager->GetUserProfile(profile).GetPasswordValue() != EMPTY_PASSWORD_HASH;
}

bool cConfigManagerQVT::UserIsActive(UWORD profile)
{
    return mUserProfileManager && mUserProfileManager->GetUserProfile(profile).IsActive();
}

std::string cConfigManagerQVT::GetSceneName(UWORD scene) const
{
    return mSceneManager ? mSceneManager->GetSceneName(scene) : std::string();
}
} // namespace CustomController
