/*
 * Mirrors one box position as a tree node whose life is a small state machine: DoesntExist hides
 * it, Exists shows a present box, and Existed keeps a lost box in view until it is dismissed.
 * Signals from the position's device status feed the link, power and audio sync lines directly,
 * while presence and firmware update states pass through PresentChanged and UpdateStateChanged.
 * Both end in UpdateStatuses, which decides the lines listed for the current state. During an
 * update a lost box does not change state at once; a single-shot timer gives it time to come back.
 */
#include "TouchScreen/Forms/Home/PXSystemNode.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/OptionCards/StrondDeviceStatus.h"
#include "QVTCommon/TouchScreen/OptionCards/TouchScreenStrondStatusManager.h"
#include "QVTCommon/TouchScreen/StrondUtils.h"

#include <QStringList>
#include <QTimer>

namespace PXSystemNodeDetail
{
// Unit types as GetUnitType returns them; they choose the status lines and the layout of the
// description.
constexpr ULONG PX40 = 0;
constexpr ULONG PX240 = 1;
constexpr ULONG PX260_W = 2;
constexpr ULONG PX036 = 5;
constexpr ULONG PX66 = 9;

// The leading newline gives a blank line before the mode once the description's lines are joined.
QString ModeText(bool thru)
{
    return thru ? QStringLiteral("\nMode: Cascade") : QStringLiteral("\nMode: Redundant");
}
} // namespace PXSystemNodeDetail

cPXSystemNode::cPXSystemNode(cTouchScreenStrondStatusManager *manager, UBYTE position, QObject *parent)
    : cSystemNode(parent), mManager(manager), mPosition(position)
{
    mLinkStatus = new cStatus(QStringLiteral("Link"), QStringLiteral("A"), QStringLiteral("B"), SCREEN_STATE_NOTHING,
                              this, QStringLiteral("down"), QStringLiteral("active"), true, true);
    mPowerStatus = new cStatus(QStringLiteral("Power"), QStringLiteral("1"), QStringLiteral("2"), SCREEN_STATE_NOTHING,
                               this, QStringLiteral("offline"), QStringLiteral("online"), true, true);
    mAudioSyncStatus = new cStatus(QStringLiteral("Audio Sync Lock"), cStatus::DEVICE_YET_TO_SYNC, SCREEN_STATE_NOTHING,
                                   this, QStringLiteral("lost"), QStringLiteral("recovered"), false);
    mUpdatingStatus = new cStatus(QStringLiteral("Updating...  "), SCREEN_STATE_NOTHING, this);
    mDeviceStatus = new cStatus(QStringLiteral("Device"), SCREEN_STATE_NOTHING, this, QStringLiteral("disconnected"),
                                QStringLiteral("reconnected"), true);
    mFirmwareUpdated = new cStatus(QStringLiteral("Firmware Updated"), cStatus::DEVICE_OK, SCREEN_STATE_NOTHING, this);
    mUpdateFailed =
        new cStatus(QStringLiteral("Firmware update failed"), cStatus::DEVICE_ERROR, SCREEN_STATE_NOTHING, this);
    mReconnectTimer = new QTimer(this);
    mReconnectTimer->setSingleShot(true);
    mReconnectTimer->setInterval(RECONNECT_MS);
    // Set before the connection below, so this first value raises no visibleChanged from here; the
    // node starts hidden.
    setExistance(DoesntExist);
    connect(this, &cSystemNode::existanceChanged, this, &cSystemNode::visibleChanged);
    connect(mReconnectTimer, &QTimer::timeout, this, &cPXSystemNode::DidntReconnectAfterUpdate);

    cStrondDeviceStatus *device = GetDeviceStatus();
    if (device == nullptr)
    {
        // Without the position's status object the node stays absent.
        ERR_TRACE("No remote I/O status for position %d: the box stays hidden", int(position));
        setName(StrondUtils::GetPXUnitTypeString(eAudioRackProductType(GetUnitType())));
        return;
    }
    // The name and subtitle are set before their change signals are connected at the end, so the
    // constructor finishes with its own call to UpdateDiagnostics.
    setName(StrondUtils::GetPXUnitTypeString(eAudioRackProductType(GetUnitType())));
    setSubtitle(device->GetAlias());
    connect(device, &cStrondDeviceStatus::PresentChanged, this, &cPXSystemNode::PresentChanged);
    connect(device, &cStrondDeviceStatus::BoardIdChanged, this, &cPXSystemNode::BoardIdChanged);
    connect(device, &cStrondDeviceStatus::UpdateStateChanged, this, &cPXSystemNode::UpdateStateChanged);
    connect(device, &cStrondDeviceStatus::LockedChanged, mAudioSyncStatus, &cStatus::setStatusAFromBool);
    connect(device, &cStrondDeviceStatus::PSU1GoodChanged, mPowerStatus, &cStatus::setStatusAFromBool);
    connect(device, &cStrondDeviceStatus::PSU2GoodChanged, mPowerStatus, &cStatus::setStatusBFromBool);
    connect(device, &cStrondDeviceStatus::LinkAChanged, mLinkStatus, &cStatus::setStatusAFromBool);
    connect(device, &cStrondDeviceStatus::LinkBChanged, mLinkStatus, &cStatus::setStatusBFromBool);
    connect(device, &cStrondDeviceStatus::IOCardsChanged, this, &cPXSystemNode::IOCardsChanged);
    connect(device, &cStrondDeviceStatus::ThruModeChanged, this, &cPXSystemNode::ThruModeChanged);
    connect(device, &cStrondDeviceStatus::AdditionalStatusChanged, this, &cPXSystemNode::AdditionalStatusChanged);
    connect(device, &cStrondDeviceStatus::AliasChanged, this, &cPXSystemNode::AliasChanged);
    // The signals above carry changes only, so the current state is copied by hand from here on.
    UpdateStatuses();
    mAudioSyncStatus->setStatusAFromBool(device->IsLocked());
    mPowerStatus->setStatusAFromBool(device->IsPSU1Good());
    mPowerStatus->setStatusBFromBool(device->IsPSU2Good());
    mLinkStatus->setStatusAFromBool(device->IsLinkAUp());
    mLinkStatus->setStatusBFromBool(device->IsLinkBUp());
    UpdateDescription();
    // Runs after the sides are filled in: for a box that is already present it moves the node to
    // Exists, and ResetStatuses on the way turns sides ranked above DEVICE_OK back to unknown or
    // yet to sync.
    PresentChanged(device->IsPresent());
    connect(this, &cSystemNode::nameChanged, this, &cPXSystemNode::UpdateDiagnostics);
    connect(this, &cSystemNode::subtitleChanged, this, &cPXSystemNode::UpdateDiagnostics);
    UpdateDiagnostics();
}

