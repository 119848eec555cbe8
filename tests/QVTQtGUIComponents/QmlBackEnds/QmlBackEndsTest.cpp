// The QML control back ends: their drivers on a running core, the list
// descriptions, and the take-over by a real external-controller manager.
#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/QmlModels/QQmlVariantListModel.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace
{
// Back ends are made as locals of a test body, so they go before the manager and the record that
// their control data points to, which are members of the fixture.
class QmlBackEndsTest : public cDriverCoreTest
{
protected:
    // Builds control data on the fixture's single record, so a second call rewrites what earlier
    // control data still points to. That does no harm while a test passes the same flag each time,
    // as the test with a rotary and a list does.
    cControlData Connectable(bool connectable)
    {
        mInternal = {&mManager, connectable ? int(cControlData::CONTROL_FLAG_EXTERNAL_CONNECT) : 0, 0, nullptr};
        return cControlData(&mInternal);
    }

    cExternalControllerManagerBase mManager;
    cControlData::cControlDataInternal mInternal{};
};

TEST_F(QmlBackEndsTest, ContinuousBackEndOwnsANamedDriverAndForwardsValues)
{
    auto backend = std::make_unique<cQMLContinuousControllerBackend>("Backend Rotary", Connectable(false), 0,
                                                                     0xFFFF, false);
    // HandleOf answers 0xFFFF for a name without a driver, as the check after DestroyDriver shows.
    ASSERT_NE(HandleOf("Backend Rotary"), 0xFFFF);
    // The zero point is the place of 0x8000 within the range: 32768 / 65535 is about 0.5000076.
    // The tolerance of 1e-6 is tight enough to tell that from a plain 0.5.
    EXPECT_NEAR(backend->GetZeroValue(), 0x8000 / 65535.0, 1e-6);
    EXPECT_EQ(backend->property("range").toInt(), 0xFFFF);

    LinkToListener("Backend Rotary", 0x1000);
    ASSERT_TRUE(cCoreRunner::Tick()); // the driver records its first value
    // Drops what the first tick sent, so that Take below returns only what setting 0.5 caused.
    mListener->Clear();
    QSignalSpy changed(backend.get(), &cQMLContinuousControllerBackend::ValuePropertyChanged);
    backend->setProperty("value", 0.5);
    // 0.5 * 65535 is 32767.5, which rounds up to 0x8000. It is read before the next tick, so the
    // back end has to convert at once and not when the core runs.
    EXPECT_EQ(backend->property("network_value").toInt(), 0x8000);
    EXPECT_GE(changed.count(), 1);
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = mListener->Take();
    ASSERT_FALSE(sent.empty());
    // The word travels high byte first. Only the last message is compared, because more than one
    // may have been sent.
    EXPECT_EQ(sent.back().mPayload, (std::vector<UBYTE>{0x80, 0x00}));

    QSignalSpy zero(backend.get(), &cQMLContinuousControllerBackend::zeroValueChanged);
    // With the range starting at 0x8000 the zero point falls on its lower end, (0x8000 - 0x8000) /
    // 0x7FFF = 0. The change is reported through the GUI thread, hence the wait before the
    // property is read.
    backend->setRange(0x8000, 0xFFFF, false);
    ASSERT_TRUE(WaitOnGuiThread([&] { return zero.count() > 0; }));
    EXPECT_DOUBLE_EQ(backend->property("zeroValue").toDouble(), 0.0);

    // The back end outlives its driver here: from now on the getter answers 0, a set is ignored,
    // and the destructor has to cope with a driver that is already gone.
    backend->DestroyDriver();
    EXPECT_EQ(HandleOf("Backend Rotary"), 0xFFFF);
    EXPECT_EQ(backend->GetNetworkValue(), 0);
    backend->setValue(0.3); // no driver: nothing happens
    backend.reset();
}

TEST_F(QmlBackEndsTest, ConnectableBackEndsAskTheManagerWithTheirParameters)
{
    cQMLContinuousControllerBackend rotary("Backend Gain", Connectable(true), 0, 0xFFFF, false);
    QSignalSpy display(&rotary, &cQMLUserControl::displayAsConnectedChanged);
    // The whole exchange with the manager happens inside this call. No events are processed before
    // the checks, so a queued connection would fail them.
    rotary.requestToggleExternalControl();
    EXPECT_EQ(mManager.GetCurrentWidget(), &rotary);
    EXPECT_EQ(mManager.GetCurrentObjectName(), QByteArray("Backend Gain"));
    EXPECT_EQ(mManager.GetValueParameter(), 0x1000);
    EXPECT_EQ(mManager.GetRangeParameter(), 0x1002);
    // The rotary gives its value parameter as the destination too. The list further down gives a
    // separate one, 0x1004 beside its value parameter 0x1001, and 0 for the range.
    EXPECT_EQ(mManager.GetDestinationParameter(), 0x1000);
    EXPECT_TRUE(rotary.IsConnectedToExternalControl());
    EXPECT_TRUE(rotary.property("displayAsConnected").toBool());
    EXPECT_EQ(display.count(), 1);

    // A connectable control shows only what the manager says.
    rotary.requstDisplayAsDisconnectedFromExternalControl();
    EXPECT_TRUE(rotary.IsDisplayedAsConnected());
    QSignalSpy connection(&rotary, &cQMLUserControl::ConnectionChanged);
    rotary.ConnectedToExternalControl();
    EXPECT_EQ(connection.count(), 0) << "a second connection says nothing";

    // Toggling the control that is already connected releases it, and the manager is left with no
    // current widget.
    rotary.requestToggleExternalControl();
    EXPECT_EQ(mManager.GetCurrentWidget(), nullptr);
    EXPECT_FALSE(rotary.IsDisplayedAsConnected());
    // An assertion and not an expectation, because the next line reads the first recorded signal
    // and needs it to exist.
    ASSERT_EQ(connection.count(), 1);
    EXPECT_FALSE(connection[0][0].toBool());

    cQMLListBoxBackend list("Backend Mode", {"A", "B"}, {0, 1}, Connectable(true));
    list.requestToggleExternalControl();
    EXPECT_EQ(mManager.GetCurrentWidget(), &list);
    EXPECT_EQ(mManager.GetValueParameter(), 0x1001);
    EXPECT_EQ(mManager.GetRangeParameter(), 0);
    EXPECT_EQ(mManager.GetDestinationParameter(), 0x1004) << "as deltas";
    list.requestDisconnectExternalControl();
    EXPECT_EQ(mManager.GetCurrentWidget(), nullptr);
    EXPECT_FALSE(list.IsConnectedToExternalControl());
}

TEST_F(QmlBackEndsTest, NotConnectableControlsShowTheirOwnTouchAndNeverAsk)
{
    cQMLContinuousControllerBackend rotary("Backend Pan", Connectable(false), 0, 0xFFFF, false);
    QSignalSpy toggle(&rotary, &cQMLUserControl::ToggleConnection);
    // Without the connect flag the toggle signal is not emitted. The orphan below has the flag but
    // no manager and does emit it, so the flag alone decides.
    rotary.PublicToggleConnection();
    EXPECT_EQ(toggle.count(), 0);
    // With no connection to go by, the control takes the request itself as its display state, in
    // both directions.
    rotary.requstDisplayAsConnectedToExternalControl();
    EXPECT_TRUE(rotary.IsDisplayedAsConnected());
    rotary.requstDisplayAsDisconnectedFromExternalControl();
    EXPECT_FALSE(rotary.IsDisplayedAsConnected());

    // Without a manager a toggle does nothing at all.
    cControlData::cControlDataInternal none{nullptr, int(cControlData::CONTROL_FLAG_EXTERNAL_CONNECT), 0, nullptr};
    cQMLContinuousControllerBackend orphan("Backend Orphan", cControlData(&none), 0, 0xFFFF, false);
    orphan.requestToggleExternalControl();
    EXPECT_FALSE(orphan.IsConnectedToExternalControl());
    QSignalSpy orphanToggle(&orphan, &cQMLUserControl::ToggleConnection);
    orphan.PublicToggleConnection();
    EXPECT_EQ(orphanToggle.count(), 1);
}

TEST_F(QmlBackEndsTest, ListBackEndDescribesTheDriversIndex)
{
    cTraceCollector traces;
    // The values 10, 20 and 30 differ from the indices 0 to 2, so mixing up a value and an index
    // shows.
    cQMLListBoxBackend list("Backend List", {"Off", "Low", "High"}, {10, 20, 30}, Connectable(false));
    auto *model = list.GetDescriptionsModel();
    ASSERT_EQ(model->count(), 3);
    EXPECT_EQ(model->data(model->index(2), QQmlVariantListModel::MODEL_DATA_ROLE).toString(), QString("High"));
    EXPECT_EQ(model->roleNames().value(QQmlVariantListModel::MODEL_DATA_ROLE), QByteArray("modelData"));

    QSignalSpy description(&list, &cQMLListBoxBackend::currentDescriptionChanged);
    list.setProperty("currentIndex", 1);
    ASSERT_TRUE(WaitOnGuiThread([&] { return description.count() > 0; }));
    EXPECT_EQ(list.property("currentDescription").toString(), QString("Low"));
    EXPECT_EQ(list.property("value").toInt(), 20);

    // The driver holds one more value than there are descriptions.
    list.GetDriver()->AddValue(40);
    // Value 40 sits at index 3, while the descriptions end at index 2. The index is accepted all
    // the same, and only the description comes back empty.
    list.setValue(40);
    EXPECT_EQ(list.GetCurrentIndex(), 3);
    FlushGuiEvents();
    // Counted after the flush, so that traces from pending updates are already in the number and
    // the single read below adds exactly one.
    const int before = traces.Count("List box index out of range");
    EXPECT_EQ(list.property("currentDescription").toString(), QString());
    EXPECT_EQ(traces.Count("List box index out of range"), before + 1);

    list.AddItem(50, "Max");
    EXPECT_EQ(model->count(), 4);
    list.Clear();
    EXPECT_EQ(model->count(), 0);
    // An emptied list has -1 as its index, and asking for the description is still allowed and
    // gives an empty string.
    EXPECT_EQ(list.GetCurrentIndex(), -1);
    EXPECT_EQ(list.GetCurrentDescription(), QString());
}

TEST_F(QmlBackEndsTest, ListBackEndDriverGoesWithItsParentOrWithTheBackEnd)
{
    auto parent = std::make_unique<QObject>();
    // Owned by the parent, so the test must not delete it. After the reset the pointer dangles and
    // may not be followed.
    auto *list = new cQMLListBoxBackend("Backend Parented", {"A"}, {1}, Connectable(false), parent.get());
    ASSERT_NE(HandleOf("Backend Parented"), 0xFFFF);
    parent.reset(); // deletes the driver and the back end, in either order
    EXPECT_EQ(HandleOf("Backend Parented"), 0xFFFF);
    (void)list;

    {
        // Without a parent the back end has to take its driver along when the scope ends, or the
        // name would keep its handle.
        cQMLListBoxBackend own("Backend Own", {"A"}, {1}, Connectable(false));
        ASSERT_NE(HandleOf("Backend Own"), 0xFFFF);
    }
    EXPECT_EQ(HandleOf("Backend Own"), 0xFFFF);
}

TEST(QQmlVariantListModel, AppendsClearsAndAnswersOutOfRange)
{
    QQmlVariantListModel model;
    QSignalSpy count(&model, &QQmlVariantListModel::countChanged);
    model.append(QString("one"));
    model.append(2);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.get(1).toInt(), 2);
    // Two rows make index 2 the first one past the end. It and -1 give an invalid QVariant.
    EXPECT_FALSE(model.get(2).isValid());
    EXPECT_FALSE(model.get(-1).isValid());
    EXPECT_FALSE(model.data(model.index(5), QQmlVariantListModel::MODEL_DATA_ROLE).isValid());
    model.clear();
    // Clearing an empty model reports no change: two appends and one effective clear make the
    // three signals counted below.
    model.clear();
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(count.count(), 3);
}
} // namespace
