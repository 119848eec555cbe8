/*
 * Turns a list of hexadecimal card ids into one driver per option slot and announces the ids
 * through a discovery object. On the board link the constructor does this in one pass: it lowers
 * the hold pin, joins the bus service, reads the ids, creates and sets up the drivers, raises the
 * pin and then publishes. CreateNetObjects is a separate step that needs the drivers to exist. A
 * manager built from a slot count alone has no link or drivers and holds what its setters are
 * given. Slots count from 0 in most methods, but from 1 in SetCard and GetCard.
 */
#include "QVTCommon/PortBPlusManager.h"

#include "Constants/SettingsKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/OptionCardDiscoveryNetObject.h"
#include "QVTCommon/OptionCardDriverBase.h"
#include "QVTCommon/PortBAdapter.h"
#include "QVTCommon/PortBPlusAesXlr.h"
#include "QVTCommon/PortBPlusDante.h"
#include "QVTCommon/PortBPlusMADIMk2Driver.h"
#include "QVTCommon/PortBPlusPX.h"
#include "QVTCommon/PortBPlusZorvane.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <QSettings>

#include <cstddef>

namespace PortBPlusManagerDetail
{
// EnableOE ANDs these masks in, so each slot clears one bit of its own: slot 0 bit 4, slot 1 bit
// 5, slot 2 bit 6. Starting from 0xFF, slots 0 and 1 together leave 0xCF.
const UBYTE OUTPUT_ENABLE_MASKS[cPortBPlusManager::MAXIMUM_SLOTS] = {0xEF, 0xDF, 0xBF};

// The ids are the even numbers from 32 to 44 plus 45, so a range test would wrongly take in 33.
// They are decimal here, while the setup list is hexadecimal: id 32 is written there as "20".
bool IsDante(UBYTE id)
{
    switch (id)
    {
    case 32:
    case 34:
    case 36:
    case 38:
    case 40:
    case 42:
    case 44:
    case 45: return true;
    default: return false;
    }
}
} // namespace PortBPlusManagerDetail

using namespace PortBPlusManagerDetail;

// The rack's three slots are numbered 0 to 2 and the surface's two continue at 3, which keeps slot
// numbers distinct across both.
const cPortBPlusManager::sAddresses cPortBPlusManager::RACK = {3, 0, 40, 77, {83, 81, 82}, {41, 10, 42}, 56};
// With two slots, the third entry of each address group is never used to create a driver.
const cPortBPlusManager::sAddresses cPortBPlusManager::SURFACE = {2, 3, 18, 22, {17, 1, 0}, {8, 33, 0}, 15};

// A negative count gives no slots. All the vectors get the same size, so an index checked against
// one is valid for the others.
cPortBPlusManager::cPortBPlusManager(int numberOfSlots)
    : cUSBDriverBase(nullptr)
    , mCardIds(std::size_t(numberOfSlots > 0 ? numberOfSlots : 0), 0)
    , mDrivers(mCardIds.size())
    , mSlots(mCardIds.size(), nullptr)
    , mRedundantModes(mCardIds.size(), false)
{
}

cPortBPlusManager::cPortBPlusManager(cUSBManager *manager, const sAddresses &a, const char *discoveryName,
                                     cEthernetSwitchSetup *ethernetSwitch, cPortBSocketType **socketTypes,
                                     const QStringList *setup)
    : cPortBPlusManager(manager, a.mNumberOfSlots, a.mFirstSlotNumber, a.mSpareAddress, a.mReleasePin,
                        a.mControlAddresses[0], a.mCardAddresses[0], a.mControlAddresses[1], a.mCardAddresses[1],
                        a.mControlAddresses[2], a.mCardAddresses[2], a.mHoldPin, discoveryName, ethernetSwitch,
                        socketTypes, setup)
{
}

