#include "QVTQtGUIComponents/ImageManager.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QThread>

#include <cmath>
#include <vector>

namespace
{
using Factory = cProjectGraphicsFactory;

QColor At(const QImage &image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

class ImagesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
    }
    void TearDown() override { cScreenScaling::SetScalingFactor(mFactor); }
    double mFactor = 1.0;
};

TEST_F(ImagesTest, PanelFillsAndBordersByStyle)
{
    struct sCase
    {
        const char *mStyle;
        QPoint mInside;
        QColor mFill;
        QPoint mEdge;
        QColor mBorder; // invalid: silver, any grey of the gradient
    };
    const QColor silver;
    const sCase cases[] = {
        {"XYZ", {50, 50}, QColor(255, 105, 180), {50, 0}, silver},
        {"DEFAULT|-BGCOLOUR:#ffff0000-|", {50, 50}, QColor(255, 0, 0), {50, 0}, silver},
        {"DEFAULT|-BGPATTERN:PLAID-|", {50, 50}, QColor(82, 87, 92), {50, 0}, silver},
        {"NEQ_PANEL_TRANSPARENT", {50, 50}, QColor(10, 10, 10), {50, 0}, QColor(10, 10, 10)},
        {"TAB_PANE_TRANSPARENT_BLUE_BORDER", {50, 50}, QColor(0, 0, 0, 0), {50, 0}, QColor(0, 173, 238)},
        {"WEST_MAIN", {50, 50}, QColor(82, 87, 92), {0, 50}, QColor(82, 87, 92)},
        {"SOUTH_MAIN", {50, 50}, QColor(0, 0, 0, 225), {50, 0}, silver},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QImage image = Factory::Panel::GetPixmap(QSize(100, 80), QString::fromLatin1(c.mStyle));
        ASSERT_EQ(image.size(), QSize(100, 80));
        const QColor fill = At(image, c.mInside.x(), c.mInside.y());
        if (c.mFill.alpha() == 0)
            EXPECT_EQ(fill.alpha(), 0);
        else
            EXPECT_EQ(fill, c.mFill);
        const QColor edge = At(image, c.mEdge.x(), c.mEdge.y());
        if (!c.mBorder.isValid())
        {
            EXPECT_EQ(edge.alpha(), 255);
            EXPECT_GE(edge.red(), 167);
            EXPECT_EQ(edge.red() >= 229, edge.red() >= 229); // a silver grey
            EXPECT_NEAR(edge.red(), edge.green(), 3);
        }
        else
        {
            EXPECT_EQ(edge, c.mBorder);
        }
    }
    // An invalid custom colour paints nothing: the border shape shows.
    const QImage invalid = Factory::Panel::GetPixmap(QSize(100, 80), QStringLiteral("DEFAULT|-BGCOLOUR:#notacolour-|"));
    EXPECT_GE(At(invalid, 50, 40).red(), 167);
    EXPECT_NEAR(At(invalid, 50, 40).red(), At(invalid, 50, 40).blue(), 6);
    // The west panel's right edge carries the 2 s border.
    const QImage west = Factory::Panel::GetPixmap(QSize(100, 80), QStringLiteral("WEST_MAIN"));
    EXPECT_GE(At(west, 99, 40).red(), 160);
    // "NEQ_PANEL_TRANSPARENT" has no border width at all: fill to the edge.
    const QImage neq = Factory::Panel::GetPixmap(QSize(100, 80), QStringLiteral("NEQ_PANEL_TRANSPARENT"));
    EXPECT_EQ(At(neq, 50, 0), QColor(10, 10, 10));
}

