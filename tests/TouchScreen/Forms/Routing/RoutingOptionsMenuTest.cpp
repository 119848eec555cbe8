// The routing form and its setup menu offscreen on the real channel model:
// the DCA settings menu while a DCA is selected and the direct
// output source menu while an input is, the latter linked to the rack's
// real "Global Direct Outputs" in this process (its store in a temporary
// folder).
#include "TouchScreen/Forms/Routing/RoutingForm.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/DirectOutSourceMenuProtocol.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "RirizOdu/Core/GlobalDirectOutputs.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/Processing/DCASettingsMenu.h"
#include "TouchScreen/Forms/Processing/DirectOutSourceSelectMenu.h"
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include "../FormTestControlData.h"
#include "Support/HeldSocketSwitch.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace RoutingOptionsMenuTestDetail
{
namespace D = DirectOutputProtocol;
namespace P = DirectOutSourceMenuProtocol;

// The form is built on the model, so the model comes first and goes last. The listeners and the
// global object are made and destroyed under the poll lock; the form and the model are handled
// outside it. Tests reach the two menus through the form and never build one themselves.
class RoutingOptionsMenuTest : public testing::Test
{
protected:
    // A fatal assertion in here makes gtest skip the test body, so a test can take the form, the
    // model and the rack object for granted.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The DCAs' fader-to-zero switches hold their values.
        cSocketSwitchDriver::SetFactory(
            [](const QString &) -> std::unique_ptr<cSocketSwitchDriver> { return std::make_unique<cHeldSocketSwitch>(); });
        // The driver factory is set before this line so that a switch driver created from here on
        // is a held one. mScale must have its final value by now, because the model, the screen
        // and the expected sizes derive from it.
        mModel = std::make_unique<cTouchScreenModel>(mScale);
        // The store's file lies in the temporary folder, which is removed with the fixture, so a
        // setting saved by one test can't turn up in the next.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Audio Core SRAM"), 0x40000, false, true);
        {
            // The lock ends with this block, before the form is built and the core is settled.
            cSyscallPollLocker lock;
            // The direct outputs the global settings are pushed to.
            for (int channel = 1; channel <= 128; ++channel)
                mOutputs.emplace_back(
                    new cListener(QString::asprintf(D::UNIT_NAME, channel).toLatin1().constData(), D::NUMBER_OF_PARAMETERS));
            // Made after the 128 listeners, so the objects it pushes its settings to exist
            // already. It is built on the storage, which TearDown therefore resets after it.
            mGlobal = MakeNetObject<cDirectOutputGlobal>(*mStorage);
        }
        // The screen has the form's own size at the scale: 790 by 600 at 1.0, and 988 by 750 at
        // 1.25, where 987.5 rounds up.
        mScreen.resize(qRound(790 * mScale), qRound(600 * mScale));
        mForm = std::make_unique<cRoutingForm>(FormTestControlData(), &mScreen);
        // Building the form leaves work behind in the core and in the Qt queue. Both are run here,
        // so that a test's signal counts and waits start from a quiet state.
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The form goes first, since it works with the selected channel, the model and the rack
        // objects released below.
        mForm.reset();
        QCoreApplication::sendPostedEvents();
        // The selection points at a channel of the model, so it is cleared while the model still
        // exists.
        cTouchScreenModel::Holder()->SetSelectedChannel(nullptr);
        {
            // These are core objects, so they are destroyed under the lock. The spy is null in
            // tests that never made one, and resetting it then does nothing.
            cSyscallPollLocker lock;
            mSpy.reset();
            mGlobal.reset();
            mOutputs.clear();
        }
        mStorage.reset();
        mModel.reset();
        // The factory is static and would outlive the test; an empty function takes this fixture's
        // lambda out again.
        cSocketSwitchDriver::SetFactory({});
    }
    // Running the event loop before returning lets queued reactions to the selection finish, so a
    // test can check the menus on the next line without waiting.
    static void Select(cChannel *channel)
    {
        cTouchScreenModel::Holder()->SetSelectedChannel(channel);
        QCoreApplication::processEvents();
    }
    cDCASettingsMenu *DCAMenu() const { return mForm->GetDCASettingsMenu(); }
    cDirectOutSourceSelectMenu *OutMenu() const { return mForm->GetDirectOutSourceSelectMenu(); }
    // A message to an object in this process, from no object.
    static void Post(UWORD handle, UWORD method, const std::vector<UBYTE> &payload)
    {
        cSyscallPollLocker lock;
        cJTNetMessage message(UWORD(payload.size()));
        message.mConnectionId = 0;
        message.mDestination = handle;
        message.mSource = 0xFFFF;
        message.mMethod = method;
        // The length is the payload's size, and an empty payload gives length zero and skips the
        // loop below. The test of the dropped source point relies on that.
        message.SetLength(UWORD(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], int(i));
        SyscallSendMessage(message);
    }
    // A listener of what the menu passes on from its source point.
    void ListenToTheMenu()
    {
        {
            cSyscallPollLocker lock;
            // The link request below finds the spy by its name, so the spy has to exist before the
            // request is made.
            mSpy = std::make_unique<cListener>("Routing Options Spy", 1);
        }
        {
            cSyscallPollLocker lock;
            // What arrives at the menu's source point is passed to the spy under PARAMETER_BASE,
            // which is the method the tests look up. The 0 is the argument that the synced
            // listener's test passes as 1.
            RequestOptionalParameterLink(OutMenu()->GetName(), P::P_SOURCE_POINT, "Routing Options Spy",
                                         PARAMETER_BASE, 0, false);
        }
        // The request only asks for the link. Until the list counts two entries, the spy among
        // them, a source point could pass without the spy hearing it. The lock is taken anew for
        // each look, so it isn't held during the wait.
        ASSERT_TRUE(cTouchScreenModel::Until([&] {
            cSyscallPollLocker lock;
            return OutMenu()->GetNumberOfInformListItems(P::P_SOURCE_POINT) == 2;
        }));
    }

    // RoutingFormScaleTest replaces this before the common SetUp runs; the other tests keep 1.0.
    double mScale = 1.0;
    cFormTestSwitchImages mSwitchImages;
    QTemporaryDir mDir;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cDirectOutputGlobal> mGlobal;
    std::unique_ptr<cListener> mSpy;
    // Held by pointer, so the listeners keep their addresses while the vector grows.
    std::vector<std::unique_ptr<cListener>> mOutputs;
    QWidget mScreen;
    // Declared after mScreen, on which it is built, so it would also be destroyed before the
    // screen if TearDown had not reset it already.
    std::unique_ptr<cRoutingForm> mForm;
};

