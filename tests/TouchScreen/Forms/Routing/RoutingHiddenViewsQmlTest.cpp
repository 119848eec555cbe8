// The routing screen's views that wait hidden behind the current one: they
// are built, but their switch grids, panels and tab pages are made only
// when the view is first shown, and from then on stay and follow the models.
#include "RoutingScreenFixture.h"

namespace RoutingScreenFixture
{
namespace
{
// Hidden switches are counted too, unlike in a count of what the user sees: the question here is
// whether the items have been created at all.
int RoutingHiddenViewsSwitchCount(QQuickItem *view)
{
    QList<QQuickItem *> found;
    CollectItems(view, QStringLiteral("routingSwitch"), found);
    return found.size();
}

// A null model counts as 0, so the assertions that ask for more than 0 also cover a missing model.
int RoutingHiddenViewsShownCount(const cRoutingQuickWidget::tRoutingModel *model)
{
    int shown = 0;
    if (model != nullptr)
        for (cRoutingSendData *entry : model->toList())
            if (!entry->hidden())
                ++shown;
    return shown;
}
} // namespace

// These tests do not depend on the scale, so the fixture takes no parameter and each test runs
// once.
class RoutingHiddenViewsQmlTest : public cRoutingScreenTest
{
};

TEST_F(RoutingHiddenViewsQmlTest, TheDCAAndMonitorGridsAreMadeWhenTheirViewIsFirstShownAndThenStay)
{
    cRoutingQuickWidget *widget = Make();
    Select(Channel(MONO_AUX_CHANNEL, 0));
    // The false lets the helper hand over a view that is loaded but not shown; with an aux channel
    // selected, both of these are hidden.
    QQuickItem *dca = LoadedView("dcaLoader", false);
    QQuickItem *monitor = LoadedView("monitorLoader", false);
    ASSERT_NE(dca, nullptr);
    ASSERT_NE(monitor, nullptr);
    // The back end has the models all along; the hidden views make nothing
    // of them.
    ASSERT_GT(RoutingHiddenViewsShownCount(widget->GetDCATabModel(0)), 0);
    ASSERT_GT(RoutingHiddenViewsShownCount(widget->GetMonitorTabModel(0)), 0);
    EXPECT_FALSE(dca->isVisible());
    // Zero switches means something only because the models were just shown to have visible
    // entries. Otherwise an empty grid could simply come from an empty model.
    EXPECT_EQ(RoutingHiddenViewsSwitchCount(dca), 0);
    EXPECT_EQ(RoutingHiddenViewsSwitchCount(monitor), 0);

    Select(Channel(DCA_CHANNEL, 0));
    ASSERT_TRUE(Until([&] { return dca->isVisible(); }));
    // The full count is right here, hidden entries included: a switch is made for each entry of
    // the model, and the helper counts the invisible ones as well.
    const int expected = widget->GetDCATabModel(0)->count();
    ASSERT_TRUE(Until([&] { return RoutingHiddenViewsSwitchCount(dca) == expected; }));
    QList<QQuickItem *> made;
    CollectItems(dca, QStringLiteral("routingSwitch"), made);
    EXPECT_EQ(made.first()->property("backend").value<QObject *>(), widget->GetDCATabModel(0)->at(0));
    EXPECT_EQ(RoutingHiddenViewsSwitchCount(monitor), 0) << "showing one view makes no other's grid";

    // Hidden again, the grid keeps the very switches it made.
    Select(Channel(MONO_AUX_CHANNEL, 0));
    ASSERT_TRUE(Until([&] { return !dca->isVisible(); }));
    QList<QQuickItem *> kept;
    CollectItems(dca, QStringLiteral("routingSwitch"), kept);
    // The lists hold pointers, so they are equal only if the same objects are there in the same
    // order. A new set of switches would not pass, even with the same count.
    EXPECT_EQ(kept, made);

    // A tab set while hidden is followed by the grid made before.
    emit widget->forceTabSettingSignal(5, 2);
    // The DCA view is hidden at this point. A grid made once must go on following its tab, whereas
    // one not yet made has nothing to update.
    ASSERT_TRUE(Until([&] { return widget->dcaTabId() == 2; }));
    const cRoutingQuickWidget::tRoutingModel *groups = widget->GetDCATabModel(2);
    ASSERT_NE(groups, nullptr);
    ASSERT_TRUE(Until([&] { return RoutingHiddenViewsSwitchCount(dca) == groups->count(); }));

    widget->setType(cRoutingType::Monitor);
    ASSERT_TRUE(Until([&] { return monitor->isVisible(); }));
    EXPECT_TRUE(Until([&] { return RoutingHiddenViewsSwitchCount(monitor) == widget->GetMonitorTabModel(0)->count(); }));
}

TEST_F(RoutingHiddenViewsQmlTest, TheMixMainAndMatrixViewsMakeTheirTabsPageWhenFirstShownAndThenKeepIt)
{
    cRoutingQuickWidget *widget = Make();
    Select(Channel(INPUT_CHANNEL, 0));
    struct sView
    {
        const char *mLoader;
        const char *mPage;
        cChannel *mChannel;
    };
    // The views are checked in two passes: the three are first found without their page, before
    // any of them is shown, and are then shown one after the other.
    const sView views[] = {{"mixLoader", "inputsDetail", Channel(MONO_AUX_CHANNEL, 0)},
                           {"mainLoader", "inputsDetail", Channel(MAIN_CHANNEL, 0)},
                           {"matrixLoader", "mixesDetail", Channel(STEREO_MATRIX_CHANNEL, 0)}};
    for (const sView &v : views)
    {
        QQuickItem *view = LoadedView(v.mLoader, false);
        ASSERT_NE(view, nullptr) << v.mLoader;
        EXPECT_FALSE(view->isVisible()) << v.mLoader;
        QList<QQuickItem *> pages;
        // The mix and main views use the same page name, so the search has to stay inside the
        // view.
        CollectItems(view, QString::fromLatin1(v.mPage), pages);
        EXPECT_TRUE(pages.isEmpty()) << v.mLoader << " made its page while hidden";
    }
    for (const sView &v : views)
    {
        SCOPED_TRACE(v.mLoader);
        Select(v.mChannel);
        QQuickItem *view = LoadedView(v.mLoader, true);
        ASSERT_NE(view, nullptr);
        QList<QQuickItem *> pages;
        ASSERT_TRUE(Until([&] {
            // The list is emptied on each try, so that pages found by an earlier try are not
            // counted twice.
            pages.clear();
            CollectItems(view, QString::fromLatin1(v.mPage), pages);
            return pages.size() == 1 && pages.first()->isVisible();
        }));
        // The page shows the entries of the view's own model.
        EXPECT_GT(pages.first()->property("count").toInt(), 0);
        // Shown once, the page stays when the view is hidden again.
        Select(Channel(INPUT_CHANNEL, 0));
        // Going back to the input channel hides the view, and the next view is again shown from
        // the hidden state.
        ASSERT_TRUE(Until([&] { return !view->isVisible(); }));
        QList<QQuickItem *> kept;
        CollectItems(view, QString::fromLatin1(v.mPage), kept);
        EXPECT_EQ(kept, pages);
    }
    // No tab was pressed in this test, so 2 is the tab the view opens on, which is why its page
    // above is mixesDetail and not inputsDetail.
    EXPECT_EQ(widget->matrixTabId(), 2) << "the matrix view opens on its mixes";
}

TEST_F(RoutingHiddenViewsQmlTest, TheInputViewMakesItsPanelsAndSwitchesWhenFirstShownAndThenKeepsThem)
{
    Make();
    Select(Channel(DCA_CHANNEL, 0));
    QQuickItem *view = LoadedView("inputLoader", false);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isVisible());
    const QStringList kinds{"outBand", "outSendLevelBar", "routingPanel", "outDCASwitch", "outMuteGroupSwitch"};
    // The view is searched afresh on each call, so the same helper serves for the empty check, for
    // polling and for the comparison at the end.
    auto made = [&](const QString &kind) {
        QList<QQuickItem *> found;
        CollectItems(view, kind, found);
        return found;
    };
    for (const QString &kind : kinds)
        EXPECT_TRUE(made(kind).isEmpty()) << kind.toStdString() << " made while the view is hidden";

