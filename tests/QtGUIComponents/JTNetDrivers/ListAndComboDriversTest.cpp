/*
 * Tests the drivers that connect a combo box or a QML list to a network switch parameter. A
 * selection can change through an absolute index or value (STATE), through deltas (SWITCH_DELTA),
 * or from the GUI side, and the driver keeps index and position in step. Positions count 256 per
 * entry, so small deltas add up until the next entry is reached. Combo changes from the network
 * reach the driver at once and the widget later, through the event loop.
 */
#include "QtGUIComponents/JTNetDrivers/ComboBoxSwitchDriverQObject.h"

#include "QtGUIComponents/JTNetDrivers/ListDeltaSteps.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/JTNetDrivers/TouchDriverTestSupport.h"
#include "QtGUIComponents/Widgets/ComboBoxWidget.h"

#include <QSignalSpy>
#include <QThread>

namespace ListAndComboDriversTestNames
{
constexpr UWORD STATE = PARAMETER_BASE + 0;
constexpr UWORD SWITCH_DELTA = PARAMETER_BASE + 1;

class ListAndComboDriversTest : public cTouchDriverTest
{
protected:
    cComboBoxWidget *MakeCombo(int items)
    {
        auto *combo = new cComboBoxWidget(mHost.get());
        for (int i = 0; i < items; ++i)
            combo->addItem(QString::number(i));
        return combo;
    }
    // Messages carry unsigned words, so a negative delta travels as its two's complement: -200 is
    // sent as 65336.
    static bool Delta(UWORD handle, SWORD delta) { return cCoreRunner::Post(handle, SWITCH_DELTA, Word(UWORD(delta))); }
};

TEST_F(ListAndComboDriversTest, ListStepsGrowWithTheList)
{
    struct sCase
    {
        const char *mName;
        int mCount;
        int mStep;
    };
    // The steps fit 3 * (count - 1), held between 1 and 256: 4 entries give 9 and 86 give 255,
    // while 87 would give 258 and is cut to 256, one whole entry per delta.
    for (const sCase &c : {sCase{"one", 1, 1}, sCase{"two", 2, 3}, sCase{"four", 4, 9}, sCase{"86", 86, 255},
                           sCase{"87", 87, 256}, sCase{"100", 100, 256}})
    {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(ListDeltaSteps::StepPerCount(c.mCount), c.mStep);
    }
    EXPECT_EQ(ListDeltaSteps::Apply(0, -1, 4), 0);
    // 760 + 9 = 769 would pass the last of four entries, so the result is held at 3 * 256 = 768.
    EXPECT_EQ(ListDeltaSteps::Apply(760, 1, 4), 768);
    EXPECT_EQ(ListDeltaSteps::Apply(ListDeltaSteps::NO_POSITION, 1, 3), 512) << "no selection lands on the last";
    EXPECT_EQ(ListDeltaSteps::NearestIndex(132, 3), 1);
    // Whole and nearest differ: 261 / 256 is cut to 1, whereas 132 rounds up to 1 because it is
    // past the half at 128.
    EXPECT_EQ(ListDeltaSteps::WholeIndex(261, 4), 1);
}

TEST_F(ListAndComboDriversTest, ComboTakesNetworkIndexAtOnceAndShowsItOnTheGuiThread)
{
    cComboBoxWidget *combo = MakeCombo(5);
    cComboBoxSwitchDriverQObject *driver;
    {
        cSyscallPollLocker lock;
        driver = new cComboBoxSwitchDriverQObject(combo, "Touch Combo", nullptr);
    }
    EXPECT_EQ(combo->objectName(), QString("Touch Combo"));
    QThread *changedOn = nullptr;
    QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged),
                     [&](int) { changedOn = QThread::currentThread(); });
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Touch Combo"), STATE, {7}));
    // Read before the event loop runs, so this is the driver's own state; the combo box follows
    // during the wait below.
    EXPECT_EQ(driver->ReadSwitch(), 4) << "held to the items, at once";
    EXPECT_EQ(driver->GetPosition(), 4 * 256);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->currentIndex() == 4; }));
    EXPECT_EQ(changedOn, QThread::currentThread());
    EXPECT_EQ(driver->ReadSwitch(), 4);

    combo->setCurrentIndex(1); // the user picks
    EXPECT_EQ(driver->ReadSwitch(), 1);
    EXPECT_EQ(driver->GetPosition(), 256);
    combo->setCurrentIndex(-1);
    // No selection is index 255, and the position is that index times 256: 0xFF00.
    EXPECT_EQ(driver->ReadSwitch(), 255);
    EXPECT_EQ(driver->GetPosition(), 0xFF00);
}

TEST_F(ListAndComboDriversTest, ComboDeltasStepThroughTheItems)
{
    cComboBoxWidget *combo = MakeCombo(4);
    cComboBoxSwitchDriverQObject *driver;
    {
        cSyscallPollLocker lock;
        driver = new cComboBoxSwitchDriverQObject(combo, "Touch Combo", nullptr);
    }
    combo->setCurrentIndex(0);
    const UWORD handle = HandleOf("Touch Combo");
    // Four items give 9 per delta: 28 * 9 = 252 is still in entry 0, and the 29th reaches 261. The
    // combo keeps this remainder of 5 instead of snapping to 256.
    for (int i = 0; i < 28; ++i)
        ASSERT_TRUE(Delta(handle, 1));
    EXPECT_EQ(driver->ReadSwitch(), 0);
    ASSERT_TRUE(Delta(handle, 1));
    EXPECT_EQ(driver->GetPosition(), 261);
    EXPECT_EQ(driver->ReadSwitch(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->currentIndex() == 1; }));
    // 261 - 200 * 9 is far below zero, so the position stops at the first item.
    ASSERT_TRUE(Delta(handle, -200));
    EXPECT_EQ(driver->ReadSwitch(), 0);
}

