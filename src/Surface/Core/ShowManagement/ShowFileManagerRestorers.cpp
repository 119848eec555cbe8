// Every archiver-restorer of a show, created once with the manager in the
// order a show is stored and recalled.
#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include "Constants/ShowArchiveNames.h"
#include "Surface/Core/ShowManagement/ConfigurationArchiverRestorers.h"
#include "Surface/Core/ShowManagement/FileCopyArchiverRestorers.h"
#include "Surface/Core/ShowManagement/FollowPanSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/GainTrackingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"
#include "Surface/Core/ShowManagement/NetObjectArchiverRestorers.h"
#include "Surface/Core/ShowManagement/PAFLSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/RackPrefix.h"
#include "Surface/Core/ShowManagement/RoleManagerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SIPSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SceneMiscArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SceneSafesArchiverRestorers.h"
#include "Surface/Core/ShowManagement/ShowSceneManagerAccess.h"
#include "Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"
#include "Surface/Core/ShowManagement/StatusTextArchiverRestorers.h"
#include "Surface/Core/ShowManagement/TalkbackArchiverRestorer.h"

#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

// Apart: the mixer and input configurations. Main list: libraries to role
// manager, then gain tracking, then follow pan to the rack's start-up scene.
// Final list: the metering repeater, after the current-state scene.
void cShowFileManager::CreateArchiverRestorers()
{
    // The prefix must be set before this runs, because the rack's restorers receive it when they
    // are constructed.
    const std::string &rack = mRackPrefix;
    // These two stay out of both lists, so a loop over the lists does not reach them; whatever
    // covers all restorers must add them by hand, as the weight sum below does.
    mMixConfigurationRestorer = std::make_unique<cMixConfigurationArchiverRestorer>();
    mInputConfigurationRestorer = std::make_unique<cInputConfigurationArchiverRestorer>();
    // Made ahead of the chain because the manager keeps its own pointer to it. The main list owns
    // the object, so it must not be deleted through this pointer as well.
    mGainTrackingRestorer = new cGainTrackingArchiverRestorer(rack, CurrentRackMixerConfiguration);

    // The order of appending is the order in which the restorers run, so a new one belongs at the
    // place where it has to act, not simply at the end. The file owners' provider may be set after
    // this function has run, so it is handed on here and not called.
    mMainRestorers << new cLibraryArchiverRestorer(mFileOwners) << new cCustomMeteringArchiverRestorer(mFileOwners)
                   << new cQuickNameArchiverRestorer(mFileOwners) << new cPreferencesArchiverRestorer(mFileOwners)
                   << new cSignalGeneratorArchiverRestorer(rack) << new cTalkbackArchiverRestorer(mPartialRecall, rack)
                   << new cPEQAttributesArchiverRestorer(rack, "Input PEQ Attributes Archiver Restorer",
                                                         ParametricEQProtocol::INPUT_ATTRIBUTES_NAME)
                   << new cPEQAttributesArchiverRestorer(rack, "Mix PEQ Attributes Archiver Restorer",
                                                         ParametricEQProtocol::MIX_ATTRIBUTES_NAME)
                   << new cAudioClockSourceArchiverRestorer(rack) << new cWordClockOutArchiverRestorer(rack)
                   << new cMeteringSourcesGlobalArchiverRestorer(rack) << new cSurfaceAESSampleRateArchiverRestorer()
                   << new cSurfaceRTAControlArchiverRestorer() << new cMIDISettingsArchiverRestorer()
                   << new cWordClockBNCControllerArchiverRestorer("Surface Word Clock BNC Controller Archiver Restorer",
                                                                  true)
                   << new cWordClockBNCControllerArchiverRestorer(
                          "RirizOdu Word Clock BNC Controller Archiver Restorer", false)
                   << new cRoleManagerArchiverRestorer(mPartialRecall, rack) << mGainTrackingRestorer
                   << new cFollowPanSettingsArchiverRestorer(rack);
    // Appends to the main list itself, so the chain has to stop here and go on afterwards. The
    // scene safes thereby come after follow pan and before the bank switcher; moving the call
    // moves all of them.
    CreateSceneSafesArchiverRestorers();
    // Restorers that need CreateAssignments are held in a local first, since the chain takes only
    // the pointer. The call is made before the restorer joins the list.
    auto *preAmpOption = new cPreAmpOptionArchiverRestorer(rack);
    preAmpOption->CreateAssignments();
    // The place in the list comes from this chain and not from the moment of creation: the pre-amp
    // option was made first but runs after the PAFL settings. The surface scenes come before the
    // rack scenes, and the remaining scene data follows both.
    mMainRestorers << new cBankSwitcherManagerArchiverRestorer()
                   << new cSouthConfigManagerArchiverRestorer("South Processing Config Archive Restorer", 0)
                   << new cSouthConfigManagerArchiverRestorer("South Settings Config Archive Restorer", 1)
                   << new cEastPageArchiverRestorer()
                   << new cPAFLSettingsArchiverRestorer(mPartialRecall, rack, CurrentRackMixerConfiguration)
                   << preAmpOption
                   << new cSceneArchiverRestorer(mSceneManager, cShowSceneManagerAccess::SCENE_TARGET_SURFACE)
                   << new cSceneArchiverRestorer(mSceneManager, cShowSceneManagerAccess::SCENE_TARGET_RACK)
                   << new cSceneMiscArchiverRestorer(mSceneManager);
    // These four follow the pattern of the pre-amp option: create, make the assignments, then
    // append.
    auto *processingOrdering = new cProcessingOrderingArchiverRestorer(rack);
    processingOrdering->CreateAssignments();
    auto *virtualSoundCheck = new cVirtualSoundCheckArchiverRestorer(rack);
    virtualSoundCheck->CreateAssignments();
    auto *autoMicMixer = new cAMMPAFLSourcePointArchiverRestorer(rack);
    autoMicMixer->CreateAssignments();
    auto *mca = new cMCASettingsArchiverRestorer();
    mca->CreateAssignments();
    // The four prepared restorers do not join side by side. Processing ordering opens this chain,
    // virtual sound check follows the external screen, the microphone mixer comes before the three
    // SIP targets and the MCA settings after them.
    mMainRestorers << processingOrdering
                   << new cIPCtlrArchiverRestorer("Surface IP Controller Archiver Restorer", std::string(),
                                                  IPControllerHolderProtocol::SURFACE_HOLDER_NAME, "Surface")
                   << new cIPCtlrArchiverRestorer("RirizOdu IP Controller Archiver Restorer", rack,
                                                  IPControllerHolderProtocol::RACK_HOLDER_NAME, "Stagebox")
                   << new cExternalScreenArchiverRestorer(mFileOwners) << virtualSoundCheck
                   << new cExternalDeviceManagerArchiverRestorer(rack)
                   << new cSennheiserMediaControlManagerArchiverRestorer(rack) << autoMicMixer
                   << new cSIPSettingsArchiverRestorer(SIP_TARGET_INPUT, rack)
                   << new cSIPSettingsArchiverRestorer(SIP_TARGET_MIX, rack)
                   << new cSIPSettingsArchiverRestorer(SIP_TARGET_FX_RETURN, rack) << mca
                   << new cIOCustomNamesArchiverRestorer("Surface IO Custom Names Archiver Restorer", true)
                   << new cIOCustomNamesArchiverRestorer("RirizOdu IO Custom Names Archiver Restorer", false)
                   << new cVodazuvStartupArchiverRestorer(mSceneManager);
    // Kept in a list of its own so that it can start after the main list instead of running as its
    // last entry.
    mFinalRestorers << new cMeteringRepeaterArchiverRestorer();

    // The sum starts with the two configurations that are in neither list. Adding UWORD values
    // gives an int, hence the casts back; the total of all weights must fit in 16 bits, or it
    // would wrap.
    mTotalProgressWeight = UWORD(mMixConfigurationRestorer->GetProgressWeight() +
                                 mInputConfigurationRestorer->GetProgressWeight());
    // Runs after both lists are filled, because a restorer appended later would be missing from
    // the total. With 5 for the two configurations, 40 for the main list and 2 for the final one,
    // the total would be 47. Looping over pointers avoids copying the lists.
    for (const QList<cArchiverRestorerBase *> *list : {&mMainRestorers, &mFinalRestorers})
        for (const cArchiverRestorerBase *restorer : *list)
            mTotalProgressWeight = UWORD(mTotalProgressWeight + restorer->GetProgressWeight());
}

