// The pieces of the safes screen that a user touches: the all-cell, the
// header indicators, the content size the zoom item pans within, and the
// delegates the tree instantiator keeps per header.
#include "SafesArea.h"
#include "SafesScreenAreas.h"

#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "QVTQtGUIComponents/QuickPinchZoom.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/WaitLimits.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneHeaderIndicator.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeItem.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesContentObject.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesQmlRegistration.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/TreeInstantiator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>
#include <memory>

namespace SafesScreenItemsTest
{
// A press at one screen point and a release at another, sent to the item.
void Tap(QQuickItem *item, QPoint press, QPoint release)
{
    // One point serves as local, window and screen position, so the distance between press and
    // release is the same in all three. sendEvent returns only after the item has handled the
    // event.
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(press), QPointF(press), QPointF(press), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(release), QPointF(release), QPointF(release), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item, &up);
}

// Sends an end without a begin or an update before it, so whatever the item does comes from the
// end alone.
void TouchEnd(QQuickItem *item, QPointF at)
{
    QTouchDevice *device = QTest::createTouchDevice();
    QTouchEvent::TouchPoint point(1);
    point.setState(Qt::TouchPointReleased);
    point.setPos(at);
    point.setScreenPos(at);
    QTouchEvent end(QEvent::TouchEnd, device, Qt::NoModifier, Qt::TouchPointReleased, {point});
    QCoreApplication::sendEvent(item, &end);
}

// One finger on the zoom item, its position in the item's coordinates.
void Finger(QQuickItem *item, QEvent::Type type, Qt::TouchPointState state, QPointF at)
{
    QTouchDevice *device = QTest::createTouchDevice();
    // The id is 1 in every call, so a begin, its updates and the end read as one and the same
    // finger.
    QTouchEvent::TouchPoint point(1);
    point.setState(state);
    point.setPos(at);
    point.setScenePos(at);
    point.setScreenPos(at);
    QTouchEvent event(type, device, Qt::NoModifier, state, {point});
    QCoreApplication::sendEvent(item, &event);
}

// A one-finger drag by the distance in steps of at most 100 pixels each
// way, let go and left to settle.
bool DragAndSettle(cQuickPinchZoom &zoom, QPointF from, QPointF by)
{
    Finger(&zoom, QEvent::TouchBegin, Qt::TouchPointPressed, from);
    // The longer axis sets the number of steps: (-1000, -1000) gives ten steps of 100 each way,
    // (5000, 0) gives fifty. A zero distance gives no update, just the begin and the end.
    const int steps = int(std::ceil(std::max(std::abs(by.x()), std::abs(by.y())) / 100.0));
    for (int step = 1; step <= steps; ++step)
        Finger(&zoom, QEvent::TouchUpdate, Qt::TouchPointMoved, from + by * step / steps);
    Finger(&zoom, QEvent::TouchEnd, Qt::TouchPointReleased, from + by);
    // Runs the event loop while waiting, which the settling needs; false means the view was still
    // moving after three seconds.
    return QTest::qWaitFor([&] { return !zoom.moving(); }, 3000);
}

// A cell that tells whether anything listens to one of its signals.
class cWatchedCell : public SafesArea::tCell
{
public:
    cWatchedCell(cSceneSafeColumnHeader *column, cSceneSafeRowHeader *row, QObject *parent)
        : SafesArea::tCell(column, row, true, parent)
    {
    }
    template <typename tSignal>
    bool Feeds(tSignal signal) const
    {
        // isSignalConnected is protected in QObject, so the question can only be asked from inside
        // a derived class.
        return isSignalConnected(QMetaMethod::fromSignal(signal));
    }
};

// The release point for a press at (100, 100), and whether the flag is expected to flip.
struct sTapCase
{
    QPoint release;
    bool toggles;
};

// The distance is the sum of both axes, not the straight line: (105, 105) is 5 + 5 = 10 and fails
// although it is only about 7 pixels away, while (91, 100) is 9 and passes.
const sTapCase TAPS[] = {
    {QPoint(100, 100), true},  // in place
    {QPoint(105, 104), true},  // 9 pixels away
    {QPoint(105, 105), false}, // 10 pixels away
    {QPoint(91, 100), true},   // 9 back
    {QPoint(100, 130), false}, // a drag
};

