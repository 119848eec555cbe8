// "Scene Import Manager" as it runs: a real dispatch thread, the test
// thread as its Qt thread, real show archives in a temporary folder, and a
// stand-in intermediate that takes the imported scenes.
#include "JTNet/Core/NetObjectPtr.h"
#include "Surface/Core/ShowManagement/SceneImportManager.h"

#include "FakeSceneIntermediate.h"
#include "Support/CoreHarness.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTCommon/Protocol/SceneImportManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

namespace SIM = SceneImportManagerProtocol;

namespace
{
// A show folder of the stored layout: the version file and, unless told
// otherwise, the 500 rack and 500 surface scenes, each packed alone. Rack
// scene 3 carries an embedded scene recall.
bool BuildImportShow(const QString &showsFolder, const QString &name, const QByteArray &version, bool scenes)
{
    // The show is laid out in a scratch folder that goes away on return; only the packed archive
    // in showsFolder stays.
    QTemporaryDir work;
    const QString show = work.path() + QStringLiteral("/Show/");
    QDir().mkpath(show + QStringLiteral("Scenes"));
    QFile file(show + QStringLiteral("Version.dat"));
    if (!file.open(QIODevice::WriteOnly) || file.write(version) != version.size())
        return false;
    file.close();
    // Without scenes the loop is skipped from the start, leaving a show with just a version file
    // and an empty Scenes folder.
    for (int target = 0; scenes && target < 2; ++target)
        for (UWORD n = 0; n < SIM::NUMBER_OF_SCENES; ++n)
        {
            const QString path = show + QStringLiteral("Scenes/%1Scene%2.dat")
                                            .arg(target == 0 ? "StageBox" : "Surface")
                                            .arg(n + 1, 3, 10, QLatin1Char('0'));
            std::unique_ptr<cScene> scene;
            if (target == 0)
                scene = std::make_unique<cStageBoxScene>();
            else
                scene = std::make_unique<cSurfaceScene>();
            scene->mHeader.mName = cFakeSceneIntermediate::NameOf(target, n);
            if (target == 0 && n == 3)
            {
                // The recall is present twice, as a data entry and as a header flag, and the
                // import test checks that both are gone from the scene that is set.
                const char *recall = SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME;
                const UBYTE status[4] = {0, 7, 0, 0};
                scene->mData.AppendEntry(recall, ULONG(strlen(recall)), status, sizeof(status));
                scene->mHeader.mHasEmbeddedRecall = true;
            }
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || !SceneFileStream::WriteScene(out, *scene))
                return false;
            out.close();
            if (!cArchiveManager::ArchiveFile(path, cArchiveManager::COMPRESSION_GZIP) || !QFile::remove(path))
                return false;
        }
    QDir().mkpath(showsFolder);
    return cArchiveManager::ArchiveDirectory(show, showsFolder + name, cArchiveManager::COMPRESSION_GZIP, nullptr);
}

