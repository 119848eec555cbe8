#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

#include "TouchScreen/Forms/Setup/DiagnosticForm.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QVTQtGUIComponents/MetaTabWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Control/MIDIForm.h"
#include "TouchScreen/Forms/Setup/MIDISecuritySetupForm.h"
#include "TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/CalibrateForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/DateTimeForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogListItem.h"
#include "TouchScreen/Forms/Setup/SetupUtility/FirmwareUpdateForm.h"
#include "TouchScreen/Forms/Setup/SortedListboxWidget.h"
#include "TouchScreen/Forms/Setup/TabbedForm.h"

#include <QCoreApplication>

namespace UtilitySetupFormDetail
{
using F = cUtilitySetupForm;
constexpr int SUB_BAR_HEIGHT = 40;
const char *const HELP_TAGS[F::NUMBER_OF_MAIN_TABS] = {"MemorySetup", "UtilitySetup", "ControlSetup"};
const char *const MAIN_PATHS[F::NUMBER_OF_MAIN_TABS] = {"Memory", "Utility", "Control"};
// The main tab each page stands under.
constexpr F::eMainTab PAGE_MAIN[F::NUMBER_OF_PAGES] = {F::MAIN_CONTROL, F::MAIN_CONTROL, F::MAIN_MEMORY,
                                                       F::MAIN_MEMORY,  F::MAIN_UTILITY, F::MAIN_UTILITY,
                                                       F::MAIN_UTILITY, F::MAIN_UTILITY, F::MAIN_UTILITY};

struct sBookmarkPlace
{
    const char *mPath;
    const char *mButton;
};
// The places a bookmark can name, with the tab buttons that show them.
// The Utility places past the event logs open nothing: the date and time,
// calibration, diagnostics and firmware tabs are ones a user presses, never
// a bookmark's.
constexpr sBookmarkPlace PLACES[] = {{"Memory", "MemoryTab Styled"},
                                     {"Memory/ShowManager", "Show ManagerTab Styled"},
                                     {"Memory/LibraryManager", "Library ManagerTab Styled"},
                                     {"Utility", "UtilityTab Styled"},
                                     {"Utility/History", "HistoryTab Styled"},
                                     {"Utility/Event Logs", "Event LogsTab Styled"},
                                     {"Utility/DateTime", "Date/TimeTab Styled"},
                                     {"Utility/Calibration", "CalibrationTab Styled"},
                                     {"Utility/Diagnostic", "DiagnosticTab Styled"},
                                     {"Utility/Firmware", "FirmwareTab Styled"},
                                     {"Control", "ControlTab Styled"},
                                     {"Control/MIDI", "MIDITab Styled"},
                                     {"Control/Security", "SecurityTab Styled"}};

QString TabLabel(const char *label)
{
    return QCoreApplication::translate("cUtilitySetupForm", label, "Tab label");
}
} // namespace UtilitySetupFormDetail

