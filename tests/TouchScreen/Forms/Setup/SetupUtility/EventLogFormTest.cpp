// The event log page offscreen on a running core, fed through its own
// aggregator's signals as the units' logs feed it: the merged and pruned
// rows of both views, clearing and its time stamp across a restart, the
// copy to a USB key in a temporary folder with its report and failures,
// and what the page shows at factor 1 and 1.5.
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/EventLogAggregator.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogExport.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogListItem.h"
#include "TouchScreen/Forms/Setup/SortedListboxWidget.h"
#include "TouchScreen/Forms/Setup/TouchScreenCalibration.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Forms/PopupReading.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Forms/Setup/SetupUtility/UtilityPageTestKey.h"
#include "Support/TextFit.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace EventLogFormTestDetail
{
using L = EventLogger::eEventLogLevel;

// Tests tell entries apart by text, level, time and sequence number; mValue is always 0. Entries
// of this run are numbered from 0 upwards, those of earlier runs get negative numbers.
sTraceEvent Entry(const QDateTime &time, const QString &text, L level, int sequence)
{
    sTraceEvent event;
    event.mTime = time;
    event.SetText(text);
    event.mLevel = level;
    event.mValue = 0;
    event.mSequenceNumber = sequence;
    return event;
}

// A fixed local time lets the rows' date and time texts be compared literally in any time zone: 3
// March 2024 gives "Sun 03.03.24".
const QDateTime BASE(QDate(2024, 3, 3), QTime(9, 0, 0));

// The parameter is the factor the model is made with. The page works on files under mHome only as
// far as SetUp and MakeForm point the paths there, so a new path the page writes to needs its line
// in them too.
class EventLogFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHome.isValid());
        // Kept for TearDown, so that a later test in the same program does not inherit paths into
        // a temporary folder that is gone.
        mSavedPaths = GetServicePaths();
        mPaths = mSavedPaths;
        mPaths.mClearHistoryTimeStampFilePath = mHome.filePath(QStringLiteral("Data/ClearHistoryTimeStamp.dat"));
        mPaths.mEventExportParentDirectory = mHome.filePath(QStringLiteral("Data/ExportedEventLogs"));
        mPaths.mSurfaceEventLogDirectory = mHome.filePath(QStringLiteral("Surface/EventLogs/"));
        mPaths.mUSBEventLogArchive = QStringLiteral("Norvik-Kalix/EventLogs/All Logs %1.tar.gz");
        // Must come before MakeForm, because the page takes its clearing stamp from these paths
        // when it starts.
        SetServicePaths(mPaths);
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        mKey = std::make_unique<cUtilityPageTestKey>();
        ASSERT_TRUE(mKey->IsValid());
        MakeForm();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the page goes while the key and the model it works with still
        // exist, and the old paths return only when nothing of this test is left to use them.
        mForm.reset();
        mKey.reset();
        mModel.reset();
        SetServicePaths(mSavedPaths);
    }
    // Doubles as the restart of the program: what the page held in memory is gone, while the files
    // under mHome stay for the new page to read.
    void MakeForm()
    {
        // Assigning the new page directly would build it while the old one is still alive; the
        // reset keeps two pages from existing at once.
        mForm.reset();
        mForm = std::make_unique<cEventLogForm>(FormTestControlData(), nullptr);
        // Limits far longer than a test, so that a copy ends by the signal the test emits and not
        // by the aggregator running out of time.
        mForm->GetAggregator()->SetTimeLimits(600000, 600000);
        sEventLogGatherPaths gather;
        // Has to be the folder the service paths name, since the page adds its own files to the
        // folder the aggregator gathers into.
        gather.mExportParent = mPaths.mEventExportParentDirectory;
        gather.mStageBoxExport = mPaths.mEventExportParentDirectory + QStringLiteral("/RirizOdu/");
        gather.mExportBase = mHome.filePath(QStringLiteral("Data"));
        gather.mTarTemp = mHome.filePath(QStringLiteral("Data/EventLogs.tar.gz"));
        mForm->GetAggregator()->SetPaths(gather);
        // Its link to this program's log server stays queued: no server here.
        QCoreApplication::processEvents();
    }
    // After this a test may press Copy at once, or rely on the page having noticed that the key is
    // gone.
    void InsertKey(bool present)
    {
        ASSERT_TRUE(mKey->Insert(present));
        // The page learns of the key through events, so the button's state is waited for; it is
        // enabled exactly while a key is present.
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetCopyButton()->isEnabled() == present; }));
    }
    // Entries as the aggregator passes them on, one at a time.
    void Logged(const std::vector<sTraceEvent> &events, eEventLogSources source = EL_SOURCE_SELF)
    {
        // Each entry goes out as a signal of its own, so pruning and sorting run as they would
        // with live logging. The unit's name stays "Vantor" whatever the source, which is why each
        // row reads "Vantor - text".
        for (const sTraceEvent &event : events)
            emit mForm->GetAggregator()->EventOccurredFromAggregator(event, source, QStringLiteral("Vantor"));
        // Tests read the rows straight after this call, so whatever the page has queued must have
        // run by then.
        QCoreApplication::processEvents();
    }
    // A batch from earlier runs. With last false the page holds the entries back; the batch with
    // last true brings them all into the list.
    void Earlier(const QList<sTraceEvent> &events, bool last, eEventLogSources source = EL_SOURCE_SELF)
    {
        emit mForm->GetAggregator()->PriorEventsOccurredFromAggregator(events, last, source, QStringLiteral("Vantor"));
        QCoreApplication::processEvents();
    }
    // Top row first, as the user reads the list, so expected lists are written newest entry first.
    QStringList Rows() const
    {
        QStringList rows;
        cSortedListboxWidget *list = mForm->GetListbox();
        for (int row = 0; row < list->Count(); ++row)
            rows << list->GetItemDescriptionAtIndex(row);
        return rows;
    }
    // The result is null if the row is not an event log item, and callers use it unchecked: ask
    // only for rows the test has just established.
    const cEventLogListItem *Row(int row) const
    {
        return qobject_cast<const cEventLogListItem *>(mForm->GetListbox()->GetItemAtIndex(row));
    }
    // Entries 0 to count-1 a second apart, this run's.
    static std::vector<sTraceEvent> Run(int count, int errorAt = -1)
    {
        // Time, text and number all follow from i: entry 2 is "entry 2" at 09:00:02 with number 2.
        // An errorAt of -1 matches no i, so every entry is then plain history.
        std::vector<sTraceEvent> events;
        for (int i = 0; i < count; ++i)
            events.push_back(Entry(BASE.addSecs(i), QStringLiteral("entry %1").arg(i),
                                   i == errorAt ? EventLogger::EVENT_LOG_ERROR : EventLogger::EVENT_LOG_HISTORY, i));
        return events;
    }
    // Also empty while the folder does not exist, so tests can poll it from the moment Copy is
    // pressed until an archive turns up.
    QStringList Archives() const
    {
        return QDir(mKey->FilePath(QStringLiteral("Norvik-Kalix/EventLogs")))
            .entryList({QStringLiteral("All Logs *.tar.gz")}, QDir::Files);
    }

    cFormTestSwitchImages mSwitchImages;
    // Members are destroyed from the last to the first, so the folder is deleted only after the
    // page, the key and the model are gone.
    QTemporaryDir mHome;
    sServicePaths mSavedPaths;
    // The paths in force during a test; expectations about files are built from these and not from
    // the saved ones.
    sServicePaths mPaths;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUtilityPageTestKey> mKey;
    std::unique_ptr<cEventLogForm> mForm;
};

