#include "QVTCommon/PortBPlusZorvaneMacAddress.h"

#include "JTNet/Core/Trace.h"

namespace CardMacAddressDetail
{
constexpr uint64_t MAC_ADDRESS_BITS = 0xFFFFFFFFFFFFull;
constexpr UBYTE MAC_MEMORY_READ = 0x03;
constexpr UBYTE MAC_MEMORY_WRITE = 0x02;
constexpr UBYTE MAC_MEMORY_WRITE_ENABLE = 0x06;
constexpr UBYTE MAC_MEMORY_WRITE_DISABLE = 0x04;
} // namespace CardMacAddressDetail

using namespace CardMacAddressDetail;

void cCardMacAddress::SetBits(uint64_t address)
{
    const uint64_t kept = mAddress.load() & ~MAC_ADDRESS_BITS;
    mAddress.store(kept | (address & MAC_ADDRESS_BITS));
}

void cCardMacAddress::Store(const std::array<UBYTE, LENGTH> &address)
{
    uint64_t value = 0;
    for (UBYTE byte : address)
        value = (value << 8) | byte;
    SetBits(value);
    mWritePending.store(true);
}

void cCardMacAddress::TakeReadReply(const std::vector<UBYTE> &reply, const char *notSetText)
{
    if (reply.size() < size_t(READ_REPLY_LENGTH))
        return;
    if (reply[6] == 0xFF && reply[7] == 0xFF && reply[8] == 0xFF)
        ERR_TRACE("%s", notSetText);
    uint64_t address = 0;
    for (int i = LENGTH - 1; i >= 0; --i)
        address = (address << 8) | reply[size_t(3 + i)];
    SetBits(address);
}

std::vector<UBYTE> cCardMacAddress::ReadFrame(UBYTE card)
{
    return cOptionCardDriverBase::Frame(card, cOptionCardDriverBase::CODE_MEMORY_READ,
                                        {MAC_MEMORY_READ, 0, 0, 0, 0, 0, 0, 0, 0});
}

std::vector<UBYTE> cCardMacAddress::WriteEnableFrame(UBYTE card)
{
    return cOptionCardDriverBase::Frame(card, cOptionCardDriverBase::CODE_MEMORY_WRITE, {MAC_MEMORY_WRITE_ENABLE});
}

std::vector<UBYTE> cCardMacAddress::WriteFrame(UBYTE card) const
{
    std::vector<UBYTE> data{MAC_MEMORY_WRITE, 0, 0};
    const uint64_t address = mAddress.load();
    for (int i = 0; i < LENGTH; ++i)
        data.push_back(UBYTE(address >> (8 * i)));
    return cOptionCardDriverBase::Frame(card, cOptionCardDriverBase::CODE_MEMORY_WRITE, data);
}

std::vector<UBYTE> cCardMacAddress::WriteDisableFrame(UBYTE card)
{
    return cOptionCardDriverBase::Frame(card, cOptionCardDriverBase::CODE_MEMORY_WRITE, {MAC_MEMORY_WRITE_DISABLE});
}
