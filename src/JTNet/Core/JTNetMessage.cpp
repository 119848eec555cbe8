#include "JTNet/Core/JTNetMessage.h"

#include <QByteArray>
#include <QString>
#include <cstring>

namespace
{
QByteArray Utf8UpToNul(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return bytes;
}
} // namespace

cJTNetMessage::cJTNetMessage()
    : mConnectionId(INVALID_CONNECTION_ID), mDestination(INVALID_HANDLE), mSource(0), mMethod(M_INVALID_MESSAGE),
      mLength(0), mBufferSize(0), mDataBuffer(nullptr)
{
}

cJTNetMessage::cJTNetMessage(UWORD length) : cJTNetMessage()
{
    Reallocate(length);
    mLength = length;
}

cJTNetMessage::cJTNetMessage(const cJTNetMessage &other)
    : mConnectionId(other.mConnectionId), mDestination(other.mDestination), mSource(other.mSource),
      mMethod(other.mMethod), mLength(0), mBufferSize(0), mDataBuffer(nullptr)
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
    if (mLength)
        memcpy(mDataBuffer, other.mDataBuffer, mLength);
    return *this;
}

cJTNetMessage::~cJTNetMessage()
{
    delete[] mDataBuffer;
}

void cJTNetMessage::Reallocate(UWORD capacity)
{
    delete[] mDataBuffer;
    mDataBuffer = capacity ? new UBYTE[capacity] : nullptr;
    mBufferSize = capacity;
}

void cJTNetMessage::SetLength(UWORD length)
{
    if (mBufferSize < length)
        Reallocate(length);
    mLength = length;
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

UWORD cJTNetMessage::GetDataBufferUWORD(int offset) const
{
    return UWORD((mDataBuffer[offset] << 8) | mDataBuffer[offset + 1]);
}

ULONG cJTNetMessage::GetDataBufferULONG(int offset) const
{
    return (ULONG(mDataBuffer[offset]) << 24) | (ULONG(mDataBuffer[offset + 1]) << 16) |
           (ULONG(mDataBuffer[offset + 2]) << 8) | ULONG(mDataBuffer[offset + 3]);
}

void cJTNetMessage::SetDataBufferString(const char *text, int offset)
{
    memcpy(mDataBuffer + offset, text, strlen(text) + 1);
}

void cJTNetMessage::SetDataBufferQString(const QString &text, int offset)
{
    const QByteArray bytes = Utf8UpToNul(text);
    memcpy(mDataBuffer + offset, bytes.constData(), size_t(bytes.size()) + 1);
}

int cJTNetMessage::GetQStringLength(const QString &text)
{
    return Utf8UpToNul(text).size() + 1;
}
