/*
 * Keeps the state of a link endpoint and turns changes into calls of its virtual handlers. Values
 * arrive by two paths: from the register operations, which compare before they notify, and from
 * the status object, which has already compared with its own copy. cZorvaneDriver adds the
 * registration with the board link.
 */
#include "QVTCommon/ZorvaneDriver.h"

#include "QVTCommon/ZorvaneStatus.h"

namespace ZorvaneDriverDetail
{
constexpr UBYTE CLOCK_BITS_LOCKED = 0x03;
} // namespace ZorvaneDriverDetail

// The status object reads the endpoint's clock control, link register, far end and format while it
// is constructed, so mStatus must stay the last member declared.
cZorvaneBase::cZorvaneBase(const char *statusName, bool mayCarryRemoteIO)
    : mMayCarryRemoteIO(mayCarryRemoteIO)
    , mStatus(MakeNetObject<cZorvaneStatus>(statusName, this))
{
}

cZorvaneBase::~cZorvaneBase() { mStatus.reset(); }

cNetObject *cZorvaneBase::GetStatusObject() const { return mStatus.get(); }

void cZorvaneBase::SetFarEndConnection(int connection)
{
    if (connection == mFarEnd)
        return;
    mFarEnd = connection;
    FarEndZorvaneIdChanged(connection);
}

void cZorvaneBase::TakeFarEndFromStatus(int connection)
{
    mFarEnd = connection;
    FarEndZorvaneIdChanged(connection);
}

void cZorvaneBase::TakeTxFormatFromStatus(eZorvaneTxFormat format)
{
    // The link's own format changes only when the link takes it (a card
    // once it has applied it): until then the endpoint keeps the old one.
    ReceivedTxFormatChanged(format);
}

// The link hardware is not reached here: these transfer nothing.
void cZorvaneBase::SetEthernetHeaders(cBoardStream *, UBYTE, unsigned long long) {}
void cZorvaneBase::GetRxRegistersTx(cBoardStream *, UBYTE) {}
void cZorvaneBase::ReadClkCtrlTx(cBoardStream *, UBYTE) {}
void cZorvaneBase::ResetRx(cBoardStream *, UBYTE) {}
void cZorvaneBase::SetTX_PAD_0(cBoardStream *, UBYTE, UBYTE) {}
void cZorvaneBase::SetTxFormat(cBoardStream *, UBYTE, eZorvaneTxFormat) {}
void cZorvaneBase::GetMiscRegistersTx(cBoardStream *, UBYTE) {}
void cZorvaneBase::GetMiscRegistersRx(cBoardStream *) {}

void cZorvaneBase::ReadClkCtrlRx(cBoardStream *) { mClockControl = 0; }

void cZorvaneBase::GetRxRegistersRx(cBoardStream *)
{
    using namespace ZorvaneDriverDetail;
    // Both low bits must be set. The initial 0xFF counts as locked and gives format 1 and far end
    // 0; after ReadClkCtrlRx has stored 0, the far end becomes 1 and the format 2 if remote I/O
    // may be carried.
    const bool locked = (mClockControl & CLOCK_BITS_LOCKED) == CLOCK_BITS_LOCKED;
    const eZorvaneTxFormat format = locked || !mMayCarryRemoteIO ? ZORVANE_TX_FORMAT_1 : ZORVANE_TX_FORMAT_STROND;
    if (format != mTxFormat)
    {
        // Stored before the call, so a handler that asks GetLinkTxFormat sees the new format.
        mTxFormat = format;
        ReceivedTxFormatChanged(format);
    }
    SetFarEndConnection(locked ? 0 : 1);
}

cZorvaneDriver::cZorvaneDriver(cUSBManager *link, UBYTE deviceAddress, unsigned long long macAddress,
                               const char *statusName)
    : cUSBDriverBase(link)
    , cZorvaneBase(statusName, false)
    , mDeviceAddress(deviceAddress)
    , mMACAddress(macAddress)
{
    AddDriver(USB_ORDER, USB_PERIOD);
    USBStart();
}

// Leaves the link before the base classes are destroyed.
cZorvaneDriver::~cZorvaneDriver() { RemoveDriver(); }
