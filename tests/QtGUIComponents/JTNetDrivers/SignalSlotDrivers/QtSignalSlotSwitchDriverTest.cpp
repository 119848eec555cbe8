#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include "JTNet/Core/SwitchObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"

#include "Support/TraceCollector.h"

#include <QSignalSpy>

#include <functional>
#include <vector>

namespace
{
class SwitchDriversTest : public cDriverCoreTest
{
protected:
    // The driver's object sends its byte to the listener, which may answer.
    void LinkAndSettle(cQmlSwitchDriverBase &driver)
    {
        driver.ReverseLink("Driver Test Listener", cSwitchObject::M_SWITCH_VALUE, false, false, true);
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick()); // the first tick only records
        mListener->Clear();
    }
};

constexpr UWORD SWITCH_VALUE = cSwitchObject::M_SWITCH_VALUE;

// Each face: a local true reaches the listener as byte 1 on the next tick,
// and a byte from the listener is taken without being sent back.
TEST_F(SwitchDriversTest, EachFaceSendsOnTheTickAndDoesNotEchoTheNetwork)
{
    struct sFace
    {
        const char *mName;
        std::function<cQmlSwitchDriverBase *()> mMake;
        std::function<void(cQmlSwitchDriverBase *)> mSetTrue;
    };
    const std::vector<sFace> faces = {
        {"general",
         [] {
             auto *driver = new cQtSignalSlotSwitchDriver;
             driver->setNetObjectName("Switch");
             return driver;
         },
         [](cQmlSwitchDriverBase *d) { static_cast<cQtSignalSlotSwitchDriver *>(d)->setValue(true); }},
        {"boolean",
         [] {
             auto *driver = new cQtBooleanSwitchDriver;
             driver->setNetObjectName("Switch");
             return driver;
         },
         [](cQmlSwitchDriverBase *d) { static_cast<cQtBooleanSwitchDriver *>(d)->setValue(true); }},
        {"integer",
         [] {
             auto *driver = new cQtIntegerSwitchDriver;
             driver->setNetObjectName("Switch");
             return driver;
         },
         [](cQmlSwitchDriverBase *d) { static_cast<cQtIntegerSwitchDriver *>(d)->setValue(1); }},
    };
    for (const sFace &face : faces)
    {
        SCOPED_TRACE(face.mName);
        std::unique_ptr<cQmlSwitchDriverBase> driver(face.mMake());
        ASSERT_EQ(driver->netObjectName(), QString("Switch"));
        LinkAndSettle(*driver);

        face.mSetTrue(driver.get());
        EXPECT_TRUE(mListener->Received().empty());
        ASSERT_TRUE(cCoreRunner::Tick());
        std::vector<sReceived> sent = mListener->Take();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].mMethod, SWITCH_VALUE);
        EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{1});

        ASSERT_TRUE(cCoreRunner::Post(HandleOf("Switch"), SWITCH_VALUE, {0}, mListener->GetHandle()));
        EXPECT_EQ(driver->GetIntegerValue(), 0);
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_TRUE(mListener->Received().empty()) << "not echoed";
        driver.reset();
        FlushGuiEvents();
    }
}

TEST_F(SwitchDriversTest, GeneralDriverSignalsOnceAndBothViewsFollow)
{
    cQtSignalSlotSwitchDriver driver;
    QSignalSpy property(&driver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged);
    QSignalSpy integer(&driver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged);
    driver.setValue(true);
    driver.setValue(true);
    EXPECT_EQ(property.count(), 1);
    EXPECT_EQ(integer.count(), 1);

    driver.SetValue(3);
    EXPECT_EQ(driver.GetIntegerValue(), 3);
    QSignalSpy intChanged(&driver, QOverload<int>::of(&cQtSignalSlotSwitchDriver::ValueChanged));
    driver.WriteSwitch(3);
    EXPECT_EQ(intChanged.count(), 0) << "an unchanged byte from the network emits nothing";
    QSignalSpy boolChanged(&driver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged));
    driver.WriteSwitch(0);
    ASSERT_EQ(intChanged.count(), 1);
    ASSERT_EQ(boolChanged.count(), 1);
    EXPECT_FALSE(boolChanged.at(0).at(0).toBool());
}

// QML re-reads both views of the general driver once per byte from the
// network, as it does for a byte set from the GUI.
TEST_F(SwitchDriversTest, GeneralDriverAnnouncesANetworkByteOncePerView)
{
    cQtSignalSlotSwitchDriver driver;
    QSignalSpy property(&driver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged);
    QSignalSpy integer(&driver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged);
    driver.WriteSwitch(2);
    EXPECT_EQ(property.count(), 1);
    EXPECT_EQ(integer.count(), 1);
    EXPECT_EQ(driver.GetIntegerValue(), 2);
}

TEST_F(SwitchDriversTest, BooleanDriverReadsAnyNonZeroByteAsTrueWithATrace)
{
    cTraceCollector traces;
    cQtBooleanSwitchDriver driver;
    QSignalSpy changed(&driver, &cQtBooleanSwitchDriver::valueChanged);
    driver.WriteSwitch(2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_TRUE(driver.property("value").toBool());
    EXPECT_EQ(traces.Count("Bad conversion to boolean for UBYTE with value 0x2"), 1);
}

TEST_F(SwitchDriversTest, IntegerDriverComparesAsIntAndStoresAByte)
{
    cQtIntegerSwitchDriver driver;
    QSignalSpy changed(&driver, &cQtIntegerSwitchDriver::ValueChanged);
    driver.SetValue(256);
    EXPECT_EQ(driver.GetIntegerValue(), 0);
    driver.SetValue(256);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 256);
}

