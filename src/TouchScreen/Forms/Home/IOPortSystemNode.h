// An I/O port (option-card slot) of the rack (ports 0-2) or the surface
// (3-4) in the home screen's system tree: shown while a card is fitted,
// with the link status of a Zorvane or Ostrena card fed by the card's
// status source. Create under the dispatch lock.
#pragma once

#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "TouchScreen/Forms/Home/NonPXSystemNode.h"

class cTouchScreenStrondStatusManager;

class cIOPortSystemNode : public cNonPXSystemNode
{
    Q_OBJECT
public:
    static constexpr int CARD_ZORVANE = 7;
    static constexpr int CARD_OSTRENA = 9;
    static constexpr int CARD_PX_LINK = 15;
    // Box pairs behind a link card: 0+1, 2+3, 4+5, 6+7.
    static constexpr UBYTE PAIRS = 4;

    // `manager` is the port's mirror of its remote I/O boxes (may be null).
    cIOPortSystemNode(UBYTE port, const char *netObjectName, cTouchScreenStrondStatusManager *manager, QObject *parent);

    void CreateStatusAssignments(UBYTE remove);
    void SetEditorOffline(bool offline) override;
    bool visible() const override { return mCardType != 0; }
    void EntrypointMessage(cJTNetMessage &message) override;
    int GetCardType() const { return mCardType; }

public slots:
    void UpdateIOPortType(UBYTE port);
    void setOstrenaModeSwitch(eOstrenaModeSwitch mode);
    void UpdatePXHubPresence(bool inPellornMode);

private:
    static bool HasLink(int card) { return card == CARD_ZORVANE || card == CARD_OSTRENA; }
    void QueueByte(const char *slot, const cJTNetMessage &message);
    // One link from the port's card status object to this node.
    void QueueStatusLink(UWORD from, UWORD to, UBYTE remove);

    void HubsChanged();

    UBYTE mPort;
    cTouchScreenStrondStatusManager *mManager;
    int mCardType = 0;
    bool mOnline = false;
    bool mLinksQueued = false;
    bool mModeLinkQueued = false;
    bool mPairsBuilt = false;
};
