// The utility setup screen: its pages are chosen by screen state and can be
// bookmarked by path. Until its pages are built it is a plain form that
// records the page asked for and offers no bookmark places.
#pragma once

#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

class cEventLogForm;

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
    // The path of the page shown below the screen; the last bookmark gone
    // to while there are no pages.
    QString GetCurrentFormPath() const { return mBookmarkPath; }

private:
    cEventLogForm *mEventLog;
    int mScreenState = -1;
    QString mBookmarkPath;
};
