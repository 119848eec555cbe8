// The 12-band mix PEQ page inside the graphic EQ page, offscreen at factor
// 1, against a stand-in of the surface's channel selector lite that passes
// on what it is sent: the lite's band values reach the page's graph and
// boxes, the outer bands' types reach the graph, the selectors and the
// boxes' visibility, the graph's band pages follow the page's tabs, the
// overlays follow the channel, and the analyser tab shows the controls of
// the analyser that takes the channel and tells the graphic EQ page how the
// Libraries switch behaves.
#include "TouchScreen/Forms/Processing/GraphicEQForm.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/EQUserControlVisibilityManager.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/RTAButtonRotary.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/NEQImages.h"
#include "QVTQtGUIComponents/PEQBandWithFiltSlopeSelect.h"
#include "QVTQtGUIComponents/PEQFiltSlopeSelectWithRTAWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/NEQ12Band.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/NEQEQSelectWidget.h"

#include "ProcessingPagesFixture.h"
#include "Support/QtPrinters.h"
#include "Support/SharedCaptionsTranslator.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

class cNEQ12BandTest : public cProcessingPagesTest
{
protected:
    using H = cUIManagerHolder;

    // The order matters: the base makes the dialog, the image factory is in place before the
    // caches are rebuilt, and the form comes after both. If an ASSERT fails here, gtest skips the
    // test body but still runs TearDown().
    void SetUp() override
    {
        cProcessingPagesTest::SetUp();
        // The factory is held statically by the holder class, so it outlives this test unless
        // TearDown() takes it out again.
        H::SetHeldObjectFactory(H::HELD_NEQ_IMAGES,
                                [](const H::sHeldObjectContext &) -> QObject * { return new cNEQImages; });
        H::Instance()->RecreateImageCaches();
        mForm = new cGraphicEQForm(*mDialog, nullptr);
        // The holder is owned by a unique_ptr and is also made a child of the dialog below, so it
        // has to be destroyed before the dialog.
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 560));
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
        mDialog->show();
        // The page is found through the form's object tree, so it is the one the graphic EQ page
        // made for itself and not a separate instance.
        mPage = mForm->findChild<cNEQ12Band *>();
        ASSERT_NE(mPage, nullptr);
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Deletes the holder while its parent dialog still exists. Were the dialog to go first, Qt
    // would delete the holder as its child and the unique_ptr would delete it a second time.
    void DeleteForms() override { mHolder.reset(); }
    void TearDown() override
    {
        // The base is torn down first, while the image factory is still registered; only then is
        // the factory replaced by an empty one.
        cProcessingPagesTest::TearDown();
        H::SetHeldObjectFactory(H::HELD_NEQ_IMAGES, {});
    }
    // Once the page listens to `parameter` of `object` and every link it
    // asked for is made (the links come in the builder's turn).
    static bool Listening(cUnitStandIn &object, UWORD parameter)
    {
        // Qt's events are handled before the lock is taken, so slots run from here do not run
        // under it. The lock then covers the reading of the listener count and of the builder's
        // state. A missing builder counts as idle.
        return UntilTicked([&] {
            QApplication::processEvents();
            cSyscallPollLocker lock;
            return object.GetNumberOfInformListItems(parameter) > 0 && (!gSystemBuilder || !gSystemBuilder->IsBusy());
        });
    }
    // Sends once the page listens, then waits until the page shows it.
    static bool Reaches(cUnitStandIn &object, UWORD parameter, const std::vector<UBYTE> &payload,
                        const std::function<bool()> &shown)
    {
        // With no listener nothing is sent, and the result is false just as for a value that never
        // shows.
        if (!Listening(object, parameter))
            return false;
        object.Send(parameter, payload);
        // Events are handled before each look at the page, so that queued signals have arrived. A
        // condition that already held before the send passes on the first look, so a test should
        // send a value that differs from what the page shows at the start.
        return UntilTicked([&] {
            QApplication::processEvents();
            return shown();
        });
    }
    bool Reaches(UWORD parameter, const std::vector<UBYTE> &payload, const std::function<bool()> &shown)
    {
        return Reaches(*mSelector, parameter, payload, shown);
    }

    // The graphic EQ page shows this page while the channel's GEQ runs as
    // the 12-band PEQ.
    void ShowPage()
    {
        // isVisible() is true only when the parents are visible too, so this also proves that the
        // graphic EQ page has switched over to this page. Tests that don't call this helper work
        // on a page that may be hidden, and so they ask isHidden() or isVisibleTo() instead.
        ASSERT_TRUE(Reaches(ChannelSelectorProtocol::PARAM_GEQ_TYPE, {UBYTE(GEQ_TWELVE_BAND_PEQ)},
                            [&] { return mPage->isVisible(); }));
    }
    const cNEQ12Band::sBand &Band(int b) const { return mPage->GetBand(b); }
    const cNEQ12Band::sRTAControls &RTA(int rta) const { return mPage->GetRTAControls(rta); }
    // Visibility is asked relative to the analyser page, so the answer is the same whether or not
    // its tab is the current one.
    bool PanelShown(int rta) const { return RTA(rta).mPanel->isVisibleTo(mPage->GetRTAPage()); }
    bool HiddenTextShown() const { return mPage->GetHiddenControlsText()->isVisibleTo(mPage->GetRTAPage()); }
    // Calls a slot by its name, so the name and the Q_ARG types must match the page's declaration
    // or the call fails and the slot's name is printed. The direct connection means that the slot
    // has finished when this returns. The helper returns void because ASSERT_TRUE needs that.
    void Invoke(const char *slot, QGenericArgument a = QGenericArgument(), QGenericArgument b = QGenericArgument())
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(mPage, slot, Qt::DirectConnection, a, b)) << slot;
    }

    // mForm and mPage are plain pointers into the tree under mHolder; nothing here deletes them,
    // and they dangle once DeleteForms() has run.
    cGraphicEQForm *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cNEQ12Band *mPage = nullptr;
};

