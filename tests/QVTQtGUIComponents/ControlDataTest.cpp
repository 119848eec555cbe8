/*
 * Builds control data for one touch screen and checks that its copies share the same setup switch
 * manager and external controller manager, and that one destroy call removes them. The first test
 * runs on the core fixture because it looks the screen's object up by name in the registry. The
 * prefix tests need no object: they call the static functions that turn a screen type number into
 * the start of a name. The last test hands the controller manager from one control to another and
 * counts the slot calls.
 */
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"

#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QObject>

#include <cstring>
#include <string>

namespace
{
// Records the slots the external controller manager calls.
class cAttachableControl : public QObject
{
    Q_OBJECT
public:
    // Counts rather than flags, so that a slot called twice for one change shows up.
    int mConnected = 0;
    int mDisconnected = 0;

public slots:
    // The class has slots and lives in a source file, so the moc output is included at the end of
    // the file; without it the meta-object code would be missing at link time.
    void ConnectedToExternalControl() { ++mConnected; }
    void DisconnectedFromExternalControl() { ++mDisconnected; }
};

class ControlDataCore : public cCoreTest
{
};

TEST_F(ControlDataCore, ScreenRecordIsSharedByCopiesAndFreedOnce)
{
    cControlData owner(TOUCHSCREEN_UNIFIED, cControlData::CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED);
    cNetObject *found = nullptr;
    {
        // The lookup runs under the poll lock, and the block ends it before the checks and the
        // destroy call.
        cSyscallPollLocker lock;
        found = gRegistryRouter->FindObjectByName("Un TouchScreen Setup Switch Manager");
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, static_cast<cNetObject *>(owner.GetSetupSwitchManager()));
    EXPECT_EQ(found->GetNumberOfParameters(), 1);
    EXPECT_NE(owner.GetExternalControllerManager(), nullptr);

    const cControlData copy = owner;
    cControlData assigned = DEFAULT_CONTROL_DATA;
    assigned = copy;
    EXPECT_EQ(assigned.GetExternalControllerManager(), owner.GetExternalControllerManager());
    EXPECT_EQ(assigned.GetSetupSwitchManager(), owner.GetSetupSwitchManager());
    EXPECT_EQ(assigned.GetControlFlags(), ExternalControlFlags(cControlData::CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED));
    EXPECT_EQ(assigned.GetTouchScreenType(), TOUCHSCREEN_UNIFIED);

    // The copies do not keep the record alive: owner removes it while copy and assigned are still
    // in scope, so their managers must not be used after this call.
    owner.DestroyControlData();
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->FindObjectByName("Un TouchScreen Setup Switch Manager"), nullptr);
    }
    owner.DestroyControlData(); // nothing left: does nothing
}

TEST(ControlData, PrefixesNameScreenObjects)
{
    struct sCase
    {
        int mType;
        const char *mPrefix;
    };
    const sCase cases[] = {{0, "Pr"}, {1, "Se"}, {2, "Un"}, {3, "Ex"}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mPrefix);
        EXPECT_STREQ(cControlData::GetTouchScreenTypeString(c.mType), c.mPrefix);
        // One blank joins the two parts, so type 2 gives "Un East Page".
        EXPECT_EQ(std::string(cControlData::ApplyPrefix(c.mType, "East Page")), std::string(c.mPrefix) + " East Page");
    }
}

TEST(ControlData, UnknownTypeTracesOnceAndLeavesABlank)
{
    testing::internal::CaptureStdout();
    // 4 is the first number past the known types. The result is an empty string, not null, and one
    // trace line goes to standard output.
    EXPECT_STREQ(cControlData::GetTouchScreenTypeString(4), "");
    EXPECT_EQ(CountTraceLines(testing::internal::GetCapturedStdout()), 1u);
    testing::internal::CaptureStdout();
    const sNetObjectName name = cControlData::ApplyPrefix(4, "Meter");
    EXPECT_EQ(CountTraceLines(testing::internal::GetCapturedStdout()), 1u);
    // The joining blank stays although the prefix is empty, so the name begins with it.
    EXPECT_STREQ(name, " Meter");
}

TEST(ControlData, LongNamesAreCutToSixtyThreeCharacters)
{
    const std::string longName(80, 'x');
    const sNetObjectName name = cControlData::ApplyPrefix(TOUCHSCREEN_SETTINGS, longName.c_str());
    EXPECT_EQ(std::strlen(name), 63u);
    // The prefix and its blank take 3 of the 63 characters, which leaves room for 60 of the 80.
    EXPECT_EQ(std::string(name), "Se " + std::string(60, 'x'));
    // 3 + 61 is 64, one too many, so this is the shortest name that loses a character.
    const std::string sixtyOne(61, 'y');
    EXPECT_EQ(std::strlen(cControlData::ApplyPrefix(TOUCHSCREEN_SETTINGS, sixtyOne.c_str())), 63u);
}

TEST(ExternalControllerManager, AttachesOneControlAtATime)
{
    cExternalControllerManagerBase manager;
    // The controls are declared after the manager and so are destroyed before it; the last
    // disconnect makes the manager let go of second by then.
    cAttachableControl first;
    cAttachableControl second;
    manager.DisconnectCurrentWidget(); // nothing attached: nothing happens
    manager.ConnectWidget(&first, "Un Fader", 0x1000, 0, cExternalControllerManagerBase::DELTA_VALUE);
    EXPECT_EQ(manager.GetCurrentWidget(), &first);
    EXPECT_EQ(first.mConnected, 1);
    // Attaching second detaches first without a disconnect call from here.
    manager.ConnectWidget(&second, "Un Rotary", 0x1000, 0, cExternalControllerManagerBase::DELTA_VALUE);
    EXPECT_EQ(first.mDisconnected, 1);
    EXPECT_EQ(second.mConnected, 1);
    manager.DisconnectWidget(&first); // not attached: ignored
    // The 1 dates from the change to second; a 2 would mean that a control no longer attached was
    // told again.
    EXPECT_EQ(first.mDisconnected, 1);
    manager.DisconnectCurrentWidget();
    EXPECT_EQ(second.mDisconnected, 1);
    EXPECT_EQ(manager.GetCurrentWidget(), nullptr);
}
} // namespace

#include "ControlDataTest.moc"