// Null without a manager, or when the manager has no object for the position; callers test for it.
cStrondDeviceStatus *cPXSystemNode::GetDeviceStatus() const
{
    return mManager != nullptr ? mManager->GetDeviceStatusObject(mPosition) : nullptr;
}

// The type comes from the manager by position, not from the device status, so it can be asked
// without a status object. Without a manager it is PRODUCT_NONE.
ULONG cPXSystemNode::GetUnitType() const
{
    return mManager != nullptr ? mManager->GetAudioRackProductTypeShown(mPosition)
                               : ULONG(cStrondStatusManager::PRODUCT_NONE);
}

// Brings the listed lines and the name in step with the update flag, the presence and the unit
// type. It is called after each change of those, so it must give the same result when run again
// with nothing changed. While an update runs the three hardware lines are off and the name stays
// as it was.
void cPXSystemNode::UpdateStatuses()
{
    if (mUpdating)
    {
        RemoveStatus(mLinkStatus);
        RemoveStatus(mPowerStatus);
        RemoveStatus(mAudioSyncStatus);
    }
    else
    {
        const cStrondDeviceStatus *device = GetDeviceStatus();
        // A node in the Existed state is still visible, so its name says that the box is gone.
        setName(device != nullptr && device->IsPresent()
                    ? StrondUtils::GetPXUnitTypeString(eAudioRackProductType(GetUnitType()))
                    : QStringLiteral("Disconnected"));
        AddStatus(mLinkStatus);
        // Other unit types have no power line, though their supply signals still update the
        // unlisted status.
        if (GetUnitType() == PXSystemNodeDetail::PX40)
        {
            AddStatus(mPowerStatus);
            RemoveStatus(mAudioSyncStatus);
        }
        else
            RemoveStatus(mPowerStatus);
        AddStatus(mAudioSyncStatus);
    }
    // The first box on a port has no chained parent and its link counts as redundant; a box
    // cascaded behind another has one and its link does not.
    mLinkStatus->setHasRedundant(GetChainedParent() == nullptr);
}

