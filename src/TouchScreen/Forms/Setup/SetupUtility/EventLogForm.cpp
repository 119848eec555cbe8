/*
 * Gathers log entries from several sources into one sorted list box and exports the logs to a USB
 * key. Entries reach EventSlot and PriorEventsSlot over queued connections from the aggregator, go
 * into per-source lists kept oldest first, and are shown either one by one or by RebuildLogList,
 * which merges the current view's lists. Those lists own the items and the list box only displays
 * them, so a row leaves the list box before its item is deleted. Copying runs in two halves:
 * CopyLogsToUSBPressed starts the gathering, and LogsFinishedCopyingToUSB archives the export
 * folder when the aggregator reports its end. The aggregator and the discovery objects are touched
 * by several methods under cSyscallPollLocker, held as briefly as possible.
 */
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/EventLogAggregator.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"
#include "TouchScreen/Forms/Setup/HistoryFormOptions.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogExport.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogListItem.h"
#include "TouchScreen/Forms/Setup/SortedListboxWidget.h"
#include "TouchScreen/Forms/Setup/TouchScreenCalibration.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace EventLogFormDetail
{
constexpr int WIDTH = 790;
constexpr int HEIGHT = 600;
constexpr int BUTTON_WIDTH = 180;
constexpr int BUTTON_HEIGHT = 30;
constexpr int MENU_WIDTH = 300;
constexpr int MENU_HEIGHT = 100;
// Upper limit on what is read from the clear stamp file, so a damaged or oversized file is not
// loaded whole.
constexpr int STAMP_MAX_BYTES = 256;

// A history row for the levels the history shows, else none.
bool InHistory(int level)
{
    return level == EventLogger::EVENT_LOG_HISTORY || level == EventLogger::EVENT_LOG_NOTIFICATION ||
           level == EventLogger::EVENT_LOG_ERROR || level == EventLogger::EVENT_LOG_EXPLICIT_ERROR;
}

// Where this run's entries begin in a list (its end when there are none).
int FirstOfThisRun(const QList<cEventLogListItem *> &items)
{
    // Works only while earlier runs' items stand before this run's: the first item that is not
    // from an earlier run ends the search. With 40 earlier items followed by 3 new ones the result
    // is 40.
    for (int index = 0; index < items.size(); ++index)
        if (!items.at(index)->IsEarlierRun())
            return index;
    return items.size();
}

// Null, a boot status other than 0 or an unaccepted version each make the unit unusable. The
// pointer comes from the discovery singletons, so the callers hold the poll lock across both the
// lookup and this test.
bool IsUsable(const cDiscoveryObjectBase *unit)
{
    return unit != nullptr && unit->GetBootStatus() == 0 && unit->IsVersionAccepted();
}
} // namespace EventLogFormDetail

// Replaces the text of one surviving item at each gap that PruneList leaves, so the reader sees
// that rows are missing there.
const char *const cEventLogForm::MARKER_TEXT = "...<Max displayed events exceeded, some events not shown>...";

