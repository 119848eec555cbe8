// The running program's graphic EQ page as a second unit on loopback meets
// it: the page's response graph publishes its driver and its PAFL number
// switch once the touch screen is up, and what the surface's channel
// selector relays for the graphic EQ reaches the graph's driver.
#include "ProgramFixture.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QString>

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
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(graph)) != INVALID_HANDLE; })) << graph;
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
        EXPECT_TRUE(program.WaitForOutput(QByteArray::fromStdString(graph + ": graph data for band 40 of 28"), 5000));
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
