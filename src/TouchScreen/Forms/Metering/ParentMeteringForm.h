// The metering screen: nine tabs (inputs, FX, mixes, four custom pages and
// the two analysers), each page made the first time its tab is chosen and
// kept for the life of the screen. Answers the shell's bookmark queries.
#pragma once

#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Core/TitleTabFrame.h"

#include <array>

class cTab;
class cTabBar;
class cTabGroup;
class cTabWidget;

class cParentMeteringForm : public cFormBase
{
    Q_OBJECT
public:
    enum ePage
    {
        PAGE_INPUTS = 0,
        PAGE_FX,
        PAGE_MIX,
        PAGE_USER_1,
        PAGE_USER_2,
        PAGE_USER_3,
        PAGE_USER_4,
        PAGE_RTA_1,
        PAGE_RTA_2,
        NUMBER_OF_PAGES
    };

    // GUI thread, all of it.
    cParentMeteringForm(const cControlData &controlData, QWidget *parent);
    ~cParentMeteringForm() override;

    BookmarkCandidateList GetBookmarkCandidates() const;
    void GoToBookmark(const QString &path);
    QString GetCurrentFormPath() const;

    cFormBase *GetPage(ePage page) const { return mPages[size_t(page)]; }
    cTab *GetTab(ePage page) const { return mTabs[size_t(page)]; }
    cTabWidget *GetTabWidget() const;
    cTabBar *GetTabBar() const;

    // The meters' title tab style: the title style with fixed tab widths.
    static const struct sTabWidgetStyle *MetersTitleTabStyle();

public slots:
    void TabChanged();

private:
    void CreateUI();
    int ActivePage() const;
    cFormBase *MakePage(ePage page);

    cTitleTabFrame mFrame;
    cTabGroup *mTabGroup = nullptr;
    std::array<cTab *, NUMBER_OF_PAGES> mTabs{};
    std::array<cFormBase *, NUMBER_OF_PAGES> mPages{};
};