// The selection belongs to the entry and not to the row number, so a new entry on top must push
// the selected row down with its entry.
TEST_P(EventLogFormTest, NewEntriesShowNewestFirstAndTheSelectionStays)
{
    EXPECT_STREQ(mForm->GetAggregator()->GetClient(EL_SOURCE_SELF) != nullptr ? "client" : "none", "client");
    Logged(Run(3));
    EXPECT_EQ(Rows(), (QStringList{"Vantor - entry 2", "Vantor - entry 1", "Vantor - entry 0"}));
    EXPECT_EQ(Row(0)->GetDateText(), "Sun 03.03.24");
    EXPECT_EQ(Row(0)->GetTimeText(), "09:00:02");
    // Row 1 of entries 2, 1, 0 is entry 1. Once entry 3 arrives that entry is in row 2, and a page
    // that merely kept the index would report entry 2.
    mForm->GetListbox()->SetSelectedIndex(1, false);
    Logged({Entry(BASE.addSecs(10), QStringLiteral("entry 3"), EventLogger::EVENT_LOG_HISTORY, 3)});
    EXPECT_EQ(Rows().first(), "Vantor - entry 3");
    EXPECT_EQ(mForm->GetListbox()->GetSelectedItemDescription(), "Vantor - entry 1");
}

