// A small fake of a networked EM receiver or SR in-ear transmitter, written
// from the message rules the stack relies on: words separated by single
// spaces, each message ended by "\r", several messages to a datagram.
//
// It owns a UDP socket on a loopback address of its own (127.0.0.2, ...) at
// an ephemeral port and answers on its own thread: a query word with its
// values, a set with the new value, "Push" with its echo followed by its
// readings, and, once a push cycle was asked for, its readings every cycle.
// It can fall silent, answer from a second port, or reject pushes that ask
// for pilot or battery reports.
#pragma once

#include "Sennheiser/MediaControlProtocol/SennheiserMCDeviceType.h"
#include "ConditionWait.h"
#include "Support/WaitLimits.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace FakeMediaControlSupport
{
class cFakeMediaControlDevice
{
public:
    cFakeMediaControlDevice(eSennheiserMCDeviceType type, const char *address) : mType(type), mAddressText(address)
    {
        mSocket = BoundSocket(address, mPort);
        unsigned short otherPort = 0;
        mOtherSocket = BoundSocket(address, otherPort);
        mThread = std::thread([this] { Run(); });
    }
    ~cFakeMediaControlDevice()
    {
        mRunning = false;
        mThread.join();
        close(mSocket);
        close(mOtherSocket);
    }
    cFakeMediaControlDevice(const cFakeMediaControlDevice &) = delete;
    cFakeMediaControlDevice &operator=(const cFakeMediaControlDevice &) = delete;

    unsigned short Port() const { return mPort; }
    std::string InitString() const
    {
        return SennheiserMCDeviceTypeText(mType) + "," + mAddressText + "," + std::to_string(mPort);
    }

    // Silent: receives and records, answers and pushes nothing.
    void SetSilent(bool silent) { mSilent = silent; }
    void SetAnswerFromOtherPort(bool other) { mFromOtherPort = other; }
    void SetRejectPilotPush(bool reject) { mRejectPilotPush = reject; }

    std::vector<std::string> Received() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mReceived;
    }
    std::size_t CountReceived(const std::string &datagram) const
    {
        std::size_t count = 0;
        for (const std::string &received : Received())
            count += received == datagram ? 1 : 0;
        return count;
    }
    bool WaitUntil(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
    {
        return ConditionWaitSupport::WaitUntil(mMutex, mChanged, condition, limitMs);
    }
    // Waits until `datagram` has arrived `times` times in all.
    bool WaitForReceived(const std::string &datagram, std::size_t times = 1)
    {
        return WaitUntil([&] { return CountReceived(datagram) >= times; });
    }

    // The name and frequency change at the receiver itself: it holds them
    // from now on, for the stack's later queries too, and reports them.
    bool ChangeAtTheReceiver(const std::string &name, const std::string &frequency)
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mName = name;
            mFrequency = frequency;
        }
        return SendToStack("Name " + name + "\rFrequency " + frequency + "\r");
    }

    // Sends raw bytes to the stack's last address, or to 127.0.0.1:`port`.
    bool SendToStack(const std::string &bytes, unsigned short port = 0, bool fromOtherPort = false)
    {
        sockaddr_in peer{};
        {
            std::lock_guard<std::mutex> lock(mMutex);
            peer = mPeer;
        }
        if (port != 0)
        {
            peer.sin_family = AF_INET;
            peer.sin_port = htons(port);
            peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        }
        const int from = fromOtherPort ? mOtherSocket : mSocket;
        return sendto(from, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr *>(&peer), sizeof(peer)) ==
               static_cast<ssize_t>(bytes.size());
    }