// The cell size is one static value shared by the whole program, so it is saved, fixed at 50 for
// each test and put back after. The pixel numbers in the tests below count on that 50.
class SafesScreenItems : public testing::Test
{
protected:
    void SetUp() override
    {
        mCellSize = cIOScreenCellSize::mIOScreenCellSize;
        cIOScreenCellSize::mIOScreenCellSize = 50;
        RegisterSceneSafesQmlTypes();
    }
    void TearDown() override { cIOScreenCellSize::mIOScreenCellSize = mCellSize; }

    int mCellSize = 50;
};

// Taps the all cell once for each case and looks at the flag of the chosen node type, then at a
// leaf below it and at a flag that must not change. A touch end is tried last, on a single leaf.
TEST_F(SafesScreenItems, TheAllCellTogglesOnATapWithinNinePixelsOrATouchEnd)
{
    for (const sTapCase &tap : TAPS)
    {
        // Area and cell are new for each case, because a tap flips the state and a second tap on
        // the same cell would start from On. The cell is declared last and so goes before its
        // backend.
        SafesArea::sSmallArea area;
        cSceneCell cell;
        cell.setNodeType(cSceneSafeNode::RecallFilter);
        cell.setBackend(area.allCell);
        Tap(&cell, QPoint(100, 100), tap.release);
        SafesArea::RunPosted();
        EXPECT_EQ(area.allCell->onRF(), tap.toggles ? cSceneSafeNode::On : cSceneSafeNode::Off)
            << tap.release.x() << "," << tap.release.y();
        EXPECT_EQ(area.allCell->onGS(), cSceneSafeNode::Off) << "only the screen's flag";
        EXPECT_EQ(area.leaf[1][1]->onRF(), tap.toggles ? cSceneSafeNode::On : cSceneSafeNode::Off);
    }
    SafesArea::sSmallArea area;
    cSceneCell cell;
    // No node type is set here, so the check on onGS also pins the default type. No posted work is
    // run either: the leaf's own flag has to change while the touch end is being handled.
    cell.setBackend(area.leaf[0][0]);
    TouchEnd(&cell, QPointF(3, 3));
    EXPECT_EQ(area.leaf[0][0]->onGS(), cSceneSafeNode::On);
}

