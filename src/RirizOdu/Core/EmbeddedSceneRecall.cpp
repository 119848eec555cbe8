#include "RirizOdu/Core/EmbeddedSceneRecall.h"

#include "JTNet/Core/Trace.h"
#include "JTNet/QT/UnitAddressResolver.h"
#include "QVTCommon/Protocol/FarUnitFamiliesProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "RirizOdu/Core/AudioObjectName.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "QVTCommon/Protocol/UnitFindProtocol.h"

#include <algorithm>
#include <cstring>

namespace EmbeddedSceneRecallDetail
{
struct sBoxKind
{
    const char *mFindText;
    const char *mObject;
};
// By box type 1 to 6: the find text of the found unit and the object
// looked up on it.
const sBoxKind BOX_KINDS[] = {
    {UnitFindProtocol::KELVO73_FIND_STRING, FarUnitFamiliesProtocol::PATCH_MANAGER_NAME},
    {UnitFindProtocol::ORQ_VEMO_STAGEBOX_FIND_STRING, FarUnitFamiliesProtocol::STAGE_BOX_PATCH_MANAGER_NAME},
    {UnitFindProtocol::VYM_FIND_STRING, FarUnitFamiliesProtocol::PATCH_MANAGER_NAME},
    {UnitFindProtocol::RACK_FIND_STRING, RackObjectNames::SCENE_MANAGER},
    {UnitFindProtocol::DODEVE_FIND_STRING, RackObjectNames::SCENE_MANAGER},
    {UnitFindProtocol::FERROBEL_FIND_STRING, FarUnitFamiliesProtocol::UNIT_SCENE_MANAGER_NAME}};
constexpr int NUMBER_OF_BOX_KINDS = int(sizeof BOX_KINDS / sizeof BOX_KINDS[0]);
const char *const LOCAL_SCENE_MANAGER = RackObjectNames::SCENE_MANAGER;
// + role id where the family has roles.
constexpr UWORD M_SCENE_RECALL = SceneManagerProtocol::P_EMBEDDED_RECALL_ROLE_0;
constexpr int SETTINGS_HEADER = 4;           // scene, delay
constexpr int STATUS_HEADER = 5;             // version, scene, delay
constexpr int TICKS_PER_SECOND = 50;

// A NUL-terminated name from `offset` on, bounded by the payload and the
// field; always terminated.
void ReadUnitName(const cJTNetMessage &message, int offset, char (&name)[cEmbeddedPatchRecall::UNIT_NAME_LENGTH])
{
    std::memset(name, 0, sizeof name);
    const int available = message.GetLength() - offset;
    const int length = std::min(available, cEmbeddedPatchRecall::UNIT_NAME_LENGTH - 1);
    for (int i = 0; i < length; ++i)
    {
        const char c = char(message.GetDataBufferUBYTE(offset + i));
        if (c == 0)
            break;
        name[i] = c;
    }
}
} // namespace EmbeddedSceneRecallDetail

const char *const cEmbeddedPatchRecall::OBJECT_NAME = SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME;
const char *const cEmbeddedPatchRecall::LOCAL_UNIT = SceneManagerProtocol::EMBEDDED_SCENE_RECALL_LOCAL_UNIT;

cEmbeddedPatchRecall::cEmbeddedPatchRecall() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true) {}

cEmbeddedPatchRecall::~cEmbeddedPatchRecall()
{
    if (IsRegistered())
        InformBusy(false);
    mWorkers.clear();
}

void cEmbeddedPatchRecall::InformBusy(bool busy)
{
    cJTNetMessage payload(1);
    payload.SetLength(1);
    payload.SetDataBufferUBYTE(busy ? 1 : 0, 0);
    Publish(P_BUSY, payload);
}

int cEmbeddedPatchRecall::GetNumberOfWorkers() const
{
    return int(mWorkers.size());
}

const cEmbeddedPatchRecallWorker *cEmbeddedPatchRecall::GetWorker(int index) const
{
    return index >= 0 && index < int(mWorkers.size()) ? mWorkers[size_t(index)].get() : nullptr;
}

void cEmbeddedPatchRecall::SetSettings(const cJTNetMessage &message)
{
    if (message.GetLength() < EmbeddedSceneRecallDetail::SETTINGS_HEADER)
    {
        ERR_TRACE("Embedded recall settings too short (%d bytes)", message.GetLength());
        return;
    }
    mScene = message.GetDataBufferUWORD(0);
    mDelay = message.GetDataBufferUWORD(2);
    EmbeddedSceneRecallDetail::ReadUnitName(message, EmbeddedSceneRecallDetail::SETTINGS_HEADER, mTargetUnitName);
}

