// The RF devices page offscreen at factor 1 and 1.5, with the real Shure and
// Sennheiser UI managers linked to stand-ins for the rack's two managers:
// the enable page's layout, the ticks and buttons, the confirmation popup
// and what its Yes posts to the rack, the state reports, the help tag and
// the browser panel that covers the page while a system is active.
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/HighlightWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/RFDeviceManufacturerImages.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserPanel.h"

#include "Support/CoreHarness.h"
#include "Support/TextFit.h"
#include "TouchScreen/Forms/Processing/WirelessManagersStandIn.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace ExternalDeviceBrowserFormTestDetail
{
namespace DevP = ExternalDeviceProtocol;
namespace SenP = SennheiserMediaControlProtocol;
using cForm = cExternalDeviceBrowserForm;

class ExternalDeviceBrowserFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // The model takes the scale factor under test and comes before the managers and the page.
        // TearDown goes the opposite way: page, managers, model.
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        // A fatal failure in SetUp skips the test body but not TearDown, so Drop has to cope with
        // a page that was never made.
        ASSERT_TRUE(mWireless.Make());
    }
    void TearDown() override
    {
        Drop();
        mWireless.Drop();
        mModel.reset();
    }
    // Not part of SetUp, so that a test can let the rack report a state before the page exists.
    // Every other test has to call it first, as mForm is null until then.
    void Make()
    {
        mForm = new cForm(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, mForm->size());
        mHolder->show();
        mHolder->AboutToShowForm();
    }
    void Drop()
    {
        mHolder.reset();
        mForm = nullptr;
        // Deletions asked for with deleteLater are not carried out by a plain processEvents call
        // outside an event loop. They are delivered here so that no leftover widget outlives the
        // managers and the model dropped next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void Release(QWidget *target)
    {
        // The point is in the target's own pixels and is not scaled. It lies inside even the
        // smallest target, the 26 by 26 tick box at factor 1.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // Both buttons have to be in the given state. Buttons(false) is therefore not the opposite of
    // Buttons(true): with one button enabled and the other disabled, both calls return false.
    bool Buttons(bool enabled) const
    {
        return mForm->GetApplyButton()->isEnabled() == enabled && mForm->GetCancelButton()->isEnabled() == enabled;
    }
    bool Displayed(const cPopupMessage *popup) const
    {
        // The popup has to say that it is displaying and also be listed by the form on the popup
        // layer; either one alone is not enough.
        if (popup == nullptr || !popup->IsDisplaying())
            return false;
        for (const sLayeredWidgetDetail &detail : mForm->LocalLayeredWidgets())
            if (detail.mWidget == popup)
                return detail.mLayer == UI_LAYER_POPUP;
        return false;
    }
    // Hands the result straight to the form instead of clicking in the popup, which lets a test
    // choose the popup an answer claims to come from.
    void Answer(cPopupMessage *popup, eMessageResult result) { mForm->PopupResult(popup, result); }
    // The rack reports a system's state; the UI managers pass it on.
    void RackReports(cListener *rack, UWORD method, bool active)
    {
        rack->ChangeByte(method, active ? 1 : 0);
        // Waits for the UI manager, not the page, to hold the new state. Any method other than the
        // Shure one is looked up in the Sennheiser manager. A timeout leaves only this helper, and
        // the calling test runs on with the failure recorded.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] {
            QCoreApplication::processEvents();
            return (method == DevP::M_SYSTEM_ACTIVE ? mShure->GetShureSystemActive()
                                                    : mSennheiser->IsSystemEnabled()) == active;
        }));
        // The wait can end as soon as the manager has changed, so events are processed once more
        // to let the page follow before the caller checks it.
        QCoreApplication::processEvents();
    }
    // What the rack's managers received of the system switches, in order:
    // 'S' or 'N' (Shure or Sennheiser) with the byte.
    std::vector<std::pair<char, UBYTE>> Posted()
    {
        // Messages still on their way to the rack have to arrive before they are counted, above
        // all where a test expects none. The list holds everything since the last Clear, not since
        // the last call.
        EXPECT_TRUE(cCoreRunner::Settle());
        std::vector<std::pair<char, UBYTE>> posted;
        // A message without a payload is listed as 0xFF, so it cannot pass for the 0 or 1 a test
        // expects.
        for (const sReceived &r : mRackShure->ReceivedWithMethod(DevP::M_SET_SYSTEM_ACTIVE))
            posted.emplace_back('S', r.mPayload.empty() ? 0xFF : r.mPayload[0]);
        for (const sReceived &r : mRackSennheiser->ReceivedWithMethod(SenP::M_SET_SYSTEM_ENABLED))
            posted.emplace_back('N', r.mPayload.empty() ? 0xFF : r.mPayload[0]);
        return posted;
    }
    QRect Scaled(int x, int y, int w, int h) const
    {
        // Each of the four numbers is scaled and rounded to the nearest pixel by itself, halves
        // upwards. At factor 1.5 a position of 7 becomes 10.5 and then 11, and a width of 756
        // becomes 1134.
        const double s = GetParam();
        return QRect(int(x * s + 0.5), int(y * s + 0.5), int(w * s + 0.5), int(h * s + 0.5));
    }
    static bool TickShown(const cHighlightWidget *tick)
    {
        // A tick without an icon widget counts as not shown. Visibility is asked relative to the
        // tick, so the answer stays right when the page around it is hidden.
        return tick->GetIconWidget() != nullptr && tick->GetIconWidget()->isVisibleTo(tick);
    }
    // value(0) gives an empty string when there is no tag, so a test then fails on the comparison
    // instead of reading past the end.
    QString Tag() const { return mForm->GetActiveHelpTags().value(0); }

    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    sWirelessManagersStandIn mWireless;
    // These four are references to the smart pointers inside mWireless, not copies, so they follow
    // what its Make and Drop put there. They have to stay declared after mWireless, because
    // members are initialised in order of declaration.
    std::unique_ptr<cListener> &mRackShure = mWireless.mRackShure;
    std::unique_ptr<cListener> &mRackSennheiser = mWireless.mRackSennheiser;
    tNetObjectPtr<cUIExternalDeviceManager> &mShure = mWireless.mShure;
    tNetObjectPtr<cUISennheiserMediaControlManager> &mSennheiser = mWireless.mSennheiser;
    std::unique_ptr<cFormHolder> mHolder;
    cForm *mForm = nullptr;
};

