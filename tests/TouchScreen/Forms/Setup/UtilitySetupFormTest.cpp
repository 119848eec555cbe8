// The utility setup screen offscreen in its holder at two scaling factors,
// with an event log page fed rows of levels and time stamps: its tabs and
// the pages each makes once, the event log tab's label, screen states,
// bookmarks and paths; beside it the sorted list box and the static help
// page.
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"
#include "TouchScreen/Forms/Setup/DiagnosticForm.h"

#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/MetaTabWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/EventLogSources.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Setup/Control/MIDIForm.h"
#include "TouchScreen/Forms/Setup/MIDISecuritySetupForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/CalibrateForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/DateTimeForm.h"
#include "TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogListItem.h"
#include "TouchScreen/Forms/Setup/SetupUtility/FirmwareUpdateForm.h"
#include "TouchScreen/Forms/Setup/SortedListboxWidget.h"
#include "TouchScreen/Forms/Setup/StaticHelpForm.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace UtilitySetupFormTestDetail
{
using U = cUtilitySetupForm;

// Text, value and sequence number are the same for all entries, so rows differ in level and time
// alone. The level is cast without a range check.
sTraceEvent Entry(int level, const QDateTime &time)
{
    sTraceEvent event;
    event.mTime = time;
    event.SetText(QStringLiteral("entry"));
    event.mLevel = EventLogger::eEventLogLevel(level);
    event.mValue = 0;
    event.mSequenceNumber = 1;
    return event;
}

// Keeps the order in which the screen lists its candidates; SortedPaths is for comparisons where
// that order does not matter.
QStringList UtilityPaths(const BookmarkCandidateList &candidates)
{
    QStringList paths;
    for (const sBookmarkCandidate &candidate : candidates)
        paths << candidate.mPath;
    return paths;
}

// The places found, in name order: the screen lists them as it meets them.
QStringList SortedPaths(const BookmarkCandidateList &candidates)
{
    QStringList paths = UtilityPaths(candidates);
    paths.sort();
    return paths;
}

class UtilitySetupFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // Made first, since it takes the scale factor the sizes below depend on, and dropped last
        // in TearDown.
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        // The page has no parent and the screen merely borrows it, so the fixture keeps ownership
        // and deletes it.
        mEventLog = new cEventLogForm(FormTestControlData(), nullptr);
        mForm = new U(FormTestControlData(), mEventLog, nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm,
                                                cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 600).size());
    }
    void TearDown() override
    {
        // The holder takes the screen with it. The borrowed event log page must outlive the
        // screen, so it is deleted after this.
        mHolder.reset();
        delete mEventLog;
        QCoreApplication::processEvents();
        mModel.reset();
    }
    void Show()
    {
        mHolder->show();
        mForm->AboutToShowForm();
        Settle();
    }
    // A failed assertion here returns from Settle() alone; the calling test is marked as failed
    // but carries on.
    static void Settle() { ASSERT_TRUE(cTouchScreenModel::Quiet()); }
    // Finds a descendant by object name and gives null when there is none. Tab buttons carry the
    // tab's object name followed by " Styled".
    QWidget *Button(const QString &name) const { return mForm->findChild<QWidget *>(name); }
    void Click(const QString &name)
    {
        QWidget *button = Button(name);
        // Guards the click below against a null button. The test that called Click() still goes on
        // after a failure here.
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        Settle();
    }
    // Counts the pages that exist, the borrowed event log page included, so the count is 1 before
    // the screen makes any of its own.
    int Made() const
    {
        int made = 0;
        for (int page = 0; page < U::NUMBER_OF_PAGES; ++page)
            made += mForm->GetPage(U::ePage(page)) != nullptr ? 1 : 0;
        return made;
    }
    // The page's rows, as its log client would bring them. The page lists
    // the newest first, so the rows arrive last to first.
    void FeedRows(const std::vector<int> &levels)
    {
        // Clears the rows of the previous feed, so that row numbers start at 0 again for each
        // case.
        mEventLog->ClearLogs(EL_SOURCE_SELF);
        const QDateTime base(QDate(2024, 3, 3), QTime(9, 0));
        // Levels {1, 3, 2, 4} arrive as 4 at 9:00:00, 2 at 9:00:01, 3 at 9:00:02 and 1 at 9:00:03.
        // Listed newest first they read 1, 3, 2, 4 again, so an index into the vector is also the
        // row in the list.
        for (int i = int(levels.size()) - 1, second = 0; i >= 0; --i, ++second)
            mEventLog->EventSlot(Entry(levels[size_t(i)], base.addSecs(second)), EL_SOURCE_SELF,
                                 QStringLiteral("Vantor"));
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    cFormTestSwitchImages mImages;
    cEventLogForm *mEventLog = nullptr;
    // Not owned: the screen goes with its holder.
    U *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};


