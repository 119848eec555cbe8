// The external screen page offscreen at factor 1 and 1.25, on a
// single-screen surface ("Un") and a two-screen one ("Pr"), with and
// without a test-made external screen object: the texts and list items,
// the "Other View Type" list shown only for "Other", the dirty state with
// Apply and Cancel, what Apply hands to the object, the object's values
// taken as the current ones (unknown offsets traced and shown as the first
// item), and the list drivers published under the screen's prefix.
#include "TouchScreen/Forms/Setup/Config/ExternalScreenForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "QVTCommon/Protocol/SetupConfigPagesProtocol.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/UIExternalScreenNetObject.h"

#include "Support/CoreHarness.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace ExternalScreenFormTestDetail
{
cControlData ControlData(eTouchScreenType type)
{
    // Static, because the returned object is built from the address of a record and that address
    // must outlive the call.
    static cControlData::cControlDataInternal records[] = {{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr},
                                                           {nullptr, 0, TOUCHSCREEN_SETTINGS, nullptr},
                                                           {nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr},
                                                           {nullptr, 0, TOUCHSCREEN_EXTERNAL, nullptr}};
    // The enum value is the index, so the records must stand in the order of the enum.
    return cControlData(&records[int(type)]);
}

// Reads the texts in list order, so comparing the result checks the wording, the order and the
// number of items together.
QStringList Items(const cListSelectionWidget *list)
{
    QStringList items;
    for (int index = 0; index < list->Count(); ++index)
        items << list->GetUserControl()->GetItemDescriptionAtIndex(index);
    return items;
}

// The position is also the app type's value: 3 is Scenes, 7 is Utility, 10 is RTA 2. The tests
// choose by these indices, and 11 is the first value without an item.
const QStringList APP_TYPES = {QStringLiteral("Metering"), QStringLiteral("FX"),      QStringLiteral("I/O"),
                               QStringLiteral("Scenes"),   QStringLiteral("Ganging"), QStringLiteral("VodAzuv"),
                               QStringLiteral("Surface"),  QStringLiteral("Utility"), QStringLiteral("Routing"),
                               QStringLiteral("RTA 1"),    QStringLiteral("RTA 2")};

// Factor, and whether the surface has a single touch screen.
class ExternalScreenFormTest : public testing::TestWithParam<std::tuple<double, bool>>
{
protected:
    void SetUp() override { mModel = std::make_unique<cTouchScreenModel>(Factor()); }
    void TearDown() override
    {
        // The page goes first because it points to the object. The object is then released under
        // the lock; it is null in tests that made none.
        mForm.reset();
        cSyscallPollLocker lock;
        mScreen.reset();
    }
    double Factor() const { return std::get<0>(GetParam()); }
    bool Single() const { return std::get<1>(GetParam()); }
    eTouchScreenType Type() const { return Single() ? TOUCHSCREEN_UNIFIED : TOUCHSCREEN_PROCESSING; }
    // The defaults match the first item of both lists, so a page made afterwards starts at index 0
    // twice and clean.
    void MakeScreen(eViewPortOffset offset = VIEWPORT_OFFSET_TOUCH_SCREEN, eExternalAppType type = EXTERNAL_APP_METERING)
    {
        {
            // Only the creation is done under the lock; the values are set once it is released.
            cSyscallPollLocker lock;
            mScreen = MakeNetObject<cUIExternalScreenNetObject>(
                cControlData::ApplyPrefix(Type(), "UI External Screen Test").mName, std::string());
        }
        mScreen->SetViewportOffsetAndAppType(offset, type);
    }
    void MakeForm()
    {
        // Without an earlier MakeScreen the pointer is null. With one, the page takes the object's
        // values as its starting point, so the order of the two calls matters.
        mForm = std::make_unique<cExternalScreenForm>(ControlData(Type()), nullptr, mScreen.get());
        mForm->show();
    }
    static void Release(cSwitchWidget *button)
    {
        // A disabled button would ignore the click without a word. The ASSERT reports it, but
        // returns only from this helper.
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    bool ButtonsEnabled(bool expected) const
    {
        // Both buttons must agree. If one were enabled and the other not, the result would be
        // false for either expected value.
        return mForm->GetApplyButton()->isEnabled() == expected && mForm->GetCancelButton()->isEnabled() == expected;
    }
    // "Other" is the last item: the second of two on a single screen, the third of three on a
    // pair.
    int OtherIndex() const { return Single() ? 1 : 2; }
    bool AppListShown() const { return mForm->GetAppComponent()->isVisibleTo(mForm.get()); }

    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    tNetObjectPtr<cUIExternalScreenNetObject> mScreen;
    std::unique_ptr<cExternalScreenForm> mForm;
};

TEST_P(ExternalScreenFormTest, ThePageShowsItsTextsAndTheListsOfItsSurfaceAndFitsThem)
{
    MakeScreen();
    MakeForm();
    EXPECT_EQ(mForm->objectName(), "ExternalScreenForm");
    const double s = Factor();
    // Rounds to the nearest pixel. At 1.25 the width 988.75 becomes 989 and the height 687.5
    // becomes 688.
    EXPECT_EQ(mForm->size(), QSize(int(791 * s + 0.5), int(550 * s + 0.5)));
    EXPECT_EQ(mForm->GetViewTypeCombo()->objectName(), "ViewTypeCombo");
    EXPECT_EQ(mForm->GetAppTypeCombo()->objectName(), "AppTypeCombo");
    const QStringList views = Single() ? QStringList{"Mirror Touchscreen", "Other"}
                                       : QStringList{"Mirror Left", "Mirror Right", "Other"};
    EXPECT_EQ(Items(mForm->GetViewTypeCombo()), views);
    EXPECT_EQ(Items(mForm->GetAppTypeCombo()), APP_TYPES);
    EXPECT_EQ(mForm->GetViewTypeCombo()->GetSelectedItemText(), views.first());
    EXPECT_EQ(mForm->GetAppTypeCombo()->GetSelectedItemText(), "Metering");
    EXPECT_EQ(mForm->GetApplyButton()->GetLabelText(), "Apply");
    EXPECT_EQ(mForm->GetCancelButton()->GetLabelText(), "Cancel");
    EXPECT_TRUE(ButtonsEnabled(false));
    EXPECT_FALSE(AppListShown());
    QStringList captions;
    // findChildren returns hidden labels as well, so this shows that a caption exists, not that it
    // can be seen.
    for (const cTextDisplay *label : mForm->findChildren<cTextDisplay *>())
        captions << label->GetText();
    EXPECT_TRUE(captions.contains("VGA View")) << captions.join('|').toStdString();

    mForm->GetViewTypeCombo()->SetCurrentIndex(OtherIndex());
    EXPECT_TRUE(AppListShown());
    captions.clear();
    for (const cTextDisplay *label : mForm->findChildren<cTextDisplay *>())
        captions << label->GetText();
    EXPECT_TRUE(captions.contains("Other View Type")) << captions.join('|').toStdString();
    // Measured while "Other" is chosen, so the second list and its caption are part of the check.
    const auto misfits = TextFit::Check(mForm.get(), QStringLiteral("External Screen"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

TEST_P(ExternalScreenFormTest, TheListDriversArePublishedUnderTheScreensPrefixWhileThePageLives)
{
    namespace P = SetupConfigPagesProtocol;
    const std::string prefix = Single() ? "Un " : "Pr ";
    const std::string names[] = {prefix + P::EXTERNAL_SCREEN_VIEW_TYPE_LIST_NAME,
                                 prefix + P::EXTERNAL_SCREEN_APP_TYPE_LIST_NAME};
    const auto found = [&](const std::string &name)
    {
        // The registry belongs to the core, so the lookup holds the lock.
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr;
    };
    // Absent before the page exists, so finding the names later proves that this page published
    // them.
    for (const std::string &name : names)
        EXPECT_FALSE(found(name)) << name;
    // No screen object is made: the names depend only on the control data's prefix and the lists.
    MakeForm();
    for (const std::string &name : names)
        EXPECT_TRUE(found(name)) << name;
    mForm.reset();
    for (const std::string &name : names)
        EXPECT_FALSE(found(name)) << name;
}

TEST_P(ExternalScreenFormTest, WithoutAnObjectThePageShowsTheFirstItemsTracesOnceAndNeverEnablesApply)
{
    // In place before the page is made, because the trace comes from its construction.
    cTraceCollector traces;
    // No dialog made an object for the screen.
    mForm = std::make_unique<cExternalScreenForm>(ControlData(Type()), nullptr);
    mForm->show();
    EXPECT_EQ(traces.Count("ScreenSettingsNetObject Invalid"), 1);
    EXPECT_EQ(mForm->GetViewTypeCombo()->CurrentIndex(), 0);
    EXPECT_EQ(mForm->GetAppTypeCombo()->CurrentIndex(), 0);
    EXPECT_TRUE(ButtonsEnabled(false));
    mForm->GetViewTypeCombo()->SetCurrentIndex(OtherIndex());
    mForm->GetAppTypeCombo()->SetCurrentIndex(4);
    EXPECT_TRUE(AppListShown());
    // The page may be dirty and still keep both buttons disabled; having an object is a separate
    // condition.
    EXPECT_TRUE(mForm->IsFormDirty());
    EXPECT_TRUE(ButtonsEnabled(false)) << "there is nothing to apply to";
    // Clicks directly instead of through Release, which would fail on a disabled button. The
    // counts below show that the click led to no further trace.
    QTest::mouseClick(mForm->GetApplyButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(traces.Count("ScreenSettingsNetObject Invalid"), 1);
    // The match is case-sensitive: the message counted above has a capital I, while the one for a
    // bad offset is written with a small one.
    EXPECT_EQ(traces.Count("invalid"), 0);
}

TEST_P(ExternalScreenFormTest, ChangingOnlyTheAppTypeMakesThePageDirtyUntilTheFirstTypeIsChosenAgain)
{
    MakeScreen();
    MakeForm();
    mForm->GetViewTypeCombo()->SetCurrentIndex(OtherIndex());
    ASSERT_TRUE(ButtonsEnabled(true));
    // Returning to the first item is enough to make the page clean again. Dirty means different
    // from the current values, not touched.
    mForm->GetViewTypeCombo()->SetCurrentIndex(0);
    EXPECT_FALSE(AppListShown()) << "a mirror hides the other-view list";
    EXPECT_TRUE(ButtonsEnabled(false));

    // The app list is hidden at this point, yet its selection still counts towards the dirty
    // state.
    mForm->GetAppTypeCombo()->SetCurrentIndex(9);
    EXPECT_EQ(mForm->GetSelectedAppType(), EXTERNAL_APP_RTA_1);
    EXPECT_TRUE(ButtonsEnabled(true));
    mForm->GetAppTypeCombo()->SetCurrentIndex(0);
    EXPECT_TRUE(ButtonsEnabled(false));
}

TEST_P(ExternalScreenFormTest, CancelRestoresBothListsToTheCurrentValuesAndChangesNothing)
{
    // Values other than the defaults, so that restoring them can't be confused with going back to
    // the first items.
    MakeScreen(VIEWPORT_OFFSET_OTHER, EXTERNAL_APP_SCENES);
    MakeForm();
    ASSERT_EQ(mForm->GetViewTypeCombo()->GetSelectedItemText(), "Other");
    ASSERT_EQ(mForm->GetAppTypeCombo()->GetSelectedItemText(), "Scenes");
    EXPECT_TRUE(AppListShown());
    EXPECT_TRUE(ButtonsEnabled(false));
    mForm->GetViewTypeCombo()->SetCurrentIndex(0);
    // Changed while its list is hidden; Cancel has to bring back this selection too.
    mForm->GetAppTypeCombo()->SetCurrentIndex(10);
    EXPECT_FALSE(AppListShown());
    Release(mForm->GetCancelButton());
    EXPECT_EQ(mForm->GetViewTypeCombo()->GetSelectedItemText(), "Other");
    EXPECT_EQ(mForm->GetAppTypeCombo()->GetSelectedItemText(), "Scenes");
    EXPECT_EQ(mForm->GetSelectedView(), VIEWPORT_OFFSET_OTHER);
    EXPECT_EQ(mForm->GetSelectedAppType(), EXTERNAL_APP_SCENES);
    EXPECT_TRUE(AppListShown());
    EXPECT_TRUE(ButtonsEnabled(false));
    // Cancel works on the page alone, and the object keeps what it had.
    EXPECT_EQ(mScreen->GetViewportOffset(), VIEWPORT_OFFSET_OTHER);
    EXPECT_EQ(mScreen->GetExternalAppType(), EXTERNAL_APP_SCENES);
}

TEST_P(ExternalScreenFormTest, ApplyHandsTheSelectionToTheObjectWhoseSignalsMakeItCurrent)
{
    MakeScreen();
    MakeForm();
    int settings = 0;
    // Counts the emissions: one Apply that changes both the view and the type must give a single
    // signal.
    QObject::connect(mScreen.get(), &cUIExternalScreenNetObject::ExternalScreenSettingsChanged, [&] { ++settings; });
    mForm->GetViewTypeCombo()->SetCurrentIndex(OtherIndex());
    mForm->GetAppTypeCombo()->SetCurrentIndex(7);
    Release(mForm->GetApplyButton());
    // Checked without waiting, since the object and the page answer within the click.
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(mScreen->GetViewportOffset(), VIEWPORT_OFFSET_OTHER);
    EXPECT_EQ(mScreen->GetExternalAppType(), EXTERNAL_APP_UTILITY);
    // The current values follow from the object's signals, and that is what makes the page clean
    // again.
    EXPECT_EQ(mForm->GetCurrentView(), VIEWPORT_OFFSET_OTHER);
    EXPECT_EQ(mForm->GetCurrentAppType(), EXTERNAL_APP_UTILITY);
    EXPECT_TRUE(ButtonsEnabled(false));
    EXPECT_EQ(mForm->GetAppTypeCombo()->GetSelectedItemText(), "Utility");

    // A change from elsewhere replaces the shown selection.
    mForm->GetAppTypeCombo()->SetCurrentIndex(2);
    // The choice of item 2 was never applied. The object's new values replace it instead of
    // leaving the page dirty.
    mScreen->SetViewportOffsetAndAppType(VIEWPORT_OFFSET_TOUCH_SCREEN, EXTERNAL_APP_ROUTING);
    EXPECT_EQ(mForm->GetViewTypeCombo()->CurrentIndex(), 0);
    EXPECT_EQ(mForm->GetAppTypeCombo()->GetSelectedItemText(), "Routing");
    EXPECT_FALSE(AppListShown());
    EXPECT_TRUE(ButtonsEnabled(false));
}

// One offset coming from the object, the item it must select on either kind of surface, and
// whether it leaves a trace.
struct sOffsetCase
{
    int mOffset;
    const char *mSingleText;
    const char *mTwinText;
    bool mTraced;
};

TEST_P(ExternalScreenFormTest, TheObjectsOffsetSelectsItsItemAndAnUnknownOneIsTracedAndShownAsTheFirst)
{
    // Offset 1 on a single screen falls back to the mirror without a trace, as it is a known
    // value. Offset 7 is unknown, so it is traced and shown as the first item on both surfaces.
    const sOffsetCase cases[] = {
        {0, "Mirror Touchscreen", "Mirror Left", false},
        {1, "Mirror Touchscreen", "Mirror Right", false},
        {2, "Other", "Other", false},
        {7, "Mirror Touchscreen", "Mirror Left", true},
    };
    MakeScreen(VIEWPORT_OFFSET_OTHER, EXTERNAL_APP_FX);
    MakeForm();
    for (const sOffsetCase &c : cases)
    {
        SCOPED_TRACE(c.mOffset);
        // A new collector for each row, so the counts don't add up over the loop.
        cTraceCollector traces;
        mScreen->SetViewportOffsetAndAppType(eViewPortOffset(c.mOffset), EXTERNAL_APP_FX);
        EXPECT_EQ(mForm->GetViewTypeCombo()->GetSelectedItemText(), Single() ? c.mSingleText : c.mTwinText);
        EXPECT_EQ(traces.Count("Viewport offset value 7 invalid!"), c.mTraced ? 1 : 0);
        EXPECT_EQ(AppListShown(), c.mOffset == 2);
        EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
        // Back to "Other" before the next row. Otherwise a row that expects the first item could
        // pass on what the previous row left behind.
        mScreen->SetViewportOffsetAndAppType(VIEWPORT_OFFSET_OTHER, EXTERNAL_APP_FX);
    }
}

TEST_P(ExternalScreenFormTest, AnUnknownAppTypeFromTheObjectIsTracedAndKeepsTheShownType)
{
    MakeScreen(VIEWPORT_OFFSET_OTHER, EXTERNAL_APP_GANGING);
    MakeForm();
    cTraceCollector traces;
    // One past the last item, with a valid offset, so only the app type can be at fault.
    mScreen->SetViewportOffsetAndAppType(VIEWPORT_OFFSET_OTHER, eExternalAppType(11));
    EXPECT_EQ(traces.Count("Could not find app type in combo"), 1);
    EXPECT_EQ(mForm->GetAppTypeCombo()->GetSelectedItemText(), "Ganging");
    // The current type stays as well as the shown one. If only one of them had moved, the page
    // would be dirty.
    EXPECT_EQ(mForm->GetCurrentAppType(), EXTERNAL_APP_GANGING);
    EXPECT_TRUE(ButtonsEnabled(false));
}

// The object linked to a stand-in for the surface's settings over the
// model's running core: reports arrive on the dispatch thread, and Apply reaches the surface.
class ExternalScreenFormOverTheCore : public testing::Test
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        {
            cSyscallPollLocker lock;
            // Stands for the surface's settings under the name the screen object looks for, with
            // one parameter that carries both values.
            mSettings = std::make_unique<cListener>(SurfaceServicesProtocol::EXTERNAL_SCREEN_NAME, 1);
            mScreen = MakeNetObject<cUIExternalScreenNetObject>("Un UI External Screen Core Test", std::string());
            mScreen->CreateStaticAssignments();
        }
        // Waits after the lock's scope has ended, so that the dispatch thread can run and make the
        // link.
        ASSERT_TRUE(cCoreRunner::WaitFor([this] { return mScreen->IsSettingsObjectFound(); }));
        // Lets the first exchange finish, so the page starts from settled values and a late report
        // can't disturb the test.
        ASSERT_TRUE(cCoreRunner::Settle());
        mForm = std::make_unique<cExternalScreenForm>(ControlData(TOUCHSCREEN_UNIFIED), nullptr, mScreen.get());
        mForm->show();
    }
    void TearDown() override
    {
        // The page goes first, then the screen object, then the settings object it is linked to.
        mForm.reset();
        {
            cSyscallPollLocker lock;
            mScreen.reset();
            mSettings.reset();
        }
    }
    void Report(UBYTE offset, UBYTE type)
    {
        cSyscallPollLocker lock;
        // Both values share one word, with the offset in the high byte: Report(2, 3) sends 0x0203.
        mSettings->Change(PARAMETER_BASE, UWORD((offset << 8) | type));
    }
    // The page's lists show the texts, once the queued signals have come.
    bool Shows(const QString &view, const QString &type) const
    {
        return cCoreRunner::WaitFor(
            [&]
            {
                // Reports arrive on the dispatch thread and reach the page as queued signals.
                // Without this call on each try they would stay in the queue and the lists would
                // never change.
                QCoreApplication::processEvents();
                return mForm->GetViewTypeCombo()->GetSelectedItemText() == view &&
                       mForm->GetAppTypeCombo()->GetSelectedItemText() == type;
            });
    }

    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cListener> mSettings;
    tNetObjectPtr<cUIExternalScreenNetObject> mScreen;
    std::unique_ptr<cExternalScreenForm> mForm;
};

TEST_F(ExternalScreenFormOverTheCore, TheSurfacesReportsBecomeTheCurrentValuesAndApplyReachesTheSurface)
{
    Report(2, 3);
    ASSERT_TRUE(Shows("Other", "Scenes"));
    EXPECT_EQ(mForm->GetCurrentView(), VIEWPORT_OFFSET_OTHER);
    EXPECT_EQ(mForm->GetCurrentAppType(), EXTERNAL_APP_SCENES);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());

    // The surface's right screen does not exist here: shown as the mirror.
    Report(1, 3);
    ASSERT_TRUE(Shows("Mirror Touchscreen", "Scenes"));
    // The page takes over the mirror as its current view, not the reported offset 1, so it stays
    // clean.
    EXPECT_EQ(mForm->GetCurrentView(), VIEWPORT_OFFSET_TOUCH_SCREEN);

    // Drops what the surface received so far, so that the count below covers Apply alone.
    mSettings->Clear();
    // On a single screen item 1 is "Other", whose offset is 2. Item index and offset differ here,
    // and the payload below must carry the offset.
    mForm->GetViewTypeCombo()->SetCurrentIndex(1);
    mForm->GetAppTypeCombo()->SetCurrentIndex(10);
    ASSERT_TRUE(mForm->GetApplyButton()->isEnabled());
    QTest::mouseClick(mForm->GetApplyButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = mSettings->ReceivedWithMethod(PARAMETER_BASE);
    // One message with both values, so the surface never sees the new view paired with the old app
    // type.
    ASSERT_EQ(sent.size(), size_t(1));
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{2, 10}));
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
}

// Two factors and two kinds of surface give four runs of each test.
INSTANTIATE_TEST_SUITE_P(FactorsAndSurfaces, ExternalScreenFormTest,
                         testing::Combine(testing::Values(1.0, 1.25), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<double, bool>> &info)
                         {
                             // Test names may not contain a dot, so 1.25 is written as 125. Any
                             // factor other than 1.0 gets that name, so a third one would need its
                             // own, since duplicate names are rejected.
                             return std::string(std::get<0>(info.param) == 1.0 ? "Factor1" : "Factor125") +
                                    (std::get<1>(info.param) ? "SingleScreen" : "TwoScreens");
                         });
} // namespace ExternalScreenFormTestDetail
