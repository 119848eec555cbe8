// The I/O port page: one tab per option-card port of one unit, labelled
// "I/O Port %1" with the port's user number (mix rack 1 to 3, surface 4
// and 5). Paths below the page name a port tab by its label with every "/"
// removed ("IO Port 2"). Each tab shows its port's slot form: the card's
// name and version and the card's settings page.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/PlainForm.h"

class cTab;
class cTabGroup;
class cTabWidget;
class cOptionCardForm;
class cZorvaneOptionCardForm;

class cOptionCardParentForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it. `surface` picks the surface's ports, else the
    // mix rack's. `parentForm` is the screen that holds the page.
    cOptionCardParentForm(bool surface, const cControlData &controlData, cFormBase *parentForm, QWidget *parent);

    // One unpositioned candidate per port tab: the prefix followed by the
    // tab's path, on the tab's button.
    BookmarkCandidateList GetSubTabPositionedBookmarkCandidates(const QString &prefix) const;
    // Opens the port tab whose path is `path`; any other changes nothing.
    void GoToBookmark(const QString &path);
    // The current port tab's path; empty without one.
    QString GetCurrentFormPath() const;

    cTabWidget *GetTabWidget() const { return mTabWidget; }
    cFormBase *GetParentForm() const { return mParentForm; }
    const QList<cTab *> &GetPortTabs() const { return mTabs; }
    // The slot form of a system-wide slot (0 to 4); null for another unit's.
    cOptionCardForm *GetSlotForm(int slot) const;
    // The Zorvane page of a system-wide slot (0 to 4); null without one.
    cZorvaneOptionCardForm *GetZorvanePage(int slot) const;

private:
    static QString PathOf(const cTab *tab);

    cFormBase *mParentForm; // the screen that holds the page
    cTabWidget *mTabWidget = nullptr;
    cTabGroup *mGroup = nullptr;
    QList<cTab *> mTabs;
    int mFirstSlot = 0;
    QList<cOptionCardForm *> mSlotForms;
};