TEST_P(UtilitySetupFormTest, TheScreenShowsItsTitleAndMainTabsAndMakesEachPageOnceWhenItsTabFirstOpens)
{
    EXPECT_EQ(mForm->objectName(), QStringLiteral("UtilitySetupForm"));
    EXPECT_EQ(mForm->GetHelpName(), QStringLiteral("UtilitySetup"));
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{QStringLiteral("UtilitySetup")});
    EXPECT_EQ(mForm->GetMainTabWidget()->objectName(), QStringLiteral("MainTabWidget"));
    EXPECT_EQ(Made(), 1) << "only the borrowed event log page before the screen shows";
    Show();
    auto *title = mForm->findChild<cTitleToolbar *>(QStringLiteral("mTitleToolbar"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetTitle(), QStringLiteral("Utility"));
    QStringList mains;
    for (const cStyledTab *tab : mForm->GetMainTabWidget()->GetTabBar()->GetShownTabs())
        mains << tab->GetTab()->GetLabel();
    EXPECT_EQ(mains, (QStringList{"Memory", "Utility", "Control"}));
    // 40 pixels at scale 1.0 and 60 at 1.5.
    EXPECT_EQ(mForm->GetPageTabWidget()->GetTabBar()->height(), qRound(40 * GetParam()));
    ASSERT_NE(mForm->GetShowManagerForm(), nullptr);
    // Showing the screen opened the Memory tab and made its show manager, the second page beside
    // the event log.
    EXPECT_EQ(Made(), 2);
    EXPECT_EQ(mForm->GetCurrentChild(), mForm->GetShowManagerForm());

    Click(QStringLiteral("ControlTab Styled"));
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{QStringLiteral("ControlSetup")});
    // The cast gives null both for a page not made and for one of another class, so the one
    // assertion covers both.
    auto *midi = dynamic_cast<cMIDIForm *>(mForm->GetPage(U::PAGE_MIDI));
    ASSERT_NE(midi, nullptr);
    EXPECT_EQ(midi->objectName(), QStringLiteral("MIDIForm"));
    EXPECT_EQ(mForm->GetPageTabWidget()->GetPane()->GetCurrentTabContents(), midi);
    // Opening a main tab makes the page it shows and leaves its neighbours for their own first
    // click.
    EXPECT_EQ(mForm->GetPage(U::PAGE_SECURITY), nullptr);
    Click(QStringLiteral("SecurityTab Styled"));
    cMIDISecuritySetupForm *security = mForm->GetMIDISecuritySetupForm();
    ASSERT_NE(security, nullptr);
    EXPECT_EQ(mForm->GetCurrentChild(), security);
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("Control/Security"));
    Click(QStringLiteral("MIDITab Styled"));
    EXPECT_EQ(mForm->GetPage(U::PAGE_MIDI), midi) << "reused";
    EXPECT_EQ(mForm->GetCurrentChild(), midi);

    Click(QStringLiteral("UtilityTab Styled"));
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{QStringLiteral("UtilitySetup")});
    EXPECT_EQ(mForm->GetPageTabWidget()->GetPane()->GetCurrentTabContents(), mEventLog);
    // The date and time, calibration, diagnostics and firmware pages come
    // with their tabs' first showing, not before, and once; a bookmark never
    // offers them.
    EXPECT_EQ(mForm->findChild<cDateTimeForm *>(), nullptr);
    EXPECT_EQ(mForm->findChild<cCalibrateForm *>(), nullptr);
    EXPECT_EQ(mForm->findChild<cFirmwareUpdateForm *>(), nullptr);
    // One row for each page that follows the same course: absent, made on the first click, reused
    // on the second. The class and help names are compared as text.
    struct sUtilityPage
    {
        U::ePage mPage;
        const char *mButton;
        const char *mPath;
        const char *mClass;
        const char *mHelp;
    };
    for (const sUtilityPage &shown :
         {sUtilityPage{U::PAGE_DATE_TIME, "Date/TimeTab Styled", "Utility/DateTime", "cDateTimeForm", "DateAndTime"},
          sUtilityPage{U::PAGE_CALIBRATION, "CalibrationTab Styled", "Utility/Calibration", "cCalibrateForm",
                       "ScreenCalibration"},
          sUtilityPage{U::PAGE_FIRMWARE, "FirmwareTab Styled", "Utility/Firmware", "cFirmwareUpdateForm",
                       "FirmwareUpdate"}})
    {
        SCOPED_TRACE(shown.mPath);
        // Holds because nothing earlier in the test opened the page; a click added above the loop
        // for one of these tabs would break it.
        EXPECT_EQ(mForm->GetPage(shown.mPage), nullptr);
        Click(QLatin1String(shown.mButton));
        cFormBase *page = mForm->GetPage(shown.mPage);
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(page->metaObject()->className(), shown.mClass);
        EXPECT_EQ(page->GetHelpName(), QLatin1String(shown.mHelp));
        EXPECT_EQ(mForm->GetCurrentChild(), page);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(mForm->GetCurrentFormPath(), QLatin1String(shown.mPath));
        EXPECT_FALSE(UtilityPaths(mForm->GetBookmarkCandidates()).contains(QLatin1String(shown.mPath)));
        // The event log tab changes its name with the page's view, so the button's name is built
        // from the tab as it is now. Going there and back is what tests the reuse.
        Click(mForm->GetPageTab(U::PAGE_EVENT_LOG)->objectName() + QStringLiteral(" Styled"));
        Click(QLatin1String(shown.mButton));
        EXPECT_EQ(mForm->GetPage(shown.mPage), page) << "reused";
        EXPECT_EQ(mForm->GetCurrentChild(), page);
        int made = 0;
        // GetPage() can show one page per kind, so a stray second one would go unnoticed there.
        // Searching the whole tree by class name finds it.
        for (const QObject *child : mForm->findChildren<QObject *>())
            made += child->inherits(shown.mClass) ? 1 : 0;
        EXPECT_EQ(made, 1);
    }
    EXPECT_EQ(mForm->GetDateTimeForm(), mForm->findChild<cDateTimeForm *>());
    EXPECT_EQ(mForm->GetCalibrateForm(), mForm->findChild<cCalibrateForm *>());
    EXPECT_EQ(mForm->GetPage(U::PAGE_DIAGNOSTIC), nullptr);
    Click(QStringLiteral("DiagnosticTab Styled"));
    auto *diagnostic = dynamic_cast<cDiagnosticForm *>(mForm->GetPage(U::PAGE_DIAGNOSTIC));
    ASSERT_NE(diagnostic, nullptr);
    EXPECT_EQ(mForm->GetCurrentChild(), diagnostic);
    EXPECT_TRUE(diagnostic->isVisible());
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("Utility/Diagnostic"));
    EXPECT_FALSE(UtilityPaths(mForm->GetBookmarkCandidates()).contains(QStringLiteral("Utility/Diagnostic")));
    Click(mForm->GetPageTab(U::PAGE_EVENT_LOG)->objectName() + QStringLiteral(" Styled"));
    EXPECT_EQ(mForm->GetCurrentChild(), mEventLog);
    // Leaving the tab hides the page and keeps it alive, which the reuse check below depends on.
    EXPECT_FALSE(diagnostic->isVisible());
    Click(QStringLiteral("DiagnosticTab Styled"));
    EXPECT_EQ(mForm->GetPage(U::PAGE_DIAGNOSTIC), diagnostic) << "reused";
    Click(QStringLiteral("MemoryTab Styled"));
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{QStringLiteral("MemorySetup")});
    Click(QStringLiteral("Library ManagerTab Styled"));
    auto *library = dynamic_cast<cLibraryManagerForm *>(mForm->GetPage(U::PAGE_LIBRARY_MANAGER));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->GetHelpName(), QStringLiteral("LibraryManagerClient"));
    // Nine pages by now: event log, show manager, MIDI, security, date and time, calibration,
    // firmware, diagnostic and library manager. A page added to the enumeration needs its tab
    // opened in this test before this count.
    EXPECT_EQ(Made(), U::NUMBER_OF_PAGES);

    // Every tab text inside its button, in both rows.
    for (QWidget *area : {static_cast<QWidget *>(mForm->GetMainTabWidget()),
                          static_cast<QWidget *>(mForm->GetPageTabWidget()->GetTabBar())})
    {
        const std::vector<TextFit::sMisfit> misfits = TextFit::Check(area, QStringLiteral("Utility"));
        EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    }
    mForm->AboutToHideForm();
}

