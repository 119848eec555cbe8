// The I/O port page: one tab per option-card port of one unit, labelled
// "I/O Port %1" with the port's user number (mix rack 1 to 3, surface 4
// and 5). Paths below the page name a port tab by its label with every "/"
// removed ("IO Port 2"). A port holding a Zorvane or Ostrena card shows the
// card's page, made once the option-card model reports the card; other
// cards' pages are not built yet, so their tabs show nothing.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/PlainForm.h"

class cTab;
class cTabGroup;
class cTabWidget;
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
    // The Zorvane page of a system-wide slot (0 to 4); null without one.
    cZorvaneOptionCardForm *GetZorvanePage(int slot) const;

private slots:
    // The option-card model knows the card of a slot now.
    void CardDiscovered(UBYTE Slot);

private:
    static QString PathOf(const cTab *tab);

    cFormBase *mParentForm; // the screen that holds the page
    cTabWidget *mTabWidget = nullptr;
    cTabGroup *mGroup = nullptr;
    QList<cTab *> mTabs;
    int mFirstSlot = 0;
    QList<cZorvaneOptionCardForm *> mZorvanePages;
};