std::vector<UBYTE> ImportKeyPayload(const char *name, eShowLocation location)
{
    cJTNetMessage message;
    sShowKey(QString::fromUtf8(name), location, 0, QString()).PutShowKeyInMessage(message, 0);
    // Copied out because the buffer belongs to the local message. A key comes to 41 bytes: the
    // test that drops the last one calls the rest a key of 40.
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// Fixture in which a listener is linked to the import manager's parameters, so a test posts a
// request and reads the answers as a client would. The User folder is shared by the whole suite,
// while the Factory and Import folders are new for each test.
class cSceneImportTest : public testing::Test
{
protected:
    // The full show is built once: a thousand packed scenes take a while.
    static void SetUpTestSuite()
    {
        gShows = new QTemporaryDir;
        ASSERT_TRUE(BuildImportShow(gShows->path() + QStringLiteral("/User/"), QStringLiteral("Gig"), "12\n", true));
    }
    static void TearDownTestSuite()
    {
        delete gShows;
        gShows = nullptr;
    }

    cSceneImportTest()
    {
        // The service paths are shared by the whole process, so they are set before the storage
        // and the manager are made and put back by the destructor.
        sServicePaths paths;
        paths.mUserShowDirectory = gShows->path() + QStringLiteral("/User/");
        paths.mFactoryShowDirectory = mTemp.path() + QStringLiteral("/Factory/");
        paths.mTempSceneImportDirectory = mTemp.path() + QStringLiteral("/Import/");
        paths.mSceneImportScenesDirectory = mTemp.path() + QStringLiteral("/Import/Show/Scenes/");
        SetServicePaths(paths);
        mStorage = std::make_unique<cQVTSceneStorageManager>(paths.mSceneImportScenesDirectory);
        {
            cSyscallPollLocker lock;
            mFake = std::make_unique<cFakeSceneIntermediate>();
            mClient = std::make_unique<cListener>("Import Client", SIM::NUMBER_OF_PARAMETERS);
            // The callable reads the flag each time it is called, so a test can change the answer
            // after the manager exists.
            mManager = MakeNetObject<cSceneImportManager>(*mStorage, [this] { return mHasShowFileManager; });
            mManager->SetSceneManagerAccess(mFake.get());
            // Every parameter is linked, so the 500 headers as well as the load and import results
            // reach the client.
            for (UWORD p = 0; p < SIM::NUMBER_OF_PARAMETERS; ++p)
                LinkShowParameter(SIM::OBJECT_NAME, "Import Client", UWORD(PARAMETER_BASE + p));
        }
        // EXPECT is used since googletest's ASSERT macros do not work in a constructor. Settling
        // comes after the lock is released and before a test posts its first request.
        EXPECT_TRUE(cCoreRunner::Settle());
    }
    ~cSceneImportTest() override
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mClient.reset();
            mFake.reset();
        }
        mCore.reset();
        SetServicePaths(sServicePaths());
    }

    // The messages of a load, once its result has come.
    std::vector<sReceived> Load(const std::vector<UBYTE> &key)
    {
        // Without this an earlier result would end the wait below at once.
        mClient->Clear();
        cCoreRunner::Post(mManager->GetHandle(), SIM::M_LOAD_SHOW, key);
        EXPECT_TRUE(PumpShowWork([&] { return !mClient->ReceivedWithMethod(SIM::P_LOAD_SHOW_RESULT).empty(); }));
        return mClient->Take();
    }
    int LoadResult(const std::vector<UBYTE> &key)
    {
        const std::vector<sReceived> received = Load(key);
        // A load that works returns 501 messages, so the code is read from the last one. -1 cannot
        // be mistaken for a real code, as those are single unsigned bytes.
        return received.empty() || received.back().mPayload.size() != 1 ? -1 : received.back().mPayload[0];
    }
    int Import(UWORD source, UWORD destination)
    {
        // High byte first: slot 10 goes out as 0, 10 and slot 500 as 0x01, 0xF4.
        return ImportPayload({UBYTE(source >> 8), UBYTE(source), UBYTE(destination >> 8), UBYTE(destination)});
    }
    int ImportPayload(const std::vector<UBYTE> &payload)
    {
        mClient->Clear();
        cCoreRunner::Post(mManager->GetHandle(), SIM::M_IMPORT_SCENE, payload);
        // There is no pumping here, unlike in Load(): the answer has to be with the client when
        // Post() returns. No answer, two answers or a payload of other than one byte all give -1.
        const std::vector<sReceived> received = mClient->ReceivedWithMethod(SIM::P_IMPORT_SCENE_RESULT);
        return received.size() == 1 && received[0].mPayload.size() == 1 ? received[0].mPayload[0] : -1;
    }
    QStringList ImportFolder() const
    {
        QStringList files = QDir(mTemp.path() + QStringLiteral("/Import/Show/Scenes")).entryList(QDir::Files);
        files.sort();
        return files;
    }
    void AddSmallShow(const char *name, const QByteArray &version)
    {
        // Goes into this test's own Factory folder, so the shared User folder stays as it was
        // built.
        ASSERT_TRUE(BuildImportShow(mTemp.path() + QStringLiteral("/Factory/"), QString::fromLatin1(name), version,
                                    false));
    }

    static QTemporaryDir *gShows;
    QTemporaryDir mTemp;
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::unique_ptr<cQVTSceneStorageManager> mStorage;
    std::unique_ptr<cFakeSceneIntermediate> mFake;
    std::unique_ptr<cListener> mClient;
    tNetObjectPtr<cSceneImportManager> mManager;
    bool mHasShowFileManager = true;
};
QTemporaryDir *cSceneImportTest::gShows = nullptr;

