#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QVTQtGUIComponents/MetaTabWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/MIDISecuritySetupForm.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/CalibrateForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/DateTimeForm.h"
#include "TouchScreen/Forms/Setup/TabbedForm.h"

#include <iterator>

namespace UtilitySetupFormDetail
{
constexpr sSetupMainTab MAIN_TABS[] = {{"Memory", "Memory", nullptr}, {"Control", "Control", nullptr}};
constexpr sSetupPageTab PAGE_TABS[] = {{0, "Show Manager", true, nullptr, "ShowManager", 0},
                                       {1, "Security", true, nullptr, "Security", 1}};
constexpr int SHOW_MANAGER_TAB = 0;
constexpr int SECURITY_TAB = 1;
} // namespace UtilitySetupFormDetail

cUtilitySetupForm::cUtilitySetupForm(const cControlData &controlData, cEventLogForm *eventLog, QWidget *parent)
    : cFormBase(controlData, parent), mUi(new Ui_cTabbedForm),
      mTree("cUtilitySetupForm", UtilitySetupFormDetail::MAIN_TABS, int(std::size(UtilitySetupFormDetail::MAIN_TABS)),
            UtilitySetupFormDetail::PAGE_TABS, int(std::size(UtilitySetupFormDetail::PAGE_TABS))),
      mEventLog(eventLog)
{
    mUi->setupUi(this);
    setObjectName(QStringLiteral("UtilitySetupForm"));
    mUi->mTitleToolbar->SetTitle(tr("Utility", "Page title"));
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    mTree.MakePageTabs(nullptr);
    cTabGroup *mainGroup = mTree.MakeMainGroup();
    cTabWidget *pane = mUi->mTabWidget;
    pane->Init(static_cast<unsigned short>(40 * cScreenScaling::GetScalingFactor()), 0,
               cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle());
    pane->SetMousePressRedirect(true);
    mTree.AddPageGroups(*pane);
    connect(pane, &cTabWidget::TabChanged, this, &cUtilitySetupForm::TabChanged);
    pane->SetObjectName(QStringLiteral("Sub"));
    mUi->mMetaTabWidget->Init(mainGroup, pane, cTabWidgetStyles::GetTitleTabWidgetStyle());
    mUi->mMetaTabWidget->SetObjectName(QStringLiteral("Main"));
}

cUtilitySetupForm::~cUtilitySetupForm() = default;

cMetaTabWidget *cUtilitySetupForm::GetMainTabWidget() const
{
    return mUi->mMetaTabWidget;
}

cTabWidget *cUtilitySetupForm::GetPageTabWidget() const
{
    return mUi->mTabWidget;
}

BookmarkCandidateList cUtilitySetupForm::GetBookmarkCandidates() const
{
    return sBookmarkCandidate::PositionVisibleCandidates(mTree.Candidates(), QRect(mapToGlobal(QPoint(0, 0)), size()),
                                                         this, nullptr);
}

void cUtilitySetupForm::GoToBookmark(const QString &path)
{
    mBookmarkPath = path;
    mTree.GoToHead(path, *mUi->mMetaTabWidget, *mUi->mTabWidget);
}

QString cUtilitySetupForm::GetCurrentFormPath() const
{
    if (mShowManager == nullptr && mMIDISecurity == nullptr)
        return mBookmarkPath;
    return mTree.CurrentPath(*mUi->mMetaTabWidget, *mUi->mTabWidget);
}

void cUtilitySetupForm::AboutToShowForm()
{
    if (mShowManager == nullptr)
    {
        mShowManager = new cShowManagerForm(*this, this);
        AddChildForm(mShowManager);
        cTab *tab = mTree.GetPageTab(UtilitySetupFormDetail::SHOW_MANAGER_TAB);
        tab->SetLinkedObject(mShowManager);
        mUi->mTabWidget->LazyLoadTab(tab);
    }
    // No tab shows these two yet: they are made with the screen's first
    // showing, once the user interface's managers exist, and stay hidden.
    if (mDateTime == nullptr)
    {
        mDateTime = new cDateTimeForm(*this, this);
        mDateTime->hide();
    }
    if (mCalibrate == nullptr)
    {
        mCalibrate = new cCalibrateForm(*this, this);
        mCalibrate->hide();
    }
    cFormBase::AboutToShowForm();
}

void cUtilitySetupForm::TabChanged()
{
    // The security page is made when its tab is first shown.
    const int pageTab = mTree.CurrentPageTab(*mUi->mTabWidget);
    if (pageTab != UtilitySetupFormDetail::SECURITY_TAB)
    {
        if (pageTab == UtilitySetupFormDetail::SHOW_MANAGER_TAB && mShowManager != nullptr)
            UpdateActiveChildAndInform(mShowManager);
        return;
    }
    if (mMIDISecurity == nullptr)
    {
        mMIDISecurity = new cMIDISecuritySetupForm(*this, this);
        AddChildForm(mMIDISecurity);
        cTab *tab = mTree.GetPageTab(UtilitySetupFormDetail::SECURITY_TAB);
        tab->SetLinkedObject(mMIDISecurity);
        mUi->mTabWidget->LazyLoadTab(tab);
    }
    UpdateActiveChildAndInform(mMIDISecurity);
}
