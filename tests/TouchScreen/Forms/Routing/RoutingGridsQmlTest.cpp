// The routing screen's switch grids as the user sees them: the group view's
// four tabs and the DCA and monitor views' seven, each with its column
// count and switch size at both scales, hidden FX channels left out, blue
// dots on the tabs with a member, a touch on a switch reaching its entry,
// the assignment permissions and the help of the tab shown; and the page
// each tab of a view's row names, shown as the tab is pressed.
#include "RoutingScreenFixture.h"

#include "TouchScreen/Forms/Routing/RoutingModelProxy.h"

#include <QJSValue>

namespace RoutingScreenFixture
{
namespace
{
// The visible switches under `view`, in grid order.
QList<QQuickItem *> ShownSwitches(QQuickItem *view)
{
    // Effective visibility is what is tested: a Qt Quick item whose parent is hidden reports
    // itself as not visible, so the switches of a grid on another tab drop out here though the
    // items still exist.
    QList<QQuickItem *> all;
    CollectItems(view, QStringLiteral("routingSwitch"), all);
    QList<QQuickItem *> shown;
    for (QQuickItem *item : all)
        if (item->isVisible())
            shown.append(item);
    return shown;
}

// How many switches stand in the grid's first row.
int FirstRowCount(const QList<QQuickItem *> &switches)
{
    // Switches with the y of the first one make up the row. qFuzzyCompare has no tolerance when
    // one value is 0, and a first row may well start there, so both sides are moved up by 1. An
    // empty list gives 0, as first() is read only inside the loop. Twenty switches in 15 columns
    // give 15.
    int count = 0;
    for (QQuickItem *item : switches)
        if (qFuzzyCompare(item->y() + 1, switches.first()->y() + 1))
            ++count;
    return count;
}

// Gives the entry object behind a switch as a plain pointer, so the tests compare identity with
// the entries of the model and not just equal names. It is null if the property holds no object.
QObject *BackendOf(QQuickItem *routingSwitch) { return routingSwitch->property("backend").value<QObject *>(); }
} // namespace

// Each test of this class runs once per scale listed at the end of the file. Sizes in the tests
// are written unscaled and multiplied by mScale when compared.
class RoutingGridsQmlTest : public cScaledRoutingScreenTest
{
protected:
    // The loaded view of a loader, once it is there and shown.
    QQuickItem *View(const char *loaderName) { return LoadedView(loaderName, true); }
    // The tab so named in `view`.
    QQuickItem *Tab(QQuickItem *view, const QString &name)
    {
        // The search starts at the view and not at the whole screen, since tab names repeat: the
        // DCA and monitor views both have a "Group" tab. The result is null when the view has no
        // such tab.
        QList<QQuickItem *> found;
        CollectItems(view, QStringLiteral("tab_") + name, found);
        return found.isEmpty() ? nullptr : found.first();
    }
    void ClickTab(QQuickItem *view, const QString &name)
    {
        // A fatal assertion in a helper leaves just the helper. If the tab is missing, the failure
        // is recorded and the press is skipped, but the calling test goes on.
        QQuickItem *tab = Tab(view, name);
        ASSERT_NE(tab, nullptr) << name.toStdString();
        Click(tab);
    }
    // A press and release at a point of the widget.
    void ClickAt(QPointF point)
    {
        // Callers pass points from mapToScene, so scene and widget coordinates have to coincide.
        // The point is rounded to whole pixels, and the events still queued are handled before the
        // method returns.
        QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
        QCoreApplication::processEvents();
    }
    // The visible entries of a model of send entries, in model order.
    static QList<cRoutingSendData *> Shown(const cRoutingQuickWidget::tRoutingModel *model)
    {
        // A null model gives an empty list, so a tab without a model is expected to show no
        // switches.
        QList<cRoutingSendData *> shown;
        if (model != nullptr)
            for (cRoutingSendData *entry : model->toList())
                if (!entry->hidden())
                    shown.append(entry);
        return shown;
    }
};

TEST_P(RoutingGridsQmlTest, TheGroupViewsTabsShowTheirEntriesInGridsOfTheirShape)
{
    cRoutingQuickWidget *widget = Make();
    // One FX return in use: the FX return tab shows it and no hidden one.
    Channel(FX_RETURN_CHANNEL, 0)->IsShortFXReturnChangedSlot(true);
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    QQuickItem *view = View("groupLoader");
    ASSERT_NE(view, nullptr);

    // The expected FX returns are filtered by hand from the unfiltered model, then the proxy's
    // count is held against them. That way the proxy is checked by something other than itself.
    QList<cRoutingSendData *> fxReturns;
    for (cRoutingSendData *entry : widget->GetFXReturnsIn(cRoutingType::Group)->toList())
        if (!entry->hidden())
            fxReturns.append(entry);
    // Exactly one is expected because a single return was put to use above; a second one here
    // would mean that returns not in use are not hidden.
    ASSERT_EQ(fxReturns.size(), 1);
    EXPECT_EQ(widget->GetFXReturnsInProxy(cRoutingType::Group)->count(), 1);

    struct sCase
    {
        // One row per tab: the tab to press, the grid it must show, the columns, the unscaled edge
        // of a switch, the entries in grid order, and whether the switches have the red LED look
        // of the mute groups.
        const char *mTab;
        const char *mGrid;
        int mColumns;
        double mSize;
        QList<cRoutingSendData *> mEntries;
        bool mMuteGroups;
    };
    // Sizes are not rounded to whole pixels: at scale 1.25 an input switch of 46 must be 57.5
    // wide, and one of 64 must be 80.
    const sCase cases[] = {
        {"Input", "groupInputGrid", 15, 46, widget->GetInputsIn(cRoutingType::Group)->toList(), false},
        {"FX Return", "groupFXReturnGrid", 8, 64, fxReturns, false},
        {"DCA", "groupDCAGrid", 8, 64, widget->GetDCAs()->toList(), false},
        {"Mute Group", "groupMuteGroupGrid", 8, 64, widget->GetMuteGroups()->toList(), true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mTab);
        ClickTab(view, QString::fromLatin1(c.mTab));
        QQuickItem *grid = Item(QString::fromLatin1(c.mGrid));
        // This has to be fatal, as the polling below reads through the pointer.
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(Until([&] { return grid->isVisible(); }));
        // The grid of this tab is known to be visible by now, so a sum of 1 means that the other
        // three are hidden.
        EXPECT_EQ(VisibleItems(QStringLiteral("groupInputGrid")).size() +
                      VisibleItems(QStringLiteral("groupFXReturnGrid")).size() +
                      VisibleItems(QStringLiteral("groupDCAGrid")).size() +
                      VisibleItems(QStringLiteral("groupMuteGroupGrid")).size(),
                  1)
            << "one tab's grid at a time";
        const QList<QQuickItem *> switches = ShownSwitches(grid);
        // Both lists are indexed together below and first() is read, so a wrong count or an empty
        // grid must stop the test here.
        ASSERT_EQ(switches.size(), c.mEntries.size());
        ASSERT_FALSE(switches.isEmpty());
        for (int i = 0; i < switches.size(); ++i)
            EXPECT_EQ(BackendOf(switches[i]), c.mEntries[i]) << i;
        // A tab with fewer entries than columns fills just part of a row: the FX return tab has
        // one entry, so min(8, 1) = 1 is expected. The type is spelled out because size() need not
        // return int.
        EXPECT_EQ(FirstRowCount(switches), std::min<int>(c.mColumns, switches.size()));
        EXPECT_DOUBLE_EQ(switches.first()->width(), c.mSize * mScale);
        EXPECT_DOUBLE_EQ(switches.first()->height(), c.mSize * mScale);
        // Its rounded corners grow with the screen like the rest of it.
        EXPECT_DOUBLE_EQ(switches.first()->property("radius").toDouble(), 3 * mScale);
        EXPECT_EQ(switches.first()->property("showRedLED").toBool(), c.mMuteGroups);
        // The switch at index mColumns is the first of the second row, for example index 15 in the
        // input grid. The single FX return has no second row and skips this check.
        if (switches.size() > c.mColumns)
            EXPECT_DOUBLE_EQ(switches[c.mColumns]->x(), switches.first()->x()) << "the next row starts under the first";
        // The switch shows its entry's names.
        QList<QQuickItem *> keys;
        // The two image names cannot be mistaken for each other by contains(): after ASSIGN one
        // goes on with MG and the other with _LED, so neither is part of the other.
        CollectItems(switches.first(), QStringLiteral("routingSendKey"), keys);
        ASSERT_EQ(keys.size(), 1);
        EXPECT_TRUE(keys.first()->property("source").toString().contains(
            c.mMuteGroups ? QLatin1String("LATCHING_ASSIGNMG_LED") : QLatin1String("LATCHING_ASSIGN_LED")));
    }
}

TEST_P(RoutingGridsQmlTest, TheDCAAndMonitorViewsShapeEachTabsGridAndLeaveHiddenChannelsOut)
{
    cRoutingQuickWidget *widget = Make();
    // The second FX return is used, not the first. A grid that simply showed the first entry of
    // its model would then fail the last check of the loop.
    Channel(FX_RETURN_CHANNEL, 1)->IsShortFXReturnChangedSlot(true);
    // Both arrays are indexed by tab id. The loop below confirms this order by checking that
    // pressing tabs[tab] sets the view's tab id to tab.
    const int columns[] = {15, 8, 10, 10, 10, 8, 10};
    const char *tabs[] = {"Input", "FX Return", "Group", "Aux", "FX Send", "Main", "Matrix"};
    struct sView
    {
        const char *mLoader;
        cRoutingType::eRoutingType mType;
    };
    for (const sView &v : {sView{"dcaLoader", cRoutingType::DCA}, sView{"monitorLoader", cRoutingType::Monitor}})
    {
        SCOPED_TRACE(v.mLoader);
        // The two views are reached in different ways: the DCA view by selecting a DCA channel,
        // the monitor view by setting the widget's type.
        if (v.mType == cRoutingType::DCA)
            Select(Channel(DCA_CHANNEL, 0));
        else
            widget->setType(cRoutingType::Monitor);
        QQuickItem *view = View(v.mLoader);
        ASSERT_NE(view, nullptr);
        // The grids of both views go by the name dcaGrid, so a count of 1 also shows that the grid
        // of the view not current is hidden.
        EXPECT_EQ(VisibleItems(QStringLiteral("dcaGrid")).size(), 1);
        for (int tab = 0; tab < 7; ++tab)
        {
            SCOPED_TRACE(tabs[tab]);
            ClickTab(view, QString::fromLatin1(tabs[tab]));
            // The DCA and monitor views keep separate tab ids, so the id has to be read from the
            // view under test.
            const int tabId = v.mType == cRoutingType::DCA ? widget->dcaTabId() : widget->monTabId();
            ASSERT_EQ(tabId, tab);
            const cRoutingQuickWidget::tRoutingModel *model =
                v.mType == cRoutingType::DCA ? widget->GetDCATabModel(tab) : widget->GetMonitorTabModel(tab);
            const QList<cRoutingSendData *> expected = Shown(model);
            QList<QQuickItem *> switches;
            // The switches may follow the tab change with a delay. The count alone could already
            // match while those of the previous tab are still there, as two tabs can have equally
            // many, so the first entry is compared too. expected.first() is reached only when the
            // sizes agree and are not 0. The result is not checked here because the assertion that
            // follows reports both counts.
            Until([&] {
                switches = ShownSwitches(view);
                return switches.size() == expected.size() &&
                       (switches.isEmpty() || BackendOf(switches.first()) == expected.first());
            });
            ASSERT_EQ(switches.size(), expected.size());
            // A tab whose entries are all hidden is valid and has no shape to measure.
            if (switches.isEmpty())
                continue;
            for (int i = 0; i < switches.size(); ++i)
                EXPECT_EQ(BackendOf(switches[i]), expected[i]) << i;
            EXPECT_EQ(FirstRowCount(switches), std::min<int>(columns[tab], switches.size()));
            // Tab 0 is the input tab with the small switches. At scale 1.25 its size is 57.5, and
            // that of the other six is 80.
            const double size = (tab == 0 ? 46 : 64) * mScale;
            EXPECT_DOUBLE_EQ(switches.first()->width(), size);
            EXPECT_DOUBLE_EQ(switches.first()->height(), size);
        }
        // Of the FX returns only the one in use is there.
        const cRoutingQuickWidget::tRoutingModel *fx =
            v.mType == cRoutingType::DCA ? widget->GetDCATabModel(1) : widget->GetMonitorTabModel(1);
        ASSERT_NE(fx, nullptr);
        // With at least three returns in the model, a single visible switch proves that the others
        // were left out. It also makes at(1) a valid index.
        ASSERT_GT(fx->count(), 2);
        ClickTab(view, QStringLiteral("FX Return"));
        ASSERT_TRUE(Until([&] { return ShownSwitches(view).size() == 1; }));
        EXPECT_EQ(BackendOf(ShownSwitches(view).first()), fx->at(1));
    }
}

TEST_P(RoutingGridsQmlTest, ATabWithAMemberShowsItsBlueDotAndATabWithoutAModelAnEmptyGrid)
{
    cRoutingQuickWidget *widget = Make();
    Select(Channel(DCA_CHANNEL, 0));
    QQuickItem *view = View("dcaLoader");
    ASSERT_NE(view, nullptr);
    // The undotted state is checked first, so that the dot seen later is known to come from the
    // member added below.
    for (const char *tab : {"Input", "Group", "Aux"})
        EXPECT_FALSE(Tab(view, QString::fromLatin1(tab))->property("bluedotted").toBool()) << tab;

    // Id 2 is the Group tab. Turning on one of its entries makes the selected DCA have a member
    // there, and the dot must follow from the entry alone, without a press on the screen.
    cRoutingSendData *group = widget->GetDCATabModel(2)->at(0);
    group->setSendOn(true);
    QQuickItem *groupTab = Tab(view, QStringLiteral("Group"));
    ASSERT_TRUE(Until([&] { return groupTab->property("bluedotted").toBool(); }));
    // The flag and the picture are checked apart: the tab must also have changed to an image with
    // the dot.
    EXPECT_TRUE(groupTab->property("source").toString().contains(QLatin1String("BLUEDOT")));
    EXPECT_FALSE(Tab(view, QStringLiteral("Aux"))->property("bluedotted").toBool());
    // The monitor view is hidden behind the DCA view here, so View(), which waits for a view to be
    // shown, would not do. The loader's item is polled instead until it has been created.
    QQuickItem *monitorLoader = Item(QStringLiteral("monitorLoader"));
    QQuickItem *monitorView = nullptr;
    ASSERT_TRUE(Until([&] {
        monitorView = monitorLoader->property("item").value<QQuickItem *>();
        return monitorView != nullptr;
    }));
    EXPECT_FALSE(Tab(monitorView, QStringLiteral("Group"))->property("bluedotted").toBool())
        << "the monitor view reads its own flags";

    // A tab the back end has no model for.
    emit widget->forceTabSettingSignal(5, 7);
    // The tabs have the ids 0 to 6, so 7 is one past the last. The id is taken over as it is, and
    // the model for it is null.
    ASSERT_TRUE(Until([&] { return widget->dcaTabId() == 7; }));
    ASSERT_EQ(widget->routingDataForDCA(), nullptr);
    EXPECT_TRUE(Until([&] { return ShownSwitches(view).isEmpty(); }));
    // ShownSwitches would also be empty if the grid were hidden. This check rules that out: the
    // grid stays on screen and has lost the switches of the former tab.
    EXPECT_TRUE(Item(QStringLiteral("dcaGrid"))->isVisible());
}

TEST_P(RoutingGridsQmlTest, ATouchOnASwitchOrTheGapBesideItFlipsItsEntry)
{
    cRoutingQuickWidget *widget = Make();
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    QQuickItem *view = View("groupLoader");
    ASSERT_NE(view, nullptr);
    ClickTab(view, QStringLiteral("DCA"));
    QQuickItem *grid = Item(QStringLiteral("groupDCAGrid"));
    ASSERT_TRUE(Until([&] { return grid->isVisible(); }));
    const QList<QQuickItem *> switches = ShownSwitches(grid);
    // Two switches are needed: the second entry shows that a touch does not spill over, and the
    // gap is measured between the first two tiles.
    ASSERT_GE(switches.size(), 2);
    cRoutingSendData *first = widget->GetDCAs()->at(0);
    cRoutingSendData *second = widget->GetDCAs()->at(1);
    // The three touches below flip the entry on, off and on again, so each wait depends on the
    // state left by the touch before it.
    ASSERT_FALSE(first->GetSendOn());

    QList<QQuickItem *> keys;
    CollectItems(switches.first(), QStringLiteral("routingSendKey"), keys);
    ASSERT_EQ(keys.size(), 1);
    Click(keys.first());
    EXPECT_TRUE(Until([&] { return first->GetSendOn(); }));
    EXPECT_FALSE(second->GetSendOn());

    // The bottom of the tile, under the names, is the key's too.
    const QPointF bottom = switches.first()->mapToScene(
        QPointF(switches.first()->width() / 2, switches.first()->height() - 2));
    ClickAt(bottom);
    EXPECT_TRUE(Until([&] { return !first->GetSendOn(); }));

    // Just right of the first tile, inside the gap, still the first.
    const double gap = switches[1]->x() - switches[0]->x() - switches[0]->width();
    // The touch goes 1 unit left of the middle of the gap, on the side of the first tile: with a
    // gap of 8 it lands 3 units beyond that tile's right edge.
    ASSERT_GT(gap, 1.0);
    const QPointF inGap = switches.first()->mapToScene(
        QPointF(switches.first()->width() + gap / 2 - 1, switches.first()->height() / 2));
    ClickAt(inGap);
    EXPECT_TRUE(Until([&] { return first->GetSendOn(); }));
    EXPECT_FALSE(second->GetSendOn());

    // An on switch is tinted with its entry's colour.
    QQuickItem *tile = switches.first();
    // The tile must have taken over the entry's state before its colour is sampled.
    ASSERT_TRUE(Until([&] { return tile->property("sendOn").toBool(); }));
    // The sampled pixel lies close to the left edge at half height, 3 units in, which makes 3.75
    // at scale 1.25.
    const QPoint centre = tile->mapToScene(QPointF(3 * mScale, tile->height() / 2)).toPoint();
    // The test asks just that the pixel differs from the colour of a switch that is off, not which
    // tint it has. The grab is repeated because drawing can lag behind the state, and on failure
    // the last colour seen is printed.
    const QColor off(QStringLiteral("#464646"));
    QColor seen;
    EXPECT_TRUE(Until([&] {
        seen = Grab().pixelColor(centre);
        return seen != off;
    })) << seen.name().toStdString();
}

TEST_P(RoutingGridsQmlTest, WithoutTheAssignmentPermissionsTheDCAAndMuteGroupGridsRefuse)
{
    cRoutingQuickWidget *widget = Make();
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    QQuickItem *view = View("groupLoader");
    ASSERT_NE(view, nullptr);
    struct sCase
    {
        const char *mTab;
        const char *mGrid;
        // A pointer to the setter lets the loop withdraw and give back the permission that belongs
        // to each tab.
        void (cRoutingQuickWidget::*mSet)(bool);
        cRoutingQuickWidget::tRoutingModel *mEntries;
    };
    const sCase cases[] = {
        {"DCA", "groupDCAGrid", &cRoutingQuickWidget::setHaveDCAAssignmentsPermission, widget->GetDCAs()},
        {"Mute Group", "groupMuteGroupGrid", &cRoutingQuickWidget::setHaveMuteGroupAssignmentsPermission,
         widget->GetMuteGroups()},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mTab);
        ClickTab(view, QString::fromLatin1(c.mTab));
        QQuickItem *grid = Item(QString::fromLatin1(c.mGrid));
        ASSERT_TRUE(Until([&] { return grid->isVisible(); }));
        (widget->*c.mSet)(false);
        QCoreApplication::processEvents();
        const QList<QQuickItem *> switches = ShownSwitches(grid);
        ASSERT_FALSE(switches.isEmpty());
        for (QQuickItem *item : switches)
            EXPECT_FALSE(item->isEnabled());
        QList<QQuickItem *> keys;
        CollectItems(switches.first(), QStringLiteral("routingSendKey"), keys);
        ASSERT_EQ(keys.size(), 1);
        // The press lands on a disabled key. The entry starts off, so finding it still off
        // afterwards shows that the touch did not get through.
        Click(keys.first());
        EXPECT_TRUE(keys.first()->property("source").toString().contains(QLatin1String("DISABLED")));
        EXPECT_FALSE(c.mEntries->at(0)->GetSendOn());
        (widget->*c.mSet)(true);
        QCoreApplication::processEvents();
        // The list was collected while the permission was missing, so the very same switch has to
        // become enabled again; it is not enough that a new one is made.
        EXPECT_TRUE(switches.first()->isEnabled());
    }
    // The input grid asks for the routing permission only.
    ClickTab(view, QStringLiteral("Input"));
    // Both other permissions are withdrawn at once and the input switches must stay enabled.
    // Withdrawing the channel assignments permission afterwards is what disables them.
    widget->setHaveDCAAssignmentsPermission(false);
    widget->setHaveMuteGroupAssignmentsPermission(false);
    QCoreApplication::processEvents();
    QQuickItem *inputs = Item(QStringLiteral("groupInputGrid"));
    ASSERT_TRUE(Until([&] { return inputs->isVisible(); }));
    EXPECT_TRUE(ShownSwitches(inputs).first()->isEnabled());
    widget->setHaveChannelAssignmentsPermission(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ShownSwitches(inputs).first()->isEnabled());
}

