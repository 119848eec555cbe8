// Two of the simplest card drivers. The adapter lets a card of the first
// port generation (ids 2 to 15) sit in a slot: it programs the slot once
// (program register 0xFF), reads the card's own id from the unit's set-up
// list and hosts that card's older driver, to which it forwards the net
// objects and the recall filter. The Waves V3 card (id 18) programs its
// slot once (0x5F) and has no net objects.
//
// The program-register write is left pending until the board link serves
// the driver; without a board it never is.
#pragma once

#include "QVTCommon/OptionCardDriverBase.h"

#include <QStringList>

#include <atomic>
#include <memory>

class cPortBAdapter : public cOptionCardDriverBase
{
public:
    static constexpr UBYTE PROGRAM_REGISTER_VALUE = 0xFF;
    static constexpr UBYTE FIRST_SURFACE_SLOT = 3;
    // The adapter's FPGA image: about 464 KB, carried by no code of this
    // system.
    static constexpr int FPGA_IMAGE_SIZE = 464 * 1024;

    // `setup` is the unit's set-up list: the rack's for system-wide slots 0
    // to 2, the surface's (from its own slot 0) for 3 and up.
    cPortBAdapter(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress, UBYTE slotNumber,
                  const QStringList &setup);
    ~cPortBAdapter() override;

    bool USBSetup() override;
    void SetupCard() override;
    void CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                          cStrondDeviceManager *deviceManager) override;
    cNetObject *GetNetObject() const override;
    void SetRecallFilter(bool filter) override;

    UBYTE GetHostedCardID() const { return mHostedCardId; }
    cOptionCardDriverBase *GetHostedDriver() const { return mHostedDriver.get(); }
    bool IsProgramRegisterWritePending() const { return mProgramRegisterPending.load(); }

private:
    UBYTE mControlAddress;
    std::atomic<bool> mProgramRegisterPending{true};
    UBYTE mHostedCardId = 0;
    std::unique_ptr<cOptionCardDriverBase> mHostedDriver;
};

class cPortBPlusWaves3 : public cOptionCardDriverBase
{
public:
    static constexpr UBYTE PROGRAM_REGISTER_VALUE = 0x5F;
    // The card's FPGA image: about 801 KB, carried by no code of this system.
    static constexpr int FPGA_IMAGE_SIZE = 801 * 1024;

    cPortBPlusWaves3(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress);
    ~cPortBPlusWaves3() override;

    bool USBSetup() override;
    bool IsProgramRegisterWritePending() const { return mProgramRegisterPending.load(); }

private:
    UBYTE mControlAddress;
    std::atomic<bool> mProgramRegisterPending{true};
};
