// The running program takes its surface and its rack down while a second
// unit on loopback is linked to their objects and keeps sending to them:
// every object leaves the router before it goes, so the dispatch thread
// never hands a message to one half destroyed, and the program ends with
// status 0 under the sanitizers.
#include "ProgramFixture.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramTeardownTest
{
constexpr int ROUNDS_BEFORE_TERMINATE = 20;

std::string OnProgram(const std::string &name) { return std::string("127.0.0.1/") + name; }

// One object of the program the peer is linked to: its handle there, the
// listener that hears its first parameter, and the value it answered.
struct sLinkedObject
{
    std::string mName;
    UWORD mHandle = INVALID_HANDLE;
    tNetObjectPtr<cListener> mListener;
    std::vector<UBYTE> mValue;
};

void Send(UWORD connection, UWORD handle, const cNetObject &from, UWORD method, const std::vector<UBYTE> &payload)
{
    cSyscallPollLocker lock;
    cJTNetMessage message(UWORD(payload.size()));
    message.mConnectionId = connection;
    message.mDestination = handle;
    message.mSource = from.GetHandle();
    message.mMethod = method;
    message.SetLength(UWORD(payload.size()));
    if (!payload.empty())
        std::memcpy(message.GetDataBuffer(), payload.data(), payload.size());
    SyscallSendMessage(message);
}

// One round to every object: its own value set back (no change), and a
// request for its whole store, which it answers to the listener.
void SendRound(std::vector<sLinkedObject> &objects, UWORD connection)
{
    for (sLinkedObject &object : objects)
    {
        if (!object.mValue.empty())
            Send(connection, object.mHandle, *object.mListener, PARAMETER_BASE, object.mValue);
        Send(connection, object.mHandle, *object.mListener, M_ALL_GET_CURRENT_STORE, {});
    }
}
} // namespace ProgramTeardownTest

TEST_F(KalixVantorProgram, TheSurfaceAndTheRackGoWhileAPeerIsLinkedToTheirObjectsAndSendsToThem)
{
    using namespace ProgramTeardownTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    QProcess &process = program.Process();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::vector<sLinkedObject> objects;
        // Rack objects first (mixers, DCAs, scene safes, attributes), then
        // the surface's.
        for (const char *name : {InputMixerProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::OBJECT_NAME,
                                 IOObjectNames::RACK_SCENE_SAFE_MANAGER, ParametricEQProtocol::INPUT_ATTRIBUTES_NAME,
                                 SurfaceServicesProtocol::SCREEN_STATE_ECHO_NAME, SurfaceServicesProtocol::EXTERNAL_SCREEN_NAME})
        {
            sLinkedObject object;
            object.mName = name;
            object.mHandle = finder.Find(OnProgram(name));
            ASSERT_NE(object.mHandle, INVALID_HANDLE) << name << " is not on the running program";
            const std::string listenerName = std::string("Teardown Listener ") + std::to_string(objects.size() + 1);
            {
                cSyscallPollLocker lock;
                object.mListener = MakeNetObject<cListener>(listenerName.c_str(), 1);
                RequestParameterLink(OnProgram(name), PARAMETER_BASE, listenerName, PARAMETER_BASE, true, false);
            }
            cListener &listener = *object.mListener;
            if (cPeerUnit::WaitUntil([&] { return !listener.ReceivedWithMethod(PARAMETER_BASE).empty(); }, 10000))
                object.mValue = listener.ReceivedWithMethod(PARAMETER_BASE).front().mPayload;
            objects.push_back(std::move(object));
        }
        ASSERT_FALSE(objects.front().mValue.empty()) << "the input mixer never answered the link";
        const UWORD connection = finder.GetConnectionId();
        for (int round = 0; round < ROUNDS_BEFORE_TERMINATE; ++round)
        {
            SendRound(objects, connection);
            cPeerUnit::WaitUntil([] { return false; }, 5);
        }

        // The program takes the surface and then the rack down on its way
        // out, while the rounds keep coming.
        ASSERT_TRUE(program.Signal(SIGTERM));
        QElapsedTimer timer;
        timer.start();
        while (process.state() != QProcess::NotRunning && timer.elapsed() < WaitLimits::EndMs())
        {
            SendRound(objects, connection);
            process.waitForFinished(2);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        cSyscallPollLocker lock;
        objects.clear();
    }
    // The loop above may already have seen it end.
    ASSERT_TRUE(program.WaitForEnd()) << "the program did not end";
    const QByteArray &output = program.Output();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(process.exitCode(), 0) << output.constData();
    // An object deleted while still registered says so from the base's
    // destructor.
    EXPECT_FALSE(output.contains("should have been unregistered")) << output.constData();
}
} // namespace ProgramFixture
