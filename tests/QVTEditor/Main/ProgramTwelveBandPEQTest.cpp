// The running program's 12-band mix PEQ page, as a second unit on loopback
// meets it: its graph's driver and PAFL number, the outer bands' type
// selectors, the band tabs' boxes and switches and the analyser tab's
// drivers are there under their names once the graphic EQ page's tab
// shows; a band gain the surface's channel selector lite passes on reaches
// the graph's driver and the band's box, the EQ's in/out reaches the switch
// of every band tab, the surface's analyser control reaches the analyser
// tab; and a clean boot traces no ERROR line. The cases share one booted program: each puts back what it
// sent and checks that the page holds it again.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/NEQ12BandProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"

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

// The band tabs' drivers: "Channel" and a band or tab number.
std::string Numbered(const char *format, int number)
{
    return QString::asprintf(format, NEQ12BandProtocol::CONTROL_KIND, number).toStdString();
}

// The analyser tab's drivers carry the screen's prefix.
std::string Analyser(const char *format, int rta)
{
    return SCREEN + QString::asprintf(format, rta).toStdString();
}

// Sends `payload` to the program's `target` once, and waits until a
// listener linked to `source`'s `parameter`, with sync, hears it. The
// program's link builder links `source` both ways with the target, the
// target's list of listeners first, and the target is then the one object
// that listens to `source` there: the payload is sent once `source` has
// that listener.
::testing::AssertionResult Passes(cNameFinder &finder, cProgramProbe &probe, const std::string &target, UWORD method,
                                  const std::vector<UBYTE> &payload, const std::string &source, UWORD parameter,
                                  const char *listenerName)
{
    const UWORD handle = finder.Find(OnProgram(target));
    if (handle == INVALID_HANDLE)
        return ::testing::AssertionFailure() << target << " not found";
    if (::testing::AssertionResult linked = probe.WaitForListeners(QByteArray::fromStdString(source), parameter, 1);
        !linked)
        return linked << ": " << source << " never linked with " << target;
    finder.Send(handle, finder, method, payload);
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(listenerName, 1);
        RequestParameterLink(OnProgram(source), parameter, listenerName, PARAMETER_BASE, true, false);
    }
    const bool heard = cPeerUnit::WaitUntil([&] {
        for (const sReceived &record : listener->ReceivedWithMethod(PARAMETER_BASE))
            if (record.mPayload == payload)
                return true;
        return false;
    });
    cSyscallPollLocker lock;
    listener.reset();
    if (heard)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << source << " never passed on what " << target << " was sent";
}

std::string GraphDriver()
{
    return SCREEN + Format(PEQGraphWidgetProtocol::PEQ_NAME, NEQ12BandProtocol::GRAPH_KIND);
}
} // namespace ProgramTwelveBandPEQTest

// The graph's driver takes what the lite passes it without telling anyone
// (a synced link is left to the net-object base), so the case checks the
// link both ways and leaves the values alone.
TEST_F(SharedKalixVantorEffects, TheTwelveBandPEQPagesGraphAndTypeSelectorsAreThereAndTheGraphIsLinkedWithTheLite)
{
    using namespace ProgramTwelveBandPEQTest;
    namespace S = ChannelSelectorProtocol;
    namespace G = PEQGraphWidgetProtocol;
    namespace N = NEQ12BandProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Processing/NEQ", GraphDriver(), MAIN_CHANNEL));
        for (const std::string &name :
             {SCREEN + Format(G::PAFL_NUMBER_NAME, N::GRAPH_KIND), Format(N::EQ_TYPE_NAME, N::LOW_SIDE),
              Format(N::PASS_TYPE_NAME, N::LOW_SIDE), Format(N::EQ_TYPE_NAME, N::HIGH_SIDE),
              Format(N::PASS_TYPE_NAME, N::HIGH_SIDE)})
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;
        cProgramProbe probe = Probe();
        EXPECT_TRUE(probe.WaitForListeners(QByteArray(S::LITE_OBJECT_NAME), S::GEQ12Band(0, S::PEQ_GAIN), 1))
            << "the graph's driver never listened to the lite's gain of band 1";
        EXPECT_TRUE(probe.WaitForListeners(QByteArray::fromStdString(GraphDriver()), G::SlopeBand(12, 0, 0), 1))
            << "the lite never listened to the graph's gain of band 1";
    }
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture

namespace ProgramFixture
{
TEST_F(SharedKalixVantorEffects, TheTwelveBandPEQPagesBandTabsAndAnalyserTabAreThereAndFollowTheSurface)
{
    using namespace ProgramTwelveBandPEQTest;
    namespace S = ChannelSelectorProtocol;
    namespace N = NEQ12BandProtocol;
    namespace R = RTAControlProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Processing/NEQ", GraphDriver(), MAIN_CHANNEL));
        std::vector<std::string> names;
        for (int tab = 0; tab < 3; ++tab)
            names.push_back(Numbered(N::IN_OUT_SWITCH_NAME, tab));
        for (int band : {0, 5, 11})
            for (const char *format : {N::FREQUENCY_BOX_NAME, N::WIDTH_BOX_NAME, N::GAIN_BOX_NAME, N::BAND_BYPASS_NAME})
                names.push_back(Numbered(format, band));
        names.push_back(Format(N::LOW_SHELF_VISIBILITY_NAME, N::CONTROL_KIND));
        names.push_back(Format(N::HIGH_SHELF_VISIBILITY_NAME, N::CONTROL_KIND));
        for (int rta = 0; rta < 2; ++rta)
            for (const char *format : {N::RTA_SHOW_RMS_NAME, N::RTA_SHOW_PEAK_NAME, N::RTA_SHOW_MAX_NAME,
                                       N::RTA_LF_DAMPING_NAME, N::RTA_RMS_ATTACK_NAME, N::RTA_RMS_DECAY_NAME,
                                       N::RTA_PEAK_NAME, N::RTA_RESET_NAME, N::RTA_PAUSE_NAME})
                names.push_back(Analyser(format, rta));
        for (const char *name : {N::RTA_RANGE_MIN_NAME, N::RTA_RANGE_MAX_NAME, N::RTA_OPACITY_NAME, N::RTA_ON_SWITCH_NAME})
            names.push_back(SCREEN + std::string(name));
        names.push_back(SCREEN + Format(N::RTA_TYPE_SWITCH_NAME, N::CONTROL_KIND));
        for (const std::string &name : names)
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;

        // Band 6's gain, each tab's in/out and the analyser tab's opacity as
        // the case finds them, to be put back.
        const std::string gainBox = Numbered(N::GAIN_BOX_NAME, 5);
        const std::string opacity = SCREEN + std::string(N::RTA_OPACITY_NAME);
        const auto held = [&] {
            std::vector<std::vector<UBYTE>> values{HeldValue(OnProgram(gainBox), PARAMETER_BASE),
                                                   HeldValue(OnProgram(opacity), PARAMETER_BASE),
                                                   HeldValue(OnProgram(R::SURFACE_RTA_CONTROL_NAME),
                                                             R::P_PEQ_RTA_OPACITY)};
            for (int tab = 0; tab < 3; ++tab)
                values.push_back(HeldValue(OnProgram(Numbered(N::IN_OUT_SWITCH_NAME, tab)), PARAMETER_BASE));
            return values;
        };
        const std::vector<std::vector<UBYTE>> found = held();
        for (const std::vector<UBYTE> &value : found)
            ASSERT_FALSE(value.empty()) << "a box, a switch or the analyser control told nothing";

        // Band 6's gain as the lite passes it on reaches band 6's box.
        cProgramProbe probe = Probe();
        EXPECT_TRUE(Passes(finder, probe, S::LITE_OBJECT_NAME, S::GEQ12Band(5, S::PEQ_GAIN), {0x7D, 0x00},
                           Numbered(N::GAIN_BOX_NAME, 5), PARAMETER_BASE, "Twelve Band Gain Box Listener"));
        // The EQ's in/out reaches the switch of every band tab.
        for (int tab = 0; tab < 3; ++tab)
            EXPECT_TRUE(Passes(finder, probe, S::LITE_OBJECT_NAME, S::PARAM_GEQ_IN, {UBYTE(tab % 2)},
                               Numbered(N::IN_OUT_SWITCH_NAME, tab), PARAMETER_BASE, "Twelve Band In Out Listener"))
                << tab;
        // The surface's analyser control reaches the analyser tab's opacity.
        EXPECT_TRUE(Passes(finder, probe, R::SURFACE_RTA_CONTROL_NAME, R::P_PEQ_RTA_OPACITY, {0x00, 0x2A},
                           SCREEN + std::string(N::RTA_OPACITY_NAME), PARAMETER_BASE, "Twelve Band Opacity Listener"));

        // What the case found, sent as it came, and the page and the
        // surface's analyser control hold it again.
        EXPECT_TRUE(Passes(finder, probe, S::LITE_OBJECT_NAME, S::GEQ12Band(5, S::PEQ_GAIN), found[0], gainBox,
                           PARAMETER_BASE, "Twelve Band Gain Box Restore Listener"));
        EXPECT_TRUE(Passes(finder, probe, S::LITE_OBJECT_NAME, S::PARAM_GEQ_IN, found[3],
                           Numbered(N::IN_OUT_SWITCH_NAME, 0), PARAMETER_BASE, "Twelve Band In Out Restore Listener"));
        EXPECT_TRUE(Passes(finder, probe, R::SURFACE_RTA_CONTROL_NAME, R::P_PEQ_RTA_OPACITY, found[2], opacity,
                           PARAMETER_BASE, "Twelve Band Opacity Restore Listener"));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return held() == found; })) << "the page was not put back";
    }
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture
