#include "JTNet/Core/ConnectionBase.h"

#include "JTNet/Core/Trace.h"

#include <algorithm>
#include <cstring>

cConnectionBase::cConnectionBase() = default;

cConnectionBase::~cConnectionBase() = default;

void cConnectionBase::MessageReceived(unsigned char *data, unsigned int length)
{
    unsigned int position = 0;
    // A loop, not recursion: a datagram may hold thousands of small frames.
    while (position < length)
    {
        switch (mReceivingMessageType)
        {
        case IN_MESSAGE_FRAME:
            position += StoringJTNetMessage(data + position, length - position);
            break;
        case IN_UTIL_FRAME:
            position += StoringUtilMessage(data + position, length - position);
            break;
        default:
        {
            const UBYTE byte = data[position++];
            if (byte == MESSAGE_START || byte == UTIL_START)
            {
                mReceivingMessageType = byte == MESSAGE_START ? IN_MESSAGE_FRAME : IN_UTIL_FRAME;
                mByteCounter = 0;
                mLength = 0;
            }
            break;
        }
        }
    }
}

unsigned int cConnectionBase::StoringJTNetMessage(const unsigned char *data, unsigned int length)
{
    unsigned int used = 0;
    while (used < length)
    {
        const UBYTE byte = data[used];
        if (mByteCounter < 10)
        {
            switch (mByteCounter)
            {
            case 0: mReceiveMessage.mConnectionId = UWORD(byte << 8); break;
            case 1: mReceiveMessage.mConnectionId |= byte; break;
            case 2: mReceiveMessage.mDestination = UWORD(byte << 8); break;
            case 3: mReceiveMessage.mDestination |= byte; break;
            case 4: mReceiveMessage.mSource = UWORD(byte << 8); break;
            case 5: mReceiveMessage.mSource |= byte; break;
            case 6: mReceiveMessage.mMethod = UWORD(byte << 8); break;
            case 7: mReceiveMessage.mMethod |= byte; break;
            case 8: mLength = uint32_t(byte) << 8; break;
            default:
                mLength |= byte;
                mReceiveMessage.SetLength(UWORD(mLength));
                break;
            }
            ++mByteCounter;
            ++used;
            continue;
        }
        const uint32_t end = mLength + 10;
        if (mByteCounter < end)
        {
            // The payload buffer holds mLength bytes (set at the length's low
            // byte); copy as much of the payload as this chunk holds.
            const uint32_t offset = mByteCounter - 10;
            const uint32_t take = std::min<uint32_t>(end - mByteCounter, length - used);
            memcpy(mReceiveMessage.GetDataBuffer() + offset, data + used, take);
            mByteCounter += take;
            used += take;
            continue;
        }
        mReceivingMessageType = BETWEEN_FRAMES;
        mByteCounter = 0;
        if (byte != MESSAGE_END)
        {
            if (AllowBadInputTrace())
                ERR_TRACE("ERROR - Invalid JTNetMessage Data Packet! - No message delimiter mConnectionId = %d",
                      mConnectionId);
            return used; // the byte is examined again as a possible start byte
        }
        ++used;
        JTNetMessageReceived(mReceiveMessage);
        return used;
    }
    return used;
}

void cConnectionBase::CreateSpaceForUtilMessData()
{
    if (!mUtilBuffer || mUtilBufferSize < mLength)
    {
        // Never empty, so that a zero-length frame still has a valid buffer.
        const uint32_t size = std::max<uint32_t>(mLength, 1);
        mUtilBuffer.reset(new UBYTE[size]);
        mUtilBufferSize = size;
    }
}

unsigned int cConnectionBase::StoringUtilMessage(const unsigned char *data, unsigned int length)
{
    unsigned int used = 0;
    while (used < length)
    {
        const UBYTE byte = data[used];
        if (mByteCounter < 2)
        {
            if (mByteCounter == 0)
                mLength = uint32_t(byte) << 8;
            else
            {
                mLength |= byte;
                CreateSpaceForUtilMessData();
            }
            ++mByteCounter;
            ++used;
            continue;
        }
        const uint32_t end = mLength + 2;
        if (mByteCounter < end)
        {
            const uint32_t offset = mByteCounter - 2;
            const uint32_t take = std::min<uint32_t>(end - mByteCounter, length - used);
            memcpy(mUtilBuffer.get() + offset, data + used, take);
            mByteCounter += take;
            used += take;
            continue;
        }
        mReceivingMessageType = BETWEEN_FRAMES;
        mByteCounter = 0;
        if (byte != UTIL_END)
        {
            if (AllowBadInputTrace())
                ERR_TRACE("ERROR - Invalid Util Data Packet! - No message delimiter, mConnectionId = %d", mConnectionId);
            return used;
        }
        ++used;
        // An empty payload has no kind byte to read: nothing to hand on.
        if (mLength != 0)
            CheckDisconnectMessage(mUtilBuffer.get(), UWORD(mLength));
        return used;
    }
    return used;
}

void cConnectionBase::WriteMessageFrame(const cJTNetMessage &message, UBYTE *frame)
{
    const UWORD length = message.GetLength();
    frame[0] = MESSAGE_START;
    frame[1] = UBYTE(message.mConnectionId >> 8);
    frame[2] = UBYTE(message.mConnectionId);
    frame[3] = UBYTE(message.mDestination >> 8);
    frame[4] = UBYTE(message.mDestination);
    frame[5] = UBYTE(message.mSource >> 8);
    frame[6] = UBYTE(message.mSource);
    frame[7] = UBYTE(message.mMethod >> 8);
    frame[8] = UBYTE(message.mMethod);
    frame[9] = UBYTE(length >> 8);
    frame[10] = UBYTE(length);
    if (length)
        memcpy(frame + 11, message.GetDataBuffer(), length);
    frame[11 + length] = MESSAGE_END;
}

UWORD cConnectionBase::PackageMessage(const cJTNetMessage &message)
{
    const uint32_t length = message.GetLength();
    if (length > MAX_PACKAGED_PAYLOAD)
    {
        ERR_TRACE("Message too long to package: %u bytes", unsigned(length));
        return 0;
    }
    const uint32_t frameLength = length + MESSAGE_FRAME_OVERHEAD;
    if (mFrameBufferSize < frameLength)
    {
        mFrameBuffer.reset(new UBYTE[frameLength]);
        mFrameBufferSize = frameLength;
    }
    WriteMessageFrame(message, mFrameBuffer.get());
    return UWORD(frameLength);
}