    Select(Channel(INPUT_CHANNEL, 0));
    // The view shown must be the object that was waiting hidden. If it were loaded anew, the empty
    // lists found above would say nothing about it.
    ASSERT_EQ(LoadedView("inputLoader", true), view);
    QList<QList<QQuickItem *>> shown;
    for (const QString &kind : kinds)
    {
        // The items of a kind may appear with a delay after the view is shown, so each kind is
        // waited for before its list is kept. shown[i] belongs to kinds[i], which the last loop
        // relies on.
        ASSERT_TRUE(Until([&] { return !made(kind).isEmpty(); })) << kind.toStdString();
        shown.append(made(kind));
    }
    Select(Channel(DCA_CHANNEL, 0));
    ASSERT_TRUE(Until([&] { return !view->isVisible(); }));
    for (int i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(made(kinds[i]), shown[i]) << kinds[i].toStdString() << ": hidden again, the view keeps them";
}
TEST_F(RoutingHiddenViewsQmlTest, TheGroupViewMakesItsGridsWhenFirstShownAndThenKeepsThem)
{
    Make();
    Select(Channel(DCA_CHANNEL, 0));
    QQuickItem *view = LoadedView("groupLoader", false);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isVisible());
    // Switches are counted over the whole view, so this covers the grids of its four tabs at once.
    EXPECT_EQ(RoutingHiddenViewsSwitchCount(view), 0) << "switches made while the view is hidden";

    Select(Channel(MONO_GROUP_CHANNEL, 0));
    ASSERT_EQ(LoadedView("groupLoader", true), view);
    // The inputs' grid alone holds one switch per input.
    ASSERT_TRUE(Until([&] { return RoutingHiddenViewsSwitchCount(view) >= 128; }));
    // The list is taken once the input switches are there, and is compared by pointer below:
    // hiding the view must neither destroy nor replace them.
    QList<QQuickItem *> made;
    CollectItems(view, QStringLiteral("routingSwitch"), made);

    Select(Channel(DCA_CHANNEL, 0));
    ASSERT_TRUE(Until([&] { return !view->isVisible(); }));
    QList<QQuickItem *> kept;
    CollectItems(view, QStringLiteral("routingSwitch"), kept);
    EXPECT_EQ(kept, made) << "hidden again, the view keeps its switches";
}
} // namespace RoutingScreenFixture
