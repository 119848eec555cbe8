// The remote connection's view of the editor's own units: each scene
// manager starts following a unit's, counts the scenes still to synchronise
// and stops again; without a unit its requests do nothing; a request whose
// part was never given names itself as not wired.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTEditor/Application/LocalSceneSync.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "Surface/Core/SurfaceSceneManager/QVTSurfaceSceneManager.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

TEST(LocalSceneSync, TheLocalRackAndSurfaceFollowAUnitsSceneManagersAndStop)
{
    // Declared first and so destroyed last, after the store and the scene files whose paths lie
    // inside it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    cCoreRunner runner;
    cNonVolatileStorageManager store(dir.filePath("Rack"), 0x1000, false, true);
    cQVTSceneStorageManager files(dir.path() + "/Scenes/");
    std::unique_ptr<cSystemBusyStatusNode> node;
    cQVTSceneStorageManager surfaceFiles(dir.path() + "/SurfaceScenes/");
    std::unique_ptr<cQVTStageBoxSceneManager> manager;
    tNetObjectPtr<cQVTSurfaceSceneManager> surface;
    {
        cSyscallPollLocker lock;
        node = std::make_unique<cSystemBusyStatusNode>(SYSTEM_BUSY_DEVICE_EDITOR);
        manager =
            std::make_unique<cQVTStageBoxSceneManager>(SceneManagerProtocol::RACK_OBJECT_NAME, nullptr, files, store);
        surface =
            MakeNetObject<cQVTSurfaceSceneManager>(SceneManagerProtocol::SURFACE_OBJECT_NAME, nullptr, surfaceFiles);
    }
    // One accessor for each unit. They capture the pointers by reference, so each call gives what
    // the pointer holds at that moment.
    cLocalSceneSync sync([&] { return manager.get(); }, [&] { return surface.get(); });
    sync.SetRemoteRackSceneManager("127.0.0.1/RirizOdu Scene Manager", true);
    EXPECT_EQ(sync.GetRackScenesRemainingToSync(), 500);
    // Only the rack has been asked to follow so far: the two counts are kept apart, and a rack
    // request must not start the surface's.
    EXPECT_EQ(sync.GetSurfaceScenesRemainingToSync(), 0);
    // The surface is given two object names, its scene manager and the intermediate one, yet its
    // count is 500 like the rack's and not the sum of two managers.
    sync.SetRemoteSurfaceSceneManagers("127.0.0.1/Surface Scene Manager",
                                       "127.0.0.1/Surface Scene Manager Intermediate", true);
    EXPECT_EQ(sync.GetSurfaceScenesRemainingToSync(), 500);
    ASSERT_TRUE(cCoreRunner::Settle());
    // A single call stops both units, so both counts must drop to 0.
    sync.ClearRemoteSceneManagers();
    EXPECT_EQ(sync.GetRackScenesRemainingToSync(), 0);
    EXPECT_EQ(sync.GetSurfaceScenesRemainingToSync(), 0);

    // Both accessors give null, so the requests below must check for a missing unit before using
    // it, and the counts must read 0 instead of 500.
    cLocalSceneSync none([] { return static_cast<cQVTStageBoxSceneManager *>(nullptr); },
                         [] { return static_cast<cQVTSurfaceSceneManager *>(nullptr); });
    none.SetRemoteRackSceneManager("127.0.0.1/RirizOdu Scene Manager", false);
    none.SetRemoteSurfaceSceneManagers("127.0.0.1/Surface Scene Manager", "", false);
    EXPECT_EQ(none.GetRackScenesRemainingToSync(), 0);
    EXPECT_EQ(none.GetSurfaceScenesRemainingToSync(), 0);
    {
        // Released under the lock, in the reverse order of their creation, and before the
        // accessors' captured pointers go out of scope.
        cSyscallPollLocker lock;
        surface.reset();
        manager.reset();
        node.reset();
    }
}

