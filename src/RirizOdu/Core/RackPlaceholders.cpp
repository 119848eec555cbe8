#include "RirizOdu/Core/RackPlaceholders.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"

// ------------------------------------------------------------ hardware

cVodAzuvHardwareDiscovery::cVodAzuvHardwareDiscovery(cUSBManager *link) : cUSBDriverBase(link)
{
    // One pass over the link reads the id; without a board nothing answers
    // and the id stays 0.
    AddDriver(32, 0);
    USBStart();
    RemoveDriver();
}

// ------------------------------------------------------------ remote I/O

// ------------------------------------------------------------ custom controllers

const char *const CustomController::cConfigManagerQVT::OBJECT_NAME = "Custom Controller Config Manager";

CustomController::cConfigManagerQVT::cConfigManagerQVT(cUserProfileManager *userProfileManager,
                                                       cQVTStageBoxSceneManager *sceneManager)
    : cNetObject(OBJECT_NAME, 0)
    , mUserProfileManager(userProfileManager)
    , mSceneManager(sceneManager)
{
}

CustomController::cConfigManagerQVT::~cConfigManagerQVT() = default;