cUtilitySetupForm::cUtilitySetupForm(const cControlData &controlData, cEventLogForm *eventLog, QWidget *parent)
    : cFormBase(controlData, parent), mUi(new Ui_cTabbedForm), mEventLog(eventLog)
{
    using namespace UtilitySetupFormDetail;
    mUi->setupUi(this);
    setObjectName(QStringLiteral("UtilitySetupForm"));
    SetHelpName(QStringLiteral("UtilitySetup"));
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    mUi->mTitleToolbar->SetTitle(tr("Utility", "Page title"));

    if (mEventLog == nullptr)
    {
        mEventLog = new cEventLogForm(*this, this);
        mOwnsEventLog = true;
    }
    AddChildForm(mEventLog);
    mPages[PAGE_EVENT_LOG] = mEventLog;

    for (cTabGroup *&group : mGroups)
        group = new cTabGroup;
    mPageTabs[PAGE_MIDI] = mGroups[MAIN_CONTROL]->AddTab(TabLabel("MIDI"), nullptr);
    mPageTabs[PAGE_SECURITY] = mGroups[MAIN_CONTROL]->AddTab(TabLabel("Security"), nullptr);
    mPageTabs[PAGE_SHOW_MANAGER] = mGroups[MAIN_MEMORY]->AddTab(TabLabel("Show Manager"), nullptr);
    mPageTabs[PAGE_LIBRARY_MANAGER] = mGroups[MAIN_MEMORY]->AddTab(TabLabel("Library Manager"), nullptr);

    QString eventLabel;
    switch (mEventLog->GetFormType())
    {
    case cEventLogForm::EVENT_FORM_HISTORY:
        eventLabel = QCoreApplication::translate("cUtilitySetupForm", "History", "Tab Label");
        break;
    case cEventLogForm::EVENT_FORM_EVENT_LOG:
        eventLabel = QCoreApplication::translate("cUtilitySetupForm", "Event Logs", "Tab Label");
        break;
    default:
        ERR_TRACE("Unrecognised event log type");
        eventLabel = QCoreApplication::translate("cUtilitySetupForm", "History", "Tab Label");
        break;
    }
    mPageTabs[PAGE_EVENT_LOG] = mGroups[MAIN_UTILITY]->AddTab(eventLabel, mEventLog);
    // These pages are made when their tabs first show.
    mPageTabs[PAGE_DATE_TIME] = mGroups[MAIN_UTILITY]->AddTab(TabLabel("Date/Time"), nullptr);
    mPageTabs[PAGE_CALIBRATION] = mGroups[MAIN_UTILITY]->AddTab(TabLabel("Calibration"), nullptr);
    mPageTabs[PAGE_DIAGNOSTIC] = mGroups[MAIN_UTILITY]->AddTab(TabLabel("Diagnostic"), nullptr);
    mPageTabs[PAGE_FIRMWARE] = mGroups[MAIN_UTILITY]->AddTab(TabLabel("Firmware"), nullptr);
    connect(mEventLog, &cEventLogForm::FormTypeChanged, this, &cUtilitySetupForm::EventLogFormChanged);

    mMainGroup = new cTabGroup;
    mMainTabs[MAIN_MEMORY] = mMainGroup->AddTab(TabLabel("Memory"), mGroups[MAIN_MEMORY]);
    mMainTabs[MAIN_UTILITY] = mMainGroup->AddTab(TabLabel("Utility"), mGroups[MAIN_UTILITY]);
    mMainTabs[MAIN_CONTROL] = mMainGroup->AddTab(TabLabel("Control"), mGroups[MAIN_CONTROL]);

    cTabWidget *pane = mUi->mTabWidget;
    connect(pane, &cTabWidget::TabChanged, this, &cUtilitySetupForm::TabChanged);
    connect(mUi->mMetaTabWidget, &cMetaTabWidget::AboutToChangeTab, this, &cUtilitySetupForm::AboutToChangeMetaTab);
    pane->Init(static_cast<unsigned short>(SUB_BAR_HEIGHT * cScreenScaling::GetScalingFactor()), 0,
               cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle());
    pane->SetMousePressRedirect(true);
    for (eMainTab main : {MAIN_CONTROL, MAIN_MEMORY, MAIN_UTILITY})
        pane->AddTabGroup(mGroups[main]);
    pane->SetObjectName(QStringLiteral("Sub"));
    mUi->mMetaTabWidget->Init(mMainGroup, pane, cTabWidgetStyles::GetTitleTabWidgetStyle());
    mUi->mMetaTabWidget->SetObjectName(QStringLiteral("Main"));
    SetHelpTag(QStringLiteral("UtilitySetup"));
}

cUtilitySetupForm::~cUtilitySetupForm()
{
    // A borrowed event log page goes back to its owner, out of the pane.
    if (!mOwnsEventLog && mEventLog != nullptr)
    {
        mEventLog->hide();
        mEventLog->setParent(nullptr);
    }
}

cMetaTabWidget *cUtilitySetupForm::GetMainTabWidget() const
{
    return mUi->mMetaTabWidget;
}

cTabWidget *cUtilitySetupForm::GetPageTabWidget() const
{
    return mUi->mTabWidget;
}

cShowManagerForm *cUtilitySetupForm::GetShowManagerForm() const
{
    return static_cast<cShowManagerForm *>(mPages[PAGE_SHOW_MANAGER]);
}

