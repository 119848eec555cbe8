/*
 * Drives the graphics factory's image cache with small painters whose results are easy to tell
 * apart, then checks the cache key, some fixed looks and one gradient directly. A painter is
 * passed as a template argument, and the cache keeps its image under painter, size and exact
 * style, so GetPixmap runs only when no usable image is stored. The paint counter and the factory
 * instance are shared by the whole process; the fixture resets both before each cache test, which
 * lets those tests expect exact counts. The later tests need no fixture.
 */
#include "QVTQtGUIComponents/ProjectGradients.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/FillStyle.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QLinearGradient>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <thread>

namespace
{
// Counts its paintings; paints a solid image whose colour depends on the
// style, or nothing for the style "FAIL".
struct sCountingPainter
{
    // Atomic because the two-thread test can run GetPixmap on both threads at once.
    static std::atomic<int> sPaints;
    static QImage GetPixmap(const QSize &size, const QString &style)
    {
        // Counted before the style is looked at, so a painting that returns a null image counts
        // too; NullResultIsPaintedAgain relies on it.
        ++sPaints;
        if (style == QLatin1String("FAIL"))
            return QImage();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // Red is ten times the length of the style: "ONE" gives 30 and "RACE" gives 40. The tests
        // recognise this painter's images by it, and a style must stay within 25 characters to
        // keep red at or below 255.
        image.fill(QColor(style.size() * 10, 0, 0));
        return image;
    }
};
std::atomic<int> sCountingPainter::sPaints{0};

// Paints an image of its own colour whatever the style.
struct sOtherPainter
{
    static QImage GetPixmap(const QSize &size, const QString &)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // Pure blue can't be mistaken for the counting painter's shades of red.
        image.fill(QColor(0, 0, 255));
        return image;
    }
};

// Returns one shared image whatever the size and style asked for.
struct sSharedPainter
{
    static QImage Shared()
    {
        // Painted once on first use. Each call then returns a QImage that shares the same pixels
        // and so has the same cacheKey, which the byte count test depends on.
        static const QImage shared = [] {
            QImage image(QSize(16, 8), QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(0, 255, 0));
            return image;
        }();
        return shared;
    }
    static QImage GetPixmap(const QSize &, const QString &) { return Shared(); }
};

class GraphicsFactoryCache : public testing::Test
{
protected:
    void SetUp() override
    {
        // The instance may still hold images from an earlier test, so it is dropped before the
        // test as well as after it.
        cGraphicsFactory::DeleteInstance();
        sCountingPainter::sPaints = 0;
    }
    void TearDown() override { cGraphicsFactory::DeleteInstance(); }

    // Asks for the instance on every call instead of keeping a pointer, so it stays valid after a
    // test calls DeleteInstance.
    QImage Get(const QSize &size, const char *style)
    {
        return cGraphicsFactory::Instance()->GetImage<sCountingPainter>(size, QString::fromLatin1(style));
    }
};

TEST_F(GraphicsFactoryCache, PaintsEachKeyOnce)
{
    const QImage first = Get(QSize(40, 40), "ONE");
    const QImage again = Get(QSize(40, 40), "ONE");
    EXPECT_EQ(sCountingPainter::sPaints, 1);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again.size(), QSize(40, 40));
    // One pixel of height and the case of the style each make a new key, so the count goes from 1
    // to 3.
    Get(QSize(40, 41), "ONE");
    Get(QSize(40, 40), "one");
    EXPECT_EQ(sCountingPainter::sPaints, 3);
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheSize(), 3);
}

TEST_F(GraphicsFactoryCache, TwoPaintersAskedForOneSizeAndStyleKeepTheirOwnImages)
{
    const QImage counted = Get(QSize(20, 20), "ONE");
    const QImage other = cGraphicsFactory::Instance()->GetImage<sOtherPainter>(QSize(20, 20), QStringLiteral("ONE"));
    EXPECT_EQ(other.pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_EQ(counted.pixelColor(5, 5), QColor(30, 0, 0));
    // Asked again after the other painter stored its image for the same size and style. With the
    // paint count still 1, the first image was neither overwritten nor painted anew.
    EXPECT_EQ(Get(QSize(20, 20), "ONE"), counted);
    EXPECT_EQ(sCountingPainter::sPaints, 1);
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheSize(), 2);
}

