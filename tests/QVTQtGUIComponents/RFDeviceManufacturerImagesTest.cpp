// The wireless makers' logo cache: both wordmarks come from the program's
// resources, each is read once, the white Sennheiser variant is the normal
// one with its colours inverted and its alpha kept, and a logo that cannot
// be read is tried again on the next call.
#include "QVTQtGUIComponents/RFDeviceManufacturerImages.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

// A QImage copy shares its pixels with the cache's own image until one of
// them is written; equal keys mean the cache handed out what it holds
// rather than reading the file again.
TEST(RFDeviceManufacturerImages, BothLogosAreTheProgramsOwnDarkWordmarksAndAreReadOnce)
{
    ASSERT_TRUE(QFile::exists(QString::fromLatin1(cRFDeviceManufacturerImages::SHURE_LOGO_PATH)));
    ASSERT_TRUE(QFile::exists(QString::fromLatin1(cRFDeviceManufacturerImages::SENNHEISER_LOGO_PATH)));
    cRFDeviceManufacturerImages images;
    const QImage shure = images.GetShureLogo();
    const QImage sennheiser = images.GetSennheiserLogo();
    ASSERT_FALSE(shure.isNull());
    ASSERT_FALSE(sennheiser.isNull());
    EXPECT_NE(shure.cacheKey(), sennheiser.cacheKey());
    EXPECT_EQ(images.GetShureLogo().cacheKey(), shure.cacheKey());
    EXPECT_EQ(images.GetSennheiserLogo().cacheKey(), sennheiser.cacheKey());

    // A dark foreground on a transparent background: some opaque pixels,
    // all of them dark, and transparent corners.
    for (const QImage &logo : {shure, sennheiser})
    {
        const QImage argb = logo.convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
            {
                const QColor c = argb.pixelColor(x, y);
                if (c.alpha() > 200)
                {
                    ++opaque;
                    EXPECT_LT(c.lightness(), 80) << x << "," << y;
                }
            }
        EXPECT_GT(opaque, 50);
        EXPECT_EQ(argb.pixelColor(0, 0).alpha(), 0);
    }
}

TEST(RFDeviceManufacturerImages, TheWhiteLogoInvertsTheColoursKeepsAlphaAndFillsTheNormalLogoFirst)
{
    cRFDeviceManufacturerImages images;
    const QImage white = images.GetSennheiserLogoWhite();
    ASSERT_FALSE(white.isNull());
    const QImage normal = images.GetSennheiserLogo();
    EXPECT_NE(white.cacheKey(), normal.cacheKey());
    EXPECT_EQ(images.GetSennheiserLogoWhite().cacheKey(), white.cacheKey()) << "made once";
    EXPECT_EQ(images.GetSennheiserLogo().cacheKey(), normal.cacheKey()) << "the white call filled it";

    const QImage a = normal.convertToFormat(QImage::Format_ARGB32);
    const QImage b = white.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(a.size(), b.size());
    int checked = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
        {
            const QColor n = a.pixelColor(x, y);
            const QColor w = b.pixelColor(x, y);
            ASSERT_EQ(w.alpha(), n.alpha()) << x << "," << y;
            if (n.alpha() < 255)
                continue; // premultiplied storage rounds the colour of translucent pixels
            ++checked;
            ASSERT_EQ(w.red(), 255 - n.red()) << x << "," << y;
            ASSERT_EQ(w.green(), 255 - n.green());
            ASSERT_EQ(w.blue(), 255 - n.blue());
        }
    EXPECT_GT(checked, 50);
}

// The resources taken out of the program for a while: the logo stays null
// until they are back, and is then read.
TEST(RFDeviceManufacturerImages, AMissingLogoIsNullAndReadAgainOnTheNextCall)
{
    cRFDeviceManufacturerImages images;
    Q_CLEANUP_RESOURCE(RFDeviceArtwork);
    const bool gone = !QFile::exists(QString::fromLatin1(cRFDeviceManufacturerImages::SHURE_LOGO_PATH));
    const QImage missing = images.GetShureLogo();
    const QImage missingWhite = images.GetSennheiserLogoWhite();
    Q_INIT_RESOURCE(RFDeviceArtwork);
    ASSERT_TRUE(gone);
    EXPECT_TRUE(missing.isNull());
    EXPECT_TRUE(missingWhite.isNull());
    EXPECT_FALSE(images.GetShureLogo().isNull());
    EXPECT_FALSE(images.GetSennheiserLogoWhite().isNull());
    EXPECT_FALSE(images.GetSennheiserLogo().isNull());
}