TEST_P(RoutingGridsQmlTest, ATabChangeMovesTheHelpToTheTabsId)
{
    cRoutingQuickWidget *widget = Make();
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    QQuickItem *group = View("groupLoader");
    ASSERT_NE(group, nullptr);
    struct sCase
    {
        const char *mTab;
        const char *mHelp;
    };
    // Input comes last because the view opens on it: pressed first, it would not be a change of
    // tab.
    for (const sCase &c : {sCase{"FX Return", "RoutingGroup_FXReturnTab"}, sCase{"Mute Group", "RoutingGroup_MuteGroupTab"},
                           sCase{"DCA", "RoutingGroup_DCATab"}, sCase{"Input", "RoutingGroup_InputTab"}})
    {
        ClickTab(group, QString::fromLatin1(c.mTab));
        // The whole list is compared, so the tag of the tab left must be gone as well as the new
        // one set. There is no polling: the help has to be up to date once the press is handled.
        EXPECT_EQ(widget->GetActiveHelpTags(), QStringList{QString::fromLatin1(c.mHelp)}) << c.mTab;
    }

    Select(Channel(DCA_CHANNEL, 0));
    QQuickItem *dca = View("dcaLoader");
    ASSERT_NE(dca, nullptr);
    for (const sCase &c : {sCase{"Aux", "RoutingDCAOrMon_AuxTab"}, sCase{"Matrix", "RoutingDCAOrMon_MatrixTab"},
                           sCase{"FX Send", "RoutingDCAOrMon_FXSendTab"}, sCase{"Input", "RoutingDCAOrMon_InputTab"}})
    {
        ClickTab(dca, QString::fromLatin1(c.mTab));
        EXPECT_EQ(widget->GetActiveHelpTags(), QStringList{QString::fromLatin1(c.mHelp)}) << c.mTab;
    }
}