void cEmbeddedPatchRecall::GetStatus(const cJTNetMessage &request)
{
    const int nameLength = int(std::strlen(mTargetUnitName));
    const int length = EmbeddedSceneRecallDetail::STATUS_HEADER + nameLength + 1;
    mMessage.SetLength(UWORD(length));
    mMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mMessage.SetDataBufferUWORD(mScene, 1);
    mMessage.SetDataBufferUWORD(mDelay, 3);
    std::memcpy(mMessage.GetDataBuffer() + EmbeddedSceneRecallDetail::STATUS_HEADER, mTargetUnitName, nameLength + 1);
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

cEmbeddedPatchRecall::eBoxType cEmbeddedPatchRecall::ConvertNameAddrToHostAddr(const char *unitName,
                                                                              std::string &address)
{
    if (std::strcmp(unitName, LOCAL_UNIT) == 0)
    {
        address = "127.0.0.1";
        return BOX_LOCAL_UNIT;
    }
    const cUnitAddressResolver *resolver = GetUnitAddressResolver();
    if (!resolver)
        return BOX_NOT_FOUND;
    for (const cUnitAddressResolver::sFoundUnit &unit : resolver->GetFoundUnitList())
    {
        if (unit.mUnitName != unitName)
            continue;
        for (int k = 0; k < EmbeddedSceneRecallDetail::NUMBER_OF_BOX_KINDS; ++k)
            if (unit.mFindText == EmbeddedSceneRecallDetail::BOX_KINDS[k].mFindText)
            {
                address = unit.mAddress;
                return eBoxType(BOX_KELVO73 + k);
            }
    }
    return BOX_NOT_FOUND;
}

void cEmbeddedPatchRecall::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        ERR_TRACE("Mismatched version numbers");
        return;
    }
    if (message.GetLength() < EmbeddedSceneRecallDetail::STATUS_HEADER)
    {
        ERR_TRACE("Embedded recall status too short (%d bytes)", message.GetLength());
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(1);
    const UWORD delay = message.GetDataBufferUWORD(3);
    char name[UNIT_NAME_LENGTH];
    EmbeddedSceneRecallDetail::ReadUnitName(message, EmbeddedSceneRecallDetail::STATUS_HEADER, name);
    // This rack's own scenes are being recalled already.
    if (gZKIdentification && gZKIdentification->GetUnitName() &&
        std::strcmp(gZKIdentification->GetUnitName(), name) == 0)
        return;
    std::string address;
    const eBoxType boxType = ConvertNameAddrToHostAddr(name, address);
    if (boxType == BOX_NOT_FOUND)
        return;
    if (mWorkers.empty())
        InformBusy(true);
    const sAudioObjectName workerName("Embedded Scene Recall Worker %02d", int(mWorkers.size()) + 1);
    mWorkers.push_back(
        MakeNetObject<cEmbeddedPatchRecallWorker>(workerName.c_str(), address, boxType, scene, mRoleId, delay));
}

void cEmbeddedPatchRecall::ActionTick()
{
    bool deleted = false;
    for (tNetObjectPtr<cEmbeddedPatchRecallWorker> &worker : mWorkers)
        if (worker && worker->IsDone())
        {
            worker.reset();
            deleted = true;
        }
    if (!deleted)
        return;
    while (!mWorkers.empty() && !mWorkers.back())
        mWorkers.pop_back();
    if (mWorkers.empty())
        InformBusy(false);
}

void cEmbeddedPatchRecall::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_SET_SETTINGS:
        SetSettings(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cEmbeddedPatchRecall::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod != P_BUSY)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    bool busy = false;
    for (const tNetObjectPtr<cEmbeddedPatchRecallWorker> &worker : mWorkers)
        busy = busy || worker != nullptr;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(busy ? 1 : 0, 0);
    SendReply(connectionId, handle, destinationMethod);
}

// ---------------------------------------------------------------------------
// The worker

