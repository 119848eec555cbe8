// A sub-page of the failure page: one page under a title, over the whole
// screen, with "Back". Hiding it, by "Back" or otherwise, tells the root
// page, which takes the help context back.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cStyledPanel;
class cSwitchWidget;

class cUnconnectedSubForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. The page becomes a child form of the sub-page
    // and shares its control data.
    cUnconnectedSubForm(cFormBase *page, const QString &title, QWidget *parent);

    cFormBase *GetPage() const { return mPage; }
    cSwitchWidget *GetBackButton() const { return mBack; }

signals:
    void FormHidden();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    cFormBase *mPage;
    cSwitchWidget *mBack;
};
