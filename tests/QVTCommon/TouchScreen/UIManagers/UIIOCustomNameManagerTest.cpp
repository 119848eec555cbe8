// The user interface's custom I/O names against the real rack and surface
// objects on a running core: the sync links fill the names, renames reach
// the units, and the screens' location names follow the enable switch.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/UIIOCustomNameManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/IOCustomNameProtocol.h"
#include "RirizOdu/Core/StageBoxIOCustomNameManager.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "Surface/Core/SurfaceIOCustomNameManager/SurfaceIOCustomNameManager.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Builds a name payload as it goes over the net: a fixed-size field, zero filled, with the text at
// its start. "PX12" gives four letters and then zeros.
std::vector<UBYTE> NameField(const std::string &text)
{
    std::vector<UBYTE> bytes(IOCustomNameProtocol::NAME_FIELD_SIZE, 0);
    // The copy stops at the field size, so a longer text is cut here instead of running past the
    // buffer.
    memcpy(bytes.data(), text.data(), std::min<size_t>(text.size(), bytes.size()));
    return bytes;
}

// Runs the real rack and surface name objects on a live core, with a listener standing in for
// another client. The user interface object is left to StartUI, so a test can give the units names
// before the links exist.
class UIIOCustomNameManager : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // mCore is already running at this point, so the objects are built with its dispatch
        // thread held off.
        cSyscallPollLocker lock;
        // Each unit gets a directory of its own; both use the same parameter numbers from 0x1000
        // and must not share stored names.
        mRackStore.reset(new cNonVolatileStorageManager(mDir.path() + "/rack", 0x1000, false, true));
        mSurfaceStore.reset(new cNonVolatileStorageManager(mDir.path() + "/surface", 0x1000, false, true));
        mRack.reset(new cStageBoxIOCustomNameManager(*mRackStore));
        mSurface.reset(new cSurfaceIOCustomNameManager(*mSurfaceStore));
        mEditor.reset(new cListener("Editor Names", 8));
        // The listener hears just two parameters, the rack's second name and the surface's third.
        // Changes to other names never show up in mEditor.
        RequestParameterLink(mRack->GetName(), 0x1001, "Editor Names", 0x1001, false, true);
        RequestParameterLink(mSurface->GetName(), 0x1002, "Editor Names", 0x1002, false, true);
    }
    void TearDown() override
    {
        // Objects go in the reverse order of their making: the interface before the units it links
        // to, the units before the stores they were built on. Member destructors alone would do
        // this without the lock.
        mUI.reset();
        {
            cSyscallPollLocker lock;
            mRack.reset();
            mSurface.reset();
            mEditor.reset();
            mRackStore.reset();
            mSurfaceStore.reset();
        }
        // The core goes last because the net objects above were living on it.
        mCore.reset();
    }

    void StartUI()
    {
        {
            // The dispatch thread fills the names as soon as the links are
            // made: hold it off until the signal is connected.
            cSyscallPollLocker lock;
            mUI.reset(new cUIIOCustomNameManager);
            // With a direct connection the slot runs on whichever thread emits, often the dispatch
            // thread and not the test's, which is why the list needs a mutex. Using mUI as context
            // ends the connection with it.
            QObject::connect(
                mUI.get(), &cUIIOCustomNameManager::IOCustomNameChanged, mUI.get(),
                [this](cSocket::eSocketLocation location) {
                    QMutexLocker lock(&mSignalMutex);
                    mSignals.push_back(int(location));
                },
                Qt::DirectConnection);
        }
        // Lets the first sync finish, then empties the listener, so a later Take holds just what
        // the test itself caused.
        ASSERT_TRUE(cCoreRunner::Settle());
        mEditor->Take();
    }
    std::vector<int> TakeSignals()
    {
        // Swapping under the lock hands over the signals in emission order and leaves the list
        // empty, so each call reports what came since the last one.
        QMutexLocker lock(&mSignalMutex);
        std::vector<int> taken;
        taken.swap(mSignals);
        return taken;
    }
    // A name change from another client of the unit object.
    void FromEditor(cNetObject *unit, UWORD parameter, const std::vector<UBYTE> &payload)
    {
        // The editor's handle makes it the sender. Tests read the result straight after this call
        // without a Settle, so they depend on the message having been handled when Post returns.
        ASSERT_TRUE(cCoreRunner::Post(unit->GetHandle(), parameter, payload, mEditor->GetHandle()));
    }
    std::string RackName(int index)
    {
        // The string is copied before the lock is released, so the dispatch thread cannot change
        // the name during the read.
        cSyscallPollLocker lock;
        return mRack->GetCustomName(index);
    }

    // Declared first and so destroyed last: the stores keep their files in this directory.
    QTemporaryDir mDir;
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cNonVolatileStorageManager> mRackStore;
    std::unique_ptr<cNonVolatileStorageManager> mSurfaceStore;
    tNetObjectPtr<cIOCustomNameManager> mRack;
    tNetObjectPtr<cIOCustomNameManager> mSurface;
    std::unique_ptr<cListener> mEditor;
    tNetObjectPtr<cUIIOCustomNameManager> mUI;
    QMutex mSignalMutex;
    std::vector<int> mSignals;
};
} // namespace

