// The running program's FX unit models, seen from a peer over loopback:
// the sixteen "FX Unit %02d" objects exist, answer a new listener with
// their flags, and mirror the local rack's channel mapper.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/FXUnitProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramFXTestDetail
{
constexpr char LISTENER[] = "Program Test FX Unit Listener";
const std::string UNIT = "127.0.0.1/";
// The touch screen's dialog has built its user interface, the FX rack
// among it.
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
} // namespace ProgramFXTestDetail

// Every unit is there by name; unit 3 answers a new listener of its
// inserted flag with one byte (not inserted), and of its short-return flag
// with what the rack's channel mapper says for unit 3, which it can only
// know through its link to the local mapper.
TEST_F(SharedKalixVantorProgram, TheSixteenFXUnitsAreFoundAndMirrorTheLocalChannelMapper)
{
    using namespace ProgramFXTestDetail;
    namespace U = FXUnitProtocol;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        for (int n = 0; n < U::NUMBER_OF_FX_UNITS; ++n)
            EXPECT_NE(finder.Find(UNIT + U::UnitName(n)), INVALID_HANDLE) << U::UnitName(n);
        EXPECT_EQ(finder.Find(UNIT + "FX Unit 17"), INVALID_HANDLE);

        {
            cSyscallPollLocker lock;
            RequestParameterLink(UNIT + U::UnitName(2), U::P_INSERTED, LISTENER, PARAMETER_BASE, true, false);
            RequestParameterLink(UNIT + U::UnitName(2), U::P_RETURN_IS_SHORT, LISTENER, PARAMETER_BASE + 1, true,
                                 false);
            RequestParameterLink(UNIT + ChannelMapperProtocol::OBJECT_NAME,
                                 UWORD(ChannelMapperProtocol::P_FIRST_FX_SHORT_RETURN + 2), LISTENER,
                                 PARAMETER_BASE + 2, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
            << "no answer from FX Unit 03";
        EXPECT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, std::vector<UBYTE>{0});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(PARAMETER_BASE + 2).empty(); }))
            << "no answer from the channel mapper";
        const std::vector<UBYTE> mapper = listener->ReceivedWithMethod(PARAMETER_BASE + 2).front().mPayload;
        ASSERT_EQ(mapper.size(), 1u);
        // Offline every unit's outputs feed only its own FX return: short,
        // where a unit starts with the flag clear.
        EXPECT_EQ(mapper, std::vector<UBYTE>{1});
        // The unit passes the mapper's flag on to its listeners, or answers a
        // new one with it once it has taken it in; a link made in between
        // hears the flag it had before, so a second one is made later.
        const auto heardMapper = [&](UWORD method) {
            const std::vector<sReceived> heard = listener->ReceivedWithMethod(method);
            return !heard.empty() && heard.back().mPayload == mapper;
        };
        if (!cPeerUnit::WaitUntil([&] { return heardMapper(PARAMETER_BASE + 1); }, 10000))
        {
            {
                cSyscallPollLocker lock;
                RequestParameterLink(UNIT + U::UnitName(2), U::P_RETURN_IS_SHORT, LISTENER, PARAMETER_BASE + 3, true,
                                     false);
            }
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return heardMapper(PARAMETER_BASE + 3); }))
                << "FX Unit 03 never showed the mapper's short return " << int(mapper[0]);
        }
        EXPECT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload.size(), 1u);
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
}
} // namespace ProgramFixture
