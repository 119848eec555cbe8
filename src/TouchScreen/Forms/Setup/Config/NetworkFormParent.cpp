#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"

cNetworkFormParent::cNetworkFormParent(cNetworkConnectionCounter *counter, cUINetworkSettingsManager *settings,
                                       cFormBase *parentForm, bool flag, bool unconnected)
    : cPlainForm(*parentForm, parentForm, 770, 502)
{
    setObjectName(QStringLiteral("NetworkFormParent"));
    SetHelpName(unconnected ? QStringLiteral("UnconnectedNetworkSurface") : QStringLiteral("Network"));
    SetNetworkObjects(counter, settings, flag);
}

cNetworkFormParent::cNetworkFormParent(cNetworkConnectionCounter *counter1, cUINetworkSettingsManager *settings1,
                                       cNetworkConnectionCounter *counter2, cUINetworkSettingsManager *settings2,
                                       const QString &text, cFormBase *parentForm, bool flag, bool unconnected)
    : cNetworkFormParent(counter1, settings1, parentForm, flag, unconnected)
{
    if (unconnected)
        SetHelpName(QStringLiteral("UnconnectedNetworkVodazuvSurface"));
    mTwoUnits = true;
    mSecondCounter = counter2;
    mSecondSettings = settings2;
    mSecondText = text;
}

void cNetworkFormParent::SetNetworkObjects(cNetworkConnectionCounter *counter, cUINetworkSettingsManager *settings,
                                           bool)
{
    mCounter = counter;
    mSettings = settings;
    ++mAssignCount;
}
