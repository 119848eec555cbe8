// The mix, main and matrix views of the routing screen as the user sees
// and touches them: the tabs and their help, the sources' panels and their
// keys, the follow-main-pan key with its indicators and the locked pans,
// the overview that scrolls the panels, and the matrix's grouping bands.
#include "RoutingScreenFixture.h"

#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "TouchScreen/Forms/Routing/FollowPanSetting.h"
#include "TouchScreen/Forms/Routing/MixGrouping.h"
#include "TouchScreen/Forms/Routing/RoutingModelProxy.h"

#include <cmath>

namespace RoutesInQmlTestDetail
{
using RoutingScreenFixture::CollectItems;
using RoutingScreenFixture::Until;

// Matches come back in the order in which CollectItems appends them. Callers index into this list,
// as in at(0) for the first panel, so they depend on that order.
QList<QQuickItem *> ItemsUnder(QQuickItem *root, const char *name)
{
    QList<QQuickItem *> found;
    CollectItems(root, QString::fromLatin1(name), found);
    return found;
}
// Gives the first match or null. Tests that need the item to exist check for null first, or poll
// until it turns up, because views and panels may still be loading.
QQuickItem *ItemUnder(QQuickItem *root, const char *name)
{
    const QList<QQuickItem *> found = ItemsUnder(root, name);
    return found.isEmpty() ? nullptr : found.first();
}
// Takes the item's own rectangle into scene coordinates, so that two items can be compared
// whatever parents they are nested in.
QRectF SceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Each test calls Make() before any of these helpers, since they work on the fixture's widget.
// Helpers that return a pointer report with EXPECT and return null by hand, because gtest's ASSERT
// macros can only be used in functions returning void.
class RoutesInQmlTest : public RoutingScreenFixture::cRoutingScreenTest
{
protected:
    // The view a loader shows once `channel` is selected, loaded.
    QQuickItem *ShowView(cChannel *channel, const char *loaderName)
    {
        // The selection comes first, as it decides which loader's view is shown.
        Select(channel);
        QQuickItem *loader = Item(QString::fromLatin1(loaderName));
        EXPECT_NE(loader, nullptr) << loaderName;
        if (loader == nullptr)
            return nullptr;
        QQuickItem *view = nullptr;
        // The loader's item is read anew on each poll because it is null until loading is done.
        // Visibility is part of the condition so that tests do not touch a view that exists but is
        // not on screen yet.
        Until([&] {
            view = loader->property("item").value<QQuickItem *>();
            return view != nullptr && view->isVisible();
        });
        return view;
    }
    // The panel loaders of a detail row, in the order of its entries.
    QList<QQuickItem *> PanelLoaders(QQuickItem *detail) const { return ItemsUnder(detail, "detailPanelLoader"); }
    // Null while the loader has nothing loaded, which is normal for an asynchronous loader that
    // has not had its turn.
    static QQuickItem *LoadedPanel(QQuickItem *loader) { return loader->property("item").value<QQuickItem *>(); }
    // The first aux's view and the panel of its first input, loaded (null
    // with a failure when they do not come).
    QQuickItem *FirstInputPanelOfTheFirstAux(QQuickItem *&view)
    {
        // The view goes back through the reference parameter, so a test can also reach items
        // outside the panel, such as the follow-main-pan key.
        view = ShowView(Channel(STEREO_AUX_CHANNEL, 0), "mixLoader");
        EXPECT_NE(view, nullptr);
        if (view == nullptr)
            return nullptr;
        QQuickItem *detail = nullptr;
        // The assignment inside the condition keeps the pointer from the poll that succeeded, so
        // no second search is needed. The same pattern is used throughout these tests.
        EXPECT_TRUE(Until([&] { return (detail = ItemUnder(view, "inputsDetail")) != nullptr; }));
        if (detail == nullptr)
            return nullptr;
        // No wait is needed here: panels near the visible part are loaded synchronously, and the
        // first one is near it as long as the detail is not scrolled.
        QQuickItem *panel = LoadedPanel(PanelLoaders(detail).at(0));
        EXPECT_NE(panel, nullptr);
        return panel;
    }

