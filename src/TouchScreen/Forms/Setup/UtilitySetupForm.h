// The utility setup screen: its pages are chosen by screen state and can be
// bookmarked by path. Until its tabs are built it is a plain form that
// records the page asked for and shows its one page, the show manager,
// made when the screen is first shown.
#pragma once

#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

class cEventLogForm;
class cShowManagerForm;

class cUtilitySetupForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it. The event log form is borrowed; may be null.
    cUtilitySetupForm(const cControlData &controlData, cEventLogForm *eventLog, QWidget *parent);

    void SetScreenState(eScreenState state) { mScreenState = state; }
    // The page asked for last; -1 before any.
    int GetScreenState() const { return mScreenState; }
    cEventLogForm *GetEventLogForm() const { return mEventLog; }

    BookmarkCandidateList GetBookmarkCandidates() const { return {}; }
    void GoToBookmark(const QString &path) { mBookmarkPath = path; }
    // The show manager's path once it is shown; before that the last
    // bookmark gone to.
    QString GetCurrentFormPath() const;
    // Null until the screen is first shown.
    cShowManagerForm *GetShowManagerForm() const { return mShowManager; }

    void AboutToShowForm() override;

    static constexpr const char *SHOW_MANAGER_PATH = "Memory/ShowManager";

private:
    cEventLogForm *mEventLog;
    cShowManagerForm *mShowManager = nullptr;
    int mScreenState = -1;
    QString mBookmarkPath;
};
