// The event log page of the utility setup screen and of the unconnected
// screens' diagnostics: every unit's log merged into one list, this run's
// entries newest first above earlier runs', in a history view (what the
// user did, notifications and errors) or a detailed view (everything). The
// history can be cleared from view, the logs deleted, and all of them,
// with a system report, copied to a USB key as one archive.
//
// The page keeps each source's entries in two lists of its own, one per
// view, and prunes each to about 150 rows once it grows past 200. It
// outlives the setup screens it is shown in, which borrow it, and keeps
// collecting while hidden. GUI thread, all of it.
#pragma once

#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/FileEventLogger/TraceEvent.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "TouchScreen/Core/EventLogSources.h"

#include <QList>
#include <QMap>

class cAbstractListItem;
class cEventLogAggregator;
class cEventLogListItem;
class cFormContextMenu;
class cHistoryFormOptions;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cSortedListboxWidget;
class cSwitchWidget;

class cEventLogForm : public cPlainForm
{
    Q_OBJECT
public:
    enum eEventFormType
    {
        EVENT_FORM_HISTORY = 0,
        EVENT_FORM_EVENT_LOG = 1
    };
    static constexpr int PRUNE_ABOVE = 200;
    static constexpr int KEEP_NEWEST = 149;
    static const char *const MARKER_TEXT;
    // The names of the page's aggregator (its clients are named after it)
    // and of its list's driver, each under the screen's prefix. The
    // connected unit's servers link to the clients of the touch-screen
    // dialog's page, which keeps the first names; the unconnected screens'
    // page, which may live beside it, takes the second.
    struct sNames
    {
        const char *mAggregator;
        const char *mListDriver;
    };
    static constexpr sNames DIALOG_NAMES = {"Event Log Form", "Event Log List"};
    static constexpr sNames UNCONNECTED_NAMES = {"Unconnected Event Log Form", "Unconnected Event Log List"};

    cEventLogForm(const cControlData &controlData, QWidget *parent, const sNames &names = DIALOG_NAMES);
    ~cEventLogForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    eEventFormType GetFormType() const { return mFormType; }
    // Sets the view quietly.
    void SetFormType(eEventFormType type);

    // Refills the list from the current view's lists, selecting the row of
    // that source and sequence number when there is one.
    void RebuildLogList(int source, int sequenceNumber);
    bool PruneLists();
    void ClearLogsTimeStamp();
    void CreateSetupMenuPopup();
    // Makes the touch-screen tester, owned by the page, whose end brings its
    // results into the export folder. It starts no run of its own.
    void RunTouchScreenTest();

    // What the page's tests read.
    cSortedListboxWidget *GetListbox() const { return mListbox; }
    cSwitchWidget *GetCopyButton() const { return mCopyToUSBButton; }
    cSwitchWidget *GetClearButton() const { return mClearLogsButton; }
    cEventLogAggregator *GetAggregator() const { return mAggregator; }
    enum ePopup
    {
        POPUP_CLEAR,
        POPUP_DELETE,
        POPUP_COPYING,
        POPUP_RACK_LOGS_MISSING,
        POPUP_WRITE_FAILED,
        POPUP_NO_SPACE,
        NUMBER_OF_POPUPS
    };
    cPopupMessage *GetPopup(ePopup popup) const { return mPopups[popup]; }

signals:
    void FormTypeChanged(cEventLogForm::eEventFormType type);

public slots:
    void USBHotplugChanged(bool present);
    void ClearLogsButtonPressed();
    void CopyLogsToUSBPressed();
    void LogsFinishedCopyingToUSB(bool succeeded);
    void ClearLogs(eEventLogSources source);
    void CentreOnMostRecentError();
    // Sets the view and tells the listeners.
    void ChangeFormType(eEventFormType type);
    void EventSlot(sTraceEvent event, eEventLogSources source, QString tag);
    void PriorEventsSlot(QList<sTraceEvent> events, bool complete, eEventLogSources source, QString tag);
    // Copies the tester's folder into the "TouchScreen" folder of the export.
    void TouchscreenCalibrationFinished(int exitCode);

private:
    using tItems = QList<cEventLogListItem *>;

    void CreatePopups();
    bool PruneList(tItems &items);
    void DropItem(tItems &items, int index);
    void DeleteItems(tItems &items);
    void DropHistoryBeforeStamp(eEventLogSources source);
    void RebuildKeepingSelection();
    void ShowPopup(ePopup popup);
    void EndCopy();
    bool IsUSBPresent() const;
    static bool IsSurfaceUsable();
    static bool IsRackUsable();

    eEventFormType mFormType = EVENT_FORM_HISTORY;
    sServicePaths mPaths;
    cSortedListboxWidget *mListbox = nullptr;
    cSwitchWidget *mCopyToUSBButton = nullptr;
    cSwitchWidget *mClearLogsButton = nullptr;
    cEventLogAggregator *mAggregator = nullptr;
    cListboxControlDriverWrapper *mListDriver = nullptr;
    cFormContextMenu *mSetupMenu = nullptr;
    cHistoryFormOptions *mOptions = nullptr;
    cPopupMessage *mPopups[NUMBER_OF_POPUPS] = {};
    QMap<int, tItems> mDetailedLists;
    QMap<int, tItems> mHistoryLists;
};