    // Sends the press to the widget and runs the event loop once, so that what the press set off
    // is done before the caller reads any property. MoveTo and Release do the same. A press must
    // be paired with a Release at the end of the gesture.
    void Press(const QPoint &at)
    {
        QTest::mousePress(mWidget.get(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    // A move with the button held (the test library's widget move only
    // sets the cursor).
    void MoveTo(const QPoint &at)
    {
        // A move has no button of its own, hence NoButton as the cause, while LeftButton is given
        // as held. Without the held button the items would take it for a hover and not for a drag.
        QMouseEvent move(QEvent::MouseMove, at, mWidget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(mWidget.get(), &move);
        QCoreApplication::processEvents();
    }
    // Ends the gesture that Press began. The position should be that of the last move, or the
    // release itself adds a further step.
    void Release(const QPoint &at)
    {
        QTest::mouseRelease(mWidget.get(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    // A finger's drag in steps from `from` by `dx`.
    void Drag(const QPoint &from, int dx)
    {
        // The offset is multiplied before it is divided, so the fourth step lands on dx exactly:
        // 20 gives 5, 10, 15, 20 and -20 gives the same steps to the left. Dividing first would
        // lose the remainder for a dx that is not a multiple of four.
        Press(from);
        for (int step = 1; step <= 4; ++step)
            MoveTo(from + QPoint(dx * step / 4, 0));
        Release(from + QPoint(dx, 0));
    }
    // The current channel follows the main's pan once the rack's list says so.
    void FollowCurrentMix(cRoutingQuickWidget *widget, const sChannelStripKey &key)
    {
        // The list may still be empty after the view is up. A failed ASSERT leaves only this
        // helper, and the calling test goes on to its own checks.
        ASSERT_TRUE(Until([&] { return widget->GetFollowPanSettingsModel()->count() > 0; }));
        // Only the settings with the given key are changed; the others go into the apply as they
        // are. The key has to be that of the selected channel, because the last check asks about
        // the current channel.
        for (cFollowPanSetting *setting : widget->GetFollowPanSettingsModel()->toList())
            if (setting->GetChannelStripKey() == key)
                setting->setFollow(true);
        widget->followPanSettingsApply();
        QCoreApplication::processEvents();
        ASSERT_TRUE(widget->currentChannelFollowPan());
    }
};

TEST_F(RoutesInQmlTest, AnAuxShowsTheMixViewWithItsFiveTabs)
{
    Make();
    QQuickItem *view = ShowView(Channel(MONO_AUX_CHANNEL, 0), "mixLoader");
    ASSERT_NE(view, nullptr);
    QStringList names;
    // Only the texts inside the tab bar are gathered, so other labels of the view do not count.
    // Comparing the lists checks the order of the tabs as well as their names.
    for (QQuickItem *text : ItemsUnder(ItemUnder(view, "routesInTabBar"), "tabNameText"))
        names.append(text->property("text").toString());
    EXPECT_EQ(names, (QStringList{QStringLiteral("Input"), QStringLiteral("FX Return"), QStringLiteral("Group"),
                                  QStringLiteral("DCA"), QStringLiteral("Mute Group")}));
    // Tab ids count from 0 in the order of the names, so a mix opens on its inputs.
    EXPECT_EQ(view->property("tabId").toInt(), 0);
}

TEST_F(RoutesInQmlTest, TheInputPanelsNearTheVisiblePartAreMadeAtOnceAndEveryInputGetsOne)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowView(Channel(MONO_AUX_CHANNEL, 0), "mixLoader");
    ASSERT_NE(view, nullptr);
    QQuickItem *detail = nullptr;
    ASSERT_TRUE(Until([&] { return (detail = ItemUnder(view, "inputsDetail")) != nullptr; }));
    const auto *inputs = widget->GetInputsIn(cRoutingType::Mix);
    // Index 19 has to exist for the range checked below, and at least one panel has to lie beyond
    // it to show that far panels load asynchronously.
    ASSERT_GT(inputs->count(), 20);
    QList<QQuickItem *> loaders = PanelLoaders(detail);
    ASSERT_EQ(loaders.size(), inputs->count());

    // Scrolled to panel 12: panels 11 to 19 are there at once, the rest
    // come in the background.
    const double panelWidth = 110 * mScale;
    // Panel i starts at i times the panel width, so at scale 1 this is 12 * 110 = 1320 and panel
    // 12 stands at the left edge.
    detail->setProperty("contentX", 12 * panelWidth);
    // The event loop does not run between the scroll and these checks. A near panel that was still
    // loading in the background would therefore be found missing.
    for (int i = 0; i < loaders.size(); ++i)
    {
        const bool near = i >= 11 && i <= 19;
        EXPECT_EQ(loaders[i]->property("asynchronous").toBool(), !near) << i;
        if (near)
            EXPECT_NE(LoadedPanel(loaders[i]), nullptr) << "panel " << i << " was not made at once";
    }
    // Only now is the event loop given time, so that the panels left to the background can be
    // finished.
    ASSERT_TRUE(Until([&] {
        return std::all_of(loaders.begin(), loaders.end(), [](QQuickItem *l) { return LoadedPanel(l) != nullptr; });
    }));
    EXPECT_EQ(ItemsUnder(detail, "vRoutingPanel").size(), inputs->count());
    // The first panel, the one scrolled to and the last one stand for the rest. Comparing the
    // object pointer shows that panel i is tied to entry i itself and not to another entry of the
    // same name.
    for (int i : {0, 12, inputs->count() - 1})
    {
        QQuickItem *panel = LoadedPanel(loaders[i]);
        EXPECT_EQ(panel->property("sendData").value<QObject *>(), inputs->at(i)) << i;
        EXPECT_EQ(ItemUnder(panel, "panelName")->property("text").toString(), inputs->at(i)->name()) << i;
    }
}

TEST_F(RoutesInQmlTest, ThePanelsOnKeyTurnsItsSendOnAndOff)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowView(Channel(MONO_AUX_CHANNEL, 0), "mixLoader");
    ASSERT_NE(view, nullptr);
    QQuickItem *detail = nullptr;
    ASSERT_TRUE(Until([&] { return (detail = ItemUnder(view, "inputsDetail")) != nullptr; }));
    // Entry and panel are taken by the same index, 1, which relies on the panels following the
    // order of the model.
    cRoutingSendData *entry = widget->GetInputsIn(cRoutingType::Mix)->at(1);
    QQuickItem *panel = LoadedPanel(PanelLoaders(detail).at(1));
    ASSERT_NE(panel, nullptr);
    QQuickItem *key = ItemUnder(panel, "sendOnButton");
    ASSERT_NE(key, nullptr);
    // Two rounds cover both directions whatever state the send starts in, and leave it as it was
    // found.
    for (int i = 0; i < 2; ++i)
    {
        const bool before = entry->GetSendOn();
        EXPECT_EQ(key->property("text").toString(), before ? QStringLiteral("On") : QStringLiteral("Off"));
        Click(key);
        // The click is followed to the entry first and to the key second, as the key shows the
        // entry's state. The next round reads the key's text without waiting, so the wait for the
        // key's "on" has to come before it.
        ASSERT_TRUE(Until([&] { return entry->GetSendOn() != before; })) << "click " << i;
        EXPECT_TRUE(Until([&] { return key->property("on").toBool() == !before; }));
    }
}

TEST_F(RoutesInQmlTest, TheFollowIndicatorsShowForAStereoMixOnlyAndLightWhenItFollows)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowView(Channel(MONO_AUX_CHANNEL, 0), "mixLoader");
    ASSERT_NE(view, nullptr);
    // The indicators exist for a mono mix too and are merely hidden, so finding them proves
    // nothing and their visibility is what is checked.
    QQuickItem *follow = ItemUnder(view, "followIndicator");
    QQuickItem *invert = ItemUnder(view, "invertIndicator");
    ASSERT_NE(follow, nullptr);
    ASSERT_NE(invert, nullptr);
    EXPECT_FALSE(follow->isVisible());
    EXPECT_FALSE(invert->isVisible());

    // Both kinds of aux are shown by the same loader, and the item pointers found for the mono aux
    // are used again here. This holds only as long as the view is not rebuilt on a change of
    // channel.
    Select(Channel(STEREO_AUX_CHANNEL, 0));
    ASSERT_TRUE(Until([&] { return follow->isVisible() && invert->isVisible(); }));
    const QColor grey(128, 128, 128);
    const QColor green(0, 163, 125);
    // Grey before the follow is set makes sure that the green seen afterwards comes from the
    // setting.
    EXPECT_EQ(follow->property("color").value<QColor>(), grey);
    FollowCurrentMix(widget, sChannelStripKey{STEREO_AUX_CHANNEL, 0});
    EXPECT_TRUE(Until([&] { return follow->property("color").value<QColor>() == green; }));
    // Following does not imply inverting, so the second indicator has to stay grey.
    EXPECT_EQ(invert->property("color").value<QColor>(), grey);
    // As drawn: the middle of the lit "F" box is green at its edge.
    const QImage image = Grab();
    // Two scaled pixels in from the left edge at half height: for a box of 20 at scale 1 that is
    // the point (2, 10), inside the box but clear of the letter in its middle.
    const QPointF corner = follow->mapToScene(QPointF(2 * mScale, follow->height() / 2));
    EXPECT_EQ(QColor(image.pixel(corner.toPoint())), green);
}

TEST_F(RoutesInQmlTest, AFollowingMixCoversItsSourcesPansAndATouchThereMovesNothing)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowView(Channel(STEREO_AUX_CHANNEL, 0), "mixLoader");
    ASSERT_NE(view, nullptr);
    QQuickItem *detail = nullptr;
    ASSERT_TRUE(Until([&] { return (detail = ItemUnder(view, "inputsDetail")) != nullptr; }));
    cRoutingSendData *entry = widget->GetInputsIn(cRoutingType::Mix)->at(0);
    // The cast gives null if the back end is of another type, which the check below turns into a
    // clear failure instead of a crash.
    auto *pan = qobject_cast<cQMLContinuousControllerBackend *>(entry->GetPanBackend());
    ASSERT_NE(pan, nullptr);
    QQuickItem *panel = LoadedPanel(PanelLoaders(detail).at(0));
    ASSERT_NE(panel, nullptr);
    QQuickItem *panControl = nullptr;
    ASSERT_TRUE(Until([&] { return (panControl = ItemUnder(panel, "panControl")) != nullptr; }));
    QQuickItem *cover = ItemUnder(panel, "panCover");
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->isVisible());

    // Free: a sideways drag turns the pan.
    const double free = pan->GetValue();
    // This drag proves that the gesture reaches the pan at all. Without it the locked case below
    // would also pass for a drag that misses the control.
    Drag(CentreOf(panControl), 20);
    ASSERT_TRUE(Until([&] { return std::abs(pan->GetValue() - free) > 1e-6; })) << "a drag did not reach the pan";

    FollowCurrentMix(widget, sChannelStripKey{STEREO_AUX_CHANNEL, 0});
    ASSERT_TRUE(Until([&] { return cover->isVisible(); }));
    // The whole control has to lie under the cover, or a touch at an uncovered edge would still
    // turn the pan.
    EXPECT_TRUE(SceneRect(cover).contains(SceneRect(panControl)));
    // Read only once the cover is there, so that a change made by the switch to following is not
    // mistaken for the effect of the drag.
    const double locked = pan->GetValue();
    // The drag goes the other way from the first one. Had that one brought the pan to its end, a
    // second drag in the same direction would move nothing even without a cover.
    Drag(CentreOf(panControl), -20);
    EXPECT_DOUBLE_EQ(pan->GetValue(), locked);
}

// A source's send pan into an aux wears the aux's rim.
TEST_F(RoutesInQmlTest, ASendPanIntoAnAuxAsksForTheAuxRim)
{
    Make();
    QQuickItem *view = nullptr;
    QQuickItem *panel = FirstInputPanelOfTheFirstAux(view);
    ASSERT_NE(panel, nullptr);
    QQuickItem *panControl = nullptr;
    ASSERT_TRUE(Until([&] { return (panControl = ItemUnder(panel, "panControl")) != nullptr; }));
    // The check is on the image's source, that is, on which picture is requested from the image
    // provider, and not on what is drawn.
    EXPECT_EQ(panControl->property("panBaseImage").value<QObject *>()->property("source").toString(),
              QStringLiteral("image://graphicsfactory/PAN_INACTIVE_AUX"));
}

// Both cases take away a divisor of the sum that toDetail uses in the next test: a width of 0
// makes the ratio 0, and without inputs the count is 0. An unguarded division would put infinity
// or NaN into contentX, hence the check for a finite value.
TEST_F(RoutesInQmlTest, APressOnTheOverviewBeforeTheDetailIsLaidOutMovesNothing)
{
    Make();
    QQuickItem *view = ShowView(Channel(MONO_AUX_CHANNEL, 0), "mixLoader");
    ASSERT_NE(view, nullptr);
    QQuickItem *detail = nullptr;
    QQuickItem *area = nullptr;
    ASSERT_TRUE(Until([&] {
        detail = ItemUnder(view, "inputsDetail");
        area = ItemUnder(view, "inputsOverviewTouchArea");
        return detail != nullptr && area != nullptr;
    }));
    struct sCase
    {
        const char *mName;
        std::function<void()> mUnlay;
    };
    // The cases run in this order on one view, and the test does not put the width back in
    // between.
    const sCase cases[] = {
        {"detail of no width", [&] { detail->setWidth(0); }},
        {"no inputs", [&] { view->setProperty("inputsModel", QVariant::fromValue<QObject *>(nullptr)); }},
    };
    for (const sCase &c : cases)
    {
        c.mUnlay();
        QCoreApplication::processEvents();
        // One point in each half of the area's height, since the overview runs over two rows and
        // the lower one adds the upper row's length to its x.
        for (const QPointF &at : {QPointF(0.3, 0.25), QPointF(0.6, 0.75)})
        {
            const QPoint point = area->mapToScene(QPointF(area->width() * at.x(), area->height() * at.y())).toPoint();
            Press(point);
            Release(point);
            const double x = detail->property("contentX").toDouble();
            EXPECT_TRUE(std::isfinite(x)) << c.mName;
            EXPECT_DOUBLE_EQ(x, 0.0) << c.mName;
        }
    }
}

TEST_F(RoutesInQmlTest, APressOnTheOverviewCentresTheDetailThereAndADragInsideKeepsItsHold)
{
    Make();
    QQuickItem *view = ShowView(Channel(MONO_AUX_CHANNEL, 0), "mixLoader");
    ASSERT_NE(view, nullptr);
    QQuickItem *detail = nullptr;
    QQuickItem *area = nullptr;
    // A content width above 0 is part of the wait because the ratio below is divided by it and is
    // itself a divisor.
    ASSERT_TRUE(Until([&] {
        detail = ItemUnder(view, "inputsDetail");
        area = ItemUnder(view, "inputsOverviewTouchArea");
        return detail != nullptr && area != nullptr && detail->property("contentWidth").toDouble() > 0;
    }));
    const double count = detail->property("count").toDouble();
    const double visible = detail->width();
    const double content = detail->property("contentWidth").toDouble();
    const double ratio = visible / content;
    // The furthest the detail can scroll: with a content of 7040 and a width of 1000 it is 6040.
    const double most = content - visible;
    // Turns a distance on the overview into one on the detail. With 64 inputs, a content of 7040
    // and a visible width of 1000, 10 pixels give 10 * 128 / 64 = 20, divided by 2 * 1000 / 7040,
    // which is 704 / 10 = 70.4.
    auto toDetail = [&](double px) { return px * 128 / count / (2 * ratio); };

    // Lower half: the rows run on, so the x counts from the upper row's end.
    const double x = area->width() * 0.1;
    // Half the visible width is taken off so that the touched spot ends up in the middle of the
    // detail. The result has to lie strictly between the two ends, or clamping would hide a wrong
    // sum.
    const double expected = toDetail(area->width() + x) - visible / 2;
    ASSERT_GT(expected, 0.0);
    ASSERT_LT(expected, most);
    const QPoint lower = area->mapToScene(QPointF(x, area->height() * 0.75)).toPoint();
    Press(lower);
    Release(lower);
    const double centred = detail->property("contentX").toDouble();
    // The position is worked out again from the point actually pressed, because toPoint rounds to
    // whole pixels. Even half a pixel on the overview would be far more than the tolerance on the
    // detail.
    EXPECT_NEAR(centred, toDetail(area->width() + lower.x() - area->mapToScene(QPointF(0, 0)).x()) - visible / 2, 1e-6);

    // The frame shows where the detail is; a drag that starts in it moves
    // the detail by as much as the finger, not to the finger.
    QList<QQuickItem *> frames;
    // Hidden frames are left out, as a press at the middle of one would land outside the part that
    // is shown and centre the detail there.
    for (QQuickItem *frame : ItemsUnder(view, "viewPortFrame"))
        if (frame->isVisible())
            frames.append(frame);
    ASSERT_FALSE(frames.isEmpty());
    QQuickItem *frame = frames.last();
    const QPoint inFrame = CentreOf(frame);
    if (toDetail(0) + centred > most) // keep the drag short of the end
        return;
    Press(inFrame);
    EXPECT_NEAR(detail->property("contentX").toDouble(), centred, 1e-6) << "a press in the frame moved the detail";
    // The offsets count from the point of the press and not from the previous move. The detail
    // therefore ends 12 overview pixels further on, not 4 + 8 + 12 = 24.
    for (int dx : {4, 8, 12})
        MoveTo(inFrame + QPoint(dx, 0));
    Release(inFrame + QPoint(12, 0));
    EXPECT_NEAR(detail->property("contentX").toDouble(), std::min(most, centred + toDetail(12)), 1e-6);
}

TEST_F(RoutesInQmlTest, TheFXReturnAndGroupTabsShowTheirEntriesAndTheirStripScrollsThem)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowView(Channel(MONO_AUX_CHANNEL, 0), "mixLoader");
    ASSERT_NE(view, nullptr);
    // The FX returns come through the proxy that leaves out those not in use.
    QList<QObject *> fxReturns;
    // A proxy row is not a row of the list behind it once entries are left out, so each row is
    // mapped to its source before the entry is fetched.
    const cRoutingModelProxy *proxy = widget->GetFXReturnsInProxy(cRoutingType::Mix);
    for (int row = 0; row < proxy->rowCount(); ++row)
        fxReturns.append(widget->GetFXReturnsIn(cRoutingType::Mix)->at(proxy->mapToSource(proxy->index(row, 0)).row()));
    QList<QObject *> groups;
    for (cRoutingSendData *entry : widget->GetGroupsIn(cRoutingType::Mix)->toList())
        groups.append(entry);
    struct sCase
    {
        int mTab;
        const char *mDetail;
        const char *mOverview;
        QList<QObject *> mEntries;
    };
    ASSERT_GT(groups.size(), 1);
    for (const sCase &c : {sCase{1, "fxReturnsDetail", "fxReturnsOverview", fxReturns},
                           sCase{2, "groupsDetail", "groupsOverview", groups}})
    {
        // The tab is set on the view directly, as what counts here is its content; clicks on the
        // tabs have their own test.
        view->setProperty("tabId", c.mTab);
        QQuickItem *detail = nullptr;
        QQuickItem *overview = nullptr;
        // Detail and overview are looked up on each poll because the tab's items may not exist
        // yet. The number of loaders is compared first, since all_of is true for an empty list and
        // would end the wait too soon.
        ASSERT_TRUE(Until([&] {
            detail = ItemUnder(view, c.mDetail);
            overview = ItemUnder(view, c.mOverview);
            const QList<QQuickItem *> loaders = detail ? PanelLoaders(detail) : QList<QQuickItem *>();
            return overview != nullptr && loaders.size() == c.mEntries.size()
                   && std::all_of(loaders.begin(), loaders.end(), [](QQuickItem *l) { return LoadedPanel(l); });
        })) << c.mDetail;
        EXPECT_EQ(ItemsUnder(overview, "overviewBar").size(), c.mEntries.size()) << c.mOverview;
        // Without FX units in use no FX return is shown.
        if (c.mEntries.isEmpty())
            continue;
        // From here on there is at least one entry, which first() and last() below require.
        const QList<QQuickItem *> loaders = PanelLoaders(detail);
        for (int i = 0; i < loaders.size(); ++i)
            EXPECT_EQ(LoadedPanel(loaders[i])->property("sendData").value<QObject *>(), c.mEntries[i]) << c.mDetail << i;
        // The first and the last bar are numbered.
        const QList<QQuickItem *> numbers = ItemsUnder(overview, "overviewNumber");
        ASSERT_EQ(numbers.size(), c.mEntries.size());
        EXPECT_TRUE(numbers.first()->isVisible()) << c.mOverview;
        EXPECT_TRUE(numbers.last()->isVisible()) << c.mOverview;
        // The bar shows the entry's own number, which need not be its place in the list plus one
        // when entries before it are left out.
        EXPECT_EQ(numbers.last()->property("text").toString(),
                  QString::number(c.mEntries.last()->property("number").toInt()));

        // A press at the last bar scrolls the detail to its end (or leaves
        // it where it is when all fit).
        const double most = std::max(0.0, detail->property("contentWidth").toDouble() - detail->width());
        const QList<QQuickItem *> bars = ItemsUnder(overview, "overviewBar");
        const QPoint last = CentreOf(bars.last());
        Press(last);
        Release(last);
        EXPECT_NEAR(detail->property("contentX").toDouble(), most, 1e-6) << c.mDetail;
    }
}

TEST_F(RoutesInQmlTest, WithoutTheRoutingPermissionTheKeysAreDisabled)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = nullptr;
    QQuickItem *panel = FirstInputPanelOfTheFirstAux(view);
    ASSERT_NE(panel, nullptr);
    const QList<QQuickItem *> keys = {ItemUnder(panel, "sendOnButton"), ItemUnder(panel, "prePostButton"),
                                      ItemUnder(view, "followMainPanButton")};
    // The keys have to be enabled to begin with, otherwise finding them disabled later would not
    // show that the permission is the cause.
    for (QQuickItem *key : keys)
    {
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(key->isEnabled()) << key->objectName().toStdString();
    }
    widget->setHaveChannelAssignmentsPermission(false);
    QCoreApplication::processEvents();
    for (QQuickItem *key : keys)
        EXPECT_FALSE(key->isEnabled()) << key->objectName().toStdString();
    // Entry 0 belongs to the first panel, whose key is keys[0], so this is the send that the click
    // would switch if it got through.
    cRoutingSendData *entry = widget->GetInputsIn(cRoutingType::Mix)->at(0);
    const bool before = entry->GetSendOn();
    Click(keys[0]);
    EXPECT_EQ(entry->GetSendOn(), before);
}

TEST_F(RoutesInQmlTest, ATabChangeSetsThatTabsHelpAndTellsTheBackEnd)
{
    cRoutingQuickWidget *widget = Make();
    struct sCase
    {
        eChannelStripType mType;
        const char *mLoader;
        const char *mTab;
        QString mHelp;
        std::function<int()> mStoredTab;
    };
    // Each view keeps its tab in a separate property of the widget, so every case brings its own
    // reader. The readers refer to the local widget pointer and must not outlive the test.
    const sCase cases[] = {
        {MONO_AUX_CHANNEL, "mixLoader", "FX Return", QStringLiteral("RoutingMix_FXReturnTab"),
         [&] { return widget->routesInTabId(); }},
        {MAIN_CHANNEL, "mainLoader", "Mute Group", QStringLiteral("RoutingMain_MuteGroupTab"),
         [&] { return widget->mainRoutesInTabId(); }},
        {STEREO_MATRIX_CHANNEL, "matrixLoader", "DCA", QStringLiteral("RoutingMatrix_DCATab"),
         [&] { return widget->matrixTabId(); }},
    };
    // The position in this list is the tab id: FX Return is 1, DCA 3 and Mute Group 4. The third
    // name is left empty because it differs between the views, Group for a mix and Mixes for a
    // matrix, and no case uses it.
    const QStringList tabs = {QStringLiteral("Input"), QStringLiteral("FX Return"), QString(), QStringLiteral("DCA"),
                              QStringLiteral("Mute Group")};
    for (const sCase &c : cases)
    {
        QQuickItem *view = ShowView(Channel(c.mType, 0), c.mLoader);
        ASSERT_NE(view, nullptr) << c.mLoader;
        // The temporary string lives until the end of the whole statement, so the pointer from
        // c_str() stays valid during the search.
        QQuickItem *tab = ItemUnder(view, (std::string("tab_") + c.mTab).c_str());
        ASSERT_NE(tab, nullptr) << c.mTab;
        Click(tab);
        // The whole list is compared, so a help tag left over from the previous tab or view makes
        // this fail.
        EXPECT_TRUE(Until([&] { return widget->GetActiveHelpTags() == QStringList{c.mHelp}; }))
            << c.mLoader << ": " << widget->GetActiveHelpTags().join(',').toStdString();
        // The view's own tab and the one stored in the widget are both checked, since a click
        // could change one without the other.
        EXPECT_EQ(view->property("tabId").toInt(), tabs.indexOf(QString::fromLatin1(c.mTab))) << c.mLoader;
        EXPECT_EQ(c.mStoredTab(), view->property("tabId").toInt()) << c.mLoader;
    }
}

TEST_F(RoutesInQmlTest, TheDCAAndMuteGroupTabsShowAGridOfEightAcross)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowView(Channel(MONO_AUX_CHANNEL, 0), "mixLoader");
    ASSERT_NE(view, nullptr);
    struct sCase
    {
        int mTab;
        const char *mGrid;
        int mCount;
        bool mRedLED;
    };
    // The expected number of switches is read from the models, so the test does not depend on how
    // many DCAs and mute groups there are. Only the mute groups ask for the red LED.
    for (const sCase &c : {sCase{3, "dcaGrid", widget->GetDCAs()->count(), false},
                           sCase{4, "muteGroupGrid", widget->GetMuteGroups()->count(), true}})
    {
        view->setProperty("tabId", c.mTab);
        QQuickItem *grid = nullptr;
        ASSERT_TRUE(Until([&] { return (grid = ItemUnder(view, c.mGrid)) != nullptr; })) << c.mGrid;
        const QList<QQuickItem *> switches = ItemsUnder(grid, "routingSwitch");
        ASSERT_EQ(switches.size(), c.mCount) << c.mGrid;
        // The grid places its switches when the frame is drawn.
        Grab();
        // Must come before the access to switches[7], which is the last one in the first row.
        ASSERT_GE(switches.size(), 8) << c.mGrid;
        EXPECT_EQ(switches[0]->property("showRedLED").toBool(), c.mRedLED);
        EXPECT_DOUBLE_EQ(switches[0]->width(), 64.0);
        EXPECT_DOUBLE_EQ(switches[0]->height(), 62.0);
        EXPECT_DOUBLE_EQ(switches[7]->y(), switches[0]->y()) << "eight to a row";
        // Seven switches of 64 with a gap of 4 after each come before it: 7 * 68 = 476.
        EXPECT_DOUBLE_EQ(switches[7]->x(), 7 * (64.0 + 4));
        if (switches.size() > 8)
            EXPECT_DOUBLE_EQ(switches[8]->y(), switches[0]->height() + 4) << "eight to a row";
        // The entry is fetched again from the model that belongs to the tab, and its place 0
        // matches the first switch.
        cRoutingSendData *entry = (c.mTab == 3 ? widget->GetDCAs() : widget->GetMuteGroups())->at(0);
        const bool before = entry->GetSendOn();
        Click(ItemUnder(switches[0], "routingSendKey"));
        EXPECT_TRUE(Until([&] { return entry->GetSendOn() != before; })) << c.mGrid;
    }
}