private:
    static int BoundSocket(const char *address, unsigned short &port)
    {
        const int handle = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = 0;
        inet_pton(AF_INET, address, &local.sin_addr);
        if (handle >= 0 && bind(handle, reinterpret_cast<sockaddr *>(&local), sizeof(local)) == 0)
        {
            socklen_t length = sizeof(local);
            getsockname(handle, reinterpret_cast<sockaddr *>(&local), &length);
            port = ntohs(local.sin_port);
        }
        return handle;
    }

    void Run()
    {
        auto nextCycle = std::chrono::steady_clock::now();
        while (mRunning)
        {
            pollfd watched{mSocket, POLLIN, 0};
            if (poll(&watched, 1, 10) > 0 && (watched.revents & POLLIN))
            {
                char buffer[2048];
                sockaddr_in from{};
                socklen_t length = sizeof(from);
                const ssize_t got = recvfrom(mSocket, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr *>(&from),
                                             &length);
                if (got > 0)
                    Receive(std::string(buffer, static_cast<std::size_t>(got)), from);
            }
            unsigned cycle = mCycleMs;
            if (cycle != 0 && !mSilent && std::chrono::steady_clock::now() >= nextCycle)
            {
                Answer(Readings());
                nextCycle = std::chrono::steady_clock::now() + std::chrono::milliseconds(cycle);
            }
        }
    }

    void Receive(const std::string &datagram, const sockaddr_in &from)
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mReceived.push_back(datagram);
            mPeer = from;
        }
        mChanged.notify_all();
        if (mSilent)
            return;
        std::string answer;
        std::size_t start = 0;
        for (std::size_t end = datagram.find('\r'); end != std::string::npos; end = datagram.find('\r', start))
        {
            answer += AnswerTo(datagram.substr(start, end - start));
            start = end + 1;
        }
        if (!answer.empty())
            Answer(answer);
    }

    void Answer(const std::string &bytes)
    {
        sockaddr_in peer{};
        {
            std::lock_guard<std::mutex> lock(mMutex);
            peer = mPeer;
        }
        if (peer.sin_port == 0)
            return;
        sendto(mFromOtherPort ? mOtherSocket : mSocket, bytes.data(), bytes.size(), 0,
               reinterpret_cast<const sockaddr *>(&peer), sizeof(peer));
    }

    bool Em() const { return mType == SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER; }

    std::string Readings() const
    {
        if (Em())
            return "RF 40 3 1\rAF 10 12 0\rBat 3\rStates 0 1\rConfig 4\r";
        return "AF 1 2 3 4\rStates 0 0\rConfig 4\r";
    }

    std::string AnswerTo(const std::string &message)
    {
        std::istringstream words(message);
        std::string word;
        words >> word;
        std::vector<std::string> values;
        for (std::string value; words >> value;)
            values.push_back(value);
        std::lock_guard<std::mutex> lock(mMutex);
        if (word == "Push" && values.size() == 3)
        {
            if (mRejectPilotPush && (std::stoul(values[2]) & 4) != 0)
                return "1020: Value out of range in: " + message + "\r";
            const unsigned cycle = static_cast<unsigned>(std::stoul(values[1]));
            if (cycle != 0)
                mCycleMs = cycle;
            return message + "\r" + Readings();
        }
        if (word == "Name")
        {
            if (!values.empty())
                mName = message.substr(5);
            return "Name " + mName + "\r";
        }
        if (word == "Mute")
        {
            if (!values.empty())
                mMute = values[0] != "0";
            return std::string("Mute ") + (mMute ? "1" : "0") + "\r";
        }
        if (word == "AfOut" && Em())
        {
            if (!values.empty())
                mAfOut = values[0][0] == '#' ? mAfOut + std::stoi(values[0].substr(1)) : std::stoi(values[0]);
            return "AfOut " + std::to_string(mAfOut) + "\r";
        }
        if (word == "Mode" && !Em())
        {
            if (!values.empty())
                mStereo = values[0] != "0";
            return std::string("Mode ") + (mStereo ? "1" : "0") + "\r";
        }
        if (word == "Frequency")
            return "Frequency " + mFrequency + "\r";
        if (word == "RfConfig")
            return "RfConfig 516000 558000 25\r";
        if (word == "FirmwareRevision")
            return "FirmwareRevision 3.2.1\r";
        if (word == "Squelch" && Em())
            return "Squelch 5\r";
        if (word == "Equalizer")
            return Em() ? "Equalizer 0\r" : "Equalizer 1 0 0 0 0 0\r";
        if (word == "Sensitivity" && !Em())
            return "Sensitivity -12\r";
        return "1000: Invalid command in: " + message + "\r";
    }

    const eSennheiserMCDeviceType mType;
    const std::string mAddressText;
    int mSocket = -1;
    int mOtherSocket = -1;
    unsigned short mPort = 0;
    std::atomic<bool> mRunning{true};
    std::atomic<bool> mSilent{false};
    std::atomic<bool> mFromOtherPort{false};
    std::atomic<bool> mRejectPilotPush{false};
    std::atomic<unsigned> mCycleMs{0};
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<std::string> mReceived;
    sockaddr_in mPeer{};
    std::string mName = "Fake";
    std::string mFrequency = "823000 1 4";
    bool mMute = false;
    int mAfOut = -24;
    bool mStereo = false;
    std::thread mThread;
};
} // namespace FakeMediaControlSupport