TEST_F(RoutingOptionsMenuTest, TheSetupMenuHoldsTheMenuOfTheSelectedChannelsKind)
{
    auto *menu = dynamic_cast<cFormContextMenu *>(mForm->GetContextMenu());
    ASSERT_NE(menu, nullptr);
    // The general context menu and the setup menu are one object, so a test may use either getter.
    EXPECT_EQ(menu, mForm->GetSetupMenu());
    // Both menus are child forms for the form's whole life and share one rectangle in the panel.
    // Selecting a channel changes which is visible, not which exists.
    for (cFormBase *form : {static_cast<cFormBase *>(DCAMenu()), static_cast<cFormBase *>(OutMenu())})
    {
        EXPECT_TRUE(mForm->ChildForms().contains(form));
        EXPECT_TRUE(menu->GetMenuPanel()->isAncestorOf(form));
        EXPECT_EQ(form->geometry(), QRect(0, 0, 270, 300));
    }
    EXPECT_EQ(DCAMenu()->objectName(), "DCASettingsMenu");
    EXPECT_EQ(OutMenu()->objectName(), "DirectOutSourceSelectMenu");
    EXPECT_EQ(DCAMenu()->GetPermissionBlocker()->GetPermission(), eUserPermissions(24));
    EXPECT_EQ(OutMenu()->GetPermissionBlocker()->GetPermission(), eUserPermissions(0));
    EXPECT_EQ(DCAMenu()->GetZeroLabel()->GetText(), "DCA Fader\nto Zero dB");
    EXPECT_STREQ(OutMenu()->GetName(), "Pr Direct Out Source Menu");

    struct sCase
    {
        eChannelStripType mType;
        bool mDCA;
        bool mInput;
    };
    // The group has neither menu and must hide both. The DCA comes a second time to show that its
    // menu returns after a kind without one, and it leaves a DCA selected for the opening below.
    for (const sCase &c : {sCase{DCA_CHANNEL, true, false}, sCase{INPUT_CHANNEL, false, true},
                           sCase{MONO_GROUP_CHANNEL, false, false}, sCase{DCA_CHANNEL, true, false}})
    {
        Select(cTouchScreenModel::Channel(c.mType, 0));
        // isVisibleTo tells whether the widget would show if the panel were shown, so the check
        // works while the menu is closed and the screen hidden.
        EXPECT_EQ(DCAMenu()->isVisibleTo(menu->GetMenuPanel()), c.mDCA) << int(c.mType);
        EXPECT_EQ(OutMenu()->isVisibleTo(menu->GetMenuPanel()), c.mInput) << int(c.mType);
    }
    mForm->ShowDCAOptions();
    EXPECT_TRUE(menu->IsOpen());

    const QString directory = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    // Pictures are written when the variable names a folder; no expectation depends on them.
    if (!directory.isEmpty())
    {
        DCAMenu()->grab().save(directory + QStringLiteral("/DCASettingsMenu.png"));
        // The loop ended on a DCA, which left this menu hidden, so it is shown by hand for its
        // picture.
        OutMenu()->show();
        OutMenu()->grab().save(directory + QStringLiteral("/DirectOutSourceSelectMenu.png"));
    }
}

