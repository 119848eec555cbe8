// The safes editor screen rendered offscreen over three areas: the buttons
// each editor shows, the lock, the tabs and their state circles, the
// matrices with their header strips and all-cell, folding by tap, and the
// widget's own properties.
#include "SafesArea.h"
#include "SafesScreenAreas.h"

#include "Support/QmlEngineTeardown.h"
#include "Support/QuickWidgetFrame.h"
#include "Support/WaitLimits.h"
#include "TouchScreen/Core/TouchScreenTypes.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneHeaderIndicator.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/TreeInstantiator.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace QuickScenesWidgetTest
{
// A held left button moved from one point to another in steps.
void Drag(QWidget *widget, QPoint from, QPoint to, bool release = true, int steps = 10)
{
    // The press goes out before the moves, so the widget sees the first move with a grab already
    // in place. The press point, not the first move, is where the drag distance is counted from.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= steps; ++i)
    {
        // The product is taken before the division and the point is rounded once per step, so no
        // error adds up and the last step lands exactly on the target. A drag of 31 pixels in ten
        // steps visits 3, 6, 9, 12, 16 and so on up to 31; with one step it is a single jump.
        const QPoint at = from + (to - from) * i / steps;
        // No button causes a move, so the held left button goes into the buttons state instead.
        // Without it the event would read as a hover and not as a drag.
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        // Sent and not posted, so each move has been handled before the next one, or the release,
        // is made.
        QCoreApplication::sendEvent(widget, &move);
    }
    // With release false the button stays down when this returns, so a caller can look at the
    // screen in the middle of a drag. That caller then has to send the release itself.
    if (release)
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

// Holds the areas and the manager that the widgets are built over. A test keeps its widget in a
// local variable, so the widget goes before these members do. Tests that need other headers build
// their own models and use only the manager and the search helpers.
class QuickScenesWidget : public testing::Test
{
protected:
    void SetUp() override
    {
        // The types have to be known to QML before the first widget loads its screen.
        RegisterTouchScreenTypesOnce();
        // The cell size is a static that the whole process shares, so its value is kept and put
        // back after each test. The tests count on 50: at zoom 0.75 one grid step is 50 * 0.75 =
        // 37.5 pixels.
        mCellSize = cIOScreenCellSize::mIOScreenCellSize;
        cIOScreenCellSize::mIOScreenCellSize = 50;
    }
    // Runs after a failed ASSERT in the test body too, so a failure does not leave the changed
    // cell size to later tests.
    void TearDown() override { cIOScreenCellSize::mIOScreenCellSize = mCellSize; }

    // The caller owns the widget, which is given the addresses of the fixture's manager and models
    // and so must not outlive the fixture. The checks inside are EXPECTs because an ASSERT cannot
    // be used in a function that returns a value; a test that would crash on a missing screen
    // asserts again itself.
    std::unique_ptr<cQuickScenesWidget> Build(cSceneSafeNode::eNodeType type, bool dirty, bool alwaysAllowCancel,
                                              bool show = true)
    {
        auto widget = std::make_unique<cQuickScenesWidget>(&mManager, &mAreas.models, type, dirty,
                                                           alwaysAllowCancel, nullptr);
        // The panel sizes expected further down are worked out from this size, and the rendered
        // frame is compared with it.
        widget->resize(1024, 768);
        if (show)
        {
            widget->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        }
        else
        {
            // Hidden, its screen is already built.
            EXPECT_NE(widget->rootObject(), nullptr);
        }
        return widget;
    }

    // Items a repeater or loader made are visual children only, so the
    // search walks the item tree.
    static QQuickItem *FindItem(QQuickItem *item, const QString &name)
    {
        // A null start gives a null result, so a search under an item that was not found yields
        // null and does not crash.
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        // Depth first, and the first match wins. Names such as "stateImage" or "grid" occur once
        // per tab or matrix, so they have to be searched from that tab or matrix; from the root
        // they would give whichever comes first.
        for (QQuickItem *child : item->childItems())
        {
            if (QQuickItem *found = FindItem(child, name))
                return found;
        }
        return nullptr;
    }

    template <typename T = QQuickItem>
    static T *Find(cQuickScenesWidget &widget, const QString &name)
    {
        // Null means either that no item has the name or that the item is of another type, so one
        // check for null covers both.
        return qobject_cast<T *>(FindItem(widget.rootObject(), name));
    }
    template <typename T = QQuickItem>
    static T *In(QQuickItem *item, const QString &name)
    {
        return qobject_cast<T *>(FindItem(item, name));
    }

    // Waits for an area's matrix, loaded in the background when not current.
    static QQuickItem *Matrix(cQuickScenesWidget &widget, const QString &area)
    {
        // The predicate stores what it finds, and it stays null if the time runs out. The wait's
        // own result is therefore dropped, and callers check the pointer. The wait also runs the
        // event loop, which the background loading needs.
        QQuickItem *matrix = nullptr;
        (void)QTest::qWaitFor([&] { return (matrix = Find(widget, "matrix_" + area)) != nullptr; },
                              WaitLimits::ConditionMs());
        return matrix;
    }
    // Whether a header under `owner` still moves or fades: each header runs
    // its 200 ms animations as children of its owner.
    static bool Moving(const QObject &owner)
    {
        // The search goes through all depths, which matters because a group can become the parent
        // of its headers: their animations then lie below the group and not directly below the
        // owner.
        for (const QAbstractAnimation *animation : owner.findChildren<QAbstractAnimation *>())
            if (animation->state() == QAbstractAnimation::Running)
                return true;
        return false;
    }
    // Waits until no header of the three areas moves or fades.
    bool HeadersStill() const
    {
        // Covers the fixture's own headers only. A test that makes headers under another owner has
        // to wait on that owner with Moving.
        return QTest::qWaitFor(
            [&] { return !Moving(mAreas.inputs.owner) && !Moving(mAreas.sockets.owner) && !Moving(mAreas.otherOwner); },
            WaitLimits::ConditionMs());
    }
    // Waits until the grid has grown to its area's columns and rows: its
    // size follows them through a 200 ms behaviour.
    static bool GridGrown(QQuickItem *matrix)
    {
        // A matrix without a grid fails at once and does not use up the wait.
        QQuickItem *grid = In<QQuickItem>(matrix, "grid");
        return grid != nullptr && QTest::qWaitFor(
                                      [&] {
                                          // Read again at every poll, as the zoom may change while
                                          // waiting. For two columns and two rows at zoom 0.75 the
                                          // wait ends at 2 * 37.5 = 75 pixels each way. The exact
                                          // comparison works because the animation ends on its
                                          // target value.
                                          const double step = 50 * matrix->property("zoom").toDouble();
                                          return grid->width() == matrix->property("columnCount").toInt() * step &&
                                                 grid->height() == matrix->property("rowCount").toInt() * step;
                                      },
                                      WaitLimits::ConditionMs());
    }

    cUISceneSafeManager mManager{nullptr};
    SafesScreenAreas::sThreeAreas mAreas;
    // Only a place to keep the saved value; SetUp overwrites the 50 before a test can read it.
    int mCellSize = 50;
};

// What one editor type is expected to show on its buttons. The lock, dirty and cancel rules are
// the same for all types and are therefore worked out in the test and not listed here.
struct sButtonCase
{
    cSceneSafeNode::eNodeType type;
    const char *allOn;
    const char *allOff;
    const char *apply;
    // The object name the apply button is found by. It differs per editor even where the caption
    // is the same, and it also names the case in failure messages.
    const char *applyName;
    bool cancelShown;
};

// The update filter is the odd one: its apply button reads "Close" and it shows no cancel button.
const sButtonCase BUTTONS[] = {
    {cSceneSafeNode::GlobalSafe, "Safe All", "Safe None", "Apply", "Global Safe Apply", true},
    {cSceneSafeNode::RecallFilter, "Block All", "Allow All", "Apply", "Recall Filter Apply", true},
    {cSceneSafeNode::UpdateFilter, "Update All", "Update None", "Close", "Update Filter Apply", false},
    {cSceneSafeNode::RoleFilter, "Block All", "Allow All", "Apply", "Role Filter Apply", true},
};

// Goes through four editors in eight states each, so 32 widgets are built. They stay hidden
// because only properties are read and no click is sent.
TEST_F(QuickScenesWidget, EachEditorsButtonsReadAndEnableByLockDirtyAndCancelRule)
{
    for (const sButtonCase &button : BUTTONS)
    {
        // The three low bits are the three conditions. With bits = 5, binary 101, the screen is
        // locked, not dirty and always cancellable: apply and the two all-buttons are disabled,
        // cancel is enabled and the lock icon shows.
        for (int bits = 0; bits < 8; ++bits)
        {
            const bool locked = bits & 1, dirty = bits & 2, alwaysCancel = bits & 4;
            auto widget = Build(button.type, dirty, alwaysCancel, false);
            ASSERT_NE(widget->rootObject(), nullptr) << "the screen's QML did not build";
            // Locked after building, so the bindings have to follow a change and not just pick up
            // a starting value.
            widget->SetLocked(locked);
            const QString where = QStringLiteral("%1 locked %2 dirty %3 always-cancel %4")
                                      .arg(button.applyName).arg(locked).arg(dirty).arg(alwaysCancel);
            QQuickItem *allOn = Find(*widget, "allOnButton");
            QQuickItem *allOff = Find(*widget, "allOffButton");
            QQuickItem *apply = Find(*widget, button.applyName);
            QQuickItem *cancel = Find(*widget, "cancelButton");
            QQuickItem *lock = Find(*widget, "lockIcon");
            ASSERT_TRUE(allOn && allOff && apply && cancel && lock) << qPrintable(where);
            EXPECT_EQ(allOn->property("text").toString(), button.allOn);
            EXPECT_EQ(allOff->property("text").toString(), button.allOff);
            EXPECT_EQ(apply->property("text").toString(), button.apply);
            EXPECT_EQ(allOn->isEnabled(), !locked) << qPrintable(where);
            EXPECT_EQ(allOff->isEnabled(), !locked) << qPrintable(where);
            EXPECT_EQ(apply->isEnabled(), !locked && dirty) << qPrintable(where);
            EXPECT_EQ(cancel->property("visible").toBool(), button.cancelShown) << qPrintable(where);
            // The lock plays no part here: with bits = 3, locked and dirty, apply is disabled
            // while cancel can still be pressed. The rule also holds for the update filter, whose
            // cancel button is hidden.
            EXPECT_EQ(cancel->isEnabled(), dirty || alwaysCancel) << qPrintable(where);
            EXPECT_EQ(lock->property("visible").toBool(), locked) << qPrintable(where);
        }
    }
}

TEST_F(QuickScenesWidget, TheButtonsSendApplyCancelAndSetEveryAreaAtOnce)
{
    // Built dirty, since apply and cancel would otherwise be disabled and swallow the clicks at
    // the end without a signal. It is shown because the clicks need an exposed window.
    auto widget = Build(cSceneSafeNode::GlobalSafe, true, false);
    QSignalSpy apply(widget.get(), &cQuickScenesWidget::apply);
    QSignalSpy cancel(widget.get(), &cQuickScenesWidget::cancel);
    QQuickItem *allOn = Find(*widget, "allOnButton");
    ASSERT_NE(allOn, nullptr);
    // The root item fills the widget, so scene coordinates are also the widget's coordinates and
    // can be given to the click directly.
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier,
                      allOn->mapToScene(QPointF(allOn->width() / 2, allOn->height() / 2)).toPoint());
    // Parents recompute their flags from posted events, so the all-cells and tab circles are read
    // only after those have run.
    SafesArea::RunPosted();
    EXPECT_EQ(mAreas.inputs.allCell->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(mAreas.inputs.leaf[1][0]->onGS(), cSceneSafeNode::On) << "the whole area";
    EXPECT_EQ(mAreas.sockets.allCell->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(mAreas.inputs.allCell->onRF(), cSceneSafeNode::Off) << "only the screen's flag";

    QQuickItem *circle = In<QQuickItem>(Find(*widget, "tab_Inputs"), "stateImage");
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->property("source").toUrl(), QUrl("qrc:/Textures/GlobalSafeOn.png"));
    // One leaf of the area goes off while the others stay on, so its all-cell is neither on nor
    // off and the circle turns partial.
    mAreas.inputs.leaf[0][0]->setOnGS(cSceneSafeNode::Off);
    SafesArea::RunPosted();
    EXPECT_EQ(circle->property("source").toUrl(), QUrl("qrc:/Textures/GlobalSafePartial.png"));
    QQuickItem *emptyCircle = In<QQuickItem>(Find(*widget, "tab_Other"), "stateImage");
    EXPECT_EQ(emptyCircle->property("source").toUrl(), QUrl("qrc:/Textures/Empty.png")) << "no all-node";

    // The direct call has to reach every area as the button did. It starts from a mixed state,
    // with one leaf already off.
    widget->setAll(cSceneSafeNode::Off);
    SafesArea::RunPosted();
    EXPECT_EQ(mAreas.inputs.leaf[1][1]->onGS(), cSceneSafeNode::Off);
    EXPECT_EQ(circle->property("source").toUrl(), QUrl("qrc:/Textures/Off.png"));

    QQuickItem *applyButton = Find(*widget, "Global Safe Apply");
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier,
                      applyButton->mapToScene(QPointF(10, 10)).toPoint());
    QQuickItem *cancelButton = Find(*widget, "cancelButton");
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier,
                      cancelButton->mapToScene(QPointF(10, 10)).toPoint());
    // Counted after both clicks, so this also shows that neither button sends the other's signal
    // and that setting all areas sent neither.
    EXPECT_EQ(apply.count(), 1);
    EXPECT_EQ(cancel.count(), 1);
}

TEST_F(QuickScenesWidget, SettingEveryAreaLeavesAnAreaWithoutExistingCellsAlone)
{
    auto widget = Build(cSceneSafeNode::GlobalSafe, false, false, false);
    // Only the existence is changed; the flags stay off. The assertion below makes sure the posted
    // recompute has not brought the cell back, as the test would otherwise prove nothing.
    mAreas.sockets.allCell->setExists(false);
    SafesArea::RunPosted();
    ASSERT_FALSE(mAreas.sockets.allCell->exists());

    widget->setAll(cSceneSafeNode::On);
    SafesArea::RunPosted();
    EXPECT_EQ(mAreas.sockets.allCell->onGS(), cSceneSafeNode::Off);
    EXPECT_EQ(mAreas.sockets.leaf[0]->onGS(), cSceneSafeNode::Off);
    // Guards against a false pass: if the call did nothing at all, the two checks on the other
    // area would hold as well.
    EXPECT_EQ(mAreas.inputs.allCell->onGS(), cSceneSafeNode::On) << "the areas with cells still are set";
}

// An area whose cells have all gone shows the empty circle, not the flag
// its all-node is left with; the flag shows again once the cells return.
TEST_F(QuickScenesWidget, ATabWhoseAreaHasNoCellsShowsTheEmptyCircle)
{
    auto widget = Build(cSceneSafeNode::GlobalSafe, false, false);
    // Everything is switched on first, so the circle has a picture of its own that the empty one
    // must replace.
    widget->setAll(cSceneSafeNode::On);
    SafesArea::RunPosted();
    QQuickItem *circle = In<QQuickItem>(Find(*widget, "tab_Sockets"), "stateImage");
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(circle->property("source").toUrl(), QUrl("qrc:/Textures/GlobalSafeOn.png"));
    mAreas.sockets.allCell->setExists(false);
    SafesArea::RunPosted();
    EXPECT_EQ(circle->property("source").toUrl(), QUrl("qrc:/Textures/Empty.png"));
    // No flag is set between the cells going and returning, so the picture that comes back can
    // only be the flag the all-node kept.
    mAreas.sockets.allCell->setExists(true);
    SafesArea::RunPosted();
    EXPECT_EQ(circle->property("source").toUrl(), QUrl("qrc:/Textures/GlobalSafeOn.png"));
}

