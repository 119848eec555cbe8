// The I/O port page offscreen: its tabs follow the unit's model (a rack's
// discovery object, a surface's hardware description), a unit whose model
// is unknown gets none and is traced, the slot forms and the bookmark
// operations of the port tabs, and a tab change reaching the container.
#include "TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"

#include "OptionCardPagesFixture.h"

#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/Surface/UnitTypes.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardForm.h"
#include "TouchScreen/Forms/Setup/RackDiscoveryFixture.h"

#include <QSignalSpy>

namespace OptionCardParentFormTestDetail
{
using namespace OptionCardPagesFixture;
using P = cOptionCardParentForm;

// The tests give the page a unit type, or none, and check which port tabs, slot forms and
// bookmarks result. The type comes from mRack for a rack and from the cSurfaceDiscovery singleton
// for a surface, and it has to be in place before Make, because the page is checked as built.
// EndSlot, the rule from type to ports, is also tested alone without a page. Labels gathers the
// tab texts in order, so one comparison covers their number, order and wording.
QStringList Labels(const P &page)
{
    QStringList labels;
    for (const cTab *tab : page.GetPortTabs())
        labels << tab->GetLabel();
    return labels;
}

class OptionCardParentFormTest : public cOptionCardPageTest
{
protected:
    // The page is destroyed while the discovery objects it was built on still exist; the base
    // class resets mPage again later, which then does nothing. Deleting the surface singleton
    // keeps a type set here from reaching the next test, where an unknown model may be expected.
    void TearDown() override
    {
        mPage.reset();
        // The flag is set only after Start has succeeded, so a rack that failed to start, or was
        // never asked to, is not stopped.
        if (mRackStarted)
            mRack.Stop();
        cSurfaceDiscovery::DeleteInstance();
        cOptionCardPageTest::TearDown();
    }
    // The type is kept in a singleton, so it stays in force for each page built until the next
    // call or TearDown.
    void SurfaceOfType(eUnitType type)
    {
        cSyscallPollLocker lock;
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetSurfaceHardwareDiscovery()->SetSurfaceUnitType(
            type);
    }
    P *Make(bool surface)
    {
        auto *page = new P(surface, FormTestControlData(), mForm.get(), nullptr);
        Show(page);
        return page;
    }
    cRackDiscoveryFixture mRack;
    bool mRackStarted = false;
};

TEST(OptionCardParentFormEndSlots, EachModelHasItsPortsAndOtherTypesNone)
{
    // mEnd is one past the last slot. Rack slots begin at 0, so 3 means ports 1 to 3; surface
    // slots begin at 3, so 5 means ports 4 and 5, and 4 means port 4 alone. -1 stands for no
    // ports. The same number can differ by side: type 9 has none as a rack but two as a surface.
    // The values just outside each range are included.
    const struct
    {
        bool mSurface;
        int mType;
        int mEnd;
    } cases[] = {{false, 1, 3},  {false, 2, 3},  {false, 3, 3},  {false, 4, 1},  {false, 5, 1}, {false, 6, 1},
                 {false, 7, 3},  {false, 0, -1}, {false, 8, -1}, {false, 9, -1}, {true, 9, 5},  {true, 10, 5},
                 {true, 11, 5},  {true, 12, 4},  {true, 13, 4},  {true, 14, 4},  {true, 8, -1}, {true, 15, -1},
                 {true, 3, -1},  {true, 0, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(P::EndSlot(c.mSurface, c.mType), c.mEnd) << c.mSurface << " " << c.mType;
}

TEST_P(OptionCardParentFormTest, AUnitWithoutAKnownModelIsTracedAndGetsNoTabs)
{
    // Neither discovery source has been set up, so both kinds of page meet an unknown type. The
    // collector is new in each round, which makes the expected count one trace per page.
    for (bool surface : {false, true})
    {
        SCOPED_TRACE(surface);
        cTraceCollector traces;
        P *page = Make(surface);
        EXPECT_EQ(traces.Count(QStringLiteral("Unhandled unit type")), 1);
        EXPECT_TRUE(page->GetPortTabs().isEmpty());
        // With no tab to ask, the path and the bookmark list must come back empty.
        EXPECT_EQ(page->GetCurrentFormPath(), QString());
        EXPECT_TRUE(page->GetSubTabPositionedBookmarkCandidates(QStringLiteral("Audio/IOPort/")).isEmpty());
        mPage.reset();
    }
}

TEST_P(OptionCardParentFormTest, TheSurfacesPortsFollowItsModel)
{
    const struct
    {
        eUnitType mType;
        QStringList mTabs;
    } cases[] = {{UNIT_TYPE_V4200, {"I/O Port 4", "I/O Port 5"}},
                 {UNIT_TYPE_V8200, {"I/O Port 4", "I/O Port 5"}},
                 {UNIT_TYPE_L1800, {"I/O Port 4"}},
                 {UNIT_TYPE_L3800, {"I/O Port 4"}}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(int(c.mType));
        SurfaceOfType(c.mType);
        cTraceCollector traces;
        P *page = Make(true);
        EXPECT_EQ(traces.Count(QStringLiteral("Unhandled unit type")), 0);
        EXPECT_EQ(Labels(*page), c.mTabs);
        // Slots are numbered across both units, so a surface page has no form for slot 2, the
        // rack's third port, and its first form is slot 3, named with 4.
        EXPECT_EQ(page->GetSlotForm(2), nullptr);
        ASSERT_NE(page->GetSlotForm(3), nullptr);
        EXPECT_EQ(page->GetSlotForm(3)->objectName(), "OptionCard4Form");
        EXPECT_EQ(page->GetSlotForm(3)->GetLabel()->GetText(), "Not Detected");
        // The form for slot 4 exists exactly when there is a second tab.
        EXPECT_EQ(page->GetSlotForm(4) != nullptr, c.mTabs.size() == 2);
        ExpectTextsFit("I/O port page");
        mPage.reset();
    }
}

TEST_P(OptionCardParentFormTest, TheRacksTabsOpenByBookmarkAndTellTheContainer)
{
    ASSERT_TRUE(mRack.Start(cRackDiscoveryFixture::MixerConfiguration(), cRackDiscoveryFixture::Table({})));
    mRackStarted = true;
    P *page = Make(false);
    EXPECT_EQ(page->objectName(), "OptionCardParentForm");
    EXPECT_EQ(page->GetHelpName(), "IOPort");
    EXPECT_EQ(page->size(), QSize(Scaled(770), Scaled(502)));
    ASSERT_NE(page->GetMainPanel(), nullptr);
    // Styled panels drop their member prefix.
    EXPECT_EQ(page->GetMainPanel()->objectName(), "MainPanel");
    EXPECT_EQ(page->GetMainPanel()->GetStyle(), "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    EXPECT_EQ(page->GetTabWidget()->objectName(), "mTabWidget");
    EXPECT_EQ(Labels(*page), (QStringList{"I/O Port 1", "I/O Port 2", "I/O Port 3"}));
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(page->GetSlotForm(slot)->objectName(), QStringLiteral("OptionCard%1Form").arg(slot + 1));

    const BookmarkCandidateList candidates = page->GetSubTabPositionedBookmarkCandidates(QStringLiteral("Audio/IOPort/"));
    ASSERT_EQ(candidates.size(), 3);
    // The slash separates the levels of a path, so the label "I/O Port 1" becomes "IO Port 1"
    // there, while the object name keeps the label as it is.
    EXPECT_EQ(candidates[0].mPath, "Audio/IOPort/IO Port 1");
    EXPECT_EQ(candidates[0].mObjectName, "I/O Port 1Tab Styled");
    EXPECT_EQ(candidates[0].mRect, QRect());
    EXPECT_EQ(candidates[2].mPath, "Audio/IOPort/IO Port 3");
    EXPECT_EQ(page->GetCurrentFormPath(), "IO Port 1");

    QSignalSpy told(mForm.get(), &cFormBase::UpdateBookmarkStateForFormChangeSignal);
    // The label with its slash is not a bookmark name: the tab stays and the container is told
    // nothing. The spelling without the slash, below, is the one that opens the tab.
    page->GoToBookmark(QStringLiteral("I/O Port 2"));
    EXPECT_EQ(page->GetCurrentFormPath(), "IO Port 1");
    EXPECT_EQ(told.count(), 0);
    page->GoToBookmark(QStringLiteral("IO Port 2"));
    EXPECT_EQ(page->GetCurrentFormPath(), "IO Port 2");
    // At least one, since a single tab change may be announced more than once.
    EXPECT_GE(told.count(), 1);
    EXPECT_TRUE(page->GetSlotForm(1)->isVisible());
    EXPECT_FALSE(page->GetSlotForm(0)->isVisible());
    // Lets the newly opened tab finish its layout before its texts are measured.
    QCoreApplication::processEvents();
    ExpectTextsFit("I/O port page");
}

INSTANTIATE_TEST_SUITE_P(Factors, OptionCardParentFormTest, testing::Values(1.0, 1.5));
} // namespace OptionCardParentFormTestDetail