// 201 entries are one more than the list may hold, so the last one sets off the pruning. Left are
// the 149 newest, a marker for the gap and, if there is one, the latest error among the older
// entries with a second marker for what lay below it.
TEST_P(EventLogFormTest, AListPrunedPastTwoHundredKeepsTheNewestAMarkerAndTheLatestOlderError)
{
    const struct
    {
        const char *mWhat;
        int mErrorAt;
        std::vector<int> mTail; // the entries of the rows below the newest 149; -1 a marker
    } cases[] = {
        {"no error", -1, {-1}},
        {"the 11th-oldest an error", 10, {-1, 10, -1}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // A fresh page for each case, otherwise the entries of the case before would count towards
        // the limit.
        MakeForm();
        // The history view would show the error as "Internal Error"; only the detailed view gives
        // its own text, "entry 10", which the table expects.
        mForm->ChangeFormType(cEventLogForm::EVENT_FORM_EVENT_LOG);
        Logged(Run(201, c.mErrorAt));
        const QStringList rows = Rows();
        // 149 + 1 = 150 rows without an error, 149 + 3 = 152 with one. It is an ASSERT because the
        // rows are indexed below.
        ASSERT_EQ(rows.size(), int(149 + c.mTail.size()));
        EXPECT_EQ(rows.first(), "Vantor - entry 200");
        // Entries 200 down to 52 are 149 rows, so the last of them has index 148. Entry 51 is the
        // first to be replaced, hence the marker's time of 09:00:51.
        EXPECT_EQ(rows.at(148), "Vantor - entry 52");
        for (size_t i = 0; i < c.mTail.size(); ++i)
        {
            // The tail starts right below the newest 149. With the error at 10 it is a marker for
            // entries 51 to 11, entry 10 itself, and a marker for 9 to 0.
            const int row = 149 + int(i);
            if (c.mTail[i] < 0)
                EXPECT_EQ(rows.at(row), QStringLiteral("Vantor - ") + cEventLogForm::MARKER_TEXT) << row;
            else
                EXPECT_EQ(rows.at(row), QStringLiteral("Vantor - entry %1").arg(c.mTail[i])) << row;
        }
        // The first marker keeps the time of the entry it replaced.
        EXPECT_EQ(Row(149)->GetTimeText(), "09:00:51");
    }
}

// History leaves out plain events and hides the text of an internal error, while an explicit error
// keeps its text; the detailed view shows all five with their own texts. Both views come from the
// same stored entries, so switching needs no new signals.
TEST_P(EventLogFormTest, EachViewShowsItsLevels)
{
    Logged({Entry(BASE, QStringLiteral("user did"), EventLogger::EVENT_LOG_HISTORY, 0),
            Entry(BASE.addSecs(1), QStringLiteral("note"), EventLogger::EVENT_LOG_NOTIFICATION, 1),
            Entry(BASE.addSecs(2), QStringLiteral("fault"), EventLogger::EVENT_LOG_ERROR, 2),
            Entry(BASE.addSecs(3), QStringLiteral("event"), EventLogger::EVENT_LOG_EVENT, 3),
            Entry(BASE.addSecs(4), QStringLiteral("explicit"), EventLogger::EVENT_LOG_EXPLICIT_ERROR, 4)});
    EXPECT_EQ(Rows(), (QStringList{"Vantor - explicit", "Vantor - Internal Error", "Vantor - note",
                                   "Vantor - user did"}));
    // Row 0 is the explicit error and has an icon; row 3 is the user's own action and has none.
    EXPECT_FALSE(Row(0)->GetIcon().isNull());
    EXPECT_TRUE(Row(3)->GetIcon().isNull());
    // The label follows the view because the button does different things there: in history it
    // hides entries behind a time stamp, in the detailed view it asks to delete the logs.
    EXPECT_EQ(mForm->GetClearButton()->GetLabelText(), "Clear Logs");
    mForm->ChangeFormType(cEventLogForm::EVENT_FORM_EVENT_LOG);
    EXPECT_EQ(Rows(), (QStringList{"Vantor - explicit", "Vantor - event", "Vantor - fault", "Vantor - note",
                                   "Vantor - user did"}));
    EXPECT_EQ(mForm->GetClearButton()->GetLabelText(), "Delete Logs");
}

TEST_P(EventLogFormTest, SwitchingTheViewKeepsTheSelectedEntryWhereItExists)
{
    std::vector<sTraceEvent> events = Run(3);
    // As a plain event, entry 1 has no row in history. History then shows 2, 0 and the detailed
    // view 2, 1, 0, so row 1 means entry 0 in the one and entry 1 in the other.
    events[1].mLevel = EventLogger::EVENT_LOG_EVENT;
    Logged(events);
    mForm->GetListbox()->SetSelectedIndex(1, false); // entry 0, in history
    // Collects each announced change of view; the single element expected at the end shows that
    // ChangeFormType announces the change and SetFormType stays silent.
    QList<cEventLogForm::eEventFormType> signalled;
    QObject::connect(mForm.get(), &cEventLogForm::FormTypeChanged, [&](cEventLogForm::eEventFormType type) { signalled << type; });
    mForm->ChangeFormType(cEventLogForm::EVENT_FORM_EVENT_LOG);
    EXPECT_EQ(mForm->GetListbox()->GetSelectedItemDescription(), "Vantor - entry 0");
    mForm->GetListbox()->SetSelectedIndex(1, false); // entry 1: detailed only
    mForm->SetFormType(cEventLogForm::EVENT_FORM_HISTORY);
    // Entry 1 has no row in history, so the selection is dropped instead of moving to a neighbour.
    EXPECT_EQ(mForm->GetListbox()->GetSelectedItem(), nullptr);
    EXPECT_EQ(signalled, QList<cEventLogForm::eEventFormType>{cEventLogForm::EVENT_FORM_EVENT_LOG});
}

// The run decides the order before the clock does: both older entries carry later times than
// "now", 30 and 60 seconds, and still belong below it. Among themselves they stand newest first.
TEST_P(EventLogFormTest, EarlierEntriesShowOnlyOnceTheLastBatchArrivesBelowThisRunsEntries)
{
    Logged({Entry(BASE, QStringLiteral("now"), EventLogger::EVENT_LOG_HISTORY, 0)});
    Earlier({Entry(BASE.addSecs(30), QStringLiteral("older run early"), EventLogger::EVENT_LOG_HISTORY, -2)}, false);
    // The batch was not the last one, so its entry is held and not yet shown.
    EXPECT_EQ(Rows(), QStringList{"Vantor - now"});
    Earlier({Entry(BASE.addSecs(60), QStringLiteral("older run late"), EventLogger::EVENT_LOG_HISTORY, -1)}, true);
    EXPECT_EQ(Rows(), (QStringList{"Vantor - now", "Vantor - older run late", "Vantor - older run early"}));
    EXPECT_TRUE(Row(1)->IsEarlierRun());
}

// Clearing the history deletes no entry: it stores the time of clearing, and the history view
// leaves out what is older. That is why the detailed view still has both entries and why the
// effect lasts across runs.
TEST_P(EventLogFormTest, ClearingHidesTheHistoryOnlyAndItsStampOutlivesARestart)
{
    Logged(Run(2));
    mForm->ClearLogsButtonPressed();
    EXPECT_TRUE(mForm->GetPopup(cEventLogForm::POPUP_CLEAR)->IsDisplaying());
    // The button only opens the question; the entries go once the popup is answered with yes.
    mForm->ActionPopupResult(mForm->GetPopup(cEventLogForm::POPUP_CLEAR), MESSAGE_RESULT_POSITIVE);
    EXPECT_TRUE(Rows().isEmpty());
    ASSERT_TRUE(QFile::exists(mPaths.mClearHistoryTimeStampFilePath));
    mForm->ChangeFormType(cEventLogForm::EVENT_FORM_EVENT_LOG);
    EXPECT_EQ(Rows().size(), 2);

    // The next run reads back what is older than the stamp and what is newer.
    const QDateTime now = QDateTime::currentDateTime();
    MakeForm();
    // An hour to each side of now is far from the stamp written a moment ago, so a slow test run
    // cannot move an entry across it.
    Earlier({Entry(now.addSecs(-3600), QStringLiteral("before clearing"), EventLogger::EVENT_LOG_HISTORY, -2),
             Entry(now.addSecs(3600), QStringLiteral("after clearing"), EventLogger::EVENT_LOG_HISTORY, -1)},
            true);
    EXPECT_EQ(Rows(), QStringList{"Vantor - after clearing"});

    // A stamp in the future is brought back to now.
    QFile stamp(mPaths.mClearHistoryTimeStampFilePath);
    ASSERT_TRUE(stamp.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Written in the form the page itself uses for the file, Qt's text date in Latin-1, so the
    // page reads it as its own stamp.
    stamp.write(now.addDays(30).toString(Qt::TextDate).toLatin1());
    stamp.close();
    MakeForm();
    // Tomorrow lies after now but before the planted stamp 30 days ahead, so the row appears only
    // if the page has pulled the stamp back.
    Earlier({Entry(now.addDays(1), QStringLiteral("tomorrow"), EventLogger::EVENT_LOG_HISTORY, -1)}, true);
    EXPECT_EQ(Rows(), QStringList{"Vantor - tomorrow"});
    // The correction must reach the file as well, or the next start would meet the future stamp
    // again.
    ASSERT_TRUE(stamp.open(QIODevice::ReadOnly));
    const QDateTime rewritten = QDateTime::fromString(QString::fromLatin1(stamp.readAll()), Qt::TextDate);
    EXPECT_LE(rewritten, QDateTime::currentDateTime().addSecs(1));
}

// In the detailed view the button leads to POPUP_DELETE instead of POPUP_CLEAR. The list is
// emptied when the aggregator reports a source cleared, not when the button is pressed.
TEST_P(EventLogFormTest, DeletingAsksTheAggregatorAndAClearedSourceEmptiesTheList)
{
    mForm->ChangeFormType(cEventLogForm::EVENT_FORM_EVENT_LOG);
    Logged(Run(2));
    // One entry of a second source, to see later that clearing the first source leaves it in the
    // page's store.
    Logged(Run(1), EL_SOURCE_REMOTE_SURFACE);
    mForm->ClearLogsButtonPressed();
    EXPECT_TRUE(mForm->GetPopup(cEventLogForm::POPUP_DELETE)->IsDisplaying());
    emit mForm->GetAggregator()->EventLogsCleared(EL_SOURCE_SELF);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Rows().isEmpty());
    mForm->RebuildLogList(-1, 0);
    // Had this run's two entries stayed in the store, the rebuild would give three rows; the
    // single one left is the other source's.
    EXPECT_EQ(Rows(), QStringList{"Vantor - entry 0"});
}

// Runs the copy from the button to the archive. The end of the gathering is emitted by hand, and
// its flag says whether the rack's logs came too; the page then adds its report, packs the export
// folder onto the key and removes the folder.
TEST_P(EventLogFormTest, CopyingWritesOneArchiveWithTheReportAndRemovesTheExportFolder)
{
    EXPECT_FALSE(mForm->GetCopyButton()->isEnabled());
    InsertKey(true);
    const struct
    {
        const char *mWhat;
        bool mRackLogs;
        // NUMBER_OF_POPUPS is no popup's index, so the loop over the popups below finds a match
        // for it nowhere and expects them all hidden.
        cEventLogForm::ePopup mPopup; // NUMBER_OF_POPUPS: none
    } cases[] = {
        {"all logs", true, cEventLogForm::NUMBER_OF_POPUPS},
        {"rack logs missing", false, cEventLogForm::POPUP_RACK_LOGS_MISSING},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // An archive left from the case before would end the wait below at once and spoil the
        // count of one.
        QDir(mKey->FilePath(QStringLiteral("Norvik-Kalix"))).removeRecursively();
        mForm->CopyLogsToUSBPressed();
        EXPECT_TRUE(mForm->GetPopup(cEventLogForm::POPUP_COPYING)->IsDisplaying());
        cTraceCollector traces;
        // Captures what the program prints, to show that the success message goes to the event log
        // and not to the console.
        testing::internal::CaptureStdout();
        emit mForm->GetAggregator()->AllEventLogsCopied(c.mRackLogs);
        const bool archived = cTouchScreenModel::Until([&] { return !Archives().isEmpty(); });
        // Fetched before the ASSERT below, which may leave the test: the capture has to be ended
        // on that path too.
        const std::string printed = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(archived);
        EXPECT_FALSE(mForm->GetPopup(cEventLogForm::POPUP_COPYING)->IsDisplaying());
        // A whole copy is reported in the event log alone, as an ordinary
        // event; one without the rack's logs by its popup only.
        EXPECT_EQ(traces.Count(QStringLiteral("Log files written to USB key."), eTraceSinkLevel::EVENT),
                  c.mRackLogs ? 1 : 0);
        // Counting once for EVENT and once without a level shows that the message was not traced a
        // second time at another level.
        EXPECT_EQ(traces.Count(QStringLiteral("Log files written to USB key.")), c.mRackLogs ? 1 : 0);
        EXPECT_EQ(printed.find("Log files written"), std::string::npos) << printed;
        const QStringList archives = Archives();
        ASSERT_EQ(archives.size(), 1);
        const QStringList entries = cArchiveManager::GetFileList(
            mKey->FilePath(QStringLiteral("Norvik-Kalix/EventLogs/")) + archives.first());
        // Paths in the archive begin with the export folder's name, so unpacking gives one folder
        // with the report in it.
        EXPECT_TRUE(entries.contains(QStringLiteral("ExportedEventLogs/SystemInfo"))) << entries.join(",").toStdString();
        EXPECT_FALSE(QFileInfo::exists(mPaths.mEventExportParentDirectory));
        // Goes through each popup from POPUP_RACK_LOGS_MISSING on, so a second message shown
        // beside the right one fails too.
        for (int popup = cEventLogForm::POPUP_RACK_LOGS_MISSING; popup < cEventLogForm::NUMBER_OF_POPUPS; ++popup)
            EXPECT_EQ(mForm->GetPopup(cEventLogForm::ePopup(popup))->IsDisplaying(), popup == c.mPopup) << popup;
        if (c.mPopup != cEventLogForm::NUMBER_OF_POPUPS)
            mForm->ActionPopupResult(mForm->GetPopup(c.mPopup), MESSAGE_RESULT_POSITIVE);
    }
    // Also checks that the Copy button is disabled again once the key is out.
    InsertKey(false);
}

// Without a surface of its own the page copies the surface's log folder
// into the archive, also while that folder does not exist yet.
TEST_P(EventLogFormTest, TheArchiveHoldsTheSurfacesLogFolderEvenBeforeTheSurfaceLoggedAnything)
{
    const struct
    {
        const char *mWhat;
        bool mLogged;
    } cases[] = {{"no surface log yet", false}, {"a surface log", true}};
    // The case without a log has to run first: the second one creates the surface's folder, and
    // nothing removes it between the cases.
    InsertKey(true);
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        QDir(mKey->FilePath(QStringLiteral("Norvik-Kalix"))).removeRecursively();
        if (c.mLogged)
        {
            ASSERT_TRUE(QDir().mkpath(mPaths.mSurfaceEventLogDirectory));
            QFile log(mPaths.mSurfaceEventLogDirectory + QStringLiteral("EventLog0.log"));
            ASSERT_TRUE(log.open(QIODevice::WriteOnly));
            // The file is closed when the block ends, so its content is on disk before the copy
            // starts.
            log.write("entry");
        }
        mForm->CopyLogsToUSBPressed();
        emit mForm->GetAggregator()->AllEventLogsCopied(true);
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return !Archives().isEmpty(); }));
        const QStringList entries = cArchiveManager::GetFileList(
            mKey->FilePath(QStringLiteral("Norvik-Kalix/EventLogs/")) + Archives().first());
        // The folder's entry may be listed with or without a trailing slash; the pattern takes
        // both but not the files inside it.
        EXPECT_FALSE(entries.filter(QRegularExpression(QStringLiteral("^ExportedEventLogs/Surface/?$"))).isEmpty())
            << entries.join(",").toStdString();
        EXPECT_EQ(entries.contains(QStringLiteral("ExportedEventLogs/Surface/EventLog0.log")), c.mLogged)
            << entries.join(",").toStdString();
    }
    InsertKey(false);
}

