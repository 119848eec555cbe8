// The running program's metering choices as a second unit on loopback
// meets them: the rack's global meter pick-off points (answered, changed,
// followed and kept over a restart), the surface's custom meter pages with
// their files and the user interface's copy of them, and the compressor and
// gate history collectors.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"
#include "ProgramSafesPeer.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/CustomMeteringProtocol.h"
#include "QVTCommon/Protocol/GainReductionHistogramProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramMeteringChoicesTest
{
using Bytes = std::vector<UBYTE>;
constexpr const char *LISTENER = "Program Metering Choices Listener";

std::string OnProgram(const char *name)
{
    return std::string("127.0.0.1/") + name;
}

// The payload of the last answer `method` the listener has heard, once it
// has heard one.
bool Heard(cListener &listener, UWORD method, Bytes &payload)
{
    return cPeerUnit::WaitUntil([&] {
        const std::vector<sReceived> heard = listener.ReceivedWithMethod(method);
        if (heard.empty())
            return false;
        payload = heard.back().mPayload;
        return true;
    });
}

// Asks the program's "Global Metering Sources" for its status.
Bytes GlobalSourcesStatus(cNameFinder &finder, cListener &listener)
{
    const UWORD handle = finder.Find(OnProgram(MeteringProtocol::GLOBAL_METERING_SOURCES_NAME));
    if (handle == INVALID_HANDLE)
        return {};
    listener.Clear();
    finder.AskForCurrentStore(handle, listener);
    Bytes status;
    return Heard(listener, M_REPLY_OK, status) ? status : Bytes{};
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program's name of history collector k.
std::string Collector(const char *format, int k)
{
    char text[64];
    std::snprintf(text, sizeof text, format, k);
    return OnProgram(text);
}

// The handle `name` has now, not the one the finder found before.
UWORD FindAgain(cNameFinder &finder, const std::string &name)
{
    {
        cSyscallPollLocker lock;
        finder.ClearObjectCache(INVALID_CONNECTION_ID);
    }
    return finder.Find(name);
}
} // namespace ProgramMeteringChoicesTest

// A peer finds the rack's pick-off points at their defaults, chooses the
// input meters' point, hears it as a follower, and finds the choice again
// after the program has started over on the same home.
TEST_F(KalixVantorProgram, TheGlobalMeterPickOffPointsAnswerFollowAndSurviveARestart)
{
    using namespace ProgramMeteringChoicesTest;
    namespace M = MeteringProtocol;
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            std::unique_ptr<cListener> listener;
            {
                cSyscallPollLocker lock;
                listener = std::make_unique<cListener>(LISTENER, 4);
            }
            EXPECT_EQ(GlobalSourcesStatus(finder, *listener), (Bytes{3, 5, 15, 2}));
            // A follower hears the current point as soon as it links.
            {
                cSyscallPollLocker lock;
                RequestParameterLink(OnProgram(M::GLOBAL_METERING_SOURCES_NAME), M::GLOBAL_P_INPUT_SOURCE, LISTENER,
                                     PARAMETER_BASE, true, false);
            }
            Bytes point;
            ASSERT_TRUE(Heard(*listener, PARAMETER_BASE, point)) << "the follower heard nothing at its link";
            EXPECT_EQ(point, Bytes{5});
            // Another writer's choice reaches the follower.
            std::unique_ptr<cListener> writer;
            {
                cSyscallPollLocker lock;
                writer = std::make_unique<cListener>("Program Metering Choices Writer", 1);
            }
            const UWORD global = finder.Find(OnProgram(M::GLOBAL_METERING_SOURCES_NAME));
            ASSERT_NE(global, INVALID_HANDLE);
            listener->Clear();
            finder.Send(global, *writer, M::GLOBAL_P_INPUT_SOURCE, {3});
            ASSERT_TRUE(Heard(*listener, PARAMETER_BASE, point)) << "the choice never reached the follower";
            EXPECT_EQ(point, Bytes{3});
            // A version-1 show's status names input type 1 for type 2.
            finder.Send(global, *writer, M_ALL_SET_CURRENT_STORE, {1, 1, 13});
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return GlobalSourcesStatus(finder, *listener) == Bytes{3, 2, 13, 2}; }));
            finder.Send(global, *writer, M::GLOBAL_P_INPUT_SOURCE, {4});
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return GlobalSourcesStatus(finder, *listener) == Bytes{3, 4, 13, 2}; }));
            cSyscallPollLocker lock;
            listener.reset();
            writer.reset();
        }
        EXPECT_TRUE(program.Stop());
        EXPECT_FALSE(program.Output().contains("Metering sources global version mismatch"));
    }
    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    {
        cPeerUnit peer(mPort);
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        EXPECT_EQ(GlobalSourcesStatus(peer.Finder(), *listener), (Bytes{3, 4, 13, 2}));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(again.Stop());
}

