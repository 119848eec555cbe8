// The rack's side of the embedded recall tests: its own "RirizOdu Scene
// Manager", "Embedded Scene Recall" and identification on a running core,
// with its scene files in a temporary folder, and the ways a client of the
// rack puts a recall into a scene and reads a scene back from its file.
// The core (cCoreRunner) runs before the rack is made and after it goes.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "RirizOdu/Core/EmbeddedSceneRecall.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "Support/CoreHarness.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"

#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

class cEmbeddedRecallRack
{
public:
    // The scenes go into their files before the scene manager starts.
    explicit cEmbeddedRecallRack(const std::function<void(cQVTSceneStorageManager &)> &scenes = {})
    {
        mIdentityStore = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Identity"), 0x10000, false, true);
        mStore = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Rack"), 0x1000, false, true);
        mFiles = std::make_unique<cQVTSceneStorageManager>(mDir.path() + "/Scenes/");
        if (scenes)
            scenes(*mFiles);
        cSyscallPollLocker lock;
        mNode = MakeNetObject<cSystemBusyStatusNode>(SYSTEM_BUSY_DEVICE_EDITOR);
        mIdentification = MakeNetObject<cZKIdentification>(*mIdentityStore);
        mManager = MakeNetObject<cQVTStageBoxSceneManager>(SceneManagerProtocol::RACK_OBJECT_NAME, nullptr, *mFiles,
                                                           *mStore);
        mRecall = MakeNetObject<cEmbeddedPatchRecall>();
        mRequester = MakeNetObject<cListener>("Embedded Recall Rack Requester", 4);
    }
    ~cEmbeddedRecallRack()
    {
        cSyscallPollLocker lock;
        mRequester.reset();
        mRecall.reset();
        mManager.reset();
        mIdentification.reset();
        mNode.reset();
    }
    cEmbeddedRecallRack(const cEmbeddedRecallRack &) = delete;
    cEmbeddedRecallRack &operator=(const cEmbeddedRecallRack &) = delete;

    bool Valid() const { return mDir.isValid(); }

    // One recall entry's status bytes.
    static std::vector<UBYTE> RecallStatus(UWORD scene, UWORD delay, const std::string &unit, UBYTE version = 1)
    {
        std::vector<UBYTE> status = {version, UBYTE(scene >> 8), UBYTE(scene), UBYTE(delay >> 8), UBYTE(delay)};
        status.insert(status.end(), unit.begin(), unit.end());
        status.push_back(0);
        return status;
    }
    // Appends a recall entry to a scene that is to be saved.
    static void AppendRecall(cStageBoxScene &scene, const std::vector<UBYTE> &status)
    {
        const char *name = SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME;
        scene.mData.AppendEntry(name, ULONG(std::strlen(name)), status.data(), ULONG(status.size()));
        scene.mHeader.mHasData = true;
        scene.mHeader.mHasEmbeddedRecall = true;
    }

    // A recall put into a scene as any client of the rack would: its
    // settings to the recall object, then the scene manager adds its
    // status. False when the rack does not answer OK.
    bool AddThroughRack(UWORD scene, UWORD recallScene, UWORD delay, const std::string &unit)
    {
        using namespace SceneManagerProtocol;
        std::vector<UBYTE> settings = {UBYTE(recallScene >> 8), UBYTE(recallScene), UBYTE(delay >> 8), UBYTE(delay)};
        settings.insert(settings.end(), unit.begin(), unit.end());
        settings.push_back(0);
        if (!cCoreRunner::Post(mRecall->GetHandle(), cEmbeddedPatchRecall::M_SET_SETTINGS, settings,
                               mRequester->GetHandle()))
            return false;
        std::vector<UBYTE> add = {UBYTE(scene >> 8), UBYTE(scene)};
        add.insert(add.end(), EMBEDDED_SCENE_RECALL_OBJECT_NAME,
                   EMBEDDED_SCENE_RECALL_OBJECT_NAME + sizeof(EMBEDDED_SCENE_RECALL_OBJECT_NAME));
        mRequester->Clear();
        if (!cCoreRunner::Post(mManager->GetHandle(), M_ADD_OBJECT_TO_SCENE, add, mRequester->GetHandle()))
            return false;
        return cCoreRunner::WaitFor([&] { return !mRequester->ReceivedWithMethod(M_REPLY_OK).empty(); });
    }

    // The recalls of a scene as the rack keeps it in its file: unit, scene
    // and delay of each.
    struct sRecall
    {
        std::string mUnit;
        UWORD mScene = 0;
        UWORD mDelay = 0;
        bool operator==(const sRecall &other) const
        {
            return mUnit == other.mUnit && mScene == other.mScene && mDelay == other.mDelay;
        }
    };
    std::vector<sRecall> Stored(UWORD scene)
    {
        cCoreRunner::Settle();
        cSyscallPollLocker lock;
        cStageBoxScene held;
        mFiles->LoadScene(scene, held);
        std::vector<sRecall> recalls;
        EmbeddedRecallRecords::ForEach(held.mData, [&](const sEmbeddedRecallRecord &record) {
            recalls.push_back({record.mUnitName, record.mScene, record.mDelay});
            return true;
        });
        return recalls;
    }

    cQVTSceneStorageManager &Files() { return *mFiles; }
    cQVTStageBoxSceneManager &Manager() { return *mManager; }
    cListener &Requester() { return *mRequester; }

private:
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mIdentityStore;
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    std::unique_ptr<cQVTSceneStorageManager> mFiles;
    tNetObjectPtr<cSystemBusyStatusNode> mNode;
    tNetObjectPtr<cZKIdentification> mIdentification;
    tNetObjectPtr<cQVTStageBoxSceneManager> mManager;
    tNetObjectPtr<cEmbeddedPatchRecall> mRecall;
    tNetObjectPtr<cListener> mRequester;
};

inline void PrintTo(const cEmbeddedRecallRack::sRecall &recall, std::ostream *out)
{
    *out << "{\"" << recall.mUnit << "\", " << recall.mScene << ", " << recall.mDelay << "}";
}
