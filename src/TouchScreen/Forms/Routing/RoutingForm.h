// The routing screen of the routing area, with its setup menu "Routing
// Options": the DCA settings menu while a DCA is the selected channel, the
// direct output source menu while an input is.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/PlainForm.h"

class cChannel;
class cDCASettingsMenu;
class cDirectOutSourceSelectMenu;
class cFormContextMenu;
class cRoutingQuickWidget;

class cRoutingForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cRoutingForm(const cControlData &controlData, QWidget *parent);
    ~cRoutingForm() override;

    cRoutingQuickWidget *GetRoutingQuickWidget() const { return mQuickWidget.get(); }

    // Opens the setup menu, which shows the DCA options while a DCA is
    // selected.
    void ShowDCAOptions();
    int GetDCAOptionsCount() const { return mDCAOptionsCount; }

    cFormContextMenu *GetSetupMenu() const { return mSetupMenu; }
    cDCASettingsMenu *GetDCASettingsMenu() const { return mDCASettingsMenu; }
    cDirectOutSourceSelectMenu *GetDirectOutSourceSelectMenu() const { return mDirectOutSourceSelectMenu; }

public slots:
    // Shows the menu of the channel's kind; neither for other channels.
    void ChangeChannel(cChannel *Channel);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateSetupMenu();

    int mDCAOptionsCount = 0;
    cFormContextMenu *mSetupMenu = nullptr;
    cDCASettingsMenu *mDCASettingsMenu = nullptr;
    cDirectOutSourceSelectMenu *mDirectOutSourceSelectMenu = nullptr;
    tNetObjectPtr<cRoutingQuickWidget> mQuickWidget;
};