TEST_F(RoutingOptionsMenuTest, TheDCASwitchFollowsTheShownDCAOnlyAndSetsIt)
{
    cChannel *first = cTouchScreenModel::Channel(DCA_CHANNEL, 0);
    cChannel *second = cTouchScreenModel::Channel(DCA_CHANNEL, 1);
    // Set before the DCA is selected, so the switch has to read the value when the DCA becomes the
    // shown one. Waiting for a change signal would leave it at 0.
    first->setDCAFaderForcedToZero(true);
    Select(first);
    cSwitchWidget *zero = DCAMenu()->GetZeroSwitch();
    EXPECT_EQ(zero->GetState(), 1);
    EXPECT_EQ(zero->GetLabelText(), "On");
    Select(second);
    EXPECT_EQ(zero->GetState(), 0);
    EXPECT_EQ(zero->GetLabelText(), "Off");
    // A change made elsewhere to the shown DCA moves the switch; one to the
    // DCA shown before no longer does.
    second->setDCAFaderForcedToZero(true);
    // The switch stood at 0 for the second DCA, so 1 can only come from the change just made.
    EXPECT_EQ(zero->GetState(), 1);
    // The first DCA goes to off while the shown one is on. A connection left over from the earlier
    // selection would pull the switch to 0 and fail the next line.
    first->setDCAFaderForcedToZero(false);
    EXPECT_EQ(zero->GetState(), 1);
    // A press sets the shown DCA.
    QTest::mouseClick(zero, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The press toggles from the 1 reached above, so the switch and the second DCA both go to off.
    EXPECT_EQ(zero->GetState(), 0);
    EXPECT_FALSE(second->isDCAFaderForcedToZero());
    EXPECT_FALSE(first->isDCAFaderForcedToZero());
    // An input selected shows its menu; the DCA switch stays as it was.
    Select(cTouchScreenModel::Channel(INPUT_CHANNEL, 0));
    // The DCA menu is handed the selected channel even when it isn't a DCA, so a press has to cope
    // with such a channel.
    EXPECT_EQ(DCAMenu()->GetChannel(), cTouchScreenModel::Channel(INPUT_CHANNEL, 0));
    // The second DCA is off at this point, so a press that still reached it would turn it on and
    // show below.
    QTest::mouseClick(zero, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(second->isDCAFaderForcedToZero());
}

TEST_F(RoutingOptionsMenuTest, AChosenSourcePointReachesTheRackOnceThroughTheMenusOwnObject)
{
    ListenToTheMenu();
    QStringList rows;
    cListSelectionWidget *list = OutMenu()->GetSourceList();
    // Rows are read through the list's user control, in display order. Their order matters,
    // because the row number is also the point's value: row 7, Post Delay, is sent as 7.
    for (int row = 0; row < list->Count(); ++row)
        rows << list->GetUserControl()->GetItemAtIndex(row)->GetDescription();
    EXPECT_EQ(rows, QStringList({"Post Preamp", "Post LPF", "Post Gate", "Post Ins A Ret", "Post PEQ", "Post Comp",
                                 "Post Ins B Ret", "Post Delay"}));
    QSignalSpy changed(OutMenu(), &cDirectOutSourceSelectMenu::SourcePointChanged);
    OutMenu()->SourcePointComboChanged(7);
    // The rack object and the menu are waited for separately: the first wait proves that the
    // choice went out, the second that the menu holds it too.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mGlobal->GetSetting(cDirectOutputGlobal::SETTING_PICK_OFF_POINT) == 7; }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return OutMenu()->GetCurrentSourcePoint() == 7; }));
    // Late echoes are let through before the counting. Without this a second change signal could
    // arrive after the check and go unseen.
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    // The menu's listeners hear the choice; the list moved once.
    const std::vector<sReceived> heard = mSpy->ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().mPayload, std::vector<UBYTE>{7});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(OutMenu()->GetCurrentSource(), "Post Delay");
}

TEST_F(RoutingOptionsMenuTest, TheRacksSourcePointMovesTheListWithoutBeingSentBack)
{
    ListenToTheMenu();
    QSignalSpy changed(OutMenu(), &cDirectOutSourceSelectMenu::SourcePointChanged);
    // The value is set on the rack's object itself, as if another control had changed it, and must
    // reach the menu through its link.
    Post(mGlobal->GetHandle(), D::GLOBAL_P_PICK_OFF_POINT, {3});
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return OutMenu()->GetSourceList()->CurrentIndex() == 3; }));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    // The menu passed the rack's value on, and the list's move sent nothing
    // of its own.
    EXPECT_EQ(mSpy->ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(mGlobal->GetSetting(cDirectOutputGlobal::SETTING_PICK_OFF_POINT), 3);
    // The same value again emits nothing.
    OutMenu()->NewSourcePoint(3);
    EXPECT_EQ(changed.count(), 1);
    // An empty source point is dropped with a trace.
    cTraceCollector traces;
    // The collector exists before the message is sent, so the trace can't be missed. The point
    // stays at 3 afterwards: a missing byte isn't read as 0.
    Post(OutMenu()->GetHandle(), P::P_SOURCE_POINT, {});
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(traces.Count("a source point without its byte is dropped"), 1);
    EXPECT_EQ(OutMenu()->GetCurrentSourcePoint(), 3);
}