TEST_F(cSceneImportTest, LoadPublishesTheRackHeadersThenImportsScenesIntoSlots)
{
    const std::vector<sReceived> received = Load(ImportKeyPayload("Gig", SHOW_LOCATION_USER));
    // The 500 rack headers and the result after them; nothing is published for the surface scenes.
    ASSERT_EQ(received.size(), 501U);
    for (UWORD n = 0; n < SIM::NUMBER_OF_SCENES; ++n)
    {
        ASSERT_EQ(received[n].mMethod, SIM::P_FIRST_SCENE_HEADER + n);
        ASSERT_EQ(received[n].mPayload.size(), size_t(SceneManagerProtocol::SCENE_HEADER_MESSAGE_LENGTH));
        // The header payload begins with the scene name, ended by a zero byte, which is what lets
        // it be compared as a C string. Message 3, for example, must start with R3.
        ASSERT_STREQ(reinterpret_cast<const char *>(received[n].mPayload.data()),
                     cFakeSceneIntermediate::NameOf(0, n).c_str());
    }
    EXPECT_EQ(received[500].mMethod, SIM::P_LOAD_SHOW_RESULT);
    EXPECT_EQ(received[500].mPayload, std::vector<UBYTE>{SIM::LOAD_SHOW_OK});

    // Starts true so that the check fails if no rack scene is ever set. The hook overwrites it at
    // each rack set, so after both imports it speaks for the last one.
    bool embeddedRecallStored = true;
    mFake->mOnSet = [&](int target, UWORD, const cScene &scene) {
        if (target == 0)
            embeddedRecallStored = scene.mHeader.mHasEmbeddedRecall ||
                                   scene.mData.FindEntry(SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME) >= 0;
    };
    // Scene 3 is the one with the embedded recall. Importing it twice shows that the first import
    // does not use up its files.
    EXPECT_EQ(Import(3, 10), SIM::IMPORT_SCENE_OK);
    EXPECT_EQ(Import(3, 11), SIM::IMPORT_SCENE_OK);
    EXPECT_FALSE(embeddedRecallStored);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mFake->mTargets[0].mStored[10], "R3");
        EXPECT_EQ(mFake->mTargets[1].mStored[10], "S3");
        EXPECT_EQ(mFake->mTargets[0].mStored[11], "R3");
        EXPECT_EQ(mFake->mTargets[1].mStored[11], "S3");
    }

    // A locked slot takes nothing and the import folder stays as it was.
    const QStringList before = ImportFolder();
    EXPECT_EQ(before.size(), 1000);
    {
        cSyscallPollLocker lock;
        // Only the surface half of slot 12 is locked, yet the rack half must stay empty too: the
        // pair goes in whole or not at all.
        mFake->mTargets[1].mLocked[12] = true;
    }
    EXPECT_EQ(Import(4, 12), SIM::IMPORT_SCENE_LOCKED);
    EXPECT_EQ(ImportFolder(), before);
    cSyscallPollLocker lock;
    EXPECT_EQ(mFake->mTargets[0].mStored.count(12), 0U);
}

TEST_F(cSceneImportTest, RequestsOutsideTheShowOrTooShortAreRefused)
{
    // With a good show loaded, a refusal can only come from the request itself.
    ASSERT_EQ(LoadResult(ImportKeyPayload("Gig", SHOW_LOCATION_USER)), SIM::LOAD_SHOW_OK);
    // Three bytes is one short of two slot numbers, and 0x01F4 is 500, one past the last slot. The
    // outer macro is needed because a fatal failure inside the helper would otherwise leave the
    // test running.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mManager->GetHandle(),
        {{"three bytes", SIM::M_IMPORT_SCENE, {0, 1, 0}},
         {"source 500", SIM::M_IMPORT_SCENE, {0x01, 0xF4, 0, 1}},
         {"destination 500", SIM::M_IMPORT_SCENE, {0, 1, 0x01, 0xF4}},
         {"destination 65535", SIM::M_IMPORT_SCENE, {0, 1, 0xFF, 0xFF}}},
        [&] {
            const std::vector<sReceived> results = mClient->ReceivedWithMethod(SIM::P_IMPORT_SCENE_RESULT);
            ASSERT_FALSE(results.empty());
            EXPECT_EQ(results.back().mPayload, std::vector<UBYTE>{SIM::IMPORT_SCENE_DISK_ERROR});
        }));
    cSyscallPollLocker lock;
    EXPECT_TRUE(mFake->mTargets[0].mSets.empty());
}

