// The stack's byte writer and bounded reader, and the walk over a block of
// ACN PDUs with their flags, lengths and inheritance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class cAcnWriter
{
public:
    void U8(uint8_t v) { mBytes.push_back(v); }
    void U16(uint16_t v)
    {
        U8(uint8_t(v >> 8));
        U8(uint8_t(v));
    }
    void U32(uint32_t v)
    {
        U16(uint16_t(v >> 16));
        U16(uint16_t(v));
    }
    void Bytes(const void *data, size_t size)
    {
        const uint8_t *p = static_cast<const uint8_t *>(data);
        mBytes.insert(mBytes.end(), p, p + size);
    }
    void Text16(const std::string &text) // SLP string: 16-bit length, then the octets
    {
        U16(uint16_t(text.size()));
        Bytes(text.data(), text.size());
    }
    // Starts a PDU with all of V, H and D; `EndPdu` writes its length.
    size_t BeginPdu()
    {
        const size_t at = mBytes.size();
        U16(0);
        return at;
    }
    void EndPdu(size_t at)
    {
        const size_t length = mBytes.size() - at;
        mBytes[at] = uint8_t(0x70 | ((length >> 8) & 0x0F));
        mBytes[at + 1] = uint8_t(length);
    }
    size_t Size() const { return mBytes.size(); }
    std::vector<uint8_t> &Data() { return mBytes; }

private:
    std::vector<uint8_t> mBytes;
};

// Reads big-endian fields; a read past the end yields 0 and clears Ok().
class cAcnReader
{
public:
    cAcnReader(const uint8_t *data, size_t size) : mData(data), mSize(size) {}
    bool Ok() const { return mOk; }
    size_t Left() const { return mOk ? mSize - mPos : 0; }
    const uint8_t *Here() const { return mData + mPos; }
    bool Take(size_t n)
    {
        if (!mOk || mSize - mPos < n) {
            mOk = false;
            return false;
        }
        mPos += n;
        return true;
    }
    uint8_t U8() { return Take(1) ? mData[mPos - 1] : 0; }
    uint16_t U16() { return Take(2) ? uint16_t(mData[mPos - 2] << 8 | mData[mPos - 1]) : 0; }
    uint32_t U32()
    {
        if (!Take(4))
            return 0;
        const uint8_t *p = mData + mPos - 4;
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
    uint32_t Sized(uint8_t octets) { return octets == 1 ? U8() : octets == 2 ? U16() : U32(); }
    bool Copy(void *out, size_t n)
    {
        const uint8_t *from = Here();
        if (!Take(n))
            return false;
        std::memcpy(out, from, n);
        return true;
    }
    std::string Text16()
    {
        const uint16_t n = U16();
        const char *from = reinterpret_cast<const char *>(Here());
        return Take(n) ? std::string(from, n) : std::string();
    }

private:
    const uint8_t *mData;
    size_t mSize;
    size_t mPos = 0;
    bool mOk = true;
};

// One PDU of a block, with what it inherited resolved.
struct sAcnPdu
{
    uint32_t vector = 0;
    const uint8_t *header = nullptr;
    const uint8_t *data = nullptr;
    size_t dataSize = 0;
};

// Walks the PDUs of a block whose vectors take `vectorSize` octets and
// headers `headerSize`, calling `handle(const sAcnPdu&)` for each. Returns
// false, with `error` set, at the first PDU whose length runs past the
// block or below its own fields, or that inherits on the block's first PDU;
// the PDUs before it have been handled.
template <typename tHandle>
bool WalkAcnPdus(const uint8_t *block, size_t size, size_t vectorSize, size_t headerSize, tHandle &&handle,
                 const char *&error)
{
    sAcnPdu last;
    bool first = true;
    size_t pos = 0;
    while (pos < size) {
        if (size - pos < 2) {
            error = "PDU shorter than its flags and length";
            return false;
        }
        const uint8_t flags = block[pos];
        size_t length = size_t(flags & 0x0F) << 8 | block[pos + 1];
        size_t fixed = 2;
        if (flags & 0x80) {
            if (size - pos < 3) {
                error = "PDU shorter than its long length";
                return false;
            }
            length = length << 8 | block[pos + 2];
            fixed = 3;
        }
        if (length < fixed || length > size - pos) {
            error = "PDU length past its parent";
            return false;
        }
        const bool hasVector = flags & 0x40, hasHeader = flags & 0x20, hasData = flags & 0x10;
        if (first && (!hasVector || !hasHeader || !hasData)) {
            error = "first PDU of a block inherits";
            return false;
        }
        const size_t own = (hasVector ? vectorSize : 0) + (hasHeader ? headerSize : 0);
        if (length - fixed < own) {
            error = "PDU length below its vector and header";
            return false;
        }
        const uint8_t *p = block + pos + fixed;
        sAcnPdu pdu = last;
        if (hasVector) {
            pdu.vector = 0;
            for (size_t i = 0; i < vectorSize; ++i)
                pdu.vector = pdu.vector << 8 | p[i];
            p += vectorSize;
        }
        if (hasHeader) {
            pdu.header = p;
            p += headerSize;
        }
        if (hasData) {
            pdu.data = p;
            pdu.dataSize = length - fixed - own;
        }
        handle(static_cast<const sAcnPdu &>(pdu));
        last = pdu;
        first = false;
        pos += length;
    }
    return true;
}
