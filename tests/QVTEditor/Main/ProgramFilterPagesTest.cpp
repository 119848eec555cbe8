// The running program's filters and graphic EQ pages, its input delay
// units form and its routing screen's direct output menu, as a second unit
// on loopback meets them: each object is there under its name once its
// page is made, and what the program linked it to reaches it: the surface's
// channel selector lite for the pages, the rack's delay settings and
// global direct outputs for the forms.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/ChannelStripMeterProtocol.h"
#include "QVTCommon/Protocol/DelaySettingsProtocol.h"
#include "QVTCommon/Protocol/DelayUnitsFormProtocol.h"
#include "QVTCommon/Protocol/DirectOutSourceMenuProtocol.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/FiltersFormProtocol.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramFilterPagesTest
{
namespace S = ChannelSelectorProtocol;
using namespace ProgramPeerMessages;
constexpr const char *LISTENER = "Program Filter Pages Listener";

std::string Format(const char *format, const char *word)
{
    return QString::asprintf(format, word).toStdString();
}
} // namespace ProgramFilterPagesTest

TEST_F(SharedKalixVantorPages, TheDirectOutputMenuIsThereAtBootAndPassesOnTheRacksSourcePoint)
{
    using namespace ProgramFilterPagesTest;
    namespace P = DirectOutSourceMenuProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string menu = SCREEN + std::string(P::MENU_NAME);
        ASSERT_TRUE(finder.Appears(OnProgram(menu)));
        for (const char *name : {P::SOURCE_LIST, P::FOLLOW_FADER_SWITCH, P::FOLLOW_MUTE_SWITCH,
                                 P::FOLLOW_TOTAL_MAIN_GAIN_SWITCH})
            EXPECT_TRUE(finder.Appears(OnProgram(SCREEN + std::string(name)))) << name;

        // The menu leaves a synced listener to the net-object base, which
        // tells it nothing: the case waits for its link to be there.
        cProgramProbe probe = Probe();
        const QByteArray menuName = QByteArray::fromStdString(menu);
        const int before = probe.Listeners(menuName, P::P_SOURCE_POINT);
        ASSERT_GE(before, 0) << probe.LastAnswer().constData();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
            RequestParameterLink(OnProgram(menu), P::P_SOURCE_POINT, LISTENER, PARAMETER_BASE, true, false);
        }
        ASSERT_TRUE(probe.WaitForListeners(menuName, P::P_SOURCE_POINT, before + 1));
        // A change at the rack reaches the menu, which passes it on.
        ASSERT_TRUE(SendTo(finder, RackObjectNames::GLOBAL_DIRECT_OUTPUTS, DirectOutputProtocol::GLOBAL_P_PICK_OFF_POINT,
                           {7}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(Hears(listener, menu, P::P_SOURCE_POINT, {7}, LISTENER));
        // An empty source point is dropped.
        const QByteArray dropped = QByteArray::fromStdString(menu + ": a source point without its byte");
        const int droppedBefore = Printed(dropped);
        ASSERT_TRUE(SendTo(finder, menu, P::P_SOURCE_POINT, {}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(PrintedAgain(dropped, droppedBefore));
        // The rack's point back after the gate, and the menu with it.
        listener->Clear();
        ASSERT_TRUE(SendTo(finder, RackObjectNames::GLOBAL_DIRECT_OUTPUTS, DirectOutputProtocol::GLOBAL_P_PICK_OFF_POINT,
                           {2}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(Hears(listener, menu, P::P_SOURCE_POINT, {2}, LISTENER)) << "the rack's point was not put back";
        cSyscallPollLocker lock;
        listener.reset();
    }
}

TEST_F(KalixVantorProgram, TheGraphicEQPagesObjectsAreThereAndTheLiteReachesItsTypeDriver)
{
    using namespace ProgramFilterPagesTest;
    namespace G = GraphicEQWidgetProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(Open(finder, "Processing/NEQ", G::FORM_TYPE_DRIVER, MAIN_CHANNEL)) << program.Output().constData();
        const std::string bank = Format(G::FADER_BANK_NAME, G::FORM_BASE_NAME);
        const std::string meter = Format(G::OUT_METER_NAME, G::FORM_BASE_NAME);
        for (const std::string &name :
             {std::string(G::IN_OUT_SWITCH), std::string(G::TYPE_SELECT_COMBO), std::string(G::FADER_FLIP_SWITCH),
              bank, bank + " Fader 01", bank + " Fader 28",
              meter + ChannelStripMeterProtocol::STEREO_LEFT_SUFFIX,
              meter + ChannelStripMeterProtocol::STEREO_RIGHT_SUFFIX})
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;
        // What the lite passes on of the type reaches the page's type
        // driver, which refuses an empty one; a whole one it takes.
        ASSERT_TRUE(SendTo(finder, S::LITE_OBJECT_NAME, S::PARAM_GEQ_TYPE, {}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(program.WaitForOutput(QByteArray(G::FORM_TYPE_DRIVER) + ": an empty GEQ type message is ignored",
                                          WaitLimits::ConditionMs()));
        ASSERT_TRUE(SendTo(finder, S::LITE_OBJECT_NAME, S::PARAM_GEQ_TYPE, {4}, eLookUp::UNTIL_THERE));
        ASSERT_TRUE(SendTo(finder, S::LITE_OBJECT_NAME, S::PARAM_GEQ_TYPE, {7}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(program.WaitForOutput("UnhandledGEQType", WaitLimits::ConditionMs()));
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("Cannot queue arguments"));
}

TEST_F(KalixVantorProgram, TheFiltersPageIsMadeByItsTabAndTheLiteReachesItsControlsAndGraph)
{
    using namespace ProgramFilterPagesTest;
    namespace F = FiltersFormProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const std::string hpfGraph = Format(F::HPF_GRAPH_FORMAT, F::GRAPH_BASE_NAME);
    const std::string lpfGraph = Format(F::LPF_GRAPH_FORMAT, F::GRAPH_BASE_NAME);
    const std::string hpfField = Format(F::HPF_FREQUENCY_FORMAT, F::FREQUENCY_BASE_NAME);
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(Open(finder, "Processing/Filter", hpfGraph, INPUT_CHANNEL)) << program.Output().constData();
        for (const std::string &name : {lpfGraph, hpfField, Format(F::LPF_FREQUENCY_FORMAT, F::FREQUENCY_BASE_NAME),
                                        std::string(F::HPF_IN_SWITCH), std::string(F::LPF_IN_SWITCH),
                                        std::string(F::HPF_TYPE_SELECT)})
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;
        // A one-byte frequency from the lite reaches the graph's HPF driver
        // and the HPF box, which refuse it.
        ASSERT_TRUE(SendTo(finder, S::LITE_OBJECT_NAME, S::PARAM_HPF_FREQUENCY, {0x50}, eLookUp::UNTIL_THERE));
        ASSERT_TRUE(SendTo(finder, S::LITE_OBJECT_NAME, S::PARAM_LPF_IN, {}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(program.WaitForOutput(TooShort(PARAMETER_BASE + 1, hpfGraph), WaitLimits::ConditionMs()));
        EXPECT_TRUE(program.WaitForOutput(TooShort(PARAMETER_BASE, lpfGraph), WaitLimits::ConditionMs()));
    }
    EXPECT_TRUE(program.Stop());
}

TEST_F(SharedKalixVantorProcessing, TheInputDelayUnitsFormIsLinkedToTheRacksDelaySettings)
{
    using namespace ProgramFilterPagesTest;
    namespace U = DelayUnitsFormProtocol;
    namespace D = DelaySettingsProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string temperature = SCREEN + Format(U::TEMPERATURE_FORMAT, U::INPUT_WORD);
        // The input delay page comes with its tab.
        ASSERT_TRUE(Open(finder, "Processing/Delay", temperature, INPUT_CHANNEL));
        // The input units list alone takes no prefix.
        EXPECT_TRUE(finder.Appears(OnProgram(Format(U::INPUT_UNITS_FORMAT, U::INPUT_WORD))));
        EXPECT_TRUE(finder.Appears(OnProgram(SCREEN + Format(U::MIX_UNITS_FORMAT, U::INPUT_WORD))));
        // The box holds the rack's temperature (20 degrees on a fresh rack),
        // and follows a change there.
        std::unique_ptr<cListener> listener;
        EXPECT_TRUE(Hears(listener, temperature, PARAMETER_BASE, {0x94, 0x00}, LISTENER));
        ASSERT_TRUE(SendTo(finder, D::OBJECT_NAME, D::P_TEMPERATURE, {0x6C, 0x00}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(Hears(listener, temperature, PARAMETER_BASE, {0x6C, 0x00}, LISTENER));
        // The rack's 20 degrees again, and the box with them.
        listener->Clear();
        ASSERT_TRUE(SendTo(finder, D::OBJECT_NAME, D::P_TEMPERATURE, {0x94, 0x00}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(Hears(listener, temperature, PARAMETER_BASE, {0x94, 0x00}, LISTENER))
            << "the temperature was not put back";
        cSyscallPollLocker lock;
        listener.reset();
    }
}
} // namespace ProgramFixture
