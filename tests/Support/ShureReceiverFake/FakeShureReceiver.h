// One networked wireless receiver played on 127.0.0.x: it answers SLP,
// accepts or refuses the JOIN and the CONNECT as told, joins back on its
// reciprocal channel, ACKs reliable wrappers, answers Subscribe and Get
// Property from its property table, sends Events, LEAVING or DISCONNECTING
// on demand, goes silent or undiscoverable, and records every DMP request.
#pragma once

#include <netinet/in.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using tFakeCid = std::array<uint8_t, 16>;

struct sFakeReceiverSetup
{
    std::string mAddress = "127.0.0.1";
    uint16_t mSlpPort = 0; // 0: system-chosen
    tFakeCid mCid{};
    tFakeCid mDcid{};
    std::string mFctn = "Fake Receiver";
    std::string mUacn = "Fake Receiver";
    bool mAcceptJoin = true;
    bool mAcceptConnect = true;
    bool mAnswerConnect = true; // false: a CONNECT is never answered
    // Property values as the device holds them: fixed-size values in their
    // octets, texts without their length (the fake adds it).
    std::map<uint32_t, std::vector<uint8_t>> mProperties;
    std::set<uint32_t> mRejectSubscribe;
    // The reliable sequence number its reciprocal channel starts from.
    uint32_t mFirstReliableSeq = 0;
};

struct sFakeDmpRequest
{
    uint8_t mVector = 0;
    uint8_t mAddressType = 0;
    uint32_t mAddress = 0;
    std::vector<uint8_t> mData;
};

// The receivers' value sizes: 1, 2, 4 or 8, 0xFFFF for a text with its
// 16-bit length, 0 for an unknown id.
uint16_t FakeValueSize(uint32_t id);

class cFakeShureReceiver
{
public:
    explicit cFakeShureReceiver(const sFakeReceiverSetup &setup);
    ~cFakeShureReceiver();
    cFakeShureReceiver(const cFakeShureReceiver &) = delete;
    cFakeShureReceiver &operator=(const cFakeShureReceiver &) = delete;

    bool Started() const { return mSlpSocket >= 0 && mSdtSocket >= 0; }
    uint16_t SlpPort() const;
    uint16_t SdtPort() const;
    sockaddr_in SlpAddress() const;
    const sFakeReceiverSetup &Setup() const { return mSetup; }

    // Behaviour on demand.
    void SetDiscoverable(bool discoverable);
    void SetSilent(bool silent); // no SDT answers and no ACKs
    void SetAcceptJoin(bool accept);
    void SetAcceptConnect(bool accept);
    void SendEvent(uint32_t id, const std::vector<uint8_t> &value);
    void SendLeaving();
    void SendDisconnecting();
    // A DMP block (whole DMP PDUs) in a reliable wrapper on the reciprocal
    // channel, with the next sequence number; returns the datagram unsent
    // when `send` is false, for tests that reorder or repeat.
    std::vector<uint8_t> SendDmp(const std::vector<uint8_t> &dmpPdus, bool send = true);
    // Any datagram to the controller's SDT socket.
    void SendRaw(const std::vector<uint8_t> &datagram);
    void SendRawSlp(const std::vector<uint8_t> &datagram, const sockaddr_in &to);
    // Asks the controller's SLP socket for its service and then its attributes.
    void AskForServices(const sockaddr_in &controllerSlp);

    // What came, under the fake's lock.
    std::vector<sFakeDmpRequest> Requests() const;
    std::vector<std::vector<uint8_t>> DmpBlocks() const; // each DMP client block as received
    int Count(const std::string &what) const;            // "join", "connect", "disconnect", "leave", "srvrqst", ...
    std::vector<std::string> ControllerUrls() const;
    std::string ControllerAttributes() const;
    bool Connected() const;
    // Waits up to `ms` for `condition`, polled every few milliseconds.
    static bool WaitUntil(const std::function<bool()> &condition, int ms);

private:
    void Run();
    void OnSlp(const uint8_t *data, size_t size, const sockaddr_in &from);
    void OnSdt(const uint8_t *data, size_t size, const sockaddr_in &from);
    void OnBase(uint8_t vector, const uint8_t *data, size_t size);
    void OnWrapper(const uint8_t *data, size_t size);
    void OnClientData(uint32_t protocol, const uint8_t *data, size_t size);
    void OnDmp(const uint8_t *data, size_t size);
    void SendSlp(uint8_t function, uint16_t xid, const std::vector<uint8_t> &body, const sockaddr_in &to);
    void SendRoot(const std::vector<uint8_t> &sdtPdus);
    std::vector<uint8_t> Root(const std::vector<uint8_t> &sdtPdus) const;
    std::vector<uint8_t> Wrapper(bool reliable, uint32_t protocol, const std::vector<uint8_t> &data);
    std::vector<uint8_t> Attributes() const;
    std::string Url() const;

    sFakeReceiverSetup mSetup;
    int mSlpSocket = -1, mSdtSocket = -1, mWake[2] = {-1, -1};
    std::thread mThread;
    std::atomic<bool> mRunning{true};

    mutable std::mutex mMutex;
    bool mDiscoverable = true, mSilent = false;
    bool mHaveController = false, mReciprocalJoined = false, mConnected = false;
    tFakeCid mControllerCid{};
    sockaddr_in mControllerSdt{};
    uint16_t mControllerChannel = 0, mOwnMid = 0;
    uint16_t mOwnChannel = 0x0100;
    uint32_t mReliableSeq = 0, mTotalSeq = 0;
    std::vector<sFakeDmpRequest> mRequests;
    std::vector<std::vector<uint8_t>> mDmpBlocks;
    std::map<std::string, int> mCounts;
    std::vector<std::string> mControllerUrls;
    std::string mControllerAttributes;
};