cMIDISecuritySetupForm *cUtilitySetupForm::GetMIDISecuritySetupForm() const
{
    return static_cast<cMIDISecuritySetupForm *>(mPages[PAGE_SECURITY]);
}

cDateTimeForm *cUtilitySetupForm::GetDateTimeForm() const
{
    return static_cast<cDateTimeForm *>(mPages[PAGE_DATE_TIME]);
}

cCalibrateForm *cUtilitySetupForm::GetCalibrateForm() const
{
    return static_cast<cCalibrateForm *>(mPages[PAGE_CALIBRATION]);
}

void cUtilitySetupForm::AboutToShowForm()
{
    if (!mShownOnce)
    {
        // Pages are made once the user interface's managers exist.
        mShownOnce = true;
        TabChanged();
    }
    cFormBase::AboutToShowForm();
}

void cUtilitySetupForm::MakePage(ePage page)
{
    if (mPages[page] != nullptr)
        return;
    cFormBase *made = nullptr;
    switch (page)
    {
    case PAGE_MIDI: made = new cMIDIForm(*this, this); break;
    case PAGE_SECURITY: made = new cMIDISecuritySetupForm(*this, this); break;
    case PAGE_SHOW_MANAGER: made = new cShowManagerForm(*this, this); break;
    case PAGE_LIBRARY_MANAGER: made = new cLibraryManagerForm(*this, this); break;
    case PAGE_DATE_TIME: made = new cDateTimeForm(*this, this); break;
    case PAGE_CALIBRATION: made = new cCalibrateForm(*this, this); break;
    case PAGE_DIAGNOSTIC: made = new cDiagnosticForm(*this, this); break;
    // The connected flavour: popups on the form's area, no restart warning.
    case PAGE_FIRMWARE: made = new cFirmwareUpdateForm(*this, false, false, this); break;
    default: return;
    }
    mPages[page] = made;
    AddChildForm(made);
    mPageTabs[page]->SetLinkedObject(made);
}

void cUtilitySetupForm::LoadAndActivate(ePage page)
{
    mUi->mTabWidget->LazyLoadTab(mPageTabs[page]);
    UpdateActiveChildAndInform(mPages[page]);
}

void cUtilitySetupForm::TabChanged()
{
    if (!mShownOnce)
        return;
    const cTab *active = mUi->mTabWidget->GetActiveTab();
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
    {
        if (active != nullptr && active == mPageTabs[page] && mPages[page] != nullptr)
        {
            UpdateActiveChildAndInform(mPages[page]);
            return;
        }
    }
    const cTab *main = mUi->mMetaTabWidget->GetActiveTab();
    if (main == mMainTabs[MAIN_CONTROL])
        ShowControlTab();
    else if (main == mMainTabs[MAIN_MEMORY])
        ShowMemoryTab();
    else if (main == mMainTabs[MAIN_UTILITY])
        ShowUtilityTab();
}

void cUtilitySetupForm::ShowGroupPages(eMainTab main)
{
    const cTab *active = mUi->mTabWidget->GetActiveTab();
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
    {
        if (UtilitySetupFormDetail::PAGE_MAIN[page] != main || mPageTabs[page] != active)
            continue;
        MakePage(ePage(page));
        LoadAndActivate(ePage(page));
        return;
    }
}

void cUtilitySetupForm::ShowControlTab()
{
    ShowGroupPages(MAIN_CONTROL);
}

void cUtilitySetupForm::ShowMemoryTab()
{
    ShowGroupPages(MAIN_MEMORY);
}

void cUtilitySetupForm::ShowUtilityTab()
{
    ShowGroupPages(MAIN_UTILITY);
}

void cUtilitySetupForm::AboutToChangeMetaTab(UBYTE, UBYTE to)
{
    // The index arrives as a byte; one outside the main tabs names none.
    const int index = static_cast<signed char>(to);
    if (index < 0 || index >= mMainGroup->GetNumberOfTabs())
        return;
    const cTab *tab = mMainGroup->GetTab(static_cast<UBYTE>(index));
    for (int main = 0; main < NUMBER_OF_MAIN_TABS; ++main)
        if (tab == mMainTabs[main])
            SetHelpTag(QString::fromLatin1(UtilitySetupFormDetail::HELP_TAGS[main]));
}