// The layout is checked as design sizes times the screen's scale, then a tab is switched by a real
// click.
TEST_F(QuickScenesWidget, TabsShowTheAreasAndSwitchCarryingTheZoom)
{
    auto widget = Build(cSceneSafeNode::RecallFilter, false, true);
    QQuickItem *first = Find(*widget, "tab_Inputs");
    QQuickItem *second = Find(*widget, "tab_Sockets");
    ASSERT_TRUE(first && second && Find(*widget, "tab_Other"));
    // All sizes below are multiples of this factor, so the test does not depend on its value. The
    // exception is the panel's outer size, which is the widget's 1024 x 768 less scaled margins.
    const double s = widget->rootObject()->property("s").toDouble();
    EXPECT_DOUBLE_EQ(first->width(), 140 * s);
    EXPECT_DOUBLE_EQ(first->height(), 37 * s);
    // From one tab's top to the next is its height of 37 plus a gap of 4, so 41 units before
    // scaling.
    EXPECT_DOUBLE_EQ(second->y() - first->y(), (37 + 4) * s);
    // The text colour marks the current tab: black for the current one, light grey for the others.
    // It is checked again after the switch.
    EXPECT_EQ(In<QQuickItem>(first, "tabText")->property("color").value<QColor>(), QColor("black"));
    EXPECT_EQ(In<QQuickItem>(second, "tabText")->property("color").value<QColor>(), QColor("#d1d3d4"));

    QQuickItem *panel = Find(*widget, "safesPanel");
    EXPECT_EQ(QRectF(panel->x(), panel->y(), panel->width(), panel->height()),
              QRectF(10 * s, 13 * s, 1024 - 20 * s, 768 - 20 * s));
    EXPECT_DOUBLE_EQ(Find(*widget, "allOnButton")->width(), 130 * s);
    EXPECT_DOUBLE_EQ(Find(*widget, "Recall Filter Apply")->width(), 100 * s);
    EXPECT_DOUBLE_EQ(Find(*widget, "safesTitle")->height(), 38 * s);
    EXPECT_DOUBLE_EQ(Find(*widget, "lockIcon")->width(), 40 * s);
    QQuickItem *content = Find(*widget, "safesContent");
    QQuickItem *bar = Find(*widget, "safesTabBar");
    EXPECT_DOUBLE_EQ(bar->y(), 43 * s);
    EXPECT_DOUBLE_EQ(content->x(), bar->x() + bar->width() + 9 * s);
    EXPECT_DOUBLE_EQ(content->y(), 41 * s);
    QQuickItem *inputs = Matrix(*widget, "Inputs");
    QQuickItem *sockets = Matrix(*widget, "Sockets");
    ASSERT_TRUE(inputs && sockets) << "every shown area keeps a matrix";
    EXPECT_EQ(inputs->size(), content->size());
    EXPECT_TRUE(inputs->isVisible());
    EXPECT_FALSE(sockets->isVisible());
    EXPECT_DOUBLE_EQ(inputs->property("zoom").toDouble(), 0.75);
    // Set away from the starting 0.75, so a matrix that merely kept its own default could not pass
    // the check after the switch.
    inputs->setProperty("zoom", 0.9);

    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier, second->mapToScene(QPointF(20, 18)).toPoint());
    EXPECT_TRUE(sockets->isVisible());
    EXPECT_FALSE(inputs->isVisible());
    EXPECT_NEAR(sockets->property("zoom").toDouble(), 0.9, 1e-6) << "the zoom goes along to the next tab";
    EXPECT_EQ(In<QQuickItem>(second, "tabText")->property("color").value<QColor>(), QColor("black"));
}