// The order matters here: the metatypes are registered before the queued connections that carry
// them, the aggregator is connected before it is linked, and the list box exists before the driver
// that wraps it.
cEventLogForm::cEventLogForm(const cControlData &controlData, QWidget *parent, const sNames &names)
    : cPlainForm(controlData, parent, EventLogFormDetail::WIDTH, EventLogFormDetail::HEIGHT),
      mPaths(GetServicePaths())
{
    using namespace EventLogFormDetail;
    setObjectName(QStringLiteral("EventLogForm"));
    SetHelpTag(QStringLiteral("EventLogs"));
    // Queued connections copy their arguments into an event, which Qt can do only for registered
    // types. Without these two registrations the entry slots would not be called.
    RegisterTraceEventMetaTypes();
    qRegisterMetaType<eEventLogSources>("eEventLogSources");

    mListbox = new cSortedListboxWidget(int(GetControlFlags()), this);
    mListbox->setObjectName(QStringLiteral("mListbox"));
    cQVTListboxWidget::tListFontStyles styles;
    // The list box keeps its own fonts when no styles are available.
    if (cQVTListboxWidget::GetListFontStyles(styles))
        mListbox->SetFontStyles(styles[0], styles[1], styles[2], styles[3]);
    mListbox->SetInverted(true);
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("layoutWidget"));
    auto *buttons = new QHBoxLayout(row);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(2);
    buttons->setContentsMargins(0, 3, 0, 0);
    // Both buttons get the same unscaled size here; the scaling call below adjusts them together
    // with the other children.
    const auto button = [&](const char *name, const QString &label)
    {
        auto *made = new cSwitchWidget(row);
        SetSwitchStyleAndFonts(made, MOMENTARY_DEFAULT);
        made->SetLabelText(label);
        made->setObjectName(QLatin1String(name));
        made->setFixedSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        return made;
    };
    mCopyToUSBButton = button("mCopyToUSBButton", tr("Copy Logs To USB Key"));
    mClearLogsButton = button("mClearLogsButton", tr("Clear Logs"));
    buttons->addWidget(mCopyToUSBButton);
    buttons->addStretch(1);
    buttons->addWidget(mClearLogsButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);
    layout->addWidget(mListbox, 1);
    layout->addWidget(row);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // The margins are set again, this time scaled. The rectangle is only a carrier: its x, y,
    // width and height are the scaled left, top, right and bottom margins.
    layout->setContentsMargins(cQVTScreenScaling::GetScaledGeometry(5, 5, 5, 5).x(),
                               cQVTScreenScaling::GetScaledGeometry(5, 5, 5, 5).y(),
                               cQVTScreenScaling::GetScaledGeometry(5, 5, 5, 5).width(),
                               cQVTScreenScaling::GetScaledGeometry(5, 5, 5, 5).height());
    // Each source has its key in both maps from the start, so the merge and the pruning can index
    // them by source number without testing for a missing list.
    for (int source = 0; source < NUMBER_OF_EVENT_LOG_SOURCES; ++source)
    {
        mDetailedLists.insert(source, tItems());
        mHistoryLists.insert(source, tItems());
    }

    {
        // The screen type's prefix keeps the object names of different screens apart; the base
        // name comes from the caller, so two pages on one screen can differ as well.
        const sNetObjectName name = cControlData::ApplyPrefix(GetTouchScreenType(), names.mAggregator);
        cSyscallPollLocker lock;
        mAggregator = new cEventLogAggregator(name);
    }
    // Queued, so the slots run later from this thread's event loop and never inside the
    // aggregator's own call, whatever thread or lock it emits under.
    connect(mAggregator, &cEventLogAggregator::EventOccurredFromAggregator, this, &cEventLogForm::EventSlot,
            Qt::QueuedConnection);
    connect(mAggregator, &cEventLogAggregator::PriorEventsOccurredFromAggregator, this,
            &cEventLogForm::PriorEventsSlot, Qt::QueuedConnection);
    connect(mAggregator, &cEventLogAggregator::EventLogsCleared, this, &cEventLogForm::ClearLogs,
            Qt::QueuedConnection);
    connect(mAggregator, &cEventLogAggregator::AllEventLogsCopied, this, &cEventLogForm::LogsFinishedCopyingToUSB,
            Qt::QueuedConnection);
    {
        cSyscallPollLocker lock;
        // Linked only after all four signals are connected, so nothing that linking sets off can
        // be emitted without a receiver.
        mAggregator->Link(true, true);
    }

    // The list's driver is made only when both units are usable at this moment. Otherwise
    // mListDriver stays null for the page's whole life, so code that uses it must test it.
    if (IsSurfaceUsable() && IsRackUsable())
    {
        mListDriver = new cListboxControlDriverWrapper(
            mListbox, cControlData::ApplyPrefix(GetTouchScreenType(), names.mListDriver).mName,
            GetExternalControllerManager(), cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
        mListDriver->setParent(this);
    }

    // The hot-plug signal reports changes only, so the state at opening has to be read once here.
    mCopyToUSBButton->setEnabled(IsUSBPresent());
    if (cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager())
        connect(usb, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cEventLogForm::USBHotplugChanged,
                Qt::QueuedConnection);
    connect(mCopyToUSBButton, &cSwitchWidget::Released, this, &cEventLogForm::CopyLogsToUSBPressed);
    connect(mClearLogsButton, &cSwitchWidget::Released, this, &cEventLogForm::ClearLogsButtonPressed);
    // Decided once, at construction: a surface that becomes usable later does not bring the button
    // back.
    mClearLogsButton->setVisible(IsSurfaceUsable());

    CreatePopups();
    new cPermissionBlockingWidget(mCopyToUSBButton, this, PERMISSION_5_UTILITY, true);
    new cPermissionBlockingWidget(mClearLogsButton, this, PERMISSION_5_UTILITY, true);
    CreateSetupMenuPopup();
}

