// A whole show with its scenes: the show file manager stores and recalls
// both scene chains through a stand-in intermediate, on a real dispatch
// thread with real archives.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include "FakeLinkedObjects.h"
#include "FakeSafesObject.h"
#include "FakeSceneIntermediate.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace
{
namespace SFMS = ShowFileManagerProtocol;

// Each test gets its own temporary directory, dispatch core and manager, so nothing stored by one
// test can be recalled by another. The raw handles and vectors are filled in the constructor and
// must be emptied in the destructor, because the objects may only be made and destroyed while the
// lock is held and the core still runs.
class cShowScenesTest : public testing::Test
{
protected:
    // The service paths are set before any object is built, so the manager never sees another
    // directory. The lock lives in an inner block because Settle waits for the dispatch thread,
    // which has to run to answer the links made here.
    cShowScenesTest()
    {
        sServicePaths paths;
        paths.mUserShowDirectory = mTemp.path() + QStringLiteral("/Shows/");
        paths.mTempShowDirectory = mTemp.path() + QStringLiteral("/TempShow/");
        paths.mDataDirectory = mTemp.path() + QLatin1Char('/');
        paths.mScenesDirectory = mTemp.path() + QStringLiteral("/Scenes/");
        SetServicePaths(paths);
        QDir().mkpath(paths.mScenesDirectory);
        {
            cSyscallPollLocker lock;
            mFake = std::make_unique<cFakeSceneIntermediate>();
            // A non-owning pointer to the fake, typed as the interface the manager is built with.
            // mFake keeps the ownership, so it has to outlive the manager.
            mAccess = mFake.get();
            mClient = std::make_unique<cListener>("Show Scenes Client", 16);
            // The manager's partners, so that its links are made.
            for (const char *partner : {SFMS::USB_HOTPLUG_FILE_MANAGER, SFMS::LAST_SHOW_RECALLED_MANAGER,
                                        SFMS::SHOW_RECALL_ACTIVATION_MANAGER})
                mPartners.push_back(std::make_unique<cProbe>(partner, 16));
            // Two of the twelve safes sets: roles are sought from 1, filed from 0.
            mSafes.push_back(std::make_unique<cFakeSafesObject>("Role Scene Safe Manager 1", true));
            // With the shift by one, this object's number 5 is filed as SurfaceRoleSceneSafes4.dat
            // and the 1 of the object before it as StageBoxRoleSceneSafes0.dat, the two names the
            // archive is checked for.
            mSafes.push_back(std::make_unique<cFakeSafesObject>("Surface Role Scene Safe Manager 5", false));
            // What the show's mirrors link to, so that every link is made.
            mLinkedObjects = std::make_unique<sFakeShowLinkedObjects>();
            mLinkedObjects->mObjects.push_back(
                std::make_unique<cFakeLinkedObject>(BankSwitcherProtocol::OBJECT_NAME, 32));
            mManager = MakeNetObject<cShowFileManager>(mAccess);
            // Restorers of this show whose targets are absent here are
            // passed over soon.
            mManager->SetStallTimeoutMs(2000);
            // RunUntil waits on these two parameters, so without the links the client would hear
            // neither completion and the wait would run to its limit.
            for (UWORD parameter : {SFMS::P_ARCHIVE_COMPLETE, SFMS::P_RECALL_COMPLETE})
                LinkShowParameter(SFMS::OBJECT_NAME, "Show Scenes Client", parameter);
        }
        EXPECT_TRUE(cCoreRunner::Settle());
    }
    // The manager goes first, while the fake intermediate and the partners it was linked to still
    // exist. The default paths come back last, because the temporary directory is deleted with the
    // members and later tests in this process must not point into it.
    ~cShowScenesTest() override
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mClient.reset();
            mPartners.clear();
            mSafes.clear();
            mLinkedObjects.reset();
            mFake.reset();
        }
        mCore.reset();
        SetServicePaths(sServicePaths());
    }

    // Builds a request payload for the user show "Gig": the key's bytes, then zeros up to the
    // asked length. A store sends the short form and a recall the longer one.
    std::vector<UBYTE> Key(int length, bool partial)
    {
        cJTNetMessage message;
        sShowKey(QStringLiteral("Gig"), SHOW_LOCATION_USER, 0, QString()).PutShowKeyInMessage(message, 0);
        std::vector<UBYTE> payload(message.GetDataBuffer(), message.GetDataBuffer() + sShowKey::MESSAGE_LENGTH);
        payload.resize(size_t(length), 0);
        // The flag is written only if the payload reaches its offset, which keeps the write inside
        // the vector for a short key.
        if (length > sShowKey::PARTIAL_OFFSET)
            payload[sShowKey::PARTIAL_OFFSET] = partial ? 1 : 0;
        return payload;
    }
    // Posts a request and waits until the client has heard the given completion parameter. The
    // client is cleared first, so that a completion left from an earlier call cannot end this wait
    // at once.
    bool RunUntil(UWORD method, UWORD request, const std::vector<UBYTE> &payload)
    {
        mClient->Clear();
        cCoreRunner::Post(mManager->GetHandle(), request, payload, mClient->GetHandle());
        // A store answers at once; a recall once the show is unpacked.
        if (request == SFMS::M_STORE && mClient->ReceivedWithMethod(SFMS::M_STORE_REPLY).size() != 1)
            return false;
        return WaitFor(
            [&] {
                // Events queued to this thread are delivered only when it pumps them, and the
                // manager's timed work moves on with the ticks, so each poll does both before it
                // looks.
                QCoreApplication::processEvents();
                cCoreRunner::Tick();
                return !mClient->ReceivedWithMethod(method).empty();
            },
            120000);
    }

    // Declared first and therefore destroyed last, after everything that may hold files in it.
    QTemporaryDir mTemp;
    // Made by its initialiser, so the core already runs when the constructor's body starts making
    // objects on it.
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::unique_ptr<cFakeSceneIntermediate> mFake;
    cShowSceneManagerAccess *mAccess = nullptr;
    std::unique_ptr<cListener> mClient;
    std::vector<std::unique_ptr<cProbe>> mPartners;
    std::vector<std::unique_ptr<cFakeSafesObject>> mSafes;
    std::unique_ptr<sFakeShowLinkedObjects> mLinkedObjects;
    tNetObjectPtr<cShowFileManager> mManager;
};

