/*
 * Tracks which channels belong to each DCA through lists of switch drivers that run parallel to
 * mRelevantChannels: driver i of any DCA stands for channel i. Rebuild replaces the channels and
 * deletes the drivers together, which keeps the indexes matched, then emits ResyncRequired.
 * Drivers come back through CreateDriversOnDemand, which also links them. Their value changes are
 * traced back to a DCA and channel through mDriverPlaces, and a driver missing from that map is
 * ignored.
 */
#include "QVTQtGUIComponents/MultiChannelDCADriverHolder.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QTimer>

#include <string>

namespace MultiChannelDCADriverHolderDetail
{
constexpr UBYTE DRIVER_READ_REPORT_PERIOD = 50;
} // namespace MultiChannelDCADriverHolderDetail

cMultiChannelDCADriverHolder::cMultiChannelDCADriverHolder(QObject *parent)
    : QObject(parent),
      mBuilderWait(new cSystemBuilderIdleWait([this] { Rebuild(); }, "DCA members rebuilt anyway", true, this))
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Both connections are queued, so a rebuild starts from the event loop and not inside the code
    // that emits the signal.
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMultiChannelDCADriverHolder::MixerConfigurationChanged, Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cMultiChannelDCADriverHolder::InputConfigurationChanged, Qt::QueuedConnection);
    Reconstruct(false);
    // With this as context object, Qt drops the call if the holder is destroyed before the delay
    // has passed.
    QTimer::singleShot(ALL_DRIVERS_DELAY_MS, this, &cMultiChannelDCADriverHolder::CreateAllDrivers);
}

cMultiChannelDCADriverHolder::~cMultiChannelDCADriverHolder()
{
    DeleteAllDrivers();
}

void cMultiChannelDCADriverHolder::BuildRelevantChannels()
{
    // Cleared before the managers are checked: without them the list stays empty, and no drivers
    // are made.
    mRelevantChannels.clear();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *channels = holder->GetChannelManager();
    cRoutingManager *routing = holder->GetRoutingManager();
    if (channels == nullptr || routing == nullptr)
        return;
    // The order of types, and of channels within each, defines the channel index used by the
    // drivers, the signal and GetOnChannelList.
    for (eChannelStripType type : routing->GetRelevantChannelTypesDCA(DCA_CHANNEL))
        mRelevantChannels += channels->GetChannels(type);
}

void cMultiChannelDCADriverHolder::DeleteAllDrivers()
{
    // Held over the whole loop, so that message dispatch cannot run between the deletion of a
    // driver and the clearing of its list.
    cSyscallPollLocker lock;
    for (QList<cQtSignalSlotSwitchDriver *> &drivers : mDrivers)
    {
        qDeleteAll(drivers);
        drivers.clear();
    }
}

bool cMultiChannelDCADriverHolder::IsWaitingForBuilder() const
{
    return mBuilderWait->IsWaiting();
}

void cMultiChannelDCADriverHolder::Reconstruct(bool waitForBuilder)
{
    // The drivers made so far are on their way out: what they report from
    // now on is not passed on.
    mDriverPlaces.clear();
    // A link in progress must not meet a deleted driver.
    if (waitForBuilder)
        mBuilderWait->Request();
    else
        mBuilderWait->RunNow();
}

void cMultiChannelDCADriverHolder::Rebuild()
{
    BuildRelevantChannels();
    // Cleared a second time because CreateDriversOnDemand may have added places while the rebuild
    // was waiting. A stale address left here could later match a new driver allocated at the same
    // place.
    mDriverPlaces.clear();
    DeleteAllDrivers();
    // Comes last, so that a strip reading its members in response gets new drivers for the new
    // channels.
    emit ResyncRequired();
}

void cMultiChannelDCADriverHolder::MixerConfigurationChanged(bool ShowRecall)
{
    if (!ShowRecall)
        Reconstruct(true);
}

void cMultiChannelDCADriverHolder::InputConfigurationChanged()
{
    Reconstruct(true);
}

