#include "TouchScreen/Forms/Home/IOPortSystemNode.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"
#include "QVTCommon/TouchScreen/OptionCards/TouchScreenStrondStatusManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "TouchScreen/Forms/Home/PXSubsystemNode.h"

#include <QMetaObject>

#include <cstdio>

namespace IOPortSystemNodeDetail
{
namespace H = HomeScreenStatusProtocol;
constexpr UBYTE HUB_LINK_MODE_HUB = 2;

cUIOptionCardManager *Cards()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetOptionCardManager() : nullptr;
}
} // namespace IOPortSystemNodeDetail

cIOPortSystemNode::cIOPortSystemNode(UBYTE port, const char *netObjectName, cTouchScreenStrondStatusManager *manager,
                                     QObject *parent)
    : cNonPXSystemNode(QStringLiteral("I/O Port %1").arg(int(port) + 1),
                       cOptionCard::GetOptionCardName(eOptionCardType(0), 0), netObjectName, parent),
      mPort(port), mManager(manager)
{
    if (mManager != nullptr)
        connect(mManager, &cTouchScreenStrondStatusManager::HasPXHubsConnectedChanged, this,
                &cIOPortSystemNode::HubsChanged);
    if (cUIOptionCardManager *cards = IOPortSystemNodeDetail::Cards())
        connect(cards, &cUIOptionCardManager::PortBCardIDDiscovered, this, &cIOPortSystemNode::UpdateIOPortType);
    UpdateIOPortType(port);
}

void cIOPortSystemNode::UpdateIOPortType(UBYTE port)
{
    using namespace IOPortSystemNodeDetail;
    if (port != mPort)
        return;
    cUIOptionCardManager *cards = Cards();
    const int card = cards != nullptr ? int(cards->GetOptionCardType(mPort)) : 0;
    if (card == mCardType)
        return;
    mCardType = card;
    setSubtitle(cOptionCard::GetOptionCardName(eOptionCardType(card), 0));
    if (HasLink(card))
    {
        // The link line shows only while online; the links are queued once.
        if (mOnline)
            AddStatus(mLinkStatus);
        if (!mLinksQueued)
            CreateStatusAssignments(0);
        else if (card == CARD_OSTRENA && !mModeLinkQueued)
            QueueStatusLink(H::SOURCE_OSTRENA_MODE, H::M_OSTRENA_MODE, 0);
    }
    // The boxes behind a link card hang below the port once, however often
    // the card changes.
    if ((HasLink(card) || card == CARD_PX_LINK) && !mPairsBuilt)
    {
        for (UBYTE position = 0; position < PAIRS * 2; position += 2)
            cPXSubsystemNode::AddPair(*this, mManager, position);
        mPairsBuilt = true;
    }
    emit visibleChanged();
}

void cIOPortSystemNode::CreateStatusAssignments(UBYTE remove)
{
    using namespace IOPortSystemNodeDetail;
    QueueStatusLink(H::SOURCE_FIRST, H::M_LINK_A, remove);
    QueueStatusLink(H::SOURCE_SECOND, H::M_LINK_B, remove);
    QueueStatusLink(H::SOURCE_HUB_LINK_MODE, H::M_HUB_LINK_MODE, remove);
    // The mode switch is linked for an Ostrena card, and a removal takes it
    // only when it was queued.
    if (remove == 0 ? mCardType == CARD_OSTRENA : mModeLinkQueued)
        QueueStatusLink(H::SOURCE_OSTRENA_MODE, H::M_OSTRENA_MODE, remove);
    mLinksQueued = remove == 0;
}

void cIOPortSystemNode::QueueStatusLink(UWORD from, UWORD to, UBYTE remove)
{
    using namespace IOPortSystemNodeDetail;
    const std::string prefix =
        mPort < H::FIRST_SURFACE_IO_PORT ? cDiscovery::NamePrefix() : cSurfaceDiscovery::NamePrefix();
    char source[128];
    std::snprintf(source, sizeof source, OptionCardProtocol::ZORVANE_STATUS_NAME_FORMAT, prefix.c_str(), mPort + 1);
    {
        cSyscallPollLocker lock;
        RequestOptionalParameterLink(source, from, cNetObject::GetName(), to, 1, false, remove != 0);
    }
    if (from == H::SOURCE_OSTRENA_MODE)
        mModeLinkQueued = remove == 0;
}

