// The running program's 12-band mix PEQ page, as a second unit on loopback
// meets it: its graph's driver and PAFL number and the outer bands' type
// selectors are there under their names, a band gain the surface's channel
// selector lite passes on reaches the graph's driver, and a clean boot
// traces no ERROR line.
#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/NEQ12BandProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramTwelveBandPEQTest
{
constexpr const char *PEER = "127.0.0.1/";
// The editor's unified touch screen prefixes the names that take one.
constexpr const char *SCREEN = "Un ";

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::string Format(const char *format, const char *word)
{
    return QString::asprintf(format, word).toStdString();
}

std::string GraphDriver()
{
    return SCREEN + Format(PEQGraphWidgetProtocol::PEQ_NAME, NEQ12BandProtocol::GRAPH_KIND);
}

// Every line of the output that holds "ERROR".
QByteArray ErrorLines(const QByteArray &output)
{
    QByteArray errors;
    for (const QByteArray &line : output.split('\n'))
        if (line.contains("ERROR"))
            errors += line + '\n';
    return errors;
}
} // namespace ProgramTwelveBandPEQTest

TEST_F(KalixVantorProgram, TheTwelveBandPEQPagesGraphAndTypeSelectorsAreThereAndTheLitesGainReachesTheGraph)
{
    using namespace ProgramTwelveBandPEQTest;
    namespace S = ChannelSelectorProtocol;
    namespace G = PEQGraphWidgetProtocol;
    namespace N = NEQ12BandProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(GraphDriver())));
        for (const std::string &name :
             {SCREEN + Format(G::PAFL_NUMBER_NAME, N::GRAPH_KIND), Format(N::EQ_TYPE_NAME, N::LOW_SIDE),
              Format(N::PASS_TYPE_NAME, N::LOW_SIDE), Format(N::EQ_TYPE_NAME, N::HIGH_SIDE),
              Format(N::PASS_TYPE_NAME, N::HIGH_SIDE)})
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;

        // +3 dB on band 1 as the lite passes it on; the graph's driver keeps
        // it and starts a synced listener of its gain with it.
        const UWORD lite = finder.Find(OnProgram(S::LITE_OBJECT_NAME));
        ASSERT_NE(lite, INVALID_HANDLE);
        const std::vector<UBYTE> gain{0x83, 0x00};
        bool heard = false;
        for (int attempt = 0; attempt < 20 && !heard; ++attempt)
        {
            finder.Send(lite, finder, S::GEQ12Band(0, S::PEQ_GAIN), gain);
            const std::string name = "Twelve Band PEQ Listener " + std::to_string(attempt);
            std::unique_ptr<cListener> listener;
            {
                cSyscallPollLocker lock;
                listener = std::make_unique<cListener>(name.c_str(), 1);
                RequestParameterLink(OnProgram(GraphDriver()), G::SlopeBand(12, 0, 0), name, PARAMETER_BASE, true,
                                     false);
            }
            heard = cPeerUnit::WaitUntil(
                [&] {
                    for (const sReceived &record : listener->ReceivedWithMethod(PARAMETER_BASE))
                        if (record.mPayload == gain)
                            return true;
                    return false;
                },
                3000);
            cSyscallPollLocker lock;
            listener.reset();
        }
        EXPECT_TRUE(heard) << "the graph's driver never held the lite's gain";
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_EQ(ErrorLines(program.Output()), QByteArray()) << program.Output().toStdString();
}
} // namespace ProgramFixture