// Both cases fail at the same blocked folder. Only the free space reported for the key differs,
// and it decides which message the user gets.
TEST_P(EventLogFormTest, AFailedArchiveLeavesNothingAndTellsWhy)
{
    InsertKey(true);
    // A file where the archive's folder should be: no archive can be written.
    QDir(mKey->Path()).mkpath(QStringLiteral("Norvik-Kalix"));
    QFile blocker(mKey->FilePath(QStringLiteral("Norvik-Kalix/EventLogs")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct
    {
        const char *mWhat;
        qint64 mFree;
        cEventLogForm::ePopup mPopup;
    } cases[] = {
        {"key full", 0, cEventLogForm::POPUP_NO_SPACE},
        {"write failed", 1 << 20, cEventLogForm::POPUP_WRITE_FAILED},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Replaces the key's real free space: 0 leads to the "no space" popup, 1 << 20 = 1048576
        // leaves a failed write as the explanation.
        cShowManagerPageServices::SetFreeSpace([&](const QString &) { return c.mFree; });
        mForm->CopyLogsToUSBPressed();
        emit mForm->GetAggregator()->AllEventLogsCopied(true);
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetPopup(c.mPopup)->IsDisplaying(); }));
        EXPECT_FALSE(mForm->GetPopup(cEventLogForm::POPUP_COPYING)->IsDisplaying());
        EXPECT_FALSE(QFileInfo::exists(mPaths.mEventExportParentDirectory));
        // Hidden files are listed too, so a partly written archive under a dot name would be found
        // as well.
        const QStringList left = QDir(mKey->FilePath(QStringLiteral("Norvik-Kalix"))).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, QStringList{"EventLogs"}) << "only the blocking file";
        // Confirming closes the message, so the next case starts with no popup up.
        mForm->ActionPopupResult(mForm->GetPopup(c.mPopup), MESSAGE_RESULT_POSITIVE);
        EXPECT_FALSE(mForm->GetPopup(c.mPopup)->IsDisplaying());
    }
}