TEST_F(cSceneImportTest, LoadResultsOfShowsThatCannotBeUsed)
{
    AddSmallShow("V13", "13\n");
    AddSmallShow("V1", "1\n");
    AddSmallShow("V12", "12\n");
    AddSmallShow("V2", "2\n");
    struct sCase
    {
        const char *mName;
        std::vector<UBYTE> mKey;
        bool mHasShowFileManager;
        int mResult;
    };
    std::vector<UBYTE> shortKey = ImportKeyPayload("Gig", SHOW_LOCATION_USER);
    shortKey.pop_back();
    // Versions 1 and 13 are refused for their number, while 2 and 12 pass that check and fail
    // later with a disk error, so the two codes show where the limits lie. The last case uses the
    // show that loads elsewhere, so the absent show file manager alone causes its result.
    const std::vector<sCase> cases = {
        {"no such show", ImportKeyPayload("Nothing", SHOW_LOCATION_USER), true, SIM::LOAD_SHOW_DISK_ERROR},
        {"a name that leaves the folder", ImportKeyPayload("../User/Gig", SHOW_LOCATION_FACTORY), true,
         SIM::LOAD_SHOW_DISK_ERROR},
        {"a key of 40 bytes", shortKey, true, SIM::LOAD_SHOW_DISK_ERROR},
        {"version 13", ImportKeyPayload("V13", SHOW_LOCATION_FACTORY), true, SIM::LOAD_SHOW_INVALID_VERSION},
        {"version 1", ImportKeyPayload("V1", SHOW_LOCATION_FACTORY), true, SIM::LOAD_SHOW_INVALID_VERSION},
        // Accepted versions go on to the scenes, which these shows lack.
        {"version 12", ImportKeyPayload("V12", SHOW_LOCATION_FACTORY), true, SIM::LOAD_SHOW_DISK_ERROR},
        {"version 2", ImportKeyPayload("V2", SHOW_LOCATION_FACTORY), true, SIM::LOAD_SHOW_DISK_ERROR},
        {"no show file manager", ImportKeyPayload("Gig", SHOW_LOCATION_USER), false, SIM::LOAD_SHOW_INVALID_VERSION},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mHasShowFileManager = c.mHasShowFileManager;
        const std::vector<sReceived> received = Load(c.mKey);
        ASSERT_EQ(received.size(), 1U) << "no headers after a failed load";
        EXPECT_EQ(received[0].mPayload, std::vector<UBYTE>{UBYTE(c.mResult)});
    }
}

TEST_F(cSceneImportTest, AHostileShowWritesNothingOutsideTheImportFolder)
{
    QTemporaryDir source;
    const QString file = source.filePath(QStringLiteral("x.txt"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("12\n");
    }
    // The archive is made directly here, without BuildImportShow(), which would have created this
    // folder.
    QDir().mkpath(mTemp.path() + QStringLiteral("/Factory"));
    // The entry name is given apart from the source path, so it can point upwards out of the
    // folder being unpacked into. The 3 is the length of the text written above.
    ASSERT_TRUE(cArchiveManager::Archive({file}, 3, {QStringLiteral("../../Escaped.txt")},
                                         mTemp.path() + QStringLiteral("/Factory/Evil.tar.gz"),
                                         cArchiveManager::COMPRESSION_GZIP, nullptr));
    EXPECT_EQ(LoadResult(ImportKeyPayload("Evil", SHOW_LOCATION_FACTORY)), SIM::LOAD_SHOW_DISK_ERROR);
    EXPECT_FALSE(QFileInfo::exists(mTemp.path() + QStringLiteral("/Escaped.txt")));
    // Nothing loaded: an import finds no scene.
    EXPECT_EQ(Import(0, 0), SIM::IMPORT_SCENE_DISK_ERROR);
}
} // namespace
