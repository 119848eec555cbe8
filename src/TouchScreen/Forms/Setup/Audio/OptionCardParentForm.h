// The I/O port page: one tab per option-card port of one unit, labelled
// "I/O Port %1" with the port's user number (mix rack 1 to 3, surface 4
// and 5). Which ports a unit has follows its model: a compact rack has
// port 1 only, a compact surface port 4 only; a unit whose model is not
// known (yet) gets no tabs. Paths below the page name a port tab by its
// label with every "/" removed ("IO Port 2"). Each tab shows its port's
// slot form: the card's name and version and the card's settings page.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FormBase.h"

class cStyledPanel;
class cTab;
class cTabGroup;
class cTabWidget;
class cOptionCardForm;
class cZorvaneOptionCardForm;

class cOptionCardParentForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. `surface` picks the surface's ports, else the
    // mix rack's. `parentForm` is the screen that holds the page.
    cOptionCardParentForm(bool surface, const cControlData &controlData, cFormBase *parentForm, QWidget *parent);
    ~cOptionCardParentForm() override;

    // The end slot (exclusive) of a unit type's ports: surface types from
    // slot 3, rack types from slot 0; -1 for a type of the other kind or
    // none.
    static int EndSlot(bool surface, int unitType);

    // One unpositioned candidate per port tab: the prefix followed by the
    // tab's path, on the tab's button.
    BookmarkCandidateList GetSubTabPositionedBookmarkCandidates(const QString &prefix) const;
    // Opens the port tab whose path is `path`; any other changes nothing.
    void GoToBookmark(const QString &path);
    // The current port tab's path; empty without one.
    QString GetCurrentFormPath() const;

    cTabWidget *GetTabWidget() const { return mTabWidget; }
    cStyledPanel *GetMainPanel() const { return mMainPanel; }
    cFormBase *GetParentForm() const { return mParentForm; }
    const QList<cTab *> &GetPortTabs() const { return mTabs; }
    // The slot form of a system-wide slot (0 to 4); null for another unit's.
    cOptionCardForm *GetSlotForm(int slot) const;
    // The Zorvane page of a system-wide slot (0 to 4); null without one.
    cZorvaneOptionCardForm *GetZorvanePage(int slot) const;

private:
    static QString PathOf(const cTab *tab);
    static int UnitType(bool surface);

    cFormBase *mParentForm; // the screen that holds the page
    cStyledPanel *mMainPanel = nullptr;
    cTabWidget *mTabWidget = nullptr;
    cTabGroup *mGroup = nullptr;
    QList<cTab *> mTabs;
    int mFirstSlot = 0;
    QList<cOptionCardForm *> mSlotForms;
};
