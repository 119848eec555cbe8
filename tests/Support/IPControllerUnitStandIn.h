// A controller unit on the network for tests: a router of its own on
// 127.0.x.y:51321 (a loopback address, so nothing leaves the machine, yet
// not the 127.0.0.1 the program's own server keeps to) that speaks the link
// protocol by hand on a thread of its own. It has the "IP Controller
// Identity" object, whose type, version, name and network settings the test
// sets, and any other named objects the test adds (keys, LEDs, screens): each
// keeps its inform list, answers a synced link with its current value and
// informs its listeners when the test says so. Everything that reaches the
// unit is recorded. Header-only.
//
// Several test programs may run at once: the constructor waits (within the
// usual limit) for the port to be free.
#pragma once

#include "JTNet/Core/ConnectionBase.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/GPIOUnitProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/Protocol/IPControllerUnitProtocol.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"
#include "Support/WaitLimits.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class cIPControllerUnitStandIn
{
public:
    // A loopback address of this test process's own (127.0.x.y from its
    // pid), so that test programs running side by side never contend for
    // one unit port.
    static const char *Address()
    {
        static const std::string address = [] {
            const unsigned pid = unsigned(::getpid());
            char text[20] = {};
            std::snprintf(text, sizeof text, "127.0.%u.%u", 2 + (pid / 250) % 250, 2 + pid % 250);
            return std::string(text);
        }();
        return address.c_str();
    }
    static constexpr UWORD PORT = IPControllerUnitProtocol::UNIT_PORT;
    static constexpr UWORD IDENTITY_HANDLE = 1;

    struct sMessage
    {
        int mLink = 0; // which accepted link, from 1
        UWORD mDestination = 0;
        UWORD mSource = 0;
        UWORD mMethod = 0;
        std::vector<UBYTE> mPayload;
    };

    cIPControllerUnitStandIn()
    {
        AddObjectLocked(IPControllerUnitProtocol::IDENTITY_OBJECT_NAME, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitLimits::ConditionMs());
        while (!Listen() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (mListenFd >= 0)
            mThread = std::thread([this] { Run(); });
    }
    ~cIPControllerUnitStandIn()
    {
        mStop = true;
        if (mThread.joinable())
            mThread.join();
        for (auto &link : mLinks)
            if (link->mFd >= 0)
                ::close(link->mFd);
        if (mListenFd >= 0)
            ::close(mListenFd);
    }
    cIPControllerUnitStandIn(const cIPControllerUnitStandIn &) = delete;
    cIPControllerUnitStandIn &operator=(const cIPControllerUnitStandIn &) = delete;

    bool IsListening() const { return mListenFd >= 0; }

    // What the identity object answers.
    void SetUnitType(UBYTE type) { Locked([&] { mUnitType = type; }); }
    void SetVersion(const std::string &version) { Locked([&] { mVersion = version; }); }
    void SetUnitName(const std::string &name) { Locked([&] { mUnitName = name; }); }
    void SetNetworkSettings(const std::vector<UBYTE> &settings) { Locked([&] { mSettings = settings; }); }
    // The next `count` requests with `method` to the identity object are
    // answered M_REPLY_FAIL; with `silent`, not answered at all.
    void FailRequests(UWORD method, int count, bool silent = false)
    {
        Locked([&] { mFailures[method] = {count, silent}; });
    }
    // A reply in place of the identity object's own to the next request
    // with `method` (method and payload as given).
    void ReplyOnceWith(UWORD requestMethod, UWORD replyMethod, const std::vector<UBYTE> &payload)
    {
        Locked([&] { mOverrides[requestMethod] = {replyMethod, payload}; });
    }

    // Another named object of the unit; its handle. Finds name it.
    UWORD AddObject(const std::string &name, UWORD parameters = 8)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return AddObjectLocked(name, parameters);
    }
    // The key, LED, push switch, latching, controller, brightness and
    // screen objects of a controller unit ("%02d" from 01): NR5 19 keys and
    // LEDs, 6 push switches, 12 controllers, 6 screens; NR9 23, 0, 8, 8;
    // NR2 0, 1, 2, 1 and no brightness switch.
    void AddControllerObjects(int keys, int pushSwitches, int controllers, int screens, bool brightnessSwitch)
    {
        const auto add = [this](const char *format, int count) {
            for (int n = 1; n <= count; ++n)
            {
                char name[64] = {};
                std::snprintf(name, sizeof name, format, n);
                AddObject(name);
            }
        };
        add(GPIOUnitProtocol::UNIT_SOFT_SWITCH, keys);
        add(GPIOUnitProtocol::UNIT_SOFT_LED, keys);
        add(NRUnitObjectsProtocol::MULTI_CC_SWITCH, pushSwitches);
        add(NRUnitObjectsProtocol::LATCHING_SWITCH_CONTROL, pushSwitches);
        add(NRUnitObjectsProtocol::CONTINUOUS_CTLR, controllers);
        add(IPControllerScreenProtocol::SCREEN_OBJECT_NAME_FORMAT, screens);
        AddObject(NRUnitObjectsProtocol::BRIGHTNESS_OBJECT);
        if (brightnessSwitch)
            AddObject(NRUnitObjectsProtocol::BRIGHTNESS_SWITCH);
    }
    void AddNR5Objects() { AddControllerObjects(19, 6, 12, 6, true); }

    // What reached the named object with `method`, payloads only.
    std::vector<std::vector<UBYTE>> PayloadsTo(const std::string &object, UWORD method)
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const sMessage &message : ReceivedWith(method, object))
            payloads.push_back(message.mPayload);
        return payloads;
    }

    // The object's parameter takes the value; its listeners hear it.
    void Inform(const std::string &name, UWORD parameter, const std::vector<UBYTE> &payload)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        auto it = mObjectsByName.find(name);
        if (it == mObjectsByName.end())
            return;
        sObject &object = mObjects[it->second];
        object.mValues[parameter] = payload;
        for (const sListener &listener : object.mListeners)
            if (listener.mSourceMethod == parameter)
                SendLocked(listener.mLink, listener.mHandle, it->second, listener.mDestinationMethod, payload);
    }
    // Listeners of the object's parameter so far.
    int ListenersOf(const std::string &name, UWORD parameter)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        auto it = mObjectsByName.find(name);
        int count = 0;
        if (it != mObjectsByName.end())
            for (const sListener &listener : mObjects[it->second].mListeners)
                count += listener.mSourceMethod == parameter;
        return count;
    }
    // Sends a message as if from `source` of the unit, over the newest open
    // link; false when none is open.
    bool Send(UWORD destination, UWORD source, UWORD method, const std::vector<UBYTE> &payload)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        for (int link = int(mLinks.size()); link >= 1; --link)
            if (mLinks[size_t(link - 1)]->mFd >= 0)
            {
                SendLocked(link, destination, source, method, payload);
                return true;
            }
        return false;
    }

    // Everything received so far, in order.
    std::vector<sMessage> Received()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mReceived;
    }
    // What reached the named object (the identity object by default) with
    // `method`.
    std::vector<sMessage> ReceivedWith(UWORD method,
                                       const std::string &object = IPControllerUnitProtocol::IDENTITY_OBJECT_NAME)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<sMessage> result;
        auto it = mObjectsByName.find(object);
        for (const sMessage &message : mReceived)
            if (message.mMethod == method && it != mObjectsByName.end() && message.mDestination == it->second)
                result.push_back(message);
        return result;
    }
    // Finds asked of this unit's router, by name.
    std::vector<std::string> Finds()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mFinds;
    }
    int Links()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return int(mLinks.size());
    }
    // Links the other side has not closed.
    int OpenLinks()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        int open = 0;
        for (auto &link : mLinks)
            open += link->mFd >= 0;
        return open;
    }
    // The handle of the manager that asked the identity object last.
    UWORD LastRequester()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mLastRequester;
    }
    // Ends every open link, as a unit that restarts or loses its network.
    void CloseLinks()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        for (auto &link : mLinks)
            if (link->mFd >= 0)
            {
                ::close(link->mFd);
                link->mFd = -1;
            }
    }
    void ClearReceived()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mReceived.clear();
    }

