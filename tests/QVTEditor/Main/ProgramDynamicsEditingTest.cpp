// Editing on the multiband dynamics page of the running program: once the
// insert page shows unit 1's page, a peer that moves the page's band
// controls (as the external controller or a touch does) moves the rack's
// unit 1, and the page's controls read back what the unit holds.
#include "ProgramDynamicsPage.h"
#include "ProgramOnlineSupport.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramDynamicsEditingTest
{
constexpr const char *LISTENER = "Program Test Dynamics Editing Listener";

bool Heard(cListener &listener, UWORD parameter, const std::vector<UBYTE> &payload)
{
    for (const sReceived &record : listener.ReceivedWithMethod(parameter))
        if (record.mPayload == payload)
            return true;
    return false;
}
} // namespace ProgramDynamicsEditingTest

TEST_F(KalixVantorProgram, APeerMovingTheDynamicsPagesBandControlsMovesTheRacksUnit)
{
    using namespace ProgramDynamicsPage;
    using namespace ProgramDynamicsEditingTest;
    namespace D = DynamicsUnitProtocol;
    namespace F = DynamicsFormProtocol;
    // A point of each page and kind: compressor gain, ratio and attack,
    // dynamic-EQ frequency and threshold.
    const int points[] = {PRAVEL_POINT_MBC_GAIN + 3, PRAVEL_POINT_MBC_RATIO + 2, PRAVEL_POINT_MBC_ATTACK + 1,
                          PRAVEL_POINT_DYN_EQ_FREQUENCY + 1, PRAVEL_POINT_DYN_EQ_THRESHOLD};
    const int count = int(sizeof points / sizeof points[0]);
    cProbedProgram booted(KalixVantor());
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, UWORD(2 * count));
        }
        ASSERT_TRUE(ShowUnitOnesPage(finder, *listener)) << "input 1's insert A page never showed unit 1";
        const std::string form = F::FormName(HOST, 0);
        const std::string unitName = OnProgram(D::UnitName("", 0));
        const UWORD unit = finder.Find(unitName);
        ASSERT_NE(unit, INVALID_HANDLE);
        // Listener parameter i hears the unit's point, count + i the page's
        // control, each link taken by the program before anything is sent.
        for (int i = 0; i < count; ++i)
        {
            const std::string control = OnProgram(F::ParamControlName(form, points[i]));
            ASSERT_TRUE(finder.Appears(control)) << points[i];
            ASSERT_TRUE(LinkedFromProgram(finder, unitName, UWORD(D::P_POINT_VALUE + points[i]), *listener,
                                          UWORD(PARAMETER_BASE + i), false))
                << points[i];
            ASSERT_TRUE(LinkedFromProgram(finder, control, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                                          *listener, UWORD(PARAMETER_BASE + count + i), false))
                << points[i];
        }
        for (int i = 0; i < count; ++i)
        {
            const sPravelParamTypeRecord &range = cDynamicsProgramDefines::GetParameterTypeForParamPoint(points[i]);
            // Off the unit's default, inside the point's range.
            const UWORD value = UWORD(range.mMinimum + (int(range.mMaximum) - int(range.mMinimum)) / 3);
            const std::vector<UBYTE> payload{UBYTE(value >> 8), UBYTE(value & 0xFF)};
            const std::string control = F::ParamControlName(form, points[i]);
            const UWORD handle = finder.Find(OnProgram(control));
            ASSERT_NE(handle, INVALID_HANDLE) << points[i];
            // The control's value goes to the unit once the control's link
            // with it is made both ways: the control then has the unit to
            // tell, beside the listener.
            ASSERT_TRUE(probe.WaitForListeners(QByteArray::fromStdString(control),
                                               cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, 2))
                << "point " << points[i] << "'s control never linked to unit 1";
            finder.Send(handle, *listener, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, payload);
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, UWORD(PARAMETER_BASE + i), payload); }))
                << "point " << points[i] << " never reached unit 1";
        }
        // The other way: the unit's value shows on the page's control, once
        // the control, the one object that listens to the unit's gain, is
        // linked to it.
        const int point = PRAVEL_POINT_MBC_GAIN;
        const sPravelParamTypeRecord &range = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
        const UWORD value = UWORD(range.mMaximum - 1);
        const std::vector<UBYTE> payload{UBYTE(value >> 8), UBYTE(value & 0xFF)};
        ASSERT_TRUE(LinkedFromProgram(finder, OnProgram(F::ParamControlName(form, point)),
                                      cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, *listener, PARAMETER_BASE,
                                      false));
        ASSERT_TRUE(probe.WaitForListeners(QByteArray::fromStdString(D::UnitName("", 0)),
                                           UWORD(D::P_POINT_VALUE + point), 1))
            << "band 0's gain control never linked to unit 1";
        finder.Send(unit, *listener, UWORD(D::P_POINT_VALUE + point), payload);
        const bool shown = cPeerUnit::WaitUntil([&] { return Heard(*listener, PARAMETER_BASE, payload); });
        EXPECT_TRUE(shown) << "band 0's gain control never took the unit's gain";
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().toStdString();
}

// Inputs 1 and 2 made a stereo pair on the rack: unit 1's page is the
// pair's, and its right meters (on the pair's right unit) are there for a
// peer to find.
TEST_F(KalixVantorProgram, AStereoInputPairsPageHasItsRightMeters)
{
    using namespace ProgramDynamicsPage;
    using namespace ProgramDynamicsEditingTest;
    namespace F = DynamicsFormProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
        }
        const UWORD rack = finder.Find(OnProgram(IdentificationProtocol::RACK_IDENTIFICATION_NAME));
        ASSERT_NE(rack, INVALID_HANDLE);
        // The first pair stereo, the rest mono, then the flag byte.
        std::vector<UBYTE> pairs(65, 0);
        pairs[0] = 1;
        finder.Send(rack, *listener, IdentificationProtocol::M_RACK_SET_INPUT_CONFIGURATION, pairs);
        ASSERT_TRUE(ShowUnitOnesPage(finder, *listener)) << "input 1's insert A page never showed unit 1";
        const std::string form = F::FormName(HOST, 0);
        for (const char *format : {F::RIGHT_IN_METER_FORMAT, F::RIGHT_OUT_METER_FORMAT})
            EXPECT_TRUE(finder.Appears(OnProgram(F::Named(format, form.c_str())))) << format;
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().toStdString();
}

} // namespace ProgramFixture
