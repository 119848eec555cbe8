/*
 * Drives a tab widget as its users and callers do, with clicks, group changes and hidden tabs,
 * then reads back pages, signals and traces. A test fills groups with tabs linked to pages; the
 * widget stacks those pages in its pane and shows the group's tabs as styled tabs in its bar. A
 * change first asks the page in front whether it can close, and a refusal parks the request until
 * ResumeTabChangeSlot(). ShowTabGroup() needs both Init() and AddTabGroup() before it; the misuse
 * test holds the traces for calls made too early or twice.
 */
#include "QVTQtGUIComponents/HelpBubbleHost.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace
{
// A page that may refuse to be left.
class cTestPage : public cTabLinkedWidget
{
public:
    // Counts the question even when the answer is yes, so a test can tell a page that agreed from
    // one that was not asked.
    bool TabCanClose() override
    {
        ++mAsked;
        return mCanClose;
    }
    bool mCanClose = true;
    int mAsked = 0;
};

// A dialog that offers to hide its help.
class cHelpDialog : public QWidget, public cHelpBubbleHost
{
    Q_OBJECT
public:
    // The class has Q_OBJECT inside a .cpp, so the moc include at the end of the file has to stay.
    void HideHelp() override { ++mHidden; }
    int mHidden = 0;
};

// A global, because the getter is installed as a plain function pointer and so cannot capture a
// dialog local to a test.
cHelpDialog *gHelpDialog = nullptr;
QWidget *HelpDialogForType(int type)
{
    // Answers for one type only. A lookup that walks several types then finds the dialog once,
    // which keeps the expected count of hidden helps at 1.
    return type == 0 ? gHelpDialog : nullptr;
}

class TabWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy can record an argument only if its type is known to the meta-type system; the
        // spies below read their arguments back as UBYTE.
        qRegisterMetaType<UBYTE>("UBYTE");
        mFactor = cScreenScaling::GetScalingFactor();
        // The factor is shared by the whole process. It is set to 1.0 so that the pixel sizes
        // below hold whatever ran before, and TearDown() puts the saved value back.
        cScreenScaling::SetScalingFactor(1.0);
        // These names turn up in the artwork names: style, position, state, as in "MAIN LEFT_TAB
        // ACTIVE" for the first tab.
        mStyle.mStyleName = QStringLiteral("MAIN");
        mStyle.mFirstTabPosition = QStringLiteral("LEFT_TAB");
        mStyle.mLastTabPosition = QStringLiteral("RIGHT_TAB");
        mStyle.mTabLength = 130;
        mStyle.mTabSpacing = 6;
        mStyle.mPaneStyle = QStringLiteral("TRANSPARENT_PANE");
    }
    void TearDown() override { cScreenScaling::SetScalingFactor(mFactor); }

    // A shown widget with one group of three page tabs.
    cTabGroup *Build(cTabWidget &widget)
    {
        widget.resize(600, 300);
        // The bar gets the top 40 rows and the pane the 260 below, together the 300 of the resize.
        widget.Init(QRect(0, 0, 600, 40), QRect(0, 40, 600, 260), &mStyle);
        auto *group = new cTabGroup;
        for (int i = 0; i < 3; ++i)
        {
            // Not deleted by the tests: the page ends up in the pane's QStackedWidget, which owns
            // the widgets added to it.
            mPages[i] = new cTestPage;
            group->AddTab(QStringLiteral("Page%1").arg(i), mPages[i]);
        }
        widget.AddTabGroup(group);
        widget.ShowTabGroup(group);
        // isVisible() on a page or a tab is true only if its parents are shown too, so the checks
        // of visibility depend on this.
        widget.show();
        return group;
    }
    QWidget *StyledTab(cTabWidget &widget, int index) const
    {
        // A hidden tab keeps its place in this list, so the index is the position in the group and
        // not among the visible tabs. QList::at() needs it to be in range.
        return widget.GetTabBar()->GetShownTabs().at(index);
    }

    // Handed over by address. As a fixture member it outlives the widgets, which are locals of the
    // test bodies.
    sTabWidgetStyle mStyle;
    // Filled by Build() and valid only as long as the widget that stacks the pages.
    cTestPage *mPages[3] = {};
    double mFactor = 1.0;
};

