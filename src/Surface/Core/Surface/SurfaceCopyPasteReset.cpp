// The surface's copy, paste and reset: what the surface hands the name
// helpers, and the three net objects it makes once the rack has answered.
#include "Surface/Core/Surface/Surface.h"

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"
#include "Surface/Core/CopyPasteReset/CopyPasteResetHelpers.h"
#include "Surface/Core/CopyPasteReset/CopyPasteResetManager.h"
#include "Surface/Core/CopyPasteReset/CopyPasteResetPatchBay.h"
#include "Surface/Core/CopyPasteReset/CopyPasteResetSwitchInterpreter.h"
#include "Surface/Core/CopyPasteReset/MixAssignmentsCopyPasteResetManager.h"
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediate.h"
#include "Surface/Core/Surface/SurfaceHardwareDiscovery.h"

void cSurface::CreateCopyPasteReset(const std::string &rackPrefix)
{
    sCopyPasteResetSources sources;
    sources.mRackPrefix = rackPrefix;
    sources.mMixerConfiguration = [this] { return *mMixerConfiguration; };
    sources.mStereoInputPairs = mSetup.mRackStereoInputPairs;
    sources.mRackInputSockets = [] {
        const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        return rack != nullptr ? rack->GetNumberOfInputSockets() : 0;
    };
    sources.mSurfaceAnalogueInputs = [this] {
        return mHardwareDiscovery ? int(mHardwareDiscovery->GetNumberOfAnalogueInputs()) : 0;
    };
    // The patching, insert returns and remote-I/O facts: the patch-bay
    // mirror's answers.
    CopyPasteResetPatchBay::SetSources(sources, [this] {
        return dynamic_cast<const cChannelMapperDiscovery *>(mObjects[OBJ_CHANNEL_MAPPER_DISCOVERY].get());
    });
    cCopyPasteResetHelpers::Instance()->SetHelpers(sources);

    mObjects[OBJ_COPY_PASTE_RESET_MANAGER] = MakeNetObject<cCopyPasteResetManager>(
        // The current user's permission areas, as the rest of the surface asks them.
        [this](int area) { return IntermediateUserHasPermission(area); },
        // The undo of the last scene store, as the intermediate found it.
        [this] {
            const cSceneManagerIntermediate *scenes = GetSceneManagerIntermediate();
            return scenes != nullptr && scenes->IsUndoStoreAvailable();
        });
    const std::array<bool, 64> pairs =
        mSetup.mRackStereoInputPairs ? mSetup.mRackStereoInputPairs() : std::array<bool, 64>{};
    mObjects[OBJ_MIX_ASSIGNMENTS_COPY_PASTE_RESET] = MakeNetObject<cMixAssignmentsCopyPasteResetManager>(
        mSurfaceChannels.get(), [this] { return *mMixerConfiguration; },
        // A paste or reset changes what the strips show: they are drawn again.
        [this] {
            if (cBankSwitcherManager *banks = GetBankSwitcherManager())
                banks->UpdateSurfaceToNewLayer();
        },
        pairs);

    std::vector<std::string> bankSwitchers;
    if (mHardwareDiscovery)
        for (eBank bank : mHardwareDiscovery->GetBankList())
        {
            const std::string name = mHardwareDiscovery->GetBankSwitcherName(bank);
            if (name.empty())
                continue;
            bankSwitchers.push_back(name);
        }
    mObjects[OBJ_COPY_PASTE_RESET_SWITCH_INTERPRETER] =
        MakeNetObject<cCopyPasteResetSwitchInterpreter>(std::move(bankSwitchers));
}

void cSurface::CopyPasteResetConfigurationChanged()
{
    // The patch-bay mirror maps mix numbers and stereo pairs by the rack's
    // current configuration; the copy/paste/reset lookups and the strips
    // read it.
    if (auto *mirror = dynamic_cast<cChannelMapperDiscovery *>(mObjects[OBJ_CHANNEL_MAPPER_DISCOVERY].get()))
    {
        mirror->SetMixerConfiguration(*mMixerConfiguration);
        mirror->SetInputStereoConfiguration(RackInputStereo());
    }
    if (auto *manager = static_cast<cCopyPasteResetManager *>(GetObject(OBJ_COPY_PASTE_RESET_MANAGER)))
        manager->ResetStateMachine();
    if (auto *mixAssignments =
            static_cast<cMixAssignmentsCopyPasteResetManager *>(GetObject(OBJ_MIX_ASSIGNMENTS_COPY_PASTE_RESET)))
        mixAssignments->SetInputConfigurationSettings(
            mSetup.mRackStereoInputPairs ? mSetup.mRackStereoInputPairs() : std::array<bool, 64>{});
}

void cSurface::DestroyCopyPasteReset()
{
    mObjects[OBJ_COPY_PASTE_RESET_SWITCH_INTERPRETER].reset();
    mObjects[OBJ_MIX_ASSIGNMENTS_COPY_PASTE_RESET].reset();
    mObjects[OBJ_COPY_PASTE_RESET_MANAGER].reset();
    if (mInitialEnquiryComplete)
        cCopyPasteResetHelpers::Instance()->SetHelpers(sCopyPasteResetSources());
}
