/*
 * Tests the drivers that join a list box to network objects: a switch driver that carries an item
 * index and a continuous one that carries a 16-bit position. A wrapper builds the driver for the
 * requested type under a name, and the tests look up the handle by that name and post values or
 * deltas to it. The driver takes a posted value at once, but the list's selection changes only on
 * the GUI thread, so the tests wait for it. In the other direction a pick in the list reaches the
 * driver directly, and a linked object on its next tick.
 */
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ListboxDrivers.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/JTNetDrivers/TouchDriverTestSupport.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include "JTNet/Core/NetObject.h"
#include "Support/QtPrinters.h"

#include <QPointer>
#include <QSignalSpy>
#include <QThread>

namespace ListboxDriversTestNames
{
constexpr UWORD STATE = PARAMETER_BASE + 0;
constexpr UWORD SWITCH_DELTA = PARAMETER_BASE + 1;
// Has the same number as STATE. The two belong to different kinds of object, so the meaning of a
// parameter depends on the handle it is posted to.
constexpr UWORD CC_VALUE = PARAMETER_BASE + 0;
constexpr UWORD CC_DELTA = PARAMETER_BASE + 4;

class ListboxDriversTest : public cTouchDriverTest
{
protected:
    void SetUp() override
    {
        cTouchDriverTest::SetUp();
        cFontManager::Init(1.0f);
    }
    // The list is a child of the host, so a test need not delete it. The items are added without a
    // refresh each, and the single call at the end completes the update.
    cListboxWidget *MakeList(int items)
    {
        auto *list = new cListboxWidget(cUserControl::FLAG_EXTERNAL_CONNECT, mHost.get());
        list->resize(200, 300);
        for (int i = 0; i < items; ++i)
            list->AddItemLater(QString("Item %1").arg(i));
        list->UpdateingListIsComplete();
        return list;
    }
    static bool SwitchDelta(UWORD handle, SWORD delta)
    {
        // The signed count travels as an unsigned word in two's complement, so -1000 is sent as
        // 64536.
        return cCoreRunner::Post(handle, SWITCH_DELTA, Word(UWORD(delta)));
    }
};

TEST_F(ListboxDriversTest, SwitchDriverTakesNetworkIndexAtOnceAndSelectsOnTheGuiThread)
{
    cListboxWidget *list = MakeList(5);
    // The type picks which driver exists: a switch wrapper answers null for the delta driver.
    cListboxControlDriverWrapper wrapper(list, "Touch List", nullptr, cListboxControlDriverWrapper::SWITCH);
    ASSERT_NE(wrapper.GetSwitchDriver(), nullptr);
    EXPECT_EQ(wrapper.GetDeltaDriver(), nullptr);
    EXPECT_EQ(list->objectName(), QString("Touch List"));
    cListboxSwitchDriverQObject *driver = wrapper.GetSwitchDriver();

    QThread *selectedOn = nullptr;
    // Connected without a receiver object, so the lambda runs in whichever thread raises the
    // signal. That is how the test learns where the selection was made.
    QObject::connect(list, &cListboxWidget::SelectedItemChanged, [&](bool) { selectedOn = QThread::currentThread(); });
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Touch List"), STATE, {7}));
    EXPECT_EQ(driver->ReadSwitch(), 4) << "held to the items, at once";
    // The position counts 256 to an item, so the index 4 reads as 1024.
    EXPECT_EQ(driver->GetPosition(), 4 * 256);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->GetSelectedIndex() == 4; }));
    EXPECT_EQ(selectedOn, QThread::currentThread());

    list->SetSelectedIndex(1, false); // the user picks
    EXPECT_EQ(driver->ReadSwitch(), 1);
    EXPECT_EQ(driver->GetPosition(), 256);
    // The pick above is sent out on a tick, so the tick and the clearing come before the link, to
    // keep that traffic out of what is checked later.
    ASSERT_TRUE(cCoreRunner::Tick());
    mProbe->Clear();

    wrapper.Link("Touch Probe", STATE, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Linking may send values of its own. They are dropped here, so a 3 found below comes from
    // PostValue.
    mProbe->Clear();
    wrapper.PostValue(3);
    EXPECT_EQ(driver->ReadSwitch(), 3);
    ASSERT_TRUE(cCoreRunner::Tick());
    bool sent = false;
    // Looks for one matching message instead of an exact count, because others may arrive on the
    // same tick. The payload is tested for being empty before its first byte is read.
    for (const sReceived &r : mProbe->Take())
        sent = sent || (r.mMethod == STATE && !r.mPayload.empty() && r.mPayload[0] == 3);
    EXPECT_TRUE(sent) << "the switch object sends the index on its tick";
}

