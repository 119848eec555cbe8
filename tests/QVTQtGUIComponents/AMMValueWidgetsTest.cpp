// The automatic mic mixer screens' touch controls offscreen: the
// user-control meter's levels, dirty strips and looks, the value widget's
// drags and its press with mouse control suspended, the orbital value
// widget's layout over the AMM rotary, and the AMM priority fader's style.
#include "QVTQtGUIComponents/AMMFaderStyle.h"
#include "QVTQtGUIComponents/AMMImages.h"
#include "QVTQtGUIComponents/AMMValueWidget.h"
#include "QVTQtGUIComponents/OrbitalValueWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/UserControlMeter.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace AMMValueWidgetsTestDetail
{
// One solid colour per picture, so a single pixel tells which picture the meter has drawn.
QPixmap Plain(int width, int height, const QColor &colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

// Five colours that all differ, one for each look. Two equal ones would let a wrong picture pass.
const QColor OFF(10, 10, 10);
const QColor OFF_GLOW(60, 0, 0);
const QColor ON(0, 200, 0);
const QColor ON_GLOW(250, 150, 0);
const QColor DISABLED(90, 90, 90);

// A horizontal meter of 75 pixels with margins of 2, shown.
std::unique_ptr<cUserControlMeter> Meter(bool vertical = false)
{
    // The pictures go to Init in the order off, off with glow, on, on with glow, disabled. They
    // are made at the widget's size, which is why the resize comes first. The upright meter swaps
    // the two sides.
    auto meter = std::make_unique<cUserControlMeter>(0, nullptr);
    const QSize size = vertical ? QSize(10, 75) : QSize(75, 10);
    meter->resize(size);
    meter->Init(Plain(size.width(), size.height(), OFF), Plain(size.width(), size.height(), OFF_GLOW),
                Plain(size.width(), size.height(), ON), Plain(size.width(), size.height(), ON_GLOW),
                Plain(size.width(), size.height(), DISABLED), 2, 2, vertical);
    meter->show();
    return meter;
}

QColor At(QWidget *widget, QPoint point)
{
    // grab paints the widget into a picture at once, so the pixel shows the present state without
    // waiting for a paint event.
    return QColor(widget->grab().toImage().pixel(point));
}

void MouseTo(QWidget *widget, QPoint point, Qt::KeyboardModifiers modifiers)
{
    // Built by hand because QTest::mouseMove takes no modifiers. The left button is given as held,
    // which makes the move part of a drag.
    QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(widget, &move);
}
} // namespace AMMValueWidgetsTestDetail

class AMMValueWidgets : public testing::Test
{
protected:
    void SetUp() override
    {
        // The fonts have to be set up before a test asks the manager for a style.
        cProjectFontManager::Init(1.0f);
        mSettings = std::make_unique<cUISettings>();
        // The global only borrows the settings. mSettings owns them.
        gUISettings = mSettings.get();
    }
    void TearDown() override
    {
        // Cleared before the settings are deleted, so the global never points at a dead object.
        gUISettings = nullptr;
        mSettings.reset();
    }
    std::unique_ptr<cUISettings> mSettings;
};

// With a length of 75 and margins of 2, the level runs from 2 to 73, a span of 71. A position of
// 0.5 gives 2 + int(35.5) = 37, and the property is 127.5 rounded to 128. Positions outside 0 to 1
// are brought to the nearer end.
TEST_F(AMMValueWidgets, TheMeterKeepsItsPositionInRangeAndItsLevelInsideTheMargins)
{
    using namespace AMMValueWidgetsTestDetail;
    auto meter = Meter();
    EXPECT_EQ(meter->GetMinimumLevel(), 2);
    EXPECT_EQ(meter->GetMaximumLevel(), 73);
    struct sRow
    {
        float mGiven;
        float mStored;
        int mPosition;
        int mLevel;
    } rows[] = {{-0.5f, 0.0f, 0, 2}, {1.7f, 1.0f, 255, 73}, {0.0f, 0.0f, 0, 2}, {1.0f, 1.0f, 255, 73},
                {0.5f, 0.5f, 128, 37}};
    for (const sRow &row : rows)
    {
        meter->UpdateToPos(row.mGiven);
        EXPECT_EQ(meter->GetPosition(), row.mStored) << row.mGiven;
        EXPECT_EQ(meter->property("Position").toInt(), row.mPosition) << row.mGiven;
        EXPECT_EQ(meter->GetLevel(), row.mLevel) << row.mGiven;
    }
    // Inverted, a quarter shows three quarters of the span.
    meter->UpdateToPos(0.25f);
    meter->SetInverted(true);
    // Inverting changes only what is drawn: the level is 2 + int(53.25) = 55, while the stored
    // position remains 0.25.
    EXPECT_EQ(meter->GetLevel(), 2 + int(71 * 0.75));
    EXPECT_EQ(meter->GetPosition(), 0.25f);

    QSignalSpy changed(meter.get(), &cUserControl::PositionChanged);
    // SetCurrentPos announces a change, but only a real one: the meter already stands at 0.25.
    meter->SetCurrentPos(0.25f);
    EXPECT_EQ(changed.count(), 0) << "no change, no announcement";
    meter->SetCurrentPos(2.0f);
    ASSERT_EQ(changed.count(), 1);
    // What is announced is the position as stored, limited to 1, not the 2 that was asked for.
    EXPECT_EQ(changed.at(0).at(0).toFloat(), 1.0f);
}

TEST_F(AMMValueWidgets, AChangeAsksToRepaintOnlyTheStripBetweenTheLevels)
{
    using namespace AMMValueWidgetsTestDetail;
    for (bool vertical : {false, true})
    {
        auto meter = Meter(vertical);
        // Moves to the start level before the spy listens, so only the second move is counted.
        meter->UpdateToPos(0.5f);
        QSignalSpy dirty(meter.get(), &cUserControlMeter::UpdateThisRect);
        meter->UpdateToPos(0.25f);
        ASSERT_EQ(dirty.count(), 1) << vertical;
        const QRect rect = dirty.at(0).at(0).toRect();
        // The new level is 2 + int(17.75) = 19 and the old one 37, so the strip is 18 pixels long.
        // Lying flat it starts at x 19. Upright, levels count from the bottom, so it starts at y
        // 75 - 37 = 38.
        const int low = 2 + int(71 * 0.25);
        const QRect expected = vertical ? QRect(0, 75 - 37, 10, 37 - low) : QRect(low, 0, 37 - low, 10);
        EXPECT_EQ(rect, expected) << vertical;
        meter->UpdateToPos(0.25f);
        EXPECT_EQ(dirty.count(), 1) << "no change, no repaint";
    }
}

// The sample points lie on both sides of level 37: x 10 is in the lit part and x 60 beyond it.
TEST_F(AMMValueWidgets, TheMeterDrawsOnToItsLevelAndItsOtherLooksWhenBypassedOrConnected)
{
    using namespace AMMValueWidgetsTestDetail;
    auto meter = Meter();
    meter->UpdateToPos(0.5f);
    EXPECT_EQ(At(meter.get(), QPoint(10, 5)), ON);
    EXPECT_EQ(At(meter.get(), QPoint(60, 5)), OFF);
    meter->DisplayAsConnectedToExternalControl();
    EXPECT_EQ(At(meter.get(), QPoint(10, 5)), ON_GLOW);
    EXPECT_EQ(At(meter.get(), QPoint(60, 5)), OFF_GLOW);
    // The meter is still connected here, so the bypassed look must win over the glow, on both
    // sides of the level.
    meter->SetBypassed(true);
    EXPECT_EQ(At(meter.get(), QPoint(10, 5)), DISABLED);
    EXPECT_EQ(At(meter.get(), QPoint(60, 5)), DISABLED);

    auto vertical = Meter(true);
    vertical->UpdateToPos(0.5f);
    // y 70 is 5 pixels from the bottom and so below the level. y 5 is near the top and beyond it.
    EXPECT_EQ(At(vertical.get(), QPoint(5, 70)), ON) << "from the bottom up";
    EXPECT_EQ(At(vertical.get(), QPoint(5, 5)), OFF);

    // An empty widget has no images and draws nothing.
    cUserControlMeter empty(0, nullptr);
    empty.resize(0, 10);
    empty.Init(QStringLiteral("AMM_VALUE_WIDGET"), 2, 2, false);
    // With no width the right margin alone remains: 0 - 2 = -2, which lies below the minimum.
    // Setting a position in such a meter must still do no harm.
    EXPECT_EQ(empty.GetMaximumLevel(), -2);
    empty.UpdateToPos(0.5f);
    // Given a size only so that there is a pixel to read. The pictures were made for the empty
    // widget and stay empty.
    empty.resize(20, 10);
    EXPECT_EQ(At(&empty, QPoint(5, 5)), empty.palette().window().color()) << "nothing drawn";
}

// The drag runs from x 10 to x 280 in 27 moves of 10 pixels. From position 0 that reaches 1.0, or
// 0.125 with Control held.
TEST_F(AMMValueWidgets, ADragOf270PixelsSweepsTheValueAndControlMakesItAnEighth)
{
    using namespace AMMValueWidgetsTestDetail;
    for (bool fine : {false, true})
    {
        cAMMValueWidget widget(0, nullptr);
        widget.resize(100, 32);
        widget.Init(cProjectFontManager::Instance()->Style(1), QStringLiteral("AMM_VALUE_WIDGET_WITH_SLIDER"), 2, 2,
                    false);
        widget.show();
        QSignalSpy pressed(&widget, &cAMMValueWidget::Pressed);
        QSignalSpy released(&widget, &cAMMValueWidget::Released);
        const Qt::KeyboardModifiers modifiers = fine ? Qt::ControlModifier : Qt::NoModifier;
        QTest::mousePress(&widget, Qt::LeftButton, modifiers, QPoint(10, 10));
        EXPECT_TRUE(widget.IsDragging());
        for (int step = 1; step <= 27; ++step)
            MouseTo(&widget, QPoint(10 + 10 * step, 10), modifiers);
        QTest::mouseRelease(&widget, Qt::LeftButton, modifiers, QPoint(280, 10));
        // The value is gathered over 27 moves, so a small tolerance allows for rounding.
        EXPECT_NEAR(widget.GetPosition(), fine ? 0.125 : 1.0, 1e-4) << fine;
        EXPECT_FALSE(widget.IsDragging());
        EXPECT_EQ(pressed.count(), 1);
        EXPECT_EQ(released.count(), 1);
        // The slider bar keeps the lowest 9 of the 32 rows, and the texts get the 23 above it.
        EXPECT_EQ(widget.GetTwinText()->geometry(), QRect(0, 0, 100, 23)) << "above the slider bar";
    }
}

// The flag lets the control be linked to an external one. While mouse control is suspended, the
// press serves that link alone.
TEST_F(AMMValueWidgets, WithMouseControlSuspendedAPressOnlyTogglesTheExternalLink)
{
    cAMMValueWidget widget(cUserControl::FLAG_EXTERNAL_CONNECT, nullptr);
    widget.resize(100, 32);
    widget.Init(cProjectFontManager::Instance()->Style(1), QStringLiteral("AMM_VALUE_WIDGET"), 2, 2, false);
    widget.show();
    widget.UpdateToPos(0.5f);
    widget.SetMouseControlSuspended(true);
    QSignalSpy toggles(&widget, &cUserControl::ToggleConnection);
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // A move of 190 pixels would change the value a good deal in a normal drag. Here the position
    // must stay at 0.5.
    AMMValueWidgetsTestDetail::MouseTo(&widget, QPoint(200, 10), Qt::NoModifier);
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_EQ(widget.GetPosition(), 0.5f);
    EXPECT_FALSE(widget.IsDragging());
    EXPECT_EQ(widget.GetTwinText()->geometry(), QRect(0, 0, 100, 32)) << "no slider: the whole height";
}

TEST_F(AMMValueWidgets, TheOrbitalWidgetIsTheRotarysWidthWithItsTextsWhereTheyBelong)
{
    // Declared before the widget and so destroyed after it: the pot images the widget is given
    // belong to this cache.
    cAMMImages images;
    sAffinePotImages *pot = images.GetOrbitalValueWidgetAffineImages();
    ASSERT_FALSE(pot->mOff.isNull());
    cOrbitalValueWidget widget(cUserControl::FLAG_EXTERNAL_CONNECT, nullptr);
    const sFontStyle &font = cProjectFontManager::Instance()->Style(1);
    widget.Init(pot, font, font, font);
    widget.SetMaskingPixmap(QPixmap::fromImage(images.GetOrbitalValueWidgetMaskingLayer()));
    widget.SetText(QStringLiteral("Off Att"));
    EXPECT_EQ(widget.width(), pot->mOff.width());
    // The same share of the rotary's height as the masking layer, rounded up, so mask and widget
    // match to the pixel.
    EXPECT_EQ(widget.height(), int(std::ceil(pot->mOff.height() * 47.0 / 54.0)));
    // A QRect made of two points includes both corners, so the value text is 58 by 16 pixels and
    // the label 108 by 30.
    EXPECT_EQ(widget.GetValueText()->geometry(), QRect(QPoint(26, 54), QPoint(83, 69)));
    EXPECT_EQ(widget.GetLabel()->geometry(), QRect(QPoint(0, 19), QPoint(107, 48)));
    EXPECT_EQ(widget.GetRotary()->GetNumberOfSteps(), 130);
    // The label lies over the rotary and would otherwise catch the touches meant for it.
    EXPECT_TRUE(widget.GetLabel()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(AMMValueWidgets, TheFaderStyleIsGivenOnceFixesTheFadersSizeAndLightsTheGrooveWhileHeld)
{
    using H = cUIManagerHolder;
    cCoreRunner core;
    H::SetHeldObjectFactory(H::HELD_AMM_IMAGES, [](const H::sHeldObjectContext &) -> QObject * {
        return new cAMMImages;
    });
    H::DeleteInstance();
    // Builds the holder and with it the image cache, before a fader style is made.
    H::Instance();
    {
        // The fader lives in an inner block so that it and its style are gone before the holder is
        // deleted below.
        cFaderWidget fader(0, nullptr);
        cAMMFaderStyle::SetFaderStyle(&fader);
        auto *style = dynamic_cast<cAMMFaderStyle *>(fader.GetFaderImageData());
        ASSERT_NE(style, nullptr);
        cAMMFaderStyle::SetFaderStyle(&fader);
        // The second call must find the style already there. Replacing it would leave pointers
        // such as this one dangling.
        EXPECT_EQ(fader.GetFaderImageData(), style) << "the first style stays";
        EXPECT_EQ(fader.size(), style->GetGroove().size());
        EXPECT_TRUE(fader.GetShowFaderWhenDisabled());
        EXPECT_EQ(fader.GetFaderKnobHeight(), style->mFaderPixmap.height());
        style->CreateBackground();
        // Equal keys mean the background is the groove picture itself, shared and not drawn anew.
        EXPECT_EQ(style->mBackgroundPixmap.cacheKey(), style->GetGroove().cacheKey());
        fader.show();
        // The press has to land on the knob for a drag to begin, so the point comes from the
        // fader's own bounds.
        const QPoint knob = fader.GetFaderBounds().center();
        QTest::mousePress(&fader, Qt::LeftButton, Qt::NoModifier, knob);
        ASSERT_TRUE(fader.IsDragging());
        // The groove changes with the press alone, before any movement, and goes back on release.
        EXPECT_EQ(style->mBackgroundPixmap.cacheKey(), style->GetActiveGroove().cacheKey()) << "held";
        QTest::mouseRelease(&fader, Qt::LeftButton, Qt::NoModifier, knob);
        EXPECT_EQ(style->mBackgroundPixmap.cacheKey(), style->GetGroove().cacheKey()) << "let go";
    }
    H::DeleteInstance();
    // Put back after the holder is gone, so the next holder is built without this test's cache.
    H::SetHeldObjectFactory(H::HELD_AMM_IMAGES, H::tFactory());
}
