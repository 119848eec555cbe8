// The input view of the routing screen as the user sees and touches it:
// one panel per destination in the detail and one bar per destination in
// the overview, the on and pre/post keys and the permission they need, the
// bars' colours as drawn, the bands' names, the IP direct out panel (and
// its absence for an FX return), the frame that scrolls the detail, the
// DCA and mute group tabs, and the 5.1 and LCR+ popups: opened from their
// small controls, the 5.1 pad moving the position within the pad, hidden
// with the view and gone with a rebuilt panel.
#include "RoutingScreenFixture.h"

#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "TouchScreen/Forms/Routing/FollowPanSetting.h"
#include "TouchScreen/Forms/Routing/RoutingGroup.h"

#include <QAbstractProxyModel>
#include <QMouseEvent>
#include <QPointer>

#include <cmath>
#include <ostream>
#include <string>

namespace RoutesOutQmlTestDetail
{
using RoutingScreenFixture::CollectItems;
using RoutingScreenFixture::Until;

// Goes through the whole tree under root by object name and returns an empty list when nothing
// carries it. The tests index the result next to Destinations() or the bands, so the order in
// which CollectItems appends matters as much as the number of items.
QList<QQuickItem *> ItemsBelow(QQuickItem *root, const char *name)
{
    QList<QQuickItem *> found;
    CollectItems(root, QString::fromLatin1(name), found);
    return found;
}
// Takes the first match, so a name that occurs once per panel or bar has to be looked up from that
// panel or bar, not from the view. Null means nothing was found; tests assert on it before they go
// on using an item they keep.
QQuickItem *ItemBelow(QQuickItem *root, const char *name)
{
    const QList<QQuickItem *> found = ItemsBelow(root, name);
    return found.isEmpty() ? nullptr : found.first();
}
// A missing item yields a readable placeholder, so a text comparison fails with a clear message
// and does not dereference null.
QString TextOf(QQuickItem *item)
{
    return item != nullptr ? item->property("text").toString() : QStringLiteral("<no item>");
}
// How far apart two colours are, channel by channel.
double Distance(const QColor &a, const QColor &b)
{
    // The straight-line distance in RGB, built from two nested hypot calls; alpha plays no part.
    // For PRE and POST below the differences are 150, 223 and 174, which gives about 320.
    return std::hypot(std::hypot(a.red() - b.red(), a.green() - b.green()), a.blue() - b.blue());
}

const QColor PRE(30, 240, 30);
const QColor POST(180, 17, 204);

// Helpers shared by the cases below. The usual order is Make() for the screen, ShowRoutesOut() for
// the channel, then a wait until the number of panels or bars equals outCount(), because the view
// can be there before its delegates are.
class RoutesOutQmlTest : public RoutingScreenFixture::cRoutingScreenTest
{
protected:
    // The input view once `channel` is selected, built.
    QQuickItem *ShowRoutesOut(cChannel *channel)
    {
        Select(channel);
        QQuickItem *loader = Item(QStringLiteral("inputLoader"));
        // An ASSERT macro returns void and cannot be used in a function that returns an item, so
        // the failure is recorded here and null is handed back; the caller's own ASSERT_NE then
        // ends the test.
        EXPECT_NE(loader, nullptr);
        if (loader == nullptr)
            return nullptr;
        QQuickItem *view = nullptr;
        // The loader's item property is null until its content exists, so it is read again on each
        // try. The lambda writes to view by reference, which leaves the last value read as the
        // result.
        Until([&] {
            view = loader->property("item").value<QQuickItem *>();
            return view != nullptr && view->isVisible();
        });
        return view;
    }
    // The destinations in the order the view shows them.
    QList<cRoutingSendData *> Destinations() const
    {
        QList<cRoutingSendData *> entries;
        for (cRoutingGroup *group : mWidget->GetRoutingDataOut()->toList())
        {
            // A group may hand out its model directly or behind a proxy. The rows walked are those
            // of the outer model, since that is what the view shows.
            QAbstractItemModel *model = group->unwrap();
            for (int row = 0; row < model->rowCount(); ++row)
            {
                // A proxy may order or leave out rows, so row 0 here can be row 3 of the source,
                // for example. The row is mapped first and the entry then read from the source
                // model; without a proxy both are the same.
                auto *proxy = qobject_cast<QAbstractProxyModel *>(model);
                const int sourceRow = proxy != nullptr ? proxy->mapToSource(proxy->index(row, 0)).row() : row;
                QAbstractItemModel *source = proxy != nullptr ? proxy->sourceModel() : model;
                // The cast is unchecked: it relies on the model below at most one proxy being a
                // tRoutingModel. A second proxy layer would need a loop here.
                entries.append(static_cast<cRoutingQuickWidget::tRoutingModel *>(source)->at(sourceRow));
            }
        }
        return entries;
    }

    // Matches by the identity of the send data and not by position, so a test can pick a
    // destination by its features and find its panel wherever it stands. Null when no panel shows
    // the entry.
    static QQuickItem *PanelOf(const QList<QQuickItem *> &panels, const QObject *entry)
    {
        for (QQuickItem *panel : panels)
            if (panel->property("sendData").value<QObject *>() == entry)
                return panel;
        return nullptr;
    }
    // Scrolls the detail so that the panel shows at its top (or as near as
    // the detail goes).
    void ScrollTo(QQuickItem *detail, QQuickItem *panel)
    {
        // Measured against the content item, which moves as a whole when the detail scrolls, so
        // the result does not depend on the current scroll position.
        const QPointF inContent = panel->mapToItem(detail->property("contentItem").value<QQuickItem *>(), QPointF());
        // The furthest the content can scroll, or 0 when it is shorter than the detail. With 20
        // panels of 100 in a detail 600 high this is 1400, so a panel at 1900 ends up lower in the
        // detail and not at its top.
        const double last =
            std::max(0.0, detail->property("contentHeight").toDouble() - detail->height());
        detail->setProperty("contentY", std::min(last, inContent.y()));
        QCoreApplication::processEvents();
    }
    // An item scrolled out of the detail still counts as visible in Qt Quick, so isVisible() would
    // not tell whether a touch can reach it. The centre is compared with the detail's rectangle in
    // scene coordinates instead.
    bool ShownIn(QQuickItem *detail, QQuickItem *item) const
    {
        const QRectF shown = detail->mapRectToScene(QRectF(0, 0, detail->width(), detail->height()));
        return shown.contains(QPointF(CentreOf(item)));
    }

