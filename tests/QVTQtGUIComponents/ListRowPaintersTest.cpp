// The rows of the scene list beside the touch screen and of the library
// lists: what they say, the cross-fade bar, shortening to fit, location
// icons and the library sort order.
#include "QVTCommon/SceneManager/SceneHeaderStates.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/EastWestSceneListWidgetPainter.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace ListRowPaintersTestDetail
{
// One icon request as the row made it, name and rectangle together, so a test can check the choice
// of icon and its place without reading pixels.
struct sDrawnIcon
{
    QString mName;
    QRect mRect;
};

// Overrides the protected icon hook to log each request in call order. The call is still passed on
// to the base class, so the painted image stays the one a plain library row would give.
class cRecordingLibraryRow : public cLibraryListWidgetPainter
{
public:
    using cLibraryListWidgetPainter::cLibraryListWidgetPainter;
    QList<sDrawnIcon> mDrawn;

protected:
    void DrawIcon(QPainter &painter, const QRect &rect, const QString &name) override
    {
        mDrawn.append({name, rect});
        cLibraryListWidgetPainter::DrawIcon(painter, rect, name);
    }
};

class ListRowPaintersTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        // The scaling factor is shared by the whole process, so it is saved before being forced to
        // 1.0. The rows are built without a client argument, which is why the scene client has to
        // be registered with the holder before a test body makes a row.
        cCoreTest::SetUp();
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        mClient = new cSceneManagerIntermediateClient;
        cUIManagerHolder::Instance()->SetSceneManagerClient(mClient);
    }
    void TearDown() override
    {
        // The holder lets go of the client before it is deleted, so it never keeps a pointer to a
        // freed object. The saved scaling factor goes back afterwards for whichever test runs
        // next.
        cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
        delete mClient;
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }
    // The row painted into a 300 by 40 image on black, in white.
    template <class tRow> QImage Paint(tRow &row, int width = 300)
    {
        // The height is fixed at 40, and the pixel positions sampled by the tests count on it. The
        // black ground and white pen let a test tell text from background by brightness alone.
        QImage image(width, 40, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        // The shortening test measures with this same font, so its widths agree with what is
        // painted here.
        painter.setFont(cFontManager::Instance()->mScaledFont12.mFont);
        painter.setPen(Qt::white);
        QRect rect(0, 0, width, 40);
        row.CustomPaint(painter, rect);
        return image;
    }
    void SetCrossFadeTime(UWORD scene, UWORD time)
    {
        // The stored state is a default one with only the fade time set, so any header state the
        // scene had before is replaced as a whole.
        cSceneHeaderStates::sSceneState state;
        state.mCrossFadeTime = time;
        mClient->GetMixRackSceneData().SetSceneState(scene, state);
    }

    double mFactor = 1.0;
    cSceneManagerIntermediateClient *mClient = nullptr;
};

TEST_F(ListRowPaintersTest, ASceneRowIsNumberedFromOneAndFollowsItsOwnHeader)
{
    mClient->SetSceneName(0, QStringLiteral("Intro"));
    mClient->SetSceneName(41, QStringLiteral("Encore"));
    cEastWestSceneListWidgetPainter first(0, nullptr);
    cEastWestSceneListWidgetPainter other(41, nullptr);
    // Scenes are stored from 0 but numbered from 1 on screen: index 0 reads "1)" and index 41
    // reads "42)".
    EXPECT_EQ(first.GetDescription(), QStringLiteral("1) Intro"));
    EXPECT_EQ(other.GetDescription(), QStringLiteral("42) Encore"));
    QSignalSpy changed(&other, &cAbstractListItem::DescriptionChanged);
    // The row hears header changes of every scene and must filter them by its own index: a change
    // to scene 3 leaves row 41 silent, and only 41 itself raises the signal.
    other.SceneHeaderChanged(3);
    EXPECT_EQ(changed.count(), 0);
    other.SceneHeaderChanged(41);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ListRowPaintersTest, TheCrossFadeBarShowsOnlyWhileAFadeOfTheSceneRuns)
{
    // Two sample points tell the bar's states apart. At 50 of 100 the fill ends near the middle, x
    // = 150, so x = 120 is filled and x = 200 is not. A remaining time of -1 stands for a finished
    // fade and fills both points, while 0 means that no fade runs and draws no bar.
    struct sCase
    {
        const char *mName;
        UWORD mTime;
        int mTotal;
        int mRemaining;
        bool mGrey;  // the bar's unfilled part at x = 200
        bool mGreen; // its fill at x = 120
    };
    const sCase cases[] = {
        {"no cross-fade time", 0, 100, 50, false, false},  {"just started", 256, 100, 100, false, false},
        {"half way", 256, 100, 50, true, true},            {"finished", 256, 100, -1, false, true},
        {"nothing running", 256, 100, 0, false, false},     {"a total of 0", 256, 0, 30, false, false},
    };
    mClient->SetSceneName(3, QStringLiteral("A"));
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        SetCrossFadeTime(3, c.mTime);
        mClient->SetCrossFadeTimes(3, c.mTotal, c.mRemaining);
        cEastWestSceneListWidgetPainter row(3, nullptr);
        const QImage image = Paint(row);
        // Both samples are taken at y = 34, low in the 40 pixel row, where the bar runs.
        const QColor grey = image.pixelColor(200, 34);
        const QColor fill = image.pixelColor(120, 34);
        EXPECT_EQ(grey == QColor(58, 58, 58), c.mGrey) << grey.name().toStdString();
        // The grey is compared exactly, but the fill only by its channels, so the test holds for a
        // range of greens instead of one shade.
        EXPECT_EQ(fill.green() > 140 && fill.red() < 100, c.mGreen) << fill.name().toStdString();
        // Neither flag set means that no bar may be there at all. Without this check a bar in some
        // third colour would pass, since it is neither the grey nor the green looked for above.
        if (!c.mGrey && !c.mGreen)
        {
            EXPECT_EQ(image.pixelColor(200, 34), QColor(Qt::black));
            EXPECT_EQ(image.pixelColor(120, 34), QColor(Qt::black));
        }
        // The bar keeps 4 pixels clear of the row's edges.
        EXPECT_EQ(image.pixelColor(297, 20), QColor(Qt::black));
        // In a row of 300 by 40 the margin starts at x = 296 and y = 36, so x = 297 and y = 37
        // both fall inside it.
        EXPECT_EQ(image.pixelColor(150, 37), QColor(Qt::black));
    }
}