TEST_F(TabWidgetTest, ClickingAStyledTabShowsItsPageWithSignalsInOrder)
{
    cTabWidget widget;
    cTabGroup *group = Build(widget);
    // The name given is a prefix: "Main" becomes MainTabWidget and MainTabBar, while the pane and
    // the tabs keep names without it.
    widget.SetObjectName(QStringLiteral("Main"));
    EXPECT_EQ(widget.objectName(), QStringLiteral("MainTabWidget"));
    EXPECT_EQ(widget.GetTabBar()->objectName(), QStringLiteral("MainTabBar"));
    EXPECT_EQ(widget.GetPane()->objectName(), QStringLiteral("TabPane"));
    EXPECT_EQ(group->GetTab(1)->objectName(), QStringLiteral("Page1Tab"));
    EXPECT_EQ(StyledTab(widget, 1)->objectName(), QStringLiteral("Page1Tab Styled"));
    // Showing a group brings up its first tab without a click.
    EXPECT_EQ(widget.GetPane()->GetCurrentTabContents(), mPages[0]);
    EXPECT_EQ(widget.GetTabBar()->GetActiveTabIndex(), 0);

    // One list for three signals, since separate spies would give their counts but not their order
    // relative to each other.
    QStringList order;
    QObject::connect(&widget, &cTabWidget::AboutToChangeTab, [&](UBYTE o, UBYTE n) {
        order << QStringLiteral("About %1 %2").arg(o).arg(n);
    });
    QObject::connect(&widget, &cTabWidget::DisconnectTFTRotarys, [&] { order << QStringLiteral("Disconnect"); });
    QObject::connect(&widget, &cTabWidget::TabChanged, [&](UBYTE i) { order << QStringLiteral("Changed %1").arg(i); });
    QTest::mouseClick(StyledTab(widget, 1), Qt::LeftButton);
    // The old and new positions are announced first, then the disconnect is asked for, and the
    // change is reported last.
    EXPECT_EQ(order, (QStringList{"About 0 1", "Disconnect", "Changed 1"}));
    EXPECT_EQ(widget.GetPane()->GetCurrentTabContents(), mPages[1]);
    EXPECT_TRUE(mPages[1]->isVisible());
    EXPECT_FALSE(mPages[0]->isVisible());
    EXPECT_EQ(widget.GetActiveTab(), group->GetTab(1));

    // A tab change hides the help of a dialog that offers it.
    cHelpDialog dialog;
    // The dialog is a local, so both the pointer and the getter are taken back before the test
    // ends; otherwise a later lookup would reach a destroyed object.
    gHelpDialog = &dialog;
    SetUserInterfaceDialogGetter(&HelpDialogForType);
    QTest::mouseClick(StyledTab(widget, 2), Qt::LeftButton);
    SetUserInterfaceDialogGetter(nullptr);
    gHelpDialog = nullptr;
    EXPECT_EQ(dialog.mHidden, 1);

    // The active tab ignores clicks.
    order.clear();
    // Tab 2 is already active after the click above, so not even AboutToChangeTab may be emitted.
    QTest::mouseClick(StyledTab(widget, 2), Qt::LeftButton);
    EXPECT_TRUE(order.isEmpty());
}

