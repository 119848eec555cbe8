// "Embedded Scene Recall": a scene of the rack can make another unit (or
// the rack itself, as "Local Unit") recall one of its own scenes or patches
// after a delay. The object keeps the settings a scene carries; a scene
// recall hands them back as a status, which starts one worker that looks
// the target's scene or patch manager up, waits out the delay and sends it
// the recall message once.
//
// Units are found through the unit-address resolver's list (the editor's
// unit finder); without one only "Local Unit" is reachable.
//
// Message-dispatch thread (or under the dispatch lock).
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"

#include <memory>
#include <string>
#include <vector>

class cEmbeddedPatchRecallWorker;

class cEmbeddedPatchRecall : public cNetObject
{
public:
    static const char *const OBJECT_NAME; // "Embedded Scene Recall"
    static const char *const LOCAL_UNIT;  // "Local Unit"
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD P_BUSY = SceneManagerProtocol::EMBEDDED_SCENE_RECALL_P_BUSY;
    static constexpr UWORD M_SET_SETTINGS = SceneManagerProtocol::EMBEDDED_SCENE_RECALL_M_SET_SETTINGS;
    static constexpr UBYTE STATUS_VERSION = SceneManagerProtocol::EMBEDDED_SCENE_RECALL_STATUS_VERSION;
    static constexpr int UNIT_NAME_LENGTH = 17; // with its NUL

    enum eBoxType
    {
        BOX_LOCAL_UNIT = 0,
        BOX_KELVO73 = 1,
        BOX_ORQ_VEMO_STAGEBOX = 2,
        BOX_VYM = 3,
        BOX_QVT = 4,
        BOX_DODEVE = 5,
        BOX_FERROBEL = 6,
        BOX_NOT_FOUND = 7
    };

    cEmbeddedPatchRecall();
    ~cEmbeddedPatchRecall() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The role of the user who recalls the next scene; the rack root sets it.
    void SetRoleID(UBYTE roleId) { mRoleId = roleId; }
    UBYTE GetRoleID() const { return mRoleId; }

    void SetSettings(const cJTNetMessage &message);
    void GetStatus(const cJTNetMessage &request);
    void SetStatus(const cJTNetMessage &message);
    // The box type of the unit named `unitName` and its address as text.
    static eBoxType ConvertNameAddrToHostAddr(const char *unitName, std::string &address);

    UWORD GetScene() const { return mScene; }
    UWORD GetDelay() const { return mDelay; }
    const char *GetTargetUnitName() const { return mTargetUnitName; }
    int GetNumberOfWorkers() const;
    const cEmbeddedPatchRecallWorker *GetWorker(int index) const;

private:
    void InformBusy(bool busy);

    std::vector<tNetObjectPtr<cEmbeddedPatchRecallWorker>> mWorkers;
    UWORD mScene = 0;
    UWORD mDelay = 0;
    UBYTE mRoleId = 0;
    char mTargetUnitName[UNIT_NAME_LENGTH] = {};
};

class cEmbeddedPatchRecallWorker : public cSeekObject
{
public:
    // Ticks before a target that never answers is given up.
    static constexpr int GIVE_UP_TICKS = 500;
    static constexpr UWORD NOT_FOUND = 0xFFFF;

    cEmbeddedPatchRecallWorker(const char *name, const std::string &address, cEmbeddedPatchRecall::eBoxType boxType,
                               UWORD scene, UBYTE roleId, UWORD delay);
    ~cEmbeddedPatchRecallWorker() override;

    void ActionTick() override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;

    // Starts the look-up of the target's scene or patch manager.
    void FindPatchManager();
    bool IsDone() const { return mDone; }
    UWORD GetDelayTicks() const { return mDelayTicks; }
    // The object looked up and the recall message of a box type.
    static std::string TargetObjectName(cEmbeddedPatchRecall::eBoxType boxType, const std::string &address);
    static void BuildRecallMessage(cEmbeddedPatchRecall::eBoxType boxType, UWORD scene, UBYTE roleId,
                                   cJTNetMessage &message);

private:
    void SendRecall();

    std::string mAddress;
    cEmbeddedPatchRecall::eBoxType mBoxType;
    UWORD mScene;
    UBYTE mRoleId;
    UWORD mDelayTicks;
    int mWaitTicks = 0;
    bool mDone = false;
    UWORD mFoundConnectionId = NOT_FOUND;
    UWORD mFoundHandle = NOT_FOUND;
};