TEST_F(cShowScenesTest, AStoredShowCarriesBothChainsAndAPartialRecallRestoresTheSurfaceOnly)
{
    // The bound is the number of scene files, two chains of 501. It is only a lower bound, since
    // other parts of a show may add weight of their own.
    ASSERT_EQ(mManager->GetTotalProgressWeight() >= 1002, true);
    ASSERT_TRUE(RunUntil(SFMS::P_ARCHIVE_COMPLETE, SFMS::M_STORE, Key(sShowKey::MESSAGE_LENGTH, false)));
    const QStringList entries = cArchiveManager::GetFileList(mTemp.path() + QStringLiteral("/Shows/Gig.tar.gz"));
    // Both endings are counted, so a scene left in the archive as a bare .dat shows up as well as
    // a missing one.
    int packed = 0;
    int plain = 0;
    for (const QString &entry : entries)
        if (entry.startsWith(QLatin1String("Show/Scenes/StageBoxScene")) ||
            entry.startsWith(QLatin1String("Show/Scenes/SurfaceScene")))
        {
            packed += entry.endsWith(QLatin1String(".tar.gz")) ? 1 : 0;
            plain += entry.endsWith(QLatin1String(".dat")) ? 1 : 0;
        }
    EXPECT_EQ(packed, 1002);
    EXPECT_EQ(plain, 0);
    EXPECT_TRUE(entries.contains(QStringLiteral("Show/Scenes/StageBoxScene65535.tar.gz")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Show/Scenes/SurfaceScene500.tar.gz")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Show/Scenes/LastLoadedCuelist.dat")));
    // The pattern asks for at least one character after the slash, which leaves out an entry for
    // the directory itself. Sorting makes the comparison independent of the order in the archive.
    QStringList safes = entries.filter(QRegularExpression(QStringLiteral("^Show/SceneSafes/.+")));
    safes.sort();
    EXPECT_EQ(safes, QStringList({"Show/SceneSafes/StageBoxRoleSceneSafes0.dat",
                                  "Show/SceneSafes/SurfaceRoleSceneSafes4.dat"}));

    ASSERT_TRUE(RunUntil(SFMS::P_RECALL_COMPLETE, SFMS::M_RECALL, Key(sShowKey::RECALL_MESSAGE_LENGTH, true)));
    // Held to the end of the test, because the fakes read below are also written from the dispatch
    // thread.
    cSyscallPollLocker lock;
    EXPECT_TRUE(mFake->mTargets[0].mSets.empty());
    ASSERT_EQ(mFake->mTargets[1].mSets.size(), 501U);
    // 0xFFFE is 65534, which is why its stored text is S65534. It is restored last of the 501 and
    // is the one scene then recalled.
    EXPECT_EQ(mFake->mTargets[1].mSets.back(), 0xFFFE);
    EXPECT_EQ(mFake->mTargets[1].mStored[0xFFFE], "S65534");
    EXPECT_EQ(mFake->mTargets[1].mRecalls, std::vector<UWORD>{0xFFFE});
    EXPECT_TRUE(mFake->mTargets[0].mRecalls.empty());
    ASSERT_EQ(mFake->mCuelistsRestored.size(), 1U);
    // A partial recall sends the surface's safes back, not the rack's.
    EXPECT_TRUE(mSafes[0]->mSets.empty());
    EXPECT_EQ(mSafes[1]->mSets.size(), 1U);
}
} // namespace
