// The running program as the target of a rack firmware update: it is the
// editor, so its simulated rack carries no web server control, and an update
// attempt's connection check and control client meet its message port the
// way they would meet a rack's, without harm to it.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/HttpControlProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTEditor/EditorStageBoxQuery/StageBoxUpdaterConnectionCheck.h"
#include "Updater/Common/StageBoxHttpControlClient.h"
#include "Updater/Common/UpdaterEndpoint.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <memory>
#include <string>

namespace ProgramFixture
{
// The editor's own rack answers as a rack's message port does, but has no
// "RirizOdu Http Control Manager": the update client's search for it ends
// in "not found" when its time runs out, and nothing in the program breaks.
// On both boots of a home; the second, on a home that is no longer fresh,
// prints no error at all.
TEST_F(SharedKalixVantorEachBoot, AnUpdateAttemptFindsNoWebServerControlOnTheEditorsOwnRack)
{
    SCOPED_TRACE(Boot());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        EXPECT_NE(finder.Find(std::string("127.0.0.1/") + UserProfileManagerProtocol::OBJECT_NAME), INVALID_HANDLE);
        EXPECT_EQ(finder.Find(std::string("127.0.0.1/") + HttpControlProtocol::MANAGER_NAME), INVALID_HANDLE);

        // The connection check of an attempt, on the program's port.
        cUpdaterEndpoint::SetMessagePort(mPort);
        cStageBoxUpdaterConnectionCheck check;
        check.SetTimeOutInMilliSec(10000);
        std::vector<bool> results;
        QObject::connect(&check, &cStageBoxUpdaterConnectionCheck::PingResult, [&](bool ok) { results.push_back(ok); });
        check.Start("127.0.0.1");
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return !results.empty(); }, WaitLimits::ConditionMs()));
        EXPECT_EQ(results, std::vector<bool>{true});

        // The attempt's control client, looking for the manager.
        tNetObjectPtr<cStageBoxHttpControlClient> client;
        {
            cSyscallPollLocker lock;
            client = MakeNetObject<cStageBoxHttpControlClient>(
                HttpControlProtocol::CLIENT_NAME, QString("127.0.0.1/") + HttpControlProtocol::MANAGER_NAME);
        }
        std::vector<bool> found;
        QObject::connect(
            client.get(), &cStageBoxHttpControlClient::VodAzuvHttpControlServerFound, client.get(),
            [&](bool isFound) { found.push_back(isFound); }, Qt::QueuedConnection);
        QElapsedTimer clock;
        clock.start();
        client->FindHttpControlObject();
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return !found.empty(); }, WaitLimits::ConditionMs()));
        EXPECT_EQ(found, std::vector<bool>{false});
        EXPECT_GE(clock.elapsed(), 1800);
        {
            cSyscallPollLocker lock;
            client.reset();
        }
        // The program still serves the peer after both.
        EXPECT_NE(finder.Find(std::string("127.0.0.1/") + UserProfileManagerProtocol::OBJECT_NAME), INVALID_HANDLE);
        cUpdaterEndpoint::RestoreDefaults();
    }
    if (Boot() == 2)
        EXPECT_TRUE(NeverPrinted("ERROR"));
}

} // namespace ProgramFixture