TEST_F(QuickScenesWidget, AOneColumnAreaShowsRowHeadersAndTheAllCellOnly)
{
    auto widget = Build(cSceneSafeNode::GlobalSafe, false, false);
    QQuickItem *inputs = Matrix(*widget, "Inputs");
    QQuickItem *sockets = Matrix(*widget, "Sockets");
    ASSERT_TRUE(inputs && sockets);
    // Positions and sizes are exact only once the headers have stopped and the grid has reached
    // its full size, so both waits come before any geometry is read.
    ASSERT_TRUE(HeadersStill());
    ASSERT_TRUE(GridGrown(inputs));
    auto *inputColumns = In<cTreeInstantiator>(inputs, "columnInstantiator");
    auto *socketColumns = In<cTreeInstantiator>(sockets, "columnInstantiator");
    auto *socketRows = In<cTreeInstantiator>(sockets, "rowInstantiator");
    ASSERT_TRUE(inputColumns && socketColumns && socketRows);
    EXPECT_EQ(inputColumns->DelegateCount(), 2);
    EXPECT_EQ(socketColumns->DelegateCount(), 0) << "no column headers for one column";
    EXPECT_EQ(socketRows->DelegateCount(), 2);
    EXPECT_TRUE(In<QQuickItem>(inputs, "grid")->property("visible").toBool());
    // With one column the all-cell and the row headers are what remains on show, so the grid and
    // the column strip are both hidden.
    EXPECT_FALSE(In<QQuickItem>(sockets, "grid")->property("visible").toBool());
    EXPECT_FALSE(In<QQuickItem>(sockets, "columnHeaderStrip")->property("visible").toBool());

    auto *allCell = In<cSceneCell>(inputs, "allCell");
    ASSERT_NE(allCell, nullptr);
    EXPECT_EQ(allCell->backend(), mAreas.inputs.allCell);
    EXPECT_EQ(allCell->width(), 50.0);
    const double zoom = inputs->property("zoom").toDouble();
    QQuickItem *lockArea = In<QQuickItem>(inputs, "lockArea");
    // At zoom 0.75 this is (4 - 0.75) * 50 = 162.5. The area without column headers starts its
    // lock area two cells higher, at (2 - 0.75) * 50 = 62.5.
    EXPECT_DOUBLE_EQ(lockArea->x(), (4 - zoom) * 50);
    EXPECT_DOUBLE_EQ(lockArea->y(), (4 - zoom) * 50);
    QQuickItem *socketLock = In<QQuickItem>(sockets, "lockArea");
    EXPECT_DOUBLE_EQ(socketLock->y(), (2 - zoom) * 50);
    EXPECT_FALSE(lockArea->property("enabled").toBool());
    widget->SetLocked(true);
    // The lock area is disabled until the screen is locked, since it would otherwise take the
    // touches meant for the cells.
    EXPECT_TRUE(lockArea->property("enabled").toBool()) << "it swallows touches over the all-cell and grid";
    EXPECT_FALSE(allCell->isEnabled()) << "the all-cell takes no touch while locked";

    // A column indicator of the 2 x 2 area, placed by the zoom.
    QQuickItem *delegate = inputColumns->DelegateOf(mAreas.inputs.column[0]);
    ASSERT_NE(delegate, nullptr);
    auto *indicator = delegate->findChild<cSceneHeaderIndicator *>();
    ASSERT_NE(indicator, nullptr);
    // The zoom is multiplied by 0 here, so this indicator sits at 150 whatever the zoom is. Its
    // scale and the width of its delegate, 37.5 at zoom 0.75, do follow the zoom.
    EXPECT_DOUBLE_EQ(indicator->y(), 50 * (3 - 0 * zoom));
    EXPECT_DOUBLE_EQ(indicator->scale(), zoom);
    EXPECT_DOUBLE_EQ(delegate->width(), 50 * zoom);
}