// The menu answers no synced listener with a point of its own: its value is
// the rack's, which reaches every listener as the rack sends it.
TEST_F(RoutingOptionsMenuTest, ASyncedListenerOfTheMenuGetsNoPointFromTheMenuItself)
{
    {
        cSyscallPollLocker lock;
        mSpy = std::make_unique<cListener>("Routing Options Spy", 1);
    }
    {
        cSyscallPollLocker lock;
        // Linked by hand and not through ListenToTheMenu, which passes 0 where this request passes
        // 1.
        RequestOptionalParameterLink(OutMenu()->GetName(), P::P_SOURCE_POINT, "Routing Options Spy", PARAMETER_BASE,
                                     1, false);
    }
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        cSyscallPollLocker lock;
        return OutMenu()->GetNumberOfInformListItems(P::P_SOURCE_POINT) == 2;
    }));
    // The condition is never true, so this runs the loop for its full limit of 200. It gives an
    // unwanted message time to arrive before the spy is found empty.
    cTouchScreenModel::Until([] { return false; }, 200);
    EXPECT_TRUE(mSpy->ReceivedWithMethod(PARAMETER_BASE).empty());
}

TEST_F(RoutingOptionsMenuTest, FollowingEverythingHidesTheSeparateFollowOptions)
{
    Select(cTouchScreenModel::Channel(INPUT_CHANNEL, 0));
    OutMenu()->show();
    Post(mGlobal->GetHandle(), D::GLOBAL_P_FOLLOW_TOTAL_GAIN, {1});
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return OutMenu()->GetFollowTotalMainGainSwitch()->GetState() == 1; }));
    QCoreApplication::processEvents();
    // The total gain flag covers the fader and the mute, so both switches go, together with their
    // labels.
    for (QWidget *widget : {static_cast<QWidget *>(OutMenu()->GetFollowFaderSwitch()),
                            static_cast<QWidget *>(OutMenu()->GetFollowFaderLabel()),
                            static_cast<QWidget *>(OutMenu()->GetFollowMuteSwitch()),
                            static_cast<QWidget *>(OutMenu()->GetFollowMuteLabel())})
        EXPECT_FALSE(widget->isVisibleTo(OutMenu())) << widget->objectName().toStdString();
    // This flag changes while its switch is hidden. The switch must still take the 1, because it
    // is what the user sees once the total gain flag is off again.
    Post(mGlobal->GetHandle(), D::GLOBAL_P_FOLLOW_FADER, {1});
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return OutMenu()->GetFollowFaderSwitch()->GetState() == 1; }));
    Post(mGlobal->GetHandle(), D::GLOBAL_P_FOLLOW_TOTAL_GAIN, {0});
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return OutMenu()->GetFollowFaderSwitch()->isVisibleTo(OutMenu()); }));
    EXPECT_TRUE(OutMenu()->GetFollowMuteLabel()->isVisibleTo(OutMenu()));
    EXPECT_EQ(OutMenu()->GetFollowFaderSwitch()->GetState(), 1);
}
// The form at each scale: its size, the menu's, the menu's place, and
// whose help the shell follows.
class RoutingFormScaleTest : public RoutingOptionsMenuTest, public testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        // The scale must be set before the common SetUp, which builds the model, the screen and
        // the form from it.
        mScale = GetParam();
        RoutingOptionsMenuTest::SetUp();
    }
};

