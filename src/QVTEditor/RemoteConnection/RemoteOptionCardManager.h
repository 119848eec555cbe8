// "Editor Option Card Manager": collects the option card idents a connected
// unit reports for its option-card slots (the rack's 0 to 2, the surface's
// 3 and 4) through a sync link from the unit's option card discovery.
//
// Threads: reports arrive on the dispatch thread; OptionCardId may be read
// on any thread (the map is guarded). OptionCardsReceived is emitted on the
// dispatch thread, after the lock is released. Create and delete on the GUI
// thread under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <QMutex>
#include <QObject>
#include <map>
#include <string>

extern const char *const EDITOR_OPTION_CARD_MANAGER_NAME; // "Editor Option Card Manager"

class cRemoteOptionCardManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int FULL_SLOT_COUNT = OptionCardProtocol::NUMBER_OF_SLOTS;
    static constexpr UWORD P_CARD_IDENTS = OptionCardProtocol::P_CARD_IDS;

    // `rackOnly`: the connection has no surface, so the rack's first report
    // is the whole set.
    cRemoteOptionCardManager(bool rackOnly, QObject *parent = nullptr);
    ~cRemoteOptionCardManager() override;
    cRemoteOptionCardManager(const cRemoteOptionCardManager &) = delete;
    cRemoteOptionCardManager &operator=(const cRemoteOptionCardManager &) = delete;

    // Links (or with `remove` unlinks) the unit's discovery object's
    // parameter 0x1000 to this object, with sync.
    void CreateConnection(const std::string &remotePrefix, const std::string &remoteObjectName, UBYTE remove);

    void EntrypointMessage(cJTNetMessage &message) override;

    // 0 for a slot not reported.
    UBYTE OptionCardId(UBYTE slot) const;
    bool IsRackOnly() const { return mRackOnly; }

signals:
    void OptionCardsReceived();

private:
    // False, traced, when the report is shorter than its own count says.
    bool StoreCardIdents(const cJTNetMessage &message);

    const bool mRackOnly;
    mutable QMutex mMutex;
    std::map<UBYTE, UBYTE> mCardIdents; // slot -> ident, under mMutex
};