TEST_F(QuickScenesWidget, AHeaderTapFoldsAndADragDoesNot)
{
    // An area whose columns hold a group, "Aux 1", over two members.
    QObject owner;
    // The owner is declared before the models and the widget, so it is destroyed after them and
    // the headers outlive everything that shows them.
    auto *level = new SafesArea::cColumnHeader(QStringLiteral("Level"), 0, &owner);
    auto *on = new SafesArea::cColumnHeader(QStringLiteral("Aux 1 On"), 1, &owner);
    auto *send = new SafesArea::cColumnHeader(QStringLiteral("Aux 1 Level"), 2, &owner);
    auto *group = new SafesArea::cColumnHeader(QStringLiteral("Aux 1"), NodeList{on, send}, &owner);
    auto *columns = new SafesArea::cColumnHeader(QStringLiteral("All Columns"), NodeList{level, group}, &owner);
    auto *row = new SafesArea::cRowHeader(QStringLiteral("Input 1"), 0, &owner);
    auto *rows = new SafesArea::cRowHeader(QStringLiteral("All Rows"), NodeList{row}, &owner);
    // Each root is set up once its whole tree is linked, and the posted work is run before a
    // widget is built over it.
    SetupHeaderTree(columns);
    SetupHeaderTree(rows);
    SafesArea::RunPosted();
    QQmlObjectListModel<cSafesModel> models;
    // The cell model is empty, as only the headers matter in this test.
    models.append(new SafesScreenAreas::cTestModel(QStringLiteral("Inputs"), true, columns, rows, CellModel(),
                                                   nullptr));
    cQuickScenesWidget widget(&mManager, &models, cSceneSafeNode::GlobalSafe, false, false, nullptr);
    widget.resize(1024, 768);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QQuickItem *matrix = Matrix(widget, "Inputs");
    ASSERT_NE(matrix, nullptr);
    auto *instantiator = In<cTreeInstantiator>(matrix, "columnInstantiator");
    ASSERT_NE(instantiator, nullptr);
    QQuickItem *delegate = instantiator->DelegateOf(group);
    ASSERT_NE(delegate, nullptr);
    // The fresh tree's top level has faded and moved in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Moving(owner); }, WaitLimits::ConditionMs()));
    ASSERT_TRUE(group->folded());
    // A folded group counts as one row, so "Level" and "Aux 1" make 2. Unfolded it counts as its
    // two members, which gives 1 + 2 = 3 below.
    EXPECT_EQ(columns->rowCount(), 2);

    const QPoint at = delegate->mapToScene(QPointF(delegate->width() / 2, 10)).toPoint();
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(group->folded()) << "a tap unfolds";
    EXPECT_EQ(columns->rowCount(), 3);
    // The members fade in after the tap, so the opacity is polled until it reaches 1 and not read
    // once.
    QTRY_COMPARE_WITH_TIMEOUT(instantiator->DelegateOf(send)->property("opacity").toDouble(), 1.0,
                              WaitLimits::ConditionMs());
    // The members have moved in beside the group.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Moving(owner); }, WaitLimits::ConditionMs()));

    // Mapped afresh, because unfolding may have moved or resized the group's delegate.
    const QPoint again = delegate->mapToScene(QPointF(5, 5)).toPoint();
    Drag(&widget, again, again + QPoint(31, 0));
    EXPECT_FALSE(group->folded()) << "a drag never folds";
    // The pan settles onto the grid before the headers take taps again.
    EXPECT_TRUE(QTest::qWaitFor([matrix] { return !matrix->property("moving").toBool(); }, WaitLimits::ConditionMs()));
    // The point is not mapped again after the pan, so the second tap also relies on the settled
    // view still having the group under it.
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, again);
    EXPECT_TRUE(group->folded()) << "a second tap folds again";
}