cEventLogForm::~cEventLogForm()
{
    // The list box lets go of its rows first, as the loops below delete the items it points to.
    // The aggregator goes last, under the lock it was made under; the remaining widgets are
    // children and go with the base class.
    mListbox->RemoveAllItems();
    for (tItems &items : mDetailedLists)
        qDeleteAll(items);
    for (tItems &items : mHistoryLists)
        qDeleteAll(items);
    cSyscallPollLocker lock;
    delete mAggregator;
    mAggregator = nullptr;
}

// Makes all the popups once, up front; ShowPopup then reuses them, and ActionPopupResult tells
// them apart by comparing pointers with mPopups.
void cEventLogForm::CreatePopups()
{
    struct sPopup
    {
        const char *mTitle;
        const char *mText;
        const sButtonDetail *mButtons;
        eMessageIcon mIcon;
        bool mTranslateText;
    };
    // The rows stand in the order of ePopup, since the loop uses the popup's number as index into
    // both this table and mPopups. A new enumerator needs its row at the same place. The texts are
    // only marked for translation here, because a static table is filled once, and are translated
    // as each popup is made.
    static const sPopup POPUPS[NUMBER_OF_POPUPS] = {
        {QT_TR_NOOP("Clear Logs?"), QT_TR_NOOP("Clear logs.\nContinue?"), BUTTONS_YES_NO, MESSAGE_ICON_QUESTION,
         true},
        {QT_TR_NOOP("Delete Logs?"), QT_TR_NOOP("Permanently delete logs.\nContinue?"), BUTTONS_YES_NO,
         MESSAGE_ICON_QUESTION, true},
        {QT_TR_NOOP("Copying"), "This may take a few seconds...", BUTTONS_NONE, MESSAGE_ICON_INFORMATION, false},
        {QT_TR_NOOP("Error"),
         QT_TR_NOOP("There was a problem retrieving the\nlogs from the VodAzuv.\nOnly the Surface and "
                    "TouchScreen\nlogs have been copied to USB"),
         BUTTONS_OK, MESSAGE_ICON_ERROR, true},
        {QT_TR_NOOP("Error"), QT_TR_NOOP("There was a problem writing the logs to USB"), BUTTONS_OK,
         MESSAGE_ICON_ERROR, true},
        {QT_TR_NOOP("Error"),
         QT_TR_NOOP("There is not enough space on the USB drive\nto export the event logs"), BUTTONS_OK,
         MESSAGE_ICON_ERROR, true},
    };
    for (int popup = 0; popup < NUMBER_OF_POPUPS; ++popup)
    {
        const sPopup &made = POPUPS[popup];
        // The copying text is not marked for translation, so it is passed on as it is.
        const QString text = made.mTranslateText ? tr(made.mText) : QString::fromLatin1(made.mText);
        mPopups[popup] = new cPopupMessage(this, tr(made.mTitle), text, made.mButtons, made.mIcon, true, true, this,
                                           popup == POPUP_COPYING);
    }
}