TEST_F(UIIOCustomNameManager, TheSyncLinksFillEveryNameFromTheRackAndTheSurface)
{
    // The units take their names before any interface object exists, so the sync is the one way
    // these names can reach it.
    ASSERT_TRUE(cCoreRunner::Settle());
    const char *rackNames[] = {"Port1", "Port2", "Port3", "PX12", "PX34"};
    // Unit and interface number their names differently. The rack's 0x1003 is PX12, while 0x1003
    // on the interface is port 4, which the surface holds at 0x1000.
    for (int n = 0; n < 5; ++n)
        FromEditor(mRack.get(), UWORD(0x1000 + n), NameField(rackNames[n]));
    const char *surfaceNames[] = {"Port4", "Port5", "PX56"};
    for (int n = 0; n < 3; ++n)
        FromEditor(mSurface.get(), UWORD(0x1000 + n), NameField(surfaceNames[n]));
    StartUI();
    EXPECT_EQ(mUI->GetIOPort1CustomName(), "Port1");
    EXPECT_EQ(mUI->GetIOPort2CustomName(), "Port2");
    EXPECT_EQ(mUI->GetIOPort3CustomName(), "Port3");
    EXPECT_EQ(mUI->GetPX12CustomName(), "PX12");
    EXPECT_EQ(mUI->GetPX34CustomName(), "PX34");
    EXPECT_EQ(mUI->GetIOPort4CustomName(), "Port4");
    EXPECT_EQ(mUI->GetIOPort5CustomName(), "Port5");
    EXPECT_EQ(mUI->GetPX56CustomName(), "PX56");
    std::vector<int> changed = TakeSignals();
    // Rack and surface answer independently, so the arrival order is not fixed. Sorting still
    // catches a name signalled twice or not at all.
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, (std::vector<int>{2, 3, 4, 6, 7, 9, 10, 11}));
}

TEST_F(UIIOCustomNameManager, ARenameSendsTheCutNameToTheUnitAndOnlyTheNameInForceChangesNothing)
{
    StartUI();
    TakeSignals();
    // The text has 21 letters, A to U; 18 are kept, A to R.
    mUI->SetIOPort2CustomName("ABCDEFGHIJKLMNOPQRSTU");
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mUI->GetIOPort2CustomName(), "ABCDEFGHIJKLMNOPQR");
    // Index 1 on the rack is its parameter 0x1001, the one the editor is linked to.
    EXPECT_EQ(RackName(1), "ABCDEFGHIJKLMNOPQR");
    const std::vector<sReceived> informs = mEditor->Take();
    ASSERT_EQ(informs.size(), 1u);
    EXPECT_EQ(informs[0].mMethod, 0x1001);
    EXPECT_EQ(informs[0].mPayload, NameField("ABCDEFGHIJKLMNOPQR"));
    // One signal for the whole round trip: the rack's answer must not raise a second one.
    EXPECT_EQ(TakeSignals(), std::vector<int>{cSocket::LOC_VODAZUV_IO_PORT_B});

    // The name in force again sends and signals nothing; the longer text
    // differs from it, so it is cut and sent again.
    mUI->SetIOPort2CustomName("ABCDEFGHIJKLMNOPQR");
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mEditor->Take().empty());
    EXPECT_TRUE(TakeSignals().empty());
    mUI->SetIOPort2CustomName("ABCDEFGHIJKLMNOPQRSTU");
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> again = mEditor->Take();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].mPayload, NameField("ABCDEFGHIJKLMNOPQR"));
    // The signal comes again although the name ends up the same, because the comparison is made
    // with the uncut text.
    EXPECT_EQ(TakeSignals(), std::vector<int>{cSocket::LOC_VODAZUV_IO_PORT_B});

    // The unit's own echo of the stored name changes nothing either.
    FromEditor(mRack.get(), 0x1001, NameField("ABCDEFGHIJKLMNOPQR"));
    EXPECT_TRUE(TakeSignals().empty());
}

