// The running program's UI manager holder, seen from outside: that its
// trace says it left nothing out at start, and the option-card slots'
// socket types that a peer sets on the surface reaching the user interface.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "SharedTwoBootsFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/PortBSocketTypeProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramUIHolderTestDetail
{
constexpr char LEFT_OUT[] = "Not built yet, left out of the user interface: ";
// The touch screen's dialog has built its user interface: the holder's
// set-up is over.
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

// The lines of the output that hold `text`.
QList<QByteArray> LinesWith(const QByteArray &output, const QByteArray &text)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : output.split('\n'))
        if (line.contains(text))
            lines << line;
    return lines;
}
} // namespace ProgramUIHolderTestDetail

// The holder has a class for every entry now and leaves none out: no
// entry is named as left out, the scene client, the image caches made at
// start and the selectors' tables least of all; an entry that ever is left
// out again is named once, as a note and not as an error. Twice on one
// home: the second boot says the same.
TEST_F(SharedKalixVantorTwoBoots, TheHolderLeavesNothingOutNeitherTheSceneClientNorTheImageCachesNorTheTables)
{
    using namespace ProgramUIHolderTestDetail;
    for (int boot = 1; boot <= 2; ++boot)
    {
        SCOPED_TRACE(boot);
        const QByteArray &output = BootOutput(boot);

        const QList<QByteArray> leftOut = LinesWith(output, LEFT_OUT);
        EXPECT_TRUE(leftOut.isEmpty()) << leftOut.value(0).constData();
        QList<QByteArray> names;
        for (const QByteArray &line : leftOut)
        {
            EXPECT_FALSE(line.startsWith("ERROR")) << line.constData();
            const QByteArray name = line.mid(line.indexOf(LEFT_OUT)).split('\t').first();
            EXPECT_FALSE(names.contains(name)) << "named twice: " << name.constData();
            names << name;
        }
        for (const char *made : {"cSceneManagerIntermediateClient", "cFXImages", "cRotaryImages", "cCompImages",
                                 "cGateImages", "cDynamicsImages", "cPreampModelImages", "cSocketManager"})
            EXPECT_FALSE(names.contains(QByteArray(LEFT_OUT) + made)) << made;
        EXPECT_TRUE(LinesWith(output, "not wired: user interface tables").isEmpty()) << output.constData();
    }
}

// A peer stands in for the rack's option cards: the types it gives the
// surface's socket-type objects of a rack slot and of a surface slot reach
// the user interface's clients of those slots, which a second peer link
// reads back. The sockets are given no type again at the end, as they
// were: the case leaves the program as it found it.
TEST_F(SharedKalixVantorRack, SocketTypesSetOnTheSurfaceReachTheUserInterfacesSlotClients)
{
    namespace P = PortBSocketTypeProtocol;
    // The clients come with the user interface.
    ASSERT_TRUE(Program().WaitForOutput("UID Complete in:", WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    constexpr const char *LISTENER = "Program Test Socket Type Listener";
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER, 2);
    }
    struct sCase
    {
        int mSlotNumber; // 1-based, as the objects are named
        UWORD mChannel;
        UBYTE mType;
        UWORD mListenerParameter;
    };
    const sCase cases[] = {{1, 5, P::TYPE_ANALOGUE, PARAMETER_BASE},
                           {5, 7, P::TYPE_ANALOGUE_DELUXE, UWORD(PARAMETER_BASE + 1)}};
    const std::string unit = "127.0.0.1/";
    // The clients answer their links with the type they hold: none yet.
    {
        cSyscallPollLocker lock;
        for (const sCase &c : cases)
            RequestParameterLink(unit + P::ObjectName(P::CLIENT_NAME_FORMAT, c.mSlotNumber),
                                 UWORD(P::P_FIRST_CHANNEL + c.mChannel), LISTENER, c.mListenerParameter, true,
                                 false);
    }
    for (const sCase &c : cases)
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<sReceived> heard = listener->ReceivedWithMethod(c.mListenerParameter);
            return !heard.empty() && heard.front().mPayload == std::vector<UBYTE>{P::TYPE_NONE};
        })) << "no socket-type client of slot " << c.mSlotNumber;

    // The program links its surface objects to its clients on its own, which
    // a loaded machine may not have done yet when the first type comes: a
    // type is given once the slot's client, offline the surface object's
    // one listener, listens to it.
    const auto give = [&](const sCase &c, UBYTE type) -> ::testing::AssertionResult {
        const std::string name = P::ObjectName(P::SURFACE_NAME_FORMAT, c.mSlotNumber);
        const UWORD channel = UWORD(P::P_FIRST_CHANNEL + c.mChannel);
        if (::testing::AssertionResult linked = probe.WaitForListeners(QByteArray::fromStdString(name), channel, 1);
            !linked)
            return linked << ": slot " << c.mSlotNumber << "'s client never linked to the surface";
        const UWORD surface = finder.Find(unit + name);
        if (surface == INVALID_HANDLE)
            return ::testing::AssertionFailure() << "no surface socket-type object of slot " << c.mSlotNumber;
        static_assert(P::TYPE_LENGTH == 1, "a socket type is one byte");
        finder.Send(surface, *listener, channel, {type});
        if (cPeerUnit::WaitUntil([&] {
                const std::vector<sReceived> heard = listener->ReceivedWithMethod(c.mListenerParameter);
                return !heard.empty() && heard.back().mPayload == std::vector<UBYTE>{type};
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "slot " << c.mSlotNumber << " never held type " << int(type);
    };
    for (const sCase &c : cases)
        EXPECT_TRUE(give(c, c.mType));
    for (const sCase &c : cases)
        EXPECT_TRUE(give(c, P::TYPE_NONE)) << "the socket's type was not put back";
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
}
} // namespace ProgramFixture