TEST_F(cNEQ12BandTest, TheLitesBandValuesReachTheGraphByBand)
{
    namespace S = ChannelSelectorProtocol;
    cPEQFiltSlopeSelectWithRTAWidget *graph = mPage->GetGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->objectName(), QStringLiteral("Pr NEQ12 PEQ Graph Widget"));
    ASSERT_EQ(graph->GetNumberOfBands(), 12);
    // Two payload bytes form one word, high byte first. A gain is offset by 0x8000: 0x83 0x00 is
    // 0x8300, which leaves 0x300, or 768, in the graph. Frequency, width and range limits arrive
    // without an offset. GetBypass() of the graph is true while the EQ is in. The rows use
    // different bands, so a value that lands on the wrong band fails.
    const struct
    {
        const char *what;
        UWORD parameter;
        std::vector<UBYTE> payload;
        std::function<bool()> shown;
    } cases[] = {
        {"gain of band 1", S::GEQ12Band(0, S::PEQ_GAIN), {0x83, 0x00}, [&] { return graph->GetGraphGain(0) == 768; }},
        {"frequency of band 6", S::GEQ12Band(5, S::PEQ_FREQUENCY), {0x9C, 0x40},
         [&] { return graph->GetGraphFreq(5) == 0x9C40; }},
        {"width of band 12", S::GEQ12Band(11, S::PEQ_WIDTH), {0x07, 0x00},
         [&] { return graph->GetWidthIndex(11) == 0x0700; }},
        {"bypass of band 3", S::GEQ12Band(2, S::PEQ_BYPASS), {1}, [&] { return graph->GetBandBypass(2) == 1; }},
        {"range of band 4", S::GEQ12Band(3, S::PEQ_FREQUENCY_RANGE), {0x38, 0x54, 0x8F, 0x63},
         [&] { return graph->GetFreqRangeMin(3) == 0x3854 && graph->GetFreqRangeMax(3) == 0x8F63; }},
        {"NEQ in", S::PARAM_GEQ_IN, {1}, [&] { return graph->GetBypass(); }},
        {"band 12 low-pass slope", S::PARAM_GEQ_LPF_TYPE, {2},
         [&] { return static_cast<cPEQBandWithFiltSlopeSelect *>(graph->GetBand(11))->GetLPFSlope() == 2; }},
        {"band 1 high-pass slope", S::PARAM_GEQ_HPF_TYPE, {4},
         [&] { return static_cast<cPEQBandWithFiltSlopeSelect *>(graph->GetBand(0))->GetHPFSlope() == 4; }},
    };
    // The rows run on one page without a reset, so values from earlier rows are still set when a
    // later one is sent.
    for (const auto &c : cases)
        EXPECT_TRUE(Reaches(c.parameter, c.payload, c.shown)) << c.what;
    // Nothing received goes back to the lite.
    mSelector->Clear();
    // A few ticks give an echo time to arrive; checking straight after Clear() would prove
    // nothing. Band 1's gain is the parameter looked at.
    for (int i = 0; i < 5; ++i)
        cCoreRunner::Tick();
    EXPECT_TRUE(mSelector->ReceivedWithMethod(S::GEQ12Band(0, S::PEQ_GAIN)).empty());
}

TEST_F(cNEQ12BandTest, TheOuterBandsTypesReachTheGraphAndTheirSelectors)
{
    namespace S = ChannelSelectorProtocol;
    cPEQFiltSlopeSelectWithRTAWidget *graph = mPage->GetGraph();
    // Both conditions sit in one predicate because the graph and the selector may change at
    // different moments; the wait ends once they agree.
    EXPECT_TRUE(Reaches(S::PARAM_GEQ12_BAND_1_TYPE, {4}, [&] {
        return graph->GetEQType(0) == 4 && mPage->GetLowSideSelect()->GetPassSwitch()->GetState() == 1;
    }));
    // Type 0 is the bell, so band 12's bell switch must be on, as the pass switch is for band 1's
    // type 4 above.
    EXPECT_TRUE(Reaches(S::PARAM_GEQ12_BAND_12_TYPE, {0}, [&] {
        return graph->GetEQType(11) == 0 && mPage->GetHighSideSelect()->GetBellSwitch()->GetState() == 1;
    }));
    EXPECT_EQ(graph->GetEQType(5), 0); // the middle bands stay bells
}

// The coupling runs both ways: a tab change sets the graph's band page, and a band selected on the
// graph changes the tab. The two must end on the same page without chasing each other.
TEST_F(cNEQ12BandTest, TheGraphsBandPagesFollowTheTabsAndABandOnTheGraphMovesTheTab)
{
    cPEQFiltSlopeSelectWithRTAWidget *graph = mPage->GetGraph();
    EXPECT_EQ(graph->GetSelectedBandPage(), 0);
    mPage->SetCurrentTabIndex(2);
    EXPECT_EQ(graph->GetSelectedBandPage(), 2);
    // Bands count from 0 and four share a page, so band index 5 belongs to page 5 / 4 = 1. The tab
    // was on page 2, so it has to move.
    graph->SelectBand(5, true); // as a touch on band 6's point
    EXPECT_EQ(mPage->GetCurrentTabIndex(), 1);
    EXPECT_EQ(graph->GetSelectedBandPage(), 1);
    // The analyser tab has no bands, so going there must clear both the graph's band page and the
    // band just selected.
    mPage->SetCurrentTabIndex(cNEQ12Band::RTA_TAB);
    EXPECT_EQ(graph->GetSelectedBandPage(), cPEQFiltSlopeSelectWithRTAWidget::NO_BAND_PAGE_SELECTED);
    EXPECT_EQ(graph->GetSelectedBand(), cParametricGraphBase::NO_BAND_SELECTED);
}