TEST_P(UtilitySetupFormTest, TheEventLogTabFollowsThePagesViewInLabelAndName)
{
    // Changed before the screen is shown: the label has to follow the page even then.
    mEventLog->ChangeFormType(cEventLogForm::EVENT_FORM_EVENT_LOG);
    EXPECT_EQ(mForm->GetPageTab(U::PAGE_EVENT_LOG)->GetLabel(), QStringLiteral("Event Logs"));
    Show();
    // A main tab's name alone opens that tab on its current page, here the event log.
    mForm->GoToBookmark(QStringLiteral("Utility"));
    Settle();
    EXPECT_NE(Button(QStringLiteral("Event LogsTab Styled")), nullptr);
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("Utility/Event Logs"));
    // Now the view changes while the page is on show. The label, the tab's name, its button's name
    // and the path must all move together, since buttons and bookmarks are found by them.
    mEventLog->ChangeFormType(cEventLogForm::EVENT_FORM_HISTORY);
    EXPECT_EQ(mForm->GetPageTab(U::PAGE_EVENT_LOG)->GetLabel(), QStringLiteral("History"));
    EXPECT_EQ(mForm->GetPageTab(U::PAGE_EVENT_LOG)->objectName(), QStringLiteral("HistoryTab"));
    EXPECT_NE(Button(QStringLiteral("HistoryTab Styled")), nullptr);
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("Utility/History"));
    EXPECT_TRUE(UtilityPaths(mForm->GetBookmarkCandidates()).contains(QStringLiteral("Utility/History")));
}