void cEventLogForm::CreateSetupMenuPopup()
{
    using namespace EventLogFormDetail;
    const double scale = cScreenScaling::GetScalingFactor();
    const QSize size(qRound(MENU_WIDTH * scale), qRound(MENU_HEIGHT * scale));
    mSetupMenu = new cFormContextMenu(size, this, tr("Event Logs"), Qt::Vertical, QColor(0, 0, 255, 190).darker(200),
                                      false);
    mSetupMenu->SetMenuPanelTitle(tr("Event Logs"));
    mSetupMenu->SetHelpName(QStringLiteral("Event Logs"));
    SetContextMenu(mSetupMenu);
    mOptions = new cHistoryFormOptions(*this, mSetupMenu->GetMenuPanel());
    mOptions->resize(size);
    AddChildForm(mOptions);
    // The options form has its own enum of the same name at global scope. The values cross over
    // through int here and in the lambda below, so both enums must number the views alike.
    mOptions->SetDisplayedSwitchState(::eEventFormType(int(mFormType)));
    mSetupMenu->SetCloseInterface(mOptions);
    connect(mOptions, &cHistoryFormOptions::RequestClose, mSetupMenu, &cFormContextMenu::ForceClose);
    connect(mOptions, &cHistoryFormOptions::ChangeFormState, this,
            [this](::eEventFormType type) { ChangeFormType(eEventFormType(int(type))); });
}

bool cEventLogForm::IsUSBPresent() const
{
    const cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager();
    return usb != nullptr && usb->IsUSBPresent();
}

bool cEventLogForm::IsSurfaceUsable()
{
    // The lock covers the test as well as the lookup, as the object is read through a bare
    // pointer.
    cSyscallPollLocker lock;
    return EventLogFormDetail::IsUsable(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject());
}

bool cEventLogForm::IsRackUsable()
{
    cSyscallPollLocker lock;
    return EventLogFormDetail::IsUsable(cDiscovery::Instance()->GetStageBoxDiscoveryObject());
}

// ------------------------------------------------------------ entries

void cEventLogForm::EventSlot(sTraceEvent event, eEventLogSources source, QString tag)
{
    // The source number becomes a map key and the merge visits only 0 to
    // NUMBER_OF_EVENT_LOG_SOURCES - 1, so an entry outside that range would be stored and never
    // shown.
    if (int(source) < 0 || int(source) >= NUMBER_OF_EVENT_LOG_SOURCES)
    {
        ERR_TRACE("Event log page: entry of unknown source %d dropped", int(source));
        return;
    }
    // Remembered before the new row goes in and put back after it, so an arriving entry does not
    // take the selection away from the row being read.
    cAbstractListItem *selected = mListbox->GetSelectedItem();
    auto *detailed = new cEventLogListItem(event, int(source), tag, false);
    mDetailedLists[int(source)].append(detailed);
    // The item is stored in either view, but only the view on screen gets a row; the other shows
    // it at the next rebuild.
    if (mFormType == EVENT_FORM_EVENT_LOG)
        mListbox->AddItemLater(detailed);
    if (EventLogFormDetail::InHistory(int(event.mLevel)))
    {
        // A second item, not the same pointer: each list deletes its own items, and the history
        // may be cleared or pruned while the detailed entry stays.
        auto *history = new cEventLogListItem(event, int(source), tag, true);
        mHistoryLists[int(source)].append(history);
        if (mFormType == EVENT_FORM_HISTORY)
            mListbox->AddItemLater(history);
    }
    mListbox->ListHasModified();
    mListbox->SetSelectedItem(selected, false);
    // Pruning removes rows and rewrites marker texts, so the list is filled afresh. With nothing
    // selected, source -1 matches no item and nothing is selected afterwards.
    if (PruneLists())
    {
        const auto *item = qobject_cast<const cEventLogListItem *>(mListbox->GetSelectedItem());
        RebuildLogList(item != nullptr ? item->GetSource() : -1, item != nullptr ? item->GetSequenceNumber() : 0);
    }
}

void cEventLogForm::PriorEventsSlot(QList<sTraceEvent> events, bool complete, eEventLogSources source, QString tag)
{
    if (int(source) < 0 || int(source) >= NUMBER_OF_EVENT_LOG_SOURCES)
    {
        ERR_TRACE("Event log page: earlier entries of unknown source %d dropped", int(source));
        return;
    }
    // Earlier entries go before this run's, which may have arrived first:
    // each list stays oldest first, as the merge and the pruning read it.
    tItems &detailed = mDetailedLists[int(source)];
    tItems &history = mHistoryLists[int(source)];
    // With 40 earlier items and 3 of this run the batch goes in from index 40, each entry one
    // place further, so the batch keeps its order and this run's items move up behind it. A second
    // batch starts after the first, as those items now count as earlier ones.
    int detailedAt = EventLogFormDetail::FirstOfThisRun(detailed);
    int historyAt = EventLogFormDetail::FirstOfThisRun(history);
    for (const sTraceEvent &event : events)
    {
        detailed.insert(detailedAt++, new cEventLogListItem(event, int(source), tag, false));
        if (EventLogFormDetail::InHistory(int(event.mLevel)))
            history.insert(historyAt++, new cEventLogListItem(event, int(source), tag, true));
    }
    // Until the last batch arrives the entries are only stored. The stamp check and the rebuild
    // then run once for the source instead of once per batch.
    if (!complete)
        return;
    DropHistoryBeforeStamp(source);
    RebuildLogList(-1, -1);
}

