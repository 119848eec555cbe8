// The south area in its holder offscreen, on the real channel model, with a
// real "South Processing Config Manager" (and the settings one) keeping the
// lists in a temporary folder, stand-ins of the surface's view-mode and
// Home switches, and a real setup switch manager: the views the area builds
// from the lists it is sent, how the switches step through them, how the
// set-up's changes reach them, and the setup veil.
#include "TouchScreen/Forms/South/SouthForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "Surface/Core/SouthConfigManager/SouthConfigManager.h"
#include "TouchScreen/Forms/South/SouthConfigClient.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"
#include "TouchScreen/Forms/South/SouthSetupForm.h"
#include "TouchScreen/Forms/South/SouthSetupFormHolder.h"
#include "TouchScreen/Forms/South/Views/BigClock/SouthBigClockDisplay.h"
#include "TouchScreen/Forms/South/Views/BigClock/SouthBigClockView.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/SouthGeneralInfoView.h"
#include "TouchScreen/Forms/South/SouthViewConfigs.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayBase.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayHolder.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"

#include "Support/TextFit.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SouthFormTestDetail
{
namespace P = SouthConfigProtocol;
namespace N = SurfaceObjectNames;
// The same parameter number serves both ways: for lists posted to the client and for those the
// client sends out.
constexpr UWORD AREA_LIST = P::P_CONFIGURATION_LIST;

// Asks an object to tell `listener` of its list parameter.
std::vector<UBYTE> AreaListenerEntry(UWORD listener)
{
    // Words go in with the high byte first, so a handle of 0x0123 becomes 0x01, 0x23. The listener
    // follows two zero bytes, then comes the list parameter twice, then two more zero bytes.
    return {0, 0, UBYTE(listener >> 8), UBYTE(listener), UBYTE(AREA_LIST >> 8), UBYTE(AREA_LIST), UBYTE(AREA_LIST >> 8), UBYTE(AREA_LIST),
            0, 0};
}

// Builds the surroundings a south form links to and hands out forms on them. The test parameter is
// the screen scaling the touch screen model is made with.
class SouthFormTest : public testing::TestWithParam<double>
{
protected:
    // The comma expression sets the switch factory before the model is constructed, which a call
    // in the constructor's body would be too late for.
    SouthFormTest() : mModel((SetSocketSwitchFactory(), GetParam()))
    {
        EXPECT_TRUE(mDir.isValid());
        const std::string prefix = cSurfaceDiscovery::NamePrefix();
        {
            // The fixture makes and destroys its net objects under this lock. The inner block
            // gives it back before the tests start waiting for events.
            cSyscallPollLocker lock;
            const QString folder = mDir.path() + "/south/";
            // Both managers work in one temporary folder, told apart by their screen type.
            mProcessing = MakeNetObject<cSouthConfigManager>(P::PROCESSING_OBJECT_NAME,
                                                             cSouthConfigManager::SOUTH_PROCESSING_SCREEN, folder);
            mSettings = MakeNetObject<cSouthConfigManager>(P::SETTINGS_OBJECT_NAME,
                                                           cSouthConfigManager::SOUTH_SETTINGS_SCREEN, folder);
            mSetupSwitch = MakeNetObject<cUISetupSwitchManager>("Pr TouchScreen Setup Switch Manager");
            mViewSwitch = std::make_unique<cSurfaceStandIn>((prefix + N::PROCESSING_VIEW_SWITCH).c_str(), 1);
            mHomeSwitch = std::make_unique<cSurfaceStandIn>((prefix + N::HOME_SWITCH).c_str(), 1);
            mSettingsViewSwitch = std::make_unique<cSurfaceStandIn>((prefix + N::SETTINGS_VIEW_SWITCH).c_str(), 1);
            // What the graph and value views link to.
            mSelector = std::make_unique<cListener>((prefix + ChannelSelectorProtocol::LITE_OBJECT_NAME).c_str(),
                                                    ChannelSelectorProtocol::NUMBER_OF_SURFACE_PARAMETERS);
            for (const char *name : {ParametricEQProtocol::INPUT_ATTRIBUTES_NAME, ParametricEQProtocol::MIX_ATTRIBUTES_NAME})
                mAttributes.push_back(std::make_unique<cListener>((cDiscovery::NamePrefix() + name).c_str(), 1));
            // What a meter bank's strips link to (the FX bank's strips have
            // no dynamics to link).
            mRepeater = std::make_unique<cListener>(MeteringProtocol::METERING_REPEATER_NAME,
                                                    MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
        }
        // A template that MakeForm copies; it carries the setup switch manager that the forms are
        // to use.
        mRecord = {nullptr, 0, TOUCHSCREEN_PROCESSING, mSetupSwitch.get()};
    }
    static void SetSocketSwitchFactory()
    {
        // The factory gives back an empty pointer, so no socket switch driver is made in these
        // tests.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    }
    ~SouthFormTest() override
    {
        // Forms go first and before the lock is taken, while the managers, switches and listeners
        // they link to still exist.
        mForms.clear();
        cSyscallPollLocker lock;
        mProbes.clear();
        mViewSwitch.reset();
        mHomeSwitch.reset();
        mSettingsViewSwitch.reset();
        mSelector.reset();
        mAttributes.clear();
        mRepeater.reset();
        mSetupSwitch.reset();
        mProcessing.reset();
        mSettings.reset();
        // The factory is shared by the whole process and would otherwise stay in place for later
        // tests.
        cSocketSwitchDriver::SetFactory({});
    }

    // A form of the screen type whose list has arrived and been applied.
    cSouthForm *MakeForm(int type = TOUCHSCREEN_PROCESSING)
    {
        // Each form gets a record of its own, so one test can hold a processing and a settings
        // form together. It sits behind a pointer and keeps its address when the vector grows.
        mRecords.push_back(std::make_unique<cControlData::cControlDataInternal>(mRecord));
        mRecords.back()->mTouchScreenType = type;
        mForms.push_back(std::make_unique<cSouthForm>(cControlData(mRecords.back().get()), nullptr));
        cSouthForm *form = mForms.back().get();
        // Both conditions count: views must exist and no apply may be pending, or a test could
        // look at a half-built area. A screen with an empty list would never pass this wait.
        EXPECT_TRUE(cCoreRunner::WaitWithEvents([&] { return form->GetViewCount() > 0 && !form->IsApplyWaiting(); }))
            << "the screen's list never arrived";
        return form;
    }
    static QStackedWidget &Stack(cSouthForm *form) { return *form->GetViewStack(); }
    // A touch let go on `widget`, as the window delivers it: to the widget,
    // then up to its parents while nobody takes it.
    static void Release(QWidget *widget, QPoint at)
    {
        // The left button is named as the cause, while the set of buttons still held is empty, as
        // it is once a finger has lifted.
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }
    // A meter view's holder, which sits in a plain widget of its own.
    static cSouthMeterDisplayHolder *Meters(QWidget *view)
    {
        // Looks at direct children alone and gives null for a null view or one of another kind, so
        // callers also use it to ask whether a view shows meters.
        return view != nullptr ? view->findChild<cSouthMeterDisplayHolder *>(QString(), Qt::FindDirectChildrenOnly)
                               : nullptr;
    }
    // Returns the index a view was given, or -1 for the graph and value views, which aren't asked
    // here.
    static int ViewIndexOf(QWidget *view)
    {
        if (cSouthMeterDisplayHolder *meters = Meters(view))
            return meters->GetViewIndex();
        if (auto *clock = qobject_cast<cSouthBigClockView *>(view))
            return clock->GetViewIndex();
        if (auto *info = qobject_cast<cSouthGeneralInfoView *>(view))
            return info->GetViewIndex();
        return -1;
    }
    // Class names are enough for the default views; a meter view would appear as its plain outer
    // widget, which is why Titles exists.
    static std::vector<std::string> Classes(cSouthForm *form)
    {
        std::vector<std::string> classes;
        for (int i = 0; i < Stack(form).count(); ++i)
            classes.push_back(Stack(form).widget(i)->metaObject()->className());
        return classes;
    }
    static std::vector<QString> Titles(cSouthForm *form)
    {
        std::vector<QString> titles;
        for (int i = 0; i < Stack(form).count(); ++i)
        {
            QWidget *view = Stack(form).widget(i);
            titles.push_back(Meters(view) != nullptr ? QStringLiteral("Meters")
                             : qobject_cast<cSouthBigClockView *>(view) != nullptr
                                 ? QStringLiteral("Automation and Clock")
                             : qobject_cast<cSouthGeneralInfoView *>(view) != nullptr
                                 ? QStringLiteral("General Information")
                                 : QStringLiteral("<none>"));
        }
        return titles;
    }
    // The manager of the form's screen sends `records` as its list.
    void Publish(cSouthForm *form, const std::vector<UBYTE> &records)
    {
        // The format byte comes first and the records follow without a count, so an empty set of
        // records still makes a valid list of one byte.
        std::vector<UBYTE> list{P::CLIENT_LIST_FORMAT};
        list.insert(list.end(), records.begin(), records.end());
        // A failed ASSERT leaves this function alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(cCoreRunner::Post(form->GetConfigClient()->GetHandle(), AREA_LIST, list));
    }
    // A probe on the client's inform list: what the client sends.
    cProbe *ListenToClient(cSouthForm *form)
    {
        cProbe *probe;
        {
            cSyscallPollLocker lock;
            // The fixture owns the probe, which therefore stays alive until the forms are gone.
            mProbes.push_back(MakeNetObject<cProbe>("South Form Test Listener", 1));
            probe = mProbes.back().get();
        }
        // The probe's handle goes in twice: inside the entry as the listener and as the sender of
        // the post.
        EXPECT_TRUE(cCoreRunner::Post(form->GetConfigClient()->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                                      AreaListenerEntry(probe->GetHandle()), probe->GetHandle()));
        return probe;
    }

    cFormTestSwitchImages mImages;
    cTouchScreenModel mModel;
    // Declared before the managers, so the folder is removed after them.
    QTemporaryDir mDir;
    tNetObjectPtr<cSouthConfigManager> mProcessing;
    tNetObjectPtr<cSouthConfigManager> mSettings;
    tNetObjectPtr<cUISetupSwitchManager> mSetupSwitch;
    std::unique_ptr<cSurfaceStandIn> mViewSwitch;
    std::unique_ptr<cSurfaceStandIn> mHomeSwitch;
    std::unique_ptr<cSurfaceStandIn> mSettingsViewSwitch;
    std::unique_ptr<cListener> mSelector;
    std::vector<std::unique_ptr<cListener>> mAttributes;
    std::unique_ptr<cListener> mRepeater;
    cControlData::cControlDataInternal mRecord{};
    // Declared before the forms, as each form works with a pointer to its record.
    std::vector<std::unique_ptr<cControlData::cControlDataInternal>> mRecords;
    std::vector<tNetObjectPtr<cProbe>> mProbes;
    std::vector<std::unique_ptr<cSouthForm>> mForms;
};
} // namespace SouthFormTestDetail

using namespace SouthFormTestDetail;

TEST_P(SouthFormTest, TheAreaShowsTheScreensListAndItsSwitchesStepThroughIt)
{
    const double s = GetParam();
    cSouthForm *form = MakeForm();
    EXPECT_EQ(form->objectName(), QStringLiteral("SouthForm"));
    EXPECT_EQ(form->GetHelpName(), QStringLiteral("South"));
    // Sizes are cut, not rounded: at 1.25 the height of 163 gives 203.75 and the form is 203 high.
    EXPECT_EQ(form->geometry(), QRect(0, 0, int(1024 * s), int(163 * s)));
    EXPECT_EQ(Stack(form).geometry(), form->rect());
    EXPECT_EQ(form->GetViewModeSwitch()->netObjectName().toStdString(), P::ViewModeSwitchName("Pr"));
    EXPECT_EQ(form->GetHomeSwitch()->netObjectName().toStdString(), P::HomeSwitchName("Pr"));
    // The processing screen's defaults.
    EXPECT_EQ(Classes(form), (std::vector<std::string>{"cSouthPEQView", "cSouthUnifiedPEQView", "cSouthValueView"}));
    EXPECT_EQ(Stack(form).currentIndex(), 0);

    // The surface's switches, through the drivers' links.
    ASSERT_TRUE(cCoreRunner::Settle());
    mViewSwitch->ChangeByte(N::SWITCH_VALUE, 1);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return Stack(form).currentIndex() == 1; }))
        << "a press of the view-mode switch never reached the area";
    // The switch goes back to 0 so that its release reaches the area too; this must not step the
    // views again.
    mViewSwitch->ChangeByte(N::SWITCH_VALUE, 0);
    mHomeSwitch->ChangeByte(N::SWITCH_VALUE, 1);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return Stack(form).currentIndex() == 0; }))
        << "a press of Home never reached the area";
    mHomeSwitch->ChangeByte(N::SWITCH_VALUE, 0);
    // Waits for the release to arrive at the driver, so that it can't fall into the direct calls
    // below.
    EXPECT_TRUE(cCoreRunner::WaitWithEvents([&] { return form->GetViewModeSwitch()->GetValue() == false; }));

    // Presses and releases, as a table: where the area goes from where.
    struct sCase
    {
        const char *mWhat;
        void (cSouthForm::*mSlot)(bool);
        bool mPressed;
        int mFrom, mTo;
    };
    // Releases leave the view where it is. With three views, a press at index 2 wraps round to 0.
    const sCase cases[] = {{"view press", &cSouthForm::SwitchToNextViewMode, true, 0, 1},
                           {"view release", &cSouthForm::SwitchToNextViewMode, false, 1, 1},
                           {"view press at the last", &cSouthForm::SwitchToNextViewMode, true, 2, 0},
                           {"home press", &cSouthForm::HomeSwitchPressed, true, 2, 0},
                           {"home release", &cSouthForm::HomeSwitchPressed, false, 2, 2}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Home brings the area back to 0 from wherever the last case ended; the presses that
        // follow walk it to the starting view.
        form->HomeSwitchPressed(true);
        for (int i = 0; i < c.mFrom; ++i)
            form->SwitchToNextViewMode(true);
        ASSERT_EQ(Stack(form).currentIndex(), c.mFrom);
        (form->*c.mSlot)(c.mPressed);
        EXPECT_EQ(Stack(form).currentIndex(), c.mTo);
    }
}