TEST_P(RoutingFormScaleTest, TheFormAndItsMenuTakeTheScaleAndHelpFollowsTheViewWhileTheMenuIsClosed)
{
    EXPECT_EQ(mForm->objectName(), "RoutingForm");
    EXPECT_EQ(mForm->size(), QSize(qRound(790 * mScale), qRound(600 * mScale)));
    cFormContextMenu *menu = mForm->GetSetupMenu();
    // At 1.25 the width of 270 becomes 337.5 and rounds to 338; the height of 300 becomes 375.
    EXPECT_EQ(menu->GetMenuPanel()->size(), QSize(qRound(270 * mScale), qRound(300 * mScale)));
    EXPECT_EQ(menu->GetHelpName(), "DirectOutSourceSetup");
    // This geometry is floored, while the form's own size is rounded. At 1.25 the width is 987
    // here against 988 for the form, and the top is 50.
    EXPECT_EQ(mForm->GetContextMenuSetupGeometry(),
              QRect(0, int(std::floor(40 * mScale)), int(std::floor(790 * mScale)), int(std::floor(600 * mScale))));
    EXPECT_EQ(mForm->GetRoutingQuickWidget()->geometry(), mForm->rect()) << "the view fills the form";
    // The casts below bring both sides to the same base class, so that like pointers are compared.
    EXPECT_EQ(mForm->GetLinkedChild(), static_cast<cHelpLinkedObject *>(mForm->GetRoutingQuickWidget()));
    Select(cTouchScreenModel::Channel(INPUT_CHANNEL, 0));
    mForm->ShowDCAOptions();
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_NE(mForm->GetLinkedChild(), static_cast<cHelpLinkedObject *>(mForm->GetRoutingQuickWidget()));
}