TEST_F(RoutesInQmlTest, TheMatrixViewOpensOnItsMixesOverBandsOfTheirKinds)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowView(Channel(STEREO_MATRIX_CHANNEL, 0), "matrixLoader");
    ASSERT_NE(view, nullptr);
    // Unlike the mix view, which opens on tab 0, the matrix view opens on its third tab.
    EXPECT_EQ(view->property("tabId").toInt(), 2);
    QQuickItem *mixesTab = ItemUnder(view, "tab_Mixes");
    ASSERT_NE(mixesTab, nullptr);
    EXPECT_TRUE(mixesTab->property("active").toBool());

    const auto *groupings = widget->GetGroupings(cRoutingType::Matrix);
    ASSERT_GE(groupings->count(), 2);
    QList<QQuickItem *> bands;
    // The bands are compared with the groupings by index below, so their number has to match
    // first.
    ASSERT_TRUE(Until([&] { return (bands = ItemsUnder(view, "groupingBand")).size() == groupings->count(); }));
    QQuickItem *row = ItemUnder(view, "mixesOverview");
    ASSERT_NE(row, nullptr);
    const double barWidth = row->property("channelWidth").toDouble();
    ASSERT_GT(barWidth, 0.0);
    const QImage image = Grab();
    for (int i = 0; i < bands.size(); ++i)
    {
        const cMixGrouping *grouping = groupings->at(i);
        // A band spans the bars of its mixes: a grouping of 8 with bars 12 wide takes 96. Together
        // with the next check, which puts each band at the end of the one before, this keeps the
        // bands in line with the bars.
        EXPECT_DOUBLE_EQ(bands[i]->width(), grouping->number() * barWidth) << i;
        if (i > 0)
            EXPECT_DOUBLE_EQ(bands[i]->x(), bands[i - 1]->x() + bands[i - 1]->width()) << i;
        // The label strip's corner, clear of its text.
        QQuickItem *strip = ItemUnder(bands[i], "groupingLabelStrip");
        EXPECT_DOUBLE_EQ(strip->height(), 20.0);
        // One pixel from the left and two from the bottom, which is (1, 18) in a strip 20 high.
        const QPoint corner = strip->mapToScene(QPointF(1, strip->height() - 2)).toPoint();
        // The shades alternate so that neighbouring bands can be told apart: the first, third and
        // so on are black, the others dark grey.
        EXPECT_EQ(QColor(image.pixel(corner)), i % 2 == 0 ? QColor(0, 0, 0) : QColor(32, 32, 32)) << i;
    }
    // The widest band has room for its name.
    int widest = 0;
    // The search starts at 1 because band 0 is the first candidate. Only a larger number replaces
    // it, so of equally wide bands the first is taken.
    for (int i = 1; i < groupings->count(); ++i)
        if (groupings->at(i)->number() > groupings->at(widest)->number())
            widest = i;
    EXPECT_EQ(ItemUnder(bands[widest], "groupingLabel")->property("text").toString(), groupings->at(widest)->name());

    // A strip of a pixel a bar: no name fits, each band shows its capitals.
    row->setWidth(36 + row->property("count").toDouble());
    QCoreApplication::processEvents();
    for (int i = 0; i < bands.size(); ++i)
    {
        // Only the letters A to Z are kept, in their order; small letters, digits and spaces drop
        // out. A name such as "Stereo Aux 2" would be cut to "SA".
        QString capitals;
        for (QChar c : groupings->at(i)->name())
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                capitals.append(c);
        EXPECT_EQ(ItemUnder(bands[i], "groupingLabel")->property("text").toString(), capitals) << i;
    }
}

