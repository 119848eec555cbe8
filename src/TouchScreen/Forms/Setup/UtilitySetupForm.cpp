#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QVTQtGUIComponents/MetaTabWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "TouchScreen/Forms/Setup/TabbedForm.h"

namespace UtilitySetupFormDetail
{
constexpr sSetupMainTab MAIN_TABS[] = {{"Memory", "Memory", nullptr}};
constexpr sSetupPageTab PAGE_TABS[] = {{0, "Show Manager", true, nullptr, "ShowManager", 0}};
constexpr int SHOW_MANAGER_TAB = 0;
} // namespace UtilitySetupFormDetail

cUtilitySetupForm::cUtilitySetupForm(const cControlData &controlData, cEventLogForm *eventLog, QWidget *parent)
    : cFormBase(controlData, parent), mUi(new Ui_cTabbedForm),
      mTree("cUtilitySetupForm", UtilitySetupFormDetail::MAIN_TABS, 1, UtilitySetupFormDetail::PAGE_TABS, 1),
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
    return mShowManager != nullptr ? mTree.CurrentPath(*mUi->mMetaTabWidget, *mUi->mTabWidget) : mBookmarkPath;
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
    cFormBase::AboutToShowForm();
}
