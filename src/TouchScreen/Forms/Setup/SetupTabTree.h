// The two levels of tabs of a setup screen, built from two tables: the
// main tabs with their paths and help tags, and the page tabs under them
// with their captions, object names, page paths and the page each opens.
// A screen owns one tree; the tree makes the tabs and groups, answers which
// tab is current, finds tabs by bookmark path and lists the candidates.
// The groups belong to the tab controllers they are given to.
#pragma once

#include "QVTQtGUIComponents/BookmarkCandidate.h"

#include <QString>
#include <QVector>

#include <functional>

class cMetaTabWidget;
class cOptionCardParentForm;
class cTab;
class cTabControllerAbstract;
class cTabGroup;

struct sSetupMainTab
{
    const char *mCaption;
    const char *mPath;
    // Null leaves the tag that is set; an empty text clears it.
    const char *mHelpTag;
};

struct sSetupPageTab
{
    int mMain;
    const char *mCaption;
    // Captions that are names, not words, are shown as they stand.
    bool mTranslated;
    // Null: the caption followed by "Tab".
    const char *mObjectName;
    // The page's own path below its main tab's; null when it has none.
    const char *mPathName;
    // The screen's own page number.
    int mPage;
};

class cSetupTabTree
{
public:
    // GUI thread, all of it. The tables must outlive the tree. Captions are
    // translated in `context` with the disambiguation "Tab label".
    cSetupTabTree(const char *context, const sSetupMainTab *mains, int mainCount, const sSetupPageTab *pages,
                  int pageCount);

    // Makes the page tabs and their groups, in table order; `afterTab` runs
    // right after each page tab is made.
    void MakePageTabs(const std::function<void(int pageTab)> &afterTab);
    // Makes the main tabs, each linked to its group of page tabs.
    cTabGroup *MakeMainGroup();
    void AddPageGroups(cTabControllerAbstract &pane) const;

    int GetMainCount() const { return mMainCount; }
    int GetPageTabCount() const { return mPageCount; }
    cTab *GetMainTab(int main) const { return mMainTabs.value(main); }
    cTab *GetPageTab(int pageTab) const { return mPageTabs.value(pageTab); }
    const sSetupPageTab &GetPageEntry(int pageTab) const { return mPages[pageTab]; }
    const sSetupMainTab &GetMainEntry(int main) const { return mMains[main]; }
    // Page tabs of one page, in table order.
    QVector<int> PageTabsOf(int page) const;

    // -1 when none is current or known.
    int CurrentMain(const cTabControllerAbstract &meta) const;
    int CurrentPageTab(const cTabControllerAbstract &pane) const;
    // Index of a page tab within its main tab's group.
    int IndexInGroup(int pageTab) const;

    // The bookmark path of a main tab, and of a page tab (empty when the
    // page has none of its own).
    QString MainPath(int main) const;
    QString PagePath(int pageTab) const;
    // Matches are exact and case-sensitive; -1 without one.
    int FindMain(const QString &head) const;
    int FindPageTab(const QString &head) const;

    // The page tab whose page has port tabs of its own, and how to reach
    // that page (null until it is made): its paths continue below the
    // page's ("Audio/IOPort/IO Port 2").
    void SetPortPage(int pageTab, std::function<cOptionCardParentForm *()> page);

    // Requests the main tab, then the page tab in the group it shows.
    void RequestPage(cMetaTabWidget &meta, cTabControllerAbstract &pane, int pageTab) const;
    // Opens what the head of `path` names; the tail goes to the port page
    // after its tab was requested. False when the head names nothing.
    bool GoToHead(const QString &path, cMetaTabWidget &meta, cTabControllerAbstract &pane) const;

    // Candidates in table order: each main tab, then its page tabs with
    // paths, the port page's port tabs after its own.
    BookmarkCandidateList Candidates() const;
    // The current main tab's path, "/", the current page tab's path name and
    // the port page's own path; empty with no known main tab.
    QString CurrentPath(const cTabControllerAbstract &meta, const cTabControllerAbstract &pane) const;

    // The head is the first two non-empty sections, the tail the rest.
    static QString Head(const QString &path);
    static QString Tail(const QString &path);

private:
    QString Caption(const char *text, bool translated) const;

    const char *mContext;
    const sSetupMainTab *mMains;
    int mMainCount;
    const sSetupPageTab *mPages;
    int mPageCount;
    QVector<cTab *> mMainTabs;
    QVector<cTab *> mPageTabs;
    QVector<cTabGroup *> mGroups;
    int mPortPageTab = -1;
    std::function<cOptionCardParentForm *()> mPortPage;
};