cPortBPlusManager::cPortBPlusManager(cUSBManager *manager, UBYTE numberOfSlots, UBYTE firstSlotNumber,
                                     UBYTE spareAddress, UBYTE releasePin, UBYTE slot0ControlAddress,
                                     UBYTE slot0CardAddress, UBYTE slot1ControlAddress, UBYTE slot1CardAddress,
                                     UBYTE slot2ControlAddress, UBYTE slot2CardAddress, UBYTE holdPin,
                                     const char *discoveryName, cEthernetSwitchSetup *ethernetSwitch,
                                     cPortBSocketType **socketTypes, const QStringList *setup)
    : cUSBDriverBase(manager)
    , mFirstSlotNumber(firstSlotNumber)
    , mSpareAddress(spareAddress)
    , mReleasePin(releasePin)
    , mControlAddresses{slot0ControlAddress, slot1ControlAddress, slot2ControlAddress}
    , mCardAddresses{slot0CardAddress, slot1CardAddress, slot2CardAddress}
    , mHoldPin(holdPin)
    , mOnLink(true)
{
    // The address arrays and the output enable masks have three entries, so a larger count is cut
    // to that before any loop uses it.
    if (numberOfSlots > MAXIMUM_SLOTS)
    {
        ERR_TRACE("Invalid SlotNumber = %d", int(numberOfSlots));
        numberOfSlots = MAXIMUM_SLOTS;
    }
    // The pin stays low while the drivers are created and set up, and goes high after the last
    // SetupCard.
    if (manager != nullptr)
        manager->USBSetPortPin(mHoldPin, false);
    mCardIds.assign(numberOfSlots, 0);
    mDrivers.resize(numberOfSlots);
    mSlots.assign(numberOfSlots, nullptr);
    mRedundantModes.assign(numberOfSlots, false);
    AddDriver(SERVICE_ORDER, 0);
    USBStart();

    // A list passed by the caller takes precedence over the saved settings. Otherwise the first
    // slot number picks the key: 0 means the mix rack, anything else the surface.
    const QStringList list =
        setup != nullptr ? *setup
                         : QSettings()
                               .value(firstSlotNumber == 0 ? SETTINGS_MIX_RACK_OPTION_CARDS : SETTINGS_SURFACE_OPTION_CARDS)
                               .toStringList();
    // Slots beyond the end of a short list keep id 0, and surplus entries are ignored.
    for (int i = 0; i < numberOfSlots && i < list.size(); ++i)
        mCardIds[size_t(i)] = CardIdOfSetupEntry(list.at(i));

    for (int i = 0; i < numberOfSlots; ++i)
    {
        mDrivers[size_t(i)] = CreateDriver(i, list, ethernetSwitch, socketTypes);
        if (!mDrivers[size_t(i)])
            continue;
        EnableOE(UBYTE(i));
        mDrivers[size_t(i)]->SetupCard();
    }
    if (manager != nullptr)
        manager->USBSetPortPin(mHoldPin, true);

    // An adapter is announced as the card it hosts. The change is made in a copy because mCardIds
    // must keep the adapter's own id, which GetCardID returns.
    std::vector<UBYTE> reported = mCardIds;
    for (int i = 0; i < numberOfSlots; ++i)
        if (const auto *adapter = dynamic_cast<const cPortBAdapter *>(mDrivers[size_t(i)].get()))
            reported[size_t(i)] = adapter->GetHostedCardID();
    mDiscovery = MakeNetObject<cOptionCardDiscoveryNetObject>(discoveryName, numberOfSlots, firstSlotNumber,
                                                              reported.data());
}

cPortBPlusManager::~cPortBPlusManager()
{
    // The drivers and the discovery object are destroyed here by hand, before the release pin is
    // raised and the manager leaves the bus service. Left to the members' own destruction, they
    // would go after both.
    for (std::unique_ptr<cOptionCardDriverBase> &driver : mDrivers)
        driver.reset();
    mDiscovery.reset();
    if (mOnLink && GetUSBManager() != nullptr)
        GetUSBManager()->USBSetPortPin(mReleasePin, true);
    RemoveDriver();
}

