// The automatic mic mixer screens' image cache over the program's
// resources: every image and switch face is there, is read once and
// shared, switch sets are built once with the faces of their states, the
// rotary sets carry their steps, and the holder's rebuilt cache reads its
// files again.
#include "QVTQtGUIComponents/AMMImages.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace AMMImagesTestDetail
{
using I = cAMMImages;
using D = cSwitchImages;
} // namespace AMMImagesTestDetail

// Sharing is proved by cacheKey: copies of a QImage share its data and its key, while a second
// read of the same file would get a new key even with equal pixels.
TEST(AMMImagesTest, EveryImageLoadsOnceAndASecondCallSharesIt)
{
    using namespace AMMImagesTestDetail;
    cAMMImages images;
    for (int n = 0; n < I::IMAGE_COUNT; ++n)
    {
        const QImage first = images.Image(I::eImage(n));
        // Checked before the keys, because null images all have the key 0 and would pass as
        // shared. The path in the message names the missing resource.
        ASSERT_FALSE(first.isNull()) << I::PathOf(I::eImage(n)).toStdString();
        EXPECT_EQ(images.Image(I::eImage(n)).cacheKey(), first.cacheKey()) << n;
    }
    EXPECT_EQ(I::PathOf(I::FADER), QStringLiteral(":/AMM/Fader_groove.png"));
    EXPECT_EQ(images.GetSmallMeterDisabled().cacheKey(), images.GetSmallMeterOff().cacheKey())
        << "the disabled overview meter is the empty one";
    // IMAGE_COUNT lies one past the last image. It must give a null image, not reach outside the
    // cache.
    EXPECT_TRUE(images.Image(I::IMAGE_COUNT).isNull());
}

TEST(AMMImagesTest, SwitchSetsAreBuiltOnceWithTheirStatesFaces)
{
    using namespace AMMImagesTestDetail;
    cAMMImages images;
    for (int n = 0; n < I::SWITCH_SET_COUNT; ++n)
    {
        cSwitchImages *set = images.SwitchSet(I::eSwitchSet(n));
        ASSERT_NE(set, nullptr) << n;
        // The same pointer each time: the cache owns the set, and callers may keep it as long as
        // the cache lives.
        EXPECT_EQ(images.SwitchSet(I::eSwitchSet(n)), set) << n;
        // Clear, assign and close have one state. The other sets have two, off and latched. A new
        // one-state switch has to be added to this condition.
        const bool momentary = n == I::CLEAR_SWITCH || n == I::ASSIGN_SWITCH || n == I::CLOSE_SWITCH;
        ASSERT_EQ(set->GetNumberOfStates(), momentary ? 1 : 2) << n;
        for (int state = 0; state < set->GetNumberOfStates(); ++state)
        {
            EXPECT_FALSE(set->GetUpPixmap(state).isNull()) << n << " " << state;
            EXPECT_FALSE(set->GetDownPixmap(state).isNull()) << n << " " << state;
            // Equal faces would leave a press without any visible effect.
            EXPECT_NE(set->GetUpPixmap(state), set->GetDownPixmap(state)) << n << " " << state;
        }
    }
    // Past the last set there is null, where Image gives a null image instead.
    EXPECT_EQ(images.SwitchSet(I::SWITCH_SET_COUNT), nullptr);

    // Disabled faces: the chair's own for both states, the bypass's latched
    // face per state, none for the setup switch.
    cSwitchImages *chair = images.GetChairSwitch();
    EXPECT_FALSE(chair->GetDisabledPixmap(0).isNull());
    // One face serves both states, so a disabled chair switch does not show whether it is latched.
    EXPECT_EQ(chair->GetDisabledPixmap(0), chair->GetDisabledPixmap(1));
    cSwitchImages *bypass = images.GetGlobalBypassSwitch();
    EXPECT_EQ(bypass->GetDisabledPixmap(0).cacheKey(), bypass->GetUpPixmap(0).cacheKey());
    EXPECT_EQ(bypass->GetDisabledPixmap(1).cacheKey(), bypass->GetUpPixmap(1).cacheKey());
    EXPECT_TRUE(images.GetSetupSwitch()->GetDisabledPixmap(0).isNull());
}

// mAngle carries the number of steps and mStep the size of one. The sets cover almost the same
// range: 130 steps of 2 make 260, 9 steps of 29 make 261.
TEST(AMMImagesTest, TheRotarySetsShareTheirTrackAndCarryTheirSteps)
{
    cAMMImages images;
    sAffinePotImages *fine = images.GetOrbitalValueWidgetAffineImages();
    sAffinePotImages *nine = images.GetOrbitalValueWidgetAffineImages9Steps();
    ASSERT_NE(fine, nullptr);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(images.GetOrbitalValueWidgetAffineImages(), fine);
    EXPECT_NE(fine, nine);
    EXPECT_EQ(fine->mAngle, 130);
    EXPECT_EQ(fine->mStep, 2);
    EXPECT_EQ(nine->mAngle, 9);
    EXPECT_EQ(nine->mStep, 29);
    EXPECT_EQ(nine->mPointerOffset, 230);
    EXPECT_FALSE(fine->mPointer.isNull());
    // The disabled look reuses the unlit track, so only the lit one is a different picture.
    EXPECT_EQ(fine->mOff.cacheKey(), fine->mDisabled.cacheKey());
    EXPECT_NE(fine->mOff.cacheKey(), fine->mOn.cacheKey());
    // The widget's mask fits its compound: as wide as the rotary, 47/54 high.
    const QImage mask = images.GetOrbitalValueWidgetMaskingLayer();
    EXPECT_EQ(mask.width(), fine->mOff.width());
    // Integer arithmetic that rounds up: a height of 55 gives (2585 + 53) / 54 = 48, where 47.87
    // would otherwise be cut to 47. The orbital widget rounds its height up in the same way.
    EXPECT_EQ(mask.height(), (fine->mOff.height() * 47 + 53) / 54);
}

TEST(AMMImagesTest, TheHoldersRebuiltCacheReadsItsFilesAgain)
{
    using H = cUIManagerHolder;
    cCoreRunner core;
    H::SetHeldObjectFactory(H::HELD_AMM_IMAGES, [](const H::sHeldObjectContext &) -> QObject * {
        return new cAMMImages;
    });
    // A holder left from earlier would keep its old objects. Deleting it makes the next Instance
    // call build with the factory just set.
    H::DeleteInstance();
    cUIManagerHolder *holder = H::Instance();
    // The QPointer turns null when the cache is deleted, so the test can tell that the old one is
    // really gone without touching it.
    QPointer<cAMMImages> old = cAMMImages::Held();
    ASSERT_FALSE(old.isNull());
    // Noted as a number, because the old cache cannot be asked after the rebuild.
    const qint64 before = old->GetTopPanel().cacheKey();
    cSwitchImages *oldSet = old->GetAssignSwitch();
    ASSERT_NE(oldSet, nullptr);
    holder->RecreateImageCaches();
    EXPECT_TRUE(old.isNull());
    cAMMImages *fresh = cAMMImages::Held();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetTopPanel().cacheKey(), before) << "read again";
    EXPECT_EQ(fresh->GetAssignSwitch()->GetNumberOfStates(), 1);
    // The holder goes first, while the cache it holds is still of the test's making. Then the
    // empty factory is put back, so later tests do not inherit this one.
    H::DeleteInstance();
    H::SetHeldObjectFactory(H::HELD_AMM_IMAGES, H::tFactory());
}
