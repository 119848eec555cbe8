/*
 * Plays a wireless receiver over UDP for the tests: a thread polls a discovery (SLP) socket and a
 * session (SDT) socket and answers what the controller sends. A session datagram passes from Run
 * through OnSdt, OnBase, OnWrapper and OnClientData to OnDmp, each peeling off one layer. Answers
 * are built the other way, from a message through Wrapper, which numbers it, to Root and SendRoot.
 * One mutex guards the state shared with the test's thread. The controller must join before events
 * can reach it, because its address, channel and member id are learned from its own datagrams.
 */
#include "Support/ShureReceiverFake/FakeShureReceiver.h"

#include "RirizOdu/Core/Shure/Acn/AcnProtocol.h"
#include "Support/ShureReceiverFake/FakeAcnBytes.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace FakeShureReceiverDetail
{
namespace P = AcnProtocol;

// Returns -1 when the socket can't be made or bound. Port 0 lets the system choose one, which
// Bound reads back. Non-blocking mode keeps recvfrom from hanging the thread if a datagram is gone
// after poll reported it.
int OpenSocket(const std::string &address, uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    inet_pton(AF_INET, address.c_str(), &local.sin_addr);
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

sockaddr_in Bound(int fd)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size);
    return address;
}

// The 32 hex digits, 4 hyphens and terminator take 37 of the 40 bytes. The digits are upper case,
// which matters to OnSlp: it compares a requested URL with Url() exactly.
std::string CidText(const uint8_t *cid)
{
    char text[40];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", cid[0],
                  cid[1], cid[2], cid[3], cid[4], cid[5], cid[6], cid[7], cid[8], cid[9], cid[10], cid[11], cid[12],
                  cid[13], cid[14], cid[15]);
    return text;
}

// Calls `each(vector, data, size)` for each PDU of a block whose PDUs carry
// all of V, H and D (what the stack sends); stops at the first that does not.
template <typename tEach>
void EachPdu(const uint8_t *block, size_t size, size_t vectorSize, size_t headerSize, tEach &&each)
{
    size_t pos = 0;
    while (size - pos >= 2) {
        // The low four bits of the first byte are the high bits of the length, which counts the
        // whole PDU: 0x71 0x04 means 260 bytes.
        const size_t length = size_t(block[pos] & 0x0F) << 8 | block[pos + 1];
        // The lower bound keeps the body size below from wrapping and the loop from standing still
        // on a zero length; the upper bound keeps `each` from reading past the block.
        if ((block[pos] & 0xF0) != 0x70 || length < 2 + vectorSize + headerSize || length > size - pos)
            return;
        uint32_t vector = 0;
        for (size_t i = 0; i < vectorSize; ++i)
            vector = vector << 8 | block[pos + 2 + i];
        each(vector, block + pos + 2 + vectorSize, block + pos + 2 + vectorSize + headerSize,
             length - 2 - vectorSize - headerSize);
        pos += length;
    }
}

// The length covers two bytes of flags and length, the vector, the address type and the four
// address bytes, so a message without data is 8 bytes long.
std::vector<uint8_t> DmpMessage(uint8_t vector, uint32_t address, const std::vector<uint8_t> &data)
{
    cFakeBytes body;
    body.Byte(vector).Byte(P::DMP_ADT_ABSOLUTE_SINGLE_4).Be32(address).Raw(data);
    return cFakeBytes::Pdu(body.Out());
}

struct sChannelSizes
{
    uint32_t mOffset;
    uint16_t mSize;
};
} // namespace FakeShureReceiverDetail