TEST_F(GraphicsFactoryCache, StoredPicturesAreFoundByTheirKeyAndServeTheCachedGetter)
{
    cGraphicsFactory *factory = cGraphicsFactory::Instance();
    EXPECT_TRUE(factory->FindCachedImage(QSize(12, 6), QStringLiteral("OWN")).isNull());

    QImage own(QSize(12, 6), QImage::Format_ARGB32_Premultiplied);
    own.fill(QColor(0, 200, 0));
    factory->CacheImage(QSize(12, 6), QStringLiteral("OWN"), own);
    // Comparing cacheKey shows that the stored pixels themselves come back, where comparing images
    // would also accept an equal copy.
    EXPECT_EQ(factory->FindCachedImage(QSize(12, 6), QStringLiteral("OWN")).cacheKey(), own.cacheKey());
    EXPECT_TRUE(factory->FindCachedImage(QSize(12, 7), QStringLiteral("OWN")).isNull());
    EXPECT_TRUE(factory->FindCachedImage(QSize(12, 6), QStringLiteral("own")).isNull());

    QImage replacement(QSize(12, 6), QImage::Format_ARGB32_Premultiplied);
    replacement.fill(QColor(0, 0, 200));
    factory->CacheImage(QSize(12, 6), QStringLiteral("OWN"), replacement);
    // Storing under a key already in use replaces the earlier picture.
    EXPECT_EQ(factory->FindCachedImage(QSize(12, 6), QStringLiteral("OWN")).cacheKey(), replacement.cacheKey());

    // A picture stored for a painter is what its cached getter hands out,
    // without painting; one stored without a painter is not.
    factory->CacheImage<sCountingPainter>(QSize(30, 30), QStringLiteral("ONE"), own);
    // The stored picture is 12 by 6 while its key says 30 by 30. It is handed out as it is, so the
    // size in the key is not checked against the image.
    EXPECT_EQ(Get(QSize(30, 30), "ONE").cacheKey(), own.cacheKey());
    EXPECT_EQ(sCountingPainter::sPaints, 0);
    // "OWN" was stored above for this size but without a painter, so the getter misses it and
    // paints: three letters give red 30.
    EXPECT_EQ(Get(QSize(12, 6), "OWN").pixelColor(1, 1), QColor(30, 0, 0));
    EXPECT_EQ(sCountingPainter::sPaints, 1);
    // The getter stored what it painted under its painter, and the lookup naming that painter
    // finds it.
    EXPECT_EQ(factory->FindCachedImage<sCountingPainter>(QSize(12, 6), QStringLiteral("OWN")).pixelColor(1, 1),
              QColor(30, 0, 0));
}

TEST_F(GraphicsFactoryCache, EmptySizeIsNullAndStoresNothing)
{
    // Either dimension at zero is enough to return null before the painter is reached, and unlike
    // a failed painting it leaves no entry.
    EXPECT_TRUE(Get(QSize(0, 40), "ONE").isNull());
    EXPECT_TRUE(Get(QSize(40, 0), "ONE").isNull());
    EXPECT_EQ(sCountingPainter::sPaints, 0);
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheSize(), 0);
}

TEST_F(GraphicsFactoryCache, NullResultIsPaintedAgain)
{
    EXPECT_TRUE(Get(QSize(10, 10), "FAIL").isNull());
    EXPECT_TRUE(Get(QSize(10, 10), "FAIL").isNull());
    EXPECT_EQ(sCountingPainter::sPaints, 2);
    // The failed key takes one entry for both tries, but that null entry does not stop the next
    // request from painting.
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheSize(), 1);
}