// Carries a clearing of the history over to later runs: the logs still hold the old entries, so
// they arrive again and are dropped here by time. It runs for one source, after its last batch,
// and leaves the detailed list alone.
void cEventLogForm::DropHistoryBeforeStamp(eEventLogSources source)
{
    QFile file(mPaths.mClearHistoryTimeStampFilePath);
    // No path or no file means there is no clearing to honour, so the history stays whole.
    if (mPaths.mClearHistoryTimeStampFilePath.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QByteArray content = file.read(EventLogFormDetail::STAMP_MAX_BYTES);
    file.close();
    // Text after a zero byte is ignored.
    const int zero = content.indexOf('\0');
    if (zero >= 0)
        content.truncate(zero);
    // Must stay the format that ClearLogsTimeStamp writes; a stamp that does not parse is ignored
    // and the history is kept.
    QDateTime stamp = QDateTime::fromString(QString::fromLatin1(content).trimmed(), Qt::TextDate);
    if (!stamp.isValid())
    {
        ERR_TRACE("Event log page: clear time stamp \"%s\" unreadable, ignored", content.constData());
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    // A stamp ahead of the clock, as after the clock was set back, would go on hiding entries made
    // after the clearing. It is rewritten as the present time, which the later sources then read
    // too.
    if (stamp > now)
    {
        ClearLogsTimeStamp();
        stamp = now;
    }
    tItems &history = mHistoryLists[int(source)];
    // Searches from the newest end for the first earlier-run entry older than the stamp, then
    // drops it and all before it. With ten items, 7 to 9 from this run and 4 the newest one before
    // the stamp, items 4 to 0 go and 5 to 9 stay. Counting down keeps the remaining indices valid
    // while items are taken out.
    for (int index = history.size() - 1; index >= 0; --index)
    {
        const cEventLogListItem *item = history.at(index);
        if (item->IsEarlierRun() && item->GetTime() < stamp)
        {
            for (int drop = index; drop >= 0; --drop)
                DropItem(history, drop);
            break;
        }
    }
}

// ------------------------------------------------------------ pruning

void cEventLogForm::DropItem(tItems &items, int index)
{
    // Out of the list and the list box first, deleted last, so neither is left with a pointer to a
    // deleted item.
    cEventLogListItem *item = items.takeAt(index);
    mListbox->RemoveItemLater(item);
    delete item;
}

// Shortens one list to its newest items, a marker and, when the newest hold no error, the latest
// older error with a marker behind it. Returns whether it changed anything, which tells EventSlot
// to rebuild.
bool cEventLogForm::PruneList(tItems &items)
{
    const int count = items.size();
    // The gap between the limit and what is kept makes pruning rare: a list cut to 150 items must
    // grow by 51 before it is cut again.
    if (count <= PRUNE_ABOVE)
        return false;
    bool errorNoted = false;
    // An error among the newest items is kept anyway, so no older one needs saving.
    for (int index = count - KEEP_NEWEST; index < count; ++index)
        errorNoted = errorNoted || items.at(index)->IsError();
    bool markerPending = true;
    // With 201 items and an error among the newest 149, items 52 to 200 stay, 51 becomes the
    // marker and 50 to 0 go, leaving 150. With 300 items and the only error at 20, items 151 to
    // 299 stay, 150 becomes a marker, 149 to 21 go, 20 stays, 19 becomes a second marker and the
    // rest go, leaving 152.
    for (int index = count - KEEP_NEWEST - 1; index >= 0; --index)
    {
        cEventLogListItem *item = items.at(index);
        if (item->IsError() && !errorNoted)
        {
            errorNoted = true;
            markerPending = true;
        }
        else if (markerPending)
        {
            // An existing item is turned into the marker instead of a new one being added, so it
            // has a place of its own in the merge.
            item->ResetText(MARKER_TEXT);
            markerPending = false;
        }
        else
        {
            DropItem(items, index);
        }
    }
    mListbox->ListHasModified();
    return true;
}

bool cEventLogForm::PruneLists()
{
    bool pruned = false;
    for (int source = 0; source < NUMBER_OF_EVENT_LOG_SOURCES; ++source)
    {
        // The call stands left of the ||, so it runs even when an earlier list was already pruned;
        // the other way round the remaining lists would be skipped.
        pruned = PruneList(mDetailedLists[source]) || pruned;
        pruned = PruneList(mHistoryLists[source]) || pruned;
    }
    return pruned;
}

// ------------------------------------------------------------ the list

void cEventLogForm::RebuildLogList(int source, int sequenceNumber)
{
    // Takes the rows out without deleting the items, which are added again below. It comes before
    // the pruning, which does delete some.
    mListbox->RemoveAllItems();
    PruneLists();
    const QMap<int, tItems> &lists = mFormType == EVENT_FORM_HISTORY ? mHistoryLists : mDetailedLists;
    int cursors[NUMBER_OF_EVENT_LOG_SOURCES];
    // Each cursor starts at its list's newest item and moves towards the oldest; an empty list
    // starts at -1 and takes no part.
    for (int each = 0; each < NUMBER_OF_EVENT_LOG_SOURCES; ++each)
        cursors[each] = lists[each].size() - 1;
    // Inversion is off while the rows are added in merge order and is put back before the list is
    // updated.
    mListbox->SetInverted(false);
    cEventLogListItem *remembered = nullptr;
    for (;;)
    {
        int best = -1;
        for (int each = 0; each < NUMBER_OF_EVENT_LOG_SOURCES; ++each)
        {
            if (cursors[each] < 0)
                continue;
            // Each round takes the item that sorts first among the lists' current ends. This gives
            // a sorted result only because each list is itself in order. On a tie the lower source
            // number wins, as a later one must compare strictly less.
            if (best < 0 || cEventLogListItem::CompareLessThan(lists[each].at(cursors[each]),
                                                               lists[best].at(cursors[best])))
                best = each;
        }
        if (best < 0)
            break;
        cEventLogListItem *item = lists[best].at(cursors[best]--);
        mListbox->AddItemLater(item);
        // The row is found by its numbers, not by pointer, since the two views hold separate items
        // for one entry. It stays null when the entry was pruned or is not in this view.
        if (item->GetSource() == source && item->GetSequenceNumber() == sequenceNumber)
            remembered = item;
    }
    mListbox->ListHasModified();
    mListbox->SetSelectedItem(remembered, true);
    mListbox->SetInverted(true);
    mListbox->UpdateList();
}

void cEventLogForm::RebuildKeepingSelection()
{
    const auto *item = qobject_cast<const cEventLogListItem *>(mListbox->GetSelectedItem());
    // Both numbers are read from the selected item before the rebuild empties the list and perhaps
    // prunes that item.
    RebuildLogList(item != nullptr ? item->GetSource() : -1, item != nullptr ? item->GetSequenceNumber() : 0);
}

void cEventLogForm::CentreOnMostRecentError()
{
    // Searches from index 0 and stops at the first error; without one the selection stays as it
    // was.
    for (int row = 0; row < mListbox->Count(); ++row)
    {
        const auto *item = qobject_cast<const cEventLogListItem *>(mListbox->GetItemAtIndex(row));
        if (item != nullptr && item->IsError())
        {
            mListbox->SetSelectedIndex(row, true);
            return;
        }
    }
}

void cEventLogForm::SetFormType(eEventFormType type)
{
    mFormType = type;
    // The options form is made at the end of the constructor, hence the test. Its switch has to
    // follow here, as this change did not come from it.
    if (mOptions != nullptr)
        mOptions->SetDisplayedSwitchState(::eEventFormType(int(type)));
    mClearLogsButton->SetLabelText(type == EVENT_FORM_EVENT_LOG ? tr("Delete Logs") : tr("Clear Logs"));
    RebuildKeepingSelection();
}

void cEventLogForm::ChangeFormType(eEventFormType type)
{
    mFormType = type;
    mClearLogsButton->SetLabelText(type == EVENT_FORM_EVENT_LOG ? tr("Delete Logs") : tr("Clear Logs"));
    // Listeners are told before the list is refilled: they can read the new type, but the rows are
    // still those of the old view.
    emit FormTypeChanged(type);
    RebuildKeepingSelection();
    if (mListbox->isVisible())
        mListbox->PublicRequestConnection();
}

void cEventLogForm::AboutToShowForm()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (cHomeScreen *home = holder != nullptr ? holder->GetHomeScreen() : nullptr)
        home->ClearErrorNotifications();
    cPlainForm::AboutToShowForm();
    // AboutToHideForm drops the selection, so each showing starts at the first row, unless the
    // list is empty.
    if (mListbox->GetSelectedItem() == nullptr && mListbox->Count() > 0)
        mListbox->SetSelectedIndex(0, true);
    if (mListbox->isVisible())
        mListbox->PublicRequestConnection();
}

void cEventLogForm::AboutToHideForm()
{
    mListbox->DeSelect();
    cPlainForm::AboutToHideForm();
}

// ------------------------------------------------------------ clearing

void cEventLogForm::ShowPopup(ePopup popup)
{
    // The popups are reused, so the progress left from the last showing is set back to 0.
    if (popup == POPUP_CLEAR || popup == POPUP_DELETE || popup == POPUP_COPYING)
        mPopups[popup]->UpdateProgress(0);
    mPopups[popup]->Display(UI_LAYER_POPUP);
}

void cEventLogForm::ClearLogsButtonPressed()
{
    ShowPopup(mFormType == EVENT_FORM_EVENT_LOG ? POPUP_DELETE : POPUP_CLEAR);
}

void cEventLogForm::DeleteItems(tItems &items)
{
    // The rows leave the list box before their items are deleted in one go.
    for (cEventLogListItem *item : items)
        mListbox->RemoveItemLater(item);
    qDeleteAll(items);
    items.clear();
}

void cEventLogForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // Any answer but the positive one leaves logs and lists untouched.
    if (result != MESSAGE_RESULT_POSITIVE)
        return;
    if (source == mPopups[POPUP_CLEAR])
    {
        mListbox->RemoveAllItems();
        for (tItems &items : mHistoryLists)
            DeleteItems(items);
        // Only the history lists were emptied; the units' logs keep the entries. The stamp makes
        // the next run leave them out of the history again.
        ClearLogsTimeStamp();
    }
    else if (source == mPopups[POPUP_DELETE])
    {
        // Only asks for the deletion. The page's own items go later, source by source, when
        // EventLogsCleared reaches ClearLogs.
        mAggregator->RemoveAllEvents();
    }
    else if (source == mPopups[POPUP_RACK_LOGS_MISSING] || source == mPopups[POPUP_WRITE_FAILED] ||
             source == mPopups[POPUP_NO_SPACE])
    {
        source->Close();
    }
}

