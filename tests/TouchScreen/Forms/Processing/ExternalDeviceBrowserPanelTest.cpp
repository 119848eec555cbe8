// The wireless device browser panel offscreen at factor 1 and 1.5, over the
// real Shure and Sennheiser UI managers with stand-ins for the rack's two
// managers: visibility by system, the rows and their order, the capacity
// texts, the controls and their questions, what reaches the rack, and the
// associate popup that wraps the panel.
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserPanel.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/HighlightWidget.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/ExternalDeviceAssociatePreampPopupForm.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserOptionsForm.h"
#include "TouchScreen/Forms/Processing/ExternalRFDeviceListItems.h"
#include "TouchScreen/Forms/Processing/SennheiserMediaControlAddDevicePopup.h"

#include "Support/CoreHarness.h"
#include "Support/TextFit.h"
#include "TouchScreen/Forms/Processing/WirelessManagersStandIn.h"
#include "TouchScreen/Forms/Processing/WirelessSocketModel.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace ExternalDeviceBrowserPanelTestDetail
{
namespace DevP = ExternalDeviceProtocol;
namespace SenP = SennheiserMediaControlProtocol;
using cPanel = cExternalDeviceBrowserPanel;
using H = cUIManagerHolder;

// The rack's device object of a slot from 1.
std::string RackDeviceName(int slot)
{
    char name[64];
    std::snprintf(name, sizeof name, DevP::DEVICE_NAME_FORMAT, "", slot);
    return name;
}

// What an assignment message names: node, channel, kind and number.
struct sTie
{
    // Filled by Ties() from the raw message. Channel and kind are single bytes there, while the
    // number is put together from two. Equality compares all four fields, which lets a test
    // compare a whole list of ties in order.
    std::string mNode;
    int mChannel;
    int mKind;
    int mNumber;
    bool operator==(const sTie &o) const
    {
        return mNode == o.mNode && mChannel == o.mChannel && mKind == o.mKind && mNumber == o.mNumber;
    }
};
// Google Test finds this operator through the type's namespace and prints ties as, for example,
// "HOLDER/0/2/5" in place of raw bytes when a comparison fails.
std::ostream &operator<<(std::ostream &out, const sTie &t)
{
    return out << t.mNode << "/" << t.mChannel << "/" << t.mKind << "/" << t.mNumber;
}

// Tests act on both ends. They change bytes on the rack listeners or set up the UI devices
// directly, let the events run, then read either the panel's widgets or the messages the listeners
// received. A test gets its panel from Make() as a page, or takes it from the associate popup;
// mPanel is null until one of these has happened.
class ExternalDeviceBrowserPanelTest : public testing::TestWithParam<double>
{
protected:
    // The socket model comes first and TearDown drops it last. Only rack slots 1 and 2 get a
    // device listener, so messages to a single device can be checked just for UI indexes 0 and 1.
    // A failed assertion here skips the test body but still runs TearDown, which therefore has to
    // cope with a half-built fixture.
    void SetUp() override
    {
        mSockets = std::make_unique<sWirelessSocketModel>(GetParam());
        ASSERT_TRUE(mWireless.Make([this] {
            mRackDevice1 = std::make_unique<cListener>(RackDeviceName(1).c_str(), 0x48);
            mRackDevice2 = std::make_unique<cListener>(RackDeviceName(2).c_str(), 0x48);
        }));
    }
    void TearDown() override
    {
        // The widgets go before the managers whose state they show. mPanel belongs to one of these
        // two trees, so it is cleared and not deleted.
        mPopup.reset();
        mHolder.reset();
        mPanel = nullptr;
        // Objects handed to deleteLater() are destroyed now, while the managers still exist. Left
        // queued, they would be destroyed in some later event loop, after the managers had been
        // dropped.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mWireless.Drop([this] {
            mRackDevice1.reset();
            mRackDevice2.reset();
            mSockets->DropStandIns();
        });
        mSockets.reset();
    }
    // Builds the panel as a page inside a form holder. Tests call it before or after they set up
    // devices and systems, which covers both changes that arrive while the panel is there and
    // state that it finds when it is built. The popup tests do not call it, as the popup brings
    // its own panel.
    void Make()
    {
        mOwner = new cFormBase(FormTestControlData(), nullptr);
        mOwner->resize(Scaled(0, 0, 770, 502).size());
        mPanel = new cPanel(mOwner, *mOwner, mOwner, "Device Browser", true);
        mOwner->AddChildForm(mPanel);
        // The holder takes the page over: nothing here deletes mOwner, and TearDown resets only
        // the holder.
        mHolder.reset(new cFormHolder(FormTestControlData(), mOwner, mOwner->size()));
        mHolder->show();
        mHolder->AboutToShowForm();
        Settle();
    }
    // One pass of the event loop may queue further work, such as a refresh that posts another
    // refresh, so four passes are made. This runs only what is queued for this thread; waiting for
    // messages to cross to or from the rack needs cCoreRunner.
    static void Settle()
    {
        for (int turn = 0; turn < 4; ++turn)
            QCoreApplication::processEvents();
    }
    // Sets the state on the rack's side and waits until the UI manager mirrors it, with Qt events
    // running in the meantime. The last Settle() lets the panel react to the change. A failed
    // assertion leaves only this helper, so the calling test carries on with its next line.
    void SetShure(bool active)
    {
        mRackShure->ChangeByte(DevP::M_SYSTEM_ACTIVE, active ? 1 : 0);
        ASSERT_TRUE(cCoreRunner::WaitFor([&] {
            QCoreApplication::processEvents();
            return mShure->GetShureSystemActive() == active;
        }));
        Settle();
    }
    // The same round trip as SetShure(), for the other maker's manager.
    void SetSennheiser(bool active)
    {
        mRackSennheiser->ChangeByte(SenP::M_SYSTEM_ENABLED, active ? 1 : 0);
        ASSERT_TRUE(cCoreRunner::WaitFor([&] {
            QCoreApplication::processEvents();
            return mSennheiser->IsSystemEnabled() == active;
        }));
        Settle();
    }
    // A Shure receiver as its mirror reports it.
    cUIExternalDevice *Shure(int index, const QString &node, const QString &device, std::initializer_list<int> valid,
                             bool online = true)
    {
        // Indexes count from 0 while rack device names count from 1, so index 0 goes with
        // mRackDevice1.
        cUIExternalDevice *d = mShure->GetExternalDevice(UBYTE(index));
        d->SetDeviceName(device);
        d->SetConnected(online);
        for (int channel : valid)
        {
            // Channels count from 0 as well, but rows show them from 1: {0, 2} gives "Rx1:Vocal"
            // and "Rx3:Vocal".
            d->SetChannelName(UBYTE(channel), QStringLiteral("Vocal"));
            d->SetChannelValidity(UBYTE(channel), true);
        }
        // A device without a node name is not listed, so setting the name last makes a new device
        // appear with its channels and state already filled in.
        d->SetNodeName(node);
        Settle();
        return d;
    }
    cUISennheiserMediaControlDevice *Sennheiser(int index, const QString &id, const QString &device)
    {
        // The init id takes the place of the node name: it fills column 1 of the row and addresses
        // the device in messages. Type valid 1 makes it a receiver; a test that wants an in-ear
        // transmitter sets it back to 0.
        cUISennheiserMediaControlDevice *d = mSennheiser->GetExternalDevice(UBYTE(index));
        d->SetDeviceTypeValid(1);
        d->SetDeviceName(device);
        d->SetInitId(id);
        Settle();
        return d;
    }
    QStringList Rows() const
    {
        QStringList rows;
        // The six columns each row paints, tab-joined.
        for (int n = 0; n < mPanel->GetDeviceList()->Count(); ++n)
        {
            // An item of another type becomes a marker text instead of being skipped, so the
            // comparison in the test fails and shows at which position it sits.
            const auto *row = dynamic_cast<const cExternalRFDeviceListItemBase *>(
                mPanel->GetDeviceList()->GetItemAtIndex(n));
            rows << (row == nullptr ? QStringLiteral("<not a device row>") : row->GetColumnTexts().join('\t'));
        }
        return rows;
    }
    // Column 0 is the running number, 1 the node or init id, 2 the device, 3 the channel, 4 the
    // socket and 5 the state. A row with too few columns gives an empty text here, not an index
    // error.
    QStringList Column(int column) const
    {
        QStringList texts;
        for (const QString &row : Rows())
            texts << row.split('\t').value(column);
        return texts;
    }
    // The row is a position in the sorted list, not a device index: with "FREE" at index 0 and
    // "BUSY" at index 1, row 0 is "BUSY".
    void Select(int row)
    {
        mPanel->GetDeviceList()->SetIndex(row, true);
        Settle();
    }
    QRect Scaled(int x, int y, int w, int h) const
    {
        const double s = GetParam();
        return QRect(int(x * s + 0.5), int(y * s + 0.5), int(w * s + 0.5), int(h * s + 0.5));
    }
    // The point is in pixels from the target's top left corner and is not scaled, so a target has
    // to be more than five pixels wide and high.
    static void Click(QWidget *target)
    {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
    }
    // Shares its name with the helper that sets up a receiver; the arguments tell them apart.
    // Settling first gives posted messages time to arrive, without which a check that nothing was
    // sent could pass too early. The result holds everything received with that method since the
    // listener was made or last cleared.
    std::vector<sReceived> Shure(UWORD method)
    {
        EXPECT_TRUE(cCoreRunner::Settle());
        return mRackShure->ReceivedWithMethod(method);
    }
    // Reads the Sennheiser listener in the same way, so a test can show that one maker was told
    // and the other was not.
    std::vector<sReceived> Senn(UWORD method)
    {
        EXPECT_TRUE(cCoreRunner::Settle());
        return mRackSennheiser->ReceivedWithMethod(method);
    }
    // The Shure ties the rack's manager received, in order.
    std::vector<sTie> Ties()
    {
        std::vector<sTie> ties;
        for (const sReceived &r : Shure(DevP::M_ASSIGN_AUDIO_SOURCE))
        {
            // The offsets below are valid only for a message of full length. One of any other
            // length is left out, so it shows up as a missing tie in the comparison.
            if (r.mPayload.size() != size_t(DevP::ASSIGN_LENGTH))
                continue;
            const auto *node = reinterpret_cast<const char *>(r.mPayload.data());
            // A node name that fills its whole field has no NUL after it, hence the bounded
            // length. The number is sent high byte first: bytes 1 and 2 make 1 * 256 + 2 = 258.
            ties.push_back({std::string(node, strnlen(node, DevP::NODE_NAME_LENGTH)),
                            r.mPayload[DevP::ASSIGN_CHANNEL_OFFSET], r.mPayload[DevP::ASSIGN_KIND_OFFSET],
                            (r.mPayload[DevP::ASSIGN_NUMBER_OFFSET] << 8) | r.mPayload[DevP::ASSIGN_NUMBER_OFFSET + 1]});
        }
        return ties;
    }
    // The index is a position within the group, counted from 0, so the group is chosen first and
    // its events are run before the index is set. This only edits the panel's fields; nothing is
    // assigned until Apply.
    void ChooseSocket(int group, int index)
    {
        mPanel->GetSocketGroupSelect()->SetCurrentIndex(group);
        Settle();
        mPanel->GetSocketDriver()->SetSelectedData(UWORD(index));
        ASSERT_TRUE(cCoreRunner::Settle());
        Settle();
    }
    // The associate popup shown for a channel fed from a VodAzuv socket (its
    // position in the group's list); the channel's send point, or null.
    cAudioSendPoint *ShowPopupOnVodAzuvSocket(size_t index)
    {
        mPopup = std::make_unique<cExternalDeviceAssociatePreampPopupForm>(QStringLiteral("Input Channel"), nullptr,
                                                                           FormTestControlData());
        mPanel = mPopup->GetPanel();
        // An index past the end, or a socket without a send point, gives null before anything is
        // displayed. Callers assert on the result, so a sparse socket model stops the test instead
        // of crashing it.
        const std::vector<cSocketProxy *> sockets = ExternalRFDeviceSockets::InputSockets(cSocket::LOC_VODAZUV_LOCAL);
        cAudioSendPoint *point = index < sockets.size() ? sockets[index]->GetRealSocket()->GetSendPoint() : nullptr;
        if (point == nullptr)
            return nullptr;
        // The source is set before Display(), so the panel already holds the channel's socket when
        // it is shown.
        mPopup->SetChannelSource(point);
        mPopup->Display();
        Settle();
        return point;
    }
    // Visibility is asked relative to the tick itself, so the answer does not depend on whether
    // the page around it is shown. A tick that has no icon widget counts as not shown.
    static bool TickShown(const cHighlightWidget *tick)
    {
        return tick->GetIconWidget() != nullptr && tick->GetIconWidget()->isVisibleTo(tick);
    }

    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<sWirelessSocketModel> mSockets;
    sWirelessManagersStandIn mWireless;
    // This and the other reference members are other names for members of mWireless, not owners.
    // What Make() and Drop() do to those pointers is seen here at once, and mWireless has to be
    // declared before them.
    std::unique_ptr<cListener> &mRackShure = mWireless.mRackShure;
    std::unique_ptr<cListener> &mRackSennheiser = mWireless.mRackSennheiser;
    std::unique_ptr<cListener> mRackDevice1;
    std::unique_ptr<cListener> mRackDevice2;
    tNetObjectPtr<cUIExternalDeviceManager> &mShure = mWireless.mShure;
    tNetObjectPtr<cUISennheiserMediaControlManager> &mSennheiser = mWireless.mSennheiser;
    std::unique_ptr<cFormHolder> mHolder;
    std::unique_ptr<cExternalDeviceAssociatePreampPopupForm> mPopup;
    cFormBase *mOwner = nullptr;
    cPanel *mPanel = nullptr;
};