TEST_F(cNEQ12BandTest, ThreeBandTabsOfFourBandsEachAndTheAnalysersTabLast)
{
    EXPECT_EQ(mPage->objectName(), "NEQ12Band");
    cTabGroup *group = mPage->GetTabWidget()->GetActiveGroup();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetNumberOfTabs(), 4);
    // The blanks are part of the labels and are compared exactly.
    const char *const labels[3] = {"   Band 1-4 ", "   Band 5-8 ", "   Band 9-12"};
    const char *const types[3] = {"NEQ_TAB_CIRCLE", "NEQ_TAB_TRIANGLE", "NEQ_TAB_SQUARE"};
    // The index is cast to int when printed because a UBYTE would come out as a character.
    for (UBYTE p = 0; p < 3; ++p)
    {
        EXPECT_EQ(group->GetTab(p)->GetLabel(), labels[p]) << int(p);
        EXPECT_EQ(group->GetTab(p)->GetIndividualTabType(), types[p]) << int(p);
    }
    EXPECT_EQ(group->GetTab(3), mPage->GetRTATab());
    EXPECT_EQ(mPage->GetRTATab()->GetLabel(), "RTA");
    // The touch widgets keep their names without the member's "m".
    EXPECT_EQ(mPage->GetTabBar()->objectName(), "NEQ12TabBar");
    EXPECT_EQ(mPage->GetCurrentTabIndex(), 0);

    // Column c of page p at x 119 c + 114; rows 61, 114 and 167.
    const struct
    {
        int mBand;
        int mX;
        const char *mStyle;
    } bands[] = {{0, 114, "PEQ_12BAND_00"}, {5, 233, "PEQ_12BAND_05"}, {11, 471, "PEQ_12BAND_11"}};
    // Column c is the band's index modulo 4: band index 5 is column 1, at 119 + 114 = 233, and 11
    // is column 3, at 357 + 114 = 471. The three rows cover each of the band tabs once.
    for (const auto &c : bands)
    {
        const cNEQ12Band::sBand &band = Band(c.mBand);
        EXPECT_EQ(band.mFrequency->geometry(), QRect(c.mX, 61, 80, 40)) << c.mBand;
        EXPECT_EQ(band.mWidth->geometry(), QRect(c.mX, 114, 80, 40)) << c.mBand;
        EXPECT_EQ(band.mGain->geometry(), QRect(c.mX, 167, 80, 40)) << c.mBand;
        // The bypass switch is 50 wide over boxes of 80, so an offset of 15 centres it on its
        // column.
        EXPECT_EQ(band.mBypass->geometry(), QRect(c.mX + 15, 13, 50, 35)) << c.mBand;
        // Styles and object names carry the index from 0, so the artwork for band 6 ends in 05.
        EXPECT_EQ(band.mGain->GetCustomStyle(), c.mStyle) << c.mBand;
        EXPECT_EQ(band.mGain->objectName(), QStringLiteral("GainTextField Band %1").arg(c.mBand));
        EXPECT_EQ(band.mGain->parentWidget(), mPage->GetBandPage(c.mBand / 4).mContents) << c.mBand;
    }
    // The outer bands' selectors sit on the first and the last band tab.
    EXPECT_EQ(mPage->GetLowSideSelect()->parentWidget(), mPage->GetBandPage(0).mContents);
    EXPECT_EQ(mPage->GetLowSideSelect()->pos(), QPoint(38, 61));
    EXPECT_EQ(mPage->GetHighSideSelect()->parentWidget(), mPage->GetBandPage(2).mContents);
    EXPECT_EQ(mPage->GetHighSideSelect()->pos(), QPoint(581, 61));
}

TEST_F(cNEQ12BandTest, TheLitesGainShowsInItsBoxAndAnEditGoesBackToTheLite)
{
    namespace S = ChannelSelectorProtocol;
    const UWORD gain = S::GEQ12Band(0, S::PEQ_GAIN);
    // The box shows the word less 0x8000 in steps of 1/256 dB: 0x8300 gives 768 / 256 = 3.0, and
    // 0x7A00 further down gives -1536 / 256 = -6.0. The text is searched and not compared whole,
    // because the unit is in it too.
    EXPECT_TRUE(Reaches(gain, {0x83, 0x00}, [&] { return Band(0).mGain->GetText().contains("3.0"); }))
        << qPrintable(Band(0).mGain->GetText());
    EXPECT_TRUE(Band(0).mGain->GetText().contains("dB")) << qPrintable(Band(0).mGain->GetText());
    // Band 7's own gain box, not band 1's, shows band 7's gain.
    EXPECT_TRUE(Reaches(S::GEQ12Band(6, S::PEQ_GAIN), {0x7A, 0x00},
                        [&] { return Band(6).mGain->GetText().contains("-6.0"); }))
        << qPrintable(Band(6).mGain->GetText());
    // Band 1's box must still hold its own value after band 7's has changed.
    EXPECT_TRUE(Band(0).mGain->GetText().contains("3.0"));

    // What was received so far is dropped, so a gain message found below can only come from the
    // edit.
    mSelector->Clear();
    // Moves the box as a user would, away from the 3.0 dB it shows. The test asks that a gain
    // message arrives, not which value it carries.
    Band(0).mGain->SetCurrentPos(0.75f);
    EXPECT_TRUE(UntilTicked([&] { return !mSelector->ReceivedWithMethod(gain).empty(); }));
}

TEST_F(cNEQ12BandTest, TheFrequencyBoxTakes35HzTo1kHzUntilItsBandsRangeArrives)
{
    namespace S = ChannelSelectorProtocol;
    // The first and the last band stand for the twelve; both start with the same limits.
    for (int b : {0, 11})
    {
        EXPECT_EQ(Band(b).mFrequencyDriver->GetControllerRangeLower(), 14420) << b;
        EXPECT_EQ(Band(b).mFrequencyDriver->GetControllerRangeUpper(), 36707) << b;
    }
    // 20 Hz to 20 kHz for band 12 alone.
    EXPECT_TRUE(Reaches(S::GEQ12Band(11, S::PEQ_FREQUENCY_RANGE), {0x29, 0xCB, 0xDD, 0x2E, 0x00}, [&] {
        // The payload holds the lower and then the upper limit: 0x29CB is 10699 and 0xDD2E is
        // 56622. The fifth byte plays no part in what is checked.
        return Band(11).mFrequencyDriver->GetControllerRangeLower() == 10699 &&
               Band(11).mFrequencyDriver->GetControllerRangeUpper() == 56622;
    }));
    // A range belongs to one band, so band 1 keeps the limits it started with.
    EXPECT_EQ(Band(0).mFrequencyDriver->GetControllerRangeLower(), 14420);
}