// An unfolded group row keeps its name, standing up a strip one cell wide
// at its left below the minus icon; folded, the name lies across the row.
TEST_F(QuickScenesWidget, AnUnfoldedGroupRowNamesItselfUpItsLeftStrip)
{
    QObject owner;
    auto *column = new SafesArea::cColumnHeader(QStringLiteral("Level"), 0, &owner);
    auto *columns = new SafesArea::cColumnHeader(QStringLiteral("All Columns"), NodeList{column}, &owner);
    auto *first = new SafesArea::cRowHeader(QStringLiteral("Input 1"), 0, &owner);
    auto *second = new SafesArea::cRowHeader(QStringLiteral("Input 2"), 1, &owner);
    auto *group = new SafesArea::cRowHeader(QStringLiteral("Drums"), NodeList{first, second}, &owner);
    auto *rows = new SafesArea::cRowHeader(QStringLiteral("All Rows"), NodeList{group}, &owner);
    SetupHeaderTree(columns);
    SetupHeaderTree(rows);
    SafesArea::RunPosted();
    QQmlObjectListModel<cSafesModel> models;
    models.append(new SafesScreenAreas::cTestModel(QStringLiteral("Inputs"), true, columns, rows, CellModel(),
                                                   nullptr));
    cQuickScenesWidget widget(&mManager, &models, cSceneSafeNode::GlobalSafe, false, false, nullptr);
    widget.resize(1024, 768);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QQuickItem *matrix = Matrix(widget, "Inputs");
    ASSERT_NE(matrix, nullptr);
    auto *instantiator = In<cTreeInstantiator>(matrix, "rowInstantiator");
    ASSERT_NE(instantiator, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Moving(owner); }, WaitLimits::ConditionMs()));
    QQuickItem *delegate = instantiator->DelegateOf(group);
    ASSERT_NE(delegate, nullptr);
    QQuickItem *strip = In<QQuickItem>(delegate, "unfoldedCaptionStrip");
    QQuickItem *caption = In<QQuickItem>(delegate, "unfoldedCaption");
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(caption, nullptr);
    ASSERT_TRUE(group->folded());
    EXPECT_EQ(strip->opacity(), 0.0) << "folded, the name lies across the row";

    // Folding is switched on the header itself, without a tap, so this test depends only on how
    // the delegate draws the state.
    group->toggleFolded();
    SafesArea::RunPosted();
    ASSERT_FALSE(group->folded());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Moving(owner); }, WaitLimits::ConditionMs()));
    const double c = 50;
    const double zoom = matrix->property("zoom").toDouble();
    EXPECT_EQ(strip->opacity(), 1.0);
    EXPECT_EQ(caption->property("text").toString(), "Drums");
    EXPECT_EQ(caption->rotation(), -90.0);
    EXPECT_EQ(caption->property("color").value<QColor>(), QColor("white"));
    EXPECT_EQ(caption->property("font").value<QFont>().family(), "Arial");
    // A font's pixel size is a whole number, so the expected 0.3 * 50 = 15 is allowed to be off by
    // one.
    EXPECT_NEAR(caption->property("font").value<QFont>().pixelSize(), 0.3 * c, 1.0);
    EXPECT_DOUBLE_EQ(strip->x(), 0.0);
    // At zoom 0.75 the strip starts at 0.7 * 37.5 = 26.25. The group spans two rows, 75 pixels,
    // which leaves the strip 75 - 26.25 = 48.75 high and 37.5 wide.
    EXPECT_DOUBLE_EQ(strip->y(), 0.7 * c * zoom);
    EXPECT_DOUBLE_EQ(strip->width(), c * zoom);
    EXPECT_DOUBLE_EQ(strip->height(), delegate->height() - 0.7 * c * zoom);
    EXPECT_DOUBLE_EQ(delegate->height(), group->rowCount() * c * zoom) << "the group beside its members";
    EXPECT_EQ(group->rowCount(), 2);
    // Turned on its side the caption fills the strip, centred to the pixel.
    EXPECT_DOUBLE_EQ(caption->width(), strip->height());
    EXPECT_DOUBLE_EQ(caption->height(), strip->width());
    // The mapping takes the rotation into account, so this compares where the caption's centre
    // really lies. Equal sizes alone would not show a caption turned about the wrong point.
    const QPointF middle = caption->mapToItem(strip, QPointF(caption->width() / 2, caption->height() / 2));
    EXPECT_NEAR(middle.x(), strip->width() / 2, 0.5);
    EXPECT_NEAR(middle.y(), strip->height() / 2, 0.5);
}