TEST_P(SouthFormTest, AListFromTheManagerReplacesTheViewsWithFreshIndexesAndSendsNothingBack)
{
    cSouthForm *form = MakeForm();
    // The probe is attached after the first list has been applied, so it sees just what the client
    // sends from here on.
    cProbe *sent = ListenToClient(form);
    auto indexes = [&] {
        std::vector<int> result;
        for (int i = 0; i < Stack(form).count(); ++i)
            result.push_back(ViewIndexOf(Stack(form).widget(i)));
        return result;
    };

    // Two meter banks and the clock: fresh views, indexes never given before.
    ASSERT_NO_FATAL_FAILURE(Publish(form, {3, 1, 5, 15, 3, 1, 0, 15, 7}));
    // Waits for the titles as well as for the end of the apply, since the old views stay in place
    // until the new list has been worked through.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] {
        return Titles(form) == std::vector<QString>{"Meters", "Meters", "Automation and Clock"} &&
               !form->IsApplyWaiting();
    })) << Titles(form).size();
    // The defaults took 0, 4 and 8.
    EXPECT_EQ(indexes(), (std::vector<int>{12, 16, 20}));
    ASSERT_NE(Meters(Stack(form).widget(0)), nullptr) << "a meter bank sits in a plain widget of its own";
    EXPECT_EQ(Meters(Stack(form).widget(0))->parentWidget(), Stack(form).widget(0));
    // A list that came from the manager is no edit; left in the changes, it would be applied and
    // sent as if made here.
    EXPECT_TRUE(form->GetConfigModel()->GetChanges().isEmpty());
    // Anything the client were to send needs time to reach the probe; without settling, the empty
    // check would pass too early.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(sent->ReceivedWithMethod(AREA_LIST).empty()) << "a received list went back to the manager";

    // A list of no records empties the area; the view-mode switch then stays.
    ASSERT_NO_FATAL_FAILURE(Publish(form, {}));
    // MakeForm's condition can't be used here, as it asks for at least one view.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return Stack(form).count() == 0 && !form->IsApplyWaiting(); }));
    form->SwitchToNextViewMode(true);
    // With no views there is nothing to step to: the form's own number stays 0, while the empty
    // stack reports -1.
    EXPECT_EQ(form->GetCurrentView(), 0);
    EXPECT_EQ(Stack(form).currentIndex(), -1);

    // The settings screen counts from 1.
    cSouthForm *settings = MakeForm(TOUCHSCREEN_SETTINGS);
    std::vector<int> settingsIndexes;
    for (int i = 0; i < Stack(settings).count(); ++i)
        settingsIndexes.push_back(ViewIndexOf(Stack(settings).widget(i)));
    // Its defaults: two meter banks.
    EXPECT_EQ(settingsIndexes, (std::vector<int>{1, 5}));
    // Indexes go up by 4: after 1 and 5 comes 9. The processing screen counts 0, 4, 8, so the two
    // screens' numbers never meet.
    EXPECT_EQ(settings->GetNextFreeUID(), 9);
}

