// The content of one I/O port tab: the name and version of the card in the
// port (or "Not Detected") and, for the cards that have settings, the
// card's settings page below it. The slot (0 to 4) is the system-wide one:
// 0 to 2 the rack's ports, 3 and 4 the surface's.
//
// The content is made once, from the card the option-card model knows when
// the tab is built; only the version line follows the card afterwards. A
// Zorvane or Ostrena card that the model reports later still gets its page
// (the rack's ports only). GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

class cTextDisplay;

class cOptionCardForm : public cFormBase
{
    Q_OBJECT
public:
    // `parentPage` is the I/O port page: the form's parent and the
    // settings page's form.
    cOptionCardForm(int slot, bool surface, cFormBase *parentPage);

    int GetSlot() const { return mSlot; }
    cTextDisplay *GetLabel() const { return mLabel; }
    QWidget *GetPanel() const { return mPanel; }
    // The card's settings page; null for a card without one.
    QWidget *GetSettingsPage() const { return mSettingsPage; }

public slots:
    void VersionChangedSlot();

private slots:
    void CardDiscovered(UBYTE Port);

private:
    void ShowCard();
    QWidget *MakeSettingsPage(int type);

    const int mSlot;
    const bool mSurface;
    cFormBase *mParentPage;
    cTextDisplay *mLabel = nullptr;
    QWidget *mPanel = nullptr;
    QWidget *mSettingsPage = nullptr;
    bool mCardShown = false;
};