// Follows one cell through changes of backend and node type. The first half judges by visibility,
// the second asks the backends themselves whether anything still listens to them.
TEST_F(SafesScreenItems, TheCellShowsItsBackendsPresenceAndLetsGoOfAnOldBackend)
{
    SafesArea::sSmallArea area;
    cSceneCell cell;
    QSignalSpy changed(&cell, &cSceneCell::backendChanged);
    cell.setBackend(area.leaf[0][0]);
    cell.setBackend(area.leaf[0][0]);
    // Setting the same backend twice must signal once.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(cell.isVisible());
    area.leaf[0][0]->setExists(false);
    EXPECT_FALSE(cell.isVisible()) << "a cell whose node stops existing goes";

    cell.setBackend(area.leaf[1][1]);
    EXPECT_TRUE(cell.isVisible());
    // This node has not existed since the step above, so it is first made to exist again; only
    // then is the false a real change that a leftover connection would pass on and hide the cell.
    area.leaf[0][0]->setExists(true);
    area.leaf[0][0]->setExists(false);
    EXPECT_TRUE(cell.isVisible()) << "the old backend still reaches the cell";
    // The type is changed before the node stops existing, to show that the link to existsChanged
    // survives the change of type.
    cell.setNodeType(cSceneSafeNode::UpdateFilter);
    area.leaf[1][1]->setExists(false);
    EXPECT_FALSE(cell.isVisible());

    // Re-syncing on a node type or backend change must not leave an old
    // backend feeding the cell.
    SafesArea::sSmallArea fresh;
    // These two live on the stack with a parent. That works because they are declared after the
    // area and destroyed before it, and a child that goes first takes itself off its parent's
    // list.
    cWatchedCell first(fresh.column[0], fresh.row[0], &fresh.owner);
    cWatchedCell second(fresh.column[1], fresh.row[1], &fresh.owner);
    cSceneCell recall;
    recall.setNodeType(cSceneSafeNode::RecallFilter);
    ASSERT_FALSE(first.Feeds(&cSceneSafeNode::onRFChanged));
    recall.setBackend(&first);
    EXPECT_TRUE(first.Feeds(&cSceneSafeNode::onRFChanged));
    EXPECT_TRUE(first.Feeds(&cSceneSafeNode::existsChanged));
    recall.setBackend(&second);
    EXPECT_FALSE(first.Feeds(&cSceneSafeNode::onRFChanged)) << "the old backend is let go";
    EXPECT_FALSE(first.Feeds(&cSceneSafeNode::existsChanged));
    // The backend stays and only the type changes, so the cell must move its connection from the
    // old type's flag to the new one's.
    recall.setNodeType(cSceneSafeNode::GlobalSafe);
    EXPECT_FALSE(second.Feeds(&cSceneSafeNode::onRFChanged)) << "the old node type's signal too";
    EXPECT_TRUE(second.Feeds(&cSceneSafeNode::onGSChanged));
    recall.setBackend(nullptr);

    // A path is made of the type and the state, as in RecallFilterPartial; the Off case here has a
    // plain name without its type.
    struct sPath
    {
        cSceneSafeNode::eNodeType type;
        cSceneSafeNode::eSceneSafeOn on;
        const char *path;
    } const paths[] = {
        {cSceneSafeNode::GlobalSafe, cSceneSafeNode::On, ":/Textures/GlobalSafeOn.png"},
        {cSceneSafeNode::RecallFilter, cSceneSafeNode::Partial, ":/Textures/RecallFilterPartial.png"},
        {cSceneSafeNode::UpdateFilter, cSceneSafeNode::Off, ":/Textures/Off.png"},
        {cSceneSafeNode::RoleFilter, cSceneSafeNode::On, ":/Textures/RoleFilterOn.png"},
    };
    for (const sPath &path : paths)
    {
        cell.setNodeType(path.type);
        EXPECT_EQ(cell.GetTexturePath(path.on), QString::fromLatin1(path.path));
        EXPECT_FALSE(cell.GetImage(path.on).isNull()) << path.path << " is in the resources";
    }
    // The loop leaves the cell on RoleFilter, so this compares that type's On picture with its Off
    // picture, at a single pixel.
    EXPECT_NE(cell.GetImage(cSceneSafeNode::On).pixel(25, 25), cell.GetImage(cSceneSafeNode::Off).pixel(25, 25));
}

