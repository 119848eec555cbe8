// The home screen of a settings or unified touch screen, shown in the main
// area while no channel is selected: the system information panel, with
// the status of every unit, the current user and show, and the keys to
// switch user, lock the surface and power down.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Core/EventLogSources.h"

#include <QString>

class cSystemInfoPanel;
struct sSystemTree;

class cHomeScreen : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. The holder knows the screen as its home
    // screen until it goes.
    cHomeScreen(const cControlData &controlData, QWidget *parent);
    ~cHomeScreen() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void SetFormHolder(cFormHolder *holder) override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    cSystemInfoPanel *GetSystemInfoPanel() const { return mPanel; }
    // The status tree the panel's view shows.
    const sSystemTree &GetSystemTree() const;

    // What the shell and the event-log page pass on to the panel.
    void NotificationReported(eEventLogSources source, const QString &text, int screenState);
    void ErrorReported(eEventLogSources source);
    // Unlists the units' "Internal Error" lines once the log has been read.
    void ClearErrorNotifications();

private:
    cSystemInfoPanel *mPanel;
};
