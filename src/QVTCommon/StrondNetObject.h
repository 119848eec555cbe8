// The net object of one remote I/O link driver: it publishes the status of
// each of the link's ten box slots (0x1015 + slot) and the link's local
// status (0x1014), and keeps the stereo-link flags of its 20 input pairs
// (0x1000 + pair) in non-volatile storage as its status. Offline the boxes
// it publishes come from the settings the offline set-up writes ("PX40 %1
// Connected", "PX40 %1/Slot %2 CardId"); a connected unit's boxes pass
// through it from the remote links.
//
// Created and deleted by its driver under the dispatch lock; every handler
// runs on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/StrondDeviceManager.h"

class cNonVolatileStorageManager;
class cPortBSocketType;
class cStrondDriverBase;

class cStrondNetObject : public cNetObject
{
public:
    static constexpr int NUMBER_OF_PAIRS = StrondLinkProtocol::NUMBER_OF_PAIRS;
    static constexpr int NUMBER_OF_SLOTS = StrondLinkProtocol::NUMBER_OF_BOX_SLOTS;

    cStrondNetObject(cNonVolatileStorageManager &storage, cStrondDriverBase *driver, const char *name,
                     cPortBSocketType *socketTypes);
    ~cStrondNetObject() override;
    cStrondNetObject(const cStrondNetObject &) = delete;
    cStrondNetObject &operator=(const cStrondNetObject &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The slot (local status) is published on the next tick, once however
    // often it changed before.
    void StrondDeviceStatusChanged(UBYTE slot);
    void StrondLocalStatusChanged() { mLocalStatusChanged = true; }

    void SetStereoLink(UBYTE pair, bool linked);
    bool GetStereoLink(UBYTE pair) const;
    void ResetBatteryBackedMembers();
    // A recall filter holds the stereo links: a recall (method 14) leaves
    // them alone.
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }

    // The record a slot is published from: the offline box of the settings
    // on the own links' slots that carry one, an empty record otherwise.
    cStrondDeviceManager::sDiscoveredStrondDevice LoadDeviceDetailsFromSettings(UBYTE slot) const;
    // Tells the socket-type object the type of each input socket of a box.
    void UpdatePortBSocketTypes(const cStrondDeviceManager::sDiscoveredStrondDevice &device);
    static void BuildDeviceStatusMessage(UBYTE slot, cJTNetMessage &message,
                                         const cStrondDeviceManager::sDiscoveredStrondDevice &device);
    void BuildLocalStatusMessage(cJTNetMessage &message) const;

private:
    void ResetStatus();
    void GetStatus(const cJTNetMessage &request);
    void SetStatus(const cJTNetMessage &message);
    void UpdateCurrentStore(const cJTNetMessage &request);
    void BuildStatus();
    // The offline box index of a slot; -1 for a slot that has none.
    int OfflineBoxIndex(UBYTE slot) const;
    // Builds the slot's status into `message`, resetting a completed
    // update once it is out.
    void BuildSlot(UBYTE slot, cJTNetMessage &message);

    cStrondDriverBase *mDriver;
    cPortBSocketType *mSocketTypes;
    UWORD *mSentinelBeginning = nullptr;
    UBYTE *mStereoLinks = nullptr;
    UWORD *mSentinelEnd = nullptr;
    bool mSlotChanged[NUMBER_OF_SLOTS] = {};
    bool mLocalStatusChanged = false;
    bool mTrackingChanges = false;
    bool mChangedSinceTracking = true;
    bool mRecallFilter = false;
    bool mSurfaceLink;
};