TEST_F(cNEQ12BandTest, OnePagesInOutSwitchSwitchesAllThreeAndTheGraphsBypass)
{
    namespace S = ChannelSelectorProtocol;
    cPEQFiltSlopeSelectWithRTAWidget *graph = mPage->GetGraph();
    // The lite's EQ on and then off first, so that every driver holds a
    // value that came over its link: a fresh page already shows it off.
    ASSERT_TRUE(Reaches(S::PARAM_GEQ_IN, {1}, [&] {
        return graph->GetBypass() && mPage->GetBandPage(1).mInOut->GetState() == 1;
    }));
    // Off again, so that setting the switch below is a real change and the other pages have
    // something to follow.
    ASSERT_TRUE(Reaches(S::PARAM_GEQ_IN, {0}, [&] {
        return !graph->GetBypass() && mPage->GetBandPage(1).mInOut->GetState() == 0;
    }));
    // The middle page's switch is used, so the switches of the first and last page can only change
    // by following it.
    mPage->GetBandPage(1).mInOut->SetState(1);
    EXPECT_TRUE(UntilTicked([&] {
        QApplication::processEvents();
        return mPage->GetBandPage(0).mInOut->GetState() == 1 && mPage->GetBandPage(2).mInOut->GetState() == 1 &&
               graph->GetBypass();
    }));
    // The switch must also have told the lite, and not just the page's own widgets.
    EXPECT_TRUE(mSelector->Got(S::PARAM_GEQ_IN, {1}));
}

TEST_F(cNEQ12BandTest, TheOuterBandsTypesDecideWhichOfTheirBoxesShow)
{
    namespace S = ChannelSelectorProtocol;
    const struct
    {
        UWORD mParameter;
        UBYTE mType;
        int mBand;
        // True where the box must show.
        bool mWidth, mGain;
    } cases[] = {
        {S::PARAM_GEQ12_BAND_1_TYPE, 4, 0, false, false},  // high-pass: frequency alone
        {S::PARAM_GEQ12_BAND_12_TYPE, 2, 11, false, true}, // high shelf: frequency and gain
        {S::PARAM_GEQ12_BAND_1_TYPE, 0, 0, true, true},    // bell: all three
        {S::PARAM_GEQ12_BAND_12_TYPE, 3, 11, false, false}, // low-pass
    };
    // The order counts: band 1 goes to high-pass and later to bell, so its boxes are first hidden
    // and must then come back.
    for (const auto &c : cases)
    {
        const cNEQ12Band::sBand &band = Band(c.mBand);
        EXPECT_TRUE(Reaches(c.mParameter, {c.mType}, [&] {
            // isHidden() must be the opposite of the expected showing, hence the !=. It reports
            // the box's own state, which still means something while the page itself isn't on
            // screen.
            return band.mWidth->isHidden() != c.mWidth && band.mGain->isHidden() != c.mGain;
        })) << int(c.mType);
        EXPECT_FALSE(band.mFrequency->isHidden()) << int(c.mType);
        // Manager 0 looks after band 1 and manager 1 after band 12; the state of each is the type
        // byte itself.
        EXPECT_EQ(mPage->GetVisibilityManager(c.mBand == 0 ? 0 : 1)->GetState(), c.mType);
    }
    // The middle bands are bells whatever the outer ones are.
    EXPECT_FALSE(Band(5).mWidth->isHidden());
}

// When a rotary takes a box, the graph has to select that box's band. The test does this on the
// last band tab, with a different kind of box in each row.
TEST_F(cNEQ12BandTest, ABoxTakenByTheRotarySelectsItsBandOnTheGraph)
{
    cPEQFiltSlopeSelectWithRTAWidget *graph = mPage->GetGraph();
    mPage->SetCurrentTabIndex(2);
    const struct
    {
        cValueWidget *mBox;
        int mBand;
    } cases[] = {{Band(9).mWidth, 9}, {Band(11).mFrequency, 11}, {Band(8).mGain, 8}};
    for (const auto &c : cases)
    {
        // Stands for the rotary taking the box. Each row names another band than the one before,
        // so a selection left over from the previous row cannot pass.
        c.mBox->ConnectedToExternalControl();
        QApplication::processEvents();
        EXPECT_EQ(graph->GetSelectedBand(), c.mBand);
        EXPECT_EQ(graph->GetSelectedBandPage(), 2);
    }
    // Only boxes select: the analyser's rotaries do not.
    RTA(0).mPk->GetRotary()->ConnectedToExternalControl();
    QApplication::processEvents();
    // The last row's band is still selected, so the analyser's rotary has neither moved nor
    // cleared the selection.
    EXPECT_EQ(graph->GetSelectedBand(), 8);
}

TEST_F(cNEQ12BandTest, TheOverlaysFollowTheStripTypeAndIgnoreChannelsWithoutAGraphicEQ)
{
    cPermissionBlockingWidget *graph = mPage->GetGraphBlock();
    // Takes the on state and the permission of each band page's overlay in one go, so that the
    // three can be compared as one value.
    const auto pages = [&] {
        std::vector<std::pair<bool, int>> states;
        for (int p = 0; p < cNEQ12Band::NUM_OF_PEQ_BAND_PAGES; ++p)
            states.emplace_back(mPage->GetBandPage(p).mBlock->GetEnabled(),
                                int(mPage->GetBandPage(p).mBlock->GetPermission()));
        return states;
    };
    // No channel yet: every overlay is off.
    EXPECT_EQ(mPage->GetChannel(), nullptr);
    EXPECT_FALSE(graph->GetEnabled());
    EXPECT_FALSE(mPage->GetBandPage(0).mBlock->GetEnabled());

    // mGraph is the permission expected of the graph's overlay. It differs by strip type, while
    // the overlays of the band pages are expected to have 12 throughout.
    const struct
    {
        eChannelStripType mType;
        int mGraph;
    } cases[] = {{MONO_AUX_CHANNEL, 19}, {MAIN_CHANNEL, 19}, {MONO_MATRIX_CHANNEL, 19}, {STEREO_GROUP_CHANNEL, 12},
                 {MONO_GROUP_CHANNEL, 12}};
    for (const auto &c : cases)
    {
        cChannel *channel = Channel(c.mType, 0);
        ASSERT_NE(channel, nullptr) << int(c.mType);
        Select(channel);
        EXPECT_EQ(mPage->GetChannel(), channel) << int(c.mType);
        EXPECT_TRUE(graph->GetEnabled()) << int(c.mType);
        EXPECT_EQ(int(graph->GetPermission()), c.mGraph) << int(c.mType);
        // The extra brackets keep the commas inside the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ(pages(), (std::vector<std::pair<bool, int>>(3, {true, 12}))) << int(c.mType);
    }
    // An input has no graphic EQ: the page keeps the group.
    cChannel *group = mPage->GetChannel();
    // Selecting an input must leave the channel, the overlay's permission and the graph's own
    // channel key as the last group set them.
    Select(Channel(INPUT_CHANNEL, 0));
    EXPECT_EQ(mPage->GetChannel(), group);
    EXPECT_EQ(int(graph->GetPermission()), 12);
    EXPECT_EQ(mPage->GetGraph()->GetChannel().mChannelStripType, MONO_GROUP_CHANNEL);
}