// At 1.25 some sizes end in a half, which is where rounding and flooring part; at 1.0 both give
// the same.
INSTANTIATE_TEST_SUITE_P(Scales, RoutingFormScaleTest, testing::Values(1.0, 1.25));

TEST_F(RoutingOptionsMenuTest, AChannelWithoutOptionsClosesTheMenuAndAnInputOrDCAOffersItAgain)
{
    cFormContextMenu *menu = mForm->GetSetupMenu();
    mScreen.show();
    // No shell shows the form here, so the notification it would get is sent by hand.
    mForm->AboutToShowForm();
    Select(cTouchScreenModel::Channel(INPUT_CHANNEL, 0));
    mForm->ShowDCAOptions();
    ASSERT_TRUE(menu->IsOpen());
    // FX returns have no direct output: nothing to set up.
    Select(cTouchScreenModel::Channel(FX_RETURN_CHANNEL, 0));
    // The selection alone closes the menu; nothing asked for it.
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(menu->GetColouredWidget()->isVisibleTo(mForm.get()));
    Select(cTouchScreenModel::Channel(DCA_CHANNEL, 0));
    // Offered again: they open, and their overlay waits for the Setup key.
    EXPECT_FALSE(menu->GetColouredWidget()->isVisibleTo(mForm.get()));
    mForm->ShowDCAOptions();
    EXPECT_TRUE(menu->IsOpen());
}

TEST_F(RoutingOptionsMenuTest, TheOptionsOverlayShowsOnlyWhileTheSetupKeyIsOnAndOnlyForAChannelWithOptions)
{
    // The form again, on a screen whose Setup key reaches it.
    mForm.reset();
    QCoreApplication::sendPostedEvents();
    tNetObjectPtr<cUISetupSwitchManager> setup =
        MakeNetObject<cUISetupSwitchManager>("Pr TouchScreen Setup Switch Manager");
    // The record ends with the setup manager, through which the form learns of the key. Both are
    // locals that end with this function, before TearDown, so the form built on them has to be
    // reset in the test itself.
    cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_PROCESSING, setup.get()};
    mForm = std::make_unique<cRoutingForm>(cControlData(&record), &mScreen);
    mScreen.show();
    mForm->AboutToShowForm();
    QCoreApplication::processEvents();
    const QWidget *overlay = mForm->GetSetupMenu()->GetColouredWidget();
    EXPECT_FALSE(overlay->isVisibleTo(mForm.get())) << "no channel chosen";

    struct sCase
    {
        eChannelStripType mType;
        bool mOptions;
    };
    // Kinds with and without options alternate, so the overlay is checked after a change in either
    // direction. The key goes on and off within each pass and is off at the next selection.
    for (const sCase &c : {sCase{INPUT_CHANNEL, true}, sCase{FX_RETURN_CHANNEL, false}, sCase{DCA_CHANNEL, true},
                           sCase{MONO_GROUP_CHANNEL, false}, sCase{INPUT_CHANNEL, true}})
    {
        SCOPED_TRACE(int(c.mType));
        Select(cTouchScreenModel::Channel(c.mType, 0));
        // The routing view stays free to touch until the Setup key is on.
        EXPECT_FALSE(overlay->isVisibleTo(mForm.get())) << "before the Setup key";
        setup->SwitchState(true);
        EXPECT_EQ(overlay->isVisibleTo(mForm.get()), c.mOptions) << "with the Setup key on";
        setup->SwitchState(false);
        EXPECT_FALSE(overlay->isVisibleTo(mForm.get())) << "with the Setup key off again";
    }
    // The form goes before the record and the manager it reads.
    mForm.reset();
    QCoreApplication::sendPostedEvents();
}