void cIOPortSystemNode::SetEditorOffline(bool offline)
{
    mOnline = !offline;
    if (offline)
        RemoveStatus(mLinkStatus);
    else
    {
        if (HasLink(mCardType))
        {
            AddStatus(mLinkStatus);
            mLinkStatus->setStatusA(cStatus::DEVICE_UNKNOWN_REDUNDANT);
            mLinkStatus->setStatusB(cStatus::DEVICE_UNKNOWN_REDUNDANT);
        }
        ClearOwnMessages();
    }
    cSystemNode::SetEditorOffline(offline);
}

void cIOPortSystemNode::setOstrenaModeSwitch(eOstrenaModeSwitch mode)
{
    switch (mode)
    {
    case OSTRENA_MODE_ZORVANE:
        mLinkStatus->setName(QStringLiteral("Zorvane"));
        setDescription(QString());
        AddStatus(mLinkStatus);
        break;
    case OSTRENA_MODE_OSTRENA:
        mLinkStatus->setName(QStringLiteral("Ostrena"));
        setDescription(QString());
        AddStatus(mLinkStatus);
        break;
    case OSTRENA_MODE_CONVERT:
        setDescription(QStringLiteral("Ostrena convert"));
        RemoveStatus(mLinkStatus);
        break;
    default: break;
    }
}

void cIOPortSystemNode::HubsChanged()
{
    cUIOptionCardManager *cards = IOPortSystemNodeDetail::Cards();
    const cOptionCard *card = cards != nullptr ? cards->GetOptionCard(mPort) : nullptr;
    // No card in the port counts as not in Pellorn mode.
    UpdatePXHubPresence(card != nullptr && card->IsInPellornMode());
}

void cIOPortSystemNode::UpdatePXHubPresence(bool inPellornMode)
{
    const QString card = cOptionCard::GetOptionCardName(eOptionCardType(mCardType), 0);
    QString subtitle = card;
    if (inPellornMode && mManager != nullptr && mManager->HasWK36Connected())
        subtitle = QStringLiteral("%1 : WK3612").arg(card);
    else if (inPellornMode && mManager != nullptr && mManager->HasPXHubsConnected())
        subtitle = QStringLiteral("%1 : PX Hub").arg(card);
    QMetaObject::invokeMethod(this, "setSubtitle", Qt::QueuedConnection, Q_ARG(QString, subtitle));
}

void cIOPortSystemNode::QueueByte(const char *slot, const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: empty message on 0x%04x ignored", cNetObject::GetName(), unsigned(message.mMethod));
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (message.mMethod == HomeScreenStatusProtocol::M_HUB_LINK_MODE)
        QMetaObject::invokeMethod(this, slot, Qt::QueuedConnection,
                                  Q_ARG(bool, value == IOPortSystemNodeDetail::HUB_LINK_MODE_HUB));
    else
        QMetaObject::invokeMethod(this, slot, Qt::QueuedConnection,
                                  Q_ARG(eOstrenaModeSwitch, eOstrenaModeSwitch(value)));
}

void cIOPortSystemNode::EntrypointMessage(cJTNetMessage &message)
{
    namespace H = HomeScreenStatusProtocol;
    switch (message.mMethod)
    {
    case H::M_LINK_A: QueueBool(mLinkStatus, "setStatusAFromBool", message); return;
    case H::M_LINK_B: QueueBool(mLinkStatus, "setStatusBFromBool", message); return;
    case H::M_OSTRENA_MODE: QueueByte("setOstrenaModeSwitch", message); return;
    case H::M_HUB_LINK_MODE: QueueByte("UpdatePXHubPresence", message); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}
