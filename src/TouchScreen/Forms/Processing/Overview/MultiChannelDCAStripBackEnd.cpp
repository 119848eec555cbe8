/*
 * Keeps a list of a DCA's members for QML, and links two switch drivers to the surface's MCA
 * settings while a DCA is shown. Members arrive in two ways: ResyncOnList rebuilds the list from
 * the holder, and DriverValueChanged adds or removes a single one. The member list and
 * mMemberIndexes run in parallel and must change together. The strip index, the channel and the
 * drivers may be set in any order, because each setter retries the linking, which waits until all
 * are there.
 */
#include "TouchScreen/Forms/Processing/Overview/MultiChannelDCAStripBackEnd.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MCAActivationProtocol.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/MultiChannelDCADriverHolder.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripSupport.h"

#include <QQmlEngine>

#include <string>

namespace MultiChannelDCAStripBackEndDetail
{
// Joins word and position with a space: "X" and strip 3 give "X 3".
QString DriverName(const char *word, int strip)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(word)).arg(strip);
}

// Gives -1 for no channel; otherwise the strip number from the channel's key, which is what the
// holder's signals are compared with.
int DCANumber(const cChannel *channel)
{
    return channel != nullptr ? int(channel->GetChannelStripKey().mChannelStripNumber) : -1;
}
} // namespace MultiChannelDCAStripBackEndDetail

cMultiChannelDCAStripBackEnd::cMultiChannelDCAStripBackEnd(QObject *parent) : QObject(parent)
{
    mMembers = new QQmlObjectListModel<cChannel>(this);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    mHolder = holder != nullptr ? holder->GetHeld<cMultiChannelDCADriverHolder>(
                                      cUIManagerHolder::HELD_MULTI_CHANNEL_DCA_DRIVER_HOLDER)
                                : nullptr;
    // The member list already exists at this point, so QML gets a valid, empty list even without a
    // holder.
    if (mHolder == nullptr)
    {
        ERR_TRACE("Couldn't get driver holder");
        return;
    }
    // The signal is overloaded, so the wanted signature has to be spelled out.
    connect(mHolder.data(),
            qOverload<int, cChannel *, int, bool>(&cMultiChannelDCADriverHolder::DriverValueChanged), this,
            &cMultiChannelDCAStripBackEnd::DriverValueChanged);
    // Queued, so the list is rebuilt from the event loop and not in the middle of the holder's own
    // emission.
    connect(mHolder.data(), &cMultiChannelDCADriverHolder::ResyncRequired, this,
            &cMultiChannelDCAStripBackEnd::ResyncOnList, Qt::QueuedConnection);
}

cMultiChannelDCAStripBackEnd::~cMultiChannelDCAStripBackEnd()
{
    // The channels are the channel model's: the list lets go of them only.
    CreateLevelsAndMutesAssignment(true);
    mMembers->clear();
    mMemberIndexes.clear();
}

void cMultiChannelDCAStripBackEnd::setStripIndex(int index)
{
    if (!MultiChannelStripSupport::TakeFirstStripIndex(mStripIndex, index))
        return;
    // Names come before links, as a link is made under the driver's name.
    NameDrivers();
    CreateLevelsAndMutesAssignment(false);
    emit stripIndexChanged();
}

// Does nothing until the strip has its index. The index setter and ReplaceDriver both call it, so
// a driver set before the index gets its name later.
void cMultiChannelDCAStripBackEnd::NameDrivers()
{
    using namespace MultiChannelDCAStripBackEndDetail;
    if (mStripIndex == -1)
        return;
    if (mAllowMCA)
        MultiChannelStripSupport::NameDriver(mAllowMCA, DriverName(MultiChannelStripProtocol::DCA_ALLOW_MCA, mStripIndex));
    if (mForceOnMix)
        MultiChannelStripSupport::NameDriver(
            mForceOnMix, DriverName(MultiChannelStripProtocol::DCA_MCA_FORCE_ON_MIX, mStripIndex));
}

// Unlinks the old pair, swaps, names the new switch and links again. A null driver is accepted:
// the links are removed and stay away until a switch is set again.
bool cMultiChannelDCAStripBackEnd::ReplaceDriver(QPointer<cQtSignalSlotSwitchDriver> &held,
                                                 cQtSignalSlotSwitchDriver *driver)
{
    if (driver == held)
        return false;
    // The links go with the switch they were made for.
    CreateLevelsAndMutesAssignment(true);
    held = driver;
    NameDrivers();
    CreateLevelsAndMutesAssignment(false);
    return true;
}