TEST_P(RoutingGridsQmlTest, TheShellsTabSettingShowsTheGroupViewsDCATab)
{
    cRoutingQuickWidget *widget = Make();
    Select(Channel(MONO_GROUP_CHANNEL, 0));
    QQuickItem *view = View("groupLoader");
    ASSERT_NE(view, nullptr);
    // The view opens on the inputs, which makes the switch to the DCA grid below a real change.
    ASSERT_TRUE(Item(QStringLiteral("groupInputGrid"))->isVisible());
    // The group view's tabs count from 0 as Input, FX Return, DCA and Mute Group, so 2 is the DCA
    // tab. No tab is pressed: the signal alone must move the grid, the active mark, the tab id and
    // the help.
    emit widget->forceTabSettingSignal(4, 2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Item(QStringLiteral("groupDCAGrid"))->isVisible());
    EXPECT_FALSE(Item(QStringLiteral("groupInputGrid"))->isVisible());
    EXPECT_TRUE(Tab(view, QStringLiteral("DCA"))->property("active").toBool());
    EXPECT_FALSE(Tab(view, QStringLiteral("Input"))->property("active").toBool());
    EXPECT_EQ(widget->groupTabId(), 2);
    EXPECT_EQ(widget->GetActiveHelpTags(), QStringList{QStringLiteral("RoutingGroup_DCATab")});
}