void cUtilitySetupForm::RenameEventLogTab(const QString &label)
{
    cTab *tab = mPageTabs[PAGE_EVENT_LOG];
    tab->setObjectName(label + QStringLiteral("Tab"));
    tab->SetLabel(label);
    // A button already made for the tab follows its new name.
    for (cStyledTab *button : mUi->mTabWidget->findChildren<cStyledTab *>())
        if (button->GetTab() == tab)
            button->setObjectName(tab->objectName() + QStringLiteral(" Styled"));
}

void cUtilitySetupForm::EventLogFormChanged(cEventLogForm::eEventFormType type)
{
    switch (type)
    {
    case cEventLogForm::EVENT_FORM_HISTORY: RenameEventLogTab(QStringLiteral("History")); break;
    case cEventLogForm::EVENT_FORM_EVENT_LOG: RenameEventLogTab(QStringLiteral("Event Logs")); break;
    default: ERR_TRACE("Unrecognised event log form type"); break;
    }
}

void cUtilitySetupForm::RequestPage(eMainTab main, ePage page)
{
    mUi->mMetaTabWidget->RequestTabChange(mMainTabs[main]);
    if (page != NUMBER_OF_PAGES)
        mUi->mTabWidget->RequestTabChange(mPageTabs[page]);
}

void cUtilitySetupForm::SetScreenState(eScreenState state)
{
    mScreenState = state;
    switch (state)
    {
    case SCREEN_STATE_UTILITY_EVENT_LOG: RequestPage(MAIN_UTILITY, PAGE_EVENT_LOG); break;
    case SCREEN_STATE_UTILITY_ERROR_1:
    case SCREEN_STATE_UTILITY_ERROR_2:
    case SCREEN_STATE_UTILITY_ERROR_3:
        RequestPage(MAIN_UTILITY, PAGE_EVENT_LOG);
        SelectFirstError();
        break;
    default: ERR_TRACE("Unknown screen state %d", static_cast<int>(state)); break;
    }
}

void cUtilitySetupForm::SelectFirstError()
{
    cSortedListboxWidget *list = mEventLog->GetListbox();
    if (list == nullptr)
        return;
    for (int index = 0; index < list->Count(); ++index)
    {
        auto *item = dynamic_cast<cEventLogListItem *>(list->GetItemAtIndex(index));
        if (item != nullptr && item->IsError())
        {
            list->SetSelectedItem(item, true);
            return;
        }
    }
}

BookmarkCandidateList cUtilitySetupForm::GetBookmarkCandidates() const
{
    BookmarkCandidateList candidates;
    for (const UtilitySetupFormDetail::sBookmarkPlace &place : UtilitySetupFormDetail::PLACES)
    {
        if (qstrcmp(place.mPath, "Utility/DateTime") == 0 || qstrcmp(place.mPath, "Utility/Calibration") == 0 ||
            qstrcmp(place.mPath, "Utility/Diagnostic") == 0 || qstrcmp(place.mPath, "Utility/Firmware") == 0)
            continue;
        sBookmarkCandidate candidate;
        candidate.mPath = QString::fromLatin1(place.mPath);
        candidate.mObjectName = QString::fromLatin1(place.mButton);
        candidates.append(candidate);
    }
    return sBookmarkCandidate::PositionVisibleCandidates(candidates, QRect(mapToGlobal(QPoint(0, 0)), size()), this,
                                                         nullptr);
}