// Units may take up to the aggregator's own limit to send their logs: no
// timer of the page runs out before it and ends the copy on its own.
TEST_P(EventLogFormTest, LogsThatArriveLateStillGiveTheArchive)
{
    InsertKey(true);
    mForm->CopyLogsToUSBPressed();
    // Guards the rest of the test: with no copy running, no timer could end one and the checks
    // would mean nothing.
    ASSERT_TRUE(mForm->GetAggregator()->IsCopyInProgress());
    // Time passes: every long timer of the page that would run out before
    // the gathering's limit runs out now.
    for (QTimer *timer : mForm->findChildren<QTimer *>())
        if (timer->isActive() && timer->interval() >= cEventLogAggregator::TOUCH_SCREEN_COPY_TIMEOUT_MS &&
            timer->interval() < cEventLogAggregator::GATHERING_TIMEOUT_MS)
            timer->start(0);
    // Several turns, so that work queued by an expired timer gets its turn as well.
    for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::processEvents();
    EXPECT_TRUE(mForm->GetPopup(cEventLogForm::POPUP_COPYING)->IsDisplaying()) << "still copying";
    EXPECT_FALSE(mForm->GetPopup(cEventLogForm::POPUP_WRITE_FAILED)->IsDisplaying());
    emit mForm->GetAggregator()->AllEventLogsCopied(true);
    // The late signal must still find the copy waiting and lead to a normal archive.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !Archives().isEmpty(); }));
    EXPECT_FALSE(mForm->GetPopup(cEventLogForm::POPUP_COPYING)->IsDisplaying());
    for (int popup = cEventLogForm::POPUP_RACK_LOGS_MISSING; popup < cEventLogForm::NUMBER_OF_POPUPS; ++popup)
        EXPECT_FALSE(mForm->GetPopup(cEventLogForm::ePopup(popup))->IsDisplaying()) << popup;
    InsertKey(false);
}