// Places one column and one row indicator at two zooms, then makes the column's header stop
// existing and deletes the row's header.
TEST_F(SafesScreenItems, AColumnIndicatorSitsInTheStripsLastCellAndFollowsTheZoom)
{
    SafesArea::sSmallArea area;
    cQuickPinchZoom zoom;
    zoom.setMinZoom(0.3);
    zoom.setZoom(0.5);
    QQuickItem textures[3];
    QQuickItem delegate;
    auto *column = new cSceneHeaderIndicator(&textures[0], &textures[1], &textures[2], area.column[0], 2,
                                             cSceneSafeNode::Column, cSceneSafeNode::GlobalSafe, &zoom, &delegate);
    auto *row = new cSceneHeaderIndicator(&textures[0], &textures[1], &textures[2], area.row[0], 1,
                                          cSceneSafeNode::Row, cSceneSafeNode::GlobalSafe, &zoom, &delegate);
    // The places checked here fit 50 * (3 - depth * zoom): at zoom 0.5 the column at depth 2 lies
    // at 50 * 2 = 100 and the row at depth 1 at 50 * 2.5 = 125. At zoom 1 they move to 50 and 100.
    EXPECT_DOUBLE_EQ(column->y(), 2 * 50.0);
    EXPECT_DOUBLE_EQ(column->scale(), 0.5);
    // Scaling keeps this point fixed: the lower left corner of a column's indicator and the upper
    // right corner of a row's, so a smaller one stays against the far end of its strip.
    EXPECT_EQ(column->transformOriginPoint(), QPointF(0, 50));
    EXPECT_DOUBLE_EQ(row->x(), 50.0 * 2.5);
    EXPECT_EQ(row->transformOriginPoint(), QPointF(50, 0));
    EXPECT_EQ(column->width(), 50.0);
    EXPECT_EQ(column->parentItem(), &delegate);

    zoom.setZoom(1.0);
    EXPECT_DOUBLE_EQ(column->y(), 50.0);
    EXPECT_DOUBLE_EQ(row->x(), 100.0);
    EXPECT_DOUBLE_EQ(row->scale(), 1.0);

    EXPECT_TRUE(column->isVisible()) << "a folded, existing header shows its state";
    EXPECT_DOUBLE_EQ(column->opacity(), 1.0);
    area.column[0]->setExists(false);
    // Polled for up to two seconds, because the indicator need not vanish at once; the opacity is
    // read only after it has gone.
    QTRY_COMPARE_WITH_TIMEOUT(column->isVisible(), false, 2000);
    EXPECT_DOUBLE_EQ(column->opacity(), 0.0);

    // A QPointer turns null when its object is destroyed, so it can be asked after the delete,
    // when the plain pointer no longer may be used.
    QPointer<cSceneHeaderIndicator> gone(row);
    delete area.row[0];
    // No event loop is running here, so deferred deletes are carried out only when asked for by
    // their type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull()) << "the indicator goes with its header";
}

// Runs the tap cases on a column's indicator, where the header, a leaf on its line and a leaf off
// it are compared, then tries a row's indicator during and after a pan.
TEST_F(SafesScreenItems, AnIndicatorTogglesItsHeadersLineButNotWhileTheViewMoves)
{
    for (const sTapCase &tap : TAPS)
    {
        SafesArea::sSmallArea area;
        cQuickPinchZoom zoom;
        QQuickItem textures[3];
        QQuickItem delegate;
        auto *indicator = new cSceneHeaderIndicator(&textures[0], &textures[1], &textures[2], area.column[1], 0,
                                                    cSceneSafeNode::Column, cSceneSafeNode::RoleFilter, &zoom,
                                                    &delegate);
        Tap(indicator, QPoint(100, 100), tap.release);
        // The posted work is run before the flags of the header and its line are read.
        SafesArea::RunPosted();
        const auto expected = tap.toggles ? cSceneSafeNode::On : cSceneSafeNode::Off;
        EXPECT_EQ(area.column[1]->onRoF(), expected) << tap.release.x() << "," << tap.release.y();
        EXPECT_EQ(area.leaf[1][0]->onRoF(), expected) << "the header's line follows";
        EXPECT_EQ(area.leaf[0][0]->onRoF(), cSceneSafeNode::Off) << "another line stays";
    }

    // A pan that ends on an indicator: the zoom item moves while the
    // pointer is down, so neither the release nor a touch end toggles.
    SafesArea::sSmallArea area;
    cQuickPinchZoom zoom;
    zoom.setSize(QSizeF(100, 100));
    QQuickItem textures[3];
    QQuickItem delegate;
    auto *indicator = new cSceneHeaderIndicator(&textures[0], &textures[1], &textures[2], area.row[0], 0,
                                                cSceneSafeNode::Row, cSceneSafeNode::GlobalSafe, &zoom, &delegate);
    // The finger moves 30 pixels across and stays down through both attempts below, so the release
    // and the touch end are refused within one and the same pan.
    Finger(&zoom, QEvent::TouchBegin, Qt::TouchPointPressed, QPointF(10, 10));
    Finger(&zoom, QEvent::TouchUpdate, Qt::TouchPointMoved, QPointF(40, 12));
    ASSERT_TRUE(zoom.moving());
    Tap(indicator, QPoint(50, 50), QPoint(50, 50));
    SafesArea::RunPosted();
    EXPECT_EQ(area.row[0]->onGS(), cSceneSafeNode::Off) << "a release while the view moves";
    TouchEnd(indicator, QPointF(5, 5));
    // Run even though nothing should change, so that a toggle posted for later would show up in
    // the check.
    SafesArea::RunPosted();
    EXPECT_EQ(area.row[0]->onGS(), cSceneSafeNode::Off) << "a touch end while the view moves";
    Finger(&zoom, QEvent::TouchEnd, Qt::TouchPointReleased, QPointF(40, 12));
    // The pan settles onto the grid before the view stands still.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !zoom.moving(); }, WaitLimits::ConditionMs()));
    // The same touch end as before now takes effect, so it was the moving view that held it back,
    // and the refused attempts left nothing behind that would flip the flag twice.
    TouchEnd(indicator, QPointF(5, 5));
    SafesArea::RunPosted();
    EXPECT_EQ(area.row[0]->onGS(), cSceneSafeNode::On);
}

