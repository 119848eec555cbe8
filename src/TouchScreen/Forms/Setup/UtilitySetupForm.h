// The utility setup screen: its pages are chosen by screen state and can be
// bookmarked by path. It stands in the setup screens' tabbed frame with,
// until its other pages are built, one main tab (Memory) holding one page,
// the show manager, made when the screen is first shown. Before that it
// records the page asked for.
#pragma once

#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "TouchScreen/Forms/Setup/SetupTabTree.h"

#include <memory>

class Ui_cTabbedForm;
class cEventLogForm;
class cMetaTabWidget;
class cShowManagerForm;
class cTabWidget;

class cUtilitySetupForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. The event log form is borrowed; may be null.
    cUtilitySetupForm(const cControlData &controlData, cEventLogForm *eventLog, QWidget *parent);
    ~cUtilitySetupForm() override;

    void SetScreenState(eScreenState state) { mScreenState = state; }
    // The page asked for last; -1 before any.
    int GetScreenState() const { return mScreenState; }
    cEventLogForm *GetEventLogForm() const { return mEventLog; }

    BookmarkCandidateList GetBookmarkCandidates() const;
    void GoToBookmark(const QString &path);
    // The show manager's path once it is shown; before that the last
    // bookmark gone to.
    QString GetCurrentFormPath() const;
    // Null until the screen is first shown.
    cShowManagerForm *GetShowManagerForm() const { return mShowManager; }
    cMetaTabWidget *GetMainTabWidget() const;
    cTabWidget *GetPageTabWidget() const;

    void AboutToShowForm() override;

    static constexpr const char *SHOW_MANAGER_PATH = "Memory/ShowManager";

private:
    std::unique_ptr<Ui_cTabbedForm> mUi;
    cSetupTabTree mTree;
    cEventLogForm *mEventLog;
    cShowManagerForm *mShowManager = nullptr;
    int mScreenState = -1;
    QString mBookmarkPath;
};