TEST_F(cNEQ12BandTest, LeavingTheTabsLetsGoOfEveryBoxAndOfThePositionSwitch)
{
    // The casts bring the boxes to their common base, since an initializer list needs a single
    // type.
    std::vector<cUserControl *> boxes;
    for (int b = 0; b < cNEQ12Band::NUM_OF_PEQ_BANDS; ++b)
        for (cUserControl *box : {static_cast<cUserControl *>(Band(b).mFrequency),
                                  static_cast<cUserControl *>(Band(b).mWidth), static_cast<cUserControl *>(Band(b).mGain)})
            boxes.push_back(box);
    ASSERT_EQ(boxes.size(), 36u);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (cUserControl *box : boxes)
    {
        // Each box is first taken by a rotary, so that there is something to let go of. The spy is
        // attached afterwards and counts just the release.
        box->ConnectedToExternalControl();
        spies.push_back(std::make_unique<QSignalSpy>(box, &cUserControl::DisconnectionRequested));
    }
    // The switch is put on first; otherwise finding it at 0 afterwards would show nothing.
    mPage->GetPositionSwitch()->SetState(1);
    // The tab widget's signal is emitted directly, in place of actually leaving the tabs.
    emit mPage->GetTabWidget()->DisconnectTFTRotarys();
    QApplication::processEvents();
    EXPECT_EQ(mPage->GetPositionSwitch()->GetState(), 0);
    // Exactly one request per box: none would leave a rotary attached, and two would mean that the
    // release ran twice.
    for (size_t i = 0; i < spies.size(); ++i)
        EXPECT_EQ(spies[i]->count(), 1) << i;
}

// ------------------------------------------------------------ the analyser tab

TEST_F(cNEQ12BandTest, WithoutAnAnalyserForTheChannelItsControlsAreHiddenWithTheReason)
{
    // Without a channel the reason is the short text; once a group is selected that is no
    // analyser's source, the longer text names it. In both cases neither panel shows.
    EXPECT_EQ(mPage->GetCurrentRTA(), cNEQ12Band::NO_RTA);
    EXPECT_FALSE(PanelShown(0));
    EXPECT_FALSE(PanelShown(1));
    EXPECT_TRUE(HiddenTextShown());
    EXPECT_EQ(mPage->GetHiddenControlsText()->GetText(), "No channel");
    cChannel *group = Channel(MONO_GROUP_CHANNEL, 1);
    Select(group);
    EXPECT_EQ(mPage->GetHiddenControlsText()->GetText(),
              QStringLiteral("Options specific to RTA 1 or 2 are hidden because the\nselected channel \"%1 %2\" is "
                             "not the source for either RTA")
                  .arg(QString::fromLatin1(group->GetChannelTypeName()), group->GetChannelNumberString()));
    EXPECT_TRUE(HiddenTextShown());
}

// The analyser tab's texts are the page's own, translated in its context.
TEST_F(cNEQ12BandTest, TheAnalyserTabsTextsAreTranslatedAsThePagesOwn)
{
    // Texts translated in the context cNEQ12Band come back between angle brackets, so a text taken
    // from another context would lack them. The translator has to be in place before the slot and
    // the selection below, because that is when the texts are made.
    cMarkingTranslator translator({{"cNEQ12Band", "<%1>"}});
    Invoke("RTAControlsLinkedUpdated", Q_ARG(bool, true), Q_ARG(UBYTE, 0));
    EXPECT_EQ(RTA(1).mMaster->GetText(), "<RTA 1 Master>");
    cChannel *group = Channel(MONO_GROUP_CHANNEL, 1);
    Select(group);
    EXPECT_EQ(mPage->GetHiddenControlsText()->GetText(),
              QStringLiteral("<Options specific to RTA 1 or 2 are hidden because the\nselected channel \"%1 %2\" is "
                             "not the source for either RTA>")
                  .arg(QString::fromLatin1(group->GetChannelTypeName()), group->GetChannelNumberString()));
}

TEST_F(cNEQ12BandTest, ASourceReportShowsThatAnalysersPanelAndTellsTheGraphicEQPageOnce)
{
    // The spy is attached before the report, so that the first request is counted as well.
    QSignalSpy requests(mPage, &cNEQ12Band::RequestNEQFormRTASourceChange);
    const sChannelStripKey group{MONO_GROUP_CHANNEL, 0};
    // The source is set on the graph and not on the page, so this also covers the connection from
    // the graph's report to the page's slot. The later reports call the slot itself.
    mPage->GetGraph()->SetRTASource(1, group);
    EXPECT_EQ(mPage->GetCurrentRTA(), 1);
    EXPECT_FALSE(PanelShown(0));
    EXPECT_TRUE(PanelShown(1));
    EXPECT_FALSE(HiddenTextShown());
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests[0][0].value<eGEQType>(), GEQ_TWELVE_BAND_PEQ);
    EXPECT_EQ(requests[0][1].value<UBYTE>(), 1);

    // The same analyser again changes nothing, not even the rotaries.
    RTA(1).mAvg->GetRotary()->ConnectedToExternalControl();
    // The rotary was taken just before, so a needless release on the repeated report would be
    // counted here.
    QSignalSpy released(RTA(1).mAvg->GetRotary(), &cUserControl::DisconnectionRequested);
    Invoke("RTASourceChanged", Q_ARG(UBYTE, 1), Q_ARG(sChannelStripKey, group));
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(released.count(), 0);

    // A panel needs both its analyser's number and a suitable source. An input or the PAFL shows
    // RTA 1's panel, but a DCA or an FX return leaves both hidden although an analyser is named.
    // The last row, 255 with the unused key, names no analyser and has the same result.
    const struct
    {
        UBYTE mRTA;
        sChannelStripKey mKey;
        bool mFirst, mSecond, mText;
    } cases[] = {{0, {INPUT_CHANNEL, 3}, true, false, false},
                 {1, {DCA_CHANNEL, 0}, false, false, true},
                 {0, {STEREO_PAFL_CHANNEL, 0}, true, false, false},
                 {1, {FX_RETURN_CHANNEL, 0}, false, false, true},
                 {255, UNUSED_CHANNEL_KEY, false, false, true}};
    for (const auto &c : cases)
    {
        Invoke("RTASourceChanged", Q_ARG(UBYTE, c.mRTA), Q_ARG(sChannelStripKey, c.mKey));
        EXPECT_EQ(PanelShown(0), c.mFirst) << int(c.mRTA) << " " << int(c.mKey.mChannelStripType);
        EXPECT_EQ(PanelShown(1), c.mSecond) << int(c.mRTA) << " " << int(c.mKey.mChannelStripType);
        EXPECT_EQ(HiddenTextShown(), c.mText) << int(c.mRTA) << " " << int(c.mKey.mChannelStripType);
    }
}