TEST_F(UIIOCustomNameManager, ANameChangedOnTheUnitReachesTheScreens)
{
    StartUI();
    TakeSignals();
    // The surface's third name arrives as PX56, at 0x1007 on the interface.
    FromEditor(mSurface.get(), 0x1002, NameField("Drum Riser"));
    EXPECT_EQ(mUI->GetPX56CustomName(), "Drum Riser");
    EXPECT_EQ(TakeSignals(), std::vector<int>{cSocket::LOC_SURFACE_STROND});
}

TEST_F(UIIOCustomNameManager, NamesTravelAsLatin1BothWays)
{
    StartUI();
    // The two UTF-8 bytes C3 BC are one character, which must reach the unit as the single byte
    // FC.
    mUI->SetPX56CustomName(QString::fromUtf8("B\xC3\xBChne"));
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(std::string(mSurface->GetCustomName(2)), "B\xFChne");
    }
    FromEditor(mSurface.get(), 0x1002, NameField("Caf\xE9"));
    EXPECT_EQ(mUI->GetPX56CustomName(), QString::fromUtf8("Caf\xC3\xA9"));
}

TEST_F(UIIOCustomNameManager, AShortNameMessageIsTakenAsTheUnitTakesIt)
{
    StartUI();
    TakeSignals();
    // Posted straight to the interface, past the unit, with two bytes where a full field is usual.
    // The name ends at the zero.
    ASSERT_TRUE(cCoreRunner::Post(mUI->GetHandle(), 0x1003, {'X', 0}, mEditor->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mUI->GetIOPort4CustomName(), "X");
    EXPECT_EQ(TakeSignals().size(), 1u);
}

TEST_F(UIIOCustomNameManager, LocationNamesFollowTheEnableSwitch)
{
    StartUI();
    // The rename goes through while the switch is still off, so the standard name stays on show.
    mUI->SetIOPort1CustomName("Madi Card");
    ASSERT_TRUE(cCoreRunner::Settle());
    TakeSignals();
    const QString standard = cSocket::GetShortLocationName(cSocket::LOC_VODAZUV_IO_PORT_A);
    EXPECT_EQ(mUI->GetCustomLocationName(cSocket::LOC_VODAZUV_IO_PORT_A), standard);

    mUI->SetCustomNamesEnabled(true);
    // Switching signals all eight locations, also those with empty names, before the call returns.
    // The order is fixed here, so nothing is sorted.
    EXPECT_EQ(TakeSignals(), (std::vector<int>{9, 10, 11, 6, 7, 3, 4, 2}));
    EXPECT_EQ(mUI->GetCustomLocationName(cSocket::LOC_VODAZUV_IO_PORT_A), "Madi Card");
    // An empty custom name and a location without one keep the standard name.
    EXPECT_EQ(mUI->GetCustomLocationName(cSocket::LOC_VODAZUV_IO_PORT_B),
              cSocket::GetShortLocationName(cSocket::LOC_VODAZUV_IO_PORT_B));
    EXPECT_EQ(mUI->GetCustomLocationName(cSocket::LOC_VODAZUV_LOCAL),
              cSocket::GetShortLocationName(cSocket::LOC_VODAZUV_LOCAL));

    // Setting the same state again is no change and stays silent.
    mUI->SetCustomNamesEnabled(true);
    EXPECT_TRUE(TakeSignals().empty());
    mUI->SetCustomNamesEnabled(false);
    EXPECT_EQ(TakeSignals().size(), 8u);
    EXPECT_EQ(mUI->GetCustomLocationName(cSocket::LOC_VODAZUV_IO_PORT_A), standard);
}

TEST_F(UIIOCustomNameManager, ParametersMapToTheirLocations)
{
    // These are the interface's own numbers: rack ports, surface ports, rack PX pairs, surface PX
    // pair. 0x1008 has a location too, though it is not among the eight that signal.
    const std::pair<UWORD, cSocket::eSocketLocation> table[] = {
        {0x1000, cSocket::LOC_VODAZUV_IO_PORT_A}, {0x1001, cSocket::LOC_VODAZUV_IO_PORT_B},
        {0x1002, cSocket::LOC_VODAZUV_IO_PORT_C}, {0x1003, cSocket::LOC_SURFACE_IO_PORT_A},
        {0x1004, cSocket::LOC_SURFACE_IO_PORT_B}, {0x1005, cSocket::LOC_VODAZUV_STROND_12},
        {0x1006, cSocket::LOC_VODAZUV_STROND_34}, {0x1007, cSocket::LOC_SURFACE_STROND},
        {0x1008, cSocket::LOC_VIRTUAL_SOUND_CHECK}};
    for (const auto &row : table)
        EXPECT_EQ(cUIIOCustomNameManager::ParameterToLocation(row.first), row.second) << row.first;
}
