#include "Surface/Core/SurfaceSceneManager/QVTSurfaceSceneManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/SceneManager/SceneStorageManagerBase.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneManagerOwner.h"

#include <cstdio>

namespace QVTSurfaceSceneManagerDetail
{
// Ticks between two look-ups of a rack scene manager that was not found.
constexpr int RACK_MANAGER_RETRY_TICKS = 50;
// A look-up that has no answer by then gives way to the engine's own.
constexpr int RACK_MANAGER_SEEK_TIMEOUT_MS = 2000;
} // namespace QVTSurfaceSceneManagerDetail

const cQVTSurfaceSceneManager::sSystemObject cQVTSurfaceSceneManager::SYSTEM_OBJECTS[NUMBER_OF_SYSTEM_OBJECTS] = {
    {1, BankSwitcherProtocol::LEFT_BANK_SWITCHER, 0, 0},
    {1, BankSwitcherProtocol::MIDDLE_BANK_SWITCHER, 0, 0},
    {1, BankSwitcherProtocol::RIGHT_BANK_SWITCHER, 0, 0},
    {1, SurfaceObjectNames::LED_BRIGHTNESS, 0, 0},
    {1, ChannelNameColourProtocol::MIDI_STRIP_OBJECT, 0, 1},
    {32, MIDIStripProtocol::STRIP_OBJECT_FORMAT, 0, 0},
    {1, SurfaceSoftControlsProtocol::OBJECT_NAME, 0, 1},
    {1, TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME, 0, 1},
    {8, IOObjectNames::SURFACE_LOCAL_ANALOGUE_INPUT, 1, 0},
    {2, IOObjectNames::SURFACE_LOCAL_DIGITAL_INPUT, 0, 0},
    {32, IOObjectNames::SURFACE_STROND_ANALOGUE_INPUT, 1, 0},
    {16, IOObjectNames::SURFACE_STROND_DIGITAL_INPUT, 0, 0},
    {16, IOObjectNames::SURFACE_STROND_DIGITAL_OUTPUT, 0, 0},
    {1, IOObjectNames::SURFACE_OUTPUT_POLARITY, 0, 1},
    {16, IPControllerHolderProtocol::SURFACE_NR5_MANAGER, 0, 0},
    {16, IPControllerHolderProtocol::SURFACE_NR9_MANAGER, 0, 0},
    {16, IPControllerHolderProtocol::SURFACE_NR2_MANAGER, 0, 0},
    {8, IPControllerHolderProtocol::SURFACE_GPIO_MANAGER, 0, 1},
    {128, IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[0], 1, 0},
    {64, IOObjectNames::SURFACE_PORT_DIGITAL_INPUT[0], 0, 0},
    {64, IOObjectNames::SURFACE_PORT_DIGITAL_OUTPUT[0], 0, 0},
    // The missing comma after the slot is part of the object's name.
    {128, IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[1], 1, 0},
    {64, IOObjectNames::SURFACE_PORT_DIGITAL_INPUT[1], 0, 0},
    {64, IOObjectNames::SURFACE_PORT_DIGITAL_OUTPUT[1], 0, 0},
    {1, RTAControlProtocol::SURFACE_RTA_CONTROL_NAME, 0, 0},
};

cQVTSurfaceSceneManager::cQVTSurfaceSceneManager(const char *name, cSurfaceSceneManagerOwner *owner,
                                                 cSceneStorageManagerBase &storage)
    : cTypedSceneManager(name, &storage, SceneManagerProtocol::SURFACE_NAME_TO_HANDLE_CACHE_SIZE), mOwner(owner)
{
}

cQVTSurfaceSceneManager::~cQVTSurfaceSceneManager() = default;

// ---------------------------------------------------------------------------
// Messages

void cQVTSurfaceSceneManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace SceneManagerProtocol;
    const UWORD method = message.mMethod;
    // The answer to the look-up of the rack's manager.
    if (mSeekingRackManager && (method == M_REPLY_OK || method == M_REPLY_FAIL))
    {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    if (method >= M_SURFACE_RECALL_ROLE_0 && method < M_SURFACE_RECALL_ROLE_0 + NUMBER_OF_ROLES)
    {
        // A recall the rack relays for this surface: not passed on again.
        SceneRecall(message, UBYTE(method - M_SURFACE_RECALL_ROLE_0), false);
        return;
    }
    if (method >= P_DROP_UNDO_BACKUP_ROLE_0 && method < P_DROP_UNDO_BACKUP_ROLE_0 + NUMBER_OF_ROLES)
    {
        RemoveSurfaceUndoBackup(UBYTE(method - P_DROP_UNDO_BACKUP_ROLE_0));
        return;
    }
    switch (method)
    {
    case M_RTA_SAFE_QUESTION:
        HandleRTAAnswer(message);
        return;
    case P_COPY_FILTER_STARTED:
    case P_COPY_FILTER_PROGRESS:
    case P_COPY_FILTER_COMPLETE:
        InformOtherObjects(message);
        return;
    case M_SET_SCENE_NAME:
    case M_SET_SCENE_DESCRIPTION:
    {
        // Refused here: the rack's headers carry the names. The requester
        // is told, so that it does not wait for an answer.
        std::string text;
        if (method == M_SET_SCENE_NAME)
            SceneSetName(NO_SCENE, text);
        else
            SceneSetDescription(NO_SCENE, text);
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    case M_SET_SCENE_LOCKED:
        SceneSetLocked(NO_SCENE, false);
        return;
    case M_SET_SCENE_CROSS_FADE:
        SceneSetCrossFadeTime(NO_SCENE, 0);
        return;
    case M_COPY_SCENE:
    case M_PASTE_SCENE:
    case M_GET_RECALL_FILTERS:
        if (!Holds(message, 2, "Scene"))
        {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        break;
    case M_UNDO_SCENE_RECALL:
        if (!Holds(message, 1, "Role"))
            return;
        break;
    default:
        break;
    }
    cSceneManager::EntrypointMessage(message);
}

void cQVTSurfaceSceneManager::ConnectionTerminated(UWORD connectionId, bool lost)
{
    if (IsRackManagerFound() && connectionId == mRackManagerConnection)
    {
        ERR_TRACE("Connection to the rack scene manager lost: it is looked up again");
        mRackManagerConnection = 0xFFFF;
        mRackManagerHandle = 0xFFFF;
        if (GetState() == SM_STATE_WAITING_FOR_RTA_SAFE)
        {
            mRTASafe = false;
            ProcessEvent(SM_EVENT_RTA_SAFE_REPLY, nullptr);
        }
    }
    cSceneManager::ConnectionTerminated(connectionId, lost);
}

void cQVTSurfaceSceneManager::ActionTick()
{
    cSceneManager::ActionTick();
    if (GetState() == SM_STATE_WAITING_FOR_RTA_SAFE && mRTAQuestionTimer.isValid() &&
        mRTAQuestionTimer.elapsed() > RTA_ANSWER_TIMEOUT_MS)
    {
        ERR_TRACE("No RTA safe answer from the rack scene manager within %d ms: the recall goes on",
                  RTA_ANSWER_TIMEOUT_MS);
        mRTAQuestionTimer.invalidate();
        mRTASafe = false;
        ProcessEvent(SM_EVENT_RTA_SAFE_REPLY, nullptr);
        return;
    }
    if (mSeekingRackManager &&
        mRackSeekTimer.elapsed() > QVTSurfaceSceneManagerDetail::RACK_MANAGER_SEEK_TIMEOUT_MS)
    {
        if (!mRackManagerMissTraced)
            ERR_TRACE("Rack scene manager \"%s\" did not answer its look-up", mRackManagerName.c_str());
        mRackManagerMissTraced = true;
        mSeekingRackManager = false;
        ClearSeeking();
    }
    // A rack manager not found (or whose connection went) is looked up again.
    if (!mRackManagerName.empty() && !IsRackManagerFound() && !mSeekingRackManager)
    {
        if (++mRackManagerRetryTicks >= QVTSurfaceSceneManagerDetail::RACK_MANAGER_RETRY_TICKS)
            SeekRackManager();
    }
}

// ---------------------------------------------------------------------------
// The rack scene manager and the RTA question

void cQVTSurfaceSceneManager::CreateAssignments(const std::string &rackPrefix)
{
    using namespace SceneManagerProtocol;
    mRackManagerName = rackPrefix + RACK_OBJECT_NAME;
    for (UWORD parameter = P_DROP_UNDO_BACKUP_ROLE_0; parameter < P_DROP_UNDO_BACKUP_ROLE_0 + NUMBER_OF_ROLES;
         ++parameter)
        RequestParameterLink(GetName(), parameter, mRackManagerName, parameter, false, true);
    SeekRackManager();
}

void cQVTSurfaceSceneManager::SeekRackManager()
{
    mRackManagerRetryTicks = 0;
    // The engine's own look-ups come first; the next tick tries again.
    if (mRackManagerName.empty() || IsSeeking() || !IsStatePassive())
        return;
    mSeekingRackManager = true;
    mRackSeekTimer.start();
    if (SeekObject(mRackManagerName.c_str()))
        mSeekingRackManager = false;
}

void cQVTSurfaceSceneManager::FoundObject(const char *name, UWORD connectionId, UWORD handle)
{
    if (!mSeekingRackManager)
    {
        cSceneManager::FoundObject(name, connectionId, handle);
        return;
    }
    mSeekingRackManager = false;
    ClearSeeking();
    if (handle == 0xFFFF || connectionId == 0xFFFF)
    {
        // Looked up again every second; told once.
        if (!mRackManagerMissTraced)
            ERR_TRACE("Rack scene manager \"%s\" not found", mRackManagerName.c_str());
        mRackManagerMissTraced = true;
        return;
    }
    mRackManagerMissTraced = false;
    mRackManagerConnection = connectionId;
    mRackManagerHandle = handle;
}

bool cQVTSurfaceSceneManager::SurfaceWaitForRTASafe(UWORD scene, UBYTE role)
{
    // The question of this recall has been answered.
    if (mPendingRecall.mScene != 0xFFFF)
        return false;
    if (!IsRackManagerFound())
    {
        // Nobody to ask: the recall goes ahead without the rack's RTA safe.
        mRTASafe = false;
        return false;
    }
    mPendingRecall.mScene = scene;
    mPendingRecall.mRole = role;
    cJTNetMessage question(2);
    question.SetLength(2);
    question.SetDataBufferUWORD(scene, 0);
    question.mConnectionId = mRackManagerConnection;
    question.mDestination = mRackManagerHandle;
    question.mSource = GetHandle();
    question.mMethod = SceneManagerProtocol::M_RTA_SAFE_QUESTION;
    SyscallSendMessage(question);
    mRTAQuestionTimer.start();
    return true;
}

void cQVTSurfaceSceneManager::HandleRTAAnswer(const cJTNetMessage &message)
{
    if (!Holds(message, 1, "RTA safe answer"))
        return;
    if (GetState() != SM_STATE_WAITING_FOR_RTA_SAFE)
    {
        ERR_TRACE("RTA safe answer while no question is pending");
        return;
    }
    mRTAQuestionTimer.invalidate();
    mRTASafe = message.GetDataBufferUBYTE(0) != 0;
    ProcessEvent(SM_EVENT_RTA_SAFE_REPLY, nullptr);
}

void cQVTSurfaceSceneManager::SurfacePendingSceneRecall()
{
    const sPendingRecall pending = mPendingRecall;
    SceneRecall(pending.mScene, pending.mRole);
    mPendingRecall = sPendingRecall();
}

void cQVTSurfaceSceneManager::SetRecallFilters(UBYTE role)
{
    if (mOwner)
        mOwner->SetRecallFiltersAndRoleID(mScene.mRecallFilter, role, mRTASafe);
}

bool cQVTSurfaceSceneManager::RoleCanRecallScene(UBYTE role)
{
    if (role == 0)
        return true;
    return mOwner != nullptr && role == mOwner->GetSceneRoleID();
}

void cQVTSurfaceSceneManager::SendSceneRecallComplete()
{
    cSceneManager::SendSceneRecallComplete();
    if (mOwner)
        mOwner->SceneRecalled();
}

void cQVTSurfaceSceneManager::EditorSceneRecallInformOthers(UWORD scene, UBYTE role)
{
    cJTNetMessage report(3);
    report.SetLength(3);
    report.SetDataBufferUWORD(scene, 0);
    report.SetDataBufferUBYTE(role, 2);
    Publish(SceneManagerProtocol::P_EDITOR_RECALLED_SCENE, report);
}

// ---------------------------------------------------------------------------
// Objects of a surface scene

void cQVTSurfaceSceneManager::CollectSceneObjects(const sSceneObjectInfo &info,
                                                  std::vector<sSceneObjectInfo> &objects) const
{
    AddAllOptionCardObject(info, objects);
    AddAllSystemObjects(info, objects);
}

void cQVTSurfaceSceneManager::AddAllOptionCardObject(const sSceneObjectInfo &info,
                                                     std::vector<sSceneObjectInfo> &objects) const
{
    const cPortBPlusManager *cards = mOwner ? mOwner->GetScenePortBPlusManager() : nullptr;
    if (cards == nullptr)
        return;
    for (int slot = 1; slot <= cPortBPlusManager::NUMBER_OF_SURFACE_SLOTS; ++slot)
    {
        const cPortBPlusCard *card = cards->GetCard(slot);
        const char *name = card ? card->GetSceneObjectName() : nullptr;
        if (name == nullptr)
            continue;
        sSceneObjectInfo object = info;
        object.SetObjectName(name);
        objects.push_back(object);
    }
}

void cQVTSurfaceSceneManager::AddAllSystemObjects(const sSceneObjectInfo &info,
                                                  std::vector<sSceneObjectInfo> &objects) const
{
    for (int row = 0; row < mSystemObjectCount; ++row)
    {
        const sSystemObject &system = SYSTEM_OBJECTS[row];
        for (int n = 1; n <= system.mCount; ++n)
        {
            char name[64];
            snprintf(name, sizeof name, system.mName, n);
            sSceneObjectInfo object = info;
            object.SetObjectName(name);
            object.mRelativeAllowed = system.mRelativeAllowed != 0;
            object.mIncludeStoredStatus = system.mIncludeStoredStatus != 0;
            objects.push_back(object);
        }
    }
}

// ---------------------------------------------------------------------------
// Scene buffers

void cQVTSurfaceSceneManager::CopymSceneToUndoScene() { CopySceneInto(mScene, mUndoScene); }

// ---------------------------------------------------------------------------
// Header edits: the rack's headers carry names, descriptions, locks and
// cross-fades.

void cQVTSurfaceSceneManager::SceneSetName(UWORD, std::string &) { ERR_TRACE("Scene names are not set on surface"); }

void cQVTSurfaceSceneManager::SceneSetDescription(UWORD, std::string &)
{
    ERR_TRACE("Scene descriptions are not set on surface");
}

void cQVTSurfaceSceneManager::SceneSetLocked(UWORD, bool) { ERR_TRACE("Scene locks are not set on surface"); }

void cQVTSurfaceSceneManager::SceneSetCrossFadeTime(UWORD, UWORD)
{
    ERR_TRACE("Scene crossfades are not set on surface");
}
