// The remote connection's view of the editor's own rack: its scene manager
// starts following a unit's, counts the scenes still to synchronise and
// stops again; without a rack every request does nothing.
#include "QVTEditor/Application/LocalRackSceneSync.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "Support/CoreHarness.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

TEST(LocalRackSceneSync, TheLocalRackFollowsAUnitsSceneManagerAndStops)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    cCoreRunner runner;
    cNonVolatileStorageManager store(dir.filePath("Rack"), 0x1000, false, true);
    cQVTSceneStorageManager files(dir.path() + "/Scenes/");
    std::unique_ptr<cSystemBusyStatusNode> node;
    std::unique_ptr<cQVTStageBoxSceneManager> manager;
    {
        // Covers only the creation: the lock is released again before Settle() has to let the core
        // run.
        cSyscallPollLocker lock;
        node = std::make_unique<cSystemBusyStatusNode>(SYSTEM_BUSY_DEVICE_EDITOR);
        manager = std::make_unique<cQVTStageBoxSceneManager>("RirizOdu Scene Manager", nullptr, files, store);
    }
    cLocalRackSceneSync sync([&] { return manager.get(); });
    sync.SetRemoteRackSceneManager("127.0.0.1/RirizOdu Scene Manager", true);
    // Read straight after the request and before Settle(), so the full count must stand at once,
    // without waiting for any scene to arrive.
    EXPECT_EQ(sync.GetRackScenesRemainingToSync(), 500);
    ASSERT_TRUE(cCoreRunner::Settle());
    sync.ClearRemoteSceneManagers();
    EXPECT_EQ(sync.GetRackScenesRemainingToSync(), 0);

    // The cast gives the lambda a scene manager pointer as its return type; a bare nullptr would
    // make it nullptr_t.
    cLocalRackSceneSync none([] { return static_cast<cQVTStageBoxSceneManager *>(nullptr); });
    none.SetRemoteRackSceneManager("127.0.0.1/RirizOdu Scene Manager", false);
    EXPECT_EQ(none.GetRackScenesRemainingToSync(), 0);
    {
        // Both are released here by hand, since the destructors at the end of the test would run
        // without the lock. The manager goes before the node that was made ahead of it.
        cSyscallPollLocker lock;
        manager.reset();
        node.reset();
    }
}