// A list told that its unit keeps values past the items shows such a value
// as the last item but reads it back as it came, so its switch sends nothing
// in its place; the user's choice or a delta moves it on as before.
TEST_F(ListboxDriversTest, AListKeepingValuesPastItsItemsReadsThemBackAsTheyCame)
{
    cListboxWidget *list = MakeList(5);
    cListboxControlDriverWrapper wrapper(list, "Touch Keeping List", nullptr, cListboxControlDriverWrapper::SWITCH);
    cListboxSwitchDriverQObject *driver = wrapper.GetSwitchDriver();
    // Must be set before the value arrives. Without it, a 9 sent to five items would be held to 4,
    // as in the test above.
    driver->KeepValuesPastItems();
    const UWORD handle = HandleOf("Touch Keeping List");
    ASSERT_TRUE(cCoreRunner::Post(handle, STATE, {9}));
    EXPECT_EQ(driver->ReadSwitch(), 9);
    // The value and the position part here: the value reads back as 9, while the position is that
    // of the last item shown, 4 * 256 = 1024.
    EXPECT_EQ(driver->GetPosition(), 4 * 256);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->GetSelectedIndex() == 4; }));
    EXPECT_EQ(driver->ReadSwitch(), 9) << "showing the last item changes nothing";
    ASSERT_TRUE(cCoreRunner::Post(handle, STATE, {2}));
    EXPECT_EQ(driver->ReadSwitch(), 2) << "a listed value as before";
    ASSERT_TRUE(cCoreRunner::Post(handle, STATE, {200}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->GetSelectedIndex() == 4; }));
    // A real choice replaces the kept 200, so the driver goes back to reading the item that is
    // selected.
    list->SetSelectedIndex(1, false); // the user picks
    EXPECT_EQ(driver->ReadSwitch(), 1);
    ASSERT_TRUE(cCoreRunner::Post(handle, STATE, {7}));
    // Far more counts than the list is long, so the result is held at the first item instead of
    // wrapping round.
    ASSERT_TRUE(SwitchDelta(handle, -1000));
    EXPECT_EQ(driver->ReadSwitch(), 0) << "a delta moves from the item shown";
}