TEST_P(SouthFormTest, AnAppliedSettingRebuildsOnlyItsViewAndTheListGoesToTheManagerOnce)
{
    cSouthForm *form = MakeForm();
    // An FX meter bank (its view sits in a plain widget) and the clock.
    ASSERT_NO_FATAL_FAILURE(Publish(form, {3, 1, 5, 15, 7}));
    ASSERT_TRUE(cCoreRunner::WaitWithEvents(
        [&] { return Titles(form) == std::vector<QString>{"Meters", "Automation and Clock"}; }));
    // Listening starts after the list above was sent to the form, so a list the probe receives
    // comes from the Apply below.
    cProbe *sent = ListenToClient(form);
    ASSERT_TRUE(cCoreRunner::Settle());
    // These pointers turn null if a view is deleted, so the comparisons after Apply can't be
    // fooled by a stale address.
    QPointer<QWidget> metersView = Stack(form).widget(0);
    QPointer<QWidget> otherView = Stack(form).widget(1);
    auto *clockView = qobject_cast<cSouthBigClockView *>(otherView.data());
    ASSERT_NE(clockView, nullptr);
    QPointer<cSouthBigClockDisplay> clockDisplay = clockView->GetDisplay();
    auto *meters = qobject_cast<cSouthMeterConfig *>(form->GetConfigModel()->at(0));
    ASSERT_NE(meters, nullptr);
    cSouthMeterDisplayHolder *holder = Meters(metersView);
    ASSERT_NE(holder, nullptr);
    // Asks the holder for its record at each call, since Apply may put another one in its place.
    const auto heldPoint = [&] {
        return static_cast<const cSouthMeterConfigData *>(holder->GetConfig())->InputMeterPoint;
    };
    // Alters the model's entry alone. The published record had the input point 5, and the view
    // keeps it until Apply.
    meters->SetInputMeterPoint(4);
    EXPECT_EQ(heldPoint(), 5) << "nothing reaches the screen before Apply";

    form->GetSetupHolder()->Apply();
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return !sent->ReceivedWithMethod(AREA_LIST).empty(); }))
        << "Apply never sent the list";
    // The same widget must still be there: a new setting is passed to the view already in the
    // stack and doesn't lead to a new one.
    EXPECT_EQ(Stack(form).widget(0), metersView.data()) << "the view was made again";
    EXPECT_EQ(Stack(form).widget(1), otherView.data());
    EXPECT_EQ(Meters(metersView), holder);
    EXPECT_EQ(clockView->GetDisplay(), clockDisplay.data()) << "the clock was rebuilt";
    EXPECT_EQ(holder->GetConfig()->GetViewType(), cSouthConfigDataBase::SouthMeters);
    EXPECT_EQ(heldPoint(), 4) << "the view was not given the new point";
    ASSERT_NE(holder->GetDisplay(), nullptr);
    // The holder and the display inside it each keep a record, so the new point has to reach both.
    EXPECT_EQ(static_cast<const cSouthMeterConfigData *>(holder->GetDisplay()->GetConfig())->InputMeterPoint, 4)
        << "the holder kept the new record from its display";
    // The wait above ends at the first list. Settling gives a second one time to arrive, so the
    // count of exactly one means something.
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> lists = sent->ReceivedWithMethod(AREA_LIST);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_FALSE(lists[0].mPayload.empty());
    EXPECT_EQ(lists[0].mPayload[0], 1);
    EXPECT_TRUE(form->GetConfigModel()->GetChanges().isEmpty());
    const auto &saved = form->GetSetupHolder()->GetSetupForm()->GetSavedState();
    // After Apply the setup's saved state must match the model entry by entry, compared by value;
    // otherwise a later undo would bring back settings from before the Apply.
    ASSERT_EQ(int(saved.size()), form->GetConfigModel()->count());
    for (int i = 0; i < form->GetConfigModel()->count(); ++i)
        EXPECT_EQ(*saved[size_t(i)], *form->GetConfigModel()->at(i)->GetConfigData()) << i;
}

