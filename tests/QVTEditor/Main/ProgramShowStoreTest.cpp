// A show stored through the running program: a peer stores rack scenes,
// then asks the surface's show file manager for a show in the internal
// location, as the console's own show page does. Every piece of the show
// finishes with its files, so the store ends in a few seconds rather than
// after the stall time, the archive holds the pieces of the surface's RTA
// control and metering repeater, and a second store sent as soon as the
// first has ended is served.
#include "ProgramFixture.h"

#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"
#include "Support/CoreHarness.h"
#include "Surface/Core/ShowManagement/SceneShowFiles.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramShowStoreTest
{
namespace SFM = ShowFileManagerProtocol;

constexpr const char *LISTENER = "Program Show Store Test Listener";
constexpr const char *SCENE_LISTENER = "Program Show Store Test Scene Listener";
// A full evening's show: sixty stored rack scenes.
constexpr int STORED_SCENES = 60;

std::string OnProgram(const char *name) { return std::string("127.0.0.1/") + name; }

// The 41-byte key of a show in the internal location.
std::vector<UBYTE> InternalKey(const char *name)
{
    cJTNetMessage message;
    const sShowKey key(QString::fromLatin1(name), SHOW_LOCATION_INTERNAL, 0, QString());
    key.PutShowKeyInMessage(message, SFM::M_STORE);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + sShowKey::MESSAGE_LENGTH);
}

// Every entry name of a gzip-compressed tar archive (empty when it cannot be read).
QStringList ArchiveEntries(const QString &path)
{
    QStringList names;
    struct archive *reader = archive_read_new();
    archive_read_support_filter_gzip(reader);
    archive_read_support_format_tar(reader);
    if (archive_read_open_filename(reader, QFile::encodeName(path).constData(), 10240) == ARCHIVE_OK)
    {
        struct archive_entry *entry = nullptr;
        while (archive_read_next_header(reader, &entry) == ARCHIVE_OK)
        {
            names << QString::fromUtf8(archive_entry_pathname(entry));
            archive_read_data_skip(reader);
        }
    }
    archive_read_free(reader);
    return names;
}

// The name in the archive of a piece's file.
QString PieceEntry(const QString &folder, const QString &file)
{
    return QStringLiteral("Show/") + folder + QLatin1Char('/') + file;
}

// The name in the archive of a scene's packed file, the rack's or the surface's.
QString SceneEntry(bool rack, UWORD scene)
{
    const QString &prefix = rack ? SceneShowFiles::STAGEBOX_PREFIX : SceneShowFiles::SURFACE_PREFIX;
    const QString packed = SceneShowFiles::CompressedPath(SceneShowFiles::SceneFileName(prefix, scene));
    return PieceEntry(SceneShowFiles::SCENES_FOLDER, QFileInfo(packed).fileName());
}

// How many packed scene files of either unit an archive lists.
int SceneCount(const QStringList &entries)
{
    const QRegularExpression scene(QStringLiteral("^Show/Scenes/(StageBox|Surface)Scene[0-9]+\\.tar\\.gz$"));
    return int(entries.filter(scene).size());
}

// The peer's two listeners: one hears the show file manager's replies and
// its store completion (parameter base), the other the scene stores' replies.
void MakeListeners(std::unique_ptr<cListener> &listener, std::unique_ptr<cListener> &sceneListener)
{
    cSyscallPollLocker lock;
    listener = std::make_unique<cListener>(LISTENER, 2);
    sceneListener = std::make_unique<cListener>(SCENE_LISTENER, 2);
    RequestParameterLink(OnProgram(SFM::OBJECT_NAME), SFM::P_ARCHIVE_COMPLETE, LISTENER, PARAMETER_BASE, false,
                         false);
}

