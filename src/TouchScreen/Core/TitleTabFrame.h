// The frame of the screens whose title box stands beside their one row of
// tabs, with the chosen tab's page below both (the metering and scenes
// screens): it lays the three out in the form, styles the bar and the pane
// alike, puts a page into its tab the first time the tab is shown, and
// lists the tabs as bookmark candidates. The form adds its own tab groups.
#pragma once

#include "QVTQtGUIComponents/BookmarkCandidate.h"

#include <QPair>
#include <QString>
#include <QVector>

class cFormBase;
class cTab;
class cTabBar;
class cTabWidget;
class cTitleToolbar;
struct sTabWidgetStyle;

class cTitleTabFrame
{
public:
    // GUI thread, all of it. Lays out `form`, which has no layout yet: a
    // row of the title box (at least 115 x 36, at most 36 high) and the
    // bar (at least 36 high) over the tab widget, which takes the rest;
    // sizes are design sizes, scaled here. The widgets belong to the form.
    cTitleTabFrame(cFormBase &form, const QString &title, const sTabWidgetStyle *style);
    cTitleTabFrame(const cTitleTabFrame &) = delete;
    cTitleTabFrame &operator=(const cTitleTabFrame &) = delete;

    cTitleToolbar *GetTitleToolbar() const { return mTitleToolbar; }
    cTabBar *GetTabBar() const { return mTabBar; }
    cTabWidget *GetTabWidget() const { return mTabWidget; }

    // The active tab's place among `tabs`; -1 without one there.
    template <typename tTabs> int ActiveIndex(const tTabs &tabs) const
    {
        const cTab *active = ActiveTab();
        for (int index = 0; index < int(tabs.size()); ++index)
            if (active != nullptr && tabs[size_t(index)] == active)
                return index;
        return -1;
    }
    // Shows `page`, the page of the tab just made active: the first time
    // the tab shows it goes into the tab (and the pane); then it becomes
    // the form's current child.
    void ShowTabPage(cTab *tab, cFormBase *page) const;
    // A candidate per (path, tab object name) whose styled button shows
    // inside the form, placed where it is.
    BookmarkCandidateList TabCandidates(const QVector<QPair<QString, QString>> &pathsAndTabs) const;

private:
    const cTab *ActiveTab() const;

    cFormBase &mForm;
    cTitleToolbar *mTitleToolbar = nullptr;
    cTabBar *mTabBar = nullptr;
    cTabWidget *mTabWidget = nullptr;
};