void cEventLogForm::ClearLogsTimeStamp()
{
    const QString path = mPaths.mClearHistoryTimeStampFilePath;
    if (path.isEmpty())
        return;
    // The folder may not exist before the first clearing, and opening the file would not create
    // it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
    {
        ERR_TRACE("Event log page: cannot write the clear time stamp \"%s\"", qPrintable(path));
        return;
    }
    file.write(QDateTime::currentDateTime().toString(Qt::TextDate).toLatin1());
}

void cEventLogForm::ClearLogs(eEventLogSources source)
{
    if (int(source) < 0 || int(source) >= NUMBER_OF_EVENT_LOG_SOURCES)
        return;
    mListbox->RemoveAllItems();
    DeleteItems(mDetailedLists[int(source)]);
    DeleteItems(mHistoryLists[int(source)]);
}

// ------------------------------------------------------------ copying

void cEventLogForm::USBHotplugChanged(bool present)
{
    mCopyToUSBButton->setEnabled(present);
}

void cEventLogForm::CopyLogsToUSBPressed()
{
    // Shown before the gathering starts, because every way out of the copy closes it through
    // EndCopy.
    ShowPopup(POPUP_COPYING);
    mAggregator->SafeCopyLogFiles();
    // A gathering that started always ends with its completion, later, at
    // the latest when the aggregator's own limit runs out; one that could
    // not start (its old export folder would not go) signals nothing.
    if (!mAggregator->IsCopyInProgress())
    {
        EndCopy();
        ShowPopup(POPUP_WRITE_FAILED);
    }
}