// Size in bytes of a property's value, with 0xFFFF for one of variable length and 0 for an unknown
// id. OnDmp answers a get for an unknown id with a failure. The tables are constant, so both
// threads may call this without the mutex.
uint16_t FakeValueSize(uint32_t id)
{
    static const std::map<uint32_t, uint16_t> device = {
        {0x01000000, 0xFFFF}, {0x01000004, 8}, {0x01000012, 0xFFFF}, {0x01000021, 1},
        {0x01000027, 1},      {0x01060001, 1}, {0x01070009, 1},      {0x01400112, 0xFFFF}};
    static const std::map<uint32_t, uint16_t> channel = {
        {0x0001, 0xFFFF}, {0x0101, 1}, {0x0102, 1}, {0x0104, 1}, {0x0113, 4}, {0x0114, 4}, {0x0120, 1},
        {0x0802, 0xFFFF}, {0x0804, 4}, {0x080E, 1}, {0x0812, 2}, {0x0813, 2}, {0x0815, 1}, {0x0819, 2},
        {0x081A, 2},      {0x1100, 1}, {0x1107, 1}, {0x110A, 2}, {0x1126, 1}};
    const auto d = device.find(id);
    if (d != device.end())
        return d->second;
    // A channel id is 0x02, a channel from 0 to 3, then a 16-bit property: 0x02030114 is channel
    // 3, property 0x0114, 4 bytes. 0x02040114 fails the range test and gives 0.
    if ((id >> 24) == 0x02 && ((id >> 16) & 0xFF) < 4) {
        const auto c = channel.find(id & 0xFFFF);
        if (c != channel.end())
            return c->second;
    }
    return 0;
}

cFakeShureReceiver::cFakeShureReceiver(const sFakeReceiverSetup &setup)
    : mSetup(setup), mReliableSeq(setup.mFirstReliableSeq)
{
    mSlpSocket = FakeShureReceiverDetail::OpenSocket(setup.mAddress, setup.mSlpPort);
    // The system picks this port. The controller learns it from the list that Attributes() builds.
    mSdtSocket = FakeShureReceiverDetail::OpenSocket(setup.mAddress, 0);
    // poll ignores negative descriptors, so without the pipe the thread still runs and notices a
    // stop at its next 200 ms timeout.
    if (pipe2(mWake, O_CLOEXEC | O_NONBLOCK) != 0)
        mWake[0] = mWake[1] = -1;
    // Started last, since Run uses the sockets and the pipe without taking the mutex.
    mThread = std::thread([this] { Run(); });
}

cFakeShureReceiver::~cFakeShureReceiver()
{
    mRunning = false;
    const char one = 1;
    // The byte ends a poll in progress. mRunning is cleared first, so the woken thread sees it and
    // leaves its loop. If the write fails, the poll timeout does the same a little later.
    if (mWake[1] >= 0 && write(mWake[1], &one, 1) < 0) {
    }
    // The thread must be gone before the descriptors are closed, as it still polls and reads them.
    mThread.join();
    for (int fd : {mSlpSocket, mSdtSocket, mWake[0], mWake[1]})
        if (fd >= 0)
            close(fd);
}

uint16_t cFakeShureReceiver::SlpPort() const
{
    return ntohs(FakeShureReceiverDetail::Bound(mSlpSocket).sin_port);
}

uint16_t cFakeShureReceiver::SdtPort() const
{
    return ntohs(FakeShureReceiverDetail::Bound(mSdtSocket).sin_port);
}

sockaddr_in cFakeShureReceiver::SlpAddress() const
{
    return FakeShureReceiverDetail::Bound(mSlpSocket);
}

// While off, discovery requests are still counted but get no reply.
void cFakeShureReceiver::SetDiscoverable(bool discoverable)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mDiscoverable = discoverable;
}

// While silent, OnBase drops session messages before counting or answering them. Discovery still
// works, and so do the messages a test sends itself.
void cFakeShureReceiver::SetSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mSilent = silent;
}

// Takes effect at the next join; a session already set up stays as it is.
void cFakeShureReceiver::SetAcceptJoin(bool accept)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mSetup.mAcceptJoin = accept;
}

void cFakeShureReceiver::SetAcceptConnect(bool accept)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mSetup.mAcceptConnect = accept;
}

// The condition runs without the mutex held, so it may call the locking getters such as Count() or
// Connected(). It is tested before the clock, so it gets at least one try even with `ms` at 0.
bool cFakeShureReceiver::WaitUntil(const std::function<bool()> &condition, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Returns a copy made under the lock, so a test can walk it while the thread goes on recording.
std::vector<sFakeDmpRequest> cFakeShureReceiver::Requests() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mRequests;
}

std::vector<std::vector<uint8_t>> cFakeShureReceiver::DmpBlocks() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mDmpBlocks;
}

// The keys are those the handlers count under, such as "srvrqst", "join", "rel-wrap" or "ack"; one
// not yet seen gives 0.
int cFakeShureReceiver::Count(const std::string &what) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    const auto found = mCounts.find(what);
    return found == mCounts.end() ? 0 : found->second;
}