TEST_F(SwitchDriversTest, ReadReportAndUntickedDrivers)
{
    cQtSignalSlotSwitchDriver every50;
    QSignalSpy reads(&every50, &cQtSignalSlotSwitchDriver::SwitchRead);
    for (int i = 0; i < 100; ++i)
        every50.ReadSwitch();
    EXPECT_EQ(reads.count(), 2);

    cQtSignalSlotSwitchDriver unticked("Unticked", 50, false);
    LinkAndSettle(unticked);
    unticked.setValue(true);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mListener->Received().empty()) << "without ticks GUI writes stay local";
}

// Press and release before a tick: both go out, in order, one a tick; a
// byte from the network meanwhile drops what waits and is not echoed.
TEST_F(SwitchDriversTest, ChangesBetweenTicksGoOutInOrderOneATick)
{
    auto sentBytes = [this] {
        std::vector<UBYTE> bytes;
        for (const sReceived &r : mListener->Take())
            bytes.insert(bytes.end(), r.mPayload.begin(), r.mPayload.end());
        return bytes;
    };
    cQtSignalSlotSwitchDriver general("Quick General", 50, true);
    cQtBooleanSwitchDriver boolean("Quick Boolean", 50, true);
    cQtIntegerSwitchDriver integer("Quick Integer", 50, true);
    struct sFace
    {
        cQmlSwitchDriverBase *mDriver;
        std::function<void(int)> mSet;
    };
    const sFace faces[] = {
        {&general, [&](int v) { general.setValue(v != 0); }},
        {&boolean, [&](int v) { boolean.setValue(v != 0); }},
        {&integer, [&](int v) { integer.setValue(v); }},
    };
    for (const sFace &face : faces)
    {
        SCOPED_TRACE(face.mDriver->netObjectName().toStdString());
        ASSERT_NO_FATAL_FAILURE(LinkAndSettle(*face.mDriver));
        face.mSet(1);
        face.mSet(0);
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(sentBytes(), std::vector<UBYTE>{1});
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(sentBytes(), std::vector<UBYTE>{0});
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_TRUE(sentBytes().empty());

        face.mSet(1);
        face.mSet(0);
        const UWORD handle = HandleOf(face.mDriver->netObjectName().toLocal8Bit().constData());
        ASSERT_TRUE(cCoreRunner::Post(handle, SWITCH_VALUE, {1}, mListener->GetHandle()));
        EXPECT_EQ(face.mDriver->GetIntegerValue(), 1);
        for (int tick = 0; tick < 3; ++tick)
            ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_TRUE(sentBytes().empty()) << "the network's byte wins and is not sent back";
        face.mDriver->DestroyDriver();
        mListener->Clear();
    }
}

// Many rounds of changes, each read out before the next: the order holds
// however far the waiting changes have gone round.
TEST_F(SwitchDriversTest, RoundsOfChangesKeepTheirOrderRoundAfterRound)
{
    cQtIntegerSwitchDriver integer("Quick Rounds", 50, true);
    ASSERT_NO_FATAL_FAILURE(LinkAndSettle(integer));
    std::vector<UBYTE> expected;
    std::vector<UBYTE> sent;
    for (int round = 0; round < 40; ++round)
    {
        const int first = round % 3 + 1;
        const int second = round % 3 + 4;
        integer.setValue(first);
        integer.setValue(second);
        if (round % 4 == 3)
            integer.setValue(first); // a third change now and then
        expected.push_back(UBYTE(first));
        expected.push_back(UBYTE(second));
        if (round % 4 == 3)
            expected.push_back(UBYTE(first));
        for (int tick = 0; tick < 3; ++tick)
            ASSERT_TRUE(cCoreRunner::Tick());
        for (const sReceived &r : mListener->Take())
            sent.insert(sent.end(), r.mPayload.begin(), r.mPayload.end());
    }
    EXPECT_EQ(sent, expected);
    integer.DestroyDriver();
}

// Without ticks nothing reads the changes: only the latest is kept.
TEST_F(SwitchDriversTest, AnUntickedDriverKeepsOnlyItsLatestValue)
{
    cQtSignalSlotSwitchDriver unticked("Unticked Many", 50, false);
    for (int i = 0; i < 1000; ++i)
        unticked.SetValue(i % 7);
    EXPECT_EQ(unticked.ReadSwitch(), UBYTE(999 % 7));
    EXPECT_EQ(unticked.ReadSwitch(), UBYTE(999 % 7));
}

TEST_F(SwitchDriversTest, ASecondNameReplacesTheFirstObject)
{
    cTraceCollector traces;
    cQtBooleanSwitchDriver driver;
    driver.setNetObjectName("One");
    driver.setNetObjectName("Two");
    EXPECT_EQ(traces.Count("Driver already has a net object"), 1);
    EXPECT_EQ(HandleOf("One"), 0xFFFF);
    EXPECT_EQ(driver.netObjectName(), QString("Two"));
}
} // namespace