TEST_F(ListAndComboDriversTest, EmptyComboIgnoresNetworkIndexesAndDeltas)
{
    cComboBoxWidget *combo = MakeCombo(0);
    cComboBoxSwitchDriverQObject *driver;
    {
        cSyscallPollLocker lock;
        driver = new cComboBoxSwitchDriverQObject(combo, "Touch Empty Combo", nullptr);
    }
    const UWORD handle = HandleOf("Touch Empty Combo");
    // With no items there is no valid index to hold the 3 to, so the driver's state has to stay at
    // 0.
    ASSERT_TRUE(cCoreRunner::Post(handle, STATE, {3}));
    ASSERT_TRUE(Delta(handle, 5));
    EXPECT_EQ(driver->ReadSwitch(), 0);
    EXPECT_EQ(driver->GetPosition(), 0);
    combo->addItem("late");
    combo->addItem("later");
    ASSERT_TRUE(cCoreRunner::Post(handle, STATE, {3}));
    EXPECT_EQ(driver->ReadSwitch(), 1) << "items added later count";
    // Deleted without holding the lock here, since the driver's destructor takes it. The handle
    // 0xFFFF then shows that the name is no longer registered.
    delete combo; // the driver goes with it, taking the lock itself
    EXPECT_EQ(HandleOf("Touch Empty Combo"), 0xFFFF);
}

TEST_F(ListAndComboDriversTest, ComboOpenedAsksTheManagerForTheSurfaceControl)
{
    cTouchTestManager manager;
    cComboBoxWidget *combo = MakeCombo(3);
    {
        cSyscallPollLocker lock;
        new cComboBoxSwitchDriverQObject(combo, "Touch Combo", &manager);
    }
    emit combo->UserControl(true);
    EXPECT_EQ(manager.GetCurrentWidget(), combo);
    EXPECT_EQ(manager.GetValueParameter(), SWITCH_DELTA);
    // The surface uses a different parameter number from the combo's own SWITCH_DELTA, so the two
    // must not be mixed up when linking.
    EXPECT_EQ(manager.GetDestinationParameter(), PARAMETER_BASE + 4);
    EXPECT_TRUE(combo->IsAttached());
    emit combo->UserControl(false);
    EXPECT_EQ(manager.GetCurrentWidget(), nullptr);
    EXPECT_FALSE(combo->IsAttached());
}

TEST_F(ListAndComboDriversTest, QmlListMapsIndexToValueBothWays)
{
    cQtSignalSlotListBoxDriver driver(nullptr, "Touch Qml List", {10, 20, 30});
    EXPECT_EQ(driver.GetIntegerValue(), 10);
    EXPECT_EQ(driver.GetCurrentIndex(), 0);
    driver.SetCurrentIndex(1);
    EXPECT_EQ(driver.GetIntegerValue(), 20);
    EXPECT_EQ(driver.GetPosition(), 256);

    QSignalSpy valueChanged(&driver, &cQtSignalSlotListBoxDriver::ValueChanged);
    QSignalSpy indexChanged(&driver, &cQtSignalSlotListBoxDriver::CurrentIndexChanged);
    driver.SetValue(99);
    EXPECT_EQ(valueChanged.count(), 0) << "a value in no entry changes nothing";
    // Unlike SetValue(), the network may set a value that is in no entry: 40 is kept as the value
    // while the index becomes -1.
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Touch Qml List"), STATE, {40}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return valueChanged.count() == 1 && indexChanged.count() == 1; }));
    EXPECT_EQ(valueChanged.at(0).at(0).toInt(), 40);
    EXPECT_EQ(driver.GetCurrentIndex(), -1);
    EXPECT_EQ(driver.GetPosition(), 0xFF00);

    driver.SetCurrentIndex(0);
    const UWORD handle = HandleOf("Touch Qml List");
    // Three values give 6 per delta: 21 * 6 = 126 is still nearest to entry 0, and 132 is nearest
    // to entry 1. On the change the position snaps to 256, unlike in the combo driver.
    for (int i = 0; i < 21; ++i)
        ASSERT_TRUE(Delta(handle, 1));
    EXPECT_EQ(driver.GetCurrentIndex(), 0);
    EXPECT_EQ(driver.GetPosition(), 126);
    ASSERT_TRUE(Delta(handle, 1));
    EXPECT_EQ(driver.GetCurrentIndex(), 1);
    EXPECT_EQ(driver.GetPosition(), 256);

    driver.SetCurrentIndex(5);
    EXPECT_EQ(driver.GetIntegerValue(), 0) << "a missing index selects the value 0";
    driver.ClearValues();
    driver.AddValue(0);
    driver.AddValue(7);
    driver.SetValue(7);
    // The index follows the rebuilt list, where 7 is the second entry.
    EXPECT_EQ(driver.GetCurrentIndex(), 1);
}

TEST_F(ListAndComboDriversTest, QmlListWithRepeatedValuesTakesTheFirstEntry)
{
    cQtSignalSlotListBoxDriver driver(nullptr, nullptr, {5, 5, 7});
    // The driver goes by value: index 1 selects 5, and looking up 5 finds entry 0 first, so index
    // and position both go back to 0.
    driver.SetCurrentIndex(1);
    EXPECT_EQ(driver.GetIntegerValue(), 5);
    EXPECT_EQ(driver.GetPosition(), 0);
    EXPECT_EQ(driver.GetCurrentIndex(), 0);
}
} // namespace ListAndComboDriversTestNames