std::vector<std::string> cFakeShureReceiver::ControllerUrls() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mControllerUrls;
}

std::string cFakeShureReceiver::ControllerAttributes() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mControllerAttributes;
}

bool cFakeShureReceiver::Connected() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mConnected;
}

void cFakeShureReceiver::Run()
{
    while (mRunning) {
        // The order matters: the loop below takes index 0 as discovery and 1 as session. The pipe
        // at index 2 just ends the wait, and its byte is never read because the loop stops then.
        pollfd fds[3] = {{mSlpSocket, POLLIN, 0}, {mSdtSocket, POLLIN, 0}, {mWake[0], POLLIN, 0}};
        if (poll(fds, 3, 200) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            // Large enough for any UDP datagram, so none is cut short.
            uint8_t buffer[65536];
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            const ssize_t n = recvfrom(fds[i].fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &fromSize);
            if (n <= 0)
                continue;
            // Held for the handling of the whole datagram, answers included. The handlers,
            // SendRoot and Wrapper therefore must not lock it again, which would deadlock; the
            // public senders that use session state take it themselves.
            std::lock_guard<std::mutex> lock(mMutex);
            if (i == 0)
                OnSlp(buffer, size_t(n), from);
            else
                OnSdt(buffer, size_t(n), from);
        }
    }
}

std::string cFakeShureReceiver::Url() const
{
    return std::string(AcnProtocol::SLP_URL_PREFIX) + FakeShureReceiverDetail::CidText(mSetup.mCid.data());
}

std::vector<uint8_t> cFakeShureReceiver::Attributes() const
{
    const sockaddr_in sdt = FakeShureReceiverDetail::Bound(mSdtSocket);
    char address[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &sdt.sin_addr, address, sizeof address);
    const std::string list = "(cid=" + FakeShureReceiverDetail::CidText(mSetup.mCid.data()) +
                             "),(csl-esta.dmp=esta.sdt/" + address + ":" + std::to_string(ntohs(sdt.sin_port)) +
                             ";esta.dmp/d:" + FakeShureReceiverDetail::CidText(mSetup.mDcid.data()) +
                             "),(acn-fctn=" + mSetup.mFctn + "),(acn-uacn=" + mSetup.mUacn + ")";
    cFakeBytes body;
    // Error code 0, the list with its length, and a count of no authentication blocks.
    body.Be16(0).Str16(list).Byte(0);
    return body.Out();
}

