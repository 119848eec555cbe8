#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace
{
TEST(StyledPanel, CustomColoursPaintThePanel)
{
    EXPECT_EQ(cStyledPanel::ConstructCustomPanelStyle(QStringLiteral("DEFAULT"), QColor(255, 0, 0), QColor(),
                                                      QString()),
              QStringLiteral("DEFAULT|-BGCOLOUR:#ffff0000-|"));
    EXPECT_EQ(cStyledPanel::ConstructCustomPanelStyle(QStringLiteral("GREY"), QColor(0, 0, 255, 128),
                                                      QColor(0, 255, 0), QStringLiteral("CONSTRUCTION_STRIPES")),
              QStringLiteral("GREY|-BGCOLOUR:#800000ff--FGCOLOUR:#ff00ff00--BGPATTERN:CONSTRUCTION_STRIPES-|"));

    const double factor = cScreenScaling::GetScalingFactor();
    cScreenScaling::SetScalingFactor(1.0);
    cStyledPanel panel;
    panel.resize(120, 60);
    panel.SetStyle(cStyledPanel::ConstructCustomPanelStyle(QStringLiteral("DEFAULT"), QColor(255, 0, 0), QColor(),
                                                           QString()));
    const QImage shot = panel.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(60, 30)), QColor(255, 0, 0));
    cScreenScaling::SetScalingFactor(factor);
}

TEST(SwitchImages, SetsAreFixedInSizeAndCachedByStyleAndSize)
{
    cSwitchImages images(2);
    EXPECT_EQ(images.GetNumberOfStates(), 2);
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    images.SetPixmap(1, cSwitchImages::DISPLAY_STATE_DOWN, red);
    EXPECT_EQ(images.GetDownPixmap(1), red);
    EXPECT_TRUE(images.GetUpPixmap(1).isNull());
    images.SetPixmap(5, cSwitchImages::DISPLAY_STATE_UP, red); // outside: traced, ignored
    EXPECT_TRUE(images.GetUpPixmap(5).isNull());
    images.SetPixmapFromFile(0, cSwitchImages::DISPLAY_STATE_UP, QStringLiteral(":/no/such.png"));
    EXPECT_TRUE(images.GetUpPixmap(0).isNull());

    // Without the painting factory: one state of null images, cached.
    ASSERT_EQ(gProjectSwitchImageFactory, nullptr);
    cSwitchImageFactory *factory = cSwitchImageFactory::Instance();
    cSwitchImages *set = factory->GetSwitchImages(QSize(80, 30), QStringLiteral("MOMENTARY_GREEN"));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetNumberOfStates(), 1);
    EXPECT_TRUE(set->GetUpPixmap(0).isNull());
    EXPECT_EQ(factory->GetSwitchImages(QSize(80, 30), QStringLiteral("MOMENTARY_GREEN")), set);
    EXPECT_NE(factory->GetSwitchImages(QSize(81, 30), QStringLiteral("MOMENTARY_GREEN")), set);
    EXPECT_EQ(factory->GetDefaultNumberOfSwitchStates(QStringLiteral("LATCHING_GREY_RED")), 1);
    cSwitchImageFactory::DeleteInstance();
    cSwitchImageFactory::DeleteInstance();
}

TEST(SwitchWidget, PushSwitchReportsPressAndRelease)
{
    cSwitchWidget button;
    button.resize(80, 30);
    button.SetStyle(QStringLiteral("MOMENTARY_RED"));
    button.SetLabelText(QStringLiteral("Cancel"));
    EXPECT_TRUE(button.IsMomentary());
    QSignalSpy pressed(&button, &cSwitchWidget::Pressed);
    QSignalSpy released(&button, &cSwitchWidget::Released);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_TRUE(button.IsDown());
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    // A release outside the switch is no release.
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_EQ(released.count(), 1);
    button.SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    EXPECT_FALSE(button.IsMomentary());
    cSwitchImageFactory::DeleteInstance();
}
} // namespace
