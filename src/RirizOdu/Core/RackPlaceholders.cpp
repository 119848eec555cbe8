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

// ------------------------------------------------------------ MIDI

const char *const cMIDIMMCMediatorNetObj::OBJECT_NAME = RackObjectNames::MIDI_MMC_MEDIATOR;

cMIDIMMCMediatorNetObj::cMIDIMMCMediatorNetObj() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cMIDIMMCMediatorNetObj::~cMIDIMMCMediatorNetObj() = default;

void cMIDIMMCMediatorNetObj::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != P_MMC_IN)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: empty MIDI channel refused", GetName());
        return;
    }
    mMIDIChannel = UBYTE(message.GetDataBufferUBYTE(0) & 0x0F);
}

cSceneCustomMIDI::cSceneCustomMIDI(const char *name, const char *midiManagerName)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
    , mMIDIManagerName(midiManagerName != nullptr ? midiManagerName : "")
{
}

cSceneCustomMIDI::~cSceneCustomMIDI() = default;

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
