#include "QVTCommon/ZELOptionCardDriver.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/ZELOptionCardStatus.h"

#include <chrono>
#include <thread>

namespace ZELOptionCardDriverDetail
{
// Frame byte 11 selects the target: the serial configuration memory, the
// set-up registers or the status block.
constexpr UBYTE TARGET_MEMORY = 4;
constexpr UBYTE TARGET_SETUP = 1;
constexpr UBYTE EEPROM_WRITE_STATUS = 0x01;
constexpr UBYTE EEPROM_WRITE = 0x02;
constexpr UBYTE EEPROM_READ = 0x03;
constexpr UBYTE EEPROM_WRITE_DISABLE = 0x04;
constexpr UBYTE EEPROM_WRITE_ENABLE = 0x06;
constexpr UBYTE BIT_RX_PORT = 0x10;
constexpr UBYTE BIT_PLL = 0x20;
constexpr UBYTE BIT_BRIDGE = 0x40;
constexpr UBYTE BIT_REDUNDANT = 0x80;
constexpr UBYTE BITS_TX_CONNECTION = 0x03;
constexpr UBYTE BITS_INTERFACE_MODE = 0x0C;
constexpr auto MEMORY_WRITE_WAIT = std::chrono::milliseconds(10);

ULONG Read24(const std::vector<UBYTE> &reply, size_t at)
{
    return (ULONG(reply[at]) << 16) | (ULONG(reply[at + 1]) << 8) | ULONG(reply[at + 2]);
}
} // namespace ZELOptionCardDriverDetail

using namespace ZELOptionCardDriverDetail;

cZELOptionCardDriver::cZELOptionCardDriver(cUSBManager *manager, UBYTE cardAddress)
    : cOptionCardDriverBase(manager, cardAddress)
{
    for (std::atomic<UBYTE> &byte : mMAC)
        byte.store(0xFF);
    AddDriver(CARD_SERVICE_ORDER, 1);
    USBStart();
}

cZELOptionCardDriver::~cZELOptionCardDriver()
{
    mStatus.reset();
    RemoveDriver();
}

void cZELOptionCardDriver::CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                                            cStrondDeviceManager *)
{
    mStatus =
        MakeNetObject<cZELOptionCardStatus>(storage, PortName(OptionCardProtocol::ZEL_STATUS_NAME, slotNumber).c_str(), this);
}

cNetObject *cZELOptionCardDriver::GetNetObject() const { return mStatus.get(); }

void cZELOptionCardDriver::SetRecallFilter(bool filter)
{
    if (mStatus)
        mStatus->SetRecallFilter(filter);
}

void cZELOptionCardDriver::RequestState(int state)
{
    mState.store(state);
    mRequestPending.store(true);
}

void cZELOptionCardDriver::SetConfigurationBits(UBYTE mask, UBYTE bits)
{
    mConfiguration.store(UBYTE((mConfiguration.load() & ~mask) | (bits & mask)));
    RequestState(STATE_SETUP);
}

void cZELOptionCardDriver::SetZELTXConnectionType(UBYTE type) { SetConfigurationBits(BITS_TX_CONNECTION, type); }
void cZELOptionCardDriver::SetInterfaceMode(UBYTE mode) { SetConfigurationBits(BITS_INTERFACE_MODE, UBYTE(mode << 2)); }
void cZELOptionCardDriver::SetDefaultRXPort(bool port) { SetConfigurationBits(BIT_RX_PORT, port ? BIT_RX_PORT : 0); }
void cZELOptionCardDriver::SetPLLEnabled(bool enabled) { SetConfigurationBits(BIT_PLL, enabled ? BIT_PLL : 0); }
void cZELOptionCardDriver::SetBridgeEnabled(bool enabled) { SetConfigurationBits(BIT_BRIDGE, enabled ? BIT_BRIDGE : 0); }
void cZELOptionCardDriver::SetEnableRedundant(bool enabled)
{
    SetConfigurationBits(BIT_REDUNDANT, enabled ? BIT_REDUNDANT : 0);
}

void cZELOptionCardDriver::SetInputRouting(UBYTE routing)
{
    mInputRouting.store(routing);
    RequestState(STATE_SETUP);
}

void cZELOptionCardDriver::SetMAC(const sZELMAC &address)
{
    for (size_t i = 0; i < address.size(); ++i)
        mMAC[i].store(address[i]);
    RequestState(STATE_WRITE_ENABLE_1);
    if (mStatus)
        mStatus->DistributeNewMAC(address);
}

