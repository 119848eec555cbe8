// The utility setup screen: three main tabs, Memory (show manager and
// library manager), Utility (the event log page, labelled after its view)
// and Control (MIDI and MIDI network security), each choosing a row of page
// tabs. A page is made the first time its tab is active once the screen
// has been shown, and kept. The screen answers the screen states of the
// event log and its errors, and offers bookmarks of its tabs. Beside the
// event log page the Utility row has the date and time, calibration,
// diagnostics and firmware tabs, whose pages are made like the others.
#pragma once

#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogForm.h"

#include <memory>

class Ui_cTabbedForm;
class cCalibrateForm;
class cDateTimeForm;
class cLibraryManagerForm;
class cMIDIForm;
class cMIDISecuritySetupForm;
class cMetaTabWidget;
class cShowManagerForm;
class cTab;
class cTabGroup;
class cTabWidget;

class cUtilitySetupForm : public cFormBase
{
    Q_OBJECT
public:
    enum ePage
    {
        PAGE_MIDI,
        PAGE_SECURITY,
        PAGE_SHOW_MANAGER,
        PAGE_LIBRARY_MANAGER,
        PAGE_EVENT_LOG,
        PAGE_DATE_TIME,
        PAGE_CALIBRATION,
        PAGE_DIAGNOSTIC,
        PAGE_FIRMWARE,
        NUMBER_OF_PAGES
    };
    enum eMainTab
    {
        MAIN_MEMORY,
        MAIN_UTILITY,
        MAIN_CONTROL,
        NUMBER_OF_MAIN_TABS
    };

    // GUI thread, all of it. The event log page is borrowed; with none the
    // screen makes its own.
    cUtilitySetupForm(const cControlData &controlData, cEventLogForm *eventLog, QWidget *parent);
    ~cUtilitySetupForm() override;

    // 2 opens the event logs; 3 to 5 also select the first error there.
    void SetScreenState(eScreenState state);
    // The state asked for last; -1 before any.
    int GetScreenState() const { return mScreenState; }
    cEventLogForm *GetEventLogForm() const { return mEventLog; }

    BookmarkCandidateList GetBookmarkCandidates() const;
    void GoToBookmark(const QString &path);
    QString GetCurrentFormPath() const;
    // Every page made, ending on the event logs; every main tab visited,
    // ending on Utility.
    void CreateAllForms();
    void CreateAllTabs();

    // Null until made.
    cFormBase *GetPage(ePage page) const { return mPages[page]; }
    cShowManagerForm *GetShowManagerForm() const;
    cMIDISecuritySetupForm *GetMIDISecuritySetupForm() const;
    cDateTimeForm *GetDateTimeForm() const;
    cCalibrateForm *GetCalibrateForm() const;
    cTab *GetPageTab(ePage page) const { return mPageTabs[page]; }
    cTab *GetMainTab(eMainTab tab) const { return mMainTabs[tab]; }
    cMetaTabWidget *GetMainTabWidget() const;
    cTabWidget *GetPageTabWidget() const;

    void AboutToShowForm() override;

    static constexpr const char *SHOW_MANAGER_PATH = "Memory/ShowManager";
    static constexpr const char *SECURITY_PATH = "Control/Security";

public slots:
    void TabChanged();
    void AboutToChangeMetaTab(UBYTE from, UBYTE to);
    void EventLogFormChanged(cEventLogForm::eEventFormType type);
    void ShowControlTab();
    void ShowMemoryTab();
    void ShowUtilityTab();

private:
    void ShowGroupPages(eMainTab main);
    // Makes the page when missing and links it to its tab.
    void MakePage(ePage page);
    void LoadAndActivate(ePage page);
    void RequestPage(eMainTab main, ePage page);
    void SelectFirstError();
    void RenameEventLogTab(const QString &label);

    std::unique_ptr<Ui_cTabbedForm> mUi;
    cFormBase *mPages[NUMBER_OF_PAGES] = {};
    cTab *mPageTabs[NUMBER_OF_PAGES] = {};
    cTab *mMainTabs[NUMBER_OF_MAIN_TABS] = {};
    cTabGroup *mGroups[NUMBER_OF_MAIN_TABS] = {};
    cTabGroup *mMainGroup = nullptr;
    cEventLogForm *mEventLog = nullptr;
    bool mOwnsEventLog = false;
    bool mShownOnce = false;
    int mScreenState = -1;
};
