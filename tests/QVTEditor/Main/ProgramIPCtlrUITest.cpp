// The IP controllers' user-interface side in the offline program: once the
// units have answered, a peer finds the two controller mirrors (326
// parameters each) and the two slot mirrors (56), the quick set-up defaults
// are in the data folder, a key set on the rack's mirror reaches the first
// NR5's manager, and the rack's device manager page, once shown, has made
// its network settings and unit name objects.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramOnlineSupport.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUIManagerProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUINetworkProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUIStatusProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramIPCtlrUITest
{
namespace IPH = IPControllerHolderProtocol;
namespace P = IPCtlrUIManagerProtocol;
namespace S = IPCtlrUIStatusProtocol;
namespace N = IPCtlrUINetworkProtocol;
namespace T = TouchScreenShellProtocol;
constexpr char LISTENER[] = "Program IPCtlr UI Test Listener";
const std::string UNIT = "127.0.0.1/";
const std::string SCREEN = UNIT + "Un ";

// The file of that name under `home`, read whole; "<missing>" without one.
QByteArray DataFile(const QString &home, const QString &name)
{
    QDirIterator files(home, {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    if (!files.hasNext())
        return "<missing>";
    QFile file(files.next());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
} // namespace ProgramIPCtlrUITest

TEST_F(KalixVantorProgram, TheControllerMirrorsRunLinkedWithTheirDefaultsAndTheDeviceManagerMakesItsObjects)
{
    using namespace ProgramIPCtlrUITest;
    cProbedProgram booted(KalixVantor());
    ASSERT_TRUE(booted.InterfaceBuilt());
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        cListener &listener = peer.Listener();
        struct sCount
        {
            const char *mName;
            int mParameters;
        } counts[] = {{P::RACK_OBJECT_NAME, P::NUMBER_OF_PARAMETERS},
                      {P::SURFACE_OBJECT_NAME, P::NUMBER_OF_PARAMETERS},
                      {S::RACK_OBJECT_NAME, S::NUMBER_OF_PARAMETERS},
                      {S::SURFACE_OBJECT_NAME, S::NUMBER_OF_PARAMETERS}};
        for (const sCount &count : counts)
        {
            ASSERT_TRUE(finder.Appears(UNIT + count.mName));
            const UWORD object = finder.Find(UNIT + count.mName);
            // Asked to inform of a parameter far past its last, the object
            // traces its own count.
            const UWORD beyond = PARAMETER_BASE + 999;
            finder.Send(object, listener, M_OBJECT_ADD_TO_INFORM_LIST,
                        {0, 0, 0, 0, UBYTE(PARAMETER_BASE >> 8), 0, UBYTE(beyond >> 8), UBYTE(beyond), 0, 0});
            EXPECT_TRUE(program.WaitForOutput(ParameterOutOfRangeTrace(count.mName, 999) +
                                                  QByteArray::number(count.mParameters),
                                              WaitLimits::ConditionMs()))
                << count.mName;
        }

        // The first start wrote the defaults, without line ends.
        const QString home = mHome.path();
        EXPECT_EQ(DataFile(home, "IPControllerStageBoxUpperKeyFunction.dat"), QByteArray("2"));
        EXPECT_EQ(DataFile(home, "IPControllerStageBoxLowerKeyFunction.dat"), QByteArray("5"));
        EXPECT_EQ(DataFile(home, "IPControllerSurfaceUpperKeyFunction.dat"), QByteArray("2"));
        EXPECT_EQ(DataFile(home, "IPControllerSurfaceLowerKeyFunction.dat"), QByteArray("5"));
        EXPECT_EQ(DataFile(home, "IPControllerDefaultCCShiftFunction.dat"), QByteArray("1"));

        // The rack's mirror links both ways with the first NR5's manager
        // once the units have answered: the manager listening to the
        // mirror's key is what takes a key set on the mirror there. The key
        // is set once from then on.
        const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, sChannelStripKey{INPUT_CHANNEL, 2}, RGB_LED_RED);
        char first[64] = {};
        std::snprintf(first, sizeof first, IPH::RACK_NR5_MANAGER, 1);
        const std::string manager = UNIT + first;
        const UWORD mirror = finder.Find(UNIT + P::RACK_OBJECT_NAME);
        ASSERT_NE(mirror, INVALID_HANDLE);
        const UWORD key2 = UWORD(P::P_KEY_SETTINGS + 2);
        ASSERT_TRUE(probe.WaitForListeners(P::RACK_OBJECT_NAME, key2, 1))
            << "the first NR5's manager never linked to the rack's mirror";
        finder.Send(mirror, listener, key2, mute.GetBytes());
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return HeldValue(manager, UWORD(IPH::NR5_P_SWITCH_SETTINGS + 2)) == mute.GetBytes();
        })) << "the first NR5's key 2 never took the mirror's setting";

        // The network and unit name objects come with the device manager page.
        EXPECT_EQ(finder.Find(SCREEN + N::RACK_NETWORK_MANAGER_NAME), INVALID_HANDLE) << "made before the page";
        const UWORD keys = finder.Find(UNIT + T::TFT_SWITCH_ROTARY_MANAGER_NAME);
        ASSERT_NE(keys, INVALID_HANDLE);
        finder.Send(keys, listener, UWORD(T::P_TFT_SWITCH_FIRST + TFT_SWITCH_SETUP_VODAZUV), {1});
        ASSERT_TRUE(probe.WaitFor("VodazuvSetupForm", "visible", "true"));
        ASSERT_TRUE(probe.Click("VodazuvSetupForm>ControllersTab Styled"));
        EXPECT_TRUE(probe.WaitFor("IPCtlrSelectForm", "visible", "true"));
        EXPECT_TRUE(finder.Appears(SCREEN + N::RACK_NETWORK_MANAGER_NAME));
        EXPECT_TRUE(finder.Appears(SCREEN + N::RACK_UNIT_NAME_OBJECT_NAME));
    }
    ASSERT_TRUE(program.Stop());
    // None of the objects traced a failure on the way, but for the counts
    // the case asked for.
    for (const QByteArray &line : program.Output().split('\n'))
        if (line.contains("ERROR") && !line.contains("Add Parameter out of range") &&
            (line.contains("IPCtlr") || line.contains("SeekObject") || line.contains("Pafl") ||
             line.contains("Function Type") || line.contains("Could not open file")))
            ADD_FAILURE() << line.constData();
}
} // namespace ProgramFixture
