#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"

cNetworkFormParent::cNetworkFormParent(cNetworkConnectionCounter *counter, cUINetworkSettingsManager *settings,
                                       cFormBase *parentForm, bool flag, bool unconnected)
    : cPlainForm(*parentForm, parentForm, 770, 502)
{
    setObjectName(QStringLiteral("NetworkFormParent"));
    SetHelpName(unconnected ? QStringLiteral("UnconnectedNetworkSurface") : QStringLiteral("Network"));
    SetNetworkObjects(counter, settings, flag);
}

void cNetworkFormParent::SetNetworkObjects(cNetworkConnectionCounter *counter, cUINetworkSettingsManager *settings,
                                           bool)
{
    mCounter = counter;
    mSettings = settings;
    ++mAssignCount;
}