// A copy the aggregator cannot start, because its old export folder will
// not go, ends at once instead of leaving "Copying" up.
TEST_P(EventLogFormTest, AnExportFolderThatWillNotGoFailsTheCopyAtOnce)
{
    // A folder not even root can empty.
    const QString stuck = QStringLiteral("/proc/self/fdinfo");
    // Needs Linux's proc file system; elsewhere the test stops here instead of failing later for
    // another reason.
    ASSERT_TRUE(QFileInfo(stuck).isDir());
    sEventLogGatherPaths gather;
    gather.mExportParent = stuck;
    gather.mStageBoxExport = stuck + QStringLiteral("/RirizOdu/");
    gather.mExportBase = mHome.filePath(QStringLiteral("Data"));
    gather.mTarTemp = mHome.filePath(QStringLiteral("Data/EventLogs.tar.gz"));
    // Overrides only the aggregator's paths from MakeForm; the service paths still name the folder
    // under mHome.
    mForm->GetAggregator()->SetPaths(gather);
    InsertKey(true);
    // Has to exist before the press, because the failure is traced during that very call.
    cTraceCollector traces;
    mForm->CopyLogsToUSBPressed();
    EXPECT_EQ(traces.Count(QStringLiteral("Unable to remove existing event log export directory")), 1);
    // No events are processed after the press, so this holds only if the failure is handled before
    // CopyLogsToUSBPressed returns.
    EXPECT_FALSE(mForm->GetAggregator()->IsCopyInProgress());
    EXPECT_FALSE(mForm->GetPopup(cEventLogForm::POPUP_COPYING)->IsDisplaying());
    cPopupMessage *failed = mForm->GetPopup(cEventLogForm::POPUP_WRITE_FAILED);
    EXPECT_TRUE(failed->IsDisplaying());
    EXPECT_EQ(PopupTexts(failed), (QStringList{"Error", "There was a problem writing the logs to USB"}));
    EXPECT_TRUE(Archives().isEmpty());
    mForm->ActionPopupResult(failed, MESSAGE_RESULT_POSITIVE);
    EXPECT_FALSE(failed->IsDisplaying());
    InsertKey(false);
}

