// The home screen at two scaling factors: every text of its widgets and of
// its QML view inside its control, the clock inside its panel, and every
// child inside the screen. A grab of each is left in the temporary folder.
#include "TouchScreen/Forms/Home/HomeScreen.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"

#include "TouchScreen/Forms/Home/HomeScreenFixture.h"

#include "Support/QuickWidgetFrame.h"
#include "Support/TextFit.h"

#include <QDir>

namespace HomeScreenTextFitTestDetail
{
using namespace HomeScreenFixture;

class HomeScreenTextFitTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cHomeScreenModel>(GetParam());
        cQQuickWidgetWithOwnContext::ReloadScreenScaling();
        ASSERT_NO_FATAL_FAILURE(cHomeScreenModel::AdminLoggedIn());
        mHome = new cHomeScreen(UnifiedControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(UnifiedControlData(), mHome,
                                                cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 600).size());
        mHolder->show();
        mHome->AboutToShowForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mHolder.get()));
        mView = mHome->GetSystemInfoPanel()->GetView();
        ASSERT_NE(mView->rootObject(), nullptr) << "the QML did not build";
        for (int frame = 0; frame < 2; ++frame)
            ASSERT_TRUE(DrawNextFrame(*mView));
    }
    void TearDown() override
    {
        mHolder.reset();
        QCoreApplication::processEvents();
        mModel.reset();
    }

    std::unique_ptr<cHomeScreenModel> mModel;
    cHomeScreen *mHome = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cQuickSystemInfo *mView = nullptr;
};
} // namespace HomeScreenTextFitTestDetail

namespace
{
using namespace HomeScreenTextFitTestDetail;

TEST_P(HomeScreenTextFitTest, EveryTextFitsItsControlAndTheClockItsPanel)
{
    QQuickItem *clock = Named(mView, QStringLiteral("clockText"));
    ASSERT_NE(clock, nullptr);
    // A time as wide as the clock shows.
    clock->setProperty("text", QStringLiteral("88:88:88"));
    // The clock fits its text as the view draws it.
    for (int frame = 0; frame < 2; ++frame)
        ASSERT_TRUE(DrawNextFrame(*mView));
    const QString screen = QStringLiteral("Home x%1").arg(GetParam());
    mHolder->grab().save(QDir::temp().filePath(QStringLiteral("HomeTextFit-%1.png").arg(GetParam())));
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(mHome, screen);
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();

    // The clock's drawn text, not only its box, inside the black panel.
    const QQuickItem *black = clock->parentItem();
    ASSERT_NE(black, nullptr);
    EXPECT_LE(clock->property("contentWidth").toDouble(), black->width());
    EXPECT_LE(clock->property("contentHeight").toDouble(), black->height());
    EXPECT_GT(clock->property("contentHeight").toDouble(), black->height() / 3) << "the clock stays large";
    EXPECT_GT(clock->property("contentWidth").toDouble(), black->width() / 2) << "the clock stays large";
}

// A text far wider than a time still shrinks until it fits the black
// panel, instead of stopping at Qt's default floor and running over it.
TEST_P(HomeScreenTextFitTest, ALongClockTextShrinksToFitItsPanel)
{
    QQuickItem *clock = Named(mView, QStringLiteral("clockText"));
    ASSERT_NE(clock, nullptr);
    clock->setProperty("text", QStringLiteral("88:88:88 88:88:88 88:88:88 88:88:88"));
    const QQuickItem *black = clock->parentItem();
    ASSERT_NE(black, nullptr);
    ASSERT_GT(black->width(), 0);
    EXPECT_LE(clock->property("contentWidth").toDouble(), black->width())
        << "the text runs " << clock->property("contentWidth").toDouble() << " wide in a panel of "
        << black->width();
}

INSTANTIATE_TEST_SUITE_P(Scales, HomeScreenTextFitTest, testing::Values(1.0, 1.5));
} // namespace