private:
    struct sListener
    {
        int mLink;
        UWORD mHandle;
        UWORD mDestinationMethod;
        UWORD mSourceMethod;
    };
    struct sObject
    {
        std::string mName;
        std::vector<sListener> mListeners;
        std::map<UWORD, std::vector<UBYTE>> mValues;
    };
    struct sFailure
    {
        int mCount = 0;
        bool mSilent = false;
    };
    struct sOverride
    {
        UWORD mMethod = M_REPLY_OK;
        std::vector<UBYTE> mPayload;
    };

    class cLink : public cConnectionBase
    {
    public:
        cLink(cIPControllerUnitStandIn &unit, int fd, int number) : mUnit(unit), mFd(fd), mNumber(number) {}
        void SendMessage(const cJTNetMessage &) override {}
        void SendMessage(const unsigned char *, unsigned short) override {}
        void UtilMessageReceived(unsigned char *, unsigned short) override {}
        void CheckDisconnectMessage(unsigned char *data, unsigned short length) override
        {
            if (length == 3 && memcmp(data, "BYE", 3) == 0)
                mBye = true;
            else if (length >= 1 && data[0] == 0x01)
                mHello = true;
        }
        void JTNetMessageReceived(cJTNetMessage &message) override { mUnit.Handle(mNumber, message); }

        cIPControllerUnitStandIn &mUnit;
        int mFd;
        int mNumber;
        bool mHello = false;
        bool mGreeted = false;
        bool mBye = false;
    };

    template <typename F> void Locked(F &&f)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        f();
    }

    UWORD AddObjectLocked(const std::string &name, UWORD)
    {
        const UWORD handle = UWORD(IDENTITY_HANDLE + mObjects.size());
        mObjects[handle].mName = name;
        mObjectsByName[name] = handle;
        return handle;
    }

    bool Listen()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(PORT);
        inet_pton(AF_INET, Address(), &address.sin_addr);
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0)
        {
            ::close(fd);
            return false;
        }
        mListenFd = fd;
        return true;
    }

    void Run()
    {
        while (!mStop)
        {
            std::vector<pollfd> watched{{mListenFd, POLLIN, 0}};
            {
                std::lock_guard<std::mutex> lock(mMutex);
                for (auto &link : mLinks)
                    if (link->mFd >= 0)
                        watched.push_back({link->mFd, POLLIN, 0});
            }
            if (::poll(watched.data(), nfds_t(watched.size()), 5) <= 0)
                continue;
            if (watched[0].revents & POLLIN)
            {
                const int fd = ::accept(mListenFd, nullptr, nullptr);
                if (fd >= 0)
                {
                    std::lock_guard<std::mutex> lock(mMutex);
                    mLinks.push_back(std::make_unique<cLink>(*this, fd, int(mLinks.size()) + 1));
                }
            }
            for (size_t i = 1; i < watched.size(); ++i)
                if (watched[i].revents)
                    ReadFrom(watched[i].fd);
        }
    }

    void ReadFrom(int fd)
    {
        UBYTE buffer[4096];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        std::lock_guard<std::mutex> lock(mMutex);
        for (auto &link : mLinks)
        {
            if (link->mFd != fd)
                continue;
            if (got <= 0)
            {
                ::close(fd);
                link->mFd = -1;
                return;
            }
            link->MessageReceived(buffer, unsigned(got));
            // A plain hello back: the unit keeps no datagram side, so none
            // is offered.
            if (link->mHello && !link->mGreeted && link->mFd >= 0)
            {
                link->mGreeted = true;
                const UBYTE hello[] = {cConnectionBase::UTIL_START, 0x00, 0x04, 0x01, 0x03, 0x00, 0x00,
                                       cConnectionBase::UTIL_END};
                WriteAll(link->mFd, hello, sizeof hello);
            }
            if (link->mBye && link->mFd >= 0)
            {
                ::close(link->mFd);
                link->mFd = -1;
            }
            return;
        }
    }

    static void WriteAll(int fd, const UBYTE *data, size_t length)
    {
        size_t sent = 0;
        while (sent < length)
        {
            const ssize_t result = ::send(fd, data + sent, length - sent, MSG_NOSIGNAL);
            if (result <= 0)
                return;
            sent += size_t(result);
        }
    }

    void SendLocked(int linkNumber, UWORD destination, UWORD source, UWORD method, const std::vector<UBYTE> &payload)
    {
        if (linkNumber < 1 || linkNumber > int(mLinks.size()) || mLinks[size_t(linkNumber - 1)]->mFd < 0)
            return;
        cJTNetMessage message(UWORD(payload.size()));
        message.mConnectionId = 0;
        message.mDestination = destination;
        message.mSource = source;
        message.mMethod = method;
        message.SetLength(UWORD(payload.size()));
        if (!payload.empty())
            memcpy(message.GetDataBuffer(), payload.data(), payload.size());
        std::vector<UBYTE> frame(payload.size() + cConnectionBase::MESSAGE_FRAME_OVERHEAD);
        cConnectionBase::WriteMessageFrame(message, frame.data());
        WriteAll(mLinks[size_t(linkNumber - 1)]->mFd, frame.data(), frame.size());
    }

    static std::vector<UBYTE> Text(const std::string &text)
    {
        std::vector<UBYTE> bytes(text.begin(), text.end());
        bytes.push_back(0);
        return bytes;
    }

    // Lock held (the link's parser runs under it).
    void Handle(int link, const cJTNetMessage &message)
    {
        sMessage received;
        received.mLink = link;
        received.mDestination = message.mDestination;
        received.mSource = message.mSource;
        received.mMethod = message.mMethod;
        received.mPayload.assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        mReceived.push_back(received);

        if (message.mDestination == ROUTER_HANDLE)
        {
            if (message.mMethod != M_REG_FIND_OBJECT)
                return;
            const int length = message.GetDataBufferStringLength(0);
            const std::string name(message.GetDataBufferString(0), size_t(length));
            mFinds.push_back(name);
            auto it = mObjectsByName.find(name);
            if (it == mObjectsByName.end())
                SendLocked(link, message.mSource, ROUTER_HANDLE, M_REPLY_FAIL, {});
            else
                SendLocked(link, message.mSource, ROUTER_HANDLE, M_REPLY_OK,
                           {UBYTE(it->second >> 8), UBYTE(it->second)});
            return;
        }
        auto object = mObjects.find(message.mDestination);
        if (object == mObjects.end())
            return;
        if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST && message.GetLength() >= 10)
        {
            const sListener listener{link, message.GetDataBufferUWORD(2), message.GetDataBufferUWORD(4),
                                     message.GetDataBufferUWORD(6)};
            object->second.mListeners.push_back(listener);
            SendLocked(link, listener.mHandle, message.mDestination, M_OBJECT_ADD_TO_DELETE_LIST, {});
            auto value = object->second.mValues.find(listener.mSourceMethod);
            if (message.GetDataBufferUBYTE(9) != 0 && value != object->second.mValues.end())
                SendLocked(link, listener.mHandle, message.mDestination, listener.mDestinationMethod,
                           value->second);
            return;
        }
        if (message.mDestination == IDENTITY_HANDLE)
            AnswerIdentity(link, message);
    }

    void AnswerIdentity(int link, const cJTNetMessage &message)
    {
        namespace Unit = IPControllerUnitProtocol;
        mLastRequester = message.mSource;
        const UWORD method = message.mMethod;
        // Orders the unit takes without an answer.
        if (method == Unit::M_SET_UNIT_NAME || method == Unit::M_SET_NETWORK_SETTINGS || method == Unit::M_RESTART)
            return;
        auto failure = mFailures.find(method);
        if (failure != mFailures.end() && failure->second.mCount > 0)
        {
            --failure->second.mCount;
            if (!failure->second.mSilent)
                SendLocked(link, message.mSource, IDENTITY_HANDLE, M_REPLY_FAIL, {});
            return;
        }
        auto override = mOverrides.find(method);
        if (override != mOverrides.end())
        {
            const sOverride reply = override->second;
            mOverrides.erase(override);
            SendLocked(link, message.mSource, IDENTITY_HANDLE, reply.mMethod, reply.mPayload);
            return;
        }
        std::vector<UBYTE> reply;
        switch (method)
        {
        case Unit::M_GET_UNIT_TYPE: reply = {mUnitType}; break;
        case Unit::M_GET_VERSION: reply = Text(mVersion); break;
        case Unit::M_GET_UNIT_NAME: reply = Text(mUnitName); break;
        case Unit::M_GET_NETWORK_SETTINGS: reply = mSettings; break;
        case Unit::M_FIRMWARE_HEADER:
        case Unit::M_FIRMWARE_DATA: break;
        default: SendLocked(link, message.mSource, IDENTITY_HANDLE, M_REPLY_FAIL, {}); return;
        }
        SendLocked(link, message.mSource, IDENTITY_HANDLE, M_REPLY_OK, reply);
    }

    std::mutex mMutex;
    std::atomic<bool> mStop{false};
    int mListenFd = -1;
    std::thread mThread;
    std::vector<std::unique_ptr<cLink>> mLinks;
    std::map<UWORD, sObject> mObjects;
    std::map<std::string, UWORD> mObjectsByName;
    std::vector<sMessage> mReceived;
    std::vector<std::string> mFinds;
    std::map<UWORD, sFailure> mFailures;
    std::map<UWORD, sOverride> mOverrides;
    UBYTE mUnitType = IPControllerUnitProtocol::UNIT_TYPE_NR5;
    std::string mVersion = "V1.00";
    std::string mUnitName = "Stand-in";
    std::vector<UBYTE> mSettings = std::vector<UBYTE>(IPControllerUnitProtocol::NETWORK_SETTINGS_LENGTH, 0);
    UWORD mLastRequester = INVALID_HANDLE;
};
