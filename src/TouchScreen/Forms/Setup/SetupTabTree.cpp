/*
 * Turns two constant tables into tabs and translates between table rows, live tabs and bookmark
 * paths. MakePageTabs has to run first, then MakeMainGroup, which hands each main tab its group of
 * page tabs. From then on a tab's position in mMainTabs or mPageTabs equals its row in the table,
 * and the lookups, path functions and tab requests all rest on that match.
 */
#include "TouchScreen/Forms/Setup/SetupTabTree.h"

#include "QVTQtGUIComponents/MetaTabWidget.h"
#include "QVTQtGUIComponents/TabController.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"

#include <QCoreApplication>
#include <QStringList>

cSetupTabTree::cSetupTabTree(const char *context, const sSetupMainTab *mains, int mainCount, const sSetupPageTab *pages,
                             int pageCount)
    : mContext(context), mMains(mains), mMainCount(mainCount), mPages(pages), mPageCount(pageCount)
{
}

// A caption without a translation comes back as its source text.
QString cSetupTabTree::Caption(const char *text, bool translated) const
{
    return translated ? QCoreApplication::translate(mContext, text, "Tab label") : QString::fromUtf8(text);
}

// Meant for a single call: mPageTabs is appended to and not cleared, so its indexes equal the
// table rows only after the first run.
void cSetupTabTree::MakePageTabs(const std::function<void(int pageTab)> &afterTab)
{
    mGroups.clear();
    // Every main tab gets a group, even one without pages, so that mMain can index mGroups
    // directly.
    for (int main = 0; main < mMainCount; ++main)
        mGroups.append(new cTabGroup);
    for (int index = 0; index < mPageCount; ++index)
    {
        const sSetupPageTab &entry = mPages[index];
        auto *tab = new cTab(Caption(entry.mCaption, entry.mTranslated), nullptr);
        if (entry.mObjectName != nullptr)
            tab->setObjectName(QString::fromLatin1(entry.mObjectName));
        mGroups[entry.mMain]->AddTab(tab);
        mPageTabs.append(tab);
        // The tab is already in its group and in mPageTabs here, so the callback can fetch it with
        // GetPageTab.
        if (afterTab)
            afterTab(index);
    }
}

cTabGroup *cSetupTabTree::MakeMainGroup()
{
    auto *group = new cTabGroup;
    for (int main = 0; main < mMainCount; ++main)
    {
        // A group that has not been made yet would come out of value() as null and leave the main
        // tab without page tabs.
        auto *tab = new cTab(Caption(mMains[main].mCaption, true), mGroups.value(main));
        group->AddTab(tab);
        mMainTabs.append(tab);
    }
    return group;
}

void cSetupTabTree::AddPageGroups(cTabControllerAbstract &pane) const
{
    for (cTabGroup *group : mGroups)
        pane.AddTabGroup(group);
}

QVector<int> cSetupTabTree::PageTabsOf(int page) const
{
    QVector<int> tabs;
    for (int index = 0; index < mPageCount; ++index)
        if (mPages[index].mPage == page)
            tabs.append(index);
    return tabs;
}

int cSetupTabTree::CurrentMain(const cTabControllerAbstract &meta) const
{
    return mMainTabs.indexOf(meta.GetActiveTab());
}

int cSetupTabTree::CurrentPageTab(const cTabControllerAbstract &pane) const
{
    return mPageTabs.indexOf(pane.GetActiveTab());
}

// Counts within the group, not the table: if rows 0 and 1 belong to main tab 0 and row 2 to main
// tab 1, page tab 2 gives 0.
int cSetupTabTree::IndexInGroup(int pageTab) const
{
    if (pageTab < 0 || pageTab >= mPageCount)
        return -1;
    return mGroups[mPages[pageTab].mMain]->GetTabs().indexOf(mPageTabs[pageTab]);
}

QString cSetupTabTree::MainPath(int main) const
{
    return main >= 0 && main < mMainCount ? QString::fromLatin1(mMains[main].mPath) : QString();
}

QString cSetupTabTree::PagePath(int pageTab) const
{
    if (pageTab < 0 || pageTab >= mPageCount || mPages[pageTab].mPathName == nullptr)
        return QString();
    return MainPath(mPages[pageTab].mMain) + QLatin1Char('/') + QString::fromLatin1(mPages[pageTab].mPathName);
}

int cSetupTabTree::FindMain(const QString &head) const
{
    for (int main = 0; main < mMainCount; ++main)
        if (head == QLatin1String(mMains[main].mPath))
            return main;
    return -1;
}