// Pulling the key ends the copy on the page's side, while the gathering may still report its end
// afterwards. That late report must neither write an archive nor bring the popup back.
TEST_P(EventLogFormTest, AKeyPulledDuringTheCopyEndsItWithNothingWritten)
{
    InsertKey(true);
    mForm->CopyLogsToUSBPressed();
    InsertKey(false);
    emit mForm->GetAggregator()->AllEventLogsCopied(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mForm->GetPopup(cEventLogForm::POPUP_COPYING)->IsDisplaying());
    EXPECT_TRUE(Archives().isEmpty());
}

TEST_P(EventLogFormTest, TheTouchScreenTestsEndCopiesItsFolderIntoTheExportFolder)
{
    mForm->RunTouchScreenTest();
    // The page offers no accessor for the tester, so it is found by type among the direct
    // children; exactly one must have been made.
    const QList<cTouchScreenCalibration *> testers =
        mForm->findChildren<cTouchScreenCalibration *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(testers.size(), 1);
    const QString target = mPaths.mEventExportParentDirectory + QStringLiteral("/TouchScreen");
    // The folder must be absent beforehand, or its presence later would not show that the finished
    // test made it.
    ASSERT_FALSE(QFileInfo::exists(target));
    emit testers[0]->TouchscreenCalibrationFinished(0);
    // The desktop has no tester folder: the copy makes the folder only.
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_TRUE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    // A plain file where the folder goes: the copy fails and says so.
    ASSERT_TRUE(QDir(target).removeRecursively());
    QFile blocker(target);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    cTraceCollector traces;
    // The folder is copied whatever the result: here -1 is reported instead of 0, and the trace
    // shows that the copy was attempted all the same.
    emit testers[0]->TouchscreenCalibrationFinished(-1);
    EXPECT_EQ(traces.Count(QStringLiteral("Failed to create directory '%1'").arg(target)), 1);
    // The failed copy has left the file in its place and not replaced it.
    EXPECT_TRUE(QFileInfo(target).isFile());
}