// Checks the size first as plain numbers, then as the limit of a pan on a 400 x 300 item, and last
// the limits of the zoom itself.
TEST_F(SafesScreenItems, TheContentSizeFollowsTheRootSpansAndKeepsThePanWithinIt)
{
    QObject owner;
    NodeList leaves;
    for (int i = 0; i < 10; ++i)
        leaves << new SafesArea::cColumnHeader(QStringLiteral("C%1").arg(i), UBYTE(i), &owner);
    auto *root = new SafesArea::cColumnHeader(QStringLiteral("All Columns"), leaves, &owner);
    SetupHeaderTree(root);
    SafesArea::RunPosted();
    ASSERT_EQ(root->rowCount(), 10);

    cSceneSafesContentObject content;
    // Four cells of 50 make the header strip.
    EXPECT_DOUBLE_EQ(content.contentWidth(1.0), 200.0) << "no root: the header strip alone";
    QSignalSpy width(&content, &cZoomedContentObject::contentWidthChanged);
    content.setRootColumn(root);
    content.setRootColumn(root);
    EXPECT_EQ(width.count(), 1);
    // Ten columns and one more for the root make 11 cells beside the strip of 4: 50 * 15 = 750.
    // Zoom shrinks only the 11, so at 0.5 the width is 50 * 9.5 = 475. The height stays 200, as no
    // row root is set.
    EXPECT_DOUBLE_EQ(content.contentWidth(1.0), 750.0);
    EXPECT_DOUBLE_EQ(content.contentWidth(0.5), 50.0 * (4 + 0.5 * 11));
    EXPECT_DOUBLE_EQ(content.contentHeight(1.0), 200.0);

    cQuickPinchZoom zoom;
    zoom.setMinZoom(0.3);
    zoom.setZoom(1.0);
    zoom.setSize(QSizeF(400, 300));
    zoom.setContentObject(&content);
    // Where the content's near edge comes to rest on the item; the rest is
    // snapped to the 50-pixel grid, to within the pixel the snap rounds by.
    const auto edge = [&zoom] { return zoom.offset() + zoom.origin() * (1 - zoom.zoom()); };
    // The drag asks for 1000 pixels but the content ends after 750, so the edge rests at 400 - 750
    // = -350. Upwards nothing moves, since a height of 200 fits into 300.
    ASSERT_TRUE(DragAndSettle(zoom, QPointF(350, 250), QPointF(-1000, -1000)));
    EXPECT_NEAR(edge().x(), 400 - 750, 1.0) << "no further than the content's right edge";
    EXPECT_NEAR(edge().y(), 0, 1.0);
    ASSERT_TRUE(DragAndSettle(zoom, QPointF(50, 150), QPointF(5000, 0)));
    EXPECT_NEAR(edge().x(), 0, 1.0);
    EXPECT_NEAR(edge().y(), 0, 1.0);
    // Pans away from the start first; without it the edge would already be at 0 and the check
    // after zooming out would prove nothing.
    ASSERT_TRUE(DragAndSettle(zoom, QPointF(350, 150), QPointF(-1000, 0)));
    zoom.zoomTo(0.3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !zoom.moving(); }, WaitLimits::ConditionMs()));
    // At 0.3 the width is 50 * (4 + 3.3) = 365, less than the item's 400.
    ASSERT_LT(content.contentWidth(0.3), 400.0);
    EXPECT_NEAR(edge().x(), 0, 1.0) << "zoomed out until it fits: the pan goes back to the start";
    EXPECT_NEAR(edge().y(), 0, 1.0);

    // A zoom set directly is taken as it is; the limits hold at rest.
    QSignalSpy zoomed(&zoom, &cQuickPinchZoom::zoomChanged);
    zoom.setZoom(0.1);
    EXPECT_DOUBLE_EQ(zoom.zoom(), 0.1);
    EXPECT_EQ(zoomed.count(), 1);
    // An angle delta of 240 is two notches of 120. They count from the 0.1 just set, not from the
    // minimum: 0.1 + 2 * 0.125 = 0.35.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&zoom, &wheel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !zoom.moving(); }, WaitLimits::ConditionMs()));
    EXPECT_NEAR(zoom.zoom(), 0.35, 1e-9) << "two notches of 0.125";
    // One of the signals counted came from setZoom, so the wheel itself must have sent at least
    // two.
    EXPECT_GT(zoomed.count(), 2) << "animated, not set at once";
    // One notch back would give 0.35 - 0.125 = 0.225, which is under the minimum, so the view
    // comes to rest at 0.3.
    QWheelEvent out(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&zoom, &out);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !zoom.moving(); }, WaitLimits::ConditionMs()));
    EXPECT_NEAR(zoom.zoom(), 0.3, 1e-9) << "not below the minimum at rest";
}

