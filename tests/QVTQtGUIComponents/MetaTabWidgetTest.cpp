// The two rows of tabs on screen: the top row's tabs choose a group of the
// page row below, a page that refuses to close holds the change, and a
// resume on the top row completes what the page row paused.
#include "QVTQtGUIComponents/MetaTabWidget.h"

#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace MetaTabWidgetTestDetail
{
class cRefusingPage : public cTabLinkedWidget
{
public:
    bool TabCanClose() override { return mCanClose; }
    bool mCanClose = true;
};
} // namespace MetaTabWidgetTestDetail

class MetaTabWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<UBYTE>("UBYTE");
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        mStyle.mStyleName = QStringLiteral("MAIN");
        mStyle.mFirstTabPosition = QStringLiteral("LEFT_TAB");
        mStyle.mLastTabPosition = QStringLiteral("RIGHT_TAB");
        mStyle.mTabLength = 130;
        mStyle.mTabSpacing = 6;
        mStyle.mPaneStyle = QStringLiteral("TRANSPARENT_PANE");

        mScreen.resize(800, 400);
        mPane = new cTabWidget(&mScreen);
        mPane->setGeometry(0, 40, 800, 360);
        mPane->Init(QRect(0, 0, 800, 40), QRect(0, 40, 800, 320), &mStyle);
        for (int g = 0; g < 2; ++g)
        {
            mGroups[g] = new cTabGroup;
            for (int p = 0; p < 2; ++p)
            {
                mPages[g][p] = new MetaTabWidgetTestDetail::cRefusingPage;
                mGroups[g]->AddTab(QStringLiteral("Page%1%2").arg(g).arg(p), mPages[g][p]);
            }
            mPane->AddTabGroup(mGroups[g]);
        }
        mMeta = new cMetaTabWidget(&mScreen);
        mMeta->setGeometry(0, 0, 800, 40);
        auto *top = new cTabGroup;
        top->AddTab(QStringLiteral("Audio"), mGroups[0]);
        top->AddTab(QStringLiteral("Talkback"), mGroups[1]);
        mMeta->Init(top, mPane, &mStyle);
        mScreen.show();
    }
    void TearDown() override { cScreenScaling::SetScalingFactor(mFactor); }

    QWidget *TopTab(int index) const { return mMeta->GetTabBar()->GetShownTabs().at(index); }

    double mFactor = 1.0;
    sTabWidgetStyle mStyle;
    QWidget mScreen;
    cTabWidget *mPane = nullptr;
    cMetaTabWidget *mMeta = nullptr;
    cTabGroup *mGroups[2] = {};
    MetaTabWidgetTestDetail::cRefusingPage *mPages[2][2] = {};
};

TEST_F(MetaTabWidgetTest, ATopTabShowsItsGroupBelowAndInitRunsOnce)
{
    EXPECT_EQ(mMeta->GetTabBar()->height(), 40) << "as high as the row";
    EXPECT_EQ(mPane->GetActiveGroup(), mGroups[0]);
    EXPECT_TRUE(mPages[0][0]->isVisible());
    QTest::mouseClick(TopTab(1), Qt::LeftButton);
    EXPECT_EQ(mMeta->GetTabBar()->GetActiveTabIndex(), 1);
    EXPECT_EQ(mPane->GetActiveGroup(), mGroups[1]);
    EXPECT_TRUE(mPages[1][0]->isVisible());
    EXPECT_FALSE(mPages[0][0]->isVisible());

    cTraceCollector traces;
    cTabGroup refused;
    mMeta->Init(&refused, mPane, &mStyle);
    EXPECT_EQ(traces.Count(QStringLiteral("Setup() called on SuperTabWidget more than once.")), 1);
    EXPECT_EQ(mMeta->GetTabGroups().size(), 1);
}

TEST_F(MetaTabWidgetTest, APageThatRefusesHoldsTheGroupUntilTheTopRowResumes)
{
    QSignalSpy paneBlocked(mPane, &cTabControllerAbstractQWidget::TabChangeRequestBlocked);
    mPages[0][0]->mCanClose = false;
    QTest::mouseClick(TopTab(1), Qt::LeftButton);
    EXPECT_EQ(mMeta->GetTabBar()->GetActiveTabIndex(), 1) << "the new top tab is marked";
    EXPECT_EQ(mPane->GetActiveGroup(), mGroups[0]) << "the page row keeps its page";
    EXPECT_TRUE(mPages[0][0]->isVisible());
    EXPECT_EQ(paneBlocked.count(), 1);

    mPages[0][0]->mCanClose = true;
    cTraceCollector traces;
    mMeta->ResumeTabChange();
    EXPECT_EQ(traces.Count(QStringLiteral("no paused state")), 0);
    EXPECT_EQ(mPane->GetActiveGroup(), mGroups[1]);
    EXPECT_TRUE(mPages[1][0]->isVisible());
    EXPECT_EQ(paneBlocked.count(), 1);

    // Nothing paused on either row: the page row says so.
    mMeta->ResumeTabChangeSlot();
    EXPECT_EQ(traces.Count(QStringLiteral("Can't ResumeTabChange() with no paused state.")), 1);
}
