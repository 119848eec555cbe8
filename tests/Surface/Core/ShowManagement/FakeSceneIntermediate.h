// Stands in for the surface's scene manager intermediate: answers scene
// requests and stores from its own tables, later and on the dispatch
// thread, through the restorer's four callbacks, as the real one does, and
// can fail any step. Scene n is told apart by its header's name.
#pragma once

#include "Support/CoreHarness.h"
#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ShowSceneManagerAccess.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/QVTSceneStorageManager/SceneFileStream.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/Surface/SurfaceScene.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Waits while pumping the test thread's event loop, which is the Qt thread
// of the objects under test (scene packing and show loading run there).
// `condition` is evaluated holding the dispatch lock.
inline bool PumpShowWork(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
{
    return WaitFor(
        [&] {
            QCoreApplication::processEvents();
            cCoreRunner::Settle();
            cSyscallPollLocker lock;
            return condition();
        },
        timeoutMs);
}

// Asks the system builder for a one-way link of `parameter` between two
// objects of this process. Dispatch lock held.
inline void LinkShowParameter(const char *source, const char *destination, UWORD parameter)
{
    sParameterLinkingCommand command;
    command.SetSourcePath(source);
    command.SetDestinationPath(destination);
    command.mSourceParam = parameter;
    command.mDestParam = parameter;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

// Writes a scene file of the target (0 rack, 1 surface) whose header
// carries `name`.
inline bool WriteSceneFileFor(const QString &path, int target, const std::string &name)
{
    std::unique_ptr<cScene> scene;
    if (target == 0)
        scene = std::make_unique<cStageBoxScene>();
    else
        scene = std::make_unique<cSurfaceScene>();
    scene->mHeader.mName = name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && SceneFileStream::WriteScene(file, *scene) && file.flush();
}

// The header name of a scene file, or "<unreadable>".
inline std::string SceneFileNameOf(const QString &path, int target)
{
    std::unique_ptr<cScene> scene;
    if (target == 0)
        scene = std::make_unique<cStageBoxScene>();
    else
        scene = std::make_unique<cSurfaceScene>();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !SceneFileStream::ReadScene(file, *scene))
        return "<unreadable>";
    return scene->mHeader.mName;
}

class cFakeSceneIntermediate : public cNetObject, public cShowSceneManagerAccess
{
public:
    static constexpr UWORD M_ANSWER_GET = 300;
    static constexpr UWORD M_ANSWER_SET = 301;
    static constexpr UWORD NO_FAILURE = 0xFFFF - 2;

    struct sTarget
    {
        cSceneArchiverRestorer *mRestorer = nullptr;
        std::vector<UWORD> mGets;           // in the order asked
        std::vector<UWORD> mSets;           // in the order sent
        std::map<UWORD, std::string> mStored; // name of the scene stored per number
        int mOutstanding = 0;
        int mMostOutstanding = 0;
        UWORD mFailGetAt = NO_FAILURE;
        UWORD mFailSetAt = NO_FAILURE;
        bool mLocked[500] = {};
        std::vector<UWORD> mRecalls;
        UWORD mPendingSet = 0;
    };

    cFakeSceneIntermediate() : cNetObject("Fake Scene Manager Intermediate", 2) {}
    ~cFakeSceneIntermediate() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }

    // The name a scene of the source tables carries.
    static std::string NameOf(int target, UWORD number)
    {
        return (target == 0 ? "R" : "S") + std::to_string(number);
    }

    // Called for every request, before it is answered.
    std::function<void(int target, UWORD number)> mOnGet;
    std::function<void(int target, UWORD number, const cScene &scene)> mOnSet;

    sTarget mTargets[2];
    std::string mCuelistName = "Cues";
    bool mCuelistModified = true;
    std::vector<std::pair<std::string, bool>> mCuelistsRestored;

    void ResetLastSceneRecalled(eSceneDataTarget) override {}
    void ResetUndoSceneNumber(eSceneDataTarget) override {}
    void ResetUndoStoreSceneNumber(eSceneDataTarget) override {}
    void Recall(eSceneDataTarget target, UWORD scene) override { mTargets[target].mRecalls.push_back(scene); }
    UWORD PowerUpSceneIndex() const override { return 0; }
    void SetPowerUpScene(UWORD) override {}
    void SetSceneArchiverRestorer(eSceneDataTarget target, cSceneArchiverRestorer *restorer) override
    {
        mTargets[target].mRestorer = restorer;
    }
    void PostGetScene(eSceneDataTarget target, UWORD number) override
    {
        sTarget &t = mTargets[target];
        t.mGets.push_back(number);
        t.mMostOutstanding = std::max(t.mMostOutstanding, ++t.mOutstanding);
        if (mOnGet)
            mOnGet(target, number);
        SendSelf(M_ANSWER_GET, target, number);
    }
    void SetStageBoxScene(UWORD number, cStageBoxScene &scene) override { Set(0, number, scene); }
    void SetSurfaceScene(UWORD number, cSurfaceScene &scene) override { Set(1, number, scene); }
    bool GetSceneLocked(eSceneDataTarget target, UWORD number) const override
    {
        return number < 500 && mTargets[target].mLocked[number];
    }
    std::string LastLoadedCuelistName() const override { return mCuelistName; }
    bool LastLoadedCuelistModified() const override { return mCuelistModified; }
    void CuelistFilesRestored(const char *name, bool modified) override
    {
        mCuelistsRestored.emplace_back(name, modified);
    }

    void EntrypointMessage(cJTNetMessage &message) override
    {
        if ((message.mMethod != M_ANSWER_GET && message.mMethod != M_ANSWER_SET) || message.GetLength() < 3)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        const int target = message.GetDataBufferUBYTE(0);
        const UWORD number = message.GetDataBufferUWORD(1);
        sTarget &t = mTargets[target];
        if (message.mMethod == M_ANSWER_GET)
        {
            --t.mOutstanding;
            if (t.mRestorer == nullptr)
                return;
            if (number == t.mFailGetAt)
            {
                t.mRestorer->GetScenesFailed();
                return;
            }
            // A rack scene is over 100 KB: kept off the stack.
            std::unique_ptr<cScene> scene;
            if (target == 0)
                scene = std::make_unique<cStageBoxScene>();
            else
                scene = std::make_unique<cSurfaceScene>();
            scene->mHeader.mName = NameOf(target, number);
            t.mRestorer->GetSceneSuccessful(*scene);
            return;
        }
        --t.mOutstanding;
        if (t.mRestorer == nullptr)
            return;
        if (number == t.mFailSetAt)
            t.mRestorer->SetScenesFailed();
        else
            t.mRestorer->SetSceneSuccessful();
    }

private:
    void Set(int target, UWORD number, cScene &scene)
    {
        sTarget &t = mTargets[target];
        t.mSets.push_back(number);
        t.mStored[number] = scene.mHeader.mName;
        t.mMostOutstanding = std::max(t.mMostOutstanding, ++t.mOutstanding);
        if (mOnSet)
            mOnSet(target, number, scene);
        SendSelf(M_ANSWER_SET, target, number);
    }
    void SendSelf(UWORD method, int target, UWORD number)
    {
        cJTNetMessage message;
        message.mConnectionId = 0;
        message.mDestination = GetHandle();
        message.mSource = GetHandle();
        message.mMethod = method;
        message.SetLength(3);
        message.SetDataBufferUBYTE(UBYTE(target), 0);
        message.SetDataBufferUWORD(number, 1);
        SyscallSendMessage(message);
    }
};