cEmbeddedPatchRecallWorker::cEmbeddedPatchRecallWorker(const char *name, const std::string &address,
                                                       cEmbeddedPatchRecall::eBoxType boxType, UWORD scene,
                                                       UBYTE roleId, UWORD delay)
    : cSeekObject(name, 0, true, 0), mAddress(address), mBoxType(boxType), mScene(scene), mRoleId(roleId),
      // 1/256 s to 20 ms ticks, truncated.
      mDelayTicks(UWORD(ULONG(delay) * EmbeddedSceneRecallDetail::TICKS_PER_SECOND / 256))
{
    FindPatchManager();
}

cEmbeddedPatchRecallWorker::~cEmbeddedPatchRecallWorker() = default;

std::string cEmbeddedPatchRecallWorker::TargetObjectName(cEmbeddedPatchRecall::eBoxType boxType,
                                                         const std::string &address)
{
    if (boxType == cEmbeddedPatchRecall::BOX_LOCAL_UNIT)
        return EmbeddedSceneRecallDetail::LOCAL_SCENE_MANAGER;
    const int kind = int(boxType) - int(cEmbeddedPatchRecall::BOX_KELVO73);
    if (kind < 0 || kind >= EmbeddedSceneRecallDetail::NUMBER_OF_BOX_KINDS)
        return std::string();
    return address + "/" + EmbeddedSceneRecallDetail::BOX_KINDS[kind].mObject;
}

void cEmbeddedPatchRecallWorker::FindPatchManager()
{
    const std::string target = TargetObjectName(mBoxType, mAddress);
    if (target.empty())
    {
        ERR_TRACE("Unknown Box Type");
        mDone = true;
        return;
    }
    SeekObject(target.c_str());
}

void cEmbeddedPatchRecallWorker::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    mFoundConnectionId = connectionId;
    mFoundHandle = handle;
    if (connectionId == NOT_FOUND)
        mDone = true;
}

void cEmbeddedPatchRecallWorker::BuildRecallMessage(cEmbeddedPatchRecall::eBoxType boxType, UWORD scene,
                                                    UBYTE roleId, cJTNetMessage &message)
{
    using namespace EmbeddedSceneRecallDetail;
    auto word = [&](UWORD method, UWORD value) {
        message.mMethod = method;
        message.SetLength(2);
        message.SetDataBufferUWORD(value, 0);
    };
    auto byte = [&](UWORD method, UBYTE value) {
        message.mMethod = method;
        message.SetLength(1);
        message.SetDataBufferUBYTE(value, 0);
    };
    switch (boxType)
    {
    case cEmbeddedPatchRecall::BOX_LOCAL_UNIT:
    case cEmbeddedPatchRecall::BOX_QVT:
        word(UWORD(M_SCENE_RECALL + roleId), scene);
        break;
    case cEmbeddedPatchRecall::BOX_KELVO73:
        byte(FarUnitFamiliesProtocol::M_KELVO73_RECALL, UBYTE(scene + 1));
        break;
    case cEmbeddedPatchRecall::BOX_ORQ_VEMO_STAGEBOX:
        byte(FarUnitFamiliesProtocol::M_ORQ_VEMO_RECALL, UBYTE(scene + 1));
        break;
    case cEmbeddedPatchRecall::BOX_VYM:
        word(FarUnitFamiliesProtocol::M_VYM_RECALL, UWORD(scene + 1));
        break;
    case cEmbeddedPatchRecall::BOX_DODEVE:
        word(M_SCENE_RECALL, scene);
        break;
    case cEmbeddedPatchRecall::BOX_FERROBEL:
        word(FarUnitFamiliesProtocol::M_FERROBEL_RECALL, scene);
        break;
    default:
        ERR_TRACE("Unknown Box Type");
        message.SetLength(0);
        break;
    }
}

void cEmbeddedPatchRecallWorker::SendRecall()
{
    BuildRecallMessage(mBoxType, mScene, mRoleId, mMessage);
    if (mMessage.GetLength() > 0)
        SendReply(mFoundConnectionId, mFoundHandle, mMessage.mMethod);
    mDone = true;
}

void cEmbeddedPatchRecallWorker::ActionTick()
{
    if (mDone)
        return;
    if (mDelayTicks > 0)
    {
        --mDelayTicks;
        return;
    }
    if (mFoundConnectionId == NOT_FOUND)
    {
        // A target that never answers does not keep the rack busy for ever.
        if (++mWaitTicks >= GIVE_UP_TICKS)
        {
            ERR_TRACE("%s - no answer from the recall target: given up", GetName());
            mDone = true;
        }
        return;
    }
    SendRecall();
}