TEST_F(RoutingOptionsMenuTest, ADCAAfterAnInputSwapsTheMenusNotificationsAndASecondInputDoesNot)
{
    mScreen.show();
    // Selected before the spies are made, so that they start with the direct output menu already
    // current and count nothing of the first choice.
    Select(cTouchScreenModel::Channel(INPUT_CHANNEL, 0));
    mForm->AboutToShowForm();
    QSignalSpy dcaShown(DCAMenu(), &cFormBase::AboutToShowFormSignal);
    QSignalSpy outHidden(OutMenu(), &cFormBase::AboutToHideFormSignal);
    QSignalSpy outShown(OutMenu(), &cFormBase::AboutToShowFormSignal);
    Select(cTouchScreenModel::Channel(INPUT_CHANNEL, 1));
    // Counts can't be negative, so a sum of zero means that none of the three signals came.
    EXPECT_EQ(outShown.count() + outHidden.count() + dcaShown.count(), 0) << "the same kind changes nothing";
    Select(cTouchScreenModel::Channel(DCA_CHANNEL, 0));
    EXPECT_EQ(dcaShown.count(), 1);
    EXPECT_EQ(outHidden.count(), 1);
    EXPECT_TRUE(DCAMenu()->isVisibleTo(mForm->GetSetupMenu()->GetMenuPanel()));
    EXPECT_FALSE(OutMenu()->isVisibleTo(mForm->GetSetupMenu()->GetMenuPanel()));
}

TEST_F(RoutingOptionsMenuTest, ABookmarkChoosesTheTabOfTheViewOfItsChannelsKind)
{
    struct sCase
    {
        const char *mPath;
        eChannelStripType mType;
        int mBar;
        int mTab;
    };
    // The bar depends on the channel's kind and the tab on the path within that bar: DCA is tab 2
    // for a mono group but tab 0 for an FX return. Names match by case, so dca falls back to tab 0
    // for the same group. A MIDI strip gives 0 and 0.
    for (const sCase &c : {sCase{"DCA", MONO_GROUP_CHANNEL, 4, 2}, sCase{"Mixes", MONO_AUX_CHANNEL, 0, 0},
                           sCase{"Mixes", STEREO_MATRIX_CHANNEL, 2, 2}, sCase{"MuteGroup", INPUT_CHANNEL, 3, 1},
                           sCase{"DCA", FX_RETURN_CHANNEL, 3, 0}, sCase{"FXReturn", STEREO_GROUP_CHANNEL, 4, 1},
                           sCase{"Group", MAIN_CHANNEL, 1, 2}, sCase{"MuteGroup", STEREO_FX_SEND_CHANNEL, 0, 4},
                           sCase{"Matrix", DCA_CHANNEL, 5, 6}, sCase{"Aux", STEREO_IEM_CHANNEL, 6, 3},
                           sCase{"Input", DCA_CHANNEL, 5, 0}, sCase{"dca", MONO_GROUP_CHANNEL, 4, 0},
                           sCase{"DCA", MIDI_STRIP_CHANNEL, 0, 0}})
    {
        // A new spy for each case starts its count at zero. The count is asserted before the
        // arguments are read, since forced[0] needs an entry.
        QSignalSpy forced(mForm->GetRoutingQuickWidget(), &cRoutingQuickWidget::forceTabSettingSignal);
        mForm->GoToBookmark(QString::fromLatin1(c.mPath), sChannelStripKey{c.mType, 0});
        ASSERT_EQ(forced.count(), 1) << c.mPath << " " << int(c.mType);
        EXPECT_EQ(forced[0][0].toInt(), c.mBar) << c.mPath << " " << int(c.mType);
        EXPECT_EQ(forced[0][1].toInt(), c.mTab) << c.mPath << " " << int(c.mType);
    }
    // The tab isn't part of the path: after the bookmarks above, the form still reports plain
    // Routing.
    EXPECT_EQ(mForm->GetCurrentFormPath(), "Routing");
    mScreen.show();
    const BookmarkCandidateList candidates = mForm->GetBookmarkCandidates();
    ASSERT_EQ(candidates.size(), 1);
    EXPECT_EQ(candidates[0].mPath, "Routing");
    EXPECT_EQ(candidates[0].mObjectName, "RoutingForm");
}
} // namespace RoutingOptionsMenuTestDetail
