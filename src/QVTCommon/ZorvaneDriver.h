// A Zorvane link endpoint: the rack's built-in link port, the surface's,
// and the Zorvane and Ostrena cards of the option-card ports. The endpoint
// knows the unit at the far end (eZorvaneConnection, 0 to 6; 1 until the
// link says otherwise) and the link's transmit format (1, or 2 when the
// link carries remote I/O boxes, which only an option-card port can), and
// calls its change handlers when either changes. Its status object
// publishes both with the clock-control bits; messages to the status object
// drive the same handlers.
//
// The link registers are not reached in this program: of the register
// operations only ReadClkCtrlRx and GetRxRegistersRx act, on the values the
// endpoint holds.
//
// Create and delete under the dispatch lock. Handlers run on the dispatch
// thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/USBManager.h"
#include "QVTCommon/ZorvaneTxFormat.h"

class cZorvaneStatus;

class cZorvaneBase
{
public:
    static constexpr int INITIAL_FAR_END = 1;
    static constexpr UBYTE INITIAL_CLOCK_CONTROL = 0xFF;

    cZorvaneBase(const char *statusName, bool mayCarryRemoteIO);
    virtual ~cZorvaneBase();
    cZorvaneBase(const cZorvaneBase &) = delete;
    cZorvaneBase &operator=(const cZorvaneBase &) = delete;

    virtual void FarEndZorvaneIdChanged(int) {}
    virtual void ReceivedTxFormatChanged(eZorvaneTxFormat) {}

    int GetFarEndConnection() const { return mFarEnd; }
    eZorvaneTxFormat GetLinkTxFormat() const { return mTxFormat; }
    bool MayCarryRemoteIO() const { return mMayCarryRemoteIO; }
    UBYTE GetClockControl() const { return mClockControl; }
    UBYTE GetLinkRegister() const { return mLinkRegister; }
    cZorvaneStatus *GetZorvaneStatus() const { return mStatus.get(); }
    cNetObject *GetStatusObject() const;

    // What the link reported of its far end; a change is passed on.
    void SetFarEndConnection(int connection);
    // The status object took a new far end (stored and passed on) or a new
    // format (passed on only: the link's format is the one it has taken).
    void TakeFarEndFromStatus(int connection);
    void TakeTxFormatFromStatus(eZorvaneTxFormat format);

    // Register operations: "Tx" sends a request, "Rx" takes its reply.
    void SetEthernetHeaders(cBoardStream *file, UBYTE device, unsigned long long macAddress);
    void GetRxRegistersTx(cBoardStream *file, UBYTE device);
    void GetRxRegistersRx(cBoardStream *file);
    void ReadClkCtrlTx(cBoardStream *file, UBYTE device);
    void ReadClkCtrlRx(cBoardStream *file);
    void ResetRx(cBoardStream *file, UBYTE device);
    void SetTX_PAD_0(cBoardStream *file, UBYTE device, UBYTE value);
    void SetTxFormat(cBoardStream *file, UBYTE device, eZorvaneTxFormat format);
    void GetMiscRegistersTx(cBoardStream *file, UBYTE device);
    void GetMiscRegistersRx(cBoardStream *file);

protected:
    // The endpoint's own format, which a card sets once the link took it.
    void StoreLinkTxFormat(eZorvaneTxFormat format) { mTxFormat = format; }

private:
    int mFarEnd = INITIAL_FAR_END;
    eZorvaneTxFormat mTxFormat = ZORVANE_TX_FORMAT_1;
    const bool mMayCarryRemoteIO;
    UBYTE mClockControl = INITIAL_CLOCK_CONTROL;
    UBYTE mLinkRegister = 0;
    tNetObjectPtr<cZorvaneStatus> mStatus;
};

// The rack's built-in link port (and, derived, the surface's): on the board
// link with service order 16 and a kick every 12 ticks; it makes no
// transfer.
class cZorvaneDriver : public cUSBDriverBase, public cZorvaneBase
{
public:
    static constexpr UWORD STATUS_NUMBER_OF_PARAMETERS = 5;
    static constexpr UBYTE USB_ORDER = 16;
    static constexpr UBYTE USB_PERIOD = 12;

    cZorvaneDriver(cUSBManager *link, UBYTE deviceAddress, unsigned long long macAddress, const char *statusName);
    ~cZorvaneDriver() override;
    bool USBSetup() override { return false; }
    void USBReturn() override {}

    UBYTE GetDeviceAddress() const { return mDeviceAddress; }
    unsigned long long GetMacAddress() const { return mMACAddress; }

private:
    UBYTE mDeviceAddress;
    unsigned long long mMACAddress;
};