// Reads the entry as hexadecimal: "1A" gives 26, the MADI card. Empty text, text that is not a
// number and values above 0xFF, such as "100", all give 0.
UBYTE cPortBPlusManager::CardIdOfSetupEntry(const QString &entry)
{
    bool ok = false;
    const uint value = entry.trimmed().toUInt(&ok, 16);
    if (!ok || value > 0xFF)
        return 0;
    // First-generation cards share the adapter's id. The adapter driver receives the whole setup
    // list, where the entry can still be read.
    return IsFirstGeneration(UBYTE(value)) ? OptionCardProtocol::CARD_ID_ADAPTER : UBYTE(value);
}

// Returns null for an empty slot and for an unknown id, so every user of mDrivers has to check the
// pointer. The index i selects the addresses on this board, while slotNumber is the console-wide
// number: surface index 1 is slot 4.
std::unique_ptr<cOptionCardDriverBase> cPortBPlusManager::CreateDriver(int i, const QStringList &setup,
                                                                       cEthernetSwitchSetup *ethernetSwitch,
                                                                       cPortBSocketType **socketTypes)
{
    using namespace OptionCardProtocol;
    cUSBManager *link = GetUSBManager();
    const UBYTE id = mCardIds[size_t(i)];
    const UBYTE control = mControlAddresses[i];
    const UBYTE card = mCardAddresses[i];
    const int slotNumber = mFirstSlotNumber + i;
    // Indexed by the console-wide number, so a table passed for the surface must reach index 4.
    cPortBSocketType *types = socketTypes != nullptr ? socketTypes[slotNumber] : nullptr;
    switch (id)
    {
    case CARD_ID_ZORVANE:
    case CARD_ID_OSTRENA:
        return std::make_unique<cPortBPlusZorvane>(link, control, card, UBYTE(slotNumber), types,
                                                   cOptionCardDriverBase::PortName(ZORVANE_STATUS_NAME, UBYTE(slotNumber)).c_str());
    case CARD_ID_WAVES_3: return std::make_unique<cPortBPlusWaves3>(link, control, card);
    case CARD_ID_ADAPTER: return std::make_unique<cPortBAdapter>(link, control, card, UBYTE(slotNumber), setup);
    case CARD_ID_MADI_MK2:
        // The name is a temporary string that lives only until make_unique returns; the driver
        // holds its status name in a string of its own.
        return std::make_unique<cPortBPlusMADIMk2Driver>(link, control, card, UBYTE(slotNumber),
                                                         cOptionCardDriverBase::PortName(MADI_MK2_STATUS_NAME, UBYTE(slotNumber)).c_str());
    case CARD_ID_PX_LINK: return std::make_unique<cPortBPlusPX>(link, control, card);
    case CARD_ID_NONE: return nullptr;
    default: break;
    }
    if (id >= CARD_ID_AES_FIRST && id <= CARD_ID_AES_LAST)
        return std::make_unique<cPortBPlusAesXlr>(link, control, card);
    if (IsDante(id))
        return std::make_unique<cPortBPlusDante>(link, control, card, ethernetSwitch, UBYTE(i), types, id);
    // Traced only when a device is on the link, so running without a board stays quiet. The slot
    // gets no driver, yet GetCardID still returns the unknown id.
    if (link != nullptr && link->HasDevice())
        ERR_TRACE("Invalid mOptionCardId = 0x%X", unsigned(id));
    return nullptr;
}

// Unlike the socket types, the device managers are indexed from 0 on each board, not by slot
// number. A null table is accepted and hands each driver a null manager.
void cPortBPlusManager::CreateNetObjects(cNonVolatileStorageManager &storage, cStrondDeviceManager **deviceManagers)
{
    for (size_t i = 0; i < mDrivers.size(); ++i)
        if (mDrivers[i])
            mDrivers[i]->CreateNetObjects(storage, UBYTE(mFirstSlotNumber + i),
                                          deviceManagers != nullptr ? deviceManagers[i] : nullptr);
}

void cPortBPlusManager::ForgetDeviceManagers()
{
    for (const auto &driver : mDrivers)
        if (driver)
            driver->ForgetDeviceManager();
}

// Traces a bad index, for callers where that is an error. GetCardDriver and GetPxRedundantMode do
// their own silent check.
bool cPortBPlusManager::IsSlot(UBYTE slotIndex) const
{
    if (slotIndex < mCardIds.size())
        return true;
    ERR_TRACE("Invalid SlotNumber = %d", int(slotIndex));
    return false;
}