TEST_F(ListRowPaintersTest, NamesAreShortenedWithThreeDotsToFitTheirRow)
{
    const QFontMetrics metrics(cFontManager::Instance()->mScaledFont12.mFont);
    const QString name = QStringLiteral("12) A very long scene name for the opening number");
    struct sCase
    {
        int mWidth;
        bool mWhole;
    };
    // The three widths cover the three outcomes: exactly the width of the name, which must stay
    // whole, then one that forces a cut, and one of 2 pixels that is too narrow even for the dots.
    for (const sCase &c : {sCase{metrics.horizontalAdvance(name), true}, sCase{120, false}, sCase{2, false}})
    {
        SCOPED_TRACE(c.mWidth);
        const QString shown = cEastWestSceneListWidgetPainter::Shortened(name, metrics, c.mWidth);
        if (c.mWhole)
        {
            EXPECT_EQ(shown, name);
            continue;
        }
        EXPECT_TRUE(shown.endsWith(QStringLiteral("..."))) << shown.toStdString();
        // Taking off the three dots leaves the part that was kept, which has to be an unchanged
        // beginning of the name.
        const QString kept = shown.left(shown.size() - 3);
        EXPECT_TRUE(name.startsWith(kept));
        // When the dots alone are wider than the space they are still returned, so a caller can
        // get back a text that does not fit.
        if (metrics.horizontalAdvance(QStringLiteral("...")) > c.mWidth)
            EXPECT_EQ(shown, QStringLiteral("..."));
        else
        {
            // This bound and the next one together pin the result to the longest beginning that
            // fits: the shown text is within the width, and the same text with one more character
            // is not.
            EXPECT_LE(metrics.horizontalAdvance(shown), c.mWidth);
            // One more character would not have fitted.
            EXPECT_GT(metrics.horizontalAdvance(name.left(kept.size() + 1) + QStringLiteral("...")), c.mWidth);
        }
    }

    // A painted row keeps its text inside the row less 10 pixels.
    mClient->SetSceneName(0, QStringLiteral("A very long scene name for the opening number"));
    cEastWestSceneListWidgetPainter row(0, nullptr);
    const QImage image = Paint(row, 120);
    // Starts at -1 so that a row without any text fails the lower bound below. Pixels with a red
    // value of 100 or less are skipped, which leaves out the faint edges of smoothed letters.
    int rightmost = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qRed(image.pixel(x, y)) > 100)
                rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, 60);
    // The last column of the 120 pixel row is 119, so bright text may reach x = 113 at most. The
    // lower bound of 60 shows that the name was cut to fit and not dropped.
    EXPECT_LE(rightmost, 119 - 6);
}

