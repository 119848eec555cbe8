// The running program's south meter strips, as its window shows them: a
// list the peer gives the surface's manager with an inputs meter bank makes
// the bank's strips, whose meters are the strips' own one-item meters on
// the strips' drivers: a mono input's level meter in the mono style, its
// gain-reduction meters shown and its right meter not.
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Protocol/SouthMeterViewsProtocol.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace ProgramFixture;

namespace ProgramSouthMeterStripsTest
{
namespace M = SouthMeterViewsProtocol;
namespace P = SouthConfigProtocol;
const std::string PEER = "127.0.0.1/";
// The processing screen's defaults: separate graphs, unified graph, values.
const std::vector<UBYTE> DEFAULTS = {P::CLIENT_LIST_FORMAT, 0, 0, 1, 0, 2};
// One meter view: the inputs bank, "Post Delay", "Post Fader".
const std::vector<UBYTE> INPUTS_BANK = {P::CLIENT_LIST_FORMAT, 3, 0, 5, 15};
} // namespace ProgramSouthMeterStripsTest

// The list goes back to the defaults at the end: the case leaves the
// program as it found it.
TEST_F(SharedKalixVantorEffects, TheInputsBanksStripsDrawTheirMetersFromTheirDrivers)
{
    using namespace ProgramSouthMeterStripsTest;
    cProgramProbe probe = Probe();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(probe.WaitFor("SouthForm", "viewCount", "3")) << "the default views were never built";
    const std::string managerName = PEER + P::PROCESSING_OBJECT_NAME;
    ASSERT_TRUE(finder.Appears(managerName));
    const UWORD manager = finder.Find(managerName);
    ASSERT_NE(manager, INVALID_HANDLE);
    finder.Send(manager, finder, P::P_CONFIGURATION_LIST, INPUTS_BANK);
    ASSERT_TRUE(probe.WaitFor("SouthForm", "viewCount", "1"));
    ASSERT_TRUE(probe.WaitFor("SouthForm", "currentView", "0"));

    // The strips in sight are made and shown (the bank's meters are the
    // window's only ones so named); the default mixer's inputs are mono
    // with both dynamics.
    const auto shownStrips = [&] { return probe.Count("leftMeter").second > 0; };
    ASSERT_TRUE(cPeerUnit::WaitUntil(shownStrips)) << "the bank's strips never showed";
    const QByteArray meter = "southMeterBank>leftMeter";
    EXPECT_EQ(probe.Get(meter, "style"), QByteArray("METER_STYLE_DEFAULT Mono"));
    EXPECT_EQ(probe.Get(meter, "min").toInt(), -12288);
    EXPECT_EQ(probe.Get(meter, "max").toInt(), 0);
    // Its driver is a strip's left level driver, registered by its name.
    const QByteArray driver = probe.Get(meter, "driver.netObjectName");
    int view = -1;
    int place = -1;
    EXPECT_EQ(std::sscanf(driver.constData(), M::LEFT_METER_NAME_FORMAT, &view, &place), 2) << driver.toStdString();
    EXPECT_TRUE(finder.Appears(PEER + driver.toStdString())) << driver.toStdString();
    const std::pair<int, int> strips = probe.Count("leftMeter");
    EXPECT_EQ(probe.Count("rightMeter"), std::make_pair(strips.first, 0)) << "a mono strip shows a right meter";
    EXPECT_EQ(probe.Count("compGRMeter"), strips);
    EXPECT_EQ(probe.Get("southMeterBank>compGRMeter", "style"), QByteArray("GREY_GR_METER Mono"));

    finder.Send(manager, finder, P::P_CONFIGURATION_LIST, DEFAULTS);
    EXPECT_TRUE(probe.WaitFor("SouthForm", "viewCount", "3"));
    EXPECT_TRUE(NeverPrinted({"ERROR", "Forms/South/"}));
    EXPECT_TRUE(NeverPrinted("SouthChannelStrip.qml"));
}