// The surface keeps four empty custom meter pages in the data folder; a
// page a peer asks for is stored, written and told, the user interface's
// copy is there to follow it, and the page is the surface's again after a
// restart.
TEST_F(KalixVantorProgram, TheCustomMeterPagesAreKeptInTheirFilesAndServedAfterARestart)
{
    using namespace ProgramMeteringChoicesTest;
    namespace C = CustomMeteringProtocol;
    const QString folder = HomeRoots().mDataDirectory + QStringLiteral("CustomMetering/");
    const Bytes page = {2, 2, 1, 0, 1, 1, 1, 10, 2};
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            EXPECT_TRUE(finder.Appears(OnProgram(C::MANAGER_NAME)));
            EXPECT_TRUE(finder.Appears(OnProgram(C::CLIENT_NAME)));
            for (int set = 1; set <= C::NUMBER_OF_SETS; ++set)
                EXPECT_EQ(Read(folder + QStringLiteral("Custom%1.dat").arg(set)), QByteArray("1\n")) << set;
            std::unique_ptr<cListener> listener;
            {
                cSyscallPollLocker lock;
                listener = std::make_unique<cListener>(LISTENER, 4);
                RequestParameterLink(OnProgram(C::MANAGER_NAME), UWORD(C::P_FIRST + 2), LISTENER, PARAMETER_BASE,
                                     true, false);
            }
            Bytes heard;
            ASSERT_TRUE(Heard(*listener, PARAMETER_BASE, heard)) << "the page never came at the link";
            EXPECT_EQ(heard, Bytes{0});
            const UWORD manager = finder.Find(OnProgram(C::MANAGER_NAME));
            ASSERT_NE(manager, INVALID_HANDLE);
            listener->Clear();
            finder.Send(manager, *listener, UWORD(C::M_SET_FIRST + 2), page);
            ASSERT_TRUE(Heard(*listener, PARAMETER_BASE, heard)) << "the new page was never told";
            EXPECT_EQ(heard, page);
            EXPECT_EQ(Read(folder + QStringLiteral("Custom3.dat")), QByteArray("1\n1,0;1,1;\n10,2;\n"));
            EXPECT_EQ(Read(folder + QStringLiteral("Custom2.dat")), QByteArray("1\n"));
            cSyscallPollLocker lock;
            listener.reset();
        }
        EXPECT_TRUE(program.Stop());
    }
    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    {
        cPeerUnit peer(mPort);
        EXPECT_TRUE(peer.Finder().Appears(OnProgram(C::MANAGER_NAME)));
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
            RequestParameterLink(OnProgram(C::MANAGER_NAME), UWORD(C::P_FIRST + 2), LISTENER, PARAMETER_BASE, true,
                                 false);
        }
        Bytes heard;
        EXPECT_TRUE(Heard(*listener, PARAMETER_BASE, heard));
        EXPECT_EQ(heard, page);
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(again.Stop());
}