void cEventLogForm::EndCopy()
{
    mPopups[POPUP_COPYING]->Close();
}

void cEventLogForm::LogsFinishedCopyingToUSB(bool succeeded)
{
    const cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager();
    // The key may have been pulled while the logs were being gathered; the copy then ends without
    // an error popup.
    if (usb == nullptr || !usb->IsUSBPresent())
    {
        EndCopy();
        return;
    }
    const QString exportFolder = mPaths.mEventExportParentDirectory;
    // Called outside the lock block below, since the report takes the same lock itself.
    EventLogExport::WriteSystemInfo(exportFolder);
    bool surfaceLocal = true;
    {
        cSyscallPollLocker lock;
        const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        // True when there is no surface or its version is not accepted; only then does the page
        // copy the surface's log folder itself. The lock ends with this block, so it is not held
        // during the file copying.
        surfaceLocal = surface == nullptr || !surface->IsVersionAccepted();
    }
    // A surface without a log folder yet still gets its (empty) folder in
    // the archive; no path at all would copy the working folder instead.
    if (surfaceLocal && !mPaths.mSurfaceEventLogDirectory.isEmpty())
    {
        QString error;
        // A failure here is traced and the archive is still made from what the export folder
        // holds.
        if (!EventLogExport::CopyFolderTree(mPaths.mSurfaceEventLogDirectory,
                                            exportFolder + QStringLiteral("/Surface"), error))
            ERR_TRACE("Event log copy to USB: %s", qPrintable(error));
    }
    const QString archive =
        EventLogExport::ArchivePath(usb->GetUSBDriveDirectory(), mPaths.mUSBEventLogArchive, QDateTime::currentDateTime());
    const bool archived = cArchiveManager::ArchiveDirectory(exportFolder, archive, cArchiveManager::COMPRESSION_GZIP,
                                                            nullptr);
    bool noSpace = false;
    if (!archived)
    {
        // Read before the broken archive is removed, as removing it frees space and a full key
        // would then be reported as a write failure.
        noSpace = cShowManagerPageServices::FreeBytes(usb->GetUSBDriveDirectory()) == 0;
        if (QFile::exists(archive) && !QFile::remove(archive))
            ERR_TRACE("Error removing bad archive file");
    }
    // Pending writes are flushed while the copying popup is still up, so its closing does not
    // invite pulling the key too early.
    SyncFS();
    QDir(exportFolder).removeRecursively();
    EndCopy();
    // A failed archive outranks missing rack logs: with no archive on the key, a message that the
    // other logs were copied would be untrue. When only the gathering fell short, the archive
    // stays and the popup tells what it lacks.
    if (!archived)
        ShowPopup(noSpace ? POPUP_NO_SPACE : POPUP_WRITE_FAILED);
    else if (succeeded)
        DIAGNOSTIC_TRACE("Log files written to USB key.");
    else
        ShowPopup(POPUP_RACK_LOGS_MISSING);
}

void cEventLogForm::RunTouchScreenTest()
{
    auto *tester = new cTouchScreenCalibration(this);
    connect(tester, &cTouchScreenCalibration::TouchscreenCalibrationFinished, this,
            &cEventLogForm::TouchscreenCalibrationFinished);
}

// The exit code is not looked at: whatever the tester left in its working folder is copied.
void cEventLogForm::TouchscreenCalibrationFinished(int)
{
    QString error;
    if (!EventLogExport::CopyFolderTree(cTouchScreenCalibration::GetWorkingDirectory(cTouchScreenCalibration::TASK_TEST),
                                        mPaths.mEventExportParentDirectory + QStringLiteral("/TouchScreen"), error))
        ERR_TRACE("Touch screen test results not copied: %s", qPrintable(error));
}