void cFakeShureReceiver::SendSlp(uint8_t function, uint16_t xid, const std::vector<uint8_t> &body,
                                 const sockaddr_in &to)
{
    cFakeBytes message;
    // The header's length field covers the whole message: 14 fixed bytes, 2 for "en" and the body.
    // A 10-byte body gives 26.
    message.Byte(2).Byte(function).Be24(uint32_t(14 + 2 + body.size())).Be16(0).Be24(0).Be16(xid).Str16("en").Raw(body);
    sendto(mSlpSocket, message.Out().data(), message.Size(), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
}

void cFakeShureReceiver::SendRawSlp(const std::vector<uint8_t> &datagram, const sockaddr_in &to)
{
    sendto(mSlpSocket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
}

// Starts a chain that OnSlp carries on: the service reply fills ControllerUrls() and triggers an
// attribute request for each URL, whose reply fills ControllerAttributes(). Wait on those to see
// the result.
void cFakeShureReceiver::AskForServices(const sockaddr_in &controllerSlp)
{
    cFakeBytes request;
    request.Str16("").Str16("service:acn.esta").Str16("DEFAULT").Str16("").Str16("");
    std::lock_guard<std::mutex> lock(mMutex);
    SendSlp(AcnProtocol::SLP_SRV_RQST, 7, request.Out(), controllerSlp);
}

void cFakeShureReceiver::OnSlp(const uint8_t *data, size_t size, const sockaddr_in &from)
{
    cFakeReader in(data, size);
    const uint32_t version = in.Be(1), function = in.Be(1);
    // Passes over the message length, the flags and the extension offset.
    in.Skip(3 + 2 + 3);
    const uint16_t xid = uint16_t(in.Be(2));
    in.Str16();
    // A failed read leaves the reader not good, so this one test covers all the header reads
    // above.
    if (!in.Good() || version != 2)
        return;
    if (function == AcnProtocol::SLP_SRV_RQST) {
        ++mCounts["srvrqst"];
        // The list of previous responders comes before the service type.
        in.Str16();
        if (!mDiscoverable || in.Str16() != "service:acn.esta")
            return;
        cFakeBytes reply;
        // Error code 0 and one URL entry: a reserved byte, a lifetime of 90 seconds, the URL and
        // no authentication blocks. The service reply branch below reads entries in the same
        // layout.
        reply.Be16(0).Be16(1).Byte(0).Be16(90).Str16(Url()).Byte(0);
        SendSlp(AcnProtocol::SLP_SRV_RPLY, xid, reply.Out(), from);
    } else if (function == AcnProtocol::SLP_ATTR_RQST) {
        ++mCounts["attrrqst"];
        in.Str16();
        if (mDiscoverable && in.Str16() == Url())
            SendSlp(AcnProtocol::SLP_ATTR_RPLY, xid, Attributes(), from);
    } else if (function == AcnProtocol::SLP_SRV_RPLY) {
        in.Be(2);
        const uint32_t count = in.Be(2);
        // The count comes from the datagram, so the loop also ends once the bytes run out.
        for (uint32_t i = 0; i < count && in.Good(); ++i) {
            in.Skip(3);
            const std::string url = in.Str16();
            in.Skip(1);
            // Tested before the URL is stored, so an entry cut short is neither recorded nor asked
            // about.
            if (!in.Good())
                break;
            mControllerUrls.push_back(url);
            cFakeBytes ask;
            ask.Str16("").Str16(url).Str16("DEFAULT").Str16("").Str16("");
            SendSlp(AcnProtocol::SLP_ATTR_RQST, 8, ask.Out(), from);
        }
    } else if (function == AcnProtocol::SLP_ATTR_RPLY) {
        in.Be(2);
        mControllerAttributes = in.Str16();
    }
}

// Puts the preamble and a root PDU with this receiver's CID around the given PDUs. The length
// field has 12 bits and 22 bytes go to flags, vector and CID, so `sdtPdus` may hold at most 4073
// bytes.
std::vector<uint8_t> cFakeShureReceiver::Root(const std::vector<uint8_t> &sdtPdus) const
{
    cFakeBytes root;
    root.Be32(AcnProtocol::PROTOCOL_SDT).Raw(mSetup.mCid.data(), 16).Raw(sdtPdus);
    cFakeBytes datagram;
    datagram.Raw(AcnProtocol::PREAMBLE, AcnProtocol::PREAMBLE_SIZE).Raw(cFakeBytes::Pdu(root.Out()));
    return datagram.Out();
}

// Sends to the source of the latest session datagram, so the controller must have been heard
// first. The caller holds the mutex.
void cFakeShureReceiver::SendRoot(const std::vector<uint8_t> &sdtPdus)
{
    const std::vector<uint8_t> datagram = Root(sdtPdus);
    sendto(mSdtSocket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&mControllerSdt),
           sizeof mControllerSdt);
}

void cFakeShureReceiver::SendRaw(const std::vector<uint8_t> &datagram)
{
    std::lock_guard<std::mutex> lock(mMutex);
    sendto(mSdtSocket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&mControllerSdt),
           sizeof mControllerSdt);
}

// Each call uses up sequence numbers, so wrappers must be built in the order they are sent, under
// the mutex. From total 7 and reliable 3, a reliable wrapper carries 8 and 4, and an unreliable
// one after it 9 and 4.
std::vector<uint8_t> cFakeShureReceiver::Wrapper(bool reliable, uint32_t protocol, const std::vector<uint8_t> &data)
{
    ++mTotalSeq;
    if (reliable)
        ++mReliableSeq;
    cFakeBytes client;
    client.Be16(1).Be32(protocol).Be16(mControllerChannel).Raw(data); // to the controller, MID 1
    cFakeBytes wrapper;
    // The reliable number appears twice: as this wrapper's own and as the oldest still available,
    // so no earlier one is offered for resending. The range 1 to 1 asks the controller, member 1,
    // for an acknowledgement; 0 to 0 asks nobody.
    wrapper.Byte(reliable ? AcnProtocol::SDT_REL_WRAP : AcnProtocol::SDT_UNREL_WRAP)
        .Be16(mOwnChannel)
        .Be32(mTotalSeq)
        .Be32(mReliableSeq)
        .Be32(mReliableSeq)
        .Be16(reliable ? 1 : 0)
        .Be16(reliable ? 1 : 0)
        .Be16(0)
        .Raw(cFakeBytes::Pdu(client.Out()));
    return cFakeBytes::Pdu(wrapper.Out());
}