// The global and five role sets of the rack, then of the surface: names
// count roles from 1, file names from 0.
void cShowFileManager::CreateSceneSafesArchiverRestorers()
{
    // Converted once, because the rack's object names below are joined as QString.
    const QString rack = QString::fromStdString(mRackPrefix);
    // The global set has a fixed object name and file name, so it stands outside the loop and
    // comes before the roles.
    mMainRestorers << new cStageBoxSceneSafesArchiverRestorer(
        "RirizOdu Scene Safe Archiver Restorer", rack + QLatin1String(SceneSafeManagerProtocol::GLOBAL_OBJECT_NAME),
        STAGEBOX_SCENE_SAFES_FILE_NAME);
    // Role 1 gets the object name with 1 and the file name with 0, role 5 the file name with 4.
    // Shows already stored hold files numbered this way, so changing the offset would pair roles
    // with the wrong files. The UTF-8 text of the title lives only until the end of the statement,
    // so the constructor can read it only during the call.
    for (int role = 1; role <= SceneSafeManagerProtocol::NUMBER_OF_ROLE_MANAGERS; ++role)
        mMainRestorers << new cStageBoxSceneSafesArchiverRestorer(
            QString::asprintf("RirizOdu Role Scene Safe Archiver Restorer %d", role).toUtf8().constData(),
            rack + QString::asprintf(SceneSafeManagerProtocol::ROLE_OBJECT_NAME_FORMAT, role),
            STAGEBOX_ROLE_SCENE_SAFES_FILE_NAME.arg(role - 1));
    // The surface's object names carry no rack prefix.
    mMainRestorers << new cSurfaceSceneSafesArchiverRestorer("Surface Scene Safe Archiver Restorer",
                                                             QLatin1String(IOObjectNames::SURFACE_SCENE_SAFE_MANAGER),
                                                             SURFACE_SCENE_SAFES_FILE_NAME);
    // Same numbering as for the rack, but with the surface's own file names, so the two groups do
    // not overwrite each other in the show folder. With five roles the function adds 12 restorers,
    // six for each side.
    for (int role = 1; role <= SceneSafeManagerProtocol::NUMBER_OF_ROLE_MANAGERS; ++role)
        mMainRestorers << new cSurfaceSceneSafesArchiverRestorer(
            QString::asprintf("Surface Role Scene Safe Archiver Restorer %d", role).toUtf8().constData(),
            QString::asprintf(SurfaceObjectNames::ROLE_SCENE_SAFE_MANAGER, role),
            SURFACE_ROLE_SCENE_SAFES_FILE_NAME.arg(role - 1));
}