TEST_P(EventLogFormTest, ThePageShowsItsListAndButtonsAndItsTextsFit)
{
    EXPECT_EQ(mForm->objectName(), "EventLogForm");
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{"EventLogs"});
    EXPECT_STREQ(mForm->GetAggregator()->GetClient(EL_SOURCE_SELF) ? "linked" : "none", "linked");
    EXPECT_EQ(mForm->GetCopyButton()->GetLabelText(), "Copy Logs To USB Key");
    // No usable surface here: no clearing.
    EXPECT_TRUE(mForm->GetClearButton()->isHidden());
    const double s = GetParam();
    // The size follows the factor: 180 x 30 at factor 1, 270 x 45 at 1.5.
    EXPECT_EQ(mForm->GetCopyButton()->size(), QSize(qRound(180 * s), qRound(30 * s)));
    // Entry 1 is an error between two history entries, so it is neither the first nor the last row
    // when the page later looks for the latest error.
    Logged(Run(3, 1));
    mForm->show();
    QCoreApplication::processEvents();
    // The button's position is mapped to the page, since it may sit inside another widget; the
    // list must end above it.
    EXPECT_LT(mForm->GetListbox()->geometry().bottom(), mForm->GetCopyButton()->mapTo(mForm.get(), QPoint()).y());
    const auto misfits = TextFit::Check(mForm.get(), QStringLiteral("Event log"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    mForm->CentreOnMostRecentError();
    EXPECT_EQ(mForm->GetListbox()->GetSelectedItemDescription(), "Vantor - Internal Error");
}

// The time takes the place of %1 with dashes between hours, minutes and seconds, as FAT file
// systems, common on USB keys, allow no colons in names.
TEST(EventLogExport, TheArchiveIsNamedByTheCopysTimeAndBoardIdsArePadded)
{
    EXPECT_EQ(EventLogExport::ArchivePath(QStringLiteral("/key/"), QStringLiteral("Norvik-Kalix/EventLogs/All Logs %1.tar.gz"),
                                          QDateTime(QDate(2024, 3, 3), QTime(9, 5, 7))),
              "/key/Norvik-Kalix/EventLogs/All Logs 2024-03-03 09-05-07.tar.gz");
    // The hexadecimal digits are padded to two places with a space: 5 gives "0x 5", 26 = 1 * 16 +
    // 10 gives "0x1a".
    EXPECT_EQ(EventLogExport::BoardId(5), "0x 5");
    EXPECT_EQ(EventLogExport::BoardId(26), "0x1a");
}

TEST(EventLogExport, TheFolderCopySkipsSymbolicLinks)
{
    QTemporaryDir from;
    QTemporaryDir to;
    ASSERT_TRUE(QDir(from.path()).mkpath(QStringLiteral("sub")));
    QFile file(from.filePath(QStringLiteral("sub/log.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // A link back to the top would make the copy endless.
    ASSERT_TRUE(QFile::link(from.path(), from.filePath(QStringLiteral("sub/loop"))));
    // A link to a file beside the link to a folder: both kinds are left out, and the file itself
    // is copied once from its real place.
    ASSERT_TRUE(QFile::link(from.filePath(QStringLiteral("sub/log.txt")), from.filePath(QStringLiteral("alias.txt"))));
    QString error;
    ASSERT_TRUE(EventLogExport::CopyFolderTree(from.path(), to.filePath(QStringLiteral("copy")), error))
        << error.toStdString();
    EXPECT_TRUE(QFile::exists(to.filePath(QStringLiteral("copy/sub/log.txt"))));
    EXPECT_FALSE(QFileInfo::exists(to.filePath(QStringLiteral("copy/sub/loop"))));
    EXPECT_FALSE(QFileInfo::exists(to.filePath(QStringLiteral("copy/alias.txt"))));
    // A destination that cannot be made is told.
    QFile blocker(to.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The parent of the destination is a plain file, so no folder can be made there; the call
    // returns false and puts the reason into error.
    EXPECT_FALSE(EventLogExport::CopyFolderTree(from.path(), to.filePath(QStringLiteral("file/copy")), error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Failed to create directory"))) << error.toStdString();
}

// The report must still be usable with no rack connected: it says so in its third line and closes
// with the missing configuration instead of leaving the section out.
TEST(EventLogExport, WithoutARackTheReportEndsAfterTheConfiguration)
{
    cTouchScreenModel model;
    const QStringList lines = EventLogExport::SystemInfoLines();
    // Protects the fixed indexes below, as at() on a list that is too short would end the program.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.at(0), "System Info");
    EXPECT_EQ(lines.at(1), "===========");
    EXPECT_EQ(lines.at(2), "Vantor connection: Not connected");
    EXPECT_EQ(lines.last(), "Could not get Input or Mixer configuration");
}

// Only the TEST_P tests run twice, once for each factor; the plain EventLogExport tests run once.
INSTANTIATE_TEST_SUITE_P(Factors, EventLogFormTest, testing::Values(1.0, 1.5));
} // namespace EventLogFormTestDetail