void cFakeShureReceiver::OnSdt(const uint8_t *data, size_t size, const sockaddr_in &from)
{
    if (size < AcnProtocol::PREAMBLE_SIZE || std::memcmp(data, AcnProtocol::PREAMBLE, AcnProtocol::PREAMBLE_SIZE) != 0)
        return;
    // Each root PDU has a 4-byte protocol and a 16-byte header, the sender's CID.
    FakeShureReceiverDetail::EachPdu(
        data + 16, size - 16, 4, 16, [&](uint32_t protocol, const uint8_t *header, const uint8_t *body, size_t n) {
            if (protocol != AcnProtocol::PROTOCOL_SDT)
                return;
            if (!mHaveController || std::memcmp(header, mControllerCid.data(), 16) != 0) {
                std::memcpy(mControllerCid.data(), header, 16);
                mHaveController = true;
            }
            // Updated with each datagram, so answers follow the controller if it changes its port.
            mControllerSdt = from;
            FakeShureReceiverDetail::EachPdu(body, n, 1, 0, [&](uint32_t vector, const uint8_t *, const uint8_t *pdu,
                                                                size_t pduSize) { OnBase(uint8_t(vector), pdu, pduSize); });
        });
}

void cFakeShureReceiver::OnBase(uint8_t vector, const uint8_t *data, size_t size)
{
    if (mSilent)
        return;
    cFakeReader in(data, size);
    if (vector == AcnProtocol::SDT_JOIN) {
        ++mCounts["join"];
        in.Skip(16);
        const uint16_t mid = uint16_t(in.Be(2)), channel = uint16_t(in.Be(2));
        in.Be(2);
        in.Be(4);
        const uint32_t reliable = in.Be(4);
        if (!in.Good())
            return;
        // A join starts the session afresh: OnWrapper filters by this member id, Wrapper addresses
        // this channel, and the controller has to connect again.
        mOwnMid = mid;
        mControllerChannel = channel;
        mConnected = false;
        mReciprocalJoined = false;
        cFakeBytes answer;
        // Accept and refusal share these fields. A refusal then ends with a reason byte, an accept
        // with a 16-bit field.
        answer.Byte(mSetup.mAcceptJoin ? AcnProtocol::SDT_JOIN_ACCEPT : AcnProtocol::SDT_JOIN_REFUSE)
            .Raw(mControllerCid.data(), 16)
            .Be16(channel)
            .Be16(mid)
            .Be32(reliable);
        if (!mSetup.mAcceptJoin) {
            answer.Byte(2);
            SendRoot(cFakeBytes::Pdu(answer.Out()));
            return;
        }
        answer.Be16(0);
        // A new channel for each accepted join; a refused one has returned above and uses none up.
        ++mOwnChannel;
        cFakeBytes back;
        // The receiver's own join invites the controller as member 1 to the channel Wrapper sends
        // on. It gives the current sequence numbers, and Wrapper counts up before writing, so the
        // first wrapper follows on directly.
        back.Byte(AcnProtocol::SDT_JOIN)
            .Raw(mControllerCid.data(), 16)
            .Be16(1)
            .Be16(mOwnChannel)
            .Be16(channel)
            .Be32(mTotalSeq)
            .Be32(mReliableSeq)
            .Byte(0)
            .Byte(5)
            .Byte(0)
            .Be16(100)
            .Be16(50)
            .Be16(20)
            .Byte(5);
        // Both PDUs go in one datagram, the accept ahead of the join.
        std::vector<uint8_t> both = cFakeBytes::Pdu(answer.Out());
        const std::vector<uint8_t> join = cFakeBytes::Pdu(back.Out());
        both.insert(both.end(), join.begin(), join.end());
        SendRoot(both);
    } else if (vector == AcnProtocol::SDT_JOIN_ACCEPT) {
        ++mCounts["join-accept"];
        mReciprocalJoined = true;
    } else if (vector == AcnProtocol::SDT_JOIN_REFUSE) {
        ++mCounts["join-refuse"];
    } else if (vector == AcnProtocol::SDT_REL_WRAP || vector == AcnProtocol::SDT_UNREL_WRAP) {
        if (vector == AcnProtocol::SDT_REL_WRAP)
            ++mCounts["rel-wrap"];
        OnWrapper(data, size);
    }
}