void cUtilitySetupForm::GoToBookmark(const QString &path)
{
    if (path == QLatin1String("Memory"))
        RequestPage(MAIN_MEMORY, NUMBER_OF_PAGES);
    else if (path == QLatin1String("Memory/ShowManager"))
        RequestPage(MAIN_MEMORY, PAGE_SHOW_MANAGER);
    else if (path == QLatin1String("Memory/LibraryManager"))
        RequestPage(MAIN_MEMORY, PAGE_LIBRARY_MANAGER);
    else if (path == QLatin1String("Utility"))
        RequestPage(MAIN_UTILITY, NUMBER_OF_PAGES);
    else if (path == QLatin1String("Utility/History"))
    {
        if (mEventLog->GetFormType() != cEventLogForm::EVENT_FORM_HISTORY)
        {
            mEventLog->SetFormType(cEventLogForm::EVENT_FORM_HISTORY);
            EventLogFormChanged(cEventLogForm::EVENT_FORM_HISTORY);
        }
        RequestPage(MAIN_UTILITY, PAGE_EVENT_LOG);
    }
    else if (path == QLatin1String("Utility/Event Logs"))
    {
        if (mEventLog->GetFormType() != cEventLogForm::EVENT_FORM_EVENT_LOG)
        {
            mEventLog->ChangeFormType(cEventLogForm::EVENT_FORM_EVENT_LOG);
            EventLogFormChanged(cEventLogForm::EVENT_FORM_EVENT_LOG);
        }
        RequestPage(MAIN_UTILITY, PAGE_EVENT_LOG);
    }
    else if (path == QLatin1String("Control"))
        RequestPage(MAIN_CONTROL, NUMBER_OF_PAGES);
    else if (path == QLatin1String("Control/MIDI"))
        RequestPage(MAIN_CONTROL, PAGE_MIDI);
    else if (path == QLatin1String("Control/Security"))
        RequestPage(MAIN_CONTROL, PAGE_SECURITY);
    // The date and time, calibration, diagnostic and firmware places, and
    // any other path, open nothing.
}

QString cUtilitySetupForm::GetCurrentFormPath() const
{
    const cTab *main = mUi->mMetaTabWidget->GetActiveTab();
    QString path;
    for (int index = 0; index < NUMBER_OF_MAIN_TABS; ++index)
        if (main == mMainTabs[index])
            path = QString::fromLatin1(UtilitySetupFormDetail::MAIN_PATHS[index]);
    if (path.isEmpty())
        return path;
    path += QLatin1Char('/');
    const cTab *active = mUi->mTabWidget->GetActiveTab();
    if (active == mPageTabs[PAGE_SHOW_MANAGER])
        path += QStringLiteral("ShowManager");
    else if (active == mPageTabs[PAGE_LIBRARY_MANAGER])
        path += QStringLiteral("LibraryManager");
    else if (active == mPageTabs[PAGE_EVENT_LOG])
    {
        if (mEventLog->GetFormType() == cEventLogForm::EVENT_FORM_HISTORY)
            path += QStringLiteral("History");
        else if (mEventLog->GetFormType() == cEventLogForm::EVENT_FORM_EVENT_LOG)
            path += QStringLiteral("Event Logs");
    }
    else if (active == mPageTabs[PAGE_MIDI])
        path += QStringLiteral("MIDI");
    else if (active == mPageTabs[PAGE_SECURITY])
        path += QStringLiteral("Security");
    else if (active == mPageTabs[PAGE_DATE_TIME])
        path += QStringLiteral("DateTime");
    else if (active == mPageTabs[PAGE_CALIBRATION])
        path += QStringLiteral("Calibration");
    else if (active == mPageTabs[PAGE_DIAGNOSTIC])
        path += QStringLiteral("Diagnostic");
    else if (active == mPageTabs[PAGE_FIRMWARE])
        path += QStringLiteral("Firmware");
    return path;
}

void cUtilitySetupForm::CreateAllForms()
{
    mShownOnce = true;
    for (ePage page : {PAGE_MIDI, PAGE_SECURITY, PAGE_SHOW_MANAGER, PAGE_LIBRARY_MANAGER, PAGE_DATE_TIME, PAGE_CALIBRATION,
                       PAGE_DIAGNOSTIC, PAGE_FIRMWARE, PAGE_EVENT_LOG})
    {
        MakePage(page);
        LoadAndActivate(page);
    }
}

void cUtilitySetupForm::CreateAllTabs()
{
    for (eMainTab main : {MAIN_CONTROL, MAIN_MEMORY, MAIN_UTILITY})
        RequestPage(main, NUMBER_OF_PAGES);
}
