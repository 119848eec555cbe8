#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/SceneImportForm.h"
#include "TouchScreen/Forms/Scenes/ScenePlaylistForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/GlobalSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/RoleFilterForm.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"
#include "TouchScreen/Forms/Scenes/ScenesUpdateForm.h"

namespace ScenesTabFormDetail
{
using P = cScenesTabForm;

struct sPageEntry
{
    // The untranslated label; the tab and its button are named after it.
    const char *mLabel;
    const char *mBookmarkKey;
    bool mOnExternalScreen;
};

const sPageEntry PAGES[P::NUMBER_OF_PAGES] = {{"Scene Manager", "SceneManager", true},
                                              {"Update", "Update", false},
                                              {"Cue List\nEditor", "CueList", true},
                                              {"Import", "Import", true},
                                              {"Global Safes", "GlobalSafes", false},
                                              {"Role Safes", "RoleSafes", false}};
} // namespace ScenesTabFormDetail

cScenesTabForm::cScenesTabForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mExternal(GetTouchScreenType() == TOUCHSCREEN_EXTERNAL),
      mFrame(*this, tr("Scenes", "Page title"), cTabWidgetStyles::GetTitleTabWidgetStyle())
{
    setObjectName(QStringLiteral("ScenesTabForm"));
    SetHelpName(QStringLiteral("Scenes"));
    // The design size; the holder gives the screen its own area, and the
    // frame's layout fits the bar and the pages to it.
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, 800, 598).size());
    CreateTabs();
}

cScenesTabForm::~cScenesTabForm() = default;

cTabWidget *cScenesTabForm::GetTabWidget() const
{
    return mFrame.GetTabWidget();
}

cTabBar *cScenesTabForm::GetTabBar() const
{
    return mFrame.GetTabBar();
}

void cScenesTabForm::CreateTabs()
{
    using namespace ScenesTabFormDetail;
    const QString labels[NUMBER_OF_PAGES] = {tr("Scene Manager", "Tab label"), tr("Update", "Tab label"),
                                             tr("Cue List\nEditor", "Tab label"), tr("Import", "Tab label"),
                                             tr("Global Safes", "Tab label"), tr("Role Safes", "Tab Label")};
    mTabGroup = new cTabGroup;
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
    {
        if (mExternal && !PAGES[page].mOnExternalScreen)
            continue;
        auto *tab = new cTab(labels[page], nullptr);
        tab->setObjectName(TabName(ePage(page)));
        mTabs[size_t(page)] = tab;
        mTabGroup->AddTab(tab);
    }
    // The safes pages come with the screen, so their net objects mirror the
    // units from then on; made in the pane, they go into it with their tabs
    // and show when chosen.
    if (!mExternal)
        for (ePage page : {PAGE_GLOBAL_SAFES, PAGE_ROLE_SAFES})
            mTabs[size_t(page)]->SetLinkedObject(MakePage(page));
    cTabWidget *tabs = GetTabWidget();
    tabs->AddTabGroup(mTabGroup);
    connect(tabs, &cTabWidget::TabChanged, this, &cScenesTabForm::TabChanged);
    // The first tab, the scene manager's, becomes current: its page is made.
    tabs->ShowTabGroup(mTabGroup);

    cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
    if (roles != nullptr)
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cScenesTabForm::RoleChanged);
    if (!mExternal)
        mTabs[PAGE_ROLE_SAFES]->SetVisibility(RoleSafesAllowed());
}

int cScenesTabForm::ActivePage() const
{
    return mFrame.ActiveIndex(mTabs);
}

cFormBase *cScenesTabForm::MakePage(ePage page)
{
    if (mPages[size_t(page)] != nullptr)
        return mPages[size_t(page)];
    const cControlData &data = *this;
    cSceneManagerIntermediateClient *client = cUIManagerHolder::Instance()->GetSceneManagerClient();
    QWidget *parent = GetTabWidget()->PageParent();
    cFormBase *form = nullptr;
    switch (page)
    {
    case PAGE_SCENE_MANAGER: form = new cScenesForm(data, client, parent); break;
    case PAGE_UPDATE: form = new cScenesUpdateForm(data, client, parent); break;
    case PAGE_CUE_LIST: form = new cScenePlaylistForm(client, data, parent); break;
    case PAGE_IMPORT:
        form = new cSceneImportForm(cUIManagerHolder::Instance()->GetSceneImportManagerClient(), data, parent);
        break;
    case PAGE_GLOBAL_SAFES: form = new cGlobalSceneSafesForm(data, parent); break;
    case PAGE_ROLE_SAFES: form = new cRoleFilterForm(data, parent); break;
    case NUMBER_OF_PAGES: return nullptr;
    }
    AddChildForm(form);
    connect(form, &cFormBase::ResumeTabChange, GetTabWidget(), &cTabWidget::ResumeTabChangeSlot);
    mPages[size_t(page)] = form;
    return form;
}

