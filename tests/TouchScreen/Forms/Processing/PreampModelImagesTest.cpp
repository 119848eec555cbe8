// The valve preamp model image cache: every panel image at its size, image
// sets built once and shared, the switches' and rotaries' make-up, and a
// new cache after the holder rebuilds its caches.
#include "TouchScreen/Forms/Processing/PreampModelImages.h"

#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Forms/ImageCacheHolder.h"

#include <gtest/gtest.h>

namespace
{
// Reads the expected image straight from the Qt resources, bypassing the cache. QImage's ==
// compares size and content, so a cached image matches without sharing this one's memory.
QImage Resource(const char *file)
{
    return QImage(QStringLiteral(":/PreampModel/") + QLatin1String(file));
}
} // namespace

TEST(PreampModelImages, EveryPlainImageComesAtItsStoredSize)
{
    cPreampModelImages images;
    struct sRow
    {
        // A pointer to member, so one loop can run every getter on the same cache. A getter fits
        // the table only if it is non-const, takes no argument and returns a QImage by value.
        QImage (cPreampModelImages::*getter)();
        QSize size;
    };
    const sRow rows[] = {{&cPreampModelImages::GetSkinnedBackground, {280, 404}},
                         {&cPreampModelImages::GetDualStageValveMiniLogo, {24, 16}},
                         {&cPreampModelImages::GetSingleStageValveMiniLogo, {24, 16}},
                         {&cPreampModelImages::GetTSVSkinnedBackground, {280, 404}},
                         {&cPreampModelImages::GetTSVCompressionLabel, {83, 15}},
                         {&cPreampModelImages::GetTSVThickLabel, {83, 15}},
                         {&cPreampModelImages::GetTSVBiasLabel, {83, 15}},
                         {&cPreampModelImages::GetTSVDriveLabel, {83, 15}}};
    for (const sRow &row : rows)
    {
        // Held until the end of the pass so that its buffer stays alive. Equal constBits()
        // addresses then mean that both calls share one buffer, since constBits() does not detach
        // as bits() could.
        const QImage image = (images.*row.getter)();
        EXPECT_EQ(image.size(), row.size);
        // A second call hands out the same pixels.
        EXPECT_EQ((images.*row.getter)().constBits(), image.constBits());
    }
}

TEST(PreampModelImages, RotariesAreBuiltOnceWithTheirStepsAndImages)
{
    cPreampModelImages images;
    sAffinePotImages *big = images.GetBigRotary();
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(images.GetBigRotary(), big);
    sAffinePotImages *duck = images.GetDuckRotary();
    // The duck rotary has the same step values as the big one but is a set of its own, with 68
    // pixel images instead of 70.
    ASSERT_NE(duck, big);
    for (sAffinePotImages *rotary : {big, duck, images.GetSmallRotary(), images.GetTSVRotary()})
    {
        // mAngle holds a count here, not degrees: 135 steps of 2 degrees give 270 degrees of
        // travel.
        EXPECT_EQ(rotary->mAngle, 135); // steps
        EXPECT_EQ(rotary->mPointerOffset, 225);
        EXPECT_EQ(rotary->mX, 0);
        EXPECT_EQ(rotary->mY, 0);
        EXPECT_EQ(rotary->mStep, 2); // degrees per step
    }
    sAffinePotImages *type = images.GetTSVTypeRotary();
    // Far coarser than the others: 5 times 30 degrees is 150.
    EXPECT_EQ(type->mAngle, 5);
    EXPECT_EQ(type->mPointerOffset, 15);
    EXPECT_EQ(type->mStep, 30);
    EXPECT_EQ(type->mOff.size(), QSize(80, 80));
    EXPECT_EQ(big->mOff.size(), QSize(70, 70));
    EXPECT_EQ(duck->mOff.size(), QSize(68, 68));
    EXPECT_EQ(images.GetSmallRotary()->mOff.size(), QSize(56, 56));

    sAffinePotImages *dial = images.GetTSVRotary();
    EXPECT_EQ(dial->mOff, Resource("SSVRotary_Dial_Base.png"));
    // The disabled dial shares the base image with the off state; only mOn has a different one.
    EXPECT_EQ(dial->mDisabled, Resource("SSVRotary_Dial_Base.png"));
    EXPECT_EQ(dial->mOn, Resource("SSVRotary_Dial_selected.png"));
    EXPECT_EQ(dial->mPointer, Resource("SSVRotary_Dial.png"));
}

TEST(PreampModelImages, TogglesShowTheirStateAlikePressedAndReleased)
{
    cPreampModelImages images;
    cSwitchImages *two = images.GetVerticalTwoStateSwitch();
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(images.GetVerticalTwoStateSwitch(), two);
    // State 0 is the lever up and state 1 down. The pressed image equals the released one, so a
    // touch alone changes nothing on screen until the state does.
    EXPECT_EQ(two->GetUpPixmap(1), Resource("Toggle_switch_DOWN.png"));
    EXPECT_EQ(two->GetDownPixmap(1), Resource("Toggle_switch_DOWN.png"));
    EXPECT_EQ(two->GetUpPixmap(0), Resource("Toggle_switch_UP.png"));
    EXPECT_EQ(two->GetDownPixmap(0), Resource("Toggle_switch_UP.png"));
    // For the disabled look only its presence is checked, not its pixels.
    EXPECT_FALSE(two->GetDisabledPixmap(0).isNull());
    EXPECT_FALSE(two->GetDisabledPixmap(1).isNull());

    cSwitchImages *three = images.GetVerticalThreeStateSwitch();
    // The middle position takes state 1 here, which moves the down image from state 1 to state 2.
    EXPECT_EQ(three->GetUpPixmap(1), Resource("Toggle_switch_Mid.png"));
    EXPECT_EQ(three->GetDownPixmap(2), Resource("Toggle_switch_DOWN.png"));
    EXPECT_EQ(images.GetTSVVerticalTwoStateSwitch()->GetUpPixmap(0).size(), QSize(26, 41));

    EXPECT_EQ(images.GetRedLED()->mOn.size(), QSize(40, 40));
    EXPECT_EQ(images.GetRedLED()->mOff, Resource("LED_off.png"));
    EXPECT_EQ(images.GetTSVRedLED()->mOn.size(), QSize(52, 52));
}

TEST(PreampModelImages, TheHoldersRebuildMakesANewCache)
{
    cImageCacheHolder holder;
    auto *first = cImageCacheHolder::Cache<cPreampModelImages>(cUIManagerHolder::HELD_PREAMP_MODEL_IMAGES);
    ASSERT_NE(first, nullptr);
    // Uses the first cache before the rebuild; the pointer is not read again after it.
    EXPECT_EQ(first->GetDualStageValveMiniLogo().size(), QSize(24, 16));
    cUIManagerHolder::Instance()->RecreateImageCaches();
    // Fetched anew, since a pointer taken before the rebuild must not be relied on. The two
    // addresses are not compared, because a new object may land where a freed one was.
    auto *second = cImageCacheHolder::Cache<cPreampModelImages>(cUIManagerHolder::HELD_PREAMP_MODEL_IMAGES);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetDualStageValveMiniLogo().size(), QSize(24, 16));
}