struct sErrorCase
{
    std::vector<int> mLevels;
    // The row expected to be selected, counted from 0, or -1 when the list is empty.
    int mSelected;
};

TEST_P(UtilitySetupFormTest, ErrorStatesOpenTheEventLogsWithTheFirstErrorSelected)
{
    // Levels 2 and 4 are errors. Without one the page keeps the row it
    // shows first: the newest.
    const sErrorCase cases[] = {{{1, 3, 2, 4}, 2}, {{0, 4, 2}, 1}, {{3, 3, 3, 3, 2}, 4}, {{0, 1, 3}, 0}, {{}, -1}};
    // The event log view lists every level.
    mEventLog->ChangeFormType(cEventLogForm::EVENT_FORM_EVENT_LOG);
    Show();
    // In {1, 3, 2, 4} rows 2 and 3 are both errors and the first, row 2, wins. In {3, 3, 3, 3, 2}
    // the only error is the last row, 4. {0, 1, 3} has none, so row 0 stays selected, and the
    // empty list has no row to select.
    for (const sErrorCase &c : cases)
    {
        SCOPED_TRACE(c.mLevels.size());
        FeedRows(c.mLevels);
        // Makes sure no row was filtered out, since the expected selections are row numbers in the
        // full list.
        ASSERT_EQ(mEventLog->GetListbox()->Count(), int(c.mLevels.size()));
        // Moves away first, so that the path checked below can only come from the error state
        // opening the event logs.
        mForm->GoToBookmark(QStringLiteral("Control/MIDI"));
        mForm->SetScreenState(SCREEN_STATE_UTILITY_ERROR_2);
        EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("Utility/Event Logs"));
        EXPECT_EQ(mEventLog->GetListbox()->GetSelectedIndex(), c.mSelected);
    }
    // Already on the event logs, the selection moves to the first error.
    FeedRows({3, 0, 4});
    // Row 1 has level 0 and is no error, so a selection of row 2 afterwards is the work of the
    // error state.
    mEventLog->GetListbox()->SetSelectedIndex(1, false);
    mForm->SetScreenState(SCREEN_STATE_UTILITY_ERROR_3);
    EXPECT_EQ(mEventLog->GetListbox()->GetSelectedIndex(), 2);
    // Another error state with the right row already selected: the selection stays. The three
    // error states are expected to act alike.
    mForm->SetScreenState(SCREEN_STATE_UTILITY_ERROR_1);
    EXPECT_EQ(mEventLog->GetListbox()->GetSelectedIndex(), 2);
    // A state the screen does not have changes nothing.
    mForm->GoToBookmark(QStringLiteral("Control/MIDI"));
    {
        // The inner scope limits the collector to the one call whose message is counted.
        cTraceCollector traces;
        mForm->SetScreenState(SCREEN_STATE_NOTHING);
        EXPECT_EQ(traces.Count(QStringLiteral("Unknown screen state 6")), 1);
    }
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("Control/MIDI"));
    mForm->SetScreenState(SCREEN_STATE_UTILITY_EVENT_LOG);
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("Utility/Event Logs"));
}

