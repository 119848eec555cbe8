// Views that show the same picture share one copy of it: the factory's
// images by size and style, and the pixmaps widgets draw from.
#include "QVTQtGUIComponents/HighlightWidget.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <memory>
#include <thread>
#include <vector>

namespace SharedPicturesTestDetail
{
using F = cProjectGraphicsFactory;

// The pixels of a pixmap in one format, to compare with another's.
QImage PixelsOf(const QPixmap &pixmap)
{
    // QImage treats images of different formats as unequal, so both sides of a comparison pass
    // through here.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What a widget made for itself before pixmaps were shared.
QPixmap OwnPixmap(const QImage &image, bool turned)
{
    const QPixmap pixmap = QPixmap::fromImage(image);
    // A quarter turn with the fast transformation moves pixels without blending them, so the
    // result can be compared exactly.
    return turned ? pixmap.transformed(QTransform().rotate(90), Qt::FastTransformation) : pixmap;
}

// Starts and ends each test without a factory. The exact pixmap counts below rely on this: a
// picture left over from an earlier test would change them.
class SharedPictures : public testing::Test
{
protected:
    void SetUp() override { cGraphicsFactory::DeleteInstance(); }
    void TearDown() override { cGraphicsFactory::DeleteInstance(); }
    // Asks for the instance at each call, so no pointer outlives a DeleteInstance().
    cGraphicsFactory *Factory() { return cGraphicsFactory::Instance(); }
};

// Pairs two ways to the same picture: mFresh calls the painter directly, mCached asks the factory.
// Both are plain function pointers, so a lambda put in the table must capture nothing.
struct sPanelCase
{
    const char *mName;
    QImage (*mFresh)(const QSize &, const QString &);
    QImage (*mCached)(const QSize &, const QString &);
    const char *mStyle;
    // Has to differ from mStyle, or the checks that the two images are separate would fail.
    const char *mOtherStyle;
};

const sPanelCase PANEL_CASES[] = {
    {"Panel", &F::Panel::GetPixmap,
     [](const QSize &size, const QString &style) { return cGraphicsFactory::Instance()->GetImage<F::Panel>(size, style); },
     "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", "GREY_BLUE_BACKGROUND_SILVER_BORDER"},
    {"Panel list popup", &F::Panel::GetPixmap,
     [](const QSize &size, const QString &style) { return cGraphicsFactory::Instance()->GetImage<F::Panel>(size, style); },
     "PANEL_LIST_POPUP_PANEL", "WEST_MAIN"},
    {"TabPane", &F::TabPane::GetPixmap,
     [](const QSize &size, const QString &style) { return cGraphicsFactory::Instance()->GetImage<F::TabPane>(size, style); },
     "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER Horizontal", "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER Vertical"},
};
} // namespace SharedPicturesTestDetail

using namespace SharedPicturesTestDetail;

// Identity is tested through the cache key and the pixel address, correctness through a comparison
// with a fresh painting. Both are needed: a cache that hands out the wrong picture twice would
// pass the first check alone.
TEST_F(SharedPictures, ASecondRequestForAPanelSharesTheFirstImageAndOtherStylesOrSizesDoNot)
{
    for (const sPanelCase &c : PANEL_CASES)
    {
        const QSize size(131, 88);
        const QString style = QString::fromLatin1(c.mStyle);
        const QImage first = c.mCached(size, style);
        const QImage second = c.mCached(size, style);
        ASSERT_FALSE(first.isNull()) << c.mName;
        EXPECT_EQ(second.cacheKey(), first.cacheKey()) << c.mName;
        // constBits() reads the address without detaching. bits() would give the image its own
        // copy and make the addresses differ.
        EXPECT_EQ(second.constBits(), first.constBits()) << c.mName;

        const QImage otherStyle = c.mCached(size, QString::fromLatin1(c.mOtherStyle));
        const QImage otherSize = c.mCached(QSize(131, 89), style);
        // All the images are still held here, so a different address really means a different
        // buffer and not freed memory used again.
        EXPECT_NE(otherStyle.constBits(), first.constBits()) << c.mName;
        EXPECT_NE(otherSize.constBits(), first.constBits()) << c.mName;
        EXPECT_NE(otherStyle.cacheKey(), first.cacheKey()) << c.mName;
        EXPECT_NE(otherSize.cacheKey(), first.cacheKey()) << c.mName;

        // The shared picture is the one painted afresh, pixel for pixel.
        EXPECT_EQ(first, c.mFresh(size, style)) << c.mName;
        // One row more, 89 instead of 88, is enough to need a picture of its own.
        EXPECT_EQ(otherSize, c.mFresh(QSize(131, 89), style)) << c.mName;
    }
}

// Covers what tells one shared pixmap from another: size, style and whether it is turned. The
// cache keys show which requests share, the count shows how many entries were stored, and the
// pixels are compared with pixmaps made directly from the painter's image.
TEST_F(SharedPictures, PixmapsOfOnePictureAreOneAndShowWhatAnOwnPixmapShowed)
{
    const QSize size(12, 90);
    const QString style = QStringLiteral("METER_STYLE_DEFAULT Mono Min:**-12800** Max:**2560** ACTIVE_LINE_SCALE");
    const QPixmap first = Factory()->GetSharedPixmap<F::ScaledMeter>(size, style);
    const QPixmap second = Factory()->GetSharedPixmap<F::ScaledMeter>(size, style);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(second.cacheKey(), first.cacheKey());
    EXPECT_EQ(Factory()->SharedPixmapCount(), 1);

    const QPixmap otherSize = Factory()->GetSharedPixmap<F::ScaledMeter>(QSize(12, 91), style);
    // Only the last word of the style differs from the first request, and that must be enough to
    // separate the two.
    const QPixmap otherStyle = Factory()->GetSharedPixmap<F::ScaledMeter>(
        size, QStringLiteral("METER_STYLE_DEFAULT Mono Min:**-12800** Max:**2560** INACTIVE_LINE_SCALE"));
    // The third argument asks for the picture turned by 90 degrees. The turned pixmap is an entry
    // of its own beside the upright one.
    const QPixmap turned = Factory()->GetSharedPixmap<F::ScaledMeter>(size, style, true);
    const QPixmap turnedAgain = Factory()->GetSharedPixmap<F::ScaledMeter>(size, style, true);
    EXPECT_NE(otherSize.cacheKey(), first.cacheKey());
    EXPECT_NE(otherStyle.cacheKey(), first.cacheKey());
    EXPECT_NE(turned.cacheKey(), first.cacheKey());
    EXPECT_EQ(turnedAgain.cacheKey(), turned.cacheKey());
    // 12 x 90 upright becomes 90 x 12 when turned.
    EXPECT_EQ(turned.size(), size.transposed());

    const QImage fresh = F::ScaledMeter::GetPixmap(size, style);
    EXPECT_EQ(PixelsOf(first), PixelsOf(OwnPixmap(fresh, false)));
    EXPECT_EQ(PixelsOf(turned), PixelsOf(OwnPixmap(fresh, true)));
    EXPECT_EQ(PixelsOf(otherSize), PixelsOf(OwnPixmap(F::ScaledMeter::GetPixmap(QSize(12, 91), style), false)));

    // An empty size or a painter with no look gives nothing, and stores nothing.
    EXPECT_TRUE(Factory()->GetSharedPixmap<F::ScaledMeter>(QSize(0, 90), style).isNull());
    EXPECT_TRUE(Factory()->SharedPixmap(QImage()).isNull());
    // The four entries are the first picture, the other size, the other style and the turned one.
    // The repeated requests and the two null results add none.
    EXPECT_EQ(Factory()->SharedPixmapCount(), 4);
}

// QPixmap shares its data implicitly, and a painter detaches a pixmap whose data others hold. A
// widget that draws on its pixmap therefore must not change what the next caller gets from the
// factory.
TEST_F(SharedPictures, PaintingIntoAPixmapPaintsIntoItsOwnCopy)
{
    const QSize size(40, 30);
    const QString style = QStringLiteral("METER_STYLE_DEFAULT");
    QPixmap mine = Factory()->GetSharedPixmap<F::MeterBorderedBackground>(size, style);
    const QImage before = PixelsOf(mine);
    {
        // The inner scope ends the painter before the pixmap is read again.
        QPainter painter(&mine);
        painter.fillRect(mine.rect(), QColor(1, 2, 3));
    }
    EXPECT_EQ(PixelsOf(mine).pixelColor(20, 15), QColor(1, 2, 3));
    const QPixmap shared = Factory()->GetSharedPixmap<F::MeterBorderedBackground>(size, style);
    // Detaching gave the painted pixmap a new key, while the factory still hands out the old
    // picture.
    EXPECT_NE(shared.cacheKey(), mine.cacheKey());
    EXPECT_EQ(PixelsOf(shared), before);
    EXPECT_EQ(PixelsOf(shared), PixelsOf(OwnPixmap(F::MeterBorderedBackground::GetPixmap(size, style), false)));
}

// Requests 1001 different sizes but keeps only the first, so the factory has to let go of the rest
// by itself. At most 64 may be left at the end, and the held one must be among them.
TEST_F(SharedPictures, PixmapsNobodyHoldsAreDroppedAndHeldOnesStay)
{
    const QString style = QStringLiteral("PAGE_CONTROL");
    const QPixmap held = Factory()->GetSharedPixmap<F::PageControlBackground>(QSize(10, 10), style);
    // Starts at 1, so the widths run from 11 to 1010 and never ask for the held width of 10 again.
    // Each result is dropped at the end of its statement.
    for (int i = 1; i <= 1000; ++i)
        Factory()->GetSharedPixmap<F::PageControlBackground>(QSize(10 + i, 10), style);
    // Never more than twice what is held, and at least the sweep's floor.
    EXPECT_LE(Factory()->SharedPixmapCount(), 64);
    EXPECT_EQ(Factory()->GetSharedPixmap<F::PageControlBackground>(QSize(10, 10), style).cacheKey(), held.cacheKey());

    // Dropped pixmaps are made again when asked for, with the same pixels.
    const QPixmap again = Factory()->GetSharedPixmap<F::PageControlBackground>(QSize(11, 10), style);
    // Width 11 was the loop's first request and nobody kept it.
    EXPECT_EQ(PixelsOf(again),
              PixelsOf(OwnPixmap(F::PageControlBackground::GetPixmap(QSize(11, 10), style), false)));
}

// A request from another thread still gets a usable pixmap, but it is not stored and leaves a
// trace.
TEST_F(SharedPictures, OffTheGuiThreadAPixmapIsMadeButNotShared)
{
    // Fetched before the thread starts, so the thread only turns an image into a pixmap. Images
    // are not part of the pixmap count, which is why it can still be 0 below.
    const QImage image = Factory()->GetImage<F::MeterBorderedBackground>(QSize(20, 20), QStringLiteral("GR_METER"));
    cTraceCollector traces;
    bool made = false;
    // join() makes it sound to read the flag afterwards, as the thread writes it without a lock.
    // The pixmap itself lives and dies on that thread; only the flag comes out.
    std::thread([&] { made = !Factory()->SharedPixmap(image).isNull(); }).join();
    EXPECT_TRUE(made);
    EXPECT_EQ(Factory()->SharedPixmapCount(), 0);
    EXPECT_EQ(traces.Count("Shared pixmap asked for off the GUI thread: not shared"), 1);
}

// Builds three equal meters for each orientation and expects one background, one active and one
// inactive pixmap among them. The pictures are then compared with the painters' own output, so
// sharing a wrong picture would fail too.
TEST_F(SharedPictures, MetersOfOneLookAndSizeDrawFromOnePixmapEach)
{
    for (const bool horizontal : {false, true})
    {
        std::vector<std::unique_ptr<cMeterWidget>> meters;
        for (int i = 0; i < 3; ++i)
        {
            auto meter = std::make_unique<cMeterWidget>();
            meter->resize(horizontal ? QSize(125, 8) : QSize(8, 125));
            meter->Init(-12800, 2560, cMeterWidget::GR_METER);
            if (horizontal)
                meter->SetAlignment(cBasicMeterWidget::HORIZONTAL);
            meter->show();
            // One pixel longer than before, so the pixmaps compared below belong to a size set
            // after the meter was shown.
            meter->resize(horizontal ? QSize(126, 8) : QSize(8, 126));
            // Keeps all three meters alive together, so that their pixmaps are held at the same
            // time.
            meters.push_back(std::move(meter));
        }
        const cMeterWidget &first = *meters.front();
        ASSERT_FALSE(first.GetBackgroundPixmap().isNull()) << horizontal;
        ASSERT_FALSE(first.GetBasicMeter()->GetActivePixmap().isNull()) << horizontal;
        for (const auto &meter : meters)
        {
            EXPECT_EQ(meter->GetBackgroundPixmap().cacheKey(), first.GetBackgroundPixmap().cacheKey()) << horizontal;
            EXPECT_EQ(meter->GetBasicMeter()->GetActivePixmap().cacheKey(),
                      first.GetBasicMeter()->GetActivePixmap().cacheKey())
                << horizontal;
            EXPECT_EQ(meter->GetBasicMeter()->GetInactivePixmap().cacheKey(),
                      first.GetBasicMeter()->GetInactivePixmap().cacheKey())
                << horizontal;
        }
        // Without this, one pixmap used for both states would pass the checks above.
        EXPECT_NE(first.GetBasicMeter()->GetActivePixmap().cacheKey(),
                  first.GetBasicMeter()->GetInactivePixmap().cacheKey());

        // What the bar shows is the factory's picture, turned for a horizontal bar.
        const QSize bar = first.GetBasicMeter()->size();
        // The painter draws an upright bar. For a horizontal one the size is swapped before
        // painting and the result turned, so a bar of w x h is painted as h x w.
        const QSize upright = horizontal ? bar.transposed() : bar;
        const QImage active = F::ScaledMeter::GetPixmap(upright, first.GetActiveImageKey());
        EXPECT_EQ(PixelsOf(first.GetBasicMeter()->GetActivePixmap()), PixelsOf(OwnPixmap(active, horizontal)))
            << horizontal;
        // The background is painted at the meter's own size and is not turned in either
        // orientation.
        EXPECT_EQ(PixelsOf(first.GetBackgroundPixmap()),
                  PixelsOf(OwnPixmap(F::MeterBorderedBackground::GetPixmap(first.size(), first.GetBackgroundImageKey()),
                                     false)))
            << horizontal;
    }
}

// The two highlights differ in text and colour, which must not matter: without an icon name, only
// the size decides which blank picture they show.
TEST_F(SharedPictures, HighlightsWithoutAnIconShareOneBlankPictureOfTheirSize)
{
    cProjectFontManager::Init(1.0f);
    cHighlightWidget first(nullptr, QStringLiteral("A"), QString(), QColor(0, 100, 200, 100), true, false);
    cHighlightWidget second(nullptr, QStringLiteral("B"), QString(), QColor(1, 2, 3, 4), true, false);
    const QImage blank = first.GetIconWidget()->GetImage();
    ASSERT_FALSE(blank.isNull());
    EXPECT_EQ(second.GetIconWidget()->GetImage().cacheKey(), blank.cacheKey());

    // What it shows is what each highlight used to make for itself.
    QImage own(first.GetIconSize(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    own.fill(Qt::transparent);
    EXPECT_EQ(blank, own);
    EXPECT_EQ(blank.format(), QImage::Format_ARGB32);

    // Another size is another picture; going back shares the first again.
    second.SetIndicatorIconSize(QSize(40, 20));
    const QImage small = second.GetIconWidget()->GetImage();
    EXPECT_EQ(small.size(), QSize(40, 20));
    EXPECT_NE(small.cacheKey(), blank.cacheKey());
    // The first highlight and the local image still hold the blank, so going back to its size must
    // find that same picture.
    second.SetIndicatorIconSize(first.GetIconSize());
    EXPECT_EQ(second.GetIconWidget()->GetImage().cacheKey(), blank.cacheKey());

    // A named icon is the factory's own picture, not the blank.
    second.UpdateIcon(QStringLiteral("ICON_TICK"));
    EXPECT_NE(second.GetIconWidget()->GetImage().cacheKey(), blank.cacheKey());
    // Giving one highlight an icon replaces its image and does not paint into the shared blank, so
    // the other highlight is unaffected.
    EXPECT_EQ(first.GetIconWidget()->GetImage().cacheKey(), blank.cacheKey());
}