    // Touches go to the widget at a position, not to an item, so the scene itself decides which
    // item receives them. Events are processed at once so that the next line already sees the
    // effect.
    void Press(const QPoint &at)
    {
        QTest::mousePress(mWidget.get(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    // A move with the finger down (QTest's own move only sets the cursor).
    void MoveTo(const QPoint &at)
    {
        // Qt reports no single button for a move; the held button belongs in the buttons argument.
        // Without Qt::LeftButton there, the move would count as hovering and not as part of a
        // drag.
        QMouseEvent move(QEvent::MouseMove, at, mWidget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(mWidget.get(), &move);
        QCoreApplication::processEvents();
    }
    void Release(const QPoint &at)
    {
        QTest::mouseRelease(mWidget.get(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    // A finger's drag in steps from `from` by `by`.
    void Drag(const QPoint &from, const QPoint &by)
    {
        // Multiplying before dividing makes the fourth step land exactly on the end point. A drag
        // by (40, -20) moves through (10, -5), (20, -10), (30, -15) and (40, -20), and the release
        // at that same point adds no further movement.
        Press(from);
        for (int step = 1; step <= 4; ++step)
            MoveTo(from + by * step / 4);
        Release(from + by);
    }
    // The colour drawn at an item's point.
    QColor PixelAt(const QImage &image, const QQuickItem *item, const QPointF &at) const
    {
        // The scene position is used directly as a pixel position, so the image has to have one
        // pixel per scene unit and the point has to lie inside it.
        return QColor(image.pixel(item->mapToScene(at).toPoint()));
    }

    // The 5.1 main mix for the screen made next.
    void UseSurroundMains()
    {
        // The mode is stored first because both following calls are given mMixer: the channels
        // take the new configuration, then the routing refreshes its mix setup from it. Call this
        // before Make(), so that the screen is built with a 5.1 main.
        mMixer.mMainMixMode = MAIN_MIX_MODE_5P1_SURROUND;
        mChannels->NewMixerConfiguration(mMixer, sInputConfigurationSettings(), false);
        mRouting.RefreshMixConfig(mMixer);
    }
};

class cScaledRoutesOutQmlTest : public RoutesOutQmlTest, public testing::WithParamInterface<double>
{
protected:
    // The scale is stored before the inherited set-up runs, so that it is already in place for
    // whatever is built from then on.
    void SetUp() override
    {
        mScale = GetParam();
        RoutesOutQmlTest::SetUp();
    }
};

TEST_P(cScaledRoutesOutQmlTest, AnInputShowsOnePanelAndOneBarPerDestinationInOrder)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowRoutesOut(Channel(INPUT_CHANNEL, 4));
    ASSERT_NE(view, nullptr);
    const int count = widget->outCount();
    ASSERT_GT(count, 4);
    const QList<cRoutingSendData *> destinations = Destinations();
    ASSERT_EQ(destinations.size(), count);
    QList<QQuickItem *> panels;
    // The list is assigned inside the condition, so when the wait succeeds panels holds exactly
    // the items that were counted. On a timeout the message tells how many had appeared.
    ASSERT_TRUE(Until([&] { return (panels = ItemsBelow(view, "routingPanel")).size() == count; }))
        << ItemsBelow(view, "routingPanel").size() << " panels for " << count << " destinations";
    QList<QQuickItem *> bars = ItemsBelow(view, "outSendLevelBar");
    ASSERT_EQ(bars.size(), count);

    QQuickItem *detail = ItemBelow(view, "outDetail");
    ASSERT_NE(detail, nullptr);
    EXPECT_DOUBLE_EQ(detail->property("contentHeight").toDouble(), count * 100 * mScale);
    EXPECT_DOUBLE_EQ(detail->width(), 230 * mScale);
    QQuickItem *overview = ItemBelow(view, "outOverview");
    ASSERT_NE(overview, nullptr);
    // A bar's height is 16 units at most and shrinks when the overview would overflow; 36 units
    // are kept free, 18 of them above the first bar. At scale 1 an overview 516 high leaves 480:
    // 40 destinations get 12 each, while 20 would get 24 and are held at 16.
    const double row = std::min(16 * mScale, (overview->height() - 36 * mScale) / count);
    for (int i = 0; i < count; ++i)
    {
        // Comparing index by index proves the order as well as the content: panel i, bar i and
        // destination i have to be the same send.
        EXPECT_EQ(panels[i]->property("sendData").value<QObject *>(), destinations[i]) << i;
        EXPECT_DOUBLE_EQ(panels[i]->width(), 230 * mScale) << i;
        EXPECT_DOUBLE_EQ(panels[i]->height(), 100 * mScale) << i;
        EXPECT_EQ(bars[i]->property("sendData").value<QObject *>(), destinations[i]) << i;
        EXPECT_DOUBLE_EQ(bars[i]->width(), 190 * mScale) << i;
        // The row height comes from a division, so it is compared with a small tolerance; the
        // fixed sizes around it can be compared as doubles.
        EXPECT_NEAR(bars[i]->height(), row, 1e-9) << i;
        // The bars stand one under the other in the detail's order.
        EXPECT_NEAR(bars[i]->mapToItem(overview, QPointF()).y(), 18 * mScale + i * row, 1e-6) << i;
        EXPECT_NEAR(panels[i]->mapToItem(detail->property("contentItem").value<QQuickItem *>(), QPointF()).y(),
                    i * 100 * mScale, 1e-6)
            << i;
    }
    // The main shows no name, every other destination does.
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(ItemBelow(panels[i], "routingPanelName")->isVisible(), !destinations[i]->isMain()) << i;
}

TEST_P(cScaledRoutesOutQmlTest, TheFrameFollowsTheDetailAndADragOrPressMovesIt)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowRoutesOut(Channel(INPUT_CHANNEL, 0));
    ASSERT_NE(view, nullptr);
    QQuickItem *detail = ItemBelow(view, "outDetail");
    QQuickItem *frame = ItemBelow(view, "outViewPort");
    QQuickItem *overview = ItemBelow(view, "outOverview");
    ASSERT_TRUE(detail != nullptr && frame != nullptr && overview != nullptr);
    const int count = widget->outCount();
    const double row = std::min(16 * mScale, (overview->height() - 36 * mScale) / count);
    const double panel = 100 * mScale;
    // The largest scroll position: the height of all panels less what the detail shows at once.
    // The assertion below makes sure that scrolling by two panels stays within that range.
    const double last = count * panel - detail->height();
    ASSERT_GT(last, 2 * panel) << "the detail has to scroll for this case";

    // The detail's scroll moves the frame by a row per panel.
    detail->setProperty("contentY", 2 * panel);
    QCoreApplication::processEvents();
    // One panel of scroll equals one row in the overview, offset by the 18 units above the first
    // bar. At scale 1 with rows of 12, two panels put the frame at 18 + 24 = 42.
    EXPECT_NEAR(frame->y(), 18 * mScale + 2 * row, 1e-6);
    // The frame covers as many rows as the detail shows panels: a detail 600 high with panels of
    // 100 gives a frame six rows high.
    EXPECT_NEAR(frame->height(), detail->height() / panel * row, 1e-6);

    // A press outside the frame centres it there.
    const double target = 18 * mScale + (count - 1.5) * row; // low in the overview
    detail->setProperty("contentY", 0);
    QCoreApplication::processEvents();
    // The target is the middle of the last row but one. A frame more than three rows high and
    // centred there reaches past the last row, which is what the release further down has to put
    // right.
    const QPoint press = overview->mapToScene(QPointF(overview->width() / 2, target)).toPoint();
    Press(press);
    // The press was rounded to a whole pixel, so the expected centre is worked out from the
    // rounded point and one unit of deviation is allowed.
    EXPECT_NEAR(frame->y() + frame->height() / 2, press.y() - overview->mapToScene(QPointF()).y(), 1.0);
    // ...and on release it comes back to the last row.
    Release(press);
    EXPECT_NEAR(detail->property("contentY").toDouble(), last, 1e-6);

    // A drag inside the frame keeps the grip: up by two rows scrolls up two
    // panels.
    const QPoint grip = frame->mapToScene(QPointF(frame->width() / 2, frame->height() / 2)).toPoint();
    // A drag moves by whole pixels, so the expected scroll uses the rounded distance and not
    // exactly two panels. With rows of 12.6 the drag is 25 pixels, and 25 / 12.6 * 100 gives about
    // 198.4 and not 200.
    Drag(grip, QPoint(0, -qRound(2 * row)));
    EXPECT_NEAR(detail->property("contentY").toDouble(), last - qRound(2 * row) / row * panel, 1.0);
    // A drag past the top ends at the first row.
    Drag(grip, QPoint(0, -qRound(overview->height())));
    // The distance is the overview's full height, far more than the frame can travel upwards, so
    // the position has to stop at exactly 0 and not go negative.
    EXPECT_DOUBLE_EQ(detail->property("contentY").toDouble(), 0.0);
}

TEST_F(RoutesOutQmlTest, TheOnAndPrePostKeysFlipTheirDestination)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowRoutesOut(Channel(INPUT_CHANNEL, 4));
    ASSERT_NE(view, nullptr);
    QList<QQuickItem *> panels;
    ASSERT_TRUE(Until([&] { return (panels = ItemsBelow(view, "routingPanel")).size() == widget->outCount(); }));
    QQuickItem *detail = ItemBelow(view, "outDetail");
    cRoutingSendData *entry = nullptr;
    for (cRoutingSendData *destination : Destinations())
        if (destination->hasPrePost() && entry == nullptr)
            entry = destination;
    ASSERT_NE(entry, nullptr) << "no destination with pre/post";
    QQuickItem *panel = PanelOf(panels, entry);
    ASSERT_NE(panel, nullptr);
    // The keys are clicked by their position on the widget, so the panel has to be scrolled into
    // the detail first; otherwise the click would land on whatever is drawn there. The ShownIn
    // assertion below confirms it.
    ScrollTo(detail, panel);
    QQuickItem *on = ItemBelow(panel, "sendOnButton");
    QQuickItem *prePost = ItemBelow(panel, "prePostButton");
    ASSERT_TRUE(on != nullptr && prePost != nullptr);
    ASSERT_TRUE(ShownIn(detail, on) && ShownIn(detail, prePost));
    EXPECT_TRUE(prePost->isVisible());

    // Two rounds take each key there and back, so both directions are covered whatever state the
    // destination starts in, and it ends as it began.
    for (int i = 0; i < 2; ++i)
    {
        const bool wasOn = entry->GetSendOn();
        EXPECT_EQ(TextOf(on), wasOn ? QStringLiteral("On") : QStringLiteral("Off"));
        Click(on);
        // The click goes from the scene to the send data, so the model is what the wait looks at;
        // the key's own property is then checked to have followed it.
        ASSERT_TRUE(Until([&] { return entry->GetSendOn() != wasOn; })) << "on key, click " << i;
        EXPECT_EQ(on->property("on").toBool(), !wasOn);

        const bool wasPre = entry->GetPrePost();
        EXPECT_EQ(TextOf(prePost), wasPre ? QStringLiteral("Pre") : QStringLiteral("Post"));
        Click(prePost);
        ASSERT_TRUE(Until([&] { return entry->GetPrePost() != wasPre; })) << "pre/post key, click " << i;
        // The two keys stand in the same panel, so this guards against the pre/post click also
        // switching the send.
        EXPECT_EQ(on->property("on").toBool(), entry->GetSendOn()) << "pre/post moved the on key";
    }

    // A destination without pre/post shows no such key.
    for (cRoutingSendData *destination : Destinations())
        if (!destination->hasPrePost())
            EXPECT_FALSE(ItemBelow(PanelOf(panels, destination), "prePostButton")->isVisible())
                << destination->name().toStdString();
}

TEST_F(RoutesOutQmlTest, WithoutChannelRoutingPermissionTheKeysAreDisabledAndTouchesChangeNothing)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowRoutesOut(Channel(INPUT_CHANNEL, 0));
    ASSERT_NE(view, nullptr);
    QList<QQuickItem *> panels;
    ASSERT_TRUE(Until([&] { return (panels = ItemsBelow(view, "routingPanel")).size() == widget->outCount(); }));
    // The permission is withdrawn after the panels are built, which shows that living keys follow
    // the change and do not just read it when they are made.
    widget->setHaveChannelAssignmentsPermission(false);
    QCoreApplication::processEvents();
    for (QQuickItem *panel : panels)
    {
        EXPECT_FALSE(ItemBelow(panel, "sendOnButton")->isEnabled());
        EXPECT_FALSE(ItemBelow(panel, "prePostButton")->isEnabled());
    }
    // The first destination's panel is at the top of the unscrolled detail, so the click really
    // reaches its key without ScrollTo.
    cRoutingSendData *entry = Destinations().first();
    const bool wasOn = entry->GetSendOn();
    Click(ItemBelow(PanelOf(panels, entry), "sendOnButton"));
    // A disabled look alone would not be enough: the send itself has to keep its state after the
    // touch.
    EXPECT_EQ(entry->GetSendOn(), wasOn);

    widget->setHaveChannelAssignmentsPermission(true);
    QCoreApplication::processEvents();
    for (QQuickItem *panel : panels)
        EXPECT_TRUE(ItemBelow(panel, "sendOnButton")->isEnabled());
}

TEST_F(RoutesOutQmlTest, ABarIsDrawnInThePreOrPostColourFilledWhileOnAndADotStandsForALevellessSend)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowRoutesOut(Channel(INPUT_CHANNEL, 0));
    ASSERT_NE(view, nullptr);
    QList<QQuickItem *> bars;
    ASSERT_TRUE(Until([&] { return (bars = ItemsBelow(view, "outSendLevelBar")).size() == widget->outCount(); }));
    QList<cRoutingSendData *> levelled;
    cRoutingSendData *levelless = nullptr;
    // Picks sends that have both a level and a pre/post state, since a bar's colour can be tested
    // only on those, and remembers the first send without a level for the dot at the end.
    for (cRoutingSendData *destination : Destinations())
    {
        if (destination->hasLevel() && destination->hasPrePost())
            levelled.append(destination);
        else if (!destination->hasLevel() && levelless == nullptr)
            levelless = destination;
    }
    ASSERT_GE(levelled.size(), 2);
    // Two different destinations are used so that one grabbed image shows both colours at once.
    cRoutingSendData *pre = levelled[0];
    cRoutingSendData *post = levelled[1];
    for (cRoutingSendData *entry : {pre, post})
    {
        auto *level = qobject_cast<cQMLContinuousControllerBackend *>(entry->GetSendLevelBackend());
        ASSERT_NE(level, nullptr);
        // Full level makes the filled part reach the middle of the bar, where the colour is
        // sampled; a low level would leave that point unfilled.
        level->SetValue(1.0);
        entry->setSendOn(true);
    }
    pre->setPrePost(true);
    post->setPrePost(false);
    QCoreApplication::processEvents();

    const auto barOf = [&](const QObject *entry) {
        for (QQuickItem *bar : bars)
            if (bar->property("sendData").value<QObject *>() == entry)
                return bar;
        // The cast gives both return statements the same type, which the lambda needs because its
        // return type is deduced.
        return static_cast<QQuickItem *>(nullptr);
    };
    // The middle of each bar: the frame over the overview is half
    // transparent white, so the colour is judged by which it is nearer.
    const auto middle = [](const QQuickItem *bar) { return QPointF(bar->width() / 2, bar->height() / 2); };
    QImage image = Grab();
    const QColor preDrawn = PixelAt(image, barOf(pre), middle(barOf(pre)));
    const QColor postDrawn = PixelAt(image, barOf(post), middle(barOf(post)));
    EXPECT_LT(Distance(preDrawn, PRE), Distance(preDrawn, POST)) << preDrawn.name().toStdString();
    EXPECT_LT(Distance(postDrawn, POST), Distance(postDrawn, PRE)) << postDrawn.name().toStdString();
    // PRE and POST are about 320 apart, so a pixel less than 160 from one cannot also be that near
    // to the other. This also rules out a third colour that merely happens to lie closer to the
    // right one.
    EXPECT_LT(Distance(preDrawn, PRE), 160.0) << preDrawn.name().toStdString();
    EXPECT_LT(Distance(postDrawn, POST), 160.0) << postDrawn.name().toStdString();

    // Off, the bar is only outlined: its middle is no longer the colour.
    post->setSendOn(false);
    QCoreApplication::processEvents();
    image = Grab();
    const QColor offDrawn = PixelAt(image, barOf(post), middle(barOf(post)));
    // Compared with the same point while the send was on, so that whatever lies over the bar
    // counts in both values. The margin of 60 asks for a clear change and not a slight shade.
    EXPECT_GT(Distance(offDrawn, POST), Distance(postDrawn, POST) + 60) << offDrawn.name().toStdString();
    EXPECT_LT(Distance(PixelAt(image, barOf(post), QPointF(0.5, barOf(post)->height() / 2)), POST), 160.0)
        << "the outline's left edge";

    // Not each configuration needs to have a send without a level, so this part runs only when one
    // was found.
    if (levelless != nullptr)
    {
        QQuickItem *dot = ItemBelow(barOf(levelless), "sendLevelDot");
        ASSERT_NE(dot, nullptr);
        levelless->setSendOn(true);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dot->isVisible());
        // The dot takes the place of the length: with no level to draw, the length item stays
        // hidden even while the send is on.
        EXPECT_FALSE(ItemBelow(barOf(levelless), "sendLevelLength")->isVisible());
        levelless->setSendOn(false);
        QCoreApplication::processEvents();
        EXPECT_FALSE(dot->isVisible());
    }
}

TEST_F(RoutesOutQmlTest, ABandShowsItsNameOrOnlyItsCapitalsWhenTheNameDoesNotFit)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowRoutesOut(Channel(INPUT_CHANNEL, 0));
    ASSERT_NE(view, nullptr);
    QList<QQuickItem *> bands;
    const int groups = widget->GetRoutingDataOut()->count();
    ASSERT_TRUE(Until([&] { return (bands = ItemsBelow(view, "outBand")).size() == groups; }));
    bool shortened = false;
    bool whole = false;
    for (int i = 0; i < groups; ++i)
    {
        cRoutingGroup *group = widget->GetRoutingDataOut()->at(i);
        QQuickItem *name = ItemBelow(bands[i], "outBandName");
        ASSERT_NE(name, nullptr);
        QString capitals;
        // Keeps the letters A to Z only, so small letters, digits and blanks drop out: a name such
        // as "Mute Group" would become "MG".
        for (const QChar c : group->name())
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                capitals.append(c);
        // The name is turned by -90 degrees, so its length runs along the band's height and not
        // its width.
        const double room = bands[i]->height();
        const QString shown = TextOf(name);
        // One letter of 14 pixels fits any band of two rows; a whole name
        // of three letters or more does not fit a band of one.
        if (group->number() == 1 && group->name().size() >= 3)
            EXPECT_EQ(shown, capitals) << group->name().toStdString();
        // Five letters of at most 14 pixels need 70, so a short name has to appear whole in a band
        // of that height. Names and bands between the two limits may show either form.
        if (room >= 70 * mScale && group->name().size() <= 5)
            EXPECT_EQ(shown, group->name()) << group->name().toStdString();
        EXPECT_TRUE(shown == group->name() || shown == capitals) << shown.toStdString();
        // A name made of capitals alone equals its short form; it counts as whole here and not as
        // shortened.
        shortened |= shown == capitals && shown != group->name();
        whole |= shown == group->name();
        // Alternate bands, header and background.
        const bool dark = i % 2 == 0;
        EXPECT_EQ(ItemBelow(bands[i], "outBandHeader")->property("color").value<QColor>(),
                  QColor(dark ? "#000000" : "#202020"))
            << i;
        // Eight digits in a Qt colour name start with the alpha, so 80 makes the background half
        // transparent while the header above keeps the same colour opaque.
        EXPECT_EQ(ItemBelow(bands[i], "outBandBackground")->property("color").value<QColor>(),
                  QColor(dark ? "#80000000" : "#80202020"))
            << i;
        EXPECT_DOUBLE_EQ(name->rotation(), -90.0);
    }
    // These two make sure the loop met both forms; otherwise a layout that showed all names in the
    // same way could pass unnoticed.
    EXPECT_TRUE(shortened) << "no band was too short for its name";
    EXPECT_TRUE(whole) << "no band showed its whole name";
}

TEST_F(RoutesOutQmlTest, TheDirectOutPanelShowsTheSourceTheFollowFlagsAndTheLevel)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowRoutesOut(Channel(INPUT_CHANNEL, 0));
    ASSERT_NE(view, nullptr);
    QQuickItem *panel = ItemBelow(view, "directOutPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->property("title").toString(), QStringLiteral("Ip Direct Out"));
    EXPECT_TRUE(ItemBelow(panel, "directOutContent")->isVisible());
    auto *source = qobject_cast<cQMLListBoxBackend *>(widget->ipDirectOutSourceBackend());
    ASSERT_NE(source, nullptr);
    source->setCurrentIndex(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(TextOf(ItemBelow(panel, "directOutSourceText")), source->GetCurrentDescription());
    // Two empty texts would also be equal, so the comparison above only means something when the
    // description is not empty.
    EXPECT_FALSE(source->GetCurrentDescription().isEmpty());

    struct sCase
    {
        const char *mName;
        bool mFader, mMute, mTotal;
        const char *mDCAMutes, *mChFader, *mChMute;
    };
    // The total flag works as an override: in the last case fader and mute are both false and
    // still read On. The DCA text follows the total flag alone, while the other two read On for
    // their own flag or the total one.
    for (const sCase &c : {sCase{"none", false, false, false, "Off", "Off", "Off"},
                           sCase{"fader", true, false, false, "Off", "On", "Off"},
                           sCase{"mute", false, true, false, "Off", "Off", "On"},
                           sCase{"total alone", false, false, true, "On", "On", "On"}})
    {
        // The widget's internal signals are emitted directly, so no mixer has to answer. All three
        // are sent in each case, so that none inherits a flag from the case before.
        emit widget->DirectOutputFollowChannelFaderChangedInternalSignal(c.mFader);
        emit widget->DirectOutputFollowChannelMuteChangedInternalSignal(c.mMute);
        emit widget->DirectOutputFollowTotalMainGainChangedInternalSignal(c.mTotal);
        QCoreApplication::processEvents();
        EXPECT_EQ(TextOf(ItemBelow(panel, "followDCAMutesText")),
                  QStringLiteral("Follow DCA/Mutes: ") + QLatin1String(c.mDCAMutes))
            << c.mName;
        EXPECT_EQ(TextOf(ItemBelow(panel, "followChFaderText")),
                  QStringLiteral("Follow Ch Fader: ") + QLatin1String(c.mChFader))
            << c.mName;
        EXPECT_EQ(TextOf(ItemBelow(panel, "followChMuteText")),
                  QStringLiteral("Follow Ch Mute: ") + QLatin1String(c.mChMute))
            << c.mName;
    }

    // The level: 0 dB and what lies within 0.2 dB of it show as 0.0, with
    // the unit apart.
    auto *level = qobject_cast<cQMLContinuousControllerBackend *>(widget->ipDirectOutBackend());
    ASSERT_NE(level, nullptr);
    QQuickItem *levelText = ItemBelow(panel, "directOutLevelText");
    QQuickItem *rotary = ItemBelow(panel, "directOutLevel");
    ASSERT_TRUE(levelText != nullptr && rotary != nullptr);
    EXPECT_DOUBLE_EQ(rotary->property("rotaryWidth").toDouble(), 50.0);
    // The raw value 0x8000, or 32768, stands at 0 dB. A value 40 steps higher, 32808, is a little
    // off and still has to read 0.0 dB.
    level->SetNetworkValue(0x8000);
    QCoreApplication::processEvents();
    EXPECT_EQ(TextOf(levelText), QStringLiteral("0.0 dB"));
    level->SetNetworkValue(0x8000 + 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(TextOf(levelText), QStringLiteral("0.0 dB"));

    // A touch on the column asks for the options (no dialog here: the call
    // only traces), and warns of nothing.
    Click(ItemBelow(panel, "directOutColumn"));
}

TEST_F(RoutesOutQmlTest, AnFXReturnShowsAnUntitledEmptyDirectOutPanel)
{
    Make();
    QQuickItem *view = ShowRoutesOut(Channel(FX_RETURN_CHANNEL, 0));
    ASSERT_NE(view, nullptr);
    QQuickItem *panel = ItemBelow(view, "directOutPanel");
    ASSERT_NE(panel, nullptr);
    // Only the content inside the panel is hidden for an FX return; the panel itself stays, and
    // the same item is used again below.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->property("title").toString(), QString());
    EXPECT_FALSE(ItemBelow(panel, "directOutContent")->isVisible());
    EXPECT_FALSE(ItemBelow(panel, "directOutTargetHighlight")->isVisible());

    // Back on an input the panel fills again.
    Select(Channel(INPUT_CHANNEL, 1));
    // The item is not looked up again, so this also shows that the view refills the existing panel
    // and does not make a new one.
    EXPECT_TRUE(Until([&] { return ItemBelow(panel, "directOutContent")->isVisible(); }));
    EXPECT_EQ(panel->property("title").toString(), QStringLiteral("Ip Direct Out"));
}

TEST_F(RoutesOutQmlTest, TheDCAAndMuteGroupTabsShowTheirGridsAndSetTheHelp)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowRoutesOut(Channel(INPUT_CHANNEL, 0));
    ASSERT_NE(view, nullptr);
    QQuickItem *bar = ItemBelow(view, "routesOutTabBar");
    ASSERT_NE(bar, nullptr);
    QStringList names;
    // The names are collected in the bar's order, so the comparison checks the sequence of the
    // tabs as well as their texts.
    for (QQuickItem *text : ItemsBelow(bar, "tabNameText"))
        names.append(TextOf(text));
    EXPECT_EQ(names, (QStringList{QStringLiteral("DCA"), QStringLiteral("Mute Group")}));
    EXPECT_TRUE(Until([&] {
        return widget->GetActiveHelpTags() == QStringList{QStringLiteral("RoutingInput_DCATab")};
    }));
    QQuickItem *dcas = ItemBelow(view, "outDCAGrid");
    QQuickItem *muteGroups = ItemBelow(view, "outMuteGroupGrid");
    ASSERT_TRUE(dcas != nullptr && muteGroups != nullptr);
    EXPECT_TRUE(dcas->isVisible());
    EXPECT_FALSE(muteGroups->isVisible());
    EXPECT_EQ(ItemsBelow(dcas, "outDCASwitch").size(), widget->GetDCAs()->count());
    EXPECT_EQ(dcas->property("columns").toInt(), 4);
    // Kept for the permission check at the end, which relies on these same switches still being
    // there after the tab has been changed and changed back.
    const QList<QQuickItem *> switches = ItemsBelow(dcas, "outDCASwitch");
    ASSERT_FALSE(switches.isEmpty());
    EXPECT_DOUBLE_EQ(switches.first()->width(), 54.0);
    EXPECT_DOUBLE_EQ(switches.first()->height(), 52.0);

    Click(ItemBelow(bar, "tab_Mute Group"));
    EXPECT_TRUE(Until([&] { return muteGroups->isVisible(); }));
    EXPECT_FALSE(dcas->isVisible());
    // The tab number is held in several places, and the click has to reach them all: the view's
    // tabId, the widget's routesOutTabId and, through it, the help tags.
    EXPECT_EQ(view->property("tabId").toInt(), 1);
    EXPECT_EQ(widget->routesOutTabId(), 1);
    EXPECT_EQ(widget->GetActiveHelpTags(), QStringList{QStringLiteral("RoutingInput_MuteGroupTab")});
    EXPECT_EQ(ItemsBelow(muteGroups, "outMuteGroupSwitch").size(), widget->GetMuteGroups()->count());
    for (QQuickItem *cell : ItemsBelow(muteGroups, "outMuteGroupSwitch"))
        EXPECT_TRUE(cell->property("showRedLED").toBool());

    // The shell's tab setting reaches the bar.
    widget->ForceTabSetting(3, 0);
    // This time the change starts at the widget and not at the bar, so it covers the opposite
    // direction: the grid and the bar's currentTabId both have to follow.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dcas->isVisible());
    EXPECT_EQ(bar->property("currentTabId").toInt(), 0);

    // The grids follow their permissions.
    widget->setHaveDCAAssignmentsPermission(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(switches.first()->isEnabled());
    widget->setHaveDCAAssignmentsPermission(true);
}

// Each send pan wears the rim of the kind of mix it sends to.
TEST_F(RoutesOutQmlTest, ASendPanAsksForTheRimOfItsDestinationsKind)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowRoutesOut(Channel(INPUT_CHANNEL, 4));
    ASSERT_NE(view, nullptr);
    QList<QQuickItem *> panels;
    ASSERT_TRUE(Until([&] { return (panels = ItemsBelow(view, "routingPanel")).size() == widget->outCount(); }));
    int checked = 0;
    for (cRoutingSendData *destination : Destinations())
    {
        // Sends without a pan have nothing to check, and an LCR+ send has its own small controls
        // and not this pan.
        if (!destination->hasPan() || destination->isLCRPlus())
            continue;
        QQuickItem *panel = PanelOf(panels, destination);
        if (panel == nullptr)
            continue;
        QQuickItem *pan = nullptr;
        ASSERT_TRUE(Until([&] { return (pan = ItemBelow(panel, "routingPanelPan")) != nullptr; }));
        // A matrix gets _MTX, an aux _AUX, and other kinds get no suffix, so an aux asks for
        // PAN_INACTIVE_AUX from the image provider.
        const QString word = destination->isMatrix() ? "_MTX" : destination->isAux() ? "_AUX" : "";
        EXPECT_EQ(pan->property("panBaseImage").value<QObject *>()->property("source").toString(),
                  QStringLiteral("image://graphicsfactory/PAN_INACTIVE") + word)
            << destination->name().toStdString();
        // Counts only pans with a suffix, because a plain one would pass even if the kind of
        // destination were ignored.
        checked += word.isEmpty() ? 0 : 1;
    }
    EXPECT_GT(checked, 0) << "no aux or matrix destination with a pan";
}

TEST_F(RoutesOutQmlTest, ADestinationThatFollowsTheMainPanIsCoveredUntilItStopsFollowing)
{
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowRoutesOut(Channel(INPUT_CHANNEL, 4));
    ASSERT_NE(view, nullptr);
    QList<QQuickItem *> panels;
    ASSERT_TRUE(Until([&] { return (panels = ItemsBelow(view, "routingPanel")).size() == widget->outCount(); }));
    // The key ties the two sides together: it finds the destination's panel here and the matching
    // follow setting in the lambda below.
    const sChannelStripKey key{STEREO_AUX_CHANNEL, 0};
    cRoutingSendData *entry = nullptr;
    for (cRoutingSendData *destination : Destinations())
        if (destination->GetChannelStripKey() == key && destination->hasPan())
            entry = destination;
    ASSERT_NE(entry, nullptr) << "no panned destination for the first stereo aux";
    QQuickItem *panel = PanelOf(panels, entry);
    ASSERT_NE(panel, nullptr);
    QQuickItem *pan = nullptr;
    ASSERT_TRUE(Until([&] { return (pan = ItemBelow(panel, "routingPanelPan")) != nullptr; }));
    QQuickItem *cover = ItemBelow(panel, "panCover");
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->isVisible());

    auto setFollow = [&](bool follow) {
        // The settings model may still be empty at first, so its filling is awaited. A failed
        // ASSERT in here leaves only the lambda; the checks on the cover after each call are what
        // show it in the test.
        ASSERT_TRUE(Until([&] { return widget->GetFollowPanSettingsModel()->count() > 0; }));
        for (cFollowPanSetting *setting : widget->GetFollowPanSettingsModel()->toList())
            if (setting->GetChannelStripKey() == key)
                setting->setFollow(follow);
        // Setting the flag on an entry edits the list of settings; the apply call then hands the
        // edited list on, and the cover is looked at only after that.
        widget->followPanSettingsApply();
    };
    setFollow(true);
    ASSERT_TRUE(Until([&] { return cover->isVisible(); }));
    // Cover and pan may have different parents, so both rectangles are brought into scene
    // coordinates before they are compared. The cover has to enclose the whole pan, not just
    // overlap it.
    const QRectF covered = cover->mapRectToScene(QRectF(0, 0, cover->width(), cover->height()));
    EXPECT_TRUE(covered.contains(pan->mapRectToScene(QRectF(0, 0, pan->width(), pan->height()))));
    for (QQuickItem *other : panels)
        if (other != panel)
            EXPECT_FALSE(ItemBelow(other, "panCover")->isVisible())
                << other->property("sendData").value<cRoutingSendData *>()->name().toStdString();

    setFollow(false);
    EXPECT_TRUE(Until([&] { return !cover->isVisible(); }));
}

TEST_F(RoutesOutQmlTest, TheSurroundPopupOpensFromItsSmallControlsAndItsPadMovesThePositionWithinThePad)
{
    // Has to come before Make(), as the main's kind decides which small controls its panel gets.
    UseSurroundMains();
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowRoutesOut(Channel(INPUT_CHANNEL, 0));
    ASSERT_NE(view, nullptr);
    QQuickItem *small = nullptr;
    ASSERT_TRUE(Until([&] { return (small = ItemBelow(view, "surroundControlsSmall")) != nullptr; }));
    cRoutingSendData *surround = Destinations().first();
    ASSERT_TRUE(surround->is5P1());
    auto *x = qobject_cast<cQMLContinuousControllerBackend *>(surround->property("surroundPanXBackend").value<QObject *>());
    auto *y = qobject_cast<cQMLContinuousControllerBackend *>(surround->property("surroundPanYBackend").value<QObject *>());
    auto *modes = qobject_cast<cQMLListBoxBackend *>(surround->property("surroundModeListBackend").value<QObject *>());
    ASSERT_TRUE(x != nullptr && y != nullptr && modes != nullptr);
    // Mode 2 is the one whose help tag ends in LCR+, and in it the divergence is shown, both in
    // the small controls and in the popup.
    modes->setValue(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(TextOf(ItemBelow(small, "surroundModeText")), modes->GetCurrentDescription());
    EXPECT_TRUE(ItemBelow(small, "surroundSmallDivergence")->isVisible());
    EXPECT_EQ(ItemsBelow(view, "surroundPopup").size(), 0) << "made before it was asked for";

    Click(small);
    QQuickItem *popup = nullptr;
    ASSERT_TRUE(Until([&] { return (popup = ItemBelow(view, "surroundPopup")) != nullptr && popup->isVisible(); }));
    EXPECT_EQ(ItemBelow(popup, "surroundPopupPanel")->property("title").toString(), QStringLiteral("5.1 Surround"));
    EXPECT_EQ(widget->GetActiveHelpTags(),
              (QStringList{QStringLiteral("SurroundControls"), QStringLiteral("SurroundControls_LCR+")}));
    QQuickItem *pad = ItemBelow(popup, "surroundPad");
    ASSERT_NE(pad, nullptr);
    EXPECT_DOUBLE_EQ(pad->width(), 160.0);
    EXPECT_EQ(pad->property("source").toUrl(), QUrl(QStringLiteral("qrc:/qml/JTQml/images/SurroundBackgroundInverted.png")));
    // Status 1 is Image.Ready in QML. A wrong path would still leave a pad of the right size, so
    // the source and the size alone would not reveal it.
    EXPECT_EQ(pad->property("status").toInt(), 1) << "the pad's image did not load";
    EXPECT_TRUE(ItemBelow(popup, "surroundPopupDivergence")->isVisible());

    // A drag moves the dot by its distance over the pad's size...
    x->SetValue(0.5);
    y->SetValue(0.5);
    QCoreApplication::processEvents();
    const QPoint centre = CentreOf(pad);
    Drag(centre, QPoint(40, -20));
    // The drag counts by its distance and not by where the finger lands: 40 of 160 moves x from
    // 0.5 to 0.75, and -20 of 160 moves y from 0.5 to 0.375.
    EXPECT_NEAR(x->GetValue(), 0.5 + 40 / 160.0, 0.01);
    EXPECT_NEAR(y->GetValue(), 0.5 - 20 / 160.0, 0.01);
    QQuickItem *dot = ItemBelow(popup, "surroundPadDot");
    EXPECT_NEAR(dot->x() + dot->width() / 2, x->GetValue() * 160, 0.5);
    // ...and never past its edges.
    Drag(CentreOf(pad), QPoint(400, 400));
    // From 0.75 and 0.375, a drag by 400 on a pad of 160 would add 2.5 to each, so both values
    // have to stop at 1. The drag back then takes them down to 0 in the same way.
    EXPECT_DOUBLE_EQ(x->GetValue(), 1.0);
    EXPECT_DOUBLE_EQ(y->GetValue(), 1.0);
    Drag(CentreOf(pad), QPoint(-400, -400));
    EXPECT_DOUBLE_EQ(x->GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(y->GetValue(), 0.0);

    // Outside the two modes with a centre the divergence goes.
    modes->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ItemBelow(popup, "surroundPopupDivergence")->isVisible());
    EXPECT_EQ(widget->GetActiveHelpTags(),
              (QStringList{QStringLiteral("SurroundControls"), QStringLiteral("SurroundControls_LR")}));

    // A touch beside the panel closes it and gives the help back.
    QQuickItem *layer = ItemBelow(popup, "surroundBlockingLayer");
    // Five units in from the layer's lower left corner lies outside the panel but still on the
    // layer, so the layer receives the touch and closes the popup.
    QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier,
                      layer->mapToScene(QPointF(5, layer->height() - 5)).toPoint());
    QCoreApplication::processEvents();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(widget->GetActiveHelpTags(), QStringList{QStringLiteral("RoutingInput_DCATab")});
}

// The two kinds of surround main and the names of their controls.
struct sSurroundKind
{
    // Becomes part of the test's name through the generator at the end, so it may hold letters,
    // digits and underscores but no blanks or signs.
    const char *mName;
    eMainMixMode mMode;
    // Apart from the title and the help these are object names to look items up by. The help is a
    // stem: the tests add _LCR or _LCR+ to it depending on the mode.
    const char *mSmall, *mPopup, *mPanel, *mTitle, *mHelp, *mDivergence;
};
// GoogleTest prints parameters with this operator, so a failure names the kind and does not dump
// the struct's bytes.
std::ostream &operator<<(std::ostream &out, const sSurroundKind &kind)
{
    return out << kind.mName;
}

class cSurroundKindRoutesOutQmlTest : public RoutesOutQmlTest, public testing::WithParamInterface<sSurroundKind>
{
};

TEST_P(cSurroundKindRoutesOutQmlTest, TheSmallControlsOpenTheirPopupWhichGoesWithTheViewAndWithARebuiltPanel)
{
    const sSurroundKind &kind = GetParam();
    // The same three steps as UseSurroundMains(), with the mode taken from the parameter; they too
    // have to come before Make().
    mMixer.mMainMixMode = kind.mMode;
    mChannels->NewMixerConfiguration(mMixer, sInputConfigurationSettings(), false);
    mRouting.RefreshMixConfig(mMixer);
    cRoutingQuickWidget *widget = Make();
    QQuickItem *view = ShowRoutesOut(Channel(INPUT_CHANNEL, 0));
    ASSERT_NE(view, nullptr);
    QQuickItem *small = nullptr;
    ASSERT_TRUE(Until([&] { return (small = ItemBelow(view, kind.mSmall)) != nullptr; }));
    auto *modes = qobject_cast<cQMLListBoxBackend *>(
        Destinations().first()->property("surroundModeListBackend").value<QObject *>());
    ASSERT_NE(modes, nullptr);
    // Starts in mode 1, the one with the plain _LCR help tag, so that the switch to mode 2 below
    // happens while the popup is open and has to update it there.
    modes->setValue(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(ItemsBelow(view, kind.mPopup).size(), 0) << "made before it was asked for";

    Click(small);
    // The popup is destroyed later in this test. A QPointer turns null when that happens, which is
    // how the end of the test recognises it; a plain pointer would dangle.
    QPointer<QQuickItem> popup;
    ASSERT_TRUE(Until([&] { return (popup = ItemBelow(view, kind.mPopup)) != nullptr && popup->isVisible(); }));
    EXPECT_EQ(ItemBelow(popup, kind.mPanel)->property("title").toString(), QString::fromLatin1(kind.mTitle));
    const QString help = QString::fromLatin1(kind.mHelp);
    EXPECT_EQ(widget->GetActiveHelpTags(), (QStringList{help, help + QStringLiteral("_LCR")}));
    // The divergence belongs to the mode with a centre and a plus only.
    EXPECT_FALSE(ItemBelow(popup, kind.mDivergence)->isVisible());
    modes->setValue(2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ItemBelow(popup, kind.mDivergence)->isVisible());
    EXPECT_EQ(widget->GetActiveHelpTags(), (QStringList{help, help + QStringLiteral("_LCR+")}));

    // Another view hides it, and coming back does not open it again.
    Select(Channel(MONO_AUX_CHANNEL, 0));
    // The input view is hidden and not destroyed when another kind of channel is selected, so
    // view, small and popup can still be used after coming back.
    ASSERT_TRUE(Until([&] { return !view->isVisible(); }));
    EXPECT_FALSE(popup->property("visible").toBool());
    Select(Channel(INPUT_CHANNEL, 0));
    ASSERT_TRUE(Until([&] { return view->isVisible(); }));
    EXPECT_FALSE(popup->isVisible());

    // Open again, then a new configuration rebuilds the panels: the popup
    // goes with its old panel, and the help is the tab's again.
    Click(small);
    // The same popup item is shown again: the QPointer was not assigned anew since the first
    // opening.
    ASSERT_TRUE(Until([&] { return popup->isVisible(); }));
    EXPECT_EQ(widget->GetActiveHelpTags().value(0), help);
    // From here on small belongs to a panel that is being replaced, so the new controls have to be
    // looked up again and the old pointer left alone.
    widget->MixerConfigurationChanged(true);
    EXPECT_TRUE(Until([&] {
        // Objects given to deleteLater() wait for the event loop to take control again, which does
        // not happen while a test body runs. Sending the DeferredDelete events by hand lets the
        // old panel and its popup really go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return popup.isNull();
    })) << "the rebuilt panel left its popup behind";
    EXPECT_EQ(ItemsBelow(view, kind.mPopup).size(), 0);
    EXPECT_EQ(widget->GetActiveHelpTags(), QStringList{QStringLiteral("RoutingInput_DCATab")});
    // The new panel has its own small controls, with no popup until asked.
    ASSERT_TRUE(Until([&] { return ItemBelow(view, kind.mSmall) != nullptr; }));
    // The popup property is null until the first touch, so the rebuilt controls have not taken
    // over the destroyed popup.
    EXPECT_EQ(ItemBelow(view, kind.mSmall)->property("popup").value<QObject *>(), nullptr);
}

// Both kinds run through the same steps and differ only in mode, names and texts. A further kind
// of main with a popup needs just another entry here, with its members in the struct's order.
INSTANTIATE_TEST_SUITE_P(
    Kinds, cSurroundKindRoutesOutQmlTest,
    testing::Values(sSurroundKind{"Surround5P1", MAIN_MIX_MODE_5P1_SURROUND, "surroundControlsSmall", "surroundPopup",
                                  "surroundPopupPanel", "5.1 Surround", "SurroundControls", "surroundPopupDivergence"},
                    sSurroundKind{"LCRPlus", MAIN_MIX_MODE_LCR_PLUS, "lcrPlusControlsSmall", "lcrPlusPopup",
                                  "lcrPlusPopupPanel", "L C R +", "LCRPlusControls", "lcrPlusPopupDivergence"}),
    [](const testing::TestParamInfo<sSurroundKind> &info) { return std::string(info.param.mName); });
// No name generator is given, so these cases are numbered: 0 is scale 1.0 and 1 is scale 1.25. At
// 1.25 a panel has to measure 287.5 by 125 and a bar 237.5 wide, which shows up any size that was
// left unscaled.
INSTANTIATE_TEST_SUITE_P(Scales, cScaledRoutesOutQmlTest, testing::Values(1.0, 1.25));
} // namespace RoutesOutQmlTestDetail
