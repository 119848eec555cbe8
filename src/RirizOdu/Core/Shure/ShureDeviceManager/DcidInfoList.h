// The device class table's key and container: a 16-byte ACN identifier
// ordered as its bytes compare unsigned, and an ordered map from it to a
// record that each entry owns.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>

class CCid
{
public:
    CCid() { std::memset(mBytes, 0, sizeof mBytes); }
    explicit CCid(const uint8_t *bytes) { std::memcpy(mBytes, bytes, sizeof mBytes); }
    virtual ~CCid() {}
    CCid(const CCid &) = default;
    CCid &operator=(const CCid &) = default;

    const uint8_t *Bytes() const { return mBytes; }

    // Byte 0 most significant, as memcmp orders them: two big-endian
    // 64-bit compares.
    bool operator<(const CCid &other) const
    {
        const uint64_t high = High(), otherHigh = other.High();
        if (high != otherHigh)
            return high < otherHigh;
        return Low() < other.Low();
    }
    bool operator==(const CCid &other) const { return std::memcmp(mBytes, other.mBytes, sizeof mBytes) == 0; }
    bool operator!=(const CCid &other) const { return !(*this == other); }

private:
    static uint64_t BigEndian(const uint8_t *bytes)
    {
        uint64_t value = 0;
        for (int i = 0; i < 8; ++i)
            value = (value << 8) | bytes[i];
        return value;
    }
    uint64_t High() const { return BigEndian(mBytes); }
    uint64_t Low() const { return BigEndian(mBytes + 8); }

    uint8_t mBytes[16];
};

template <typename tRecord>
class DcidInfoList
{
public:
    virtual ~DcidInfoList() {}

    // Stores copies of both unless the key is present; the first record
    // stored under a key stays.
    bool Insert(const CCid &key, const tRecord &record)
    {
        auto at = mEntries.lower_bound(key);
        if (at != mEntries.end() && !(key < at->first))
            return false;
        mEntries.emplace_hint(at, key, record);
        return true;
    }
    // A copy of the stored record, or none.
    std::optional<tRecord> Find(const CCid &key) const
    {
        auto at = mEntries.find(key);
        if (at == mEntries.end())
            return std::nullopt;
        return at->second;
    }
    size_t Size() const { return mEntries.size(); }

private:
    std::map<CCid, tRecord> mEntries;
};