// Stores the rack's current settings as `scene`; `wait`: until its reply has
// come (false when it never does or is a refusal).
bool StoreRackScene(cNameFinder &finder, UWORD scenes, cListener &listener, UWORD scene, bool wait)
{
    listener.Clear();
    finder.Send(scenes, listener, SceneManagerProtocol::M_STORE_SCENE, {UBYTE(scene >> 8), UBYTE(scene), 0});
    if (!wait)
        return true;
    return cPeerUnit::WaitUntil([&] {
               return !listener.ReceivedWithMethod(M_REPLY_OK).empty() ||
                      !listener.ReceivedWithMethod(M_REPLY_FAIL).empty();
           }) &&
           !listener.ReceivedWithMethod(M_REPLY_OK).empty();
}

// The peer's side of a store: the request, its one-byte reply and the
// completion the manager informs.
struct sStoreOutcome
{
    int mReply = -1;
    int mComplete = -1;
    qint64 mElapsedMs = -1;
};

sStoreOutcome Store(cNameFinder &finder, UWORD manager, cListener &listener, const char *name)
{
    sStoreOutcome outcome;
    listener.Clear();
    QElapsedTimer timer;
    timer.start();
    finder.Send(manager, listener, SFM::M_STORE, InternalKey(name));
    if (!cPeerUnit::WaitUntil([&] { return !listener.ReceivedWithMethod(SFM::M_STORE_REPLY).empty(); },
                              WaitLimits::ConditionMs()))
        return outcome;
    const std::vector<UBYTE> reply = listener.ReceivedWithMethod(SFM::M_STORE_REPLY).front().mPayload;
    outcome.mReply = reply.size() == 1 ? reply[0] : -2;
    if (outcome.mReply != SFM::ARCHIVE_REQUEST_STARTED)
        return outcome;
    if (!cPeerUnit::WaitUntil([&] { return !listener.ReceivedWithMethod(PARAMETER_BASE).empty(); },
                              WaitLimits::ConditionMs()))
        return outcome;
    outcome.mElapsedMs = timer.elapsed();
    const std::vector<UBYTE> complete = listener.ReceivedWithMethod(PARAMETER_BASE).front().mPayload;
    outcome.mComplete = complete.size() == 1 ? complete[0] : -2;
    return outcome;
}
} // namespace ProgramShowStoreTest

