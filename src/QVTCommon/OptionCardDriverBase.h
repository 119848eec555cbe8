// The driver of the card in one option-card slot: a driver on the unit's
// board link with the card's own bus address and a hardware-failure code
// (0 while the card is healthy). The port manager owns one per fitted slot
// and asks it for its net objects; a card that has a net object names it
// for the scenes.
//
// The base neither registers with the board link nor serves it: each card
// does that itself. Transfers run under the link's lock on the thread that
// serves it; everything else on the dispatch thread.
#pragma once

#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/USBManager.h"

#include <string>
#include <vector>

class cNetObject;
class cNonVolatileStorageManager;
class cStrondDeviceManager;

class cOptionCardDriverBase : public cUSBDriverBase, public cPortBPlusCard
{
public:
    // Service order of every card driver on the board link.
    static constexpr UBYTE CARD_SERVICE_ORDER = 21;
    // Transfer codes of a card frame.
    static constexpr UWORD CODE_WRITE = 0x15;
    static constexpr UWORD CODE_READ = 0x14;
    static constexpr UWORD CODE_MEMORY_READ = 0x1C;
    static constexpr UWORD CODE_MEMORY_WRITE = 0x1D;
    static constexpr int FRAME_HEADER_LENGTH = 10;

    cOptionCardDriverBase(cUSBManager *manager, UBYTE cardAddress);
    ~cOptionCardDriverBase() override;

    bool USBSetup() override { return false; }
    void USBReturn() override {}
    virtual void SetupCard() {}
    virtual void CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                                  cStrondDeviceManager *deviceManager);
    // The slot's device manager is going: the card's objects stop using it.
    virtual void ForgetDeviceManager() {}
    virtual bool IsExternalSPITransactionAllowed() const { return false; }
    virtual cNetObject *GetNetObject() const { return nullptr; }
    virtual void SetRecallFilter(bool) {}

    const char *GetSceneObjectName() const override;

    UBYTE GetCardAddress() const { return mCardAddress; }
    ULONG GetHardwareFailure() const { return mHardwareFailure; }

    // One transfer record: length, 0x02, three zeros, the number of data
    // bytes, the device, the code low byte first, then the data.
    static std::vector<UBYTE> Frame(UBYTE device, UWORD code, const std::vector<UBYTE> &data);
    // A card object's name: the format filled with the slot's port number
    // (system-wide slot number plus one).
    static std::string PortName(const char *format, UBYTE slotNumber);

protected:
    // Writes a record whole; a short write is traced with `shortText` and
    // treated as written. False without a board.
    bool WriteFrame(const std::vector<UBYTE> &frame, const char *shortText = "Error Tx File");
    // Reads a reply of `length` bytes; a short reply leaves the rest 0.
    std::vector<UBYTE> ReadReply(int length);
    // The one-byte program-register write to a slot's control device.
    bool WriteProgramRegister(UBYTE controlAddress, UBYTE value);

private:
    UBYTE mCardAddress;
    ULONG mHardwareFailure = 0;
};

// First-generation cards that need nothing beyond the base.
class cDanteOptionCardDriver : public cOptionCardDriverBase
{
public:
    // The card's FPGA image: about 53 KB, carried by no code of this system.
    static constexpr int FPGA_IMAGE_SIZE = 53 * 1024;
    cDanteOptionCardDriver(cUSBManager *manager, UBYTE cardAddress) : cOptionCardDriverBase(manager, cardAddress) {}
};

class cEthersoundOptionCardDriver : public cOptionCardDriverBase
{
public:
    cEthersoundOptionCardDriver(cUSBManager *manager, UBYTE cardAddress)
        : cOptionCardDriverBase(manager, cardAddress)
    {
    }
};

// The first-generation Waves card: nothing of its own yet.
class cWavesOptionCardDriver : public cOptionCardDriverBase
{
public:
    cWavesOptionCardDriver(cUSBManager *manager, UBYTE cardAddress) : cOptionCardDriverBase(manager, cardAddress) {}
};