// Switching the RTA on only uncovers the tab, while switching it off covers it again and also
// releases the rotaries and the position switch. The test checks each direction separately.
TEST_F(cNEQ12BandTest, TheRTASwitchOffCoversTheTabAndLetsGoOfItsRotaries)
{
    cColouredWidget *cover = mPage->GetRTACover();
    // Black with an alpha of 150 out of 255, so the covered controls still show through dimly.
    EXPECT_EQ(cover->GetColour(), QColor(0, 0, 0, 150));
    EXPECT_TRUE(cover->isVisibleTo(mPage->GetRTAPage()));
    mPage->GetRTASwitch()->SetState(1);
    EXPECT_FALSE(cover->isVisibleTo(mPage->GetRTAPage()));

    // Both panels' rotaries are taken, and the three shared ones with them, since switching off
    // must release them whichever panel is showing.
    std::vector<cUserControl *> rotaries = {RTA(0).mAvg->GetRotary(), RTA(0).mPk->GetRotary(),
                                            RTA(1).mAvg->GetRotary(), RTA(1).mPk->GetRotary(),
                                            mPage->GetOpacity(),      mPage->GetRangeMin(),
                                            mPage->GetRangeMax()};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (cUserControl *rotary : rotaries)
    {
        rotary->ConnectedToExternalControl();
        spies.push_back(std::make_unique<QSignalSpy>(rotary, &cUserControl::DisconnectionRequested));
    }
    // Switching on again only hides the cover.
    mPage->GetPositionSwitch()->SetState(1);
    mPage->GetRTASwitch()->SetState(1);
    EXPECT_EQ(mPage->GetPositionSwitch()->GetState(), 1);
    for (const auto &spy : spies)
        EXPECT_EQ(spy->count(), 0);

    // The position switch was left on and no spy has counted yet, so what follows comes from this
    // one change.
    mPage->GetRTASwitch()->SetState(0);
    EXPECT_TRUE(cover->isVisibleTo(mPage->GetRTAPage()));
    EXPECT_EQ(mPage->GetPositionSwitch()->GetState(), 0);
    for (size_t i = 0; i < spies.size(); ++i)
        EXPECT_EQ(spies[i]->count(), 1) << i;
}

// The decay runs in a straight line from 256 to 2048 over the rotary's travel: at 0.5 it is 256 +
// 0.5 * 1792 = 1152.
TEST_F(cNEQ12BandTest, TheAvgRotarysEndsSetTheRMSDecayTo2048And256)
{
    const struct
    {
        int mRTA;
        float mPosition;
        int mDecay;
    } cases[] = {{0, 1.0f, 2048}, {1, 0.0f, 256}, {1, 0.5f, 1152}, {0, 0.0f, 256}};
    for (const auto &c : cases)
    {
        // The position is set before the slot is called, because the slot is given only the
        // analyser's index and has to find the position on the rotary.
        RTA(c.mRTA).mAvg->GetRotary()->SetCurrentPos(c.mPosition);
        Invoke("RTARMSAttackChanged", Q_ARG(int, c.mRTA));
        EXPECT_EQ(RTA(c.mRTA).mRMSDecayDriver->GetValue(), c.mDecay) << c.mRTA << " " << c.mPosition;
    }
}

TEST_F(cNEQ12BandTest, LinkedAnalyserControlsNameTheirMasterOnBothPanels)
{
    // The second argument is the master's index from 0, so 0 reads as "RTA 1 Master". RTA 1's own
    // panel shows the name too.
    Invoke("RTAControlsLinkedUpdated", Q_ARG(bool, true), Q_ARG(UBYTE, 0));
    EXPECT_EQ(RTA(0).mMaster->GetText(), "RTA 1 Master");
    EXPECT_EQ(RTA(1).mMaster->GetText(), "RTA 1 Master");
    Invoke("RTAControlsLinkedUpdated", Q_ARG(bool, true), Q_ARG(UBYTE, 1));
    EXPECT_EQ(RTA(0).mMaster->GetText(), "RTA 2 Master");
    // Once the controls are unlinked the text is empty, whichever master is passed along.
    Invoke("RTAControlsLinkedUpdated", Q_ARG(bool, false), Q_ARG(UBYTE, 1));
    EXPECT_EQ(RTA(1).mMaster->GetText(), "");
}