TEST_F(TabWidgetTest, ARefusingPageBlocksUntilItResumes)
{
    cTabWidget widget;
    cTabGroup *group = Build(widget);
    QSignalSpy blocked(&widget, &cTabWidget::TabChangeRequestBlocked);
    QSignalSpy about(&widget, &cTabWidget::AboutToChangeTab);
    QSignalSpy changed(&widget, &cTabWidget::TabChanged);
    // Only the page in front is asked, so it is page 0 that has to refuse.
    mPages[0]->mCanClose = false;

    QTest::mouseClick(StyledTab(widget, 1), Qt::LeftButton);
    QTest::mouseClick(StyledTab(widget, 2), Qt::LeftButton);
    // Each click is refused on its own and replaces the target remembered from the one before:
    // first 1, then 2.
    EXPECT_EQ(blocked.count(), 2);
    EXPECT_EQ(about.count(), 0);
    EXPECT_EQ(widget.GetPane()->GetCurrentTabContents(), mPages[0]);
    EXPECT_EQ(widget.GetTabBar()->GetActiveTabIndex(), 0);

    // Still refusing: blocked again, the change stays paused.
    widget.ResumeTabChangeSlot();
    // Resuming asks the page again instead of forcing the change, so one more refusal raises the
    // count from 2 to 3.
    EXPECT_EQ(blocked.count(), 3);
    mPages[0]->mCanClose = true;
    widget.ResumeTabChangeSlot();
    // Fatal on purpose: at(0) on an empty spy would read outside the list.
    ASSERT_EQ(about.count(), 1);
    EXPECT_EQ(about.at(0).at(0).value<UBYTE>(), 0);
    EXPECT_EQ(about.at(0).at(1).value<UBYTE>(), 2); // the last refusal wins
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(widget.GetActiveTab(), group->GetTab(2));

    cTraceCollector traces;
    // The successful resume used up the paused request, so this call has nothing to carry out and
    // leaves only a trace.
    widget.ResumeTabChangeSlot();
    EXPECT_EQ(traces.Count("Can't ResumeTabChange() with no paused state."), 1);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(TabWidgetTest, GroupChangesAskThePageAndResumeIntoTheGroup)
{
    cTabWidget widget;
    cTabGroup *first = Build(widget);
    auto *second = new cTabGroup;
    auto *other = new cTestPage;
    second->AddTab(QStringLiteral("A"), other);
    // A tab may have no page at all.
    second->AddTab(QStringLiteral("B"), nullptr);
    widget.AddTabGroup(second);
    // Pages are stacked when their group is added, before the group is ever shown.
    EXPECT_EQ(widget.GetPane()->GetStack()->indexOf(other) >= 0, true);

    // Re-showing the active group does nothing, not even ask.
    mPages[0]->mAsked = 0;
    widget.ShowTabGroup(first);
    EXPECT_EQ(mPages[0]->mAsked, 0);

    mPages[0]->mCanClose = false;
    QSignalSpy blocked(&widget, &cTabWidget::TabChangeRequestBlocked);
    widget.ShowTabGroup(second);
    EXPECT_EQ(blocked.count(), 1);
    // A refused group change leaves the old group in force; the paused state remembers a group
    // here, not just a tab position.
    EXPECT_EQ(widget.GetActiveGroup(), first);
    mPages[0]->mCanClose = true;
    widget.ResumeTabChangeSlot();
    EXPECT_EQ(widget.GetActiveGroup(), second);
    EXPECT_EQ(widget.GetPane()->GetCurrentTabContents(), other);
    EXPECT_EQ(widget.GetTabBar()->GetShownTabs().size(), 2);
}

TEST_F(TabWidgetTest, MisuseIsTracedAndChangesNothing)
{
    cTraceCollector traces;
    cTabWidget widget;
    auto *group = new cTabGroup;
    group->AddTab(QStringLiteral("Only"), nullptr);
    widget.ShowTabGroup(group);
    EXPECT_EQ(traces.Count("Can't ShowTabGroup() before the TabWidget is Setup()"), 1);
    // The cast selects the overload that takes a position. A bare 0 would also convert to a null
    // group pointer and make the call ambiguous.
    widget.ShowTabGroup(UBYTE(0));
    EXPECT_EQ(traces.Count("Can't ShowTabSet() before the TabWidget is Setup()"), 1);
    widget.Init(QRect(0, 0, 100, 20), QRect(0, 20, 100, 80), &mStyle);
    widget.Init(QRect(0, 0, 100, 20), QRect(0, 20, 100, 80), &mStyle);
    EXPECT_EQ(traces.Count("Setup() called on TabWidget more than once."), 1);
    widget.ShowTabGroup(group);
    EXPECT_EQ(traces.Count("TabGroup does not exist on this TabWidget: AddTabGroup first!"), 1);

    widget.AddTabGroup(group);
    widget.AddTabGroup(group);
    cTabWidget second;
    second.AddTabGroup(group);
    // Two refusals, one for adding the group again to its own widget and one for adding it to
    // another: a group has a single owner.
    EXPECT_EQ(traces.Count("Can't add a cTabGroup which already has an owner!"), 2);
    EXPECT_EQ(widget.GetTabGroups().size(), 1);

    auto *empty = new cTabGroup;
    // An empty group can be added; it is showing it that is refused.
    widget.AddTabGroup(empty);
    widget.ShowTabGroup(empty);
    EXPECT_EQ(traces.Count("No tabs to display!"), 1);

    // Positions outside the shown group are dropped.
    widget.ShowTabGroup(group);
    QSignalSpy changed(&widget, &cTabWidget::TabChanged);
    // The shown group has one tab, so 0 is its only valid position, and the widget holds two
    // groups, so 7 names none.
    widget.RequestTabChange(UBYTE(5));
    widget.ChangeTab(UBYTE(9));
    widget.ShowTabGroup(UBYTE(7));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(widget.GetActiveGroup(), group);
}

TEST_F(TabWidgetTest, HidingTheActiveTabMovesToTheNearestVisibleOne)
{
    cTabWidget widget;
    cTabGroup *group = Build(widget);
    cTabBar *bar = widget.GetTabBar();
    // Starts in the middle, with a visible tab on either side, to show that the one before is
    // preferred.
    widget.RequestTabChange(UBYTE(1));

    group->GetTab(1)->SetVisibility(false);
    EXPECT_EQ(widget.GetActiveTab(), group->GetTab(0));
    EXPECT_FALSE(bar->GetShownTabs().at(1)->isVisible());
    group->GetTab(1)->SetVisibility(true);

    // Nothing before it: the next one after.
    widget.RequestTabChange(UBYTE(0));
    group->GetTab(0)->SetVisibility(false);
    EXPECT_EQ(widget.GetActiveTab(), group->GetTab(1));
    // The first and last marks count visible tabs only: with tab 0 hidden, tab 1 at position 1 is
    // the first.
    EXPECT_TRUE(bar->GetShownTabs().at(1)->IsFirst());

    // A hidden tab that is not active changes nothing.
    group->GetTab(2)->SetVisibility(false);
    EXPECT_EQ(widget.GetActiveTab(), group->GetTab(1));
    EXPECT_TRUE(bar->GetShownTabs().at(1)->IsLast());

    cTraceCollector traces;
    // This was the last visible tab. With no replacement the widget gives up the group as a whole,
    // so the bar empties and its index becomes -1.
    group->GetTab(1)->SetVisibility(false);
    EXPECT_EQ(traces.Count("No replacement tabs to show within active group!"), 1);
    EXPECT_EQ(widget.GetActiveGroup(), nullptr);
    EXPECT_TRUE(bar->GetShownTabs().isEmpty());
    EXPECT_EQ(bar->GetActiveTabIndex(), -1);
}

TEST_F(TabWidgetTest, AGroupWithoutOwnerOnlyMovesItsActiveTab)
{
    cTabGroup group;
    cTab *a = group.AddTab(QStringLiteral("A"), nullptr);
    cTab *b = group.AddTab(QStringLiteral("B"), nullptr);
    EXPECT_EQ(group.GetActiveTab(), a);
    a->SetVisibility(false);
    EXPECT_EQ(group.GetActiveTab(), b);
    b->SetVisibility(false);
    EXPECT_EQ(group.GetActiveTab(), nullptr);
    // The index is 0 although no tab is active, so a caller has to check GetActiveTab() for null
    // to tell the two apart.
    EXPECT_EQ(group.GetActiveTabIndex(), 0);
}

TEST_F(TabWidgetTest, TabsAreDrawnFromTheirPositionArtwork)
{
    cTabWidget widget;
    cTabGroup *group = Build(widget);
    // A reference, so the checks after each change of visibility read the bar's current list.
    const QList<cStyledTab *> &tabs = widget.GetTabBar()->GetShownTabs();
    EXPECT_EQ(tabs.at(0)->GetImageName(true), QStringLiteral("MAIN LEFT_TAB ACTIVE"));
    EXPECT_EQ(tabs.at(1)->GetImageName(true), QStringLiteral("MAIN NORMAL_TAB ACTIVE"));
    EXPECT_EQ(tabs.at(2)->GetImageName(false), QStringLiteral("MAIN RIGHT_TAB INACTIVE"));
    // The individual type goes between position and state, and leaves the position part alone.
    group->GetTab(1)->SetIndividualTabType(QStringLiteral("AMM"));
    EXPECT_EQ(tabs.at(1)->GetImageName(false), QStringLiteral("MAIN NORMAL_TAB AMM INACTIVE"));

    // The last tab hidden: the mark moves to the middle one.
    group->GetTab(2)->SetVisibility(false);
    EXPECT_TRUE(tabs.at(1)->IsLast());
    EXPECT_FALSE(tabs.at(2)->IsLast());
    group->GetTab(0)->SetVisibility(false);
    // Tab 1 is now both first and last among the visible ones, which has a position name of its
    // own.
    EXPECT_EQ(tabs.at(1)->GetImageName(false), QStringLiteral("MAIN SINGLE_TAB AMM INACTIVE"));

    // The drawn tab is the factory's artwork of that name.
    const QImage shot = tabs.at(1)->grab().toImage();
    // Asked for as active, because hiding tab 0 made tab 1 the active one.
    const QImage art = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::TabBackground>(
        tabs.at(1)->size(), tabs.at(1)->GetImageName(true));
    ASSERT_FALSE(art.isNull());
    // One pixel near the left edge is compared, as the grab may also hold the tab's text. QColor
    // made from a pixel value ignores its alpha, so this checks colour alone.
    EXPECT_EQ(QColor(shot.pixel(2, shot.height() / 2)), QColor(art.pixel(2, art.height() / 2)));
}

TEST_F(TabWidgetTest, TheBarSizesItselfFromItsStyle)
{
    cTabBar bar;
    bar.SetStyle(&mStyle);
    cTabGroup group;
    for (int i = 0; i < 3; ++i)
        group.AddTab(QStringLiteral("T%1").arg(i), nullptr);
    bar.ShowTabList(group.GetTabs());
    EXPECT_EQ(bar.width(), 415);
    bar.SetMaximumLength(400);
    bar.UpdateFixedDimension();
    EXPECT_EQ(bar.width(), 400);
    // 400 less two gaps of 6 leaves 388, and a third of that is 129 in whole pixels.
    EXPECT_EQ(bar.GetShownTabs().at(0)->width(), 129);

    QSignalSpy selected(&bar, &cTabBar::TabSelected);
    bar.show();
    // Makes tab 0 active first, so that the click on tab 2 is a real change.
    bar.SetActiveTabIndex(0);
    QTest::mouseClick(bar.GetShownTabs().at(2), Qt::LeftButton);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<UBYTE>(), 2);
    bar.ClearTabs();
    EXPECT_EQ(bar.GetActiveTabIndex(), -1);

    // An icon tab shows the icon only.
    QPixmap icon(10, 10);
    icon.fill(QColor(255, 0, 255));
    group.GetTab(0)->SetIcon(icon);
    group.GetTab(0)->SetVisibility(true);
    bar.ShowTabList({group.GetTab(0)});
    // The hint is exactly the icon's size, so neither text nor the style's tab length of 130 adds
    // to it.
    EXPECT_EQ(bar.GetShownTabs().at(0)->minimumSizeHint(), QSize(10, 10));
    EXPECT_TRUE(bar.GetShownTabs().at(0)->IsFirst() && bar.GetShownTabs().at(0)->IsLast());
}