// Tap and pan start with the same press, so the test makes sure that only a press without a drag
// reaches a cell.
TEST_F(QuickScenesWidget, AGridTapTogglesACellAndAPanEndingOnOneDoesNot)
{
    auto widget = Build(cSceneSafeNode::GlobalSafe, false, false);
    QQuickItem *matrix = Matrix(*widget, "Inputs");
    ASSERT_NE(matrix, nullptr);
    ASSERT_TRUE(HeadersStill());
    ASSERT_TRUE(GridGrown(matrix));
    QQuickItem *grid = In<QQuickItem>(matrix, "grid");
    ASSERT_NE(grid, nullptr);
    const double step = 50 * matrix->property("zoom").toDouble();
    // The middle of the second column's first cell: with a step of 37.5 this is (56.25, 18.75) in
    // the grid, which is leaf[1][0], column index first.
    const QPoint cell = grid->mapToScene(QPointF(1.5 * step, 0.5 * step)).toPoint();
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier, cell);
    SafesArea::RunPosted();
    EXPECT_EQ(mAreas.inputs.leaf[1][0]->onGS(), cSceneSafeNode::On) << "the cell under the tap";
    EXPECT_EQ(mAreas.inputs.leaf[0][0]->onGS(), cSceneSafeNode::Off);

    const QPoint start = grid->mapToScene(QPointF(0.5 * step, 0.5 * step)).toPoint();
    // A quick drag: 40 pixels between two events.
    Drag(widget.get(), start + QPoint(40, 0), start, false, 1);
    EXPECT_TRUE(matrix->property("moving").toBool()) << "the drag became a pan";
    EXPECT_FALSE(grid->isEnabled()) << "cells take no taps while the view moves";
    QTest::mouseRelease(widget.get(), Qt::LeftButton, Qt::NoModifier, start);
    SafesArea::RunPosted();
    // The pan settles onto the grid before the view stands still.
    EXPECT_TRUE(QTest::qWaitFor([matrix] { return !matrix->property("moving").toBool(); }, WaitLimits::ConditionMs()));
    // The first column's cell was off and the second's on before the pan, so a toggle at either
    // end of it would show.
    EXPECT_EQ(mAreas.inputs.leaf[0][0]->onGS(), cSceneSafeNode::Off) << "the pan ended on it";
    EXPECT_EQ(mAreas.inputs.leaf[1][0]->onGS(), cSceneSafeNode::On) << "where it started";
    EXPECT_TRUE(grid->isEnabled());

    // The same cell is tapped, now with the view at rest, so the lock is the only thing left that
    // can hold the tap back.
    widget->SetLocked(true);
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier, start);
    SafesArea::RunPosted();
    EXPECT_EQ(mAreas.inputs.leaf[0][0]->onGS(), cSceneSafeNode::Off) << "locked: the tap is swallowed";
}