sZELMAC cZELOptionCardDriver::GetMAC() const
{
    sZELMAC address{};
    for (size_t i = 0; i < address.size(); ++i)
        address[i] = mMAC[i].load();
    return address;
}

sZELStatus cZELOptionCardDriver::GetZELStatus()
{
    RequestState(STATE_READ_STATUS);
    return mLastStatus;
}

bool cZELOptionCardDriver::USBSetup()
{
    mAwaitingReply.store(false);
    if (!mRequestPending.load())
        return false;
    return UpdateHardwareSetup();
}

void cZELOptionCardDriver::USBReturn()
{
    if (mAwaitingReply.exchange(false))
        UpdateHardwareReturn();
}

bool cZELOptionCardDriver::UpdateHardwareSetup()
{
    std::vector<UBYTE> data;
    UWORD code = CODE_MEMORY_WRITE;
    const sZELMAC mac = GetMAC();
    switch (mState.load())
    {
    case STATE_READ_MAC:
        code = CODE_MEMORY_READ;
        data = {0, TARGET_MEMORY, 0, EEPROM_READ, 0, 0, 0, 0, 0, 0, 0, 0};
        break;
    case STATE_WRITE_ENABLE_1:
    case STATE_WRITE_ENABLE_2: data = {0, TARGET_MEMORY, 0, EEPROM_WRITE_ENABLE}; break;
    case STATE_WRITE_DISABLE: data = {0, TARGET_MEMORY, 0, EEPROM_WRITE_DISABLE}; break;
    case STATE_CLEAR_PROTECTION: data = {0, TARGET_MEMORY, 0, EEPROM_WRITE_STATUS, 0}; break;
    case STATE_WRITE_MAC:
        data = {0, TARGET_MEMORY, 0, EEPROM_WRITE, 0, 0};
        data.insert(data.end(), mac.begin(), mac.end());
        break;
    case STATE_SETUP:
        data = {0, TARGET_SETUP, 0, mConfiguration.load(), mInputRouting.load(), mac[3], mac[4], mac[5]};
        break;
    case STATE_READ_STATUS:
        code = CODE_MEMORY_READ;
        data.assign(STATUS_REPLY_LENGTH, 0);
        break;
    default: return false;
    }
    mRequestPending.store(false);
    mAwaitingReply.store(true);
    WriteFrame(Frame(GetCardAddress(), code, data), "Error Tx File ");
    return true;
}

void cZELOptionCardDriver::UpdateHardwareReturn()
{
    const int state = mState.load();
    switch (state)
    {
    case STATE_READ_MAC:
    {
        const std::vector<UBYTE> reply = ReadReply(MAC_REPLY_LENGTH);
        if (reply[9] == 0xFF && reply[10] == 0xFF && reply[11] == 0xFF)
            ERR_TRACE("ZEL MAC address not set");
        for (size_t i = 0; i < mMAC.size(); ++i)
            mMAC[i].store(reply[6 + i]);
        RequestState(STATE_SETUP);
        return;
    }
    case STATE_WRITE_ENABLE_1: RequestState(STATE_CLEAR_PROTECTION); return;
    case STATE_WRITE_ENABLE_2: RequestState(STATE_WRITE_MAC); return;
    case STATE_WRITE_DISABLE: RequestState(STATE_READ_MAC); return;
    case STATE_CLEAR_PROTECTION:
        std::this_thread::sleep_for(MEMORY_WRITE_WAIT);
        RequestState(STATE_WRITE_ENABLE_2);
        return;
    case STATE_WRITE_MAC:
        std::this_thread::sleep_for(MEMORY_WRITE_WAIT);
        RequestState(STATE_WRITE_DISABLE);
        return;
    case STATE_SETUP:
        if (!mStatusValid.load())
            RequestState(STATE_READ_STATUS);
        return;
    case STATE_READ_STATUS:
    {
        const std::vector<UBYTE> reply = ReadReply(STATUS_REPLY_LENGTH);
        mLastStatus.mS0 = reply[4];
        mLastStatus.mS1 = reply[5];
        mLastStatus.mS2 = reply[6];
        mLastStatus.mS3 = reply[7];
        mLastStatus.mValueA = Read24(reply, 8);
        mLastStatus.mWordB = UWORD((reply[11] << 8) | reply[12]);
        mLastStatus.mValueC = Read24(reply, 13);
        mStatusValid.store(true);
        return;
    }
    default: ERR_TRACE("Unhandled state, mSetupState = %d", state); return;
    }
}
