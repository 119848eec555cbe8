// Whether the slope graph follows the analyser, with the real RTA control
// manager over a running core: set up with its analyser it follows the
// manager's settings, set up without it follows none of them.
#include "QVTQtGUIComponents/PEQFiltSlopeSelectWithRTAWidget.h"

#include "RTAManagerFixture.h"

#include <gtest/gtest.h>

#include <memory>

class cPEQFiltSlopeSelectWithRTAWidgetAnalyserTest : public cRTAManagerFixture
{
protected:
    void TearDown() override
    {
        mWidget.reset();
        cRTAManagerFixture::TearDown();
    }
    void Make(bool initRTA)
    {
        mWidget = std::make_unique<cPEQFiltSlopeSelectWithRTAWidget>(nullptr, DEFAULT_CONTROL_DATA);
        mWidget->resize(748, 273);
        mWidget->Init(initRTA ? "Analysed Slopes" : "Plain Slopes", cPEQWithRTAWidget::RTA_PEQ_MODE_TWELVE_BANDS, 4,
                      initRTA);
    }

    std::unique_ptr<cPEQFiltSlopeSelectWithRTAWidget> mWidget;
};

TEST_F(cPEQFiltSlopeSelectWithRTAWidgetAnalyserTest, OnlyAGraphSetUpWithItsAnalyserFollowsTheManager)
{
    for (bool initRTA : {true, false})
    {
        Make(initRTA);
        mManager->PEQRTASetAdjustingPosition(1);
        Settle();
        EXPECT_EQ(mWidget->IsAdjustingRTAScale(), initRTA) << initRTA;
        mManager->PEQRTASetAdjustingPosition(0);
        Settle();
        EXPECT_FALSE(mWidget->IsAdjustingRTAScale()) << initRTA;
        // Both still draw their bands.
        EXPECT_EQ(mWidget->GetNumberOfBands(), 12) << initRTA;
        EXPECT_FALSE(mWidget->grab().isNull()) << initRTA;
        mWidget.reset();
        Settle();
    }
}
