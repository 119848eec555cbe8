#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripSupport.h"

#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Ganging/GangingManager.h"

void MultiChannelStripSupport::NameDriver(QObject *driver, const QString &name)
{
    if (auto *control = qobject_cast<cQtSignalSlotContinuousControllerDriver *>(driver))
        control->setNetObjectName(name);
    else if (auto *button = qobject_cast<cQtSignalSlotSwitchDriver *>(driver))
        button->setNetObjectName(name, true);
    else if (auto *meter = qobject_cast<cQtSignalSlotMeterDriver *>(driver))
        meter->setNetObjectName(name);
}

std::string MultiChannelStripSupport::SurfacePrefix()
{
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetNamePrefix() : std::string();
}

int MultiChannelStripSupport::MainMixMode()
{
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? int(rack->GetMixerConfiguration().mMainMixMode) : 0;
}

int MultiChannelStripSupport::IntegerValue(const QObject *driver)
{
    const auto *button = qobject_cast<const cQtSignalSlotSwitchDriver *>(driver);
    return button != nullptr ? button->GetIntegerValue() : -1;
}

int MultiChannelStripSupport::GangNumber(const cChannel *channel)
{
    const auto *gangs = qobject_cast<const cGangingManager *>(
        cUIManagerHolder::Instance()->GetHeldObject(cUIManagerHolder::HELD_GANGING_MANAGER));
    if (channel == nullptr || gangs == nullptr)
        return 0;
    return int(gangs->GetGangNumberForChannel(channel->GetChannelStripKey()));
}

bool MultiChannelStripSupport::ConcernsMode(int before, int after, int mode)
{
    return before != after && (before == mode || after == mode);
}