// The compressor and gate histories are collected for every input and mix
// from the start, and no page asks for the manager before it exists.
TEST_F(SharedKalixVantorScreens, EveryChannelHasItsGainReductionHistoryCollectors)
{
    using namespace ProgramMeteringChoicesTest;
    namespace H = GainReductionHistogramProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const auto name = Collector;
        EXPECT_TRUE(finder.Appears(name(H::INPUT_COMP_NAME_FORMAT, 1)));
        for (int k : {1, 64, 128})
        {
            EXPECT_NE(finder.Find(name(H::INPUT_COMP_NAME_FORMAT, k)), INVALID_HANDLE) << k;
            EXPECT_NE(finder.Find(name(H::INPUT_GATE_NAME_FORMAT, k)), INVALID_HANDLE) << k;
        }
        EXPECT_EQ(finder.Find(name(H::INPUT_COMP_NAME_FORMAT, 129)), INVALID_HANDLE);
        for (int k : {1, 64})
            EXPECT_NE(finder.Find(name(H::MIX_COMP_NAME_FORMAT, k)), INVALID_HANDLE) << k;
        EXPECT_EQ(finder.Find(name(H::MIX_COMP_NAME_FORMAT, 65)), INVALID_HANDLE);
    }
    EXPECT_TRUE(NeverPrinted("not wired: histogram manager"));
}
// The rack's new input configuration rebuilds the input histories (they
// come back as new objects) and leaves the mix histories alone; its new
// mixer configuration rebuilds the mix histories only.
TEST_F(KalixVantorProgram, TheHistoriesAreRebuiltWithTheRacksConfiguration)
{
    using namespace ProgramMeteringChoicesTest;
    namespace H = GainReductionHistogramProtocol;
    namespace I = IdentificationProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(Collector(H::MIX_COMP_NAME_FORMAT, 1)));
        const UWORD inputComp = finder.Find(Collector(H::INPUT_COMP_NAME_FORMAT, 1));
        const UWORD inputGate = finder.Find(Collector(H::INPUT_GATE_NAME_FORMAT, 2));
        const UWORD mixComp = finder.Find(Collector(H::MIX_COMP_NAME_FORMAT, 1));
        ASSERT_NE(inputComp, INVALID_HANDLE);
        ASSERT_NE(inputGate, INVALID_HANDLE);
        ASSERT_NE(mixComp, INVALID_HANDLE);
        const UWORD rack = finder.Find(OnProgram(I::RACK_IDENTIFICATION_NAME));
        ASSERT_NE(rack, INVALID_HANDLE);
        std::unique_ptr<cListener> sender;
        {
            cSyscallPollLocker lock;
            sender = std::make_unique<cListener>("Program Metering Choices Configurer", 1);
        }
        // Inputs 1 and 2 a stereo pair, then the flag byte.
        std::vector<UBYTE> pairs(65, 0);
        pairs[0] = 1;
        finder.Send(rack, *sender, I::M_RACK_SET_INPUT_CONFIGURATION, pairs);
        UWORD rebuilt = INVALID_HANDLE;
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            rebuilt = FindAgain(finder, Collector(H::INPUT_COMP_NAME_FORMAT, 1));
            return rebuilt != INVALID_HANDLE && rebuilt != inputComp;
        })) << "the input histories were never rebuilt";
        const UWORD gate = FindAgain(finder, Collector(H::INPUT_GATE_NAME_FORMAT, 2));
        EXPECT_NE(gate, INVALID_HANDLE);
        EXPECT_NE(gate, inputGate);
        EXPECT_EQ(FindAgain(finder, Collector(H::MIX_COMP_NAME_FORMAT, 1)), mixComp);

        sMixerConfigurationSettings more = sMixerConfigurationSettings::Default();
        more.mNumberOfMonoAuxes = UBYTE(more.mNumberOfMonoAuxes + 2);
        ASSERT_TRUE(more.IsValid());
        {
            cSyscallPollLocker lock;
            ProgramSafesPeer::SetMixerConfiguration(finder, rack, *sender, more, false);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const UWORD mix = FindAgain(finder, Collector(H::MIX_COMP_NAME_FORMAT, 1));
            return mix != INVALID_HANDLE && mix != mixComp;
        })) << "the mix histories were never rebuilt";
        EXPECT_EQ(FindAgain(finder, Collector(H::INPUT_COMP_NAME_FORMAT, 1)), rebuilt);
        EXPECT_EQ(FindAgain(finder, Collector(H::INPUT_GATE_NAME_FORMAT, 2)), gate);
        cSyscallPollLocker lock;
        sender.reset();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("not wired: histogram manager"));
}
} // namespace ProgramFixture