void cScenesTabForm::TabChanged()
{
    const int page = ActivePage();
    if (page < 0)
    {
        ERR_TRACE("No active tab during call to change tab");
        return;
    }
    mFrame.ShowTabPage(mTabs[size_t(page)], MakePage(ePage(page)));
}

void cScenesTabForm::RequestPage(ePage page)
{
    if (mTabs[size_t(page)] != nullptr)
        GetTabWidget()->RequestTabChange(mTabs[size_t(page)]);
}

void cScenesTabForm::SetScreenState(eScreenState state)
{
    switch (state)
    {
    case SCREEN_STATE_SCENES_MANAGER: RequestPage(PAGE_SCENE_MANAGER); break;
    case SCREEN_STATE_SCENES_CUE_LIST: RequestPage(PAGE_CUE_LIST); break;
    case SCREEN_STATE_SCENES_UPDATE:
        if (mExternal)
            return;
        RequestPage(PAGE_UPDATE);
        break;
    default: ERR_TRACE("Unknown Screen State %d", int(state)); return;
    }
    mScreenState = state;
}

bool cScenesTabForm::RoleSafesAllowed() const
{
    cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
    return roles == nullptr || roles->GetCurrentRoleID() != 0;
}

void cScenesTabForm::RoleChanged(UBYTE RoleID)
{
    if (!mExternal)
        mTabs[PAGE_ROLE_SAFES]->SetVisibility(RoleID != 0);
}

QString cScenesTabForm::BookmarkKey(ePage page)
{
    return QString::fromLatin1(ScenesTabFormDetail::PAGES[page].mBookmarkKey);
}

QString cScenesTabForm::TabName(ePage page)
{
    return QString::fromLatin1(ScenesTabFormDetail::PAGES[page].mLabel) + QStringLiteral("Tab");
}

BookmarkCandidateList cScenesTabForm::GetBookmarkCandidates() const
{
    // Tabs this screen has not, or hides, drop out with their buttons.
    QVector<QPair<QString, QString>> tabs;
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
        tabs.append({BookmarkKey(ePage(page)), TabName(ePage(page))});
    return mFrame.TabCandidates(tabs);
}

bool cScenesTabForm::CanGoToBookmark(const QString &path) const
{
    if (mExternal)
        return path != BookmarkKey(PAGE_GLOBAL_SAFES) && path != BookmarkKey(PAGE_ROLE_SAFES) &&
               path != BookmarkKey(PAGE_UPDATE);
    return path != BookmarkKey(PAGE_ROLE_SAFES) || RoleSafesAllowed();
}

void cScenesTabForm::GoToBookmark(const QString &path)
{
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
    {
        cTab *tab = mTabs[size_t(page)];
        // A hidden tab is no place to go: the Role Safes tab while the
        // current role has no role safes.
        if (tab != nullptr && tab->IsVisible() && path == BookmarkKey(ePage(page)))
        {
            GetTabWidget()->RequestTabChange(tab);
            return;
        }
    }
}

QString cScenesTabForm::GetCurrentFormPath() const
{
    const int page = ActivePage();
    return page < 0 ? QString() : BookmarkKey(ePage(page));
}

cScenesForm *cScenesTabForm::GetScenesForm() const
{
    return static_cast<cScenesForm *>(mPages[PAGE_SCENE_MANAGER]);
}

cScenesUpdateForm *cScenesTabForm::GetScenesUpdateForm() const
{
    return static_cast<cScenesUpdateForm *>(mPages[PAGE_UPDATE]);
}

cScenePlaylistForm *cScenesTabForm::GetScenePlaylistForm() const
{
    return static_cast<cScenePlaylistForm *>(mPages[PAGE_CUE_LIST]);
}

cSceneImportForm *cScenesTabForm::GetSceneImportForm() const
{
    return static_cast<cSceneImportForm *>(mPages[PAGE_IMPORT]);
}

cGlobalSceneSafesForm *cScenesTabForm::GetGlobalSceneSafesForm() const
{
    return static_cast<cGlobalSceneSafesForm *>(mPages[PAGE_GLOBAL_SAFES]);
}

cRoleFilterForm *cScenesTabForm::GetRoleFilterForm() const
{
    return static_cast<cRoleFilterForm *>(mPages[PAGE_ROLE_SAFES]);
}
