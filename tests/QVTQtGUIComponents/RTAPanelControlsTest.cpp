// The analyser panels' own controls: the button carrying a speed knob (its
// style, layout, legends and how button and knob drive each other) and the
// drop-down selector's background.
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QVTQtGUIComponents/RTAButtonRotary.h"
#include "QVTQtGUIComponents/RTAListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>

#include <memory>

namespace RTAPanelControlsTestDetail
{
class RTAPanelControlsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        gProjectSwitchImageFactory = &mFactory;
    }
    void TearDown() override
    {
        mRotary.reset();
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = nullptr;
        cScreenScaling::SetScalingFactor(mFactor);
    }
    cRTAButtonRotary *MakeRotary()
    {
        mRotary = std::make_unique<cRTAButtonRotary>(QStringLiteral("Avg"), QColor(255, 0, 255),
                                                     int(cUserControl::FLAG_EXTERNAL_CONNECT), nullptr);
        mRotary->resize(120, 80);
        // A widget never shown gets its resize when shown.
        mRotary->show();
        QCoreApplication::processEvents();
        return mRotary.get();
    }

    double mFactor = 1.0;
    cProjectSwitchImageFactory mFactory;
    std::unique_ptr<cRTAButtonRotary> mRotary;
};

TEST_F(RTAPanelControlsTest, TheButtonIsDrawnFromItsColourAndLabel)
{
    cRTAButtonRotary *rotary = MakeRotary();
    EXPECT_EQ(rotary->GetStyle(), QStringLiteral("LATCHING_RTA_PANEL**255**0**255**Avg**"));
    EXPECT_EQ(cRTAButtonRotary::StyleName(QStringLiteral("Pk"), QColor(255, 200, 0)),
              QStringLiteral("LATCHING_RTA_PANEL**255**200**0**Pk**"));
    EXPECT_EQ(rotary->GetNumberOfStates(), 2);
    EXPECT_EQ(rotary->GetButton(), rotary);
}

TEST_F(RTAPanelControlsTest, TheKnobAndItsLegendsSitUnderTheButtonsCentre)
{
    cRTAButtonRotary *rotary = MakeRotary();
    EXPECT_EQ(rotary->GetRotary()->geometry(), QRect(40, 28, 40, 40));
    EXPECT_EQ(rotary->GetLegend()->geometry().topLeft(), QPoint(11, 61));
    const QImage legend = rotary->GetLegend()->GetImage();
    ASSERT_EQ(legend.size(), QSize(98, 15));
    // Black with grey legends and ticks: grey pixels left ("Slow"), in the
    // middle (the ticks) and right ("Fast"), nothing else.
    int left = 0, middle = 0, right = 0, other = 0;
    for (int y = 0; y < legend.height(); ++y)
        for (int x = 0; x < legend.width(); ++x)
        {
            const QColor c = legend.pixelColor(x, y);
            if (c == QColor(0, 0, 0))
                continue;
            const bool grey = c.red() == c.green() && c.green() == c.blue() && c.red() <= 120;
            if (!grey)
                ++other;
            else if (x < 25)
                ++left;
            else if (x < 75)
                ++middle;
            else
                ++right;
        }
    EXPECT_GT(left, 10);
    EXPECT_GT(middle, 4);
    EXPECT_GT(right, 10);
    EXPECT_EQ(other, 0);
}

TEST_F(RTAPanelControlsTest, TakingTheKnobOverTurnsTheButtonOnAndTurningTheButtonOffLetsItGo)
{
    cRTAButtonRotary *rotary = MakeRotary();
    cRotaryWidget *knob = rotary->GetRotary();
    QSignalSpy disconnections(knob, &cUserControl::DisconnectionRequested);
    ASSERT_EQ(rotary->GetState(), 0);
    emit knob->DisplayAsConnected(false);
    EXPECT_EQ(rotary->GetState(), 0);
    emit knob->DisplayAsConnected(true);
    EXPECT_EQ(rotary->GetState(), 1);
    // Switching on asks nothing of the knob.
    EXPECT_EQ(disconnections.count(), 0);
    knob->ConnectedToExternalControl();
    rotary->SetState(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(disconnections.count(), 1);
    rotary->RotaryPressed();
    EXPECT_EQ(rotary->GetState(), 1);
}

TEST_F(RTAPanelControlsTest, TheSelectorsButtonAreaAndTriangleSitAtItsRightEnd)
{
    cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    cControlData control{&record};
    cRTAListSelectionWidget selector(control, nullptr);
    selector.resize(200, 30);
    selector.CreatePixmaps();
    const QImage image = selector.GetBackgroundPixmap(true).toImage();
    ASSERT_EQ(image.size(), QSize(200, 30));
    EXPECT_EQ(selector.GetBackgroundPixmap(false).toImage(), image);
    // Along a row near the bottom edge, below the triangle: the body is
    // black up to the edge at 169.5, the button area grey up to 199.5.
    const int row = 26;
    EXPECT_EQ(image.pixelColor(100, row), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(168, row), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(171, row), QColor(70, 70, 70));
    EXPECT_EQ(image.pixelColor(190, row), QColor(70, 70, 70));
    // The triangle, from 175.5 to 194.5 across its top at y = 15 - 10/3,
    // narrowing to its point 10 pixels down; the row under its top edge.
    const int top = 12;
    EXPECT_EQ(image.pixelColor(174, top), QColor(70, 70, 70));
    EXPECT_EQ(image.pixelColor(177, top), QColor(150, 150, 150));
    EXPECT_EQ(image.pixelColor(185, top), QColor(150, 150, 150));
    EXPECT_EQ(image.pixelColor(192, top), QColor(150, 150, 150));
    EXPECT_EQ(image.pixelColor(196, top), QColor(70, 70, 70));
    EXPECT_EQ(image.pixelColor(185, 18), QColor(150, 150, 150));
    EXPECT_EQ(image.pixelColor(179, 18), QColor(70, 70, 70));
    // The rounded corners leave the very corners clear.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(199, 29).alpha(), 0);
}
} // namespace RTAPanelControlsTestDetail