TEST_F(TabWidgetTest, ATabOfAListNoLongerShownStaysOffTheBarWhenItsModelReappears)
{
    cTabBar bar;
    bar.SetStyle(&mStyle);
    cTabGroup first;
    cTab *a = first.AddTab(QStringLiteral("A"), nullptr);
    first.AddTab(QStringLiteral("B"), nullptr);
    cTabGroup second;
    second.AddTab(QStringLiteral("C"), nullptr);
    bar.resize(415, 40);
    bar.show();
    bar.ShowTabList(first.GetTabs());
    // The styled tab is found by name, the tab's text followed by "Tab Styled", because the
    // pointer is needed after the bar has moved on to another list.
    auto *styledA = bar.findChild<cStyledTab *>(QStringLiteral("ATab Styled"));
    ASSERT_NE(styledA, nullptr);
    bar.ShowTabList(second.GetTabs());
    const QImage before = bar.grab().toImage();

    // The model still exists and reports both changes; a styled tab that obeyed them would
    // reappear over the tabs of the second list.
    a->SetVisibility(false);
    a->SetVisibility(true);
    // isHidden() looks at the widget's own state, whereas isVisible() would also depend on its
    // parents.
    EXPECT_TRUE(styledA->isHidden());
    EXPECT_EQ(bar.grab().toImage(), before);

    // Shown again, it follows its model once more.
    bar.ShowTabList(first.GetTabs());
    // The pointer from the first showing is still the one in use: the bar takes the old styled tab
    // up again.
    EXPECT_FALSE(styledA->isHidden());
    a->SetVisibility(false);
    EXPECT_TRUE(styledA->isHidden());
    a->SetVisibility(true);
    EXPECT_FALSE(styledA->isHidden());
}

