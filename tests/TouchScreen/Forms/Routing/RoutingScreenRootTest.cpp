// The routing screen's root as the user sees it: nothing selected shows
// only "No Channel Selected", a channel shows the title tab with its name
// and the one view of its kind, a mix its source point, and the shell's tab
// settings reach the view they name only.
#include "RoutingScreenFixture.h"

namespace RoutingScreenFixture
{
TEST_F(cRoutingScreenTest, NothingSelectedShowsOnlyTheBackgroundAndNoChannelSelected)
{
    // Nothing is selected before this, so the screen is checked in the state it opens in.
    Make();
    QQuickItem *text = Item(QStringLiteral("noChannelText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("No Channel Selected"));
    EXPECT_EQ(text->property("color").value<QColor>(), QColor(QStringLiteral("#d1d3d4")));
    // The scale is left at 1.0 here, so this is the unscaled position.
    EXPECT_DOUBLE_EQ(text->y(), 380.0);
    EXPECT_FALSE(Item(QStringLiteral("titleTab"))->isVisible());
    EXPECT_FALSE(Item(QStringLiteral("titleColumn"))->isVisible());
    // The check is on the loaders themselves, so it holds whether or not a loader has made its
    // view yet.
    for (const char *loader : {"mixLoader", "mainLoader", "matrixLoader", "inputLoader", "groupLoader", "dcaLoader",
                               "monitorLoader"})
        EXPECT_FALSE(Item(QString::fromLatin1(loader))->isVisible()) << loader;
}

TEST_F(cRoutingScreenTest, AChannelShowsItsTitleAndTheOneViewOfItsKind)
{
    cRoutingQuickWidget *widget = Make();
    struct sCase
    {
        eChannelStripType mType;
        const char *mLoader;
    };
    // Two cases share a loader: an FX return is shown by the same view as an input.
    for (const sCase &c : {sCase{INPUT_CHANNEL, "inputLoader"}, sCase{MONO_GROUP_CHANNEL, "groupLoader"},
                           sCase{MONO_AUX_CHANNEL, "mixLoader"}, sCase{MAIN_CHANNEL, "mainLoader"},
                           sCase{STEREO_MATRIX_CHANNEL, "matrixLoader"}, sCase{DCA_CHANNEL, "dcaLoader"},
                           sCase{FX_RETURN_CHANNEL, "inputLoader"}})
    {
        Select(Channel(c.mType, 0));
        // The item is looked up again at each try, and the wait runs the event loop so that the
        // selection can take effect.
        ASSERT_TRUE(Until([&] { return Item(QString::fromLatin1(c.mLoader))->isVisible(); })) << c.mLoader;
        QQuickItem *loader = Item(QString::fromLatin1(c.mLoader));
        // Being visible does not mean the loader has its view, which is made in the background, so
        // that is a second wait.
        EXPECT_TRUE(Until([&] { return loader->property("item").value<QQuickItem *>() != nullptr; })) << c.mLoader;
        EXPECT_EQ(VisibleItems(QStringLiteral("noChannel")).size(), 0);
        EXPECT_TRUE(Item(QStringLiteral("titleTab"))->isVisible());
        EXPECT_EQ(Item(QStringLiteral("titleTabText"))->property("text").toString(), QStringLiteral("Routing"));
        EXPECT_EQ(Item(QStringLiteral("title"))->property("text").toString(), widget->title());
        // The source point belongs to a mix only.
        EXPECT_EQ(Item(QStringLiteral("sourcePointRow"))->isVisible(), c.mType == MONO_AUX_CHANNEL) << c.mLoader;
    }
}

TEST_F(cRoutingScreenTest, ATabSettingReachesTheViewItNamesAndAnUnknownBarNone)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *group = Item(QStringLiteral("groupLoader"));
    // With no channel selected the group view is loaded but need not be visible, so the wait is
    // for its existence alone. It has to exist before the signal, as its own tabId is read
    // afterwards.
    ASSERT_TRUE(Until([&] { return group->property("item").value<QQuickItem *>() != nullptr; }));
    emit widget->forceTabSettingSignal(4, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(group->property("item").value<QQuickItem *>()->property("tabId").toInt(), 2);
    EXPECT_EQ(widget->groupTabId(), 2);
    EXPECT_EQ(widget->matrixTabId(), 2) << "the matrix view opens on its mixes";
    // Tab 1 differs from the 0 expected below, so a loader that took the setting would show it.
    // The group and matrix loaders are left out of the loop, as their tab ids were 2 just above.
    emit widget->forceTabSettingSignal(7, 1);
    QCoreApplication::processEvents();
    for (const char *loader : {"mixLoader", "mainLoader", "inputLoader", "dcaLoader", "monitorLoader"})
        EXPECT_EQ(Item(QString::fromLatin1(loader))->property("tabId").toInt(), 0) << loader;
}

TEST_P(cScaledRoutingScreenTest, TheTitleTabAndTheBackgroundTakeTheScale)
{
    Make();
    Select(Channel(INPUT_CHANNEL, 0));
    QQuickItem *tab = Item(QStringLiteral("titleTab"));
    ASSERT_NE(tab, nullptr);
    EXPECT_DOUBLE_EQ(tab->width(), 115 * mScale);
    EXPECT_DOUBLE_EQ(tab->height(), 36 * mScale);
    EXPECT_DOUBLE_EQ(Item(QStringLiteral("routingBackground"))->width(), 1024 * mScale);
    EXPECT_DOUBLE_EQ(Item(QStringLiteral("titleColumn"))->width(), 265 * mScale);
}

// 1.0 gives the plain sizes, and 1.25 shows that each of them follows the factor.
INSTANTIATE_TEST_SUITE_P(Scales, cScaledRoutingScreenTest, testing::Values(1.0, 1.25));
} // namespace RoutingScreenFixture
