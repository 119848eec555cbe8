// The control page of a multiband dynamics unit in the running program: once
// a peer patches input 1's insert A into unit 1 through the rack's channel
// mapper, the insert page shows the unit's page, whose controls, meters and
// graph meter objects a second unit finds by name, and whose controls follow
// the rack's unit.
#include "ProgramDynamicsPage.h"
#include "ProgramOnlineSupport.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramDynamicsFormTest
{
constexpr const char *LISTENER = "Program Test Dynamics Form Listener";
} // namespace ProgramDynamicsFormTest

TEST_F(KalixVantorProgram, PatchingInputOnesInsertAIntoUnitOneShowsThatUnitsControlPage)
{
    using namespace ProgramDynamicsPage;
    using namespace ProgramDynamicsFormTest;
    namespace D = DynamicsUnitProtocol;
    namespace F = DynamicsFormProtocol;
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
            listener = std::make_unique<cListener>(LISTENER, 1);
        }
        const std::string form = F::FormName(HOST, 0);
        ASSERT_EQ(form, "Insert A: Unit: 1");
        // The surface's selection of input 1 reaches the user interface; its
        // insert A page then shows the unit.
        const bool shown = ShowUnitOnesPage(finder, *listener);
        ASSERT_TRUE(shown) << "input 1's insert A page never showed unit 1";
        for (int point = 0; point < D::NUMBER_OF_POINTS; ++point)
            ASSERT_TRUE(finder.Appears(OnProgram(F::ParamControlName(form, point))));
        for (const std::string &name :
             {F::Named(F::MBC_METER_OBJECT_FORMAT, form.c_str()), F::Named(F::DYN_EQ_METER_OBJECT_FORMAT, form.c_str()),
              F::Named(F::MBC_THRESHOLD_METER_FORMAT, form.c_str(), 0), F::Named(F::MBC_GR_METER_FORMAT, form.c_str(), 3),
              F::Named(F::DYN_EQ_THRESHOLD_METER_FORMAT, form.c_str(), 2), F::Named(F::LEFT_IN_METER_FORMAT, form.c_str()),
              F::Named(F::LEFT_OUT_METER_FORMAT, form.c_str()), F::Named(F::LINK_CONTROL_FORMAT, form.c_str()),
              F::Named(F::RELATIVE_CONTROL_FORMAT, form.c_str()),
              F::Named(F::SIDE_CHAIN_TYPE_LIST_FORMAT, form.c_str()),
              F::Named(F::SIDE_CHAIN_CHANNEL_LIST_FORMAT, form.c_str())})
            EXPECT_TRUE(finder.Appears(OnProgram(name)));
        // Input 1 is mono: no right meters.
        EXPECT_EQ(finder.Find(OnProgram(F::Named(F::RIGHT_IN_METER_FORMAT, form.c_str()))), INVALID_HANDLE);

        // Band 0's threshold control follows the rack's unit 1. The unit's
        // threshold is sent once the control passes its value on to the
        // listener and the unit has the control, the one object that
        // listens to its threshold, to pass it on to.
        const std::string threshold = F::ParamControlName(form, PRAVEL_POINT_MBC_THRESHOLD);
        const UWORD point = UWORD(D::P_POINT_VALUE + PRAVEL_POINT_MBC_THRESHOLD);
        ASSERT_TRUE(LinkedFromProgram(finder, OnProgram(threshold), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                                      *listener, PARAMETER_BASE, false));
        ASSERT_TRUE(probe.WaitForListeners(QByteArray::fromStdString(D::UnitName("", 0)), point, 1))
            << "band 0's threshold control never linked to unit 1";
        const UWORD unit = finder.Find(OnProgram(D::UnitName("", 0)));
        ASSERT_NE(unit, INVALID_HANDLE);
        finder.Send(unit, *listener, point, {0x7E, 0x00});
        const bool followed = cPeerUnit::WaitUntil([&] {
            for (const sReceived &record : listener->ReceivedWithMethod(PARAMETER_BASE))
                if (record.mPayload == std::vector<UBYTE>{0x7E, 0x00})
                    return true;
            return false;
        });
        EXPECT_TRUE(followed) << "band 0's threshold control never took the unit's threshold";
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
}

} // namespace ProgramFixture