TEST_F(GraphicsFactoryCache, TwoThreadsAskingOneNewKeyShareOneEntry)
{
    QImage images[2];
    std::atomic<bool> go{false};
    auto ask = [&](int i) {
        // Both threads wait here until the flag is set, so that their requests overlap as closely
        // as possible.
        while (!go)
            std::this_thread::yield();
        // Each thread writes its own element and the test reads them only after both joins, so the
        // array needs no lock.
        images[i] = Get(QSize(30, 20), "RACE");
    };
    std::thread a(ask, 0);
    std::thread b(ask, 1);
    go = true;
    a.join();
    b.join();
    ASSERT_FALSE(images[0].isNull());
    // The number of paintings is not checked, only that both threads end with equal images and one
    // entry.
    EXPECT_EQ(images[0], images[1]);
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheSize(), 1);
}

TEST_F(GraphicsFactoryCache, ClearAndDeleteEmptyTheCache)
{
    Get(QSize(10, 10), "ONE");
    cGraphicsFactory::Instance()->ClearCache();
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheSize(), 0);
    Get(QSize(10, 10), "ONE");
    EXPECT_EQ(sCountingPainter::sPaints, 2);
    cGraphicsFactory::DeleteInstance();
    // Asking for the instance after DeleteInstance creates a new one, which starts empty.
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheSize(), 0);
    Get(QSize(10, 10), "ONE");
    EXPECT_EQ(sCountingPainter::sPaints, 3);
}

TEST_F(GraphicsFactoryCache, BytesCountAnImageStoredUnderTwoKeysOnce)
{
    // The set starts with a stray key to show that CacheBytes replaces its contents and does not
    // add to them.
    QSet<qint64> keys{1};
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheBytes(&keys), 0);
    EXPECT_TRUE(keys.isEmpty());
    const QImage shared = sSharedPainter::Shared();
    cGraphicsFactory::Instance()->GetImage<sSharedPainter>(QSize(16, 8), QStringLiteral("ONE"));
    cGraphicsFactory::Instance()->GetImage<sSharedPainter>(QSize(20, 20), QStringLiteral("TWO"));
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheSize(), 2);
    // Two entries share one image of 128 pixels at 4 bytes each, so the total is 512 and not 1024.
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheBytes(&keys), 16 * 8 * 4);
    EXPECT_EQ(keys, QSet<qint64>{shared.cacheKey()});

    // A painted image of its own counts beside it, a null result not at all.
    const QImage own = Get(QSize(10, 10), "ONE");
    Get(QSize(10, 10), "FAIL");
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheSize(), 4);
    // Four entries, but only two distinct images: 512 bytes shared plus 400 for the 10 by 10 one
    // makes 912.
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheBytes(&keys), 16 * 8 * 4 + 10 * 10 * 4);
    EXPECT_EQ(keys, (QSet<qint64>{shared.cacheKey(), own.cacheKey()}));
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheBytes(), 16 * 8 * 4 + 10 * 10 * 4);

    cGraphicsFactory::Instance()->ClearCache();
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheBytes(&keys), 0);
    EXPECT_TRUE(keys.isEmpty());
}

TEST(StyleKey, EqualityAndHashUseSizeAndExactStyle)
{
    const cStyleKey a{QSize(3, 4), QStringLiteral("STYLE")};
    EXPECT_EQ(a, (cStyleKey{QSize(3, 4), QStringLiteral("STYLE")}));
    EXPECT_NE(a, (cStyleKey{QSize(4, 3), QStringLiteral("STYLE")}));
    EXPECT_NE(a, (cStyleKey{QSize(3, 4), QStringLiteral("style")}));
    // Width and height are combined by exclusive or, so 3 by 4 and 4 by 3 get the same hash for
    // one style. Only the equality test keeps such keys apart.
    EXPECT_EQ(qHash(a), qHash(QStringLiteral("STYLE")) ^ 3u ^ 4u);
}