// Each setter is also called with the value already held, and the counts of one show that such a
// call sends nothing.
TEST_F(QuickScenesWidget, ItsPropertiesChangeOnlyOnAChangeAndVisibilityArrivesQueued)
{
    // Built hidden, so that the later show is the first change of visibility the spy can see.
    auto widget = Build(cSceneSafeNode::RoleFilter, false, false, false);
    QSignalSpy dirty(widget.get(), &cQuickScenesWidget::dirtyChanged);
    QSignalSpy locked(widget.get(), &cQuickScenesWidget::lockedChanged);
    QSignalSpy title(widget.get(), &cQuickScenesWidget::titleChanged);
    QSignalSpy visible(widget.get(), &cQuickScenesWidget::visibleChanged);
    widget->setDirty(false);
    widget->setDirty(true);
    widget->setDirty(true);
    widget->SetLocked(false);
    widget->SetLocked(true);
    widget->SetTitle(QString());
    widget->SetTitle(QStringLiteral("Role Filter: Monitor"));
    widget->SetTitle(QStringLiteral("Role Filter: Monitor"));
    EXPECT_EQ(dirty.count(), 1);
    EXPECT_EQ(locked.count(), 1);
    EXPECT_EQ(title.count(), 1);
    EXPECT_EQ(Find(*widget, "safesTitle")->property("text").toString(), QStringLiteral("Role Filter: Monitor"));

    widget->show();
    // The widget is already shown here, but the signal waits for the event loop. Code listening to
    // it must not expect it before show or hide returns.
    EXPECT_EQ(visible.count(), 0) << "queued";
    QCoreApplication::processEvents();
    ASSERT_EQ(visible.count(), 1);
    EXPECT_TRUE(visible.at(0).at(0).toBool());
    EXPECT_TRUE(widget->visible());
    widget->hide();
    EXPECT_EQ(visible.count(), 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(visible.count(), 2);
    EXPECT_FALSE(visible.at(1).at(0).toBool());
    // The root takes the widget's size in this mode, which is why resizing the widget alone is
    // enough to lay out the screen in the other tests.
    EXPECT_EQ(widget->resizeMode(), QQuickWidget::SizeRootObjectToView);
    // The value is the 50 that SetUp stored, so the context takes the cell size that was set
    // before the widget was built.
    EXPECT_EQ(widget->GetContext()->contextProperty("_ioCellSize").toInt(), 50);
}

// The other tests read properties; this one reads pixels, so it also notices a texture that was
// named correctly but not drawn.
TEST_F(QuickScenesWidget, TheScreenRendersItsPanelTabsAndMatrix)
{
    auto widget = Build(cSceneSafeNode::GlobalSafe, true, false);
    widget->SetTitle(QStringLiteral("Global Scene Safes"));
    // One leaf on and the others off makes the all-cell partial, the state whose colour is sampled
    // below.
    mAreas.inputs.leaf[0][0]->setOnGS(cSceneSafeNode::On);
    SafesArea::RunPosted();
    ASSERT_NE(Matrix(*widget, "Inputs"), nullptr);
    ASSERT_TRUE(HeadersStill());
    ASSERT_TRUE(GridGrown(Matrix(*widget, "Inputs")));
    ASSERT_TRUE(DrawNextFrame(*widget));
    const QImage frame = widget->grabFramebuffer();
    // A frame of exactly the widget's size means one image pixel per scene unit, so the scene
    // points below can be used as pixel positions without scaling.
    ASSERT_EQ(frame.size(), QSize(1024, 768));
    const QString shot = QDir::temp().filePath("kv-safes-screen.png");
    // The picture is kept for looking at after a failure, and the messages name its path. Whether
    // saving worked is not checked, and the next run writes over it.
    frame.save(shot);
    // The all-cell of the Inputs area shows its partial state.
    auto *allCell = In<cSceneCell>(Matrix(*widget, "Inputs"), "allCell");
    // The middle of the 50 x 50 cell in its own coordinates; the mapping applies any scale the
    // cell is shown with.
    const QPoint centre = allCell->mapToScene(QPointF(25, 25)).toPoint();
    const QColor colour = frame.pixelColor(centre);
    // The channels are compared with each other and not with a fixed colour, which leaves room for
    // texture filtering and blending.
    EXPECT_GT(colour.green(), colour.red()) << "the global-safe partial texture is green over grey, at "
                                            << centre.x() << "," << centre.y() << " in " << qPrintable(shot);
    // The tab circle of the Other area (no all-node) shows the empty ring.
    QQuickItem *empty = In<QQuickItem>(Find(*widget, "tab_Other"), "stateImage");
    // A point near the left edge at half height, where the ring's line runs. The middle of the
    // circle would show only what lies behind the ring.
    const QPoint ring = empty->mapToScene(QPointF(4.5, empty->height() / 2)).toPoint();
    EXPECT_GT(frame.pixelColor(ring).red(), 100) << ring.x() << "," << ring.y();
}
// The editor over the manager's thirteen areas: a tab per area, "Preamps"
// hidden with no grid, and the current area's grid loaded.
TEST_F(QuickScenesWidget, TheManagersAreasShowATabEachButPreampsAndTheirGrids)
{
    // Declared before the widget, which is given the manager's models, so that it is destroyed
    // after it. The fixture's own three areas are not used here.
    cSafesModelManager manager(nullptr);
    cQuickScenesWidget widget(manager.GetSceneSafeManager(), manager.GetSafesModels(), cSceneSafeNode::GlobalSafe,
                              false, false, nullptr);
    widget.resize(1024, 768);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    for (const char *name : {"Inputs", "Mixes", "FX Units", "FX Sends", "FX Returns", "DCAs", "Mute Groups",
                             "SoftKeys", "MIDI", "Controllers", "Kiv6", "Preamps", "Other"})
    {
        QQuickItem *tab = Find(widget, QStringLiteral("tab_") + name);
        ASSERT_NE(tab, nullptr) << name;
        // The hidden area still has a tab item, so the tab is first required to exist and only
        // then compared for visibility.
        EXPECT_EQ(tab->isVisible(), QByteArray(name) != "Preamps") << name;
    }
    QQuickItem *matrix = Matrix(widget, "Inputs");
    ASSERT_NE(matrix, nullptr);
    QQuickItem *grid = In<QQuickItem>(matrix, "grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(Find(widget, "matrix_Preamps"), nullptr) << "no grid for a hidden area";
}
} // namespace QuickScenesWidgetTest
