#include "TouchScreen/Forms/Home/HomeScreen.h"

cHomeScreen::cHomeScreen(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("HomeScreen"));
}

void cHomeScreen::NotificationReported(eEventLogSources source, const QString &text, int screenState)
{
    mNotifications.append({source, text, screenState});
}

void cHomeScreen::ErrorReported(eEventLogSources source)
{
    if (!mErrorSources.contains(source))
        mErrorSources.append(source);
}