// The instantiator fills these three properties. The depth starts at -1, so a 0 read later shows
// that it was really set.
const char HEADER_DELEGATE[] = R"(
import QtQuick 2.12
Item {
    property int depth: -1
    property var backend: null
    property var zoomController: null
}
)";

// Builds a tree of two levels, lets the instantiator make its delegates, takes one header out of
// the tree and loads again, comparing delegate pointers from before and after.
TEST_F(SafesScreenItems, TheInstantiatorKeepsOneDelegatePerHeaderAndDropsOnlyTheGoneOnes)
{
    QObject owner;
    auto *left = new SafesArea::cColumnHeader(QStringLiteral("Aux 1 On"), 1, &owner);
    auto *right = new SafesArea::cColumnHeader(QStringLiteral("Aux 1 Level"), 2, &owner);
    auto *group = new SafesArea::cColumnHeader(QStringLiteral("Aux 1"), NodeList{left, right}, &owner);
    auto *level = new SafesArea::cColumnHeader(QStringLiteral("Level"), 0, &owner);
    auto *root = new SafesArea::cColumnHeader(QStringLiteral("All Columns"), NodeList{level, group}, &owner);
    SetupHeaderTree(root);
    SafesArea::RunPosted();

    QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
    QQmlComponent component(engine);
    component.setData(HEADER_DELEGATE, QUrl("qrc:/SafesScreenItemsTest.qml"));
    ASSERT_TRUE(component.isReady()) << qPrintable(component.errorString());

    cQuickPinchZoom zoom;
    QQuickItem surface;
    QQuickItem textures[3];
    // Declared after the zoom item, the surface and the textures, so it is destroyed while all of
    // them still exist.
    cTreeInstantiator instantiator;
    instantiator.setRootNode(root);
    instantiator.setComponent(&component);
    instantiator.setParentItem(&surface);
    instantiator.setZoomController(&zoom);
    instantiator.setOnTextureItem(&textures[0]);
    instantiator.setPartialTextureItem(&textures[1]);
    EXPECT_EQ(instantiator.DelegateCount(), 0) << "without the off texture nothing is made";
    EXPECT_TRUE(surface.childItems().isEmpty());
    // This is the last input missing, and setting it makes the delegates without a call to load().
    instantiator.setOffTextureItem(&textures[2]);

    ASSERT_EQ(instantiator.DelegateCount(), 4) << "every header but the root";
    EXPECT_EQ(instantiator.DelegateOf(root), nullptr);
    // Kept for the comparison after the reload, where equal pointers prove that the delegates were
    // not made anew.
    QQuickItem *groupDelegate = instantiator.DelegateOf(group);
    QQuickItem *leftDelegate = instantiator.DelegateOf(left);
    ASSERT_TRUE(groupDelegate && leftDelegate);
    EXPECT_EQ(groupDelegate->property("depth").toInt(), 0);
    EXPECT_EQ(leftDelegate->property("depth").toInt(), 1);
    EXPECT_EQ(leftDelegate->z(), 2.0) << "a member lies above its group";
    EXPECT_EQ(leftDelegate->property("backend").value<cSceneSafeHeader *>(), left);
    EXPECT_EQ(leftDelegate->property("zoomController").value<cQuickPinchZoom *>(), &zoom);
    EXPECT_EQ(leftDelegate->parentItem(), &surface);
    EXPECT_EQ(leftDelegate->findChildren<cSceneHeaderIndicator *>().size(), 1);

    // The area loses "Aux 1 Level"; the group keeps its other member.
    group->removeChild(right);
    // The removed header is still alive under its owner; its delegate has to go because the header
    // is no longer reached from the root.
    instantiator.load();
    // Dropped items may still be waiting for their deferred delete, and would be counted among the
    // surface's children and the indicators below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(instantiator.DelegateCount(), 3);
    EXPECT_EQ(instantiator.DelegateOf(right), nullptr);
    EXPECT_EQ(instantiator.DelegateOf(group), groupDelegate) << "kept, not rebuilt";
    EXPECT_EQ(instantiator.DelegateOf(left), leftDelegate);
    EXPECT_EQ(surface.childItems().size(), 3);
    EXPECT_EQ(leftDelegate->findChildren<cSceneHeaderIndicator *>().size(), 1) << "one fresh indicator";
}

