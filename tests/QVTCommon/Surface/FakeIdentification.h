// A unit's identification object as the discovery objects meet it: answers
// each request from a table (refusing what is not in it, or the first few
// times when asked to), answers new listeners of its parameters with their
// current values, and records every request and command.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

using tIdentificationBytes = std::vector<UBYTE>;

// A test fills the public tables and the core delivers messages to EntrypointMessage, which
// answers through Send. The counters in mRefusals and mShortReplies are used up as requests come
// in, so a client that tries again gets the full answer in the end.
class cFakeIdentification : public cNetObject
{
public:
    using tBytes = tIdentificationBytes;

    explicit cFakeIdentification(const char *name, UWORD parameters = 8) : cNetObject(name, parameters) {}
    ~cFakeIdentification() override
    {
        // Unregistered here, under the lock, while the tables still exist, so that no message
        // reaches an object already partly destroyed.
        cSyscallPollLocker lock;
        Unregister();
    }

    static tBytes Text(const std::string &text, size_t length = 0)
    {
        tBytes bytes(text.begin(), text.end());
        // Length 0 means the text and its NUL: "ab" gives 3 bytes. With length 5 it is padded with
        // zeros to 5, and with length 1 it is cut to "a" without a NUL.
        bytes.resize(length ? length : text.size() + 1, 0);
        return bytes;
    }

    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod < NON_PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        // The bytes are copied, as the message's buffer belongs to the caller. This stands before
        // any decision, so refused requests are counted too.
        mReceived.push_back({message.mMethod, tBytes(message.GetDataBuffer(),
                                                     message.GetDataBuffer() + message.GetLength())});
        // Being listed in mCommands is what counts; the bool stored there is not read.
        if (message.mMethod >= PARAMETER_BASE || mCommands.count(message.mMethod))
            return;
        int &refusals = mRefusals[message.mMethod];
        const auto reply = mReplies.find(message.mMethod);
        if (refusals > 0 || reply == mReplies.end())
        {
            --refusals;
            Send(message.mConnectionId, message.mSource, M_REPLY_FAIL, tBytes());
            return;
        }
        // A copy, so that taking off the last byte leaves the table's answer whole for the next
        // request.
        tBytes payload = reply->second;
        int &shortReplies = mShortReplies[message.mMethod];
        if (shortReplies > 0 && !payload.empty())
        {
            --shortReplies;
            payload.pop_back();
        }
        Send(message.mConnectionId, message.mSource, M_REPLY_OK, payload);
    }

    // Sends the current value to the one new listener, under the method that it asked to be called
    // with. A parameter without a value gets no message.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        const auto value = mParameters.find(sourceMethod);
        if (value != mParameters.end())
            Send(connectionId, handle, destinationMethod, value->second);
    }

    // A change of one of its parameters, to every listener.
    void Change(UWORD method, const tBytes &value)
    {
        // Stored first, so that a listener that joins later is given the same value as those
        // informed now.
        mParameters[method] = value;
        cJTNetMessage change(UWORD(value.size()));
        change.mConnectionId = INVALID_CONNECTION_ID;
        change.mDestination = INVALID_HANDLE;
        change.mSource = GetHandle();
        change.mMethod = method;
        // An empty vector's data() may be null, which memcpy must not be given even for 0 bytes.
        if (!value.empty())
            std::memcpy(change.GetDataBuffer(), value.data(), value.size());
        InformOtherObjects(change);
    }

    int CountOf(UWORD method) const
    {
        int count = 0;
        for (const auto &received : mReceived)
            count += received.first == method;
        return count;
    }
    const tBytes *Last(UWORD method) const
    {
        // Searched from the back for the newest entry; null if there is none. The pointer goes
        // stale when a further message makes mReceived grow, so use it at once.
        for (auto it = mReceived.rbegin(); it != mReceived.rend(); ++it)
            if (it->first == method)
                return &it->second;
        return nullptr;
    }

    std::map<UWORD, tBytes> mReplies;
    std::map<UWORD, int> mRefusals;     // refuse the first n requests
    std::map<UWORD, int> mShortReplies; // answer the first n one byte short
    std::map<UWORD, tBytes> mParameters;
    std::map<UWORD, bool> mCommands; // methods that get no answer
    std::vector<std::pair<UWORD, tBytes>> mReceived;

private:
    void Send(UWORD connectionId, UWORD destination, UWORD method, const tBytes &payload)
    {
        cJTNetMessage message(UWORD(payload.size()));
        message.mConnectionId = connectionId;
        message.mDestination = destination;
        message.mSource = GetHandle();
        message.mMethod = method;
        if (!payload.empty())
            std::memcpy(message.GetDataBuffer(), payload.data(), payload.size());
        SyscallSendMessage(message);
    }
};
