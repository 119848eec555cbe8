// The show file manager's mirrors of settings that linked objects hold.
#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include "Surface/Core/ShowManagement/FollowPanSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/GainTrackingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/NetObjectArchiverRestorers.h"
#include "Surface/Core/ShowManagement/PAFLSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/RackPrefix.h"
#include "Surface/Core/ShowManagement/TalkbackArchiverRestorer.h"

#include <cstring>

void cShowFileManager::CreateMirrorArchiverRestorers()
{
    const std::string &rack = mRackPrefix;
    // Each goes before the first restorer that follows it in a show, or at
    // the end when none of those is there.
    auto insertBefore = [this](const char *next, cArchiverRestorerBase *restorer) {
        int at = 0;
        while (at < mMainRestorers.size() && std::strcmp(mMainRestorers.at(at)->GetRestorerName(), next) != 0)
            ++at;
        mMainRestorers.insert(at, restorer);
    };
    const char *const afterTalkback = "Input PEQ Attributes Archiver Restorer";
    const char *const afterFollowPan = "RirizOdu Scene Safe Archiver Restorer";
    const char *const afterPreAmpOption = "Surface Scene Archiver Restorer";
    const char *const afterVirtualSoundCheck = " External Device Manager Archiver Restorer";
    const char *const afterMCA = "Surface IO Custom Names Archiver Restorer";

    insertBefore(afterTalkback, new cTalkbackArchiverRestorer(mPartialRecall, rack));
    mGainTrackingRestorer = new cGainTrackingArchiverRestorer(rack, CurrentRackMixerConfiguration);
    insertBefore(afterFollowPan, mGainTrackingRestorer);
    insertBefore(afterFollowPan, new cFollowPanSettingsArchiverRestorer(rack));
    insertBefore(afterPreAmpOption, new cEastPageArchiverRestorer());
    insertBefore(afterPreAmpOption,
                 new cPAFLSettingsArchiverRestorer(mPartialRecall, rack, CurrentRackMixerConfiguration));
    auto *preAmpOption = new cPreAmpOptionArchiverRestorer(rack);
    preAmpOption->CreateAssignments();
    insertBefore(afterPreAmpOption, preAmpOption);
    // After the scenes and their miscellany.
    auto *processingOrdering = new cProcessingOrderingArchiverRestorer(rack);
    processingOrdering->CreateAssignments();
    insertBefore(afterVirtualSoundCheck, processingOrdering);
    auto *virtualSoundCheck = new cVirtualSoundCheckArchiverRestorer(rack);
    virtualSoundCheck->CreateAssignments();
    insertBefore(afterVirtualSoundCheck, virtualSoundCheck);
    auto *autoMicMixer = new cAMMPAFLSourcePointArchiverRestorer(rack);
    autoMicMixer->CreateAssignments();
    insertBefore(afterMCA, autoMicMixer);
    auto *mca = new cMCASettingsArchiverRestorer();
    mca->CreateAssignments();
    insertBefore(afterMCA, mca);
}