TEST_F(ListboxDriversTest, SwitchDeltasStepThroughShortAndLongLists)
{
    // With 4 items one count is worth 9 position units: 28 counts make 252, still item 0, and 29
    // make 261, past 256 and so item 1. With 100 items a count is worth a whole item, 256 units,
    // and five of them make 1280.
    struct sCase
    {
        const char *mName;
        int mItems;
        int mCounts;
        int mIndex;
        int mPosition;
    };
    const sCase cases[] = {
        {"4 items, 28 counts", 4, 28, 0, 252},
        {"4 items, 29 counts", 4, 29, 1, 261},
        {"100 items, 1 count", 100, 1, 1, 256},
        {"100 items, 5 counts", 100, 5, 5, 1280},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cListboxWidget *list = MakeList(c.mItems);
        // Selected before the driver exists, so that its position starts from item 0 in every
        // case.
        list->SetSelectedIndex(0, false);
        auto *wrapper =
            new cListboxControlDriverWrapper(list, "Touch Delta List", nullptr, cListboxControlDriverWrapper::SWITCH);
        const UWORD handle = HandleOf("Touch Delta List");
        // Sent one count at a time, so the driver has to keep the part of an item between
        // messages. If it dropped that remainder, the short list would never move.
        for (int i = 0; i < c.mCounts; ++i)
            ASSERT_TRUE(SwitchDelta(handle, 1));
        EXPECT_EQ(wrapper->GetSwitchDriver()->ReadSwitch(), c.mIndex);
        EXPECT_EQ(wrapper->GetSwitchDriver()->GetPosition(), c.mPosition);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->GetSelectedIndex() == c.mIndex; }));
        delete list; // takes the wrapper and its driver along
        // 0xFFFF is the answer for a name that has no object. The next pass uses the same name
        // again, so the old driver must be gone by now.
        EXPECT_EQ(HandleOf("Touch Delta List"), 0xFFFF);
    }
}

TEST_F(ListboxDriversTest, NoSelectionAndNoItems)
{
    cListboxWidget *list = MakeList(3);
    cListboxControlDriverWrapper wrapper(list, "Touch Sparse List", nullptr, cListboxControlDriverWrapper::SWITCH);
    cListboxSwitchDriverQObject *driver = wrapper.GetSwitchDriver();
    list->SetSelectedIndex(2, false);
    list->SetSelectedIndex(-1, false);
    // Clearing the selection does not raise the signal by itself, so the test raises it to make
    // the driver read the list again.
    emit list->SelectedItemChanged(true);
    // No selection is -1, which as a byte is 255. The position follows as 255 * 256 = 0xFF00.
    EXPECT_EQ(driver->ReadSwitch(), 255);
    EXPECT_EQ(driver->GetPosition(), 0xFF00);

    list->RemoveAllItems();
    const UWORD handle = HandleOf("Touch Sparse List");
    // The messages are delivered, as the assertions show, but with no items there is no valid
    // index to hold them to, so the earlier state stays.
    ASSERT_TRUE(cCoreRunner::Post(handle, STATE, {1}));
    ASSERT_TRUE(SwitchDelta(handle, 3));
    EXPECT_EQ(driver->ReadSwitch(), 255) << "no items: nothing taken";
    EXPECT_EQ(driver->GetPosition(), 0xFF00);
    // Gives a selection that might have been queued the chance to run, so the check after it means
    // something.
    QCoreApplication::processEvents();
    EXPECT_EQ(list->GetSelectedIndex(), -1);
}

TEST_F(ListboxDriversTest, ContinuousDriverStepsWholeItemsAndFollowsTheNetwork)
{
    cListboxWidget *list = MakeList(10);
    cListboxControlDriverWrapper wrapper(list, "Touch CC List", nullptr,
                                         cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    cListboxCCDeltaDriverQObject *driver = wrapper.GetDeltaDriver();
    ASSERT_NE(driver, nullptr);
    list->UpdateToPos(0.0f);
    const UWORD handle = HandleOf("Touch CC List");
    // A list of 10 items needs ten counts for a step. The tenth moves the value by a tenth of the
    // range, 65535 / 10 = 6553 in whole numbers.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(cCoreRunner::Post(handle, CC_DELTA, Word(1)));
    EXPECT_EQ(driver->ReadControllerValue(), 0) << "nine counts stay in the remainder";
    ASSERT_TRUE(cCoreRunner::Post(handle, CC_DELTA, Word(1)));
    EXPECT_EQ(driver->ReadControllerValue(), 6553);
    // Ten counts back lead exactly to 0, so stepping up and down leaves no error behind.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(cCoreRunner::Post(handle, CC_DELTA, Word(UWORD(-1))));
    EXPECT_EQ(driver->ReadControllerValue(), 0);

    ASSERT_TRUE(cCoreRunner::Post(handle, CC_VALUE, Word(0xFFFF)));
    // The full 16-bit range maps to positions from 0.0 to 1.0. The position is there as soon as
    // the post returns, while the selected item has to be waited for.
    EXPECT_EQ(list->GetPosition(), 1.0f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->GetSelectedIndex() == 9; }));
    wrapper.PostValue(0);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(list->GetPosition(), 0.0f);
    EXPECT_EQ(driver->ReadControllerTouched(), 0);
}