TEST_P(UtilitySetupFormTest, BookmarksOpenTheirTabsAndOnlyShownTabsAreCandidates)
{
    Show();
    // Candidates are the main tabs and the pages of the open main tab. Memory is open here, so the
    // pages of Control and Utility are missing.
    EXPECT_EQ(SortedPaths(mForm->GetBookmarkCandidates()),
              (QStringList{"Control", "Memory", "Memory/LibraryManager", "Memory/ShowManager", "Utility"}));
    // The cases run in this order on one screen and build on each other: mShown is where the
    // screen stands after the call. A refused path such as "Utility/Calibration" leaves the place
    // reached before it, and "Control" or "Memory" alone returns to the page last open under that
    // tab.
    const struct
    {
        const char *mPath;
        const char *mShown;
    } cases[] = {{"Control/Security", "Control/Security"},   {"Memory/LibraryManager", "Memory/LibraryManager"},
                 {"Control", "Control/Security"},            {"Utility/Calibration", "Control/Security"},
                 {"control/security", "Control/Security"},   {"Memory", "Memory/LibraryManager"},
                 {"Utility/DateTime", "Memory/LibraryManager"}, {"Utility/Firmware", "Memory/LibraryManager"},
                 {"Control/MIDI", "Control/MIDI"},
                 {"Utility/History", "Utility/History"},     {"Memory/ShowManager", "Memory/ShowManager"}};
    for (const auto &c : cases)
    {
        mForm->GoToBookmark(QString::fromLatin1(c.mPath));
        EXPECT_EQ(mForm->GetCurrentFormPath(), QString::fromLatin1(c.mShown)) << c.mPath;
    }
    mForm->GoToBookmark(QStringLiteral("Control"));
    Settle();
    // The same rule seen from the Control tab: its two pages are offered now and those of Memory
    // are gone.
    const QStringList control = SortedPaths(mForm->GetBookmarkCandidates());
    EXPECT_EQ(control, (QStringList{"Control", "Control/MIDI", "Control/Security", "Memory", "Utility"}));

    // Event Logs from the history view changes the page's view and says so.
    QSignalSpy changed(mEventLog, &cEventLogForm::FormTypeChanged);
    mForm->GoToBookmark(QStringLiteral("Utility/Event Logs"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(mEventLog->GetFormType(), cEventLogForm::EVENT_FORM_EVENT_LOG);
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("Utility/Event Logs"));
    mForm->GoToBookmark(QStringLiteral("Utility/History"));
    EXPECT_EQ(changed.count(), 1) << "History is set quietly";
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("Utility/History"));
    // Going to the view already shown must leave it as it is and not toggle it back.
    mForm->GoToBookmark(QStringLiteral("Utility/History"));
    EXPECT_EQ(mEventLog->GetFormType(), cEventLogForm::EVENT_FORM_HISTORY);
}

