// The 12-band mix PEQ page inside the graphic EQ page, offscreen at factor
// 1, against a stand-in of the surface's channel selector lite that passes
// on what it is sent: the lite's band values reach the page's graph, the
// outer bands' types reach the graph and the selectors, and the graph's
// band pages follow the page's tabs.
#include "TouchScreen/Forms/Processing/GraphicEQForm.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/NEQImages.h"
#include "QVTQtGUIComponents/PEQBandWithFiltSlopeSelect.h"
#include "QVTQtGUIComponents/PEQFiltSlopeSelectWithRTAWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/NEQ12Band.h"
#include "TouchScreen/Forms/Processing/NEQEQSelectWidget.h"

#include "ProcessingPagesFixture.h"

#include <gtest/gtest.h>

class cNEQ12BandTest : public cProcessingPagesTest
{
protected:
    using H = cUIManagerHolder;

    void SetUp() override
    {
        cProcessingPagesTest::SetUp();
        H::SetHeldObjectFactory(H::HELD_NEQ_IMAGES,
                                [](const H::sHeldObjectContext &) -> QObject * { return new cNEQImages; });
        H::Instance()->RecreateImageCaches();
        mForm = new cGraphicEQForm(*mDialog, nullptr);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 560));
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
        mDialog->show();
        mPage = mForm->findChild<cNEQ12Band *>();
        ASSERT_NE(mPage, nullptr);
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void DeleteForms() override { mHolder.reset(); }
    void TearDown() override
    {
        cProcessingPagesTest::TearDown();
        H::SetHeldObjectFactory(H::HELD_NEQ_IMAGES, {});
    }
    // Sends until the page shows it: the links come in the builder's turn.
    bool Reaches(UWORD parameter, const std::vector<UBYTE> &payload, const std::function<bool()> &shown)
    {
        return UntilTicked([&] {
            mSelector->Send(parameter, payload);
            QApplication::processEvents();
            return shown();
        });
    }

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
    for (const auto &c : cases)
        EXPECT_TRUE(Reaches(c.parameter, c.payload, c.shown)) << c.what;
    // Nothing received goes back to the lite.
    mSelector->Clear();
    for (int i = 0; i < 5; ++i)
        cCoreRunner::Tick();
    EXPECT_TRUE(mSelector->ReceivedWithMethod(S::GEQ12Band(0, S::PEQ_GAIN)).empty());
}

TEST_F(cNEQ12BandTest, TheOuterBandsTypesReachTheGraphAndTheirSelectors)
{
    namespace S = ChannelSelectorProtocol;
    cPEQFiltSlopeSelectWithRTAWidget *graph = mPage->GetGraph();
    EXPECT_TRUE(Reaches(S::PARAM_GEQ12_BAND_1_TYPE, {4}, [&] {
        return graph->GetEQType(0) == 4 && mPage->GetLowSideSelect()->GetPassSwitch()->GetState() == 1;
    }));
    EXPECT_TRUE(Reaches(S::PARAM_GEQ12_BAND_12_TYPE, {0}, [&] {
        return graph->GetEQType(11) == 0 && mPage->GetHighSideSelect()->GetBellSwitch()->GetState() == 1;
    }));
    EXPECT_EQ(graph->GetEQType(5), 0); // the middle bands stay bells
}

TEST_F(cNEQ12BandTest, TheGraphsBandPagesFollowTheTabsAndABandOnTheGraphMovesTheTab)
{
    cPEQFiltSlopeSelectWithRTAWidget *graph = mPage->GetGraph();
    EXPECT_EQ(graph->GetSelectedBandPage(), 0);
    mPage->SetCurrentTabIndex(2);
    EXPECT_EQ(graph->GetSelectedBandPage(), 2);
    graph->SelectBand(5, true); // as a touch on band 6's point
    EXPECT_EQ(mPage->GetCurrentTabIndex(), 1);
    EXPECT_EQ(graph->GetSelectedBandPage(), 1);
    mPage->SetCurrentTabIndex(cNEQ12Band::RTA_TAB);
    EXPECT_EQ(graph->GetSelectedBandPage(), cPEQFiltSlopeSelectWithRTAWidget::NO_BAND_PAGE_SELECTED);
    EXPECT_EQ(graph->GetSelectedBand(), cParametricGraphBase::NO_BAND_SELECTED);
}