// A parameterized suite needs a fixture of its own. It does not inherit the helpers of
// RoutesInQmlTest, so the test below waits for the view and reads the loaders' items itself.
class RoutesInScaledQmlTest : public RoutingScreenFixture::cScaledRoutingScreenTest
{
};

TEST_P(RoutesInScaledQmlTest, TheViewsPartsTakeTheirSizesAtTheScale)
{
    Make();
    Select(Channel(STEREO_AUX_CHANNEL, 0));
    QQuickItem *loader = Item(QStringLiteral("mixLoader"));
    QQuickItem *view = nullptr;
    ASSERT_TRUE(Until([&] { return (view = loader->property("item").value<QQuickItem *>()) != nullptr; }));
    QQuickItem *detail = nullptr;
    ASSERT_TRUE(Until([&] { return (detail = ItemUnder(view, "inputsDetail")) != nullptr; }));
    // The expected sizes are the design's sizes times this factor. At 1.25 a width of 150 becomes
    // 187.5, so sizes are compared as doubles and not as rounded pixels.
    const double s = mScale;

    QQuickItem *button = ItemUnder(view, "followMainPanButton");
    ASSERT_NE(button, nullptr);
    EXPECT_DOUBLE_EQ(button->width(), 150 * s);
    EXPECT_DOUBLE_EQ(button->height(), 30 * s);
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Follow Main Pan"));
    EXPECT_DOUBLE_EQ(ItemUnder(view, "followPanRow")->x(), 500 * s);
    for (const char *name : {"followIndicator", "invertIndicator"})
    {
        EXPECT_DOUBLE_EQ(ItemUnder(view, name)->width(), 20 * s) << name;
        EXPECT_DOUBLE_EQ(ItemUnder(view, name)->height(), 20 * s) << name;
    }
    // The upper part: half the height and 41 more.
    QQuickItem *panel = ItemUnder(view, "overviewPanel");
    // For a view 600 high at scale 1.25 the border lies at 300 + 51.25 = 351.25. The detail has to
    // begin at that same height, so that the two parts neither overlap nor leave a gap.
    EXPECT_DOUBLE_EQ(panel->y() + panel->height(), view->height() / 2 + 41 * s);
    EXPECT_DOUBLE_EQ(detail->y(), view->height() / 2 + 41 * s);

    const QList<QQuickItem *> loaders = ItemsUnder(detail, "detailPanelLoader");
    ASSERT_GE(loaders.size(), 2);
    QQuickItem *first = loaders[0]->property("item").value<QQuickItem *>();
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->width(), 110 * s);
    EXPECT_DOUBLE_EQ(first->height(), 210 * s);
    // The distance between two panels equals the width of one, so they stand side by side without
    // spacing. The scrolling test relies on this when it reckons contentX from the panel's index.
    EXPECT_DOUBLE_EQ(loaders[1]->x() - loaders[0]->x(), 110 * s);
    QQuickItem *rotary = ItemUnder(first, "levelRotary");
    ASSERT_NE(rotary, nullptr);
    EXPECT_DOUBLE_EQ(rotary->property("rotaryWidth").toDouble(), 50 * s);

    // The key opens the follow-main-pan dialog.
    QQuickItem *dialog = Item(QStringLiteral("followPanLoader"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->property("active").toBool());
    Click(button);
    EXPECT_TRUE(Until([&] { return dialog->property("active").toBool(); }));
}

// The test runs once for each value, at the plain size and enlarged by a quarter. A size that is
// not multiplied by the scale passes the first run and fails the second.
INSTANTIATE_TEST_SUITE_P(Scales, RoutesInScaledQmlTest, testing::Values(1.0, 1.25));
} // namespace RoutesInQmlTestDetail