TEST_F(TabWidgetTest, APageInTwoTabsIsStackedOnceAndReshowingItDisconnectsNothing)
{
    cTabWidget widget;
    // This form of Init() takes the bar's height instead of rectangles, and the 40 is checked
    // below.
    widget.Init(UBYTE(40), 0, &mStyle);
    auto *page = new cTestPage;
    auto *group = new cTabGroup;
    group->AddTab(QStringLiteral("One"), page);
    group->AddTab(QStringLiteral("Two"), page);
    widget.AddTabGroup(group);
    EXPECT_EQ(widget.GetPane()->GetStack()->count(), 1);
    widget.ShowTabGroup(group);
    QSignalSpy disconnects(&widget, &cTabWidget::DisconnectTFTRotarys);
    widget.RequestTabChange(UBYTE(1));
    // Both tabs lead to the same page, so the page in front does not change and there is nothing
    // to disconnect, although the active tab moves.
    EXPECT_EQ(disconnects.count(), 0);
    EXPECT_EQ(widget.GetTabBar()->height(), 40);
    widget.resize(300, 200);
    // Given a size and shown first, so that the positions compared next have been laid out.
    widget.show();
    EXPECT_LT(widget.GetTabBar()->geometry().bottom(), widget.GetPane()->geometry().top());
    EXPECT_TRUE(widget.GetPane()->GetBackground().isNull());
}
} // namespace

#include "TabWidgetTest.moc"