TEST_P(SouthFormTest, ChangesWaitForABusyBuilderAndAnIndexWithNoViewIsSkipped)
{
    cSouthForm *form = MakeForm();
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        // Holds the builder busy so that the apply has to be put off. ExitBusy below must balance
        // it, or the apply would wait for good.
        gSystemBuilder->EnterBusy();
    }
    cSouthConfigModel *model = form->GetConfigModel();
    // The model has the new entry at once; the stack follows when the apply runs.
    model->insertView(0, cSouthConfigDataBase::SouthBigClock);
    form->ApplyConfigChanges(false);
    EXPECT_TRUE(form->IsApplyWaiting());
    EXPECT_EQ(Stack(form).count(), 3) << "views rebuilt under a busy builder";
    {
        cSyscallPollLocker lock;
        gSystemBuilder->ExitBusy();
    }
    // The put-off apply runs by itself once the builder is free: three default views and the
    // inserted clock make four.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return Stack(form).count() == 4; }));
    EXPECT_EQ(Titles(form).front(), QStringLiteral("Automation and Clock"));

    // A remove past the views and a move from nowhere change nothing.
    cTraceCollector traces;
    model->removeView(9);
    // Row 9 was asked for and the model has 4 rows. The refused remove records nothing, so the
    // apply that follows has nothing to do.
    EXPECT_EQ(traces.Count(QStringLiteral("Row out of range 9 4 ")), 1);
    form->ApplyConfigChanges(false);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !form->IsApplyWaiting(); }));
    EXPECT_EQ(Stack(form).count(), 4);
}

