/*
 * Keeps two lists in step, the candidate channels and one switch driver for each, where equal
 * indexes form a pair. Reconstruct builds both and runs again, through queued connections, when
 * the mixer or input configuration changes. Links need three things, a strip index, names on the
 * drivers and a monitor channel, which can arrive in any order because each setter tries to link
 * and CreateAssignments returns while one is lacking. Drivers are created and deleted under the
 * syscall poll lock, and QML is told of a changed list before the old drivers are deleted.
 */
#include "TouchScreen/Forms/Processing/Overview/MultiChannelMonitorStripBackEnd.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripSupport.h"


namespace MultiChannelMonitorStripBackEndDetail
{
// How often a member switch reports its value back.
constexpr UBYTE READ_REPORT_PERIOD = 50;

// Supplies just a count and an element function, so QML can read the list but not append to it or
// clear it. The property points at the live member list, which must outlive it.
template <class T> QQmlListProperty<T> ReadOnlyList(QObject *owner, QList<T *> *list)
{
    return QQmlListProperty<T>(
        owner, list, [](QQmlListProperty<T> *property) { return static_cast<QList<T *> *>(property->data)->size(); },
        [](QQmlListProperty<T> *property, int index) {
            const QList<T *> &items = *static_cast<QList<T *> *>(property->data);
            // An index outside the list gives null, which covers a view still asking for an old
            // row after the list has shrunk.
            return index >= 0 && index < items.size() ? items.at(index) : nullptr;
        });
}
} // namespace MultiChannelMonitorStripBackEndDetail

cMultiChannelMonitorStripBackEnd::cMultiChannelMonitorStripBackEnd(QObject *parent) : QObject(parent)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMultiChannelMonitorStripBackEnd::MixerConfigurationChanged, Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cMultiChannelMonitorStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
    Reconstruct();
}

cMultiChannelMonitorStripBackEnd::~cMultiChannelMonitorStripBackEnd()
{
    // The copy lets the member list be emptied and reported first, so a binding that reads it on
    // the signal finds no driver that is about to be deleted.
    const QList<cQtSignalSlotSwitchDriver *> drivers = mDrivers;
    mDrivers.clear();
    emit driversChanged();
    // Their links go with their net objects.
    cSyscallPollLocker lock;
    qDeleteAll(drivers);
}

QQmlListProperty<cChannel> cMultiChannelMonitorStripBackEnd::GetRelevantChannelsProperty()
{
    return MultiChannelMonitorStripBackEndDetail::ReadOnlyList(this, &mRelevantChannels);
}

QQmlListProperty<cQtSignalSlotSwitchDriver> cMultiChannelMonitorStripBackEnd::GetDriversProperty()
{
    return MultiChannelMonitorStripBackEndDetail::ReadOnlyList(this, &mDrivers);
}

void cMultiChannelMonitorStripBackEnd::setStripIndex(int index)
{
    if (!MultiChannelStripSupport::TakeFirstStripIndex(mStripIndex, index))
        return;
    // Names have to come before links, because CreateAssignments does nothing until the names are
    // given.
    SetDriverNetObjectNames();
    CreateAssignments(false);
    emit stripIndexChanged();
}

void cMultiChannelMonitorStripBackEnd::setMonitorChannel(cChannel *channel)
{
    if (channel == mChannel)
        return;
    // The old links are removed while mChannel still points at the old monitor, since removal
    // needs both ends of each send. With a null channel the second call returns without linking.
    CreateAssignments(true);
    mChannel = channel != nullptr && channel->IsMonitor() ? channel : nullptr;
    CreateAssignments(false);
    emit monitorChannelChanged();
}

void cMultiChannelMonitorStripBackEnd::MixerConfigurationChanged()
{
    Reconstruct();
}

void cMultiChannelMonitorStripBackEnd::InputConfigurationChanged()
{
    Reconstruct();
}

void cMultiChannelMonitorStripBackEnd::Reconstruct()
{
    mRelevantChannels.clear();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *channels = holder->GetChannelManager();
    cRoutingManager *routing = holder->GetRoutingManager();
    // If either manager is absent the list stays empty, and the strip then has no drivers either.
    if (channels != nullptr && routing != nullptr)
        for (eChannelStripType type : routing->GetRelevantChannelTypesDCA(MONO_WEDGE_CHANNEL))
            mRelevantChannels += channels->GetChannels(type);
    // The old drivers stay alive in this copy until both change signals are out, so QML can let go
    // of them before they are deleted.
    const QList<cQtSignalSlotSwitchDriver *> old = mDrivers;
    mDrivers.clear();
    {
        cSyscallPollLocker lock;
        for (int index = 0; index < mRelevantChannels.size(); ++index)
            mDrivers.append(new cQtSignalSlotSwitchDriver(
                nullptr, MultiChannelMonitorStripBackEndDetail::READ_REPORT_PERIOD, true));
    }
    emit relevantChannelsChanged();
    emit driversChanged();
    {
        cSyscallPollLocker lock;
        qDeleteAll(old);
    }
    // Both flags describe the drivers just deleted. Left true, they would make the next two calls
    // return early and leave the new drivers unnamed and unlinked.
    mNamesGiven = false;
    SetDriverNetObjectNames();
    mLinksMade = false;
    CreateAssignments(false);
}

void cMultiChannelMonitorStripBackEnd::SetDriverNetObjectNames()
{
    if (mStripIndex == -1 || mNamesGiven)
        return;
    // The name ends in the strip index and the driver's place in the list: the sixth driver of
    // strip 3 ends in "3 5". The order of the channel list thus decides which name a channel's
    // switch gets.
    for (int index = 0; index < mDrivers.size(); ++index)
        mDrivers.at(index)->setNetObjectName(QStringLiteral("%1 %2 %3")
                                                 .arg(QLatin1String(MultiChannelStripProtocol::MONITOR_MEMBER))
                                                 .arg(mStripIndex)
                                                 .arg(index),
                                             true);
    mNamesGiven = true;
}

void cMultiChannelMonitorStripBackEnd::CreateAssignments(bool remove)
{
    // The last test blocks repeats: adding passes while no links are made, and removing passes
    // once they are. A second add in a row returns here.
    if (mChannel == nullptr || !mNamesGiven || remove != mLinksMade)
        return;
    if (mRelevantChannels.size() != mDrivers.size())
    {
        ERR_TRACE("Relevant channels size does not match drivers");
        return;
    }
    cRoutingManager *routing = cUIManagerHolder::Instance()->GetRoutingManager();
    if (routing == nullptr)
        return;
    // A pair without a send keeps an unlinked switch, off.
    for (int index = 0; index < mRelevantChannels.size(); ++index)
        routing->LinkSendSwitch(*mDrivers.at(index), mRelevantChannels.at(index), mChannel, remove);
    mLinksMade = !remove;
}