// The suppression goes through an installed function, not through the scene manager accessors,
// which give null throughout this test.
TEST(LocalSceneSync, TheSurfacesSuppressionReachesTheLocalSurfaceOnly)
{
    std::vector<bool> surface;
    cLocalSceneSync sync([] { return static_cast<cQVTStageBoxSceneManager *>(nullptr); },
                         [] { return static_cast<cQVTSurfaceSceneManager *>(nullptr); });
    // Without a surface the request does nothing.
    sync.SetSurfaceSuppressEditorLocalDependencies(true);
    // Installed only after the first request, which therefore leaves no entry in the list. The
    // recorder refers to the local vector, which is declared before the sync object and so
    // outlives it.
    sync.SetSurfaceSuppression([&](bool suppress) { surface.push_back(suppress); });
    // The rack's request must not reach the surface's recorder. If it did, the list below would
    // hold a third entry.
    sync.SetRackSuppressEditorLocalDependencies(true, true);
    sync.SetSurfaceSuppressEditorLocalDependencies(true);
    sync.SetSurfaceSuppressEditorLocalDependencies(false);
    // Of the four requests, the first came before the recorder and the second was the rack's,
    // which leaves true and then false, in the order they were made.
    EXPECT_EQ(surface, (std::vector<bool>{true, false}));
}

// A request whose part the program never gave answers as if the part were
// absent and names the gap once, however often it comes; so does every
// request while no accessor is installed.
TEST(LocalSceneSync, ARequestWithoutItsPartIsNamedOnceAsNotWired)
{
    // Only the two scene manager accessors are given; none of the parts that the rows below ask
    // for is installed.
    cLocalSceneSync sync([] { return static_cast<cQVTStageBoxSceneManager *>(nullptr); },
                         [] { return static_cast<cQVTSurfaceSceneManager *>(nullptr); });
    // Each row pairs the name expected in the trace with a request that needs the part. Requests
    // that return something also check the answer given for an absent part: an empty name, an
    // empty list or no option card.
    const struct
    {
        const char *mHook;
        std::function<void(cRemoteConnectionLocalSystem &)> mRequest;
    } rows[] = {
        {"SetRackSuppressEditorLocalDependencies",
         [](cRemoteConnectionLocalSystem &local) { local.SetRackSuppressEditorLocalDependencies(true, false); }},
        {"GetLastShowRecalledName",
         [](cRemoteConnectionLocalSystem &local) { EXPECT_EQ(local.GetLastShowRecalledName(), ""); }},
        {"GetLocalSurfaceBankSwitcherNames",
         [](cRemoteConnectionLocalSystem &local) { EXPECT_TRUE(local.GetLocalSurfaceBankSwitcherNames().empty()); }},
        {"SendShowCompleteMessage", [](cRemoteConnectionLocalSystem &local) { local.SendShowCompleteMessage("Show"); }},
        {"GetLocalOptionCardType",
         [](cRemoteConnectionLocalSystem &local) {
             EXPECT_EQ(local.GetLocalOptionCardType(0), cRemoteConnectionLocalSystem::NO_OPTION_CARD);
         }},
        {"PostRackInhibitIPControllerConnections",
         [](cRemoteConnectionLocalSystem &local) { local.PostRackInhibitIPControllerConnections(true); }},
        {"PostSurfaceInhibitIPControllerConnections",
         [](cRemoteConnectionLocalSystem &local) { local.PostSurfaceInhibitIPControllerConnections(true); }},
        {"SetSurfaceSuppressEditorLocalDependencies",
         [](cRemoteConnectionLocalSystem &local) { local.SetSurfaceSuppressEditorLocalDependencies(true); }},
    };
    // With nothing installed, Instance() must still give an object that can be called, because the
    // loop dereferences it.
    cRemoteConnectionLocalSystem::Install(nullptr);
    for (const auto &row : rows)
        for (cRemoteConnectionLocalSystem *local : {static_cast<cRemoteConnectionLocalSystem *>(&sync),
                                                    cRemoteConnectionLocalSystem::Instance()})
        {
            // A new collector for each row and each target, so the count covers just the two calls
            // below. Both targets must report the same name once, 16 reports for the 8 rows, so
            // one object's report must not silence the other's.
            cTraceCollector traces;
            // Asked twice on purpose: a count of 2 would mean the gap is named on every call, and
            // 0 that it is not named at all.
            row.mRequest(*local);
            row.mRequest(*local);
            EXPECT_EQ(traces.Count(QStringLiteral("not wired: ") + QLatin1String(row.mHook)), 1) << row.mHook;
        }
}