// Puts the box's name and alias before the link and power event texts, so that events from several
// boxes can be told apart. It runs again whenever either changes.
void cPXSystemNode::UpdateDiagnostics()
{
    const QString prefix = QStringLiteral("%1 %2").arg(GetName(), GetSubtitle());
    mLinkStatus->setEventPrepend(prefix);
    mPowerStatus->setEventPrepend(prefix);
}

// Forgets old trouble when a box appears. Only sides ranked above DEVICE_OK are touched, so a side
// that is already good stays good; the link and power sides become unknown and audio sync becomes
// yet to sync. The node's messages go too.
void cPXSystemNode::ResetStatuses()
{
    for (cStatus *status : {mLinkStatus, mPowerStatus})
    {
        if (status->GetStatusA() > cStatus::DEVICE_OK)
            status->setStatusA(cStatus::DEVICE_UNKNOWN_REDUNDANT);
        if (status->GetStatusB() > cStatus::DEVICE_OK)
            status->setStatusB(cStatus::DEVICE_UNKNOWN_REDUNDANT);
    }
    if (mAudioSyncStatus->GetStatusA() > cStatus::DEVICE_OK)
        mAudioSyncStatus->setStatusA(cStatus::DEVICE_YET_TO_SYNC);
    clearMessages();
}

// Moves the node between its three states; a report that fits no transition, such as absent while
// DoesntExist, changes no state. UpdateStatuses runs in either case, since the name depends on the
// presence as well.
void cPXSystemNode::PresentChanged(bool present)
{
    switch (GetExistance())
    {
    case DoesntExist:
        if (present)
        {
            TRACE("DoesntExist -> Exists");
            mDeviceStatus->setStatusAFromBool(true);
            ResetStatuses();
            setExistance(Exists);
        }
        break;
    case Exists:
        if (present)
        {
            // The box came back within the waiting time of an update, so the node never left
            // Exists and nothing is reset.
            if (mReconnectTimer->isActive())
            {
                TRACE("Stopping timer");
                mReconnectTimer->stop();
            }
        }
        else if (mUpdating)
        {
            TRACE("Starting timer");
            // Absence during an update is not yet a loss: the node stays at Exists for
            // RECONNECT_MS, 6 seconds, and a further absent report starts the wait again.
            // DidntReconnectAfterUpdate settles the matter if the timer runs out.
            mReconnectTimer->start();
        }
        else
        {
            TRACE("Exists -> Existed");
            mDeviceStatus->setStatusAFromBool(false);
            setExistance(Existed);
        }
        break;
    case Existed:
        if (present)
        {
            TRACE("Existed -> Exists");
            // The reset clears the node's messages, so it comes before the device status turns
            // good; the first appearance above uses the opposite order.
            ResetStatuses();
            mDeviceStatus->setStatusAFromBool(true);
            setExistance(Exists);
        }
        break;
    }
    UpdateStatuses();
}

void cPXSystemNode::BoardIdChanged()
{
    UpdateStatuses();
    UpdateDescription();
}

// Follows the firmware update by number: 0 is none, 1 and 2 both mean running, 3 complete and 4
// failed. Complete and failed leave a message and clear the flag, but only 0 takes the updating
// line off. An unknown number changes nothing, and the lines are refreshed all the same.
void cPXSystemNode::UpdateStateChanged(int state)
{
    TRACE("void cPXSystemNode::UpdateStateChanged(eUpdateState)");
    switch (state)
    {
    case 0:
        TRACE("FIRMWARE_UPDATE_NONE");
        RemoveStatus(mUpdatingStatus);
        mUpdating = false;
        break;
    case 1:
    case 2:
        TRACE("FIRMWARE_UPDATE_STARTED");
        mUpdatingStatus->setStatusA(cStatus::DEVICE_UPDATING);
        AddStatus(mUpdatingStatus);
        mUpdating = true;
        break;
    case 3:
        TRACE("FIRMWARE_UPDATE_COMPLETE");
        AddMessage(mFirmwareUpdated);
        mUpdating = false;
        break;
    case 4:
        TRACE("FIRMWARE_UPDATE_FAILED");
        AddMessage(mUpdateFailed);
        mUpdating = false;
        break;
    default: break;
    }
    UpdateStatuses();
}