TEST_F(ListboxDriversTest, ContinuousDriverIgnoresDeltasForOneItemAndStepsLongLists)
{
    cListboxWidget *single = MakeList(1);
    cListboxControlDriverWrapper one(single, "Touch One", nullptr,
                                     cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    single->UpdateToPos(0.0f);
    // With a single item there is nowhere to step to, so even five counts leave the value at 0.
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Touch One"), CC_DELTA, Word(5)));
    EXPECT_EQ(one.GetDeltaDriver()->ReadControllerValue(), 0);

    cListboxWidget *longList = MakeList(200);
    cListboxControlDriverWrapper many(longList, "Touch Many", nullptr,
                                      cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    longList->UpdateToPos(0.0f);
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Touch Many"), CC_DELTA, Word(1)));
    // For 200 items one item is 65535 / 200 = 327 units, and a single count covers it. The list of
    // 10 needed ten counts for one item.
    EXPECT_EQ(many.GetDeltaDriver()->ReadControllerValue(), 0xFFFF / 200) << "one item per count";
}

TEST_F(ListboxDriversTest, TouchHandsTheListToTheSurfaceEncoder)
{
    cTouchTestManager manager;
    cListboxWidget *list = MakeList(4);
    cListboxControlDriverWrapper wrapper(list, "Touch Encoder List", &manager, cListboxControlDriverWrapper::SWITCH);
    // The tests raise the list's signals by hand, in place of a touch, to reach the wrapper's
    // reaction alone.
    emit list->ToggleConnection();
    EXPECT_EQ(manager.GetCurrentWidget(), list);
    // The encoder is tied to the delta parameter and not to the state, so a turn moves the list
    // from where it is.
    EXPECT_EQ(manager.GetValueParameter(), SWITCH_DELTA);
    EXPECT_TRUE(list->IsControlConnected());
    emit list->ConnectionRequested();
    EXPECT_EQ(manager.GetCurrentWidget(), list);
    emit list->DisconnectionRequested();
    EXPECT_EQ(manager.GetCurrentWidget(), nullptr);

    cListboxWidget *ccList = MakeList(4);
    // Made on the heap so that it can be deleted while its list is still alive, which is the case
    // tested at the end.
    auto *ccWrapper = new cListboxControlDriverWrapper(ccList, "Touch Encoder CC", &manager,
                                                       cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    emit ccList->ToggleConnection();
    EXPECT_EQ(manager.GetCurrentWidget(), ccList);
    EXPECT_EQ(manager.GetValueParameter(), CC_DELTA);
    delete ccWrapper; // the driver goes: the manager forgets the list without a link command
    EXPECT_EQ(manager.GetCurrentWidget(), nullptr);
}

TEST_F(ListboxDriversTest, WrapperOfAnUnknownTypeDoesNothing)
{
    cListboxWidget *list = MakeList(2);
    // A value outside the two types used elsewhere here. No driver is made, so the name is never
    // registered, and Link and PostValue have to cope without one.
    cListboxControlDriverWrapper wrapper(list, "Touch Nothing", nullptr,
                                         cListboxControlDriverWrapper::eListboxType(5));
    EXPECT_EQ(wrapper.GetAudioObject(), nullptr);
    wrapper.Link("Touch Probe", STATE, 0);
    wrapper.PostValue(1);
    EXPECT_EQ(HandleOf("Touch Nothing"), 0xFFFF);
}
} // namespace ListboxDriversTestNames
