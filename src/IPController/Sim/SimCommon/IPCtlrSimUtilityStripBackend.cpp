#include "IPController/Sim/SimCommon/IPCtlrSimUtilityStripBackend.h"

#include "IPController/Sim/SimCommon/IPCtlrSimChannelStripBackend.h"
#include "IPController/Sim/SimCommon/IPCtlrSimTypes.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/GPIOUnitProtocol.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <cstdio>

namespace IPCtlrSimUtilityStripBackendDetail
{
// The unit's view key and first layer key ("%02d").
constexpr int NR5_VIEW_KEY = 19;
constexpr int NR5_FIRST_LAYER_KEY = 13;
constexpr int NR9_VIEW_KEY = 23;
constexpr int NR9_FIRST_LAYER_KEY = 17;
constexpr UBYTE READ_PERIOD = UBYTE(cIPCtlrSimChannelStripBackend::DRIVER_READ_PERIOD);
} // namespace IPCtlrSimUtilityStripBackendDetail

cIPCtlrSimUtilityStripBackend::cIPCtlrSimUtilityStripBackend(int model, const std::string &namePrefix,
                                                             const cControlData &controlData, QObject *parent)
    : QObject(parent), cControlData(controlData), mNamePrefix(namePrefix)
{
    using namespace IPCtlrSimUtilityStripBackendDetail;
    namespace GPIO = GPIOUnitProtocol;
    int viewKey = 0;
    int firstLayerKey = 0;
    switch (model)
    {
    case IPCTLR_TYPE_NR5:
        viewKey = NR5_VIEW_KEY;
        firstLayerKey = NR5_FIRST_LAYER_KEY;
        break;
    case IPCTLR_TYPE_NR9:
        viewKey = NR9_VIEW_KEY;
        firstLayerKey = NR9_FIRST_LAYER_KEY;
        break;
    case IPCTLR_TYPE_NR2:
    case IPCTLR_TYPE_NRGP9: return;
    default: ERR_TRACE("Unknown IPControllerType type: %d", model); return;
    }
    mNumberOfLayerKeys = LAYER_KEYS;
    const auto key = [](const std::string &name) {
        return std::make_unique<cQtBooleanSwitchDriver>(nullptr, name.c_str(), READ_PERIOD, true);
    };
    const auto led = [](const std::string &name) {
        return std::make_unique<cQtIntegerSwitchDriver>(nullptr, name.c_str(), READ_PERIOD, true);
    };
    mBrightnessKey = key(ObjectName(NRUnitObjectsProtocol::BRIGHTNESS_SWITCH));
    mViewKey = key(Numbered(GPIO::UNIT_SOFT_SWITCH, viewKey));
    mViewLED = led(Numbered(GPIO::UNIT_SOFT_LED, viewKey));
    for (int k = 0; k < LAYER_KEYS; ++k)
    {
        mLayerKeys.push_back(key(Numbered(GPIO::UNIT_SOFT_SWITCH, firstLayerKey + k)));
        mLayerLEDs.push_back(led(Numbered(GPIO::UNIT_SOFT_LED, firstLayerKey + k)));
    }
}

cIPCtlrSimUtilityStripBackend::~cIPCtlrSimUtilityStripBackend() = default;

std::string cIPCtlrSimUtilityStripBackend::ObjectName(const std::string &object) const
{
    const std::string prefixed = mNamePrefix + object;
    return std::string(ApplyPrefix(GetTouchScreenType(), prefixed.c_str()));
}

std::string cIPCtlrSimUtilityStripBackend::Numbered(const char *format, int number) const
{
    char object[MAX_OBJECT_NAME_LENGTH + 1] = {};
    std::snprintf(object, sizeof object, format, number);
    return ObjectName(object);
}

QObject *cIPCtlrSimUtilityStripBackend::GetDimmerSwitchDriverObject() const { return mBrightnessKey.get(); }
QObject *cIPCtlrSimUtilityStripBackend::GetViewSwitchDriverObject() const { return mViewKey.get(); }
QObject *cIPCtlrSimUtilityStripBackend::GetViewLEDDriverObject() const { return mViewLED.get(); }

QList<QObject *> cIPCtlrSimUtilityStripBackend::GetLayerSwitchDriverObjects() const
{
    QList<QObject *> drivers;
    for (const auto &driver : mLayerKeys)
        drivers.append(driver.get());
    return drivers;
}

QList<QObject *> cIPCtlrSimUtilityStripBackend::GetLayerLEDDriverObjects() const
{
    QList<QObject *> drivers;
    for (const auto &driver : mLayerLEDs)
        drivers.append(driver.get());
    return drivers;
}