void cPXSystemNode::DidntReconnectAfterUpdate()
{
    // The update flag must be cleared first: with it still set, PresentChanged would take the
    // absence as part of the update and start the timer again instead of moving the node to
    // Existed.
    UpdateStateChanged(0);
    const cStrondDeviceStatus *device = GetDeviceStatus();
    const bool present = device != nullptr && device->IsPresent();
    PresentChanged(present);
    // PresentChanged has just made the lost box Existed, the state that the dismissal requires.
    if (!present)
        dismissDisconnectedNode();
}

// Hides a lost box and then the lost boxes chained behind it, stopping at the first node that is
// not Existed. If both boxes of a pair are lost, dismissing the first hides both. If only the
// cascaded one is lost, it is hidden and the box before it has its B link side set to unknown.
void cPXSystemNode::dismissDisconnectedNode()
{
    cSystemNode *node = this;
    while (node != nullptr && node->GetExistance() == Existed)
    {
        node->clearMessages();
        node->setExistance(DoesntExist);
        if (node->GetChainedChild() != nullptr)
        {
            node = node->GetChainedChild();
            continue;
        }
        if (auto *parent = qobject_cast<cPXSystemNode *>(node->GetChainedParent()))
            if (parent->GetExistance() != DoesntExist)
                parent->dismissCascadeLink();
        break;
    }
}

void cPXSystemNode::dismissCascadeLink()
{
    mLinkStatus->setStatusB(cStatus::DEVICE_UNKNOWN_REDUNDANT);
}

void cPXSystemNode::IOCardsChanged()
{
    UpdateDescription();
}

void cPXSystemNode::ThruModeChanged()
{
    UpdateDescription();
}

void cPXSystemNode::AdditionalStatusChanged()
{
    UpdateDescription();
}

void cPXSystemNode::AliasChanged()
{
    if (const cStrondDeviceStatus *device = GetDeviceStatus())
        setSubtitle(device->GetAlias());
}

// Writes the description anew from the device status each time, in a form chosen by unit type.
// Without a status object the old text stays.
void cPXSystemNode::UpdateDescription()
{
    using namespace PXSystemNodeDetail;
    const cStrondDeviceStatus *device = GetDeviceStatus();
    if (device == nullptr)
        return;
    const ULONG type = GetUnitType();
    QStringList lines;
    if (type == PX240 || type == PX260_W)
        lines << ModeText(device->IsThruMode());
    else if (type == PX036)
    {
        // Bits 0 and 1 index the sample rate, so the index stays within the four entries; bit 2 is
        // switch 1 and bit 3 is switch 2. A status of 6 gives AES Out, Line Out and 48k.
        const UBYTE status = device->GetAdditionalStatus();
        const char *const rates[] = {"Sample Rate: 96k", "Sample Rate: 88.2k", "Sample Rate: 48k",
                                     "Sample Rate: 44.1k"};
        lines << QStringLiteral("Switch 1 Status: %1").arg((status & 4) != 0 ? "AES Out" : "Line Out")
              << QStringLiteral("Switch 2 Status: %1").arg((status & 8) != 0 ? "AES Out" : "Line Out")
              << QString::fromLatin1(rates[status & 3]) << ModeText(device->IsThruMode());
    }
    else if (type == PX66)
        lines << QStringLiteral("\n");
    else
    {
        // Slots are numbered from 1 for the reader. The empty last entry ends the text with a
        // newline; with no cards at all the description is empty.
        const QList<UBYTE> cards = device->GetIOCards();
        for (int slot = 0; slot < cards.size(); ++slot)
            lines
                << QStringLiteral("Slot %1: %2").arg(slot + 1).arg(StrondUtils::GetStrondCardDescription(cards[slot]));
        lines << QString();
    }
    setDescription(lines.join(QStringLiteral("\n")));
}
