// The home screen of a settings or unified touch screen, shown in the main
// area while no channel is selected. Its system information panel lists
// the units' notifications, each with the screen state it opens, and marks
// the units that reported an error.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"
#include "TouchScreen/Core/EventLogSources.h"
#include "TouchScreen/Forms/Home/SystemTree.h"

#include <QList>
#include <QString>

class cHomeScreen : public cPlainForm
{
    Q_OBJECT
public:
    struct sNotification
    {
        eEventLogSources mSource;
        QString mText;
        int mScreenState;
    };

    // GUI thread, all of it.
    cHomeScreen(const cControlData &controlData, QWidget *parent);

    void NotificationReported(eEventLogSources source, const QString &text, int screenState);
    void ErrorReported(eEventLogSources source);
    // Unlists the units' "Internal Error" lines once the log has been read.
    void ClearErrorNotifications();

    const QList<sNotification> &GetNotifications() const { return mNotifications; }
    const QList<eEventLogSources> &GetErrorSources() const { return mErrorSources; }
    // The system status tree; its view comes with the home screen's panel.
    const sSystemTree &GetSystemTree() const { return mSystemTree; }

private:
    QList<sNotification> mNotifications;
    QList<eEventLogSources> mErrorSources;
    sSystemTree mSystemTree;
};
