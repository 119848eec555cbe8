// The MAC address a link card keeps in its memory, as the Zorvane and PX
// Link cards read and rewrite it: the low 48 bits of a word (the top 16 are
// kept), a write-pending mark, the card memory frames of the read and of
// the write sequence, and the read reply (bytes 3 to 8, least significant
// first). Single words: the bus poll and the dispatch thread share them.
#pragma once

#include "QVTCommon/OptionCardDriverBase.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

class cCardMacAddress
{
public:
    static constexpr int LENGTH = 6;
    static constexpr int READ_REPLY_LENGTH = 9;

    // The first byte is the most significant; marks a write pending.
    void Store(const std::array<UBYTE, LENGTH> &address);
    uint64_t Get() const { return mAddress.load(); }
    bool IsWritePending() const { return mWritePending.load(); }
    // Clears the mark; whether one was set.
    bool TakeWritePending() { return mWritePending.exchange(false); }
    // Takes a read reply; an unset address (bytes 6 to 8 all 0xFF) is
    // traced with `notSetText`.
    void TakeReadReply(const std::vector<UBYTE> &reply, const char *notSetText);

    static std::vector<UBYTE> ReadFrame(UBYTE card);
    static std::vector<UBYTE> WriteEnableFrame(UBYTE card);
    std::vector<UBYTE> WriteFrame(UBYTE card) const;
    static std::vector<UBYTE> WriteDisableFrame(UBYTE card);

private:
    void SetBits(uint64_t address);

    std::atomic<uint64_t> mAddress{0};
    std::atomic<bool> mWritePending{false};
};