// The panel is built first with both systems off, so the rows have to appear through live changes.
TEST_P(ExternalDeviceBrowserPanelTest, HiddenWhileNeitherSystemIsOnAndShownWithOnlyThatMakersRows)
{
    Make();
    EXPECT_EQ(mPanel->objectName(), "ExternalDeviceBrowserPanel");
    EXPECT_EQ(mPanel->size(), Scaled(0, 0, 770, 502).size());
    EXPECT_EQ(mPanel->GetDeviceList()->size(), Scaled(0, 0, 750, 240).size());
    EXPECT_EQ(mPanel->GetAssociationPanel()->geometry(), Scaled(225, 365, 320, 130));
    EXPECT_EQ(mPanel->GetSocketGroupSelect()->size(), Scaled(0, 0, 200, 35).size());
    EXPECT_FALSE(mPanel->isVisibleTo(mOwner));

    // Three devices are prepared while both systems are off: one with two valid channels, one
    // without a node name and one of the other maker. Once Shure alone is on, only the first may
    // give rows, one for each valid channel.
    Shure(0, "NODE-A", "ULXD4Q", {0, 2});
    Shure(1, QString(), "NoNode", {0});
    Sennheiser(0, "EM6000-1", "Senn Rx");
    SetShure(true);
    EXPECT_TRUE(mPanel->isVisibleTo(mOwner));
    EXPECT_TRUE(TickShown(mPanel->GetShureTick()));
    EXPECT_FALSE(TickShown(mPanel->GetSennheiserTick()));
    EXPECT_FALSE(mPanel->GetAddSennheiserButton()->isEnabled());
    // A row's fields are its number, node, device, channel, socket and state; "-" stands for a
    // channel without a socket.
    EXPECT_EQ(Rows(), (QStringList{"  1)\tNODE-A\tULXD4Q\tRx1:Vocal\t-\tOnline",
                                   "  2)\tNODE-A\tULXD4Q\tRx3:Vocal\t-\tOnline"}))
        << "a device without a node name is never listed";
    const auto misfits = TextFit::Check(mPanel, QStringLiteral("Device Browser"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();

    // Both systems are off for a moment between these two calls, so the panel has to come back as
    // well as change its rows.
    SetShure(false);
    SetSennheiser(true);
    EXPECT_TRUE(mPanel->GetAddSennheiserButton()->isEnabled());
    EXPECT_EQ(Column(1), QStringList{"EM6000-1"});
    SetSennheiser(false);
    EXPECT_FALSE(mPanel->isVisibleTo(mOwner));
}

// The names mix upper and lower case on purpose. Compared by character code, "N2" would come
// before "n1", and "MIC 3" before "mic 2".
TEST_P(ExternalDeviceBrowserPanelTest, RowsSortCaseInsensitivelyAndStablyShureBeforeSennheiser)
{
    Shure(0, "n3", "MIC 3", {0});
    Shure(1, "n1", "mic 2", {0});
    Shure(2, "N2", "MIC 1", {0});
    Shure(3, "n4", "Same", {0});
    Sennheiser(0, "s0", "Same");
    SetShure(true);
    SetSennheiser(true);
    Make();
    EXPECT_EQ(Column(1), (QStringList{"n1", "N2", "n3", "n4", "s0"}));
    QSignalSpy changed(mPanel, &cPanel::DeviceListSortOrderingChanged);
    mPanel->SetDeviceListOrdering(cPanel::ORDER_DEVICE);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Column(2), (QStringList{"MIC 1", "mic 2", "MIC 3", "Same", "Same"}));
    // The two devices called "Same" are the Shure one at index 3 and the Sennheiser one at index
    // 0. Shure rows are listed first, so a stable sort leaves n4 ahead of s0 despite its higher
    // index.
    EXPECT_EQ(Column(1).mid(3), (QStringList{"n4", "s0"})) << "equal names keep slot order";
    mPanel->SetDeviceListOrdering(cPanel::ORDER_DEVICE);
    EXPECT_EQ(changed.count(), 1) << "an unchanged order does nothing";
}

TEST_P(ExternalDeviceBrowserPanelTest, AStoredSortModeIsFollowedWithoutWritingAndAMenuChoiceIsWrittenOnce)
{
    Shure(0, "b-node", "Z", {0});
    Shure(1, "a-node", "Y", {0});
    SetShure(true);
    Make();
    EXPECT_EQ(mPanel->GetOptionsForm()->GetDeviceListOrder(), cPanel::ORDER_NODE);
    // Plays a mode stored on the rack's side and waits until the panel has taken it over. The
    // options form is checked too, as its switches have to follow without reporting the change as
    // a user's choice.
    const auto storedAs = [&](UBYTE mode, cPanel::eDeviceListOrder order) {
        mSockets->mSurfacePreferences->ChangeByte(PREF_RF_DEVICE_LIST_SORT_MODE, mode);
        ASSERT_TRUE(cCoreRunner::WaitFor([&] {
            QCoreApplication::processEvents();
            return mPanel->GetDeviceListOrder() == order;
        })) << int(mode);
        EXPECT_EQ(mPanel->GetOptionsForm()->GetDeviceListOrder(), order);
    };
    storedAs(1, cPanel::ORDER_DEVICE);
    EXPECT_EQ(Column(2), (QStringList{"Y", "Z"}));
    // The order is by device at this point, so falling back to node is a real change that the wait
    // can see.
    storedAs(7, cPanel::ORDER_NODE);
    EXPECT_EQ(Column(1), (QStringList{"a-node", "b-node"})) << "an unknown mode sorts by node";
    // A write-back would travel as a message, so it gets time to arrive before the list is found
    // empty.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mSockets->mSurfacePreferences->ReceivedWithMethod(PREF_RF_DEVICE_LIST_SORT_MODE).empty())
        << "a stored mode is never written back";

    // The choice goes from the switch through the form's signal to the panel and on to the
    // preferences. Exactly one message shows that panel and form do not send the change round in a
    // circle.
    Click(mPanel->GetOptionsForm()->GetOrderButton(cPanel::ORDER_CHANNEL));
    EXPECT_EQ(mPanel->GetDeviceListOrder(), cPanel::ORDER_CHANNEL);
    ASSERT_TRUE(cCoreRunner::Settle());
    const auto written = mSockets->mSurfacePreferences->ReceivedWithMethod(PREF_RF_DEVICE_LIST_SORT_MODE);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].mPayload, std::vector<UBYTE>{UBYTE(cPanel::ORDER_CHANNEL)});
}

