// The compressor artwork through the UI manager holder that keeps its store:
// recreating the image caches replaces the store, and the new one makes
// fresh sets and reads its pictures again.
#include "TouchScreen/Forms/ImageCacheHolder.h"

#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>

TEST(CompImagesRecreate, RecreatingTheCachesReplacesTheStoreAndItsSets)
{
    cImageCacheHolder holder;
    using H = cUIManagerHolder;
    QPointer<cCompImages> before = cImageCacheHolder::Cache<cCompImages>(H::HELD_COMP_IMAGES);
    ASSERT_FALSE(before.isNull());
    const QImage logo = before->GetGraph65LogoOptoOn();
    ASSERT_FALSE(logo.isNull());
    cSwitchImages *knee = before->Get27JKneeSwitch();
    ASSERT_NE(knee, nullptr);
    EXPECT_EQ(before->GetSetFileReads(), 2);

    H::Instance()->RecreateImageCaches();
    EXPECT_TRUE(before.isNull()) << "the old store is gone";
    cCompImages *after = cImageCacheHolder::Cache<cCompImages>(H::HELD_COMP_IMAGES);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetSetFileReads(), 0) << "the new store starts empty";
    const QImage again = after->GetGraph65LogoOptoOn();
    EXPECT_NE(again.cacheKey(), logo.cacheKey()) << "read again by the new store";
    EXPECT_EQ(again, logo);
    EXPECT_NE(after->Get27JKneeSwitch(), nullptr);
    EXPECT_EQ(after->GetSetFileReads(), 2) << "a fresh set";
}
