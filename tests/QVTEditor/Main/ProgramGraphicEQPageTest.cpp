// The running program's graphic EQ page as a second unit on loopback meets
// it: the page's response graph publishes its driver and its PAFL number
// switch once the page's tab shows, and what the surface's channel
// selector relays for the graphic EQ reaches the graph's driver; the page's
// fader bank has a controller per band that the selector's band gains and
// a moved fader keep in step.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "JTNet/Core/Syscall.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramGraphicEQPageTest
{
constexpr const char *PEER = "127.0.0.1/";

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::string PageName(const char *format)
{
    return QString::asprintf(format, GraphicEQWidgetProtocol::FORM_BASE_NAME).toStdString();
}

// The controller of a band's fader, 0-based.
std::string FaderName(int band)
{
    const std::string bank = PageName(GraphicEQWidgetProtocol::FADER_BANK_NAME);
    return QString::asprintf(GraphicEQWidgetProtocol::BAND_FADER_NAME, bank.c_str(), band + 1).toStdString();
}

bool Heard(cListener &listener, UWORD method, const std::vector<UBYTE> &payload)
{
    for (const sReceived &received : listener.ReceivedWithMethod(method))
        if (received.mPayload == payload)
            return true;
    return false;
}

} // namespace ProgramGraphicEQPageTest

TEST_F(KalixVantorProgram, TheGraphicEQPagesResponseGraphHearsTheChannelSelector)
{
    using namespace ProgramGraphicEQPageTest;
    namespace G = GraphicEQWidgetProtocol;
    namespace S = ChannelSelectorProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string graph = PageName(G::RESPONSE_GRAPH_NAME);
        ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Processing/NEQ", graph, MAIN_CHANNEL));
        // The PAFL number switch carries the touch screen's prefix, if any.
        const std::string pafl = PageName(G::RESPONSE_PAFL_NUMBER_NAME);
        bool paflFound = false;
        for (const char *prefix : {"", "Pr ", "Se ", "Un ", "Ex "})
            paflFound = paflFound || finder.Find(OnProgram(prefix + pafl)) != INVALID_HANDLE;
        EXPECT_TRUE(paflFound) << pafl;
        EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();

        // A band the graph does not have, relayed by the selector, reaches
        // the graph's driver, which refuses it.
        const UWORD selector = finder.Find(OnProgram(S::LITE_OBJECT_NAME));
        ASSERT_NE(selector, INVALID_HANDLE);
        std::vector<UBYTE> band(G::GRAPH_DATA_LENGTH, 0);
        band[0] = 40;
        band[1] = 0x10; // b0 = 1.0
        finder.Send(selector, finder, S::PARAM_GEQ_GRAPH, band);
        EXPECT_TRUE(program.WaitForOutput(QByteArray::fromStdString(graph + ": graph data for band 40 of 28"),
                                          WaitLimits::ConditionMs()));
    }
    EXPECT_TRUE(program.Stop());
}

TEST_F(SharedKalixVantorProcessing, TheGraphicEQPagesFadersAndTheSelectorsBandGainsKeepInStep)
{
    using namespace ProgramGraphicEQPageTest;
    namespace S = ChannelSelectorProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Processing/NEQ", FaderName(0), MAIN_CHANNEL));
        EXPECT_EQ(finder.Find(OnProgram(FaderName(28))), INVALID_HANDLE); // 28 bands, no more
        const std::string selector = OnProgram(S::LITE_OBJECT_NAME);
        ASSERT_NE(finder.Find(selector), INVALID_HANDLE);
        const auto held = [&] {
            return std::vector<std::vector<UBYTE>>{HeldValue(OnProgram(FaderName(4)), PARAMETER_BASE),
                                                   HeldValue(OnProgram(FaderName(8)), PARAMETER_BASE)};
        };

        // The peer hears the selector's gain of band 5 and the fader of
        // band 9, as the rack and a second screen would, once the program
        // has taken both links.
        constexpr const char *LISTENER = "Program GEQ Fader Listener";
        constexpr UWORD SELECTOR_SLOT = PARAMETER_BASE;
        constexpr UWORD FADER_SLOT = PARAMETER_BASE + 1;
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 2);
        }
        ASSERT_TRUE(LinkedFromProgram(finder, selector, UWORD(S::PARAM_GEQ_FIRST_GAIN + 4), *listener, SELECTOR_SLOT,
                                      false));
        ASSERT_TRUE(LinkedFromProgram(finder, OnProgram(FaderName(8)), PARAMETER_BASE, *listener, FADER_SLOT, false));
        // The page links each band's fader both ways with the selector's gain
        // of its band, the selector's list of listeners first: once the
        // selector listens to the fader, each passes the other's value on,
        // and a value is sent once.
        cProgramProbe probe = Probe();
        ASSERT_TRUE(probe.WaitForListeners(QByteArray::fromStdString(FaderName(4)), PARAMETER_BASE, 1))
            << "band 5's fader never linked with the selector";
        // Band 9's fader: the selector, and the peer's listener.
        ASSERT_TRUE(probe.WaitForListeners(QByteArray::fromStdString(FaderName(8)), PARAMETER_BASE, 2))
            << "band 9's fader never linked with the selector";
        // Bands 5 and 9 as the case finds them on the page once its faders
        // and the selector are linked, to be put back (the selector keeps in
        // step with the faders, as the case shows): read before the links
        // are made, a fader of a page built for this case may still hold
        // what it had before the selector's value reached it.
        const std::vector<std::vector<UBYTE>> found = held();
        for (const std::vector<UBYTE> &gain : found)
            ASSERT_FALSE(gain.empty()) << "a band's fader told no gain";

        // Band 5's fader moved to +3 dB: the selector's gain of band 5 follows.
        const UWORD fader = finder.Find(OnProgram(FaderName(4)));
        ASSERT_NE(fader, INVALID_HANDLE);
        finder.Send(fader, finder, PARAMETER_BASE, {0x83, 0x00});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, SELECTOR_SLOT, {0x83, 0x00}); }))
            << "band 5's fader never reached the selector";

        // The selector's gain of band 9 at -6 dB: band 9's fader follows.
        const UWORD lite = finder.Find(selector);
        ASSERT_NE(lite, INVALID_HANDLE);
        finder.Send(lite, finder, UWORD(S::PARAM_GEQ_FIRST_GAIN + 8), {0x7A, 0x00});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, FADER_SLOT, {0x7A, 0x00}); }))
            << "the selector's band 9 never reached its fader";

        // Band 5's fader and the selector's band 9 as they were: the
        // selector's band 5 and band 9's fader follow them back.
        listener->Clear();
        finder.Send(fader, finder, PARAMETER_BASE, found[0]);
        finder.Send(lite, finder, UWORD(S::PARAM_GEQ_FIRST_GAIN + 8), found[1]);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, SELECTOR_SLOT, found[0]); }))
            << "the selector's band 5 was not put back";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, FADER_SLOT, found[1]) && held() == found; }))
            << "the faders were not put back";
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
}
} // namespace ProgramFixture