TEST_P(ExternalDeviceBrowserPanelTest, CapacityTextsFollowBothManagers)
{
    SetShure(true);
    SetSennheiser(true);
    Make();
    EXPECT_FALSE(mPanel->GetCapacityText()->isVisibleTo(mPanel));
    // A null text means that the line is hidden. The order of the cases matters: the text has to
    // change twice while it is shown, and the last case has to take it away again.
    struct sCase
    {
        bool mShure;
        bool mSennheiser;
        const char *mText;
    };
    const sCase cases[] = {
        {true, true, "Device capacity exceeded!    Try pressing \"Unassign All Offline\" to make room"},
        {true, false, "Shure device capacity exceeded!    Try pressing \"Unassign All Offline\" to make room"},
        {false, true, "Sennheiser capacity reached!    Try pressing \"Clear Offline Devices\" to make room"},
        {false, false, nullptr}};
    for (const sCase &c : cases)
    {
        // The racks report their capacities; the UI managers pass them on.
        mRackShure->ChangeByte(DevP::M_DEVICE_CAPACITY_EXCEEDED, c.mShure ? 1 : 0);
        mRackSennheiser->ChangeByte(SenP::M_CAPACITY_FULL, c.mSennheiser ? 1 : 0);
        // The two flags come through separate managers and may arrive one after the other, so the
        // wait covers both. Checking after the first would see the text of an in-between state.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] {
            QCoreApplication::processEvents();
            return mShure->GetDeviceCapacityExceeded() == c.mShure &&
                   mSennheiser->GetDeviceCapacityExceeded() == c.mSennheiser;
        }));
        Settle();
        EXPECT_EQ(mPanel->GetCapacityText()->isVisibleTo(mPanel), c.mText != nullptr) << c.mShure << c.mSennheiser;
        if (c.mText != nullptr)
            EXPECT_EQ(mPanel->GetCapacityText()->GetText(), c.mText);
    }
}

