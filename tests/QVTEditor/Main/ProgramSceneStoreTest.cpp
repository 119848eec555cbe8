// Scene stores in the running program, as a peer on loopback makes them:
// the surface's store asks every object of its table and is answered
// within seconds with its file written, the next store and a recall are
// served after it, and each rack store is answered only once its file has
// been replaced. Every object the two scene tables name answers its status
// request: the program traces none that stayed silent or refused.
#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"
#include "QVTCommon/Surface/SurfaceScene.h"
#include "Support/CoreHarness.h"
#include "Surface/Core/SoftControlManager/SurfaceSoftControlManager.h"
#include "Surface/Core/SurfaceChannels/StripMIDIController.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSceneStoreTestDetail
{
constexpr const char *REQUESTER_NAME = "Program Test Scene Requester";
constexpr const char *RECALL_LISTENER_NAME = "Program Test Scene Recall Listener";

std::vector<UBYTE> SceneAndRole(UWORD scene, UBYTE role)
{
    return {UBYTE(scene >> 8), UBYTE(scene), role};
}

// The file's identity (a replaced file is a new one), 0 when there is none.
ino_t InodeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Hears the scene manager's answers and, at the moment each arrives, looks
// at the scene file the store writes.
class cSceneRequester : public cNetObject
{
public:
    struct sAnswer
    {
        UWORD mMethod;
        ino_t mInode; // of the watched file when the answer arrived
        qint64 mAtMs; // since Watch
    };

    cSceneRequester() : cNetObject(REQUESTER_NAME, 1) {}
    ~cSceneRequester() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }

    void Watch(const QString &path)
    {
        QMutexLocker lock(&mMutex);
        mPath = path;
        mTimer.start();
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod != M_REPLY_OK && message.mMethod != M_REPLY_FAIL)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        QMutexLocker lock(&mMutex);
        mAnswers.push_back({message.mMethod, InodeOf(mPath), mTimer.isValid() ? mTimer.elapsed() : -1});
    }
    std::vector<sAnswer> Answers()
    {
        QMutexLocker lock(&mMutex);
        return mAnswers;
    }
    // Waits for the next answer after `count`; the answer, or none.
    bool WaitForAnswer(size_t count, sAnswer &answer)
    {
        const bool came = cPeerUnit::WaitUntil([&] { return Answers().size() > count; }, WaitLimits::ConditionMs());
        if (came)
            answer = Answers()[count];
        return came;
    }

private:
    QMutex mMutex;
    QString mPath;
    QElapsedTimer mTimer;
    std::vector<sAnswer> mAnswers;
};

// An entry's status in a scene's data, empty when the scene has none.
std::vector<UBYTE> StatusOf(const cSceneData &data, const char *name)
{
    const long offset = data.FindEntry(name);
    sSceneEntry entry;
    if (offset < 0 || !data.GetEntry(ULONG(offset), entry))
        return {};
    return std::vector<UBYTE>(entry.mStatus, entry.mStatus + entry.mStatusLength);
}

// The IP controller and GPIO unit managers, which this program's units do
// not make: a store goes on without them.
bool IsAbsentManager(const QByteArray &line)
{
    for (const char *kind : {"NR5 Manager ", "NR9 Manager ", "NR2 Manager ", "IP GPIO Manager "})
        if (line.contains(kind))
            return true;
    return false;
}

// Whether the program's output names an object of a scene that did not
// answer, refused its status or a recalled one, or was not there (but for
// the absent managers), or a scene that could not be saved.
::testing::AssertionResult EveryObjectAnswered(const QByteArray &output)
{
    for (const QByteArray &line : output.split('\n'))
    {
        for (const char *text : {"did not answer within", "No current store kept by",
                                 "M_REPLY_FAIL in ADD_OBJECT_TO_SCENE_ACTION", "could not be saved",
                                 "bytes, version"})
            if (line.contains(text))
                return ::testing::AssertionFailure() << line.constData();
        if (line.contains("Object could not be found") && !IsAbsentManager(line))
            return ::testing::AssertionFailure() << line.constData();
    }
    return ::testing::AssertionSuccess();
}
} // namespace ProgramSceneStoreTestDetail