TEST_P(SouthFormTest, ATouchOnAViewAsksForThePEQTabUnlessAChildTookIt)
{
    cSouthForm *form = MakeForm();
    ASSERT_NO_FATAL_FAILURE(Publish(form, {7, 3, 1, 5, 15}));
    ASSERT_TRUE(cCoreRunner::WaitWithEvents(
        [&] { return Titles(form) == std::vector<QString>{"Automation and Clock", "Meters"}; }));
    form->show();
    cTraceCollector traces;
    // The request shows up as this trace, so counting the trace counts the requests.
    const QString asked = QStringLiteral("not wired: south area's touch");
    QWidget *clock = Stack(form).widget(0);
    Release(clock, clock->rect().center());
    // One release, one request. The later checks expect the count to stay at 1.
    EXPECT_EQ(traces.Count(asked), 1) << "the release on the view was not taken";

    // A child that takes its own release keeps it.
    class cTaker : public QWidget
    {
    public:
        using QWidget::QWidget;
        // Accepting an event ends its way up through the parents; a plain QWidget ignores mouse
        // events and would let the release pass on to the clock.
        void mousePressEvent(QMouseEvent *event) override { event->accept(); }
        void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    };
    auto *taker = new cTaker(clock);
    taker->setGeometry(0, 0, 20, 20);
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    taker->show();
    Release(taker, QPoint(5, 5));
    EXPECT_EQ(traces.Count(asked), 1);

    // Meter views are not watched.
    form->SwitchToNextViewMode(true);
    QWidget *meters = Stack(form).widget(1);
    Release(meters, meters->rect().center());
    EXPECT_EQ(traces.Count(asked), 1);
    // The tags follow the view on show: the meters have one, while the clock that Home returns to
    // has none.
    EXPECT_EQ(form->GetActiveHelpTags(), QStringList{QStringLiteral("SouthMeters")});
    form->HomeSwitchPressed(true);
    EXPECT_TRUE(form->GetActiveHelpTags().isEmpty());
}