TEST_F(ListRowPaintersTest, LibraryRowsSortByNameIgnoringCase)
{
    // The unique pointers own the rows and keep their order. Only the raw pointers in the second
    // vector are sorted, so rows[1] and rows[4] are still "Drums" and "drums" afterwards.
    std::vector<std::unique_ptr<cLibraryListWidgetPainter>> rows;
    for (const char *name : {"vocals", "Drums", "bass", "Keys", "drums"})
        rows.push_back(std::make_unique<cLibraryListWidgetPainter>(
            sLibraryKey(QString::fromLatin1(name), LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ)));
    std::vector<cLibraryListWidgetPainter *> order;
    for (auto &row : rows)
        order.push_back(row.get());
    // "Drums" and "drums" count as equal here, and the stable sort keeps equal rows in the order
    // they were added. With an unstable sort the expected list below would not be certain.
    std::stable_sort(order.begin(), order.end(), &cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
    QStringList names;
    for (cLibraryListWidgetPainter *row : order)
        names << row->GetDescription();
    EXPECT_EQ(names, (QStringList{"bass", "Drums", "drums", "Keys", "vocals"}));
    // Equal names must give false both ways round. The standard sort functions need a strict
    // order, and a comparison that said true in both directions would break them.
    EXPECT_FALSE(cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare(rows[1].get(), rows[4].get()));
    EXPECT_FALSE(cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare(rows[4].get(), rows[1].get()));
}

TEST_F(ListRowPaintersTest, LibraryRowsShowTheirLocationIconTheNameAndTheTypeAlias)
{
    // A null icon name marks the location for which the row must not ask for any icon.
    struct sCase
    {
        eLibraryLocation mLocation;
        const char *mIcon;
    };
    const sCase cases[] = {{LIBRARY_LOCATION_FACTORY, "FACTORY"},
                           {LIBRARY_LOCATION_USER, "USER"},
                           {LIBRARY_LOCATION_USB, "USB"},
                           {LIBRARY_LOCATION_INVALID, nullptr}};
    for (double factor : {1.0, 1.5})
        for (const sCase &c : cases)
        {
            SCOPED_TRACE(testing::Message() << factor << " " << c.mLocation);
            // The factor is changed before the row is built and painted, so both steps see the
            // same scaling.
            cScreenScaling::SetScalingFactor(factor);
            cRecordingLibraryRow row(sLibraryKey(QStringLiteral("Lead Vox"), c.mLocation, LIBRARY_TYPE_PEQ));
            EXPECT_FALSE(row.GetShowType());
            const QImage image = Paint(row);
            if (c.mIcon == nullptr)
                EXPECT_TRUE(row.mDrawn.isEmpty());
            else
            {
                // An assertion that stops the test, because the next lines read element 0 and an
                // empty list has none.
                ASSERT_EQ(row.mDrawn.size(), 1);
                EXPECT_EQ(row.mDrawn[0].mName, QString::fromLatin1(c.mIcon));
                // At a factor of 1.5 the corner is 7 * 1.5 = 10.5, rounded to 11, and the side is
                // 20 * 1.5 = 30. At 1.0 the icon is 20 pixels square at (7, 7).
                EXPECT_EQ(row.mDrawn[0].mRect,
                          QRect(qRound(7 * factor), qRound(7 * factor), int(20 * factor), int(20 * factor)));
            }
            // The name starts 30 (scaled) pixels in.
            int leftmost = image.width();
            // The scan starts just right of the icon, which ends before x = 27 at a factor of 1.0
            // and before x = 41 at 1.5, so the icon cannot be taken for the first letter. If no
            // text is found, leftmost keeps the image width and the upper bound fails.
            for (int x = int(28 * factor); x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (qRed(image.pixel(x, y)) > 100 && qGreen(image.pixel(x, y)) > 100 &&
                        qBlue(image.pixel(x, y)) > 100)
                        leftmost = std::min(leftmost, x);
            EXPECT_GE(leftmost, int(30 * factor));
            EXPECT_LT(leftmost, int(40 * factor));
        }
    // The columns checked below are unscaled, so the factor has to be back at 1.0 before the next
    // rows are painted.
    cScreenScaling::SetScalingFactor(1.0);

    // With the type shown, its alias sits in italic in the last 76 pixels.
    cLibraryListWidgetPainter typed(sLibraryKey(QStringLiteral("Lead Vox"), LIBRARY_LOCATION_INVALID, LIBRARY_TYPE_PEQ),
                                    true);
    cLibraryListWidgetPainter plain(sLibraryKey(QStringLiteral("Lead Vox"), LIBRARY_LOCATION_INVALID, LIBRARY_TYPE_PEQ),
                                    false);
    // Guards the pixel count at the end: with an empty alias there would be nothing to draw, and
    // the failure would point at the painter instead of the alias.
    ASSERT_FALSE(sLibraryKey(QString(), LIBRARY_LOCATION_INVALID, LIBRARY_TYPE_PEQ).GetTypeAlias(true).isEmpty());
    const QImage withType = Paint(typed);
    const QImage without = Paint(plain);
    int typePixels = 0;
    for (int x = 300 - 76; x < 300; ++x)
        for (int y = 0; y < 40; ++y)
        {
            // Without the type, columns 224 to 299 must be untouched, so bright pixels found there
            // in the other image can only come from the alias.
            EXPECT_EQ(without.pixel(x, y), QColor(Qt::black).rgb());
            typePixels += qRed(withType.pixel(x, y)) > 100 ? 1 : 0;
        }
    EXPECT_GT(typePixels, 0);
    // Showing the type must not move or shorten this short name, so the first 200 columns are the
    // same in both images.
    EXPECT_EQ(withType.copy(0, 0, 200, 40), without.copy(0, 0, 200, 40));
}
} // namespace ListRowPaintersTestDetail
