/*
 * Runs a PX Link card as a numbered state machine on the board link and offers its redundancy flag
 * and MAC address through a net object. USBSetup sends what the current state calls for, and
 * USBReturn takes the reply and moves the state on. Messages to the net object do not use the bus
 * themselves: they set atomics and pending flags in the driver, which USBSetup picks up once the
 * state is running. CardProgrammed has to be called to get the machine past state 1.
 */
#include "QVTCommon/PortBPlusPX.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <chrono>
#include <thread>

namespace PortBPlusPXDetail
{
constexpr UWORD P_MAC = OptionCardProtocol::PX_LINK_CARD_P_MAC_ADDRESS;
constexpr UWORD P_REDUNDANCY = OptionCardProtocol::PX_LINK_CARD_P_DUAL_REDUNDANCY;
constexpr int MAC_LENGTH = OptionCardProtocol::MAC_ADDRESS_LENGTH;
constexpr uint64_t ADDRESS_BITS = 0xFFFFFFFFFFFFull;
constexpr UBYTE MEMORY_READ = 0x03;
constexpr UBYTE MEMORY_WRITE = 0x02;
constexpr UBYTE MEMORY_WRITE_ENABLE = 0x06;
constexpr UBYTE MEMORY_WRITE_DISABLE = 0x04;
constexpr auto MEMORY_WRITE_WAIT = std::chrono::milliseconds(10);
} // namespace PortBPlusPXDetail

using namespace PortBPlusPXDetail;

cPortBPlusPXNetObject::cPortBPlusPXNetObject(cNonVolatileStorageManager &storage, const char *name,
                                             cPortBPlusPX *driver)
    : cOptionCardStatusBase(name, OptionCardProtocol::PX_LINK_CARD_PARAMETERS)
    , mDriver(driver)
{
    cOptionCardStore store(storage, OptionCardProtocol::PX_SENTINEL_BEGINNING, OptionCardProtocol::PX_SENTINEL_END);
    mRedundantMode = store.Allocate<UBYTE>();
    // If Close fails, redundancy starts off. The next line folds any other non-zero byte, say
    // 0xFF, to 1, because FillStatus and UpdateNewObject send the stored byte out as it stands.
    if (!store.Close(name))
        *mRedundantMode = 0;
    *mRedundantMode = *mRedundantMode != 0 ? 1 : 0;
    // The driver is built with redundancy on, so the stored mode has to be handed over here to
    // replace that default.
    if (mDriver != nullptr)
        mDriver->SetEnableRedundant(GetRedundantMode());
}

cPortBPlusPXNetObject::~cPortBPlusPXNetObject() = default;

// Shared by SetStatus and the single-parameter message, so the stored byte, the driver and the
// change mark move together. Telling listeners is left to the caller.
void cPortBPlusPXNetObject::TakeMode(bool on)
{
    *mRedundantMode = on ? 1 : 0;
    if (mDriver != nullptr)
        mDriver->SetEnableRedundant(on);
    MarkChanged();
}

void cPortBPlusPXNetObject::SetStatus(const cJTNetMessage &message)
{
    // The version is tested before the length, so a status of another version is traced as such
    // even when its length differs too. An empty message skips this test and is left to
    // HasPayload.
    if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != OptionCardProtocol::PX_LINK_CARD_STATUS_VERSION)
    {
        ERR_TRACE("Mismatched version numbers: %d", int(message.GetDataBufferUBYTE(0)));
        return;
    }
    if (!HasPayload(message, OptionCardProtocol::PX_LINK_CARD_STATUS_LENGTH))
        return;
    TakeMode(message.GetDataBufferUBYTE(1) != 0);
    PublishByte(P_REDUNDANCY, *mRedundantMode);
}

void cPortBPlusPXNetObject::FillStatus(cJTNetMessage &reply)
{
    reply.SetLength(OptionCardProtocol::PX_LINK_CARD_STATUS_LENGTH);
    reply.SetDataBufferUBYTE(OptionCardProtocol::PX_LINK_CARD_STATUS_VERSION, 0);
    reply.SetDataBufferUBYTE(*mRedundantMode, 1);
}

void cPortBPlusPXNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStatusMessage(message))
        return;
    switch (message.mMethod)
    {
    case P_MAC:
    {
        if (!HasPayload(message, MAC_LENGTH))
            return;
        std::array<UBYTE, 6> address{};
        for (int i = 0; i < MAC_LENGTH; ++i)
            address[size_t(i)] = message.GetDataBufferUBYTE(i);
        // The address is not kept in this object: the driver holds it and writes it to the card
        // later, from its own service.
        if (mDriver != nullptr)
            mDriver->StoreMacAddress(address);
        return;
    }
    case P_REDUNDANCY:
        if (!HasPayload(message, 1))
            return;
        TakeMode(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cPortBPlusPXNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod == P_MAC)
    {
        // Published least significant byte first.
        const uint64_t address = mDriver != nullptr ? mDriver->GetMacAddress() : 0;
        UBYTE bytes[MAC_LENGTH];
        for (int i = 0; i < MAC_LENGTH; ++i)
            bytes[i] = UBYTE(address >> (8 * i));
        AnswerListener(connectionId, handle, destinationMethod, bytes, MAC_LENGTH);
        return;
    }
    if (sourceMethod == P_REDUNDANCY)
    {
        AnswerListener(connectionId, handle, destinationMethod, mRedundantMode, 1);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

cPortBPlusPX::cPortBPlusPX(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress)
    : cOptionCardDriverBase(manager, cardAddress)
    , mControlAddress(controlAddress)
{
    AddDriver(CARD_SERVICE_ORDER, KICK_PERIOD);
    USBStart();
}

cPortBPlusPX::~cPortBPlusPX()
{
    // The net object holds a plain pointer to this driver, so it goes first.
    mNetObject.reset();
    RemoveDriver();
}

void cPortBPlusPX::CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber, cStrondDeviceManager *)
{
    mNetObject = MakeNetObject<cPortBPlusPXNetObject>(
        storage, PortName(OptionCardProtocol::PX_LINK_CARD_NAME, slotNumber).c_str(), this);
}

void cPortBPlusPX::SetRecallFilter(bool filter)
{
    if (mNetObject)
        mNetObject->SetRecallFilter(filter);
}

bool cPortBPlusPX::IsExternalSPITransactionAllowed() const
{
    // A pending address write closes the bus to others at once, while the state is still 12 and
    // the write has not begun.
    return mSetupState.load() == STATE_RUNNING && !mMacWritePending.load();
}

void cPortBPlusPX::CardProgrammed()
{
    // Only state 1 moves on; in any other state the exchange fails and the state stays as it is.
    int waiting = 1;
    mSetupState.compare_exchange_strong(waiting, 2);
    USBStart();
}

void cPortBPlusPX::SetEnableRedundant(bool on)
{
    // Each call restarts the timer at 20. Switching off therefore takes four kicks (100, 180, 260,
    // 340, the first value above 299), and a further call before then starts the count again.
    mRedundantMode.store(on);
    mRedundancyChangePending.store(true);
    mRedundancyTimer.store(REDUNDANCY_TIMER_START);
}

void cPortBPlusPX::SetMacAddressBits(uint64_t address)
{
    const uint64_t kept = mMacAddress.load() & ~ADDRESS_BITS;
    mMacAddress.store(kept | (address & ADDRESS_BITS));
}

void cPortBPlusPX::StoreMacAddress(const std::array<UBYTE, 6> &address)
{
    // Bytes 01 02 03 04 05 06 become 0x010203040506; MacBytesLeastFirst later sends them to the
    // card as 06 05 04 03 02 01.
    uint64_t value = 0;
    for (UBYTE byte : address)
        value = (value << 8) | byte;
    SetMacAddressBits(value);
    mMacWritePending.store(true);
}

std::vector<UBYTE> cPortBPlusPX::MacBytesLeastFirst() const
{
    std::vector<UBYTE> bytes;
    const uint64_t address = mMacAddress.load();
    for (int i = 0; i < MAC_LENGTH; ++i)
        bytes.push_back(UBYTE(address >> (8 * i)));
    return bytes;
}

bool cPortBPlusPX::USBSetup()
{
    bool transfer = false;
    switch (mSetupState.load())
    {
    // These states send no frame but still ask for a transfer, because USBReturn is what advances
    // them.
    case 0:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: transfer = true; break;
    case 3:
        WriteFrame(Frame(GetCardAddress(), CODE_MEMORY_READ, {MEMORY_READ, 0, 0, 0, 0, 0, 0, 0, 0}), "Error Tx File ");
        transfer = true;
        break;
    case 9:
        WriteFrame(Frame(GetCardAddress(), CODE_MEMORY_WRITE, {MEMORY_WRITE_ENABLE}), "Error Tx File ");
        transfer = true;
        break;
    case 10:
    {
        std::vector<UBYTE> data{MEMORY_WRITE, 0, 0};
        const std::vector<UBYTE> address = MacBytesLeastFirst();
        data.insert(data.end(), address.begin(), address.end());
        WriteFrame(Frame(GetCardAddress(), CODE_MEMORY_WRITE, data), "Error Tx File ");
        transfer = true;
        break;
    }
    case 11:
        WriteFrame(Frame(GetCardAddress(), CODE_MEMORY_WRITE, {MEMORY_WRITE_DISABLE}), "Error Tx File ");
        transfer = true;
        break;
    case STATE_RUNNING:
        // An address write goes before a redundancy change, which stays pending until the state is
        // back at 12.
        if (mMacWritePending.exchange(false))
            mSetupState.store(7);
        else if (mRedundancyChangePending.load() &&
                 (mRedundancyTimer.load() > REDUNDANCY_OFF_AFTER || mRedundantMode.load()))
        {
            // The remote I/O link's redundancy step writes nothing here.
            mRedundancyChangePending.store(false);
            transfer = true;
        }
        break;
    default: break;
    }
    // Kicks count only while a switch-off is pending, and in whatever state the machine is.
    if (TakeKick() && mRedundancyChangePending.load() && !mRedundantMode.load())
        mRedundancyTimer.fetch_add(REDUNDANCY_TIMER_STEP);
    return transfer;
}

void cPortBPlusPX::USBReturn()
{
    const int state = mSetupState.load();
    switch (state)
    {
    case 0:
    case 2:
    case 4:
    case 5:
    case 7:
    case 8: mSetupState.store(state + 1); return;
    case 3:
    {
        const std::vector<UBYTE> reply = ReadReply(MAC_READ_REPLY_LENGTH);
        // Tests only the three most significant address bytes. The trace is all that happens: the
        // address is stored and set-up goes on.
        if (reply[6] == 0xFF && reply[7] == 0xFF && reply[8] == 0xFF)
            ERR_TRACE("PortBPlus PX MAC address not set");
        uint64_t address = 0;
        // The address starts at reply[3], least significant byte first, so the loop runs from
        // reply[8] down.
        for (int i = MAC_LENGTH - 1; i >= 0; --i)
            address = (address << 8) | reply[size_t(3 + i)];
        SetMacAddressBits(address);
        mSetupState.store(4);
        return;
    }
    case 6: mSetupState.store(STATE_RUNNING); return;
    case 9:
    case 10:
        // Gives the card's memory 10 ms before the next frame; the calling thread is held up
        // meanwhile.
        std::this_thread::sleep_for(MEMORY_WRITE_WAIT);
        mSetupState.store(state + 1);
        return;
    // Reads the address back after the write, so GetMacAddress then answers what the card
    // returned.
    case 11: mSetupState.store(3); return;
    case 1:
    case STATE_RUNNING: return;
    default: ERR_TRACE("Unhandled state, mSetupState = %d", state); return;
    }
}
