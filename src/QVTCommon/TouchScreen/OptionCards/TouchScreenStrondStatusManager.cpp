#include "QVTCommon/TouchScreen/OptionCards/TouchScreenStrondStatusManager.h"

#include "QVTCommon/TouchScreen/OptionCards/StrondDeviceStatus.h"

#include <QMetaObject>

cTouchScreenStrondStatusManager::cTouchScreenStrondStatusManager(int location, const char *name)
    : QObject(nullptr), cStrondStatusManager(this, location, name, NUMBER_OF_PARAMETERS)
{
    for (UBYTE position = 0; position < NUMBER_OF_BOX_SLOTS; ++position)
    {
        mDevices[position] = new cStrondDeviceStatus(position, this);
        mDevices[position]->SetAlias(QString::fromLatin1(GetDeviceDisplayName(location, position)));
    }
}

cTouchScreenStrondStatusManager::~cTouchScreenStrondStatusManager()
{
    // The holder deletes it under the dispatch lock: the router lets go of
    // it before its QObject part and its positions' objects go.
    Unregister();
}

cStrondDeviceStatus *cTouchScreenStrondStatusManager::GetDeviceStatusObject(UBYTE position) const
{
    return position < NUMBER_OF_BOX_SLOTS ? mDevices[position] : nullptr;
}

ULONG cTouchScreenStrondStatusManager::GetAudioRackProductTypeShown(UBYTE position) const
{
    const cStrondDeviceStatus *device = GetDeviceStatusObject(position);
    return device != nullptr && device->IsPresent() ? ULONG(device->GetProductType()) : ULONG(PRODUCT_NONE);
}

bool cTouchScreenStrondStatusManager::HasPXHubsConnected() const
{
    for (UBYTE position = FIRST_HUB_POSITION; position < NUMBER_OF_BOX_SLOTS; ++position)
        if (mDevices[position]->IsPresent())
            return true;
    return false;
}

bool cTouchScreenStrondStatusManager::HasWK36Connected() const
{
    for (UBYTE position = FIRST_HUB_POSITION; position < NUMBER_OF_BOX_SLOTS; ++position)
        if (mDevices[position]->IsPresent() && mDevices[position]->GetProductType() == PRODUCT_WK3612)
            return true;
    return false;
}

void cTouchScreenStrondStatusManager::EntrypointMessage(cJTNetMessage &message)
{
    cStrondStatusManager::EntrypointMessage(message);
    if (message.mMethod < PARAMETER_BASE || message.mMethod >= PARAMETER_BASE + NUMBER_OF_BOX_SLOTS)
        return;
    const UBYTE position = UBYTE(message.mMethod - PARAMETER_BASE);
    // A copy of the record as it now stands goes to the GUI thread.
    const sStrondDeviceStatus status = GetDeviceStatus(position);
    QMetaObject::invokeMethod(
        this, [this, position, status] { ShowStatus(position, status); }, Qt::QueuedConnection);
}

void cTouchScreenStrondStatusManager::ShowStatus(UBYTE position, const sStrondDeviceStatus &status)
{
    const bool hubs = HasPXHubsConnected();
    mDevices[position]->Apply(status);
    if (HasPXHubsConnected() != hubs)
        emit HasPXHubsConnectedChanged();
}