TEST(ProjectGraphicsFactory, ThreeColourBandsCoverInOrder)
{
    const QColor c1(255, 0, 0), c2(0, 255, 0), c3(0, 0, 255);
    const QImage bands = cProjectGraphicsFactory::GetThreeColourPixmap(QSize(4, 10), c1, c2, c3, 2, 7, 3, 2);
    EXPECT_EQ(bands.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(bands.pixelColor(0, 1), c3);
    EXPECT_EQ(bands.pixelColor(0, 3), c2);
    EXPECT_EQ(bands.pixelColor(0, 5), c1);
    EXPECT_EQ(bands.pixelColor(3, 8), c1);
    // b = a and d = c: the second band is covered by c1 again.
    const QImage covered = cProjectGraphicsFactory::GetThreeColourPixmap(QSize(4, 10), c1, c2, c3, 2, 2, 3, 3);
    // Only the second and fourth numbers differ from the first call. Row 1 stays c3, while row 3
    // turns from c2 to c1.
    EXPECT_EQ(covered.pixelColor(0, 1), c3);
    EXPECT_EQ(covered.pixelColor(0, 3), c1);
}

TEST(ProjectGraphicsFactory, FixedLooks)
{
    EXPECT_EQ(cProjectGraphicsFactory::GetBlockingLayerColour(), QColor(25, 25, 25, 170));
    const QImage end = cProjectGraphicsFactory::ProgressBarEnd::GetPixmap(QSize(50, 12), QString());
    // The end piece is a square of the requested height: 50 by 12 gives 12 by 12.
    EXPECT_EQ(end.size(), QSize(12, 12));
    EXPECT_EQ(qAlpha(end.pixel(5, 5)), 0);
    const QImage bar = cProjectGraphicsFactory::TabBar::GetPixmap(QSize(30, 10), QStringLiteral("TAB"));
    EXPECT_EQ(bar.size(), QSize(30, 10));
    EXPECT_EQ(qAlpha(bar.pixel(29, 9)), 0);
}

TEST(ProjectGraphicsFactory, FailedStylesAreTracedOncePerPainterAndStyle)
{
    testing::internal::CaptureStdout();
    EXPECT_TRUE(cProjectGraphicsFactory::TraceFailedStyle("Rotary", QStringLiteral("ROTARY_ONCE")));
    EXPECT_FALSE(cProjectGraphicsFactory::TraceFailedStyle("Rotary", QStringLiteral("ROTARY_ONCE")));
    EXPECT_TRUE(cProjectGraphicsFactory::TraceFailedStyle("LED", QStringLiteral("ROTARY_ONCE")));
    EXPECT_TRUE(cProjectGraphicsFactory::TraceFailedStyle("Rotary", QStringLiteral("rotary_once")));
    const std::string out = testing::internal::GetCapturedStdout();
    // One line for each call that returned true. The repeated painter and style wrote nothing,
    // while another painter or another letter case counts as new.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
    EXPECT_NE(out.find("cProjectGraphicsFactory: Rotary cannot paint ROTARY_ONCE"), std::string::npos) << out;
}

TEST(ProjectGradients, SilverRunsAcrossTheWidth)
{
    const sFillStyle &silver = cProjectGradients::FS_SilverGradent();
    // The same address twice shows that one shared object is returned by reference, not a new one
    // per call.
    EXPECT_EQ(&silver, &cProjectGradients::FS_SilverGradent());
    const QBrush brush = silver.CreateBrush(QSizeF(80, 20));
    const auto *gradient = static_cast<const QLinearGradient *>(brush.gradient());
    // A brush without a gradient returns null here, so this has to stop the test before the
    // pointer is used.
    ASSERT_NE(gradient, nullptr);
    // The end point takes the width of 80 and a y of 0, so the colours run horizontally whatever
    // the height.
    EXPECT_EQ(gradient->finalStop(), QPointF(80, 0));
    ASSERT_EQ(gradient->stops().size(), 3);
    EXPECT_EQ(gradient->stops()[0].second, QColor(167, 169, 172));
    EXPECT_EQ(gradient->stops()[1], QGradientStop(0.5, QColor(230, 230, 230)));
}
} // namespace