// Here one item draws the whole grid, so a tap has to be turned into a column and row before the
// cell can be found.
TEST_F(SafesScreenItems, TheGridFindsTheCellUnderATapAndTogglesIt)
{
    SafesArea::sSmallArea area;
    SafesScreenAreas::cTestModel model(QStringLiteral("Inputs"), true, area.columnRoot, area.rowRoot,
                                       SafesScreenAreas::CellsOf(area), area.allCell);
    cSceneSafeItem grid;
    grid.setModel(&model);
    grid.setNodeType(cSceneSafeNode::GlobalSafe);
    grid.setZoom(0.5f);
    // At zoom 0.5 a cell is 25 pixels wide, so (30, 10) falls in column 1, row 0, and the tap at
    // (30, 30) below in column 1, row 1.
    EXPECT_EQ(grid.MapPointToCoord(QPointF(30, 10)), QPoint(1, 0));
    // A place outside the grid gives null instead of a cell.
    EXPECT_EQ(grid.FindCell(QPoint(-1, 0)), nullptr);

    Tap(&grid, QPoint(30, 30), QPoint(30, 30));
    SafesArea::RunPosted();
    EXPECT_EQ(area.leaf[1][1]->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(area.leaf[0][0]->onGS(), cSceneSafeNode::Off);
    // Only the difference counts, as the steps before have already asked for repaints. The cell is
    // then changed directly, not through the grid, so the request must come from its signal.
    const int repaints = grid.RepaintRequests();
    area.leaf[0][1]->setOnGS(cSceneSafeNode::On);
    EXPECT_GT(grid.RepaintRequests(), repaints) << "a cell's change repaints the grid";

    SafesArea::sSmallArea other;
    SafesScreenAreas::cTestModel next(QStringLiteral("Mixes"), true, other.columnRoot, other.rowRoot,
                                      SafesScreenAreas::CellsOf(other), other.allCell);
    grid.setModel(&next);
    // Read after the new model is set, so that repaints asked for by the change of model do not
    // count. The cell changed next is still Off, so turning it On is a real change.
    const int before = grid.RepaintRequests();
    area.leaf[0][0]->setOnGS(cSceneSafeNode::On);
    EXPECT_EQ(grid.RepaintRequests(), before) << "an earlier model no longer repaints it";
}
} // namespace SafesScreenItemsTest
