#include "RirizOdu/Core/RackPlaceholders.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"

namespace RackPlaceholdersDetail
{
// Every object here may be deleted by a plain delete as well as through
// tNetObjectPtr: it leaves the router first, under the dispatch lock.
void Leave(cNetObject &object)
{
    cSyscallPollLocker lock;
    object.Unregister();
}
} // namespace RackPlaceholdersDetail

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

// ------------------------------------------------------------ MIDI

cStageBoxMIDIManagerNetObject::cStageBoxMIDIManagerNetObject(const char *name, cAudioCoreDM *audioCore,
                                                             cNonVolatileStorageManager &storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
    , mAudioCore(audioCore)
    , mStorage(storage)
{
}

cStageBoxMIDIManagerNetObject::~cStageBoxMIDIManagerNetObject() { RackPlaceholdersDetail::Leave(*this); }

const char *const cMIDIMMCMediatorNetObj::OBJECT_NAME = RackObjectNames::MIDI_MMC_MEDIATOR;

cMIDIMMCMediatorNetObj::cMIDIMMCMediatorNetObj() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cMIDIMMCMediatorNetObj::~cMIDIMMCMediatorNetObj() { RackPlaceholdersDetail::Leave(*this); }

cSceneCustomMIDI::cSceneCustomMIDI(const char *name, const char *midiManagerName)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
    , mMIDIManagerName(midiManagerName != nullptr ? midiManagerName : "")
{
}

cSceneCustomMIDI::~cSceneCustomMIDI() { RackPlaceholdersDetail::Leave(*this); }

// ------------------------------------------------------------ custom controllers

const char *const CustomController::cConfigManagerQVT::OBJECT_NAME = "Custom Controller Config Manager";

CustomController::cConfigManagerQVT::cConfigManagerQVT(cUserProfileManager *userProfileManager,
                                                       cQVTStageBoxSceneManager *sceneManager)
    : cNetObject(OBJECT_NAME, 0)
    , mUserProfileManager(userProfileManager)
    , mSceneManager(sceneManager)
{
}

CustomController::cConfigManagerQVT::~cConfigManagerQVT() { RackPlaceholdersDetail::Leave(*this); }