TEST_P(SouthFormTest, TheSetupVeilShowsInSetupStateAndATouchOpensTheSetupUntilTheFormGoes)
{
    cSouthForm *form = MakeForm();
    form->show();
    cColouredWidget *veil = form->GetSetupOverlay();
    EXPECT_TRUE(veil->isHidden());
    EXPECT_EQ(veil->geometry(), form->rect());
    // The signal is sent from the manager directly, standing for the setup switch being pressed.
    emit mSetupSwitch->SetupSwitchState(true);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return veil->isVisible(); }));
    // A point near the corner, away from the label and icon in the middle, so the colour is the
    // veil's over the view. Grabbing the form draws its children as well.
    const QColor veiled = form->grab().toImage().pixelColor(4, 4);
    EXPECT_GT(veiled.blue(), veiled.green()) << "the veil is violet";
    EXPECT_GT(veiled.red(), veiled.green()) << "the veil is violet";
    ASSERT_NE(veil->findChild<QWidget *>(QStringLiteral("SetupOverlayText")), nullptr);

    QTest::mouseClick(veil, Qt::LeftButton, Qt::NoModifier, veil->rect().center());
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return form->GetSetupHolder()->IsOpen(); }))
        << "a touch on the veil did not open the set-up";
    // Opening the setup claims the manager's setup mode for the south area.
    EXPECT_EQ(mSetupSwitch->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_SOUTH);
    emit mSetupSwitch->SetupSwitchState(false);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return veil->isHidden(); }));

    // The form goes with its set-up open: the set-up closes first and gives
    // the access back; the drivers leave with it.
    mForms.clear();
    // The form is destroyed while the manager is still alive, so the claim can be given back; a
    // mode left at south would show that the setup wasn't closed.
    EXPECT_EQ(mSetupSwitch->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
}