TEST_P(UtilitySetupFormTest, MakingEveryPageAheadMakesEachOnceAndEndsOnTheEventLogs)
{
    // Called without showing the screen: the pages can be made while it is hidden.
    mForm->CreateAllForms();
    EXPECT_EQ(Made(), U::NUMBER_OF_PAGES);
    const cFormBase *security = mForm->GetPage(U::PAGE_SECURITY);
    // The second round has to find the existing pages. The security page's unchanged address shows
    // that it was not made again.
    mForm->CreateAllForms();
    mForm->CreateAllTabs();
    EXPECT_EQ(mForm->GetPage(U::PAGE_SECURITY), security);
    // The page is still in its history view, because nothing in this test changed it; hence this
    // path for the event log page.
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("Utility/History"));
    EXPECT_EQ(mForm->GetCurrentChild(), mEventLog);
    // An index outside the main tabs names none.
    mForm->AboutToChangeMetaTab(0, 200);
    // The index 200 matches no main tab, so the help tag stays that of the tab reached before.
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{QStringLiteral("UtilitySetup")});
}

// Each parameterized test runs once per factor, with a fresh fixture every time.
INSTANTIATE_TEST_SUITE_P(Scales, UtilitySetupFormTest, testing::Values(1.0, 1.5));

// ------------------------------------------------------------ sorted list

class cStampedItem : public cAbstractListItem
{
public:
    // A list item with just a description to recognise it by and a time stamp to sort it by.
    cStampedItem(const QString &name, const QDateTime &time) : mName(name), mTime(time) {}
    QString GetDescription() const override { return mName; }
    QDateTime GetTimeStamp() const override { return mTime; }

private:
    QString mName;
    QDateTime mTime;
};

