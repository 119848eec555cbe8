// The knobs of different screens draw from the UI manager holder's one
// store: the brightness page's rotaries and the analyser's speed knobs take
// the store's sets, two pages share them, and a rebuilt touch screen's knobs
// take the sets of the store that replaced it. Without a store a knob is
// left without images rather than given some of its own.
#include "QVTQtGUIComponents/RTAButtonRotary.h"
#include "QVTQtGUIComponents/RotaryImages.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"

#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <memory>

namespace RotaryImagesStoreTestDetail
{
using H = cUIManagerHolder;

std::unique_ptr<cRTAButtonRotary> SpeedKnob()
{
    return std::make_unique<cRTAButtonRotary>(QStringLiteral("Avg"), QColor(255, 0, 255),
                                              int(cUserControl::FLAG_EXTERNAL_CONNECT), nullptr);
}

class RotaryImagesStoreTest : public testing::Test
{
protected:
    cTouchScreenModel mModel{1.0};
    cFormTestSwitchImages mImages;
};

TEST_F(RotaryImagesStoreTest, KnobsOfTwoScreensTakeTheirSetsFromTheHoldersOneStore)
{
    cRotaryImages *store = cRotaryImages::Held();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store, H::Instance()->GetHeld<cRotaryImages>(H::HELD_ROTARY_IMAGES));
    const sAffinePotImages *grey = store->GetGreyRotary(cRotaryWidget::ROTARY_SIZE_80);
    const sAffinePotImages *rta = store->GetRTARotary();
    ASSERT_NE(grey, nullptr);
    ASSERT_NE(rta, nullptr);

    cBrightnessSetupForm first(FormTestControlData(), nullptr);
    cBrightnessSetupForm second(FormTestControlData(), nullptr);
    for (int i = 0; i < cBrightnessSetupForm::NUMBER_OF_ROTARIES; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(first.GetRotary(i)->GetPotImages(), grey);
        EXPECT_EQ(second.GetRotary(i)->GetPotImages(), grey);
    }
    const std::unique_ptr<cRTAButtonRotary> average = SpeedKnob();
    const std::unique_ptr<cRTAButtonRotary> peak = SpeedKnob();
    EXPECT_EQ(average->GetRotary()->GetPotImages(), rta);
    EXPECT_EQ(peak->GetRotary()->GetPotImages(), rta);
    EXPECT_EQ(store->GetGreyRotary(cRotaryWidget::ROTARY_SIZE_80), grey) << "no set was made again";
}

TEST_F(RotaryImagesStoreTest, KnobsMadeAfterTheCachesAreRebuiltTakeTheNewStoresSets)
{
    QPointer<cRotaryImages> before = cRotaryImages::Held();
    ASSERT_FALSE(before.isNull());
    before->GetRTARotary();
    H::Instance()->RecreateImageCaches();
    EXPECT_TRUE(before.isNull()) << "the old store went with the rebuild";
    cRotaryImages *after = cRotaryImages::Held();
    ASSERT_NE(after, nullptr);
    const std::unique_ptr<cRTAButtonRotary> knob = SpeedKnob();
    EXPECT_EQ(knob->GetRotary()->GetPotImages(), after->GetRTARotary());
    EXPECT_NE(knob->GetRotary()->GetPotImages(), nullptr);
}

// A holder whose store was never made: the knobs draw no images.
class RotaryImagesWithoutStoreTest : public testing::Test
{
protected:
    cTouchScreenModel mModel{
        1.0, {{H::HELD_ROTARY_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return nullptr; }}}};
    cFormTestSwitchImages mImages;
};

TEST_F(RotaryImagesWithoutStoreTest, KnobsAreLeftWithoutImages)
{
    EXPECT_EQ(cRotaryImages::Held(), nullptr);
    cBrightnessSetupForm page(FormTestControlData(), nullptr);
    EXPECT_EQ(page.GetRotary(0)->GetPotImages(), nullptr);
    const std::unique_ptr<cRTAButtonRotary> knob = SpeedKnob();
    EXPECT_EQ(knob->GetRotary()->GetPotImages(), nullptr);
}
} // namespace RotaryImagesStoreTestDetail