TEST_P(ExternalDeviceBrowserFormTest, TheEnablePageShowsTheTwoMakerTilesWithApplyAndCancelDisabled)
{
    Make();
    EXPECT_EQ(mForm->objectName(), "ExternalDeviceBrowserForm");
    EXPECT_EQ(mForm->GetHelpName(), "ExternalDeviceBrowser");
    EXPECT_EQ(mForm->size(), Scaled(0, 0, 770, 502).size());
    EXPECT_EQ(mForm->GetEnablePanel()->objectName(), "RFDeviceEnablePanel");
    EXPECT_EQ(mForm->GetEnablePanel()->geometry(), Scaled(7, 7, 756, 488));
    EXPECT_EQ(mForm->GetShureTile()->geometry(), Scaled(228, 160, 300, 70));
    EXPECT_EQ(mForm->GetSennheiserTile()->geometry(), Scaled(228, 260, 300, 70));
    for (cHighlightWidget *tile : {mForm->GetShureTile(), mForm->GetSennheiserTile()})
    {
        EXPECT_EQ(tile->GetBaseColour(), QColor(189, 189, 189));
        EXPECT_EQ(tile->GetBorderColour(), QColor(240, 240, 240));
    }
    EXPECT_EQ(mForm->GetShureTick()->geometry(), Scaled(260, 22, 26, 26));
    EXPECT_EQ(mForm->GetShureTick()->GetBaseColour(), QColor(30, 30, 30));
    EXPECT_EQ(mForm->GetApplyButton()->geometry(), Scaled(258, 426, 100, 30));
    EXPECT_EQ(mForm->GetCancelButton()->geometry(), Scaled(398, 426, 100, 30));
    EXPECT_EQ(mForm->GetApplyButton()->GetLabelText(), "Apply");
    EXPECT_EQ(mForm->GetCancelButton()->GetLabelText(), "Cancel");
    EXPECT_TRUE(Buttons(false));

    QStringList texts;
    // Only text displays placed directly on the panel are collected, not those nested inside its
    // child widgets. The checks below use contains, so the order of creation does not matter.
    const auto displays = mForm->GetEnablePanel()->findChildren<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly);
    for (const cTextDisplay *text : displays)
        texts << text->GetText();
    EXPECT_TRUE(texts.contains("Enable RF Devices")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Select devices to enable\nand press Apply to start setup."));

    EXPECT_TRUE(mForm->GetEnablePanel()->isVisible());
    // The browser panel is there from the start, at the full size of the page, and is only hidden
    // while no system is active.
    EXPECT_EQ(mForm->GetBrowserPanel()->objectName(), "ExternalDeviceBrowserPanel");
    EXPECT_EQ(mForm->GetBrowserPanel()->geometry(), Scaled(0, 0, 770, 502));
    EXPECT_FALSE(mForm->GetBrowserPanel()->isVisible()) << "no system is active";
    EXPECT_EQ(Tag(), "ShureSystemDisabled");

    const auto misfits = TextFit::Check(mForm, QStringLiteral("RF Devices"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

TEST_P(ExternalDeviceBrowserFormTest, TickingAndUntickingLeavesNothingToApply)
{
    Make();
    Release(mForm->GetShureTile());
    EXPECT_TRUE(mForm->IsShureSelected());
    EXPECT_TRUE(TickShown(mForm->GetShureTick()));
    EXPECT_FALSE(TickShown(mForm->GetSennheiserTick()));
    const auto misfits = TextFit::Check(mForm, QStringLiteral("RF Devices ticked"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    EXPECT_TRUE(Buttons(true));
    // The tick box toggles as the tile does.
    Release(mForm->GetShureTick());
    EXPECT_FALSE(mForm->IsShureSelected());
    EXPECT_FALSE(TickShown(mForm->GetShureTick()));
    // The buttons follow the difference between the ticks and the states in force, not whether
    // something was clicked. Ticking and unticking Shure ends with no difference, so both go back
    // to disabled.
    EXPECT_TRUE(Buttons(false));

    Release(mForm->GetSennheiserTile());
    EXPECT_TRUE(Buttons(true));
    // Cancel puts the tick back to the state in force, here off, which leaves nothing to apply.
    Release(mForm->GetCancelButton());
    EXPECT_FALSE(mForm->IsSennheiserSelected());
    EXPECT_TRUE(Buttons(false));
    // Ticks and Cancel stay on the page; the rack hears nothing without Apply and a Yes.
    EXPECT_TRUE(Posted().empty());
}

TEST_P(ExternalDeviceBrowserFormTest, YesPostsShureThenSennheiserEachOnlyWhenItDiffers)
{
    Make();
    Release(mForm->GetShureTile());
    Release(mForm->GetSennheiserTile());
    Release(mForm->GetApplyButton());
    cPopupMessage *first = mForm->GetConfirmationPopup();
    ASSERT_TRUE(Displayed(first));
    Answer(first, MESSAGE_RESULT_NEGATIVE);
    EXPECT_TRUE(Posted().empty()) << "No sends nothing";
    EXPECT_TRUE(mForm->IsShureSelected() && mForm->IsSennheiserSelected()) << "and keeps the ticks";

    // The ticks survived the No, so Apply can be pressed again without selecting anything anew. It
    // has to bring up a confirmation that can be answered afresh.
    Release(mForm->GetApplyButton());
    cPopupMessage *second = mForm->GetConfirmationPopup();
    ASSERT_TRUE(Displayed(second));
    Answer(second, MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(Posted(), (std::vector<std::pair<char, UBYTE>>{{'S', 1}, {'N', 1}}));
    // The buttons go off with the Yes itself; the test has not yet let the rack report either
    // system as active.
    EXPECT_TRUE(Buttons(false));

    // Once the rack reports Shure active, only a Sennheiser change is sent.
    RackReports(mRackShure.get(), DevP::M_SYSTEM_ACTIVE, true);
    // Posted would otherwise still list the two messages of the first Yes.
    mRackShure->Clear();
    mRackSennheiser->Clear();
    // Sets the tick outright instead of toggling it with a click, so the result does not depend on
    // how the Yes and the report left it. Shure's tick now equals its reported state, which is why
    // only 'N' is expected.
    mForm->SetSennheiserCheckBoxTicked(true);
    Release(mForm->GetApplyButton());
    Answer(mForm->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(Posted(), (std::vector<std::pair<char, UBYTE>>{{'N', 1}}));
}

TEST_P(ExternalDeviceBrowserFormTest, ASecondApplyLeavesOnePopupAndOnlyItsYesActs)
{
    Make();
    Release(mForm->GetSennheiserTile());
    Release(mForm->GetApplyButton());
    cPopupMessage *first = mForm->GetConfirmationPopup();
    // The QPointer turns null when the popup is destroyed, while first keeps the old address as
    // the identity for the late answer below.
    QPointer<cPopupMessage> firstAlive(first);
    // Called directly, as a second press of Apply while the first confirmation is still up. No
    // events are processed before the check that follows, so the old popup has to be deleted at
    // once and not through deleteLater.
    mForm->ApplyButtonClicked();
    cPopupMessage *second = mForm->GetConfirmationPopup();
    EXPECT_TRUE(firstAlive.isNull()) << "the older confirmation is gone";
    // Counts the popups in the form's layer list, which may hold other kinds of widget too. A
    // count of one shows that the replaced popup has also left the list.
    int shown = 0;
    for (const sLayeredWidgetDetail &detail : mForm->LocalLayeredWidgets())
        shown += qobject_cast<cPopupMessage *>(detail.mWidget) != nullptr ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // A stale answer from the old popup does nothing.
    Answer(first, MESSAGE_RESULT_POSITIVE);
    EXPECT_TRUE(Posted().empty());
    ASSERT_TRUE(Displayed(second));
    Answer(second, MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(Posted(), (std::vector<std::pair<char, UBYTE>>{{'N', 1}}));
}

TEST_P(ExternalDeviceBrowserFormTest, AStateReportDropsOnlyThatMakersUnappliedTick)
{
    Make();
    Release(mForm->GetShureTile());
    Release(mForm->GetSennheiserTile());
    // The rack reports the Sennheiser system active: its tick now matches,
    // the Shure tick stays unapplied.
    RackReports(mRackSennheiser.get(), SenP::M_SYSTEM_ENABLED, true);
    EXPECT_TRUE(mForm->IsSennheiserSelected());
    EXPECT_TRUE(mForm->IsShureSelected());
    // The Sennheiser tick now equals the reported state, but Shure is ticked and not active, so
    // there is still something to apply.
    EXPECT_TRUE(Buttons(true));
    // The tag names Shure although only Sennheiser is active here: it tells whether any system is
    // active, not which one.
    EXPECT_EQ(Tag(), "ShureSystemActive");
    EXPECT_TRUE(mForm->GetBrowserPanel()->isVisible()) << "the browser covers the page";

    // A report that the system ended (after a power cycle) is followed too.
    RackReports(mRackSennheiser.get(), SenP::M_SYSTEM_ENABLED, false);
    // A report sets its own maker's tick to the reported state, even from on to off. The other
    // maker's choice, not yet applied, must survive, as the next check shows.
    EXPECT_FALSE(mForm->IsSennheiserSelected()) << "the report drops the tick to the actual state";
    EXPECT_TRUE(mForm->IsShureSelected());
    EXPECT_EQ(Tag(), "ShureSystemDisabled");
    EXPECT_FALSE(mForm->GetBrowserPanel()->isVisible());

    RackReports(mRackShure.get(), DevP::M_SYSTEM_ACTIVE, true);
    EXPECT_TRUE(mForm->IsShureSelected());
    // The report has caught up with the Shure tick made at the start. Both ticks now equal the
    // states in force, so the buttons go off without an Apply.
    EXPECT_TRUE(Buttons(false));
    EXPECT_EQ(Tag(), "ShureSystemActive");
    EXPECT_TRUE(mForm->GetBrowserPanel()->isVisible());
}

TEST_P(ExternalDeviceBrowserFormTest, APageMadeWhileASystemIsActiveShowsTheBrowser)
{
    // The report is over before the page is made, so no later change will tell the page about it.
    // It has to read the managers' present state while it is being set up.
    RackReports(mRackShure.get(), DevP::M_SYSTEM_ACTIVE, true);
    Make();
    EXPECT_TRUE(mForm->IsShureSelected());
    EXPECT_FALSE(mForm->IsSennheiserSelected());
    EXPECT_TRUE(Buttons(false));
    EXPECT_TRUE(mForm->GetBrowserPanel()->isVisible());
    EXPECT_EQ(Tag(), "ShureSystemActive");
}

// Runs each TEST_P above once per factor. GetParam feeds both the model and the expected geometry
// from Scaled, so a further factor needs no other change here.
INSTANTIATE_TEST_SUITE_P(Factors, ExternalDeviceBrowserFormTest, testing::Values(1.0, 1.5));

// A plain TEST without the fixture, so the images have to load with no model, managers or page in
// place.
TEST(RFDeviceManufacturerImagesTest, BothNamePlatesLoadFromTheResources)
{
    cRFDeviceManufacturerImages images;
    const QImage shure = images.GetShureLogo();
    const QImage sennheiser = images.GetSennheiserLogo();
    ASSERT_FALSE(shure.isNull());
    ASSERT_FALSE(sennheiser.isNull());
    EXPECT_EQ(shure.size(), QSize(123, 45));
    EXPECT_EQ(sennheiser.size(), QSize(193, 26));
    // Copies of a QImage that share their data have the same cache key, while an image loaded
    // again gets a new one even when its pixels are equal. Equal keys therefore show that the
    // second call did not load the picture again.
    EXPECT_EQ(images.GetShureLogo().cacheKey(), shure.cacheKey()) << "read once and kept";
}
} // namespace ExternalDeviceBrowserFormTestDetail