void cMultiChannelDCAStripBackEnd::setAllowMcaDriver(cQtSignalSlotSwitchDriver *driver)
{
    if (ReplaceDriver(mAllowMCA, driver))
        emit allowMCADriverChanged();
}

void cMultiChannelDCAStripBackEnd::setMcaForceOnMixDriver(cQtSignalSlotSwitchDriver *driver)
{
    if (ReplaceDriver(mForceOnMix, driver))
        emit mcaForceOnMixDriverChanged();
}

void cMultiChannelDCAStripBackEnd::setDCAChannel(cChannel *channel)
{
    if (channel == mChannel)
        return;
    CreateLevelsAndMutesAssignment(true);
    // Other channel types are stored as null, which leaves the strip without links and members.
    mChannel = channel != nullptr && channel->IsDCA() ? channel : nullptr;
    CreateLevelsAndMutesAssignment(false);
    ResyncOnList();
    emit dcaChannelChanged();
}

void cMultiChannelDCAStripBackEnd::CreateLevelsAndMutesAssignment(bool remove)
{
    // Passes only a real change: removing when links are made, or making when none are. Making
    // twice or removing twice returns here, so callers need not check first.
    if (remove != mLinksMade)
        return;
    // Made only with the channel and both drivers; removed whatever is left
    // of them, with the names they were made with.
    if (!remove && (mChannel == nullptr || mAllowMCA == nullptr || mForceOnMix == nullptr || mStripIndex == -1))
        return;
    const std::string manager = MultiChannelStripSupport::SurfacePrefix() + MCAActivationProtocol::OBJECT_NAME;
    // A driver that has been destroyed reads as null and is skipped, so removal works with just
    // one of the two left.
    if (mAllowMCA)
        mAllowMCA->Link(manager.c_str(), MCAActivationProtocol::P_GLOBAL_ALLOW, remove, true, true);
    if (mForceOnMix)
        mForceOnMix->Link(manager.c_str(), MCAActivationProtocol::P_FORCE_ON_MIX, remove, true, true);
    // Set only after the calls, so an attempt that lacked a driver or the index can be repeated.
    mLinksMade = !remove;
}

// Stops the QML engine from collecting the channel, and takes away any parent, since a QObject
// deletes its children when it goes. Called after the channel is put in the list, so a parent set
// on the way in does not stay. The channel must not be null.
void cMultiChannelDCAStripBackEnd::KeepOutsideQml(cChannel *channel)
{
    QQmlEngine::setObjectOwnership(channel, QQmlEngine::CppOwnership);
    channel->setParent(nullptr);
}

void cMultiChannelDCAStripBackEnd::ResyncOnList()
{
    mMembers->clear();
    mMemberIndexes.clear();
    // Without a channel or holder both lists stay empty.
    if (mChannel == nullptr || mHolder == nullptr)
        return;
    QList<int> indexes;
    const QList<cChannel *> members =
        mHolder->GetOnChannelList(MultiChannelDCAStripBackEndDetail::DCANumber(mChannel), indexes);
    mMembers->append(members);
    for (cChannel *member : members)
        KeepOutsideQml(member);
    // The holder fills the indexes alongside the members, so row n of one belongs to row n of the
    // other; DriverValueChanged relies on that and on ascending order.
    mMemberIndexes = indexes;
}

void cMultiChannelDCAStripBackEnd::DriverValueChanged(int DCANumber, cChannel *RelevantChannel,
                                                      int RelevantChannelIndex, bool Value)
{
    if (mChannel == nullptr || RelevantChannel == nullptr ||
        MultiChannelDCAStripBackEndDetail::DCANumber(mChannel) != DCANumber)
        return;
    if (Value)
    {
        // Finds the row that keeps the indexes ascending. With 2, 5 and 9 present, 7 stops at 9
        // and goes into row 2; 12 runs to the end and goes into row 3; 5 is already there and
        // returns without a second entry.
        int row = 0;
        for (; row < mMemberIndexes.size(); ++row)
        {
            if (mMemberIndexes.at(row) == RelevantChannelIndex)
                return;
            if (mMemberIndexes.at(row) > RelevantChannelIndex)
                break;
        }
        mMembers->insert(row, RelevantChannel);
        mMemberIndexes.insert(row, RelevantChannelIndex);
        KeepOutsideQml(RelevantChannel);
        return;
    }
    // The row is looked up before the removal, as the channel cannot be found afterwards. A
    // channel that is no member gives -1, and the index list stays untouched.
    const int row = mMembers->toList().indexOf(RelevantChannel);
    mMembers->remove(RelevantChannel);
    if (row >= 0 && row < mMemberIndexes.size())
        mMemberIndexes.removeAt(row);
}