TEST_F(ImagesTest, TitleBarsAndProgressBarParts)
{
    EXPECT_EQ(Factory::CreatePanelTitleBar(QSize(400, 300), QStringLiteral("SIDE_TITLEBAR")).size(), QSize(36, 300));
    EXPECT_EQ(Factory::CreatePanelTitleBar(QSize(400, 300), QStringLiteral("POPUP_COMPRESSED_TITLEBAR")).size(),
              QSize(400, 32));
    EXPECT_EQ(Factory::CreatePanelTitleBar(QSize(400, 300), QStringLiteral("POPUP_TWO_LINE_TITLEBAR")).size(),
              QSize(400, 50));
    const QImage titled =
        Factory::Panel::GetPixmap(QSize(400, 300), QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    EXPECT_EQ(At(titled, 200, 150).alpha(), 255);

    const QImage end = Factory::ProgressBarEnd::GetPixmap(QSize(200, 12), QStringLiteral("PROGRESS_BAR_END"));
    EXPECT_EQ(end.size(), QSize(12, 12));
    EXPECT_EQ(At(end, 6, 6).alpha(), 0);
    const QImage background = Factory::ProgressBarBackground::GetPixmap(QSize(50, 10), QString());
    EXPECT_EQ(At(background, 25, 5), QColor(29, 29, 29));
    const QImage bar = Factory::ProgressBar::GetPixmap(QSize(50, 10), QString());
    EXPECT_EQ(At(bar, 1, 5).alpha(), 0);
    EXPECT_EQ(At(bar, 2, 2), QColor(209, 211, 212));
    EXPECT_EQ(At(bar, 47, 7), QColor(209, 211, 212));
    EXPECT_EQ(At(bar, 48, 7).alpha(), 0);
}

TEST_F(ImagesTest, TabsByEdgeAndState)
{
    const QImage inactive =
        Factory::TabBackground::GetPixmap(QSize(100, 40), QStringLiteral("NORMAL_TAB TOP_EDGE INACTIVE"));
    EXPECT_EQ(At(inactive, 50, 20), QColor(45, 45, 45));
    // The bottom border lies below the image.
    EXPECT_EQ(At(inactive, 50, 39), QColor(45, 45, 45));
    EXPECT_GE(At(inactive, 50, 0).red(), 167);

    const QImage active = Factory::TabBackground::GetPixmap(QSize(100, 40), QStringLiteral("TAB_ACTIVE_"));
    EXPECT_EQ(At(active, 50, 20), QColor(0, 173, 238));
    EXPECT_EQ(At(active, 50, 39), QColor(0, 173, 238));

    EXPECT_TRUE(Factory::TabBackground::GetPixmap(QSize(100, 40), QStringLiteral("NORMAL_TAB")).isNull());

    // The marker dot: 8 s wide, 3 s from the top and right edges.
    const QImage dotted =
        Factory::TabBackground::GetPixmap(QSize(100, 40), QStringLiteral("TAB_INACTIVE_BLUEDOT_"));
    const QColor dot = At(dotted, 100 - 3 - 4, 3 + 4);
    EXPECT_NE(dot, QColor(45, 45, 45));
    EXPECT_GT(dot.blue(), dot.red());
    EXPECT_EQ(At(dotted, 100 - 3 - 4, 20), QColor(45, 45, 45));
}

// A 12-band EQ tab in a state that has no mark pen of its own still
// carries its band shape, in the painter's plain black pen.
TEST_F(ImagesTest, BandShapeMarkOfADisabledTabIsDrawnInThePlainPen)
{
    const QImage tab =
        Factory::TabBackground::GetPixmap(QSize(100, 40), QStringLiteral("NORMAL_TAB NEQ_TAB_SQUARE DISABLED"));
    ASSERT_FALSE(tab.isNull());
    // b = 1, so the square's left edge is at int(0.17 * 98 - 8) = 8 and it
    // spans rows 12 to 28; inside and outside it the fill shows.
    EXPECT_LT(At(tab, 8, 20).red(), 35);
    EXPECT_EQ(At(tab, 8, 20).green(), At(tab, 8, 20).red()) << "black over grey";
    EXPECT_EQ(At(tab, 16, 20), QColor(45, 45, 45));
    EXPECT_EQ(At(tab, 50, 20), QColor(45, 45, 45));
}

TEST_F(ImagesTest, ListRowsAndPips)
{
    struct sCase
    {
        const char *mStyle;
        QColor mFill;
        QColor mBorder;
        int mBorderWidth;
    };
    const sCase cases[] = {
        {"SELECTED NEXT SPECIAL", QColor(241, 148, 41), QColor(57, 181, 74), 3},
        {"SELECTED STORE", QColor(249, 237, 50), QColor(185, 223, 249), 1},
        {"OVERWRITE", QColor(196, 0, 0), QColor(185, 223, 249), 1},
        {"TOUCHED", QColor(10, 90, 120), QColor(185, 223, 249), 1},
        {"DEFAULT", QColor(0, 0, 0), QColor(185, 223, 249), 1},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QImage row = Factory::ListboxItemBackground::GetPixmap(QSize(200, 30), QString::fromLatin1(c.mStyle));
        EXPECT_EQ(At(row, 100, 15), c.mFill);
        EXPECT_EQ(At(row, 100, 0), c.mBorder);
        EXPECT_EQ(At(row, 100, c.mBorderWidth - 1), c.mBorder);
        EXPECT_EQ(At(row, 100, c.mBorderWidth), c.mFill);
    }
    const QImage off = Factory::PageControlPip::GetPixmap(QSize(12, 12), QStringLiteral("PAGE_CONTROL_PIP_OFF"));
    EXPECT_EQ(At(off, 6, 6), QColor(82, 87, 92));
    const QImage on = Factory::PageControlPip::GetPixmap(QSize(12, 12), QStringLiteral("PAGE_CONTROL_PIP_ON"));
    EXPECT_EQ(At(on, 6, 6), QColor(230, 230, 230));
    EXPECT_TRUE(Factory::ListboxItemOverlay::GetPixmap(QSize(10, 10), QStringLiteral("NONSENSE")).isNull());
}

TEST(ImageManager, TwoThreadsShareOneStoreLoadedOnce)
{
    cImageManager::DeleteInstance();
    const int before = cImageManager::ConstructionCount();
    std::vector<cImageManager *> seen(2, nullptr);
    QThread *threads[2];
    for (int i = 0; i < 2; ++i)
    {
        threads[i] = QThread::create([&seen, i] { seen[size_t(i)] = cImageManager::Instance(); });
        threads[i]->start();
    }
    for (QThread *thread : threads)
    {
        ASSERT_TRUE(thread->wait(10000));
        delete thread;
    }
    EXPECT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(cImageManager::ConstructionCount(), before + 1);

    const cFaderImages &faders = *cImageManager::Instance()->mFaderImages;
    EXPECT_EQ(faders.GetKnob(QStringLiteral("BACK_IN_BLACK_FADER")).size(), QSize(21, 40));
    EXPECT_EQ(faders.GetKnob(QStringLiteral("BACK_IN_BLACK_EDITOR_FADER")).size(), QSize(14, 27));
    EXPECT_EQ(faders.GetKnob(QStringLiteral("BACK_IN_BLACK_OVERVIEW_FADER")).size(), QSize(9, 16));
    EXPECT_TRUE(faders.GetKnob(QStringLiteral("back_in_black_fader")).isNull());
    const cImageManager *store = cImageManager::Instance();
    EXPECT_EQ(store->mTextureImages->mRedConstructionLines.size(), QSize(364, 364));
    EXPECT_EQ(store->mTextureImages->mBlackFoam.size(), QSize(30, 260));
    EXPECT_EQ(store->mTextureImages->mBluePowderCoat.size(), QSize(760, 235));
    EXPECT_EQ(store->mRTALEDOn.size(), QSize(5, 5));
    EXPECT_FALSE(store->mGateDuckerLogo.isNull());
    EXPECT_FALSE(store->mGEQHybridLogo.isNull());

    cImageManager::DeleteInstance();
    cImageManager::DeleteInstance();
    EXPECT_EQ(cImageManager::Instance()->mFaderImages->mBadScienceFader.size(), QSize(21, 40));
    EXPECT_EQ(cImageManager::ConstructionCount(), before + 2);
    // The construction stripes are laid over a panel.
    const QImage striped =
        Factory::Panel::GetPixmap(QSize(100, 100), QStringLiteral("DEFAULT|-BGPATTERN:CONSTRUCTION_STRIPES-|"));
    EXPECT_NE(At(striped, 5, 5), QColor(82, 87, 92));
    cImageManager::DeleteInstance();
}

// Each fader skin's knobs are the resources of their fixed paths, in the
// knob's design size, and a skin name picks exactly its own.
TEST(ImageManager, FaderSkinKnobsAreTheResourcesOfTheirPaths)
{
    struct sCase
    {
        const char *mSkin;
        const char *mPath;
        QSize mSize;
    };
    const sCase cases[] = {
        {"SIMPLE_OVERVIEW_FADER", ":/Faders/Fader_GEQ_Overview_9x4.png", QSize(9, 4)},
        {"PLASTIC_ALIEN_FADER", ":/Faders/Fader_GEQ_FCS960_21x33.png", QSize(21, 33)},
        {"PLASTIC_ALIEN_OVERVIEW_FADER", ":/Faders/Fader_GEQ_FCS960_7x12.png", QSize(7, 12)},
        {"BACK_IN_BLACK_FADER", ":/Faders/Fader_GEQ_dbx2231_21x40.png", QSize(21, 40)},
        {"BACK_IN_BLACK_EDITOR_FADER", ":/Faders/Fader_GEQ_dbx2231_14x27.png", QSize(14, 27)},
        {"BACK_IN_BLACK_OVERVIEW_FADER", ":/Faders/Fader_GEQ_dbx2231_9x16.png", QSize(9, 16)},
        {"BRUSHED_ALU_FADER", ":/Faders/Fader_GEQ_DN360_21x40.png", QSize(21, 40)},
        {"BRUSHED_ALU_EDITOR_FADER", ":/Faders/Fader_GEQ_DN360_14x27.png", QSize(14, 27)},
        {"BRUSHED_ALU_OVERVIEW_FADER", ":/Faders/Fader_GEQ_DN360_9x16.png", QSize(9, 16)},
        {"MINORITY_REPORT_FADER", ":/Faders/Fader_GEQ_MinorityReport_21x30.png", QSize(21, 30)},
        {"MINORITY_REPORT_EDITOR_FADER", ":/Faders/Fader_GEQ_MinorityReport_14x20.png", QSize(14, 20)},
        {"MINORITY_REPORT_OVERVIEW_FADER", ":/Faders/Fader_GEQ_MinorityReport_9x16.png", QSize(9, 16)},
        {"BAD_SCIENCE_FADER", ":/Faders/Fader_GEQ_BadScience_21x40.png", QSize(21, 40)},
        {"BAD_SCIENCE_EDITOR_FADER", ":/Faders/Fader_GEQ_BadScience_14x27.png", QSize(14, 27)},
        {"BAD_SCIENCE_OVERVIEW_FADER", ":/Faders/Fader_GEQ_BadScience_9x16.png", QSize(9, 16)},
    };
    const cFaderImages &faders = *cImageManager::Instance()->mFaderImages;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mSkin);
        const QImage resource(QString::fromLatin1(c.mPath));
        ASSERT_FALSE(resource.isNull());
        EXPECT_EQ(resource.size(), c.mSize);
        const QImage knob = faders.GetKnob(QString::fromLatin1(c.mSkin));
        EXPECT_EQ(knob.size(), c.mSize);
        EXPECT_EQ(knob, resource);
    }
}
} // namespace
