// The gate logos through the UI manager holder that keeps their store:
// recreating the image caches drops every loaded logo, and the new store
// reads each again, the same picture at the same size.
#include "TouchScreen/Forms/ImageCacheHolder.h"

#include <gtest/gtest.h>

#include <QImage>

TEST(GateImagesRecreate, RecreatingTheCachesDropsTheLogosAndTheNewStoreReadsThemAgain)
{
    cImageCacheHolder holder;
    using H = cUIManagerHolder;
    struct sCase
    {
        QImage (cGateImages::*mGetter)();
        int mSize;
    };
    const sCase cases[] = {{&cGateImages::GetGraph45LogoSRCEXPOff, 45},   {&cGateImages::GetGraph45LogoSRCEXPOn, 45},
                           {&cGateImages::GetGraph65LogoSRCEXPOff, 65},   {&cGateImages::GetGraph65LogoSRCEXPOn, 65},
                           {&cGateImages::GetGraph130LogoSRCEXPOff, 130}, {&cGateImages::GetGraph130LogoSRCEXPOn, 130}};
    cGateImages *before = cImageCacheHolder::Cache<cGateImages>(H::HELD_GATE_IMAGES);
    ASSERT_NE(before, nullptr);
    std::vector<QImage> first;
    for (const sCase &c : cases)
        first.push_back((before->*c.mGetter)());

    H::Instance()->RecreateImageCaches();
    cGateImages *after = cImageCacheHolder::Cache<cGateImages>(H::HELD_GATE_IMAGES);
    ASSERT_NE(after, nullptr);
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const QImage again = (after->*cases[i].mGetter)();
        ASSERT_FALSE(again.isNull()) << cases[i].mSize;
        EXPECT_EQ(again.size(), QSize(cases[i].mSize, cases[i].mSize));
        EXPECT_NE(again.cacheKey(), first[i].cacheKey()) << "read again by the new store";
        EXPECT_EQ(again, first[i]) << "the same picture";
    }
}