void cFakeShureReceiver::OnWrapper(const uint8_t *data, size_t size)
{
    cFakeReader in(data, size);
    in.Be(2);
    in.Be(4);
    const uint32_t reliable = in.Be(4);
    in.Be(4);
    const uint32_t first = in.Be(2), last = in.Be(2);
    in.Be(2);
    if (!in.Good())
        return;
    // Acknowledges when this member lies in the range, both ends included, and does so before the
    // contents are handled, so the ack precedes any answer. It goes out unreliably, so it asks for
    // no ack in return.
    if (mOwnMid >= first && mOwnMid <= last) {
        cFakeBytes ack;
        ack.Byte(AcnProtocol::SDT_ACK).Be32(reliable);
        SendRoot(Wrapper(false, AcnProtocol::PROTOCOL_SDT, cFakeBytes::Pdu(ack.Out())));
    }
    // Each client PDU has a 2-byte member id and a 6-byte header, of which the first four bytes,
    // the protocol, are used.
    FakeShureReceiverDetail::EachPdu(in.At(), in.Rest(), 2, 6,
                                     [&](uint32_t mid, const uint8_t *header, const uint8_t *body, size_t n) {
                                         if (mid != mOwnMid && mid != AcnProtocol::SDT_ALL_MEMBERS)
                                             return;
                                         cFakeReader h(header, 6);
                                         OnClientData(h.Be(4), body, n);
                                     });
}

void cFakeShureReceiver::OnClientData(uint32_t protocol, const uint8_t *data, size_t size)
{
    if (protocol == AcnProtocol::PROTOCOL_DMP) {
        // Kept as received and before parsing, so DmpBlocks() also shows a block that EachPdu
        // stops in.
        mDmpBlocks.emplace_back(data, data + size);
        OnDmp(data, size);
        return;
    }
    FakeShureReceiverDetail::EachPdu(data, size, 1, 0, [&](uint32_t vector, const uint8_t *, const uint8_t *, size_t) {
        if (vector == AcnProtocol::SDT_CONNECT) {
            ++mCounts["connect"];
            // The request is counted but gets no answer, which leaves the controller waiting.
            if (!mSetup.mAnswerConnect)
                return;
            cFakeBytes answer;
            answer.Byte(mSetup.mAcceptConnect ? AcnProtocol::SDT_CONNECT_ACCEPT : AcnProtocol::SDT_CONNECT_REFUSE)
                .Be32(AcnProtocol::PROTOCOL_DMP);
            if (!mSetup.mAcceptConnect)
                answer.Byte(1);
            mConnected = mSetup.mAcceptConnect;
            SendRoot(Wrapper(true, AcnProtocol::PROTOCOL_SDT, cFakeBytes::Pdu(answer.Out())));
        } else if (vector == AcnProtocol::SDT_DISCONNECT) {
            ++mCounts["disconnect"];
            mConnected = false;
        } else if (vector == AcnProtocol::SDT_LEAVE) {
            ++mCounts["leave"];
            mConnected = false;
        } else if (vector == AcnProtocol::SDT_ACK) {
            ++mCounts["ack"];
        }
    });
}

