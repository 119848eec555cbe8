// The running program's dynamic EQ and multiband compressor graphs, as a
// second unit on loopback meets them on FX unit 3: each program puts up its
// panel there, whose graph's meter object the peer finds by name and feeds
// as the metering repeater does, with one message a byte short. The
// program drops the short ones with a trace, carries on and ends cleanly.
#include "ProgramFXLoading.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"

#include "Constants/FXTypes.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace ProgramFixture
{
namespace ProgramFXDynamicsGraphsTestDetail
{
namespace C = FXControlUnitProtocol;
namespace M = FXManagerProtocol;
using namespace ProgramFXLoading;
constexpr char LISTENER[] = "Program Test FX Dynamics Graphs Listener";
const std::string UNIT = "127.0.0.1/";
// FX unit 3: index 2; its button on the FX screen shows its panel.
constexpr int FX_UNIT = 2;
constexpr int DYNAMIC_EQ_TYPE = 25;
constexpr int FOUR_BAND_TYPE = 26;
constexpr int THREE_BAND_TYPE = 27;

// "Un FXForm <model> …" of unit 3 from the graph's meter object format.
std::string MeterObjectName(const char *format, int type)
{
    const std::string model = std::string(C::FX_SCREEN_HOST) + " " + GetFXUnitType(type).mName.toStdString();
    char name[160];
    std::snprintf(name, sizeof name, format, model.c_str(), FX_UNIT + 1);
    return std::string("Un ") + name;
}

// A few refresh cycles of every band, then a message a byte short; true
// once the program traced dropping it.
bool FeedAndDropAShortOne(cRunningProgram &program, cNameFinder &finder, cListener &listener, const std::string &name)
{
    const UWORD graph = finder.Find(UNIT + name);
    if (graph == INVALID_HANDLE)
        return false;
    for (int cycle = 0; cycle < 3; ++cycle)
        for (int band = 0; band < C::MBC_GRAPH_BANDS; ++band)
        {
            const UWORD word = UWORD(SWORD(-256 * (band + 1) * (cycle + 1)));
            finder.Send(graph, listener, UWORD(C::M_MBC_GRAPH_GAIN_REDUCTION + band), {UBYTE(word >> 8), UBYTE(word)});
        }
    finder.Send(graph, listener, UWORD(C::M_MBC_GRAPH_GAIN_REDUCTION + 1), {0x12});
    return program.WaitForOutput(QByteArray::fromStdString(name + ": band meter 1 of 1 bytes dropped"),
                                 WaitLimits::ConditionMs());
}
} // namespace ProgramFXDynamicsGraphsTestDetail

TEST_F(KalixVantorProgram, FXUnit3sDynamicsGraphsTakeTheirMetersAndDropAShortOne)
{
    using namespace ProgramFXDynamicsGraphsTestDetail;
    const std::string dynEQ = MeterObjectName(C::DYN_EQ_METER_OBJECT_FORMAT, DYNAMIC_EQ_TYPE);
    const std::string four = MeterObjectName(C::MBC_GRAPH_METER_OBJECT_FORMAT, FOUR_BAND_TYPE);
    const std::string three = MeterObjectName(C::MBC_GRAPH_METER_OBJECT_FORMAT, THREE_BAND_TYPE);
    ASSERT_EQ(dynEQ, "Un FXForm Dynamic EQ4 DynEQ 3 Meter Netobject");
    ASSERT_EQ(four, "Un FXForm Multi Band Comp Four 3 Meter Netobject");
    QByteArray output;
    OnAnFXUnitOfTheFXScreen(
        KalixVantor(), mPort, FreeTcpPort(), FX_UNIT + 1, LISTENER, 1,
        [&](cRunningProgram &program, cProgramProbe &, cNameFinder &finder, cListener &listener) {
            const UWORD manager = finder.Find(ManagerName(FX_UNIT + 1));
            ASSERT_NE(manager, INVALID_HANDLE);

            // The dynamic EQ: a whole level (+3 dB on the graph), then one a
            // byte short of it.
            finder.Send(manager, listener, M::P_STATUS, Status(IFX_DYNAMIC_EQ_4, "DynEQ Test"));
            ASSERT_TRUE(finder.Appears(UNIT + dynEQ)) << "no dynamic EQ graph for FX unit 3";
            const UWORD handle = finder.Find(UNIT + dynEQ);
            ASSERT_NE(handle, INVALID_HANDLE);
            const SWORD level = SWORD(3 * 256 - 4608);
            finder.Send(handle, listener, C::M_DYN_EQ_GRAPH_BAND_GAIN, Word(UWORD(level)));
            finder.Send(handle, listener, UWORD(C::M_DYN_EQ_GRAPH_BAND_GAIN + 1), {0x12});
            EXPECT_TRUE(program.WaitForOutput("band gain 1 of 1 bytes dropped")) << program.Output().constData();

            // The four-band compressor takes its place.
            finder.Send(manager, listener, M::P_STATUS, Status(IFX_MULTIBAND_COMP_FOUR));
            ASSERT_TRUE(finder.Appears(UNIT + four)) << "no four-band graph for FX unit 3";
            EXPECT_TRUE(FeedAndDropAShortOne(program, finder, listener, four));

            // Then the three-band one.
            finder.Send(manager, listener, M::P_STATUS, Status(IFX_MULTIBAND_COMP_THREE));
            ASSERT_TRUE(finder.Appears(UNIT + three)) << "no three-band graph for FX unit 3";
            EXPECT_TRUE(FeedAndDropAShortOne(program, finder, listener, three));
            // The program still answers by name.
            EXPECT_TRUE(finder.Appears(ManagerName(FX_UNIT + 1)));
        },
        &output);
    for (const char *trace : {"Band out of range", "Ratio out of range", "Unhandled eMBCompSlopeMode"})
        EXPECT_FALSE(output.contains(trace)) << trace;
    EXPECT_EQ(output.count("bytes dropped"), 3);
}
} // namespace ProgramFixture