void cMultiChannelDCADriverHolder::CreateDriversOnDemand(int DCA)
{
    if (DCA < 0 || DCA >= NUMBER_OF_DCAS)
    {
        ERR_TRACE("DCANumber of range");
        return;
    }
    QList<cQtSignalSlotSwitchDriver *> &drivers = mDrivers[size_t(DCA)];
    // A filled list means the drivers exist; only a rebuild empties it again.
    if (!drivers.isEmpty())
        return;
    for (int index = 0; index < mRelevantChannels.size(); ++index)
    {
        const std::string name = QStringLiteral("MultiChannel DCA Member %1 %2").arg(DCA).arg(index).toStdString();
        cQtSignalSlotSwitchDriver *driver = nullptr;
        {
            // The lock covers the construction alone; connecting and bookkeeping happen outside
            // it.
            cSyscallPollLocker lock;
            driver = new cQtSignalSlotSwitchDriver(name.c_str(),
                                                   MultiChannelDCADriverHolderDetail::DRIVER_READ_REPORT_PERIOD, false);
        }
        // QOverload picks the slot with one bool, since the signal with four arguments has the
        // same name.
        connect(driver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                QOverload<bool>::of(&cMultiChannelDCADriverHolder::DriverValueChanged));
        drivers.append(driver);
        // Recorded before the drivers are linked, so that a value reported during linking already
        // finds its place.
        mDriverPlaces.insert(driver, qMakePair(DCA, index));
    }
    CreateDriverAssignments(DCA);
}

// Expects a DCA from 0 to 23, which CreateDriversOnDemand has checked before it calls.
void cMultiChannelDCADriverHolder::CreateDriverAssignments(int DCA)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *channels = holder->GetChannelManager();
    cRoutingManager *routing = holder->GetRoutingManager();
    if (channels == nullptr || routing == nullptr)
        return;
    const QList<cChannel *> &dcas = channels->GetDCAChannels();
    if (dcas.size() != NUMBER_OF_DCAS)
    {
        ERR_TRACE("Unexpected number of DCA channels");
        return;
    }
    const QList<cQtSignalSlotSwitchDriver *> &drivers = mDrivers[size_t(DCA)];
    // The loop below pairs both lists by index, so their sizes must agree.
    if (mRelevantChannels.size() != drivers.size())
    {
        ERR_TRACE("Relevant channels size does not match drivers");
        return;
    }
    const cChannel *dca = dcas.at(DCA);
    if (dca == nullptr)
    {
        ERR_TRACE("NULL DCA Channel");
        return;
    }
    // A pair without a membership switch keeps an unlinked driver.
    for (int index = 0; index < mRelevantChannels.size(); ++index)
        routing->LinkSendSwitch(*drivers.at(index), mRelevantChannels.at(index), dca, false);
}

void cMultiChannelDCADriverHolder::CreateAllDrivers()
{
    // DCAs whose strips have already asked are skipped inside the call. The timer fires once, so
    // after a later rebuild drivers are made on demand.
    for (int DCA = 0; DCA < NUMBER_OF_DCAS; ++DCA)
        CreateDriversOnDemand(DCA);
}

QList<cChannel *> cMultiChannelDCADriverHolder::GetOnChannelList(int DCA, QList<int> &indexes)
{
    indexes.clear();
    if (DCA < 0 || DCA >= NUMBER_OF_DCAS)
    {
        ERR_TRACE("DCANumber out of range");
        return {};
    }
    CreateDriversOnDemand(DCA);
    QList<cChannel *> members;
    const QList<cQtSignalSlotSwitchDriver *> &drivers = mDrivers[size_t(DCA)];
    // The two results stay parallel: with switches 2 and 5 on, indexes holds 2 and 5, and members
    // holds those two channels in the same order.
    for (int index = 0; index < drivers.size() && index < mRelevantChannels.size(); ++index)
    {
        if (drivers.at(index)->GetValue())
        {
            members.append(mRelevantChannels.at(index));
            indexes.append(index);
        }
    }
    return members;
}

void cMultiChannelDCADriverHolder::DriverValueChanged(bool Value)
{
    // A driver dropped by a rebuild is no longer in the map.
    const auto place = mDriverPlaces.constFind(sender());
    if (place == mDriverPlaces.constEnd())
        return;
    const int index = place->second;
    // Four arguments select the signal, not this slot again. value() yields a null channel for an
    // index outside the list, where at() would assert.
    emit DriverValueChanged(place->first, mRelevantChannels.value(index), index, Value);
}
