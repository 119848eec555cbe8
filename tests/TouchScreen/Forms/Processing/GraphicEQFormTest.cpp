// The graphic EQ page offscreen at factor 1 on the real channel model, its
// controls, fader bank and response graph linked to a stand-in of the
// surface's channel selector lite that passes on what it is sent, and its
// output meter to a stand-in of the local metering repeater. The type
// arrives through the page's own type driver, as the selector sends it.
#include "TouchScreen/Forms/Processing/GraphicEQForm.h"

#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/GraphicEQFreqResponseGraph.h"
#include "QVTQtGUIComponents/GraphicEQWidget.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/NEQ12Band.h"

#include "ProcessingPagesFixture.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

namespace GraphicEQFormTestDetail
{
namespace S = ChannelSelectorProtocol;

class GraphicEQFormTest : public cProcessingPagesTest
{
protected:
    // The base runs first because mDialog is used right after it. A failed ASSERT here makes gtest
    // skip the test body, so no test runs on a page whose links have not settled.
    void SetUp() override
    {
        cProcessingPagesTest::SetUp();
        mForm = new cGraphicEQForm(*mDialog, nullptr);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 560));
        // Qt hides a widget when it is given a new parent, so show() has to come after this line.
        // The dialog would also delete the holder as its child, which is why DeleteForms must run
        // while the dialog still exists.
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
        mDialog->show();
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick());
    }
    // Deleting the holder takes it out of the dialog's children, so it is not deleted twice. mForm
    // is not cleared, so nothing may use it after this.
    void DeleteForms() override { mHolder.reset(); }
    // The type as the selector relays the channel's.
    void Type(UBYTE type)
    {
        mSelector->Send(S::PARAM_GEQ_TYPE, {type});
        // The byte arrives asynchronously, hence the wait. If the page already has this type the
        // condition is true from the start and shows nothing about the new message, so tests that
        // want a change send a different type. A failed ASSERT leaves only this helper, not the
        // calling test.
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetCurrentType() == eGEQType(type); })) << int(type);
        QCoreApplication::processEvents();
    }

    cGraphicEQForm *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(GraphicEQFormTest, ThePageShowsTheGraphicEQViewWithTheFiveTypes)
{
    EXPECT_EQ(mForm->objectName(), "GraphicEQForm");
    EXPECT_EQ(mForm->GetHelpName(), "NEQ");
    EXPECT_EQ(mForm->size(), QSize(790, 560));
    // The page has two names: the Qt object name checked above, and the net object name, read
    // through its cNetObject base, which must be the one the protocol gives the type driver.
    EXPECT_STREQ(static_cast<cNetObject *>(mForm)->GetName(), GraphicEQWidgetProtocol::FORM_TYPE_DRIVER);
    EXPECT_EQ(mForm->GetMainPanel()->geometry(), QRect(10, 10, 770, 411));
    EXPECT_EQ(mForm->GetControlsPanel()->geometry(), QRect(10, 427, 770, 122));
    EXPECT_EQ(mForm->GetResponseGraph()->geometry(), QRect(10, 10, 724, 94));
    EXPECT_EQ(mForm->GetGEQWidget()->geometry(), QRect(10, 114, 724, 286));
    EXPECT_EQ(mForm->GetGEQWidget()->GetBandCount(), 28);
    EXPECT_EQ(mForm->GetGEQWidget()->GetStyle(), "BACK_IN_BLACK_FADER");
    // The meter lines up with the fader bank: the panel's top of 10 plus the bank's 114 gives 124,
    // and both are 286 high. Moving the panel or the bank means moving the meter too.
    EXPECT_EQ(mForm->GetOutputMeter()->geometry(), QRect(750, 124, 20, 286));
    EXPECT_FALSE(mForm->GetNEQ12Band()->isVisibleTo(mForm));
    EXPECT_EQ(mForm->GetHighlight()->GetTarget(), CPR_TARGET_NEQ);
    EXPECT_EQ(mForm->GetHighlight()->objectName(), "CPRHighlightWidget");
    EXPECT_EQ(mForm->GetListenHighlight()->GetMonitorSourcePoint(), MONITOR_GEQ);
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList({"GEQ", "GEQConstQ"}));
    // No graphic EQ channel yet: neither blocker blocks.
    EXPECT_FALSE(mForm->GetWidgetBlocker()->GetEnabled());
    EXPECT_FALSE(mForm->GetControlsBlocker()->GetEnabled());
    for (int rta = 0; rta < cGraphicEQForm::NUMBER_OF_RTA_LIBRARIES; ++rta)
    {
        EXPECT_EQ(mForm->GetRTALibrary(rta)->objectName(), QStringLiteral("PEQ RTA Library %1").arg(rta));
        EXPECT_TRUE(mForm->GetRTALibrary(rta)->IsIgnoringLibrarySwitch());
        EXPECT_EQ(mForm->GetRTALibrary(rta)->GetLibraryType(), LIBRARY_TYPE_RTA);
    }
    EXPECT_EQ(mForm->GetGEQLibrary()->GetLibraryType(), LIBRARY_TYPE_NEQ);

    QStringList types;
    cListSelectionWidget *list = mForm->GetTypeSelect();
    for (int row = 0; row < list->Count(); ++row)
    {
        // A row's text is read by selecting it, so the loop leaves the list on its last row.
        // Checks of the page's starting state belong above it.
        list->SetCurrentIndex(row);
        types << list->GetSelectedItemText();
    }
    // The row order is the order of the type values: row 3 is "Hybrid", and a type byte of 3
    // selects row 3 and gives GEQ_HYBRID.
    EXPECT_EQ(types, QStringList({"Constant-Q", "Proportional-Q", "Ruvo-DEZ", "Hybrid", "12 Band Mix PEQ"}));

    const QString directory = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (!directory.isEmpty())
        mHolder->grab().save(directory + QStringLiteral("/GraphicEQForm.png"));
}

