// The utility setup screen: its pages are chosen by screen state and can be
// bookmarked by path. It stands in the setup screens' tabbed frame with,
// until its other pages are built, two main tabs: Memory holding the show
// manager, made when the screen is first shown, and Control holding the
// MIDI network security page, made when its tab is first shown. Before the
// screen is shown it records the page asked for. The date and time page and
// the calibration page are made with the show manager and kept, hidden,
// until tabs of their own show them.
#pragma once

#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "TouchScreen/Forms/Setup/SetupTabTree.h"

#include <memory>

class Ui_cTabbedForm;
class cCalibrateForm;
class cDateTimeForm;
class cEventLogForm;
class cMIDISecuritySetupForm;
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
    // Null until its tab is first shown.
    cMIDISecuritySetupForm *GetMIDISecuritySetupForm() const { return mMIDISecurity; }
    // Null until the screen is first shown.
    cDateTimeForm *GetDateTimeForm() const { return mDateTime; }
    cCalibrateForm *GetCalibrateForm() const { return mCalibrate; }
    cMetaTabWidget *GetMainTabWidget() const;
    cTabWidget *GetPageTabWidget() const;

    void AboutToShowForm() override;

    static constexpr const char *SHOW_MANAGER_PATH = "Memory/ShowManager";
    static constexpr const char *SECURITY_PATH = "Control/Security";

private slots:
    void TabChanged();

private:
    std::unique_ptr<Ui_cTabbedForm> mUi;
    cSetupTabTree mTree;
    cEventLogForm *mEventLog;
    cShowManagerForm *mShowManager = nullptr;
    cMIDISecuritySetupForm *mMIDISecurity = nullptr;
    cDateTimeForm *mDateTime = nullptr;
    cCalibrateForm *mCalibrate = nullptr;
    int mScreenState = -1;
    QString mBookmarkPath;
};
