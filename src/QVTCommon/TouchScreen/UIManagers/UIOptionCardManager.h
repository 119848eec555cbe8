// The user interface's model of the five I/O-port option-card slots, "UI
// Option Card Manager": slots 0 to 2 are the rack's I/O ports A to C, 3 and
// 4 the surface's I/O ports A and B (texts number them from 1). It learns
// each slot's card id from the rack's and the surface's option-card
// discovery objects, makes the card model of the right class, sizes the
// slot's sockets in the socket model and refreshes them when a link card's
// transmit format changes.
//
// Reports arrive on the dispatch thread and reach the GUI thread through a
// queued signal; card models are made and replaced there under the dispatch
// lock. A replaced model is unregistered at once (its name is free for the
// new one) but deleted later, so that sockets, forms and links that still
// hold it stay valid until the event loop has moved on. Queries: GUI thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <string>

class cZELOptionCard;

class cUIOptionCardManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_SLOTS = 5;
    static constexpr UWORD P_CARD_IDS = 0x1000;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    // The link card that carries the remote I/O boxes: its slot's sockets
    // belong to the boxes, not to the card.
    static constexpr UBYTE PX_LINK_CARD_ID = 27;
    static const char *const OBJECT_NAME; // "UI Option Card Manager"

    // Links (sync) to the units' discovery objects, the prefixes naming
    // the units ("" for this process). Caller holds the dispatch lock.
    explicit cUIOptionCardManager(const std::string &rackPrefix = std::string(),
                                  const std::string &surfacePrefix = std::string(), const char *name = OBJECT_NAME);
    ~cUIOptionCardManager() override;

    // Null above slot 4 or before a card id arrived.
    cOptionCard *GetOptionCard(UBYTE slot) const;
    // 0 above slot 4.
    UBYTE GetOptionCardID(UBYTE slot) const;
    // OPTION_CARD_NONE without a card model.
    eOptionCardType GetOptionCardType(UBYTE slot) const;
    // Null, traced, when the slot holds no ZEL card.
    cZELOptionCard *GetZELOptionCard(UBYTE slot) const;

    // The remote I/O status of a slot, while the remote I/O status managers
    // exist: true when it had boxes connected and re-synchronised them, so
    // the sockets need no refresh. Without one every transmit-format change
    // refreshes the slot's sockets.
    using tExpanderResync = std::function<bool(UBYTE slot)>;
    void SetExpanderResync(tExpanderResync resync) { mExpanderResync = std::move(resync); }

    void EntrypointMessage(cJTNetMessage &message) override;

public slots:
    // GUI thread: makes the slot's card model for the id.
    void OptionCardIDReceived(UBYTE Port, UBYTE OptionCardID);
    void ZorvaneOptionCardTxFormatChanged(UBYTE Port);

signals:
    void PortBCardIDDiscovered(UBYTE Port);
    void PrivateReportOptionCardIDReceived(UBYTE Port, UBYTE OptionCardID);
    void NotifyZorvaneOptionCardTxFormatChanged(UBYTE Port);

private:
    cOptionCard *MakeCard(UBYTE slot, UBYTE cardId) const;
    void RefreshSockets(UBYTE slot) const;
    const std::string &PrefixOf(UBYTE slot) const { return slot < 3 ? mRackPrefix : mSurfacePrefix; }

    const std::string mRackPrefix;
    const std::string mSurfacePrefix;
    std::array<UBYTE, NUMBER_OF_SLOTS> mCardIDs{};
    std::array<QPointer<cOptionCard>, NUMBER_OF_SLOTS> mCards;
    tExpanderResync mExpanderResync;
};