TEST_F(GraphicEQFormTest, EachTypeGivesItsViewFaderLookMeterPlaceAndHelpTags)
{
    struct sCase
    {
        UBYTE mType;
        bool mTwelveBands;
        QStringList mHelp;
    };
    // The order matters. Type 4 comes first so that type 2 has to bring the graphic view back, and
    // 0, the look the page starts with, comes after 3 so that it is a real change. 7 is none of
    // the five types and must still give a graphic view, with the general help tag alone.
    const sCase cases[] = {
        {4, true, {"NEQ12Band", "NEQ12Bands1-4"}}, {2, false, {"GEQ", "GEQDigiGEQ"}},
        {1, false, {"GEQ", "GEQProportionalQ"}},   {3, false, {"GEQ", "GEQHybrid"}},
        {0, false, {"GEQ", "GEQConstQ"}},          {7, false, {"GEQ"}},
    };
    for (const sCase &c : cases)
    {
        Type(c.mType);
        EXPECT_EQ(mForm->GetMainPanel()->isVisibleTo(mForm), !c.mTwelveBands) << int(c.mType);
        EXPECT_EQ(mForm->GetControlsPanel()->isVisibleTo(mForm), !c.mTwelveBands) << int(c.mType);
        EXPECT_EQ(mForm->GetNEQ12Band()->isVisibleTo(mForm), c.mTwelveBands) << int(c.mType);
        EXPECT_EQ(mForm->GetOutputMeter()->geometry(),
                  c.mTwelveBands ? QRect(762, 10, 16, 273) : QRect(750, 124, 20, 286))
            << int(c.mType);
        EXPECT_EQ(mForm->GetActiveHelpTags(), c.mHelp) << int(c.mType);
        // The fader bank belongs to the graphic view, so its style is checked only there. For type
        // 7 the expected style is that of type 0, since 7 is not below 4.
        if (!c.mTwelveBands)
            EXPECT_EQ(mForm->GetGEQWidget()->GetStyle(),
                      cGraphicEQTypeDriver::GetFaderStyleFromGEQType(eGEQType(c.mType < 4 ? c.mType : 0)))
                << int(c.mType);
    }
    // The 12-band page's tab sets its help tags.
    Type(4);
    // Each band tab covers four bands, so tab 2 starts at band 2 * 4 + 1 = 9 and ends at 12.
    mForm->GetNEQ12Band()->SetCurrentTabIndex(2);
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList({"NEQ12Band", "NEQ12Bands9-12"}));
    mForm->GetNEQ12Band()->SetCurrentTabIndex(cNEQ12Band::RTA_TAB);
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList({"NEQ12Band", "NEQ12BandRTA"}));
}

TEST_F(GraphicEQFormTest, OnlyANewTypeResetsTheLibrarySwitches)
{
    Type(1);
    // These two calls move the switches away from what a new type sets, so that a later reset, or
    // the lack of one, can be seen.
    mForm->HandleRTALibraryFormIgnoreSwitch(GEQ_PROPORTIONAL_Q, 0, false);
    mForm->DisableLibrarySwitch(GEQ_PROPORTIONAL_Q, true, true);
    // Another view's requests and a third analyser do nothing.
    mForm->HandleRTALibraryFormIgnoreSwitch(GEQ_HYBRID, 1, false);
    mForm->HandleRTALibraryFormIgnoreSwitch(GEQ_PROPORTIONAL_Q, 2, false);
    mForm->DisableLibrarySwitch(GEQ_HYBRID, false, false);
    // Analyser 1 still ignoring shows that the hybrid request was dropped, and the EQ library's
    // two flags still being true shows the same for the hybrid DisableLibrarySwitch.
    EXPECT_FALSE(mForm->GetRTALibrary(0)->IsIgnoringLibrarySwitch());
    EXPECT_TRUE(mForm->GetRTALibrary(1)->IsIgnoringLibrarySwitch());
    EXPECT_TRUE(mForm->GetGEQLibrary()->IsIgnoringLibrarySwitch());
    EXPECT_TRUE(mForm->GetGEQLibrary()->IsLibrarySwitchActionDisabled());

    // The same type again re-applies the view only.
    mForm->GetGEQWidget()->SetStyle(QStringLiteral("BAD_SCIENCE_FADER"));
    mForm->HandleGEQTypeChanged(GEQ_PROPORTIONAL_Q);
    EXPECT_EQ(mForm->GetGEQWidget()->GetStyle(), cGraphicEQTypeDriver::GetFaderStyleFromGEQType(GEQ_PROPORTIONAL_Q));
    EXPECT_FALSE(mForm->GetRTALibrary(0)->IsIgnoringLibrarySwitch());
    EXPECT_TRUE(mForm->GetGEQLibrary()->IsLibrarySwitchActionDisabled());

    Type(4);
    // The reset goes opposite ways: the analyser library ignores switches again, while the EQ
    // library's two flags are both cleared.
    EXPECT_TRUE(mForm->GetRTALibrary(0)->IsIgnoringLibrarySwitch());
    EXPECT_FALSE(mForm->GetGEQLibrary()->IsIgnoringLibrarySwitch());
    EXPECT_FALSE(mForm->GetGEQLibrary()->IsLibrarySwitchActionDisabled());
}

