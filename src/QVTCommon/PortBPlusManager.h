// The option-card port of a unit: three slots on the rack (system-wide
// slots 0 to 2), two on the surface (3 and 4). The manager learns each
// slot's card from the unit's set-up list ("Setup/VodAzuvOptionCards" or
// "Setup/SurfaceOptionCards", card ids in base 16; first-generation ids 2
// to 15 sit behind the adapter, id 24), creates the card's driver on the
// unit's board link, publishes the slot-to-card table through its
// discovery object and asks each card for its net objects. Other parts
// ask it for a slot's card id, hardware failure, PX Link redundancy and
// whether the card allows a remote I/O transaction now. Slots are asked
// for by their index within the manager (0 up), except GetCard (from 1).
//
// A bare slot table (the one-argument constructor) has no link and no
// drivers: readers' tests fill it by hand.
//
// Built and torn down under the dispatch lock; asked on the dispatch
// thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/USBManager.h"

#include <QStringList>

#include <memory>
#include <vector>

class cEthernetSwitchSetup;
class cNonVolatileStorageManager;
class cOptionCardDiscoveryNetObject;
class cOptionCardDriverBase;
class cPortBSocketType;
class cStrondDeviceManager;

class cPortBPlusCard
{
public:
    virtual ~cPortBPlusCard() = default;
    // The net object a scene stores for this card; null when it has none.
    virtual const char *GetSceneObjectName() const = 0;
};

class cPortBPlusManager : public cUSBDriverBase
{
public:
    static constexpr int NUMBER_OF_RACK_SLOTS = 3;
    static constexpr int NUMBER_OF_SURFACE_SLOTS = 2;
    static constexpr int MAXIMUM_SLOTS = 3;
    static constexpr UBYTE SERVICE_ORDER = 21;
    static constexpr UBYTE INITIAL_OUTPUT_ENABLE = 0x70;

    // The rack's and the surface's addresses and pins.
    struct sAddresses
    {
        UBYTE mNumberOfSlots;
        UBYTE mFirstSlotNumber;
        UBYTE mSpareAddress;
        UBYTE mReleasePin;
        UBYTE mControlAddresses[MAXIMUM_SLOTS];
        UBYTE mCardAddresses[MAXIMUM_SLOTS];
        UBYTE mHoldPin;
    };
    static const sAddresses RACK;
    static const sAddresses SURFACE;

    explicit cPortBPlusManager(int numberOfSlots);
    // `socketTypes` is indexed by system-wide slot number (null entries or
    // a null array are allowed). `setup` null reads the unit's set-up list
    // from the settings.
    cPortBPlusManager(cUSBManager *manager, UBYTE numberOfSlots, UBYTE firstSlotNumber, UBYTE spareAddress,
                      UBYTE releasePin, UBYTE slot0ControlAddress, UBYTE slot0CardAddress, UBYTE slot1ControlAddress,
                      UBYTE slot1CardAddress, UBYTE slot2ControlAddress, UBYTE slot2CardAddress, UBYTE holdPin,
                      const char *discoveryName, cEthernetSwitchSetup *ethernetSwitch, cPortBSocketType **socketTypes,
                      const QStringList *setup = nullptr);
    cPortBPlusManager(cUSBManager *manager, const sAddresses &addresses, const char *discoveryName,
                      cEthernetSwitchSetup *ethernetSwitch, cPortBSocketType **socketTypes,
                      const QStringList *setup = nullptr);
    ~cPortBPlusManager() override;

    bool USBSetup() override { return false; }

    // Asks each fitted card for its net objects; `deviceManagers` (may be
    // null) holds the remote I/O device manager of each slot by index.
    void CreateNetObjects(cNonVolatileStorageManager &storage, cStrondDeviceManager **deviceManagers);
    // The slots' device managers are going before the cards: the cards'
    // objects let go of them.
    void ForgetDeviceManagers();

    int GetNumberOfSlots() const { return int(mCardIds.size()); }
    UBYTE GetFirstSlotNumber() const { return mFirstSlotNumber; }
    // A bare table's slots, numbered from 1. The card is not owned; null
    // empties the slot. A slot outside the table is traced and left alone.
    void SetCard(int slot, cPortBPlusCard *card);
    // The card of a slot from 1: its driver, or what SetCard put there.
    cPortBPlusCard *GetCard(int slot) const;
    cOptionCardDriverBase *GetCardDriver(UBYTE slotIndex) const;

    // The slot's card id (24 for an adapter); an index outside the table is
    // traced and answers 0.
    UBYTE GetCardID(UBYTE slotIndex) const;
    void SetCardID(UBYTE slotIndex, UBYTE id);
    void SetRecallFilter(UBYTE slotIndex, bool filter);
    // The first non-zero failure code of the fitted cards, in slot order.
    ULONG GetHardwareFailure() const;
    // True only for a PX Link card whose redundancy is on (a bare table
    // answers what SetPxRedundantMode stored).
    bool GetPxRedundantMode(UBYTE slotIndex) const;
    void SetPxRedundantMode(UBYTE slotIndex, bool redundant);
    bool IsSPITransactionAllowed(UBYTE slotIndex) const;
    void EnableOE(UBYTE slotIndex);

    cOptionCardDiscoveryNetObject *GetDiscoveryObject() const { return mDiscovery.get(); }
    UBYTE GetSpareAddress() const { return mSpareAddress; }
    UBYTE GetStatusByte() const { return mStatusByte; }
    UBYTE GetMaskByte() const { return mMaskByte; }
    UBYTE GetOutputEnableByte() const { return mOutputEnable; }
    bool IsOutputEnableUpdatePending() const { return mOutputEnableUpdatePending; }

    // A set-up entry's card id, as the slot table keeps it.
    static UBYTE CardIdOfSetupEntry(const QString &entry);
    static bool IsFirstGeneration(UBYTE id) { return id >= 2 && id <= 15; }

private:
    std::unique_ptr<cOptionCardDriverBase> CreateDriver(int slotIndex, const QStringList &setup,
                                                        cEthernetSwitchSetup *ethernetSwitch,
                                                        cPortBSocketType **socketTypes);
    bool IsSlot(UBYTE slotIndex) const;

    UBYTE mFirstSlotNumber = 0;
    UBYTE mSpareAddress = 0;
    UBYTE mReleasePin = 0;
    UBYTE mControlAddresses[MAXIMUM_SLOTS] = {};
    UBYTE mCardAddresses[MAXIMUM_SLOTS] = {};
    UBYTE mHoldPin = 0;
    UBYTE mStatusByte = 0;
    UBYTE mMaskByte = 0;
    std::vector<UBYTE> mCardIds;
    std::vector<std::unique_ptr<cOptionCardDriverBase>> mDrivers;
    UBYTE mOutputEnable = INITIAL_OUTPUT_ENABLE;
    bool mOutputEnableUpdatePending = false;
    tNetObjectPtr<cOptionCardDiscoveryNetObject> mDiscovery;
    bool mOnLink = false;
    // The bare table's.
    std::vector<cPortBPlusCard *> mSlots;
    std::vector<bool> mRedundantModes;
};