// Runs each test of the fixture at both scalings. This also covers tests of the suite that stand
// further down, as the order in the source doesn't matter to googletest.
INSTANTIATE_TEST_SUITE_P(Scales, SouthFormTest, testing::Values(1.0, 1.25));

// The veil's label is 200 pixels wide and 30 scaled high (the scaled font
// outgrows 30 pixels) with its bottom on the area's middle, and the icon,
// made at 240 by 40 scaled, 5 pixels under it; the label's text fits it in
// the fonts of each scaling, and nothing leaves the veil.
class SouthVeilTest : public SouthFormTest
{
};

TEST_P(SouthVeilTest, TheSetupVeilHoldsItsLabelAndIconAtTheirPlaces)
{
    const double s = GetParam();
    // The fonts of this screen scaling, as the program builds them.
    cTouchScreenFontManager::Cleanup();
    // The font manager is global, so the old fonts are cleaned up before those of this scaling are
    // built.
    cTouchScreenFontManager::Init(float(s));
    // Puts the fonts of scale 1.0 back when the test is left, also when an ASSERT returns early,
    // so later tests don't measure with the wrong fonts.
    struct sFontsBack
    {
        ~sFontsBack()
        {
            cTouchScreenFontManager::Cleanup();
            cTouchScreenFontManager::Init(1.0f);
        }
    } fontsBack;
    cSouthForm *form = MakeForm();
    form->show();
    cColouredWidget *veil = form->GetSetupOverlay();
    // Shown directly, without the setup state, because just the layout matters here.
    veil->show();
    auto *label = veil->findChild<cTextDisplay *>(QStringLiteral("SetupOverlayText"));
    auto *icon = veil->findChild<QWidget *>(QStringLiteral("SetupOverlayIcon"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(icon, nullptr);
    // The label's height is cut while the icon's size is rounded: at 1.25 the label is 37 high,
    // from 37.5, and the icon 300 by 50.
    const int height = int(30 * s);
    EXPECT_EQ(label->size(), QSize(200, height));
    // At 1.25 the veil is 1280 by 203, so the label sits at x 540 and y 101 - 37 = 64.
    EXPECT_EQ(label->pos(), QPoint((veil->width() - 200) / 2, veil->height() / 2 - height));
    EXPECT_EQ(icon->size(), QSize(qRound(240 * s), qRound(40 * s)));
    // In the same example the icon comes to x 490 and y 64 + 37 + 5 = 106.
    EXPECT_EQ(icon->pos(), QPoint((veil->width() - icon->width()) / 2, label->y() + height + 5));
    EXPECT_EQ(TextFit::Describe(TextFit::Check(veil, QStringLiteral("South veil"))), QString());
    // The form has to go while the fonts it was built with still exist: the local object above
    // swaps them at the end of this test, before the fixture's destructor would clear the forms.
    mForms.clear();
}

// A suite of its own, so the larger scalings apply to the veil alone; the tests of the base
// fixture aren't run again for it.
INSTANTIATE_TEST_SUITE_P(Scales, SouthVeilTest, testing::Values(1.0, 1.25, 1.5, 2.0, 2.5));



TEST_P(SouthFormTest, ViewsThatGoTakeTheirDriversAlong)
{
    cSouthForm *form = MakeForm();
    // Asks the registry by name, under the lock, whether a driver still exists.
    const auto registered = [](const std::string &name) {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr;
    };
    // The 0 in the name is the index of the first default view.
    ASSERT_TRUE(registered("South View 0 LF PEQ Graph Widget"));
    ASSERT_NO_FATAL_FAILURE(Publish(form, {7}));
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return Stack(form).count() == 1 && !form->IsApplyWaiting(); }));
    // The drivers may leave a little after their view, hence the wait. The new clock gets a fresh
    // index, so it can't take the old name and hide a driver that stayed behind.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return !registered("South View 0 LF PEQ Graph Widget"); }))
        << Classes(form).front();
}