TEST_F(GraphicEQFormTest, TheAnalyserLibraryAskedForOpensAndTheOtherClosesForTheCurrentTypeOnly)
{
    Type(4);
    // The page is on type 4, so a request naming the hybrid type must open nothing.
    mForm->HandleRTALibraryFormShow(GEQ_HYBRID, 1);
    EXPECT_FALSE(mForm->GetRTALibrary(1)->IsOpen());
    mForm->HandleRTALibraryFormShow(GEQ_TWELVE_BAND_PEQ, 0);
    EXPECT_TRUE(mForm->GetRTALibrary(0)->IsOpen());
    mForm->HandleRTALibraryFormShow(GEQ_TWELVE_BAND_PEQ, 1);
    EXPECT_TRUE(mForm->GetRTALibrary(1)->IsOpen());
    EXPECT_FALSE(mForm->GetRTALibrary(0)->IsOpen());
    EXPECT_FALSE(mForm->GetGEQLibrary()->IsOpen());
    // An open analyser library follows the analyser source.
    mForm->HandleRTASourceChangedForLibraryForm(GEQ_TWELVE_BAND_PEQ, 0);
    EXPECT_TRUE(mForm->GetRTALibrary(0)->IsOpen());
    EXPECT_FALSE(mForm->GetRTALibrary(1)->IsOpen());
    // A new type closes them.
    Type(0);
    EXPECT_FALSE(mForm->GetRTALibrary(0)->IsOpen());
}

TEST_F(GraphicEQFormTest, AGraphicEQChannelEnablesTheBlockersAndOneWithoutChangesNothing)
{
    Select(Channel(INPUT_CHANNEL, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(mForm->GetCurrentChannel(), nullptr);
    EXPECT_FALSE(mForm->GetWidgetBlocker()->GetEnabled());

    cChannel *group = Channel(MONO_GROUP_CHANNEL, 0);
    // Guards the premise: without a graphic EQ on this group, the checks below would fail for a
    // reason that has nothing to do with the page.
    ASSERT_TRUE(group->HasGEQ());
    Select(group);
    QCoreApplication::processEvents();
    EXPECT_EQ(mForm->GetCurrentChannel(), group);
    for (cPermissionBlockingWidget *blocker : {mForm->GetWidgetBlocker(), mForm->GetControlsBlocker()})
    {
        EXPECT_TRUE(blocker->GetEnabled());
        EXPECT_EQ(blocker->GetPermission(), eUserPermissions(12));
    }
    Select(Channel(INPUT_CHANNEL, 1));
    QCoreApplication::processEvents();
    // Selecting a channel without a graphic EQ does not clear the page; it keeps the last channel
    // that had one.
    EXPECT_EQ(mForm->GetCurrentChannel(), group);
}

TEST_F(GraphicEQFormTest, TheSelectorsGraphicEQValuesReachTheSwitchListAndFaderBank)
{
    mSelector->Send(S::PARAM_GEQ_IN, {1});
    // One byte feeds both the switch and the fader bank's bypass flag. Each is waited for on its
    // own, as one having arrived says nothing about the other.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetInOutSwitch()->GetState() == 1; }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetGEQWidget()->GetBypassed(); }));
    Type(3);
    // Type returns when the page knows the type, which does not prove that the list has followed,
    // so the list gets its own wait.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetTypeSelect()->CurrentIndex() == 3; }));
    // An empty type is refused by the type driver.
    mSelector->Send(S::PARAM_GEQ_TYPE, {});
    // A refusal gives no condition to wait for, so both queues are run to let the message be
    // handled before the type is checked as unchanged.
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(mForm->GetCurrentType(), GEQ_HYBRID);
}
} // namespace GraphicEQFormTestDetail
