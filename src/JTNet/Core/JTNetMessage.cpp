#include "JTNet/Core/JTNetMessage.h"

#include "JTNet/Core/Trace.h"

#include <QByteArray>
#include <QString>
#include <cstring>
#include <mutex>
#include <unordered_set>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JTNET_MESSAGE_POISONS_TAILS 1
#endif
#endif
#if !defined(JTNET_MESSAGE_POISONS_TAILS) && defined(__SANITIZE_ADDRESS__)
#define JTNET_MESSAGE_POISONS_TAILS 1
#endif
#ifdef JTNET_MESSAGE_POISONS_TAILS
#include <sanitizer/asan_interface.h>
#endif

namespace JTNetMessage
{
QByteArray Utf8UpToNul(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return bytes;
}

// Pairs of destination and method whose read past the length was traced.
// Bounded: a peer that walks every handle with every method fills it, and
// from then on reads past a payload yield 0 untraced, after one line.
constexpr size_t MAX_TRACED_PAIRS = 4096;

class cPastLengthTraces
{
public:
    enum eVerdict
    {
        TRACE,     // first read past the length for the pair
        NOW_FULL,  // no room for the pair, and none was refused before
        SILENT
    };

    eVerdict Note(UWORD destination, UWORD method)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        const ULONG key = (ULONG(destination) << 16) | method;
        if (mTraced.size() < MAX_TRACED_PAIRS)
            return mTraced.insert(key).second ? TRACE : SILENT;
        if (mFullReported || mTraced.count(key))
            return SILENT;
        mFullReported = true;
        return NOW_FULL;
    }

private:
    std::mutex mMutex;
    std::unordered_set<ULONG> mTraced; // guarded by mMutex
    bool mFullReported = false;        // guarded by mMutex
};

// Never destroyed: a message may be read while the program's statics go.
cPastLengthTraces &PastLengthTraces()
{
    static cPastLengthTraces *traces = new cPastLengthTraces;
    return *traces;
}
} // namespace JTNetMessage

cJTNetMessage::cJTNetMessage()
    : mConnectionId(INVALID_CONNECTION_ID), mDestination(INVALID_HANDLE), mSource(0), mMethod(M_INVALID_MESSAGE),
      mLength(0), mBufferSize(0), mTailGuarded(false), mDataBuffer(nullptr)
{
}

cJTNetMessage::cJTNetMessage(UWORD length) : cJTNetMessage()
{
    Reallocate(length);
    mLength = length;
}

cJTNetMessage::cJTNetMessage(const cJTNetMessage &other)
    : mConnectionId(other.mConnectionId), mDestination(other.mDestination), mSource(other.mSource),
      mMethod(other.mMethod), mLength(0), mBufferSize(0), mTailGuarded(false), mDataBuffer(nullptr)
{
    Reallocate(other.mLength);
    mLength = other.mLength;
    if (mLength)
        memcpy(mDataBuffer, other.mDataBuffer, mLength);
}

cJTNetMessage &cJTNetMessage::operator=(const cJTNetMessage &other)
{
    if (this == &other)
        return *this;
    mConnectionId = other.mConnectionId;
    mDestination = other.mDestination;
    mSource = other.mSource;
    mMethod = other.mMethod;
    if (mBufferSize < other.mLength)
        Reallocate(other.mLength);
    mLength = other.mLength;
    PoisonTail();
    if (mLength)
        memcpy(mDataBuffer, other.mDataBuffer, mLength);
    return *this;
}

cJTNetMessage::~cJTNetMessage()
{
    UnpoisonBuffer();
    delete[] mDataBuffer;
}

void cJTNetMessage::Reallocate(UWORD capacity)
{
    UnpoisonBuffer();
    delete[] mDataBuffer;
    mDataBuffer = capacity ? new UBYTE[capacity] : nullptr;
    mBufferSize = capacity;
}

void cJTNetMessage::SetLength(UWORD length)
{
    if (mBufferSize < length)
        Reallocate(length);
    mLength = length;
    PoisonTail();
}

void cJTNetMessage::GuardTail(bool guard)
{
    if (!guard)
        UnpoisonBuffer();
    mTailGuarded = guard;
    PoisonTail();
}

void cJTNetMessage::PoisonTail()
{
#ifdef JTNET_MESSAGE_POISONS_TAILS
    if (!mTailGuarded || !mDataBuffer)
        return;
    ASAN_UNPOISON_MEMORY_REGION(mDataBuffer, mLength);
    ASAN_POISON_MEMORY_REGION(mDataBuffer + mLength, size_t(mBufferSize - mLength));
#endif
}

void cJTNetMessage::UnpoisonBuffer()
{
#ifdef JTNET_MESSAGE_POISONS_TAILS
    if (mTailGuarded && mDataBuffer)
        ASAN_UNPOISON_MEMORY_REGION(mDataBuffer, mBufferSize);
#endif
}

ULONG cJTNetMessage::ReadPastLength(int offset, int width) const
{
    // Traced outside the lock: the trace files its text with the event log.
    switch (JTNetMessage::PastLengthTraces().Note(mDestination, mMethod))
    {
    case JTNetMessage::cPastLengthTraces::TRACE:
        ERR_TRACE("Read of %d bytes at offset %d past the %d-byte payload of method 0x%X to handle %d from handle "
                  "%d, link %d: taken as 0, not traced again for this method and handle",
                  width, offset, mLength, mMethod, mDestination, mSource, mConnectionId);
        break;
    case JTNetMessage::cPastLengthTraces::NOW_FULL:
        ERR_TRACE("Reads past a payload traced for %zu methods and handles: no more are traced",
                  JTNetMessage::MAX_TRACED_PAIRS);
        break;
    case JTNetMessage::cPastLengthTraces::SILENT:
        break;
    }
    return 0;
}

const char *cJTNetMessage::EmptyPastLength(int offset) const
{
    // A text at the payload's end is empty, not a read past it: a receiver
    // may take the pointer first and bound it by the length after.
    if (offset != mLength)
        ReadPastLength(offset, 1);
    return "";
}

int cJTNetMessage::GetDataBufferStringLength(int offset) const
{
    if (!Holds(offset, 1))
        return 0;
    const void *nul = memchr(mDataBuffer + offset, 0, size_t(mLength - offset));
    return nul ? int(static_cast<const UBYTE *>(nul) - (mDataBuffer + offset)) : mLength - offset;
}

void cJTNetMessage::SetDataBufferUWORD(UWORD value, int offset)
{
    mDataBuffer[offset] = UBYTE(value >> 8);
    mDataBuffer[offset + 1] = UBYTE(value);
}

void cJTNetMessage::SetDataBufferULONG(ULONG value, int offset)
{
    mDataBuffer[offset] = UBYTE(value >> 24);
    mDataBuffer[offset + 1] = UBYTE(value >> 16);
    mDataBuffer[offset + 2] = UBYTE(value >> 8);
    mDataBuffer[offset + 3] = UBYTE(value);
}

void cJTNetMessage::SetDataBufferString(const char *text, int offset)
{
    memcpy(mDataBuffer + offset, text, strlen(text) + 1);
}

void cJTNetMessage::SetDataBufferQString(const QString &text, int offset)
{
    const QByteArray bytes = JTNetMessage::Utf8UpToNul(text);
    memcpy(mDataBuffer + offset, bytes.constData(), size_t(bytes.size()) + 1);
}

int cJTNetMessage::GetQStringLength(const QString &text)
{
    return JTNetMessage::Utf8UpToNul(text).size() + 1;
}