// Each view's tab row lists, by tab id, the page its tab shows: pressed,
// a tab's page is the one of the row shown. The DCA and mute group tabs of
// the mix, main and matrix views share one page.
TEST_P(RoutingGridsQmlTest, EachTabOfAViewNamesThePageItShows)
{
    Make();
    struct sView
    {
        eChannelStripType mType;
        const char *mLoader;
        const char *mBar;
    };
    // The mix, main and matrix views use the same name for their tab bar, so the bar is looked up
    // inside the view and must be found exactly once there.
    for (const sView &v : {sView{MONO_AUX_CHANNEL, "mixLoader", "routesInTabBar"},
                           sView{MAIN_CHANNEL, "mainLoader", "routesInTabBar"},
                           sView{STEREO_MATRIX_CHANNEL, "matrixLoader", "routesInTabBar"},
                           sView{INPUT_CHANNEL, "inputLoader", "routesOutTabBar"},
                           sView{MONO_GROUP_CHANNEL, "groupLoader", "groupTabBar"}})
    {
        SCOPED_TRACE(v.mLoader);
        Select(Channel(v.mType, 0));
        QQuickItem *view = View(v.mLoader);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->isVisible());
        QList<QQuickItem *> bars;
        CollectItems(view, QString::fromLatin1(v.mBar), bars);
        ASSERT_EQ(bars.size(), 1);
        const QStringList names = bars.first()->property("tabNameList").toStringList();
        QList<QQuickItem *> pages;
        // The pages are a JavaScript array in a QML property and arrive as a QJSValue, which has
        // to be turned into a variant list before the items can be taken out. An element that is
        // not an item becomes null.
        for (const QVariant &page : bars.first()->property("tabPages").value<QJSValue>().toVariant().toList())
            pages.append(page.value<QQuickItem *>());
        // Names and pages are parallel lists indexed by tab id. Equal sizes and no null page are
        // required before the loop below reads through them.
        ASSERT_EQ(pages.size(), names.size());
        ASSERT_FALSE(pages.contains(nullptr));
        for (int id = 0; id < names.size(); ++id)
        {
            SCOPED_TRACE(names[id].toStdString());
            ClickTab(view, names[id]);
            EXPECT_TRUE(Until([&] { return pages[id]->isVisible(); }));
            // Pages are told apart by pointer and not by id, because two tabs may list the same
            // page. With the DCA tab shown, the mute group tab's entry is that same page and must
            // not be expected to be hidden.
            for (const QQuickItem *other : pages)
                if (other != pages[id])
                    EXPECT_FALSE(other->isVisible()) << other->objectName().toStdString();
        }
    }
}

// At 1.0 the sizes are as written; 1.25 also gives fractions, such as 57.5 for 46, which would
// show up a size that is rounded or not scaled.
INSTANTIATE_TEST_SUITE_P(Scales, RoutingGridsQmlTest, testing::Values(1.0, 1.25));
} // namespace RoutingScreenFixture