// Slots count from 1 here, so slot 1 is stored at index 0. Only the pointer is kept; the manager
// does not delete the card.
void cPortBPlusManager::SetCard(int slot, cPortBPlusCard *card)
{
    if (slot < 1 || slot > GetNumberOfSlots())
    {
        ERR_TRACE("Option card slot %d out of range", slot);
        return;
    }
    mSlots[std::size_t(slot - 1)] = card;
}

cPortBPlusCard *cPortBPlusManager::GetCard(int slot) const
{
    if (slot < 1 || slot > GetNumberOfSlots())
        return nullptr;
    // A driver created from the setup takes precedence over a card given to SetCard for the same
    // slot.
    if (cOptionCardDriverBase *driver = mDrivers[std::size_t(slot - 1)].get())
        return driver;
    return mSlots[std::size_t(slot - 1)];
}

cOptionCardDriverBase *cPortBPlusManager::GetCardDriver(UBYTE slotIndex) const
{
    return slotIndex < mDrivers.size() ? mDrivers[slotIndex].get() : nullptr;
}

UBYTE cPortBPlusManager::GetCardID(UBYTE slotIndex) const { return IsSlot(slotIndex) ? mCardIds[slotIndex] : 0; }

// Changes the recorded id only; the driver already in the slot is neither replaced nor told.
void cPortBPlusManager::SetCardID(UBYTE slotIndex, UBYTE id)
{
    if (IsSlot(slotIndex))
        mCardIds[slotIndex] = id;
}

void cPortBPlusManager::SetRecallFilter(UBYTE slotIndex, bool filter)
{
    if (!IsSlot(slotIndex))
        return;
    if (cOptionCardDriverBase *driver = mDrivers[slotIndex].get())
        driver->SetRecallFilter(filter);
}

// Reports the first failing slot in slot order, so a failure in a later slot shows only once the
// earlier ones read 0.
ULONG cPortBPlusManager::GetHardwareFailure() const
{
    for (const std::unique_ptr<cOptionCardDriverBase> &driver : mDrivers)
        if (driver && driver->GetHardwareFailure() != 0)
            return driver->GetHardwareFailure();
    return 0;
}

// Off the link this returns the flag kept by SetPxRedundantMode; on the link it asks the PX
// driver.
bool cPortBPlusManager::GetPxRedundantMode(UBYTE slotIndex) const
{
    if (slotIndex >= mCardIds.size())
        return false;
    if (!mOnLink)
        return mRedundantModes[slotIndex];
    if (mCardIds[slotIndex] != OptionCardProtocol::CARD_ID_PX_LINK)
        return false;
    // The recorded id can be changed without changing the driver, so the driver's real type is
    // checked before it is used.
    const auto *px = dynamic_cast<const cPortBPlusPX *>(mDrivers[slotIndex].get());
    return px != nullptr && px->GetEnableRedundant();
}

void cPortBPlusManager::SetPxRedundantMode(UBYTE slotIndex, bool redundant)
{
    if (slotIndex < mRedundantModes.size())
        mRedundantModes[slotIndex] = redundant;
}

bool cPortBPlusManager::IsSPITransactionAllowed(UBYTE slotIndex) const
{
    const cOptionCardDriverBase *driver = GetCardDriver(slotIndex);
    return driver != nullptr && driver->IsExternalSPITransactionAllowed();
}

// Only records the new value and asks for bus service; nothing is sent from here. The bits
// accumulate over the calls, so enabling one slot leaves the others as they were.
void cPortBPlusManager::EnableOE(UBYTE slotIndex)
{
    if (slotIndex >= MAXIMUM_SLOTS)
    {
        ERR_TRACE("Invalid SlotNumber = %d", int(slotIndex));
        return;
    }
    mOutputEnable = UBYTE(mOutputEnable & OUTPUT_ENABLE_MASKS[slotIndex]);
    mOutputEnableUpdatePending = true;
    USBStart();
}