int cSetupTabTree::FindPageTab(const QString &head) const
{
    // Pages without a path name are skipped, since their empty PagePath would otherwise match an
    // empty head.
    for (int index = 0; index < mPageCount; ++index)
        if (mPages[index].mPathName != nullptr && head == PagePath(index))
            return index;
    return -1;
}

void cSetupTabTree::RequestPage(cMetaTabWidget &meta, cTabControllerAbstract &pane, int pageTab) const
{
    if (pageTab < 0 || pageTab >= mPageCount)
        return;
    // The main tab comes first because it decides which group of page tabs is shown.
    meta.RequestTabChange(mMainTabs[mPages[pageTab].mMain]);
    pane.RequestTabChange(mPageTabs[pageTab]);
}

void cSetupTabTree::SetPortPage(int pageTab, std::function<cOptionCardParentForm *()> page)
{
    mPortPageTab = pageTab;
    mPortPage = std::move(page);
}

bool cSetupTabTree::GoToHead(const QString &path, cMetaTabWidget &meta, cTabControllerAbstract &pane) const
{
    const QString head = Head(path);
    // The whole head is compared, so "Audio/IOPort" does not match a main tab with the path
    // "Audio" and goes on to the page tabs. A known main tab with an unknown page therefore opens
    // nothing and returns false.
    const int main = FindMain(head);
    if (main >= 0)
    {
        meta.RequestTabChange(mMainTabs[main]);
        return true;
    }
    const int pageTab = FindPageTab(head);
    if (pageTab < 0)
        return false;
    RequestPage(meta, pane, pageTab);
    // The port page is fetched after the tab request, so a page made during that request is found
    // as well. While it is still null the tail is dropped and the result is true all the same.
    cOptionCardParentForm *ports = pageTab == mPortPageTab && mPortPage ? mPortPage() : nullptr;
    if (ports != nullptr)
        ports->GoToBookmark(Tail(path));
    return true;
}

// Reads the tabs' object names, so both levels of tabs must have been made.
BookmarkCandidateList cSetupTabTree::Candidates() const
{
    BookmarkCandidateList candidates;
    for (int main = 0; main < mMainCount; ++main)
    {
        sBookmarkCandidate mainCandidate;
        mainCandidate.mPath = MainPath(main);
        mainCandidate.mObjectName = mMainTabs[main]->objectName() + QStringLiteral(" Styled");
        candidates.append(mainCandidate);
        for (int index = 0; index < mPageCount; ++index)
        {
            if (mPages[index].mMain != main || mPages[index].mPathName == nullptr)
                continue;
            sBookmarkCandidate candidate;
            candidate.mPath = PagePath(index);
            candidate.mObjectName = mPageTabs[index]->objectName() + QStringLiteral(" Styled");
            candidates.append(candidate);
            // Until the port page exists only its own tab is listed, so the list can grow between
            // calls.
            cOptionCardParentForm *ports = index == mPortPageTab && mPortPage ? mPortPage() : nullptr;
            if (ports != nullptr)
                candidates.append(ports->GetSubTabPositionedBookmarkCandidates(candidate.mPath + QLatin1Char('/')));
        }
    }
    return candidates;
}

QString cSetupTabTree::CurrentPath(const cTabControllerAbstract &meta, const cTabControllerAbstract &pane) const
{
    const int main = CurrentMain(meta);
    if (main < 0)
        return QString();
    // The slash stays even when nothing follows; Head skips empty sections, so "Audio/" still
    // leads back to "Audio".
    QString path = MainPath(main) + QLatin1Char('/');
    const int pageTab = CurrentPageTab(pane);
    // The active page tab can belong to another main tab's group; its name would then make a path
    // that matches no page, so only the main part is returned.
    if (pageTab < 0 || mPages[pageTab].mMain != main)
        return path;
    if (mPages[pageTab].mPathName != nullptr)
        path += QString::fromLatin1(mPages[pageTab].mPathName);
    cOptionCardParentForm *ports = pageTab == mPortPageTab && mPortPage ? mPortPage() : nullptr;
    if (ports != nullptr)
        path += QLatin1Char('/') + ports->GetCurrentFormPath();
    return path;
}

// "Audio/IOPort/IO Port 2" gives "Audio/IOPort", and "/Audio/" gives "Audio", as empty sections
// are dropped before counting.
QString cSetupTabTree::Head(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts).mid(0, 2).join(QLatin1Char('/'));
}

// "Audio/IOPort/IO Port 2" gives "IO Port 2"; a path of two sections or fewer gives an empty tail.
QString cSetupTabTree::Tail(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts).mid(2).join(QLatin1Char('/'));
}