TEST_P(ExternalDeviceBrowserPanelTest, LocateGoesOnlyToASelectedOnlineShureRow)
{
    // Indexes 0 and 1 are used because those are the two devices with a listener on the rack's
    // side. The second is set up as offline.
    Shure(0, "A", "On", {0});
    Shure(1, "B", "Off", {0}, false);
    SetShure(true);
    Make();
    EXPECT_FALSE(mPanel->GetLocateButton()->isEnabled()) << "no row selected";
    Select(0);
    ASSERT_TRUE(mPanel->GetLocateButton()->isEnabled());
    Click(mPanel->GetLocateButton());
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> located = mRackDevice1->ReceivedWithMethod(DevP::D_LOCATE);
    ASSERT_EQ(located.size(), 1u);
    EXPECT_EQ(located[0].mPayload, std::vector<UBYTE>{1}) << "the opposite of its present state";
    Select(1);
    EXPECT_EQ(Column(5).value(1), "Offline");
    // The check is on what reaches the rack, so it holds whether the button is disabled for this
    // row or the press is ignored.
    Click(mPanel->GetLocateButton());
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mRackDevice2->ReceivedWithMethod(DevP::D_LOCATE).empty()) << "an offline device is left alone";
    // Back to the online row first, so that the button is enabled and its going off can only come
    // from the system being switched off.
    Select(0);
    ASSERT_TRUE(mPanel->GetLocateButton()->isEnabled());
    SetShure(false);
    EXPECT_FALSE(mPanel->GetLocateButton()->isEnabled()) << "no locate while the system is off";
}

