// The transport-neutral half of a link: turns received bytes, in chunks of
// any size, into message frames and utility frames, and frames outgoing
// messages.
//
// Message frame: F0 | conn id | destination | source | method | L | payload | F7
// Utility frame: E0 | L | payload | E7            (all words big-endian)
//
// The bytes come from anyone on the network: the parser checks every length
// against its buffers and consumes at least one byte per step, so no input
// can make it read or write out of bounds or loop.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/TraceRateLimiter.h"

#include <memory>

class cConnectionBase
{
public:
    static constexpr UBYTE MESSAGE_START = 0xF0;
    static constexpr UBYTE MESSAGE_END = 0xF7;
    static constexpr UBYTE UTIL_START = 0xE0;
    static constexpr UBYTE UTIL_END = 0xE7;
    static constexpr unsigned MESSAGE_FRAME_OVERHEAD = 12;
    static constexpr unsigned UTIL_FRAME_OVERHEAD = 4;
    // The largest payload PackageMessage frames into its own 16-bit buffer.
    static constexpr unsigned MAX_PACKAGED_PAYLOAD = 65523;

    enum eReceiving
    {
        BETWEEN_FRAMES = 0,
        IN_MESSAGE_FRAME = 1,
        IN_UTIL_FRAME = 2
    };

    cConnectionBase();
    virtual ~cConnectionBase();
    cConnectionBase(const cConnectionBase &) = delete;
    cConnectionBase &operator=(const cConnectionBase &) = delete;

    virtual void SendMessage(const cJTNetMessage &message) = 0;
    virtual void SendMessage(const unsigned char *data, unsigned short length) = 0;
    // The message is reused for the next frame: copy what is kept.
    virtual void JTNetMessageReceived(cJTNetMessage &message) = 0;
    virtual void UtilMessageReceived(unsigned char *data, unsigned short length) = 0;
    // Every non-empty utility payload arrives here first.
    virtual void CheckDisconnectMessage(unsigned char *data, unsigned short length) = 0;

    // The reading thread only. Delivers every frame completed by this chunk,
    // in stream order, before returning; a partial frame waits for the next
    // chunk.
    void MessageReceived(unsigned char *data, unsigned int length);

    // Frames the message into this connection's own buffer; returns the
    // frame length, or 0 (traced) for a payload above MAX_PACKAGED_PAYLOAD.
    // The frame stays valid until the next call.
    UWORD PackageMessage(const cJTNetMessage &message);
    const UBYTE *GetPackagedFrame() const { return mFrameBuffer.get(); }

    // Writes the whole message frame (L + 12 bytes) to frame.
    static void WriteMessageFrame(const cJTNetMessage &message, UBYTE *frame);

    int GetReceivingMessageType() const { return mReceivingMessageType; }
    UWORD GetConnectionId() const { return mConnectionId; }

protected:
    void CreateSpaceForUtilMessData();
    // The reading thread: whether a trace about the peer's bad input may be
    // written now (a few a second), so that a flood cannot rotate the event
    // log's history away.
    bool AllowBadInputTrace() { return mBadInputTraces.Allow("link", mConnectionId); }

    UWORD mConnectionId = INVALID_CONNECTION_ID;
    bool mDisconnected = false;
    bool mDisconnectStarted = false;
    bool mLostComms = false;

private:
    // Each consumes bytes up to the end of its frame or of the chunk and
    // returns how many; a wrong end byte is left unconsumed for the caller
    // to examine as a start byte.
    unsigned int StoringJTNetMessage(const unsigned char *data, unsigned int length);
    unsigned int StoringUtilMessage(const unsigned char *data, unsigned int length);

    int mReceivingMessageType = BETWEEN_FRAMES;
    // Bytes of the current frame after its start byte. Wider than the length
    // field needs, so that no 16-bit length can wrap it.
    uint32_t mByteCounter = 0;
    uint32_t mLength = 0;
    cJTNetMessage mReceiveMessage;
    std::unique_ptr<UBYTE[]> mUtilBuffer;
    uint32_t mUtilBufferSize = 0;
    std::unique_ptr<UBYTE[]> mFrameBuffer;
    uint32_t mFrameBufferSize = 0;
    cTraceRateLimiter mBadInputTraces;
};
