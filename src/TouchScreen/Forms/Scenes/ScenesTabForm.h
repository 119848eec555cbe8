// The scenes screen: the title "Scenes" beside a bar of tabs, and below them
// the page of the chosen tab: the scene manager, the scene update page, the
// cue list editor, the scene import page and the global and role safes
// pages; the external screen has only the scene manager, the cue list
// editor and the import page. A page is made the
// first time its tab is shown and kept from then on (the scene manager's
// during construction, as its tab is the first); the two safes pages are
// made with the screen, for their net objects mirror the units' safes from
// start-up. Screen states and bookmarks choose the tab; a page that may not
// be left yet holds the change until it resumes it. The Role Safes tab shows
// only while a role is current.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "TouchScreen/Core/TitleTabFrame.h"

#include <array>

class cGlobalSceneSafesForm;
class cRoleFilterForm;
class cSceneImportForm;
class cScenePlaylistForm;
class cScenesForm;
class cScenesUpdateForm;
class cTab;
class cTabBar;
class cTabGroup;
class cTabWidget;

class cScenesTabForm : public cFormBase
{
    Q_OBJECT
public:
    // The pages, in tab order.
    enum ePage
    {
        PAGE_SCENE_MANAGER = 0,
        PAGE_UPDATE,
        PAGE_CUE_LIST,
        PAGE_IMPORT,
        PAGE_GLOBAL_SAFES,
        PAGE_ROLE_SAFES,
        NUMBER_OF_PAGES
    };

    // GUI thread, all of it.
    cScenesTabForm(const cControlData &controlData, QWidget *parent);
    ~cScenesTabForm() override;

    // 16 asks for the scene manager, 10 the cue list editor, 11 the update
    // page (not on the external screen, where it does nothing); any other
    // state is traced and changes nothing. The tab changes once the shown
    // page agrees to be left.
    void SetScreenState(eScreenState state);
    // The last state taken; -1 before any.
    int GetScreenState() const { return mScreenState; }

    // The tabs whose buttons show inside the screen, by bookmark key.
    BookmarkCandidateList GetBookmarkCandidates() const;
    bool CanGoToBookmark(const QString &path) const;
    // A key of a tab this screen shows; anything else changes nothing.
    void GoToBookmark(const QString &path);
    // The shown tab's key; empty without one.
    QString GetCurrentFormPath() const;

    bool IsExternalScreen() const { return mExternal; }
    // Null for a page this screen has no tab for.
    cTab *GetTab(ePage page) const { return mTabs[size_t(page)]; }
    // Null until the page is made.
    cFormBase *GetPage(ePage page) const { return mPages[size_t(page)]; }
    cTabWidget *GetTabWidget() const;
    cTabBar *GetTabBar() const;

    cScenesForm *GetScenesForm() const;
    cScenesUpdateForm *GetScenesUpdateForm() const;
    cScenePlaylistForm *GetScenePlaylistForm() const;
    cSceneImportForm *GetSceneImportForm() const;
    cGlobalSceneSafesForm *GetGlobalSceneSafesForm() const;
    cRoleFilterForm *GetRoleFilterForm() const;

    // The bookmark key of a page, and the object name of its tab (its
    // untranslated label and "Tab"; its button's adds " Styled").
    static QString BookmarkKey(ePage page);
    static QString TabName(ePage page);

private slots:
    void TabChanged();
    void RoleChanged(UBYTE RoleID);

private:
    void CreateTabs();
    int ActivePage() const;
    cFormBase *MakePage(ePage page);
    void RequestPage(ePage page);
    bool RoleSafesAllowed() const;

    const bool mExternal;
    int mScreenState = -1;
    cTitleTabFrame mFrame;
    cTabGroup *mTabGroup = nullptr;
    std::array<cTab *, NUMBER_OF_PAGES> mTabs{};
    std::array<cFormBase *, NUMBER_OF_PAGES> mPages{};
};
