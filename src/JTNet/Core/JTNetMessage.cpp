#include "JTNet/Core/JTNetMessage.h"

#include "JTNet/Core/Trace.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <climits>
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

    // `owner`, when not 0, stands for the source and destination.
    eVerdict Note(UWORD destination, UWORD method, UWORD source = 0, uint64_t owner = 0)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        const uint64_t key = owner ? (owner << 16 | method) ^ (uint64_t(1) << 63)
                                   : (uint64_t(source) << 32) | (uint64_t(destination) << 16) | method;
        if (mTraced.size() < MAX_TRACED_PAIRS)
            return mTraced.insert(key).second ? TRACE : SILENT;
        if (mFullReported || mTraced.count(key))
            return SILENT;
        mFullReported = true;
        return NOW_FULL;
    }

private:
    std::mutex mMutex;
    std::unordered_set<uint64_t> mTraced; // guarded by mMutex
    bool mFullReported = false;        // guarded by mMutex
};

// Never destroyed: a message may be read while the program's statics go.
cPastLengthTraces &PastLengthTraces()
{
    static cPastLengthTraces *traces = new cPastLengthTraces;
    return *traces;
}

// The same for writes, keyed by the owner (or source and destination) and
// the method: an object's own message often has no header yet while it is
// packed.
cPastLengthTraces &WritePastLengthTraces()
{
    static cPastLengthTraces *traces = new cPastLengthTraces;
    return *traces;
}

// "M_ALL_COPY_DEFAULT_TO_CURRENT_STORE (12)" or "method 0x1012".
QByteArray MethodText(UWORD method)
{
    if (const char *name = BaseMethodName(method))
        return QByteArray(name) + " (" + QByteArray::number(method) + ")";
    return "method 0x" + QByteArray::number(method, 16).toUpper();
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

void cJTNetMessage::WritePastLength(int offset, int width) const
{
    // An object's own message is often packed before its header is set:
    // its owner, where known, tells the senders apart.
    const uint64_t owner = mOwnerName ? uint64_t(reinterpret_cast<uintptr_t>(mOwnerName)) : 0;
    const QByteArray sender =
        mOwnerName ? "\"" + QByteArray(mOwnerName) + "\"" : "handle " + QByteArray::number(mSource);
    switch (JTNetMessage::WritePastLengthTraces().Note(mDestination, mMethod, mOwnerName ? 0 : mSource, owner))
    {
    case JTNetMessage::cPastLengthTraces::TRACE:
        ERR_TRACE("Write of %d bytes at offset %d past the %d-byte payload (buffer %d) of %s from %s to handle %d, "
                  "link %d: nothing written, not traced again for this method and sender",
                  width, offset, mLength, mBufferSize, JTNetMessage::MethodText(mMethod).constData(),
                  sender.constData(), mDestination, mConnectionId);
        break;
    case JTNetMessage::cPastLengthTraces::NOW_FULL:
        ERR_TRACE("Writes past a payload traced for %zu methods and senders: no more are traced",
                  JTNetMessage::MAX_TRACED_PAIRS);
        break;
    case JTNetMessage::cPastLengthTraces::SILENT:
        break;
    }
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

void cJTNetMessage::SetDataBufferString(const char *text, int offset)
{
    const size_t bytes = strlen(text) + 1;
    if (bytes > size_t(mLength) || !Holds(offset, int(bytes)))
        return WritePastLength(offset, int(std::min(bytes, size_t(INT_MAX))));
    memcpy(mDataBuffer + offset, text, bytes);
}

void cJTNetMessage::SetDataBufferQString(const QString &text, int offset)
{
    const QByteArray bytes = JTNetMessage::Utf8UpToNul(text);
    if (!Holds(offset, bytes.size() + 1))
        return WritePastLength(offset, bytes.size() + 1);
    memcpy(mDataBuffer + offset, bytes.constData(), size_t(bytes.size()) + 1);
}

int cJTNetMessage::GetQStringLength(const QString &text)
{
    return JTNetMessage::Utf8UpToNul(text).size() + 1;
}
