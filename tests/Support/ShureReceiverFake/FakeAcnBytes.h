// The fake receiver's own byte writer and reader: it builds its datagrams
// from the wire layouts, not from the stack's encoder, so each checks the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class cFakeBytes
{
public:
    cFakeBytes &Byte(uint8_t v)
    {
        mOut.push_back(v);
        return *this;
    }
    cFakeBytes &Be16(uint32_t v) { return Byte(uint8_t(v >> 8)).Byte(uint8_t(v)); }
    cFakeBytes &Be24(uint32_t v) { return Byte(uint8_t(v >> 16)).Be16(v); }
    cFakeBytes &Be32(uint32_t v) { return Be16(v >> 16).Be16(v & 0xFFFF); }
    cFakeBytes &Raw(const std::vector<uint8_t> &bytes)
    {
        mOut.insert(mOut.end(), bytes.begin(), bytes.end());
        return *this;
    }
    cFakeBytes &Raw(const uint8_t *bytes, size_t n)
    {
        mOut.insert(mOut.end(), bytes, bytes + n);
        return *this;
    }
    cFakeBytes &Str16(const std::string &text)
    {
        Be16(uint32_t(text.size()));
        mOut.insert(mOut.end(), text.begin(), text.end());
        return *this;
    }
    const std::vector<uint8_t> &Out() const { return mOut; }
    size_t Size() const { return mOut.size(); }

    // A PDU with V, H and D set over a 12-bit length: 0x7L LL, then `body`.
    static std::vector<uint8_t> Pdu(const std::vector<uint8_t> &body)
    {
        const size_t length = body.size() + 2;
        std::vector<uint8_t> pdu{uint8_t(0x70 | (length >> 8)), uint8_t(length)};
        pdu.insert(pdu.end(), body.begin(), body.end());
        return pdu;
    }

private:
    std::vector<uint8_t> mOut;
};

// Reads big-endian fields; past the end it yields 0 and clears Good().
class cFakeReader
{
public:
    cFakeReader(const uint8_t *data, size_t size) : mData(data), mSize(size) {}
    bool Good() const { return mGood; }
    size_t Rest() const { return mGood ? mSize - mPos : 0; }
    const uint8_t *At() const { return mData + mPos; }
    bool Skip(size_t n)
    {
        if (!mGood || mSize - mPos < n)
            return mGood = false;
        mPos += n;
        return true;
    }
    uint32_t Be(size_t n)
    {
        if (!Skip(n))
            return 0;
        uint32_t v = 0;
        for (size_t i = 0; i < n; ++i)
            v = v << 8 | mData[mPos - n + i];
        return v;
    }
    std::string Str16()
    {
        const size_t n = Be(2);
        const char *from = reinterpret_cast<const char *>(At());
        return Skip(n) ? std::string(from, n) : std::string();
    }

private:
    const uint8_t *mData;
    size_t mSize;
    size_t mPos = 0;
    bool mGood = true;
};