TEST_P(ExternalDeviceBrowserPanelTest, QuestionsActOnYesOnlyAndClearAsksNothing)
{
    SetShure(true);
    SetSennheiser(true);
    Make();
    // Clearing offline devices is sent to both makers at once, without a popup in between.
    Click(mPanel->GetClearOfflineButton());
    EXPECT_EQ(Shure(DevP::M_CLEAR_OFFLINE_AND_UNCONNECTED).size(), 1u);
    EXPECT_EQ(Senn(SenP::M_CLEAR_UNCONNECTED).size(), 1u);

    Click(mPanel->GetUnassignAllOfflineButton());
    // A QPointer turns null when its object is deleted, which is how the test sees that the second
    // press replaced the first popup rather than hiding it.
    QPointer<cPopupMessage> first = mPanel->GetQuestion(cPanel::QUESTION_UNASSIGN_ALL_OFFLINE);
    Click(mPanel->GetUnassignAllOfflineButton());
    EXPECT_TRUE(first.isNull()) << "the older popup is gone";
    // Counts the popups among the panel's layered widgets, so an older one left registered there
    // would make two.
    int popups = 0;
    for (const sLayeredWidgetDetail &detail : mPanel->LocalLayeredWidgets())
        popups += qobject_cast<cPopupMessage *>(detail.mWidget) != nullptr ? 1 : 0;
    EXPECT_EQ(popups, 1);
    cPopupMessage *question = mPanel->GetQuestion(cPanel::QUESTION_UNASSIGN_ALL_OFFLINE);
    // The answer is handed straight to the panel's handler together with the popup it belongs to;
    // the popup tells the handler which question was answered. No comes first, so the Yes that
    // follows also shows that the question can still be answered after it.
    mPanel->PopupResult(question, MESSAGE_RESULT_NEGATIVE);
    EXPECT_TRUE(Shure(DevP::M_UNASSIGN_UNCONNECTED_DEVICES).empty()) << "No does nothing";
    mPanel->PopupResult(question, MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(Shure(DevP::M_UNASSIGN_UNCONNECTED_DEVICES).size(), 1u);
    EXPECT_EQ(Senn(SenP::M_UNASSIGN_UNCONNECTED).size(), 1u);

    Click(mPanel->GetUnassignAllButton());
    mPanel->PopupResult(mPanel->GetQuestion(cPanel::QUESTION_UNASSIGN_ALL), MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(Shure(DevP::M_UNASSIGN_ALL_SOURCES).size(), 1u);
    EXPECT_EQ(Senn(SenP::M_UNASSIGN_ALL).size(), 1u);

    // The enabled Shure tile asks before it switches the system off.
    QTest::mousePress(mPanel->GetShureTile()->findChild<cColouredWidget *>("ShureTilePress"), Qt::LeftButton);
    Settle();
    // One press on the tile is enough to bring up the question, and nothing has been posted yet:
    // the message is counted only after the answer.
    cPopupMessage *disable = mPanel->GetQuestion(cPanel::QUESTION_DISABLE_SHURE);
    ASSERT_NE(disable, nullptr);
    EXPECT_TRUE(disable->IsDisplaying());
    mPanel->PopupResult(disable, MESSAGE_RESULT_POSITIVE);
    const auto posted = Shure(DevP::M_SET_SYSTEM_ACTIVE);
    ASSERT_EQ(posted.size(), 1u);
    // The single byte is the wanted state, 0 for off. The other maker's manager must receive
    // nothing, as the question concerns Shure alone.
    EXPECT_EQ(posted[0].mPayload, std::vector<UBYTE>{0});
    EXPECT_TRUE(Senn(SenP::M_SET_SYSTEM_ENABLED).empty());

    // A system switched off closes a shown question.
    Click(mPanel->GetUnassignAllButton());
    ASSERT_TRUE(mPanel->GetQuestion(cPanel::QUESTION_UNASSIGN_ALL)->IsDisplaying());
    SetSennheiser(false);
    EXPECT_FALSE(mPanel->GetQuestion(cPanel::QUESTION_UNASSIGN_ALL)->IsDisplaying());
}

TEST_P(ExternalDeviceBrowserPanelTest, UnassignedApplyRemovesTheRowsTieInThirteenBytes)
{
    // Channel index 1 is shown as "Rx2" in the title below.
    cUIExternalDevice *device = Shure(4, "RX4", "Quad", {1});
    // A mix output is no socket's: outside every socket group.
    device->SetAudioSource(1, sAudioSource{SOURCE_MONO_GROUP, 0, 0});
    SetShure(true);
    Make();
    Select(0);
    EXPECT_EQ(mPanel->GetAssociationTitle(), "Associate Quad Rx2:Vocal with Socket");
    EXPECT_EQ(mPanel->GetSocketGroupIndex(), 0) << "a source outside every group shows Unassigned";
    Settle();
    ASSERT_TRUE(mPanel->GetApplyButton()->isEnabled()) << "the row's tie differs from Unassigned";
    Click(mPanel->GetApplyButton());
    const auto sent = Shure(DevP::M_ASSIGN_AUDIO_SOURCE);
    // back() on an empty list is undefined, so the test stops here if nothing was sent.
    ASSERT_FALSE(sent.empty());
    const std::vector<UBYTE> &payload = sent.back().mPayload;
    ASSERT_EQ(payload.size(), size_t(DevP::ASSIGN_LENGTH));
    // The message starts with the node name, so its first byte is the "R" of "RX4". Removing a tie
    // is sent as an ordinary assignment whose kind is the muted channel; there is no message of
    // its own for it.
    EXPECT_EQ(payload[0], 'R');
    EXPECT_EQ(payload[DevP::ASSIGN_CHANNEL_OFFSET], 1);
    EXPECT_EQ(payload[DevP::ASSIGN_KIND_OFFSET], SOURCE_MUTED_CHANNEL);
}

TEST_P(ExternalDeviceBrowserPanelTest, BurstsOfRefreshesRunTheDirtyTestOnce)
{
    Shure(0, "A", "On", {0});
    SetShure(true);
    Make();
    // The count is compared with its value before the burst, because building the panel may
    // already have run the test. The five calls are made without running events in between, so
    // they have to collapse into one queued run. A sum of exactly one more also fails if no run
    // happens.
    const int before = mPanel->GetDirtyTestCount();
    for (int n = 0; n < 5; ++n)
        mPanel->UpdateInfoToCurrentDevice();
    Settle();
    EXPECT_EQ(mPanel->GetDirtyTestCount(), before + 1);
}

TEST_P(ExternalDeviceBrowserPanelTest, TopologyThreeMakesFourGroupsUnselectable)
{
    SetShure(true);
    Make();
    // The list is compared in order here, while the loop below checks each group by its number.
    EXPECT_EQ(cPanel::GetDisabledSelections(eZorvaneConnection(3)), (QList<UBYTE>{9, 4, 5, 11}));
    // The slot is found by name at run time, so renaming it breaks this test without a compile
    // error. Panel and test share a thread, so the call is direct and its effect can be checked on
    // the next line without settling.
    QMetaObject::invokeMethod(mPanel, "TopologyChanged", Q_ARG(eZorvaneConnection, eZorvaneConnection(3)));
    cListboxWidget *groups = mPanel->GetSocketGroupSelect()->GetUserControl();
    for (int group = 0; group < cPanel::NUMBER_OF_SOCKET_GROUPS; ++group)
        EXPECT_EQ(groups->IsItemInactive(group), group == 4 || group == 5 || group == 9 || group == 11) << group;
    EXPECT_EQ(groups->GetItemDescriptionAtIndex(9), "VodAzuv I/O Port 2");
    EXPECT_EQ(groups->GetItemDescriptionAtIndex(11), "Main Zorvane");
}

TEST_P(ExternalDeviceBrowserPanelTest, TheAssociatePopupClosesOnceAndIgnoresTouchesInside)
{
    SetShure(true);
    mPopup = std::make_unique<cExternalDeviceAssociatePreampPopupForm>(QStringLiteral("Input Channel"), nullptr,
                                                                       FormTestControlData());
    EXPECT_EQ(mPopup->objectName(), "ExternalDeviceAssociatePreampPopupForm");
    EXPECT_EQ(mPopup->size(), Scaled(0, 0, 780, 552).size());
    EXPECT_EQ(mPopup->GetPanel()->geometry(), Scaled(10, 45, 770, 502));
    EXPECT_EQ(mPopup->GetTitle()->GetText(), "Associate External RF Device");
    EXPECT_EQ(mPopup->GetCloseButton()->GetLabelText(), "Close");
    EXPECT_FALSE(mPopup->GetPanel()->GetCancelButton()->isVisibleTo(mPopup->GetPanel())) << "browser mode only";
    // The spy stays connected through both rounds of opening, so its count adds up: 1 after the
    // first close, 2 after the second.
    QSignalSpy closed(mPopup.get(), &cExternalDeviceAssociatePreampPopupForm::PopupClosed);
    mPopup->Display();
    EXPECT_TRUE(mPopup->IsDisplaying());
    const auto misfits = TextFit::Check(mPopup.get(), QStringLiteral("Associate popup"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    mPopup->ExternalCloseRequest(mPopup->GetPopupRect().center());
    EXPECT_TRUE(mPopup->IsDisplaying()) << "a touch inside does nothing";
    Click(mPopup->GetCloseButton());
    EXPECT_FALSE(mPopup->IsDisplaying());
    EXPECT_FALSE(mPopup->isVisible());
    // The popup is already closed, so this second Close() must not report again.
    mPopup->Close();
    EXPECT_EQ(closed.count(), 1);
    mPopup->Display();
    // Twenty pixels right of and below the popup's corner is outside it at either factor.
    mPopup->ExternalCloseRequest(mPopup->GetPopupRect().bottomRight() + QPoint(20, 20));
    EXPECT_FALSE(mPopup->isVisible()) << "a touch outside closes the whole popup";
    EXPECT_EQ(closed.count(), 2);
}

// The setup menu of the panel in the associate popup is the popup's: with
// the setup switch on its overlay covers the whole popup, the title and
// "Close" too, and its options centre on the popup, not on the panel.
TEST_P(ExternalDeviceBrowserPanelTest, TheAssociatePopupOwnsTheSetupMenuOfItsPanel)
{
    SetShure(true);
    mPopup = std::make_unique<cExternalDeviceAssociatePreampPopupForm>(QStringLiteral("Input Channel"), nullptr,
                                                                       FormTestControlData());
    cPanel *panel = mPopup->GetPanel();
    cFormContextMenu *menu = panel->GetSetupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(mPopup->GetContextMenu(), menu);
    EXPECT_EQ(panel->GetContextMenu(), nullptr) << "the panel has no menu of its own";
    EXPECT_EQ(menu->parentWidget(), mPopup.get());
    EXPECT_TRUE(menu->GetMenuPanel()->isAncestorOf(panel->GetOptionsForm()));
    mPopup->Display();
    cColouredWidget *overlay = menu->GetColouredWidget();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parentWidget(), mPopup.get());
    // Overlay, title, button and panel do not all share a parent, so each rectangle is mapped into
    // the popup's coordinates before they are compared.
    const QRect covered(overlay->mapTo(mPopup.get(), QPoint(0, 0)), overlay->size());
    for (QWidget *widget : {static_cast<QWidget *>(mPopup->GetTitle()), static_cast<QWidget *>(mPopup->GetCloseButton()),
                            static_cast<QWidget *>(panel)})
        EXPECT_TRUE(covered.contains(QRect(widget->mapTo(mPopup.get(), QPoint(0, 0)), widget->size())))
            << qPrintable(widget->objectName());
    const QRect options(menu->GetMenuPanel()->mapTo(mPopup.get(), QPoint(0, 0)), menu->GetMenuPanel()->size());
    // Rectangle centres are whole pixels, so rounding alone can move each one a little. The
    // Manhattan length adds the distances across and down, which allows one pixel in each
    // direction.
    const QPoint off = options.center() - mPopup->rect().center();
    EXPECT_LE(off.manhattanLength(), 2) << "centred on the popup, off by " << off.x() << ", " << off.y();
}

// In browser mode the menu is the page's, the panel's owner, alike.
TEST_P(ExternalDeviceBrowserPanelTest, TheOwnerPageHoldsTheSetupMenuInBrowserMode)
{
    // With Make() the panel's owner is the page, so the page takes the role that the popup has in
    // the test above: it holds the menu and is the parent of the overlay.
    SetShure(true);
    Make();
    cFormContextMenu *menu = mPanel->GetSetupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(mOwner->GetContextMenu(), menu);
    EXPECT_EQ(mPanel->GetContextMenu(), nullptr);
    EXPECT_EQ(menu->GetColouredWidget()->parentWidget(), mOwner);
}

TEST_P(ExternalDeviceBrowserPanelTest, ARowShowsItsSocketAndCancelDropsAnUnappliedEdit)
{
    // Index 2 is the third socket, which the row shows as "3". The check that follows makes sure a
    // real source was found, as a muted one means that no socket is assigned.
    const sAudioSource third = sWirelessSocketModel::SocketSource(cSocket::LOC_VODAZUV_LOCAL, 2);
    ASSERT_NE(third.mSourceType, SOURCE_MUTED_CHANNEL) << "the sockets are there";
    Shure(0, "RX1", "ULXD", {0})->SetAudioSource(0, third);
    SetShure(true);
    Make();
    EXPECT_EQ(Column(4), QStringList{"VodAzuv Socket: 3"});
    Select(0);
    // Three views of the same choice: the panel's stored group and index, and the group shown in
    // the select widget. Here they agree; in the popup they can differ.
    EXPECT_EQ(mPanel->GetSocketGroupIndex(), 1);
    EXPECT_EQ(mPanel->GetSocketIndex(), 2);
    EXPECT_EQ(mPanel->GetSocketGroupSelect()->CurrentIndex(), 1);
    EXPECT_TRUE(mPanel->GetSocketField()->isVisibleTo(mPanel));
    EXPECT_FALSE(mPanel->GetApplyButton()->isEnabled()) << "nothing edited";
    EXPECT_FALSE(mPanel->GetCancelButton()->isEnabled());

    // Group 1 stays and only the socket moves from index 2 to 5, which is enough to enable both
    // buttons.
    ChooseSocket(1, 5);
    EXPECT_TRUE(mPanel->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mPanel->GetCancelButton()->isEnabled());
    Click(mPanel->GetCancelButton());
    EXPECT_EQ(mPanel->GetSocketDriver()->GetSelectedData(), 2) << "back to the row's own socket";
    EXPECT_FALSE(mPanel->GetApplyButton()->isEnabled());
    // Neither the edit nor Cancel may send anything; only Apply does.
    EXPECT_TRUE(Ties().empty());

    // "Unassigned" hides the socket field.
    ChooseSocket(0, 0);
    // Label and field are checked separately, as each is a widget of its own.
    EXPECT_FALSE(mPanel->GetSocketField()->isVisibleTo(mPanel));
    EXPECT_FALSE(mPanel->GetSocketLabel()->isVisibleTo(mPanel));
}

TEST_P(ExternalDeviceBrowserPanelTest, TheBrowserPageShowsTheSocketNumberInTheTouchScreensValueFont)
{
    Shure(0, "RX1", "ULXD", {0})->SetAudioSource(0, sWirelessSocketModel::SocketSource(cSocket::LOC_VODAZUV_LOCAL, 2));
    SetShure(true);
    Make();
    Select(0);
    cValueWidget *field = mPanel->GetSocketField();
    // The field may become visible later than Select() returns, so the test waits for it before
    // looking inside.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return field->isVisibleTo(mPanel); }));
    const auto *number = field->findChild<cTextDisplay *>();
    ASSERT_NE(number, nullptr) << "the field shows no number";
    // The field shows the index plus one: 2 becomes "3".
    EXPECT_EQ(number->GetText(), QStringLiteral("3"));
    EXPECT_EQ(number->GetFontStyle().mFont, cTouchScreenFontManager::Instance()->mValueStyle.mFont);
}

// Two rows compete for one socket. The question comes up because the chosen socket already feeds
// the first row, and both answers are tried in turn.
TEST_P(ExternalDeviceBrowserPanelTest, ASocketHeldElsewhereMovesOnlyAfterYesHolderFirst)
{
    const sAudioSource first = sWirelessSocketModel::SocketSource(cSocket::LOC_VODAZUV_LOCAL, 0);
    Shure(0, "HOLDER", "A", {0})->SetAudioSource(0, first);
    Shure(1, "TAKER", "B", {1});
    SetShure(true);
    Make();
    // Rows are selected by position below, so the test stops if the order is not as expected.
    ASSERT_EQ(Column(1), (QStringList{"HOLDER", "TAKER"}));
    Select(1);
    ChooseSocket(1, 0);
    ASSERT_TRUE(mPanel->GetApplyButton()->isEnabled());
    Click(mPanel->GetApplyButton());
    cPopupMessage *move = mPanel->GetQuestion(cPanel::QUESTION_MOVE_ASSOCIATION);
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(move->IsDisplaying());
    mPanel->PopupResult(move, MESSAGE_RESULT_NEGATIVE);
    EXPECT_TRUE(Ties().empty()) << "No changes nothing";

    // Apply is pressed again because the first question was answered with No; the edit is still
    // there, so a new question comes up.
    Click(mPanel->GetApplyButton());
    mPanel->PopupResult(mPanel->GetQuestion(cPanel::QUESTION_MOVE_ASSOCIATION), MESSAGE_RESULT_POSITIVE);
    // The holder is released first, with the muted kind and number 0, and only then does the taker
    // get the socket. In the other order the socket would be tied to two receivers for a moment.
    EXPECT_EQ(Ties(), (std::vector<sTie>{{"HOLDER", 0, SOURCE_MUTED_CHANNEL, 0},
                                         {"TAKER", 1, int(first.mSourceType), int(first.mSourceNumber)}}));

    // The row's own socket does nothing.
    mRackShure->Clear();
    // Raising a new question deletes the older popup, so a pointer that is still set proves that
    // Apply asked nothing.
    QPointer<cPopupMessage> asked = mPanel->GetQuestion(cPanel::QUESTION_MOVE_ASSOCIATION);
    Select(0);
    ChooseSocket(1, 0);
    // Called by name because the Apply button is disabled when the fields match the row, so a
    // click would not reach the slot.
    QMetaObject::invokeMethod(mPanel, "ApplyPressed");
    Settle();
    EXPECT_TRUE(Ties().empty());
    EXPECT_FALSE(asked.isNull()) << "no new question";
    EXPECT_EQ(mPanel->GetQuestion(cPanel::QUESTION_MOVE_ASSOCIATION), asked.data());
}

TEST_P(ExternalDeviceBrowserPanelTest, ASennheiserRowTiesItsOnlyChannelByInitId)
{
    Sennheiser(0, "EM-77", "Lead");
    SetSennheiser(true);
    Make();
    // The device has one row although none of its channels was given a source; it stands for
    // channel 0, shown as "Rx1".
    ASSERT_EQ(Rows().size(), 1) << "channels 1 to 3 never carry a source";
    Select(0);
    EXPECT_EQ(mPanel->GetAssociationTitle(), "Associate Lead Rx1:Lead with Socket");
    // Group 2 holds the surface's local sockets and index 1 is the second of them, the same one
    // looked up below for comparison.
    ChooseSocket(2, 1);
    Click(mPanel->GetApplyButton());
    const auto sent = Senn(SenP::M_SET_AUDIO_SOURCE);
    ASSERT_EQ(sent.size(), 1u);
    const sAudioSource second = sWirelessSocketModel::SocketSource(cSocket::LOC_SURFACE_LOCAL, 1);
    // Read as a C string from the start of the message, so this also relies on the NUL after the
    // id. The number's low byte is the second of its two bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(sent[0].mPayload.data())), "EM-77");
    EXPECT_EQ(sent[0].mPayload[SenP::SET_SOURCE_KIND_OFFSET], UBYTE(second.mSourceType));
    EXPECT_EQ(sent[0].mPayload[SenP::SET_SOURCE_NUMBER_OFFSET + 1], UBYTE(second.mSourceNumber));
}

TEST_P(ExternalDeviceBrowserPanelTest, TheAddButtonShowsOneAddDevicePopupAndTheMenuHoldsTheSortChoice)
{
    SetSennheiser(true);
    Make();
    EXPECT_EQ(mPanel->GetAddDevicePopup(), nullptr) << "made on the first press";
    Click(mPanel->GetAddSennheiserButton());
    cSennheiserMediaControlAddDevicePopup *popup = mPanel->GetAddDevicePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_TRUE(popup->isVisible());
    // Closing only hides the popup. The next press has to show the same object again, which the
    // pointer comparison below checks.
    popup->CloseButtonPressed();
    EXPECT_FALSE(popup->IsDisplaying());
    Click(mPanel->GetAddSennheiserButton());
    EXPECT_EQ(mPanel->GetAddDevicePopup(), popup);
    EXPECT_TRUE(popup->IsDisplaying());

    cExternalDeviceBrowserOptionsForm *options = mPanel->GetOptionsForm();
    ASSERT_NE(options, nullptr);
    auto *caption = options->findChild<cTextDisplay *>(QStringLiteral("DeviceListSortingOptionLabel"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetText(), "Sort device list by");
}

TEST_P(ExternalDeviceBrowserPanelTest, ThePopupGivesItsFixedSocketToTheChosenRow)
{
    Shure(0, "FREE", "A", {0});
    Shure(1, "BUSY", "B", {0})->SetAudioSource(0, sWirelessSocketModel::SocketSource(cSocket::LOC_VODAZUV_LOCAL, 7));
    SetShure(true);
    // The channel is fed from socket index 4 and "BUSY" holds index 7, so the popup's socket is
    // free while one of the rows is not.
    cAudioSendPoint *point = ShowPopupOnVodAzuvSocket(4);
    ASSERT_NE(point, nullptr);
    cPanel *panel = mPanel;
    EXPECT_EQ(panel->GetSocketGroupIndex(), 1);
    EXPECT_EQ(panel->GetSocketIndex(), 4);
    EXPECT_FALSE(panel->GetSocketGroupSelect()->isEnabled()) << "the socket is fixed";
    const auto *number = panel->GetSocketField()->findChild<cTextDisplay *>();
    ASSERT_NE(number, nullptr) << "the popup's field shows no socket";
    EXPECT_FALSE(number->GetText().isEmpty());
    // The font is expected to differ in origin from the browser page, where the same field uses
    // the touch screen's value style.
    EXPECT_EQ(number->GetFontStyle().mFont, cFontManager::Instance()->GetDefaultLabelStyle().mFont)
        << "the popup shows the socket in the widget library's font";

    ASSERT_EQ(Column(1), (QStringList{"BUSY", "FREE"}));
    Select(1);
    EXPECT_EQ(panel->GetSocketIndex(), 4) << "choosing a row keeps the popup's socket";
    // "FREE" feeds nothing and no other row holds the socket, so Apply sends the tie at once,
    // without a question. Kind and number come from the channel's send point.
    QMetaObject::invokeMethod(panel, "ApplyPressed");
    Settle();
    EXPECT_EQ(Ties(), (std::vector<sTie>{{"FREE", 0, int(point->GetSourceType()), int(point->GetSourceNumber())}}));
    // Forgets the tie just sent, so the empty list below speaks only for the second row.
    mRackShure->Clear();

    // A row that already feeds another socket asks first.
    Select(0);
    QMetaObject::invokeMethod(panel, "ApplyPressed");
    Settle();
    ASSERT_NE(panel->GetQuestion(cPanel::QUESTION_MOVE_ASSOCIATION), nullptr);
    EXPECT_TRUE(panel->GetQuestion(cPanel::QUESTION_MOVE_ASSOCIATION)->IsDisplaying());
    EXPECT_TRUE(Ties().empty());
}

// An in-ear transmitter's row shows "Unassigned" without losing the popup's
// socket: the next receiver row shows that socket again, and Apply there asks
// to move the row's tie instead of removing it.
TEST_P(ExternalDeviceBrowserPanelTest, AnInvalidRowInThePopupKeepsTheChannelsSocketForTheNextRow)
{
    Shure(0, "BUSY", "B", {0})->SetAudioSource(0, sWirelessSocketModel::SocketSource(cSocket::LOC_VODAZUV_LOCAL, 7));
    cUISennheiserMediaControlDevice *transmitter = Sennheiser(0, "SR-1", "Ears");
    // The helper set the type to a receiver; 0 turns it into the transmitter whose state column
    // reads "IEM Tx".
    transmitter->SetDeviceTypeValid(0);
    transmitter->SetConnected(true);
    SetShure(true);
    SetSennheiser(true);
    cAudioSendPoint *point = ShowPopupOnVodAzuvSocket(2);
    ASSERT_NE(point, nullptr);
    cPanel *panel = mPanel;
    ASSERT_EQ(Column(1).size(), 2);
    // value() gives an empty text for a row that is not there, so a short list fails these checks
    // instead of reading past its end.
    ASSERT_EQ(Column(1).value(0), "BUSY");
    ASSERT_EQ(Column(5).value(1), "IEM Tx") << Rows().join('\n').toStdString();

    Select(1);
    EXPECT_EQ(panel->GetAssociationTitle(), "Invalid Receiver Device");
    // The shown group is 0, yet the popup's own group and index are kept apart from it. Were they
    // overwritten here, the receiver row selected next would come up as Unassigned, and Apply
    // would remove its tie.
    EXPECT_EQ(panel->GetSocketGroupSelect()->CurrentIndex(), 0) << "the transmitter's row shows Unassigned";
    EXPECT_FALSE(panel->GetSocketField()->isVisibleTo(panel));

    Select(0);
    EXPECT_EQ(panel->GetSocketGroupIndex(), 1);
    EXPECT_EQ(panel->GetSocketIndex(), 2);
    EXPECT_EQ(panel->GetSocketGroupSelect()->CurrentIndex(), 1) << "the receiver row shows the popup's socket";
    EXPECT_EQ(panel->GetSocketDriver()->GetSelectedData(), 2);
    EXPECT_TRUE(panel->GetSocketField()->isVisibleTo(panel));
    QMetaObject::invokeMethod(panel, "ApplyPressed");
    Settle();
    ASSERT_NE(panel->GetQuestion(cPanel::QUESTION_MOVE_ASSOCIATION), nullptr) << "no question asked";
    EXPECT_TRUE(panel->GetQuestion(cPanel::QUESTION_MOVE_ASSOCIATION)->IsDisplaying());
    EXPECT_TRUE(Ties().empty()) << "the row's tie is kept until Yes";
    panel->PopupResult(panel->GetQuestion(cPanel::QUESTION_MOVE_ASSOCIATION), MESSAGE_RESULT_POSITIVE);
    // One message is enough here. Socket index 2 has no other holder to release, and the new tie
    // replaces the row's old one at index 7.
    EXPECT_EQ(Ties(), (std::vector<sTie>{{"BUSY", 0, int(point->GetSourceType()), int(point->GetSourceNumber())}}));
}

// Parameters are combined with the tests when the program starts, so the test that follows this
// line still runs at both factors.
INSTANTIATE_TEST_SUITE_P(Factors, ExternalDeviceBrowserPanelTest, testing::Values(1.0, 1.5));

// Works on the UI manager alone, without a panel. The length adds up as 64 characters and a NUL,
// one byte of kind and two of number: 65 + 1 + 2 = 68.
TEST_P(ExternalDeviceBrowserPanelTest, ASennheiserTieIsSixtyEightBytesWithTheIdKindAndNumber)
{
    // Seventy characters are six too many, so the id has to be cut. The number 0x0102 has two
    // different bytes, which shows that the high one is sent first.
    mSennheiser->PostAudioSource(QString(70, QChar('x')), sAudioSource{SOURCE_STAGEBOX_INPUT, 0x0102, 0});
    const auto sent = Senn(SenP::M_SET_AUDIO_SOURCE);
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<UBYTE> &p = sent[0].mPayload;
    ASSERT_EQ(p.size(), size_t(SenP::SET_SOURCE_LENGTH));
    EXPECT_EQ(p[63], 'x');
    EXPECT_EQ(p[64], 0) << "at most 64 characters and a NUL";
    EXPECT_EQ(p[SenP::SET_SOURCE_KIND_OFFSET], SOURCE_STAGEBOX_INPUT);
    EXPECT_EQ(p[SenP::SET_SOURCE_NUMBER_OFFSET], 0x01);
    EXPECT_EQ(p[SenP::SET_SOURCE_NUMBER_OFFSET + 1], 0x02);
}
} // namespace ExternalDeviceBrowserPanelTestDetail