TEST_F(cNEQ12BandTest, TheLibrariesSwitchIsForTheEQOnABandTabAndForTheChannelsAnalyserOnTheRTATab)
{
    // Of these signals' arguments, [1] is the analyser's index and [2] whether it is to ignore the
    // switch. For the signal below, [1] tells whether the RTA tab is in front and [2] whether the
    // switch is to be disabled.
    QSignalSpy ignore(mPage, &cNEQ12Band::RequestRTALibraryFormIgnoreSwitch);
    QSignalSpy disable(mPage, &cNEQ12Band::RequestNEQLibrarySwitchDisable);
    // Hidden, the page asks for nothing.
    mPage->SetCurrentTabIndex(1);
    EXPECT_EQ(ignore.count(), 0);
    ShowPage();
    // At least two, because the page asks once for each analyser and may ask again while it is
    // being shown. The checks therefore look at the newest requests and not at a total.
    ASSERT_GE(ignore.count(), 2);
    // Counts from the end: 1 is the newest request and 2 the one before it. The requests come in
    // pairs, analyser 0 and then analyser 1, so 2 and 1 are the two halves of the last pair.
    const auto last = [&](QSignalSpy &spy, int back) { return spy[spy.count() - back]; };
    // On a band tab both analysers' library forms have to ignore the switch, which then belongs to
    // the EQ and stays enabled.
    EXPECT_EQ(last(ignore, 2)[2].toBool(), true);
    EXPECT_EQ(last(ignore, 1)[2].toBool(), true);
    ASSERT_GE(disable.count(), 1);
    EXPECT_EQ(last(disable, 1)[1].toBool(), false);
    EXPECT_EQ(last(disable, 1)[2].toBool(), false);

    // The analyser that takes the channel is the one that doesn't ignore the switch: report 1
    // gives ignore for the first and not for the second. With 255 no analyser has the channel, so
    // both ignore it and the switch is disabled.
    const struct
    {
        UBYTE mRTA;
        bool mIgnoreFirst, mIgnoreSecond, mDisable;
    } cases[] = {{255, true, true, true}, {1, true, false, false}, {0, false, true, false}};
    mPage->SetCurrentTabIndex(cNEQ12Band::RTA_TAB);
    const sChannelStripKey aux{MONO_AUX_CHANNEL, 0};
    for (const auto &c : cases)
    {
        Invoke("RTASourceChanged", Q_ARG(UBYTE, c.mRTA), Q_ARG(sChannelStripKey, aux));
        ASSERT_GE(ignore.count(), 2);
        EXPECT_EQ(last(ignore, 2)[1].value<UBYTE>(), 0);
        EXPECT_EQ(last(ignore, 2)[2].toBool(), c.mIgnoreFirst) << int(c.mRTA);
        EXPECT_EQ(last(ignore, 1)[1].value<UBYTE>(), 1);
        EXPECT_EQ(last(ignore, 1)[2].toBool(), c.mIgnoreSecond) << int(c.mRTA);
        EXPECT_EQ(last(disable, 1)[1].toBool(), true) << int(c.mRTA);
        EXPECT_EQ(last(disable, 1)[2].toBool(), c.mDisable) << int(c.mRTA);
    }
    // The library button asks for the analyser that shows the channel.
    QSignalSpy show(mPage, &cNEQ12Band::RequestRTALibraryFormShow);
    // The last row above left analyser 0 as the current one, so 0 is the index expected in the
    // request.
    emit RTA(0).mLibrary->Pressed();
    ASSERT_EQ(show.count(), 1);
    EXPECT_EQ(show[0][1].value<UBYTE>(), 0);
}

TEST_F(cNEQ12BandTest, TheAnalysersObjectsReachItsControls)
{
    namespace R = RTAControlProtocol;
    const struct
    {
        const char *mWhat;
        cUnitStandIn *mObject;
        UWORD mParameter;
        std::vector<UBYTE> mPayload;
        std::function<bool()> mShown;
    } cases[] = {
        {"RMS shown on RTA 2", mSurfaceRTA.get(), UWORD(R::P_SHOW_RMS + 1), {1},
         [&] { return RTA(1).mAvg->GetButton()->GetState() == 1 && RTA(0).mAvg->GetButton()->GetState() == 0; }},
        {"RTA 1 frozen", mSurfaceRTA.get(), R::P_METER_DATA_PAUSED, {1},
         [&] { return RTA(0).mFreeze->GetState() == 1; }},
        {"RTA 2 damped", mRackRTA.get(), UWORD(R::P_LF_DAMPING + 1), {1},
         [&] { return RTA(1).mLFDamp->GetState() == 1; }},
        {"RTA on", mSurfaceRTA.get(), R::P_PEQ_RTA_SHOW_RTA, {1},
         [&] { return mPage->GetRTASwitch()->GetState() == 1 && !mPage->GetRTACover()->isVisibleTo(mPage->GetRTAPage()); }},
        {"opacity 40 %", mSurfaceRTA.get(), R::P_PEQ_RTA_OPACITY, {0x00, 40},
         [&] { return mPage->GetOpacity()->GetText().contains("40"); }},
    };
    // Uses the static overload, because the sender here is not the channel selector.
    for (const auto &c : cases)
        EXPECT_TRUE(Reaches(*c.mObject, c.mParameter, c.mPayload, c.mShown)) << c.mWhat;
}

// The paths are written with a double slash after the colon, and Qt's resource lookup has to find
// the files under exactly that spelling.
TEST_F(cNEQ12BandTest, ThePositionSwitchsArtworkLoadsFromThePathsAsWritten)
{
    for (const char *path : {"://RTA/Btn_ReSize_Off.svg", "://RTA/Btn_ReSize_Pressed.svg"})
    {
        // Loading an SVG through QImage needs Qt's SVG image plugin; without it the image is null,
        // just as for a missing file.
        const QImage image(QString::fromLatin1(path));
        EXPECT_FALSE(image.isNull()) << path;
        EXPECT_EQ(image.size(), QSize(70, 36)) << path;
    }
}

TEST_F(cNEQ12BandTest, TheBandAndVisualisationBoxesAreSlidersAndEachGainHighlightHasItsCorners)
{
    for (int b = 0; b < 12; ++b)
    {
        // Adds the band's index to any failure inside the loop, as the checks themselves don't
        // name it.
        SCOPED_TRACE(b);
        for (const cValueWidget *box : {Band(b).mFrequency, Band(b).mWidth, Band(b).mGain})
            EXPECT_EQ(box->GetDisplayStyle(), cValueWidget::SLIDER);
        EXPECT_EQ(Band(b).mGainHighlight->GetRoundedCornerFlags(), 6);
    }
    for (const cValueWidget *box : {mPage->GetRangeMin(), mPage->GetRangeMax(), mPage->GetOpacity()})
        EXPECT_EQ(box->GetDisplayStyle(), cValueWidget::SLIDER);
}