// The surface's store asks all of its objects and is answered OK well within
// ten seconds, with "Scenes/Surface/Scene N.dat" under the program's home;
// the next store and a recall of the scene are served after it.
TEST_F(KalixVantorProgram, ASurfaceSceneStoreIsAnsweredAndFiledAndTheNextRequestsAreServed)
{
    using namespace ProgramSceneStoreTestDetail;
    using namespace SceneManagerProtocol;
    const QString folder = HomeRoots().mDataDirectory + QStringLiteral("Scenes/Surface/");
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state)) << "the surface never reported the connected state";
        const std::string managerName = std::string("127.0.0.1/") + SURFACE_OBJECT_NAME;
        const UWORD manager = finder.Find(managerName);
        ASSERT_NE(manager, INVALID_HANDLE);
        std::unique_ptr<cSceneRequester> requester;
        std::unique_ptr<cListener> recalls;
        {
            cSyscallPollLocker lock;
            requester = std::make_unique<cSceneRequester>();
            recalls = std::make_unique<cListener>(RECALL_LISTENER_NAME, 1);
            RequestParameterLink(managerName, P_RECALL_COMPLETE, RECALL_LISTENER_NAME, PARAMETER_BASE, false, false);
        }

        cSceneRequester::sAnswer answer = {};
        requester->Watch(folder + QStringLiteral("Scene 4.dat"));
        finder.Send(manager, *requester, M_STORE_SCENE, SceneAndRole(3, 0));
        ASSERT_TRUE(requester->WaitForAnswer(0, answer))
            << "no answer to the store within " << WaitLimits::ConditionMs() << " ms";
        EXPECT_EQ(answer.mMethod, M_REPLY_OK);
        EXPECT_NE(answer.mInode, ino_t(0)) << "the OK came before the file";
        printf("surface scene store answered after %lld ms\n", static_cast<long long>(answer.mAtMs));

        requester->Watch(folder + QStringLiteral("Scene 5.dat"));
        finder.Send(manager, *requester, M_STORE_SCENE, SceneAndRole(4, 0));
        ASSERT_TRUE(requester->WaitForAnswer(1, answer)) << "the next store was not answered";
        EXPECT_EQ(answer.mMethod, M_REPLY_OK);
        EXPECT_NE(answer.mInode, ino_t(0));
        printf("next surface scene store answered after %lld ms\n", static_cast<long long>(answer.mAtMs));

        finder.Send(manager, *requester, P_RECALL_ROLE_0, {0, 3});
        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&] {
                for (const sReceived &record : recalls->ReceivedWithMethod(PARAMETER_BASE))
                    if (record.mPayload == std::vector<UBYTE>{0, 3})
                        return true;
                return false;
            },
            WaitLimits::ConditionMs()))
            << "the recall of the stored scene was never reported complete";
        cSyscallPollLocker lock;
        requester.reset();
        recalls.reset();
        state.reset();
    }
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Scene 4.dat")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Scene 5.dat")));
    EXPECT_TRUE(program.Stop());
    EXPECT_TRUE(EveryObjectAnswered(program.Output()));

    // The file holds every object's part, each of its full size: those the
    // program stands in for with their defaults.
    cSurfaceScene scene;
    ASSERT_TRUE(cQVTSceneStorageManager(folder).LoadScene(3, scene));
    EXPECT_EQ(StatusOf(scene.mData, "Surface Strip, MIDI 01"), cStripMIDIController::DefaultStatus(0));
    EXPECT_EQ(StatusOf(scene.mData, "Surface Strip, MIDI 32"), cStripMIDIController::DefaultStatus(31));
    EXPECT_EQ(StatusOf(scene.mData, "Surface Strip, MIDI 01").size(), 44u);
    EXPECT_EQ(StatusOf(scene.mData, SurfaceSoftControlsProtocol::OBJECT_NAME),
              cSurfaceSoftControlManager::DefaultStatus());
    EXPECT_EQ(StatusOf(scene.mData, SurfaceSoftControlsProtocol::OBJECT_NAME).size(), 213u);
    EXPECT_EQ(StatusOf(scene.mData, RTAControlProtocol::SURFACE_RTA_CONTROL_NAME).size(), 33u);
}

// Five stores of the rack's scene 1 in a row: each OK arrives once "Scene
// 1.dat" has been replaced by that store's file, never before.
TEST_F(KalixVantorProgram, EachRackSceneStoreIsAnsweredOnlyOnceItsFileIsReplaced)
{
    using namespace ProgramSceneStoreTestDetail;
    using namespace SceneManagerProtocol;
    const QString file = HomeRoots().mDataDirectory + QStringLiteral("Scenes/RirizOdu/Scene 1.dat");
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const UWORD manager = finder.Find(std::string("127.0.0.1/") + RACK_OBJECT_NAME);
        ASSERT_NE(manager, INVALID_HANDLE);
        std::unique_ptr<cSceneRequester> requester;
        {
            cSyscallPollLocker lock;
            requester = std::make_unique<cSceneRequester>();
        }
        for (size_t store = 0; store < 5; ++store)
        {
            SCOPED_TRACE(testing::Message() << "store " << store + 1);
            const ino_t before = InodeOf(file);
            requester->Watch(file);
            finder.Send(manager, *requester, M_STORE_SCENE, SceneAndRole(0, 0));
            cSceneRequester::sAnswer answer = {};
            ASSERT_TRUE(requester->WaitForAnswer(store, answer))
                << "no answer within " << WaitLimits::ConditionMs() << " ms";
            EXPECT_EQ(answer.mMethod, M_REPLY_OK);
            EXPECT_NE(answer.mInode, ino_t(0)) << "the OK came before the file";
            EXPECT_NE(answer.mInode, before) << "the OK came before the file was replaced";
            printf("rack scene store %zu answered after %lld ms\n", store + 1,
                   static_cast<long long>(answer.mAtMs));
        }
        cSyscallPollLocker lock;
        requester.reset();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_TRUE(EveryObjectAnswered(program.Output()));
}

} // namespace ProgramFixture