TEST(SortedListboxWidgetTest, RowsGoNewestFirstWithEqualAndUnstampedRowsInTheirOrder)
{
    // Stands before the list widgets and outlives them, as in the fixture above.
    cTouchScreenModel model(1.0);
    const QDate day(2024, 5, 1);
    const struct
    {
        std::vector<std::pair<const char *, int>> mRows; // name, hour (-1: no stamp)
        // The expected order from top to bottom. With none1, x at 8, none2 and y at 9, the stamped
        // rows come first, newest on top, and the two without a stamp follow in the order they
        // were added: y, x, none1, none2.
        QStringList mSorted;
    } cases[] = {{{{"ten", 10}, {"twelve", 12}, {"eleven", 11}}, {"twelve", "eleven", "ten"}},
                 {{{"a", 9}, {"b", 9}, {"late", 11}}, {"late", "a", "b"}},
                 {{{"none1", -1}, {"x", 8}, {"none2", -1}, {"y", 9}}, {"y", "x", "none1", "none2"}},
                 {{{"only", 7}}, {"only"}},
                 {{}, {}}};
    for (const auto &c : cases)
    {
        cSortedListboxWidget list(0, nullptr);
        // The test owns the items and the list gets bare pointers. Declared after the list, the
        // items are destroyed before it.
        std::vector<std::unique_ptr<cStampedItem>> items;
        for (const auto &row : c.mRows)
        {
            // A negative hour gives a default QDateTime, which is invalid and counts as no stamp.
            items.push_back(std::make_unique<cStampedItem>(
                QString::fromLatin1(row.first),
                row.second < 0 ? QDateTime() : QDateTime(day, QTime(row.second, 0))));
            list.AddItem(items.back().get());
        }
        // An empty list has no row 0 to select; there the index is compared with whatever the list
        // reports by itself.
        if (!items.empty())
            list.SetSelectedIndex(0, false);
        const int selected = list.GetSelectedIndex();
        // In the first case row 0 is "ten" before the sort and "twelve" after it, while the
        // selected index stays 0.
        list.SortList();
        QStringList sorted;
        for (int index = 0; index < list.Count(); ++index)
            sorted << list.GetItemDescriptionAtIndex(index);
        EXPECT_EQ(sorted, c.mSorted);
        EXPECT_EQ(list.GetSelectedIndex(), selected) << "the selection names a position";
        // Empties the list while the items still exist, so that it holds no pointers to destroyed
        // items when it goes itself.
        list.RemoveAllItems();
    }
    cStampedItem stamped(QStringLiteral("s"), QDateTime(day, QTime(1, 0)));
    cStampedItem unstamped(QStringLiteral("u"), QDateTime());
    // A stamped item ranks ahead of an unstamped one, and not the other way round.
    EXPECT_TRUE(CompareMoreThan(&stamped, &unstamped));
    EXPECT_FALSE(CompareMoreThan(&unstamped, &stamped));
    // An item must not rank ahead of itself or its equal: the standard sort functions require such
    // a strict order, and equal rows can keep their places only if neither goes first.
    EXPECT_FALSE(CompareMoreThan(&unstamped, &unstamped));
    EXPECT_FALSE(CompareMoreThan(&stamped, &stamped));
}

// ------------------------------------------------------------ static help

TEST(StaticHelpFormTest, ThePageIsAFramedEmptyPanelUnderItsHelpTag)
{
    for (double factor : {1.0, 1.5})
    {
        SCOPED_TRACE(factor);
        // A new model for each factor, made before the page and destroyed after it, because locals
        // go in reverse order.
        cTouchScreenModel model(factor);
        cStaticHelpForm form(QStringLiteral("Some help"), QStringLiteral("MixHelp"), FormTestControlData(), nullptr);
        // The form base names every form first, so the page's own name for
        // an unnamed page never applies.
        EXPECT_EQ(form.objectName(), QStringLiteral("FormBase"));
        EXPECT_EQ(form.GetHelpName(), QStringLiteral("MixHelp"));
        EXPECT_EQ(form.size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 510).size());
        auto *main = form.findChild<QHBoxLayout *>(QStringLiteral("mMainLayout"));
        ASSERT_NE(main, nullptr);
        // Default margins are zero on all sides, which lets the panel cover the whole page in the
        // geometry check below.
        EXPECT_EQ(main->contentsMargins(), QMargins());
        EXPECT_EQ(main->spacing(), 5);
        EXPECT_TRUE(form.windowTitle().isEmpty());
        auto *panel = form.findChild<cStyledPanel *>(QStringLiteral("Panel"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetStyle(), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        // Searched for under the panel and not under the page, so a layout of that name elsewhere
        // would not do.
        auto *inner = panel->findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout"));
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->count(), 0);
        EXPECT_EQ(inner->spacing(), 5);
        EXPECT_EQ(inner->contentsMargins(), QMargins(10, 10, 10, 10));
        // The layout gives the panel its final geometry when the page is shown, so the size check
        // has to come after this.
        form.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(panel->geometry(), form.rect()) << "the panel fills the page";
        // The help text went into the constructor, yet the panel has no child widget that could
        // display it.
        EXPECT_TRUE(panel->findChildren<QWidget *>().isEmpty()) << "the text is not shown";
    }
}
} // namespace UtilitySetupFormTestDetail
