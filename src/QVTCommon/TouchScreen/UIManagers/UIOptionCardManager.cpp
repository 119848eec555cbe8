/*
 * Turns card-id reports into one card model per slot and keeps the sockets in step with it.
 * EntrypointMessage splits a report into queued signals, so OptionCardIDReceived runs later from
 * the event loop, where it swaps the model, sizes the sockets and announces the slot. A model's
 * transmit-format signal takes a second queued path, which ends in a resync of the remote boxes or
 * in RefreshSockets. The queries read the two arrays that OptionCardIDReceived fills.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/TouchScreen/OptionCards/PortBPlusDanteOptionCard.h"
#include "QVTCommon/TouchScreen/OptionCards/ZELOptionCard.h"
#include "QVTCommon/TouchScreen/OptionCards/ZorvaneOptionCard.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QByteArray>

const char *const cUIOptionCardManager::OBJECT_NAME = "UI Option Card Manager";

namespace UIOptionCardManagerDetail
{
// Selects the C++ class that MakeCard builds, independently of the card type the model reports: id
// 11 has a Dante type but is a plain card, while id 32 gets the Dante class.
enum eCardClass
{
    PLAIN,
    ZEL,
    ZORVANE,
    DANTE
};

struct sCardKind
{
    eCardClass mClass;
    eOptionCardType mType;
};

// The model of a card id; ids the table does not name are a plain type-0
// card.
sCardKind KindOf(UBYTE cardId)
{
    // Several ids may share one result, as 14 and 15 do, so the type cannot be turned back into an
    // id; code that needs the exact card must compare ids.
    switch (cardId)
    {
    case 2: return {PLAIN, OPTION_CARD_ETHERSOUND};
    case 3: return {ZEL, OPTION_CARD_ZEL};
    case 4: return {PLAIN, OPTION_CARD_MADI};
    case 6: return {PLAIN, OPTION_CARD_MMO};
    case 8: return {PLAIN, OPTION_CARD_ETHERSOUND};
    case 11: return {PLAIN, OPTION_CARD_DANTE};
    case 14:
    case 15: return {PLAIN, OPTION_CARD_WAVES};
    case 17: return {ZORVANE, OPTION_CARD_ZORVANE};
    case 18: return {PLAIN, OPTION_CARD_WAVES_V3};
    case 25: return {ZORVANE, OPTION_CARD_OSTRENA};
    case 26: return {PLAIN, OPTION_CARD_ORVALIS};
    case 27: return {PLAIN, OPTION_CARD_PX_LINK};
    case 28: return {PLAIN, OPTION_CARD_AES_XLR_10_OUT};
    case 29: return {PLAIN, OPTION_CARD_AES_XLR_2_IN_8_OUT};
    case 30: return {PLAIN, OPTION_CARD_AES_XLR_4_IN_6_OUT};
    case 31: return {PLAIN, OPTION_CARD_AES_XLR_6_IN_4_OUT};
    case 32:
    case 36:
    case 40:
    case 44: return {DANTE, OPTION_CARD_DANTE_128};
    case 34:
    case 38:
    case 42:
    case 45: return {DANTE, OPTION_CARD_DANTE_64};
    default: return {PLAIN, OPTION_CARD_NONE};
    }
}

// Slots count from 0 and the names from 1, so slot 3 gives "Port 4". The result owns the
// characters: a pointer from constData() on the temporary lasts only to the end of the full
// expression, which covers the constructor calls in MakeCard.
QByteArray CardName(const char *format, UBYTE slot) { return QString::asprintf(format, int(slot) + 1).toLatin1(); }
} // namespace UIOptionCardManagerDetail

cUIOptionCardManager::cUIOptionCardManager(const std::string &rackPrefix, const std::string &surfacePrefix,
                                           const char *name)
    : QObject(nullptr), cNetObject(name, NUMBER_OF_PARAMETERS), mRackPrefix(rackPrefix), mSurfacePrefix(surfacePrefix)
{
    setObjectName(QString::fromLatin1(name));
    qRegisterMetaType<UBYTE>("UBYTE");
    connect(this, &cUIOptionCardManager::PrivateReportOptionCardIDReceived, this,
            &cUIOptionCardManager::OptionCardIDReceived, Qt::QueuedConnection);
    connect(this, &cUIOptionCardManager::NotifyZorvaneOptionCardTxFormatChanged, this,
            &cUIOptionCardManager::ZorvaneOptionCardTxFormatChanged, Qt::QueuedConnection);
    // The links are requested after the signals are connected, so a report finds its receiver in
    // place. Both units report into the same parameter, and the slot number in each entry tells
    // them apart.
    RequestParameterLink(mRackPrefix + OptionCardProtocol::RACK_DISCOVERY_NAME, OptionCardProtocol::P_CARD_IDS,
                         cNetObject::GetName(), P_CARD_IDS, true, false);
    RequestParameterLink(mSurfacePrefix + OptionCardProtocol::SURFACE_DISCOVERY_NAME, OptionCardProtocol::P_CARD_IDS,
                         cNetObject::GetName(), P_CARD_IDS, true, false);
}

cUIOptionCardManager::~cUIOptionCardManager()
{
    // Covers the models still in the slots; a replaced one has already been handed to deleteLater.
    // The QPointer reads null if a model was destroyed elsewhere.
    for (QPointer<cOptionCard> &card : mCards)
        sNetObjectDeleter()(card.data());
}

void cUIOptionCardManager::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != P_CARD_IDS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Option card report without its entry count");
        return;
    }
    const int claimed = message.GetDataBufferUBYTE(0);
    // The layout is a count byte followed by pairs of slot and card id. A length of 6 gives (6 -
    // 1) / 2 = 2 whole pairs, and the odd last byte is ignored.
    const int present = (message.GetLength() - 1) / 2;
    if (present < claimed)
        ERR_TRACE("Option card report claims %d entries, carries %d", claimed, present);
    // Bounded by both numbers: with 5 claimed and 3 present, the 3 are still delivered after the
    // trace. Pairs beyond the claimed count are left unread.
    for (int n = 0; n < claimed && n < present; ++n)
        emit PrivateReportOptionCardIDReceived(message.GetDataBufferUBYTE(1 + 2 * n),
                                               message.GetDataBufferUBYTE(2 + 2 * n));
}

// Returns a new model that the caller must store and later delete; the caller holds the dispatch
// lock. The three special classes are also linked to the unit that PrefixOf names for the slot,
// the rack for slot 2 and the surface for slot 3, while a plain card gets no such links.
cOptionCard *cUIOptionCardManager::MakeCard(UBYTE slot, UBYTE cardId) const
{
    using namespace UIOptionCardManagerDetail;
    const sCardKind kind = KindOf(cardId);
    switch (kind.mClass)
    {
    case ZEL:
    {
        auto *card = new cZELOptionCard(cardId, slot, CardName("ZEL Option Card, Port %d", slot).constData());
        card->CreateStaticAssignments(PrefixOf(slot));
        return card;
    }
    case ZORVANE:
    {
        auto *card = new cZorvaneOptionCard(kind.mType, cardId, slot,
                                            CardName("Zorvane Option Card, Port %d", slot).constData());
        card->CreateStaticAssignments(PrefixOf(slot));
        return card;
    }
    case DANTE:
    {
        auto *card = new cPortBPlusDanteOptionCard(kind.mType, cardId, slot,
                                                   CardName("Dante Option Card, Port %d", slot).constData());
        card->CreateStaticAssignments(PrefixOf(slot));
        return card;
    }
    case PLAIN: break;
    }
    // Known plain cards and unknown ids share this form of name, so the type and the id are what
    // tell them apart.
    return new cOptionCard(kind.mType, cardId, CardName("No Option Card, Port %d", slot).constData());
}

void cUIOptionCardManager::OptionCardIDReceived(UBYTE Port, UBYTE OptionCardID)
{
    if (Port >= NUMBER_OF_SLOTS)
    {
        ERR_TRACE("Port out of range");
        return;
    }
    mCardIDs[Port] = OptionCardID;
    cOptionCard *card = mCards[Port].data();
    // A repeated id keeps the existing model and whatever holds it, but the sockets are still
    // sized and the slot announced again below. The first report for a slot makes a model even
    // when the id is 0.
    if (card == nullptr || card->GetCardID() != OptionCardID)
    {
        cSyscallPollLocker lock;
        cOptionCard *old = card;
        // The old model gives up its name first: the new one of the same
        // name would otherwise be refused.
        LeaveRouter(old);
        card = MakeCard(Port, OptionCardID);
        mCards[Port] = card;
        // The lambda captures the slot, not the card, and its signal is queued, so the handler
        // runs after the card's own signal has returned and looks up whichever model the slot
        // holds by then.
        if (auto *zorvane = qobject_cast<cZorvaneOptionCard *>(card))
            connect(zorvane, &cZorvaneOptionCard::ZorvaneTxFormatChanged, this,
                    [this, Port](eZorvaneTxFormat) { emit NotifyZorvaneOptionCardTxFormatChanged(Port); });
        if (old != nullptr)
        {
            // The old model lives on until the event loop deletes it; without the disconnect its
            // format changes would still be reported for this slot.
            old->disconnect(this);
            old->deleteLater();
        }
    }
    if (OptionCardID != PX_LINK_CARD_ID)
        if (cSocketManager *sockets = cUIManagerHolder::Instance()->GetSocketManager())
            sockets->SetIOPortSizeAndAES(Port, card->GetMaximumSupportedInputChannels(),
                                         card->GetMaximumSupportedOutputChannels(), 0, card->IsAES());
    emit PortBCardIDDiscovered(Port);
}

void cUIOptionCardManager::ZorvaneOptionCardTxFormatChanged(UBYTE Port)
{
    if (Port >= NUMBER_OF_SLOTS)
    {
        ERR_TRACE("Port out of range");
        return;
    }
    const cOptionCard *card = mCards[Port].data();
    // The resync is tried only for a Strond card and only when a callback is set. If it returns
    // false, the sockets are refreshed as for other cards.
    if (card != nullptr && card->IsStrond() && mExpanderResync && mExpanderResync(Port))
        return;
    RefreshSockets(Port);
}

void cUIOptionCardManager::RefreshSockets(UBYTE slot) const
{
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (proxies == nullptr)
        return;
    const cSocket::eSocketLocation location = cSocket::IOPortToLocation(slot);
    for (const cSocketProxyList *list : {proxies->GetInputSockets(location), proxies->GetOutputSockets(location)})
    {
        // Inputs and outputs are checked separately, so a missing list of one does not keep the
        // other from its refresh.
        if (list == nullptr)
            continue;
        for (auto it = list->constBegin(); it != list->constEnd(); ++it)
        {
            cSocketProxy *proxy = it->get();
            proxy->setExists(true);
            // Emitted with the current value whether or not it changed, so that whatever listens
            // to the proxy reads it afresh.
            emit proxy->IsStrondSocketChanged(proxy->IsStrondSocket());
        }
    }
}

cOptionCard *cUIOptionCardManager::GetOptionCard(UBYTE slot) const
{
    return slot < NUMBER_OF_SLOTS ? mCards[slot].data() : nullptr;
}

UBYTE cUIOptionCardManager::GetOptionCardID(UBYTE slot) const
{
    // The ids start at 0, so 0 also stands for a slot that has not reported yet.
    return slot < NUMBER_OF_SLOTS ? mCardIDs[slot] : UBYTE(0);
}

eOptionCardType cUIOptionCardManager::GetOptionCardType(UBYTE slot) const
{
    const cOptionCard *card = GetOptionCard(slot);
    // A model made for an unknown id has this type too, so the result does not tell an empty slot
    // from an unknown card; GetOptionCard does.
    return card != nullptr ? card->GetType() : OPTION_CARD_NONE;
}

cZELOptionCard *cUIOptionCardManager::GetZELOptionCard(UBYTE slot) const
{
    cOptionCard *card = GetOptionCard(slot);
    if (card == nullptr || card->GetType() != OPTION_CARD_ZEL)
    {
        ERR_TRACE("Option card is not ZEL");
        return nullptr;
    }
    return qobject_cast<cZELOptionCard *>(card);
}