// Answers the messages of a block in their order and gathers the answers into one reliable
// wrapper.
void cFakeShureReceiver::OnDmp(const uint8_t *data, size_t size)
{
    std::vector<uint8_t> answers;
    FakeShureReceiverDetail::EachPdu(data, size, 1, 1, [&](uint32_t vector, const uint8_t *header, const uint8_t *body,
                                                           size_t n) {
        cFakeReader in(body, n);
        sFakeDmpRequest request;
        request.mVector = uint8_t(vector);
        request.mAddressType = header[0];
        // A body under four bytes reads as address 0 with no data, and is still recorded.
        request.mAddress = in.Be(4);
        request.mData.assign(in.At(), in.At() + in.Rest());
        mRequests.push_back(request);
        const uint32_t id = request.mAddress;
        std::vector<uint8_t> answer;
        if (vector == AcnProtocol::DMP_SUBSCRIBE) {
            const bool reject = mSetup.mRejectSubscribe.count(id) != 0;
            answer = FakeShureReceiverDetail::DmpMessage(
                reject ? AcnProtocol::DMP_SUBSCRIBE_REJECT : AcnProtocol::DMP_SUBSCRIBE_ACCEPT, id,
                reject ? std::vector<uint8_t>{1} : std::vector<uint8_t>{});
        } else if (vector == AcnProtocol::DMP_GET_PROPERTY) {
            const auto value = mSetup.mProperties.find(id);
            // A get needs both a stored value and a known size; otherwise it fails with reason 2.
            if (value == mSetup.mProperties.end() || FakeValueSize(id) == 0) {
                answer = FakeShureReceiverDetail::DmpMessage(AcnProtocol::DMP_GET_PROPERTY_FAIL, id, {2});
            } else {
                cFakeBytes bytes;
                // The length before a variable value counts its own two bytes: a value of 3 bytes
                // goes out after 00 05.
                if (FakeValueSize(id) == AcnProtocol::DMP_SIZE_VARIABLE)
                    bytes.Be16(uint32_t(value->second.size() + 2));
                bytes.Raw(value->second);
                answer = FakeShureReceiverDetail::DmpMessage(AcnProtocol::DMP_GET_PROPERTY_REPLY, id, bytes.Out());
            }
        } else if (vector == AcnProtocol::DMP_SET_PROPERTY) {
            mSetup.mProperties[id] = request.mData;
        }
        answers.insert(answers.end(), answer.begin(), answer.end());
    });
    // Sets add no answer, so a block of nothing but sets sends no message here.
    if (!answers.empty() && !mSilent)
        SendRoot(Wrapper(true, AcnProtocol::PROTOCOL_DMP, answers));
}

// Takes the value without a length prefix, which is added here for variable sizes. An id unknown
// to FakeValueSize goes out as given.
void cFakeShureReceiver::SendEvent(uint32_t id, const std::vector<uint8_t> &value)
{
    cFakeBytes bytes;
    if (FakeValueSize(id) == AcnProtocol::DMP_SIZE_VARIABLE)
        bytes.Be16(uint32_t(value.size() + 2));
    bytes.Raw(value);
    std::lock_guard<std::mutex> lock(mMutex);
    SendRoot(Wrapper(true, AcnProtocol::PROTOCOL_DMP,
                     FakeShureReceiverDetail::DmpMessage(AcnProtocol::DMP_EVENT, id, bytes.Out())));
}

// Sequence numbers are used up even with `send` false, so the controller sees a gap at the next
// reliable wrapper. The returned datagram can be handed to SendRaw later, to arrive late or a
// second time.
std::vector<uint8_t> cFakeShureReceiver::SendDmp(const std::vector<uint8_t> &dmpPdus, bool send)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const std::vector<uint8_t> datagram = Root(Wrapper(true, AcnProtocol::PROTOCOL_DMP, dmpPdus));
    if (send)
        sendto(mSdtSocket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&mControllerSdt),
               sizeof mControllerSdt);
    return datagram;
}

// Goes straight into the root PDU, outside any wrapper, so it uses up no sequence number.
void cFakeShureReceiver::SendLeaving()
{
    std::lock_guard<std::mutex> lock(mMutex);
    cFakeBytes leaving;
    leaving.Byte(AcnProtocol::SDT_LEAVING).Raw(mControllerCid.data(), 16).Be16(mControllerChannel).Be16(mOwnMid).Be32(0).Byte(1);
    SendRoot(cFakeBytes::Pdu(leaving.Out()));
    mConnected = false;
}

// Ends the DMP connection but not the session: it travels in a reliable wrapper, and the member id
// and channels stay, so the controller can connect again without a new join.
void cFakeShureReceiver::SendDisconnecting()
{
    std::lock_guard<std::mutex> lock(mMutex);
    cFakeBytes disconnecting;
    disconnecting.Byte(AcnProtocol::SDT_DISCONNECTING).Be32(AcnProtocol::PROTOCOL_DMP).Byte(1);
    SendRoot(Wrapper(true, AcnProtocol::PROTOCOL_SDT, cFakeBytes::Pdu(disconnecting.Out())));
    mConnected = false;
}