// Sixty rack scenes stored one after the other, the last
// one asked for together with the show, so the show's scene chain meets a
// rack scene manager that is still storing. Every piece finishes with its
// files, well before the stall time, and a store sent as soon as the first
// has ended is served.
TEST_F(KalixVantorProgram, AShowWithSixtyScenesIsStoredWholeInSecondsAndTheNextStoreIsServed)
{
    using namespace ProgramShowStoreTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const QString internalShows = HomeRoots().mDataDirectory + QStringLiteral("Shows/Internal/");
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        // The show file manager comes once the surface is connected.
        ASSERT_TRUE(finder.Appears(OnProgram(SFM::OBJECT_NAME)));
        std::unique_ptr<cListener> listener;
        std::unique_ptr<cListener> sceneListener;
        ASSERT_NO_FATAL_FAILURE(MakeListeners(listener, sceneListener));

        const UWORD scenes = finder.Find(OnProgram(SceneManagerProtocol::RACK_OBJECT_NAME));
        ASSERT_NE(scenes, INVALID_HANDLE);
        for (int scene = 0; scene < STORED_SCENES - 1; ++scene)
            ASSERT_TRUE(StoreRackScene(finder, scenes, *sceneListener, UWORD(scene), true)) << "rack scene " << scene;
        const UWORD manager = finder.Find(OnProgram(SFM::OBJECT_NAME));
        ASSERT_NE(manager, INVALID_HANDLE);
        ASSERT_TRUE(StoreRackScene(finder, scenes, *sceneListener, UWORD(STORED_SCENES - 1), false));
        const sStoreOutcome first = Store(finder, manager, *listener, "Gig");
        ASSERT_EQ(first.mReply, int(SFM::ARCHIVE_REQUEST_STARTED));
        ASSERT_EQ(first.mComplete, int(SFM::ARCHIVE_RESULT_OK))
            << "the store did not end whole within " << WaitLimits::ConditionMs() << " ms";
        std::printf("[ show store ] %d stored rack scenes: stored in %lld ms\n", STORED_SCENES,
                    static_cast<long long>(first.mElapsedMs));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return !sceneListener->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << "the last rack scene store never ended";

        const QString archive = internalShows + QStringLiteral("Gig.tar.gz");
        ASSERT_TRUE(QFileInfo::exists(archive)) << archive.toStdString();
        const QStringList entries = ArchiveEntries(archive);
        for (const QString &piece :
             {PieceEntry(SHOW_SUBFOLDER_SURFACE_RTA_CONTROL, SURFACE_RTA_CONTROL_FILE_NAME),
              PieceEntry(SHOW_SUBFOLDER_METERING_REPEATER, METERING_REPEATER_FILE_NAME), SceneEntry(true, 0),
              SceneEntry(true, STORED_SCENES - 1), SceneEntry(true, SceneManagerProtocol::CURRENT_SETTINGS_SCENE),
              SceneEntry(false, SceneManagerProtocol::CURRENT_SETTINGS_SCENE)})
            EXPECT_TRUE(entries.contains(piece)) << piece.toStdString() << " is not in the show";
        EXPECT_EQ(SceneCount(entries), 2 * 501) << "both units' scenes, all of them";
        EXPECT_FALSE(program.Output().contains("did not finish")) << program.Output().constData();

        // At once after the first has ended: served, not refused as busy.
        const sStoreOutcome second = Store(finder, manager, *listener, "Gig");
        EXPECT_EQ(second.mReply, int(SFM::ARCHIVE_REQUEST_STARTED));
        EXPECT_EQ(second.mComplete, int(SFM::ARCHIVE_RESULT_OK));
        std::printf("[ show store ] the next store at once: stored in %lld ms\n",
                    static_cast<long long>(second.mElapsedMs));
        cSyscallPollLocker lock;
        listener.reset();
        sceneListener.reset();
    }
    EXPECT_TRUE(program.Stop());
}

// A show stored as soon as the show file manager is there, while the scene
// proxies still read the scene headers of both units: the scene chains
// wait for the headers instead of being lost, so the show holds every
// scene and ends long before the stall time.
TEST_F(KalixVantorProgram, AShowStoredAsSoonAsTheProgramIsUpHoldsBothUnitsScenes)
{
    using namespace ProgramShowStoreTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const QString internalShows = HomeRoots().mDataDirectory + QStringLiteral("Shows/Internal/");
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(SFM::OBJECT_NAME)));
        std::unique_ptr<cListener> listener;
        std::unique_ptr<cListener> sceneListener;
        ASSERT_NO_FATAL_FAILURE(MakeListeners(listener, sceneListener));
        const UWORD manager = finder.Find(OnProgram(SFM::OBJECT_NAME));
        ASSERT_NE(manager, INVALID_HANDLE);
        const sStoreOutcome store = Store(finder, manager, *listener, "Early");
        ASSERT_EQ(store.mReply, int(SFM::ARCHIVE_REQUEST_STARTED));
        ASSERT_EQ(store.mComplete, int(SFM::ARCHIVE_RESULT_OK))
            << "the store did not end whole within " << WaitLimits::ConditionMs() << " ms";
        std::printf("[ show store ] at start-up: stored in %lld ms\n", static_cast<long long>(store.mElapsedMs));
        const QStringList entries = ArchiveEntries(internalShows + QStringLiteral("Early.tar.gz"));
        EXPECT_EQ(SceneCount(entries), 2 * 501) << "both units' scenes, all of them";
        EXPECT_FALSE(program.Output().contains("did not finish")) << program.Output().constData();
        cSyscallPollLocker lock;
        listener.reset();
        sceneListener.reset();
    }
    EXPECT_TRUE(program.Stop());
}

} // namespace ProgramFixture