// Every value on the band tabs and the analyser's options is drawn in the
// touch screen's value font: its 12, white.
TEST_F(cNEQ12BandTest, EveryBandAndOptionBoxDrawsItsValueInTheWhiteValueFont)
{
    // Each box is kept with its object name, which the trace below prints when a check fails.
    // Twelve bands with three boxes each and the three options make 39.
    std::vector<std::pair<QString, cValueWidget *>> boxes;
    for (int b = 0; b < cNEQ12Band::NUM_OF_PEQ_BANDS; ++b)
        for (cValueWidget *box : {Band(b).mFrequency, Band(b).mWidth, Band(b).mGain})
            boxes.emplace_back(box->objectName(), box);
    for (cValueWidget *box : {mPage->GetRangeMin(), mPage->GetRangeMax(), mPage->GetOpacity()})
        boxes.emplace_back(box->objectName(), box);
    ASSERT_EQ(boxes.size(), 39u);
    // The screen's "12" font, drawn a little larger than its nominal size.
    const QFont value = cTouchScreenFontManager::Instance()->mValueStyle.mFont->mFont;
    // Both the value's text and the unit's text are checked, so a unit left in another font or
    // colour fails as well.
    for (const auto &named : boxes)
    {
        SCOPED_TRACE(qPrintable(named.first));
        for (const cTextDisplay *text : {named.second->GetTextDisplay(), named.second->GetUnitsTextDisplay()})
        {
            // These two pointers are asserted and not just expected, because the lines below
            // dereference them.
            ASSERT_NE(text, nullptr);
            ASSERT_NE(text->GetFontStyle().mColour, nullptr);
            EXPECT_EQ(*text->GetFontStyle().mColour, QColor(255, 255, 255));
            // The font is read from a property of the display, to compare what is drawn and not
            // just what the style names. Size and family are compared, not the whole font.
            const QFont drawn = text->property("DrawnFont").value<QFont>();
            EXPECT_EQ(drawn.pixelSize(), value.pixelSize());
            EXPECT_EQ(drawn.family(), value.family());
        }
    }
    // The band boxes keep their own artwork.
    EXPECT_EQ(Band(7).mWidth->GetCustomStyle(), QStringLiteral("PEQ_12BAND_07"));
    EXPECT_EQ(mPage->GetOpacity()->GetCustomStyle(), QStringLiteral("_RTA_NEQ"));
}

// The analyser's options area is framed open at the bottom, and so is each
// of its labelled components: the frame shows beside the "Min" caption.
TEST_F(cNEQ12BandTest, TheVisualisationOptionsAndEachOfTheirComponentsAreFramedOpenAtTheBottom)
{
    // The page is really shown here, with its tab in front, because the test looks at drawn
    // pixels.
    ShowPage();
    mPage->SetCurrentTabIndex(cNEQ12Band::RTA_TAB);
    mPage->GetRTASwitch()->SetState(1); // no cover over the page
    QApplication::processEvents();
    auto *area = mPage->GetRTAPage()->findChild<QWidget *>(QStringLiteral("VisualisationOptions"));
    ASSERT_NE(area, nullptr);
    QWidget *min = mPage->GetRangeMin()->parentWidget();
    ASSERT_EQ(min->objectName(), QStringLiteral("Min"));
    // min's geometry is relative to its parent. Only if that parent is the area itself can the
    // geometry be used as a position in the grabbed image below.
    ASSERT_EQ(min->parentWidget(), area);
    const QImage image = area->grab().toImage();
    // The size is fixed before pixels are read: the last column is then 513 and the last row 88.
    // This holds at factor 1.
    ASSERT_EQ(image.size(), QSize(514, 89));
    const QColor frame(96, 162, 148);
    const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
    // The area: top, left and right edges, no bottom.
    EXPECT_EQ(at(257, 0), frame);
    EXPECT_EQ(at(0, 45), frame);
    EXPECT_EQ(at(513, 45), frame);
    EXPECT_NE(at(257, 88), frame);
    // "Min": the box covers its top edge, so its sides below the box.
    const QRect component = min->geometry();
    // The component reaches from x 14 to 83 and from y 27 to 80, as QRect's right and bottom are
    // the last pixels inside.
    ASSERT_EQ(component, QRect(14, 27, 70, 54));
    // The range box's geometry is relative to the component, so the component's top is added to
    // bring it into the image's coordinates.
    const int boxBottom = component.top() + mPage->GetRangeMin()->geometry().bottom();
    // Halfway between the box's bottom and the component's bottom, a row where the box no longer
    // hides the sides.
    const int besideCaption = (boxBottom + component.bottom()) / 2;
    EXPECT_EQ(at(component.left(), besideCaption), frame);
    EXPECT_EQ(at(component.right(), besideCaption), frame);
    // One pixel further in is not the frame's colour, so the side is a line and not a filled area.
    EXPECT_NE(at(component.left() + 1, besideCaption), frame);
}

TEST_F(cNEQ12BandTest, EachClearSwitchFollowsItsAnalysersResetBothWays)
{
    namespace R = RTAControlProtocol;
    for (int rta = 0; rta < 2; ++rta)
    {
        SCOPED_TRACE(rta);
        cSwitchWidget *clear = RTA(rta).mClear;
        ASSERT_NE(clear, nullptr);
        // The two analysers' reset parameters follow each other, so the index is simply added.
        const UWORD reset = UWORD(R::P_CONTROL_RESET + rta);
        // The surface's reset shows on the switch ...
        ASSERT_TRUE(Reaches(*mSurfaceRTA, reset, {1}, [&] { return clear->GetIsOn(); }));
        // The switch goes off again first, so that the press below starts from off and has
        // something to change.
        mSurfaceRTA->Send(reset, {0});
        ASSERT_TRUE(UntilTicked([&] {
            QApplication::processEvents();
            return !clear->GetIsOn();
        }));
        // ... and a press reaches the surface.
        mSurfaceRTA->Clear();
        QTest::mousePress(clear, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // The reset is expected while the button is still held; the release comes only after this
        // wait.
        EXPECT_TRUE(UntilTicked([&] { return mSurfaceRTA->Got(reset, {1}); }));
        QTest::mouseRelease(clear, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
}
