// Discovery: an SLP user agent that asks for "service:acn.esta" every
// cycle and reads each component's attributes, and a service agent that
// answers for the own components.
#include "RirizOdu/Core/Shure/Acn/AcnLayer.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/Shure/Acn/AcnBytes.h"
#include "RirizOdu/Core/Shure/Acn/AcnProtocol.h"
#include "RirizOdu/Core/Shure/Acn/AcnRecords.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace AcnLayerSlpDetail
{
// Longest wait before the receive loop looks at mSlpRunning again, so a shutdown whose wake byte
// could not be written is still noticed within a quarter of a second.
constexpr int SLP_POLL_MS = 250;
constexpr size_t ATTRIBUTE_ROOM = 1024;

// Turns a name into text that can stand inside "(name=value)": "A(1)" becomes "A\281\29". Reading
// stops at limit, so a field without a closing NUL is not overrun.
std::string Escape(const char *text, size_t limit)
{
    static const char reserved[] = "(),\\!<=>~";
    std::string out;
    for (size_t i = 0; i < limit && text[i]; ++i) {
        // Unsigned, because on a signed char the octets of a UTF-8 name would be negative, pass
        // the test below 0x20 and be escaped.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F || std::strchr(reserved, c)) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "\\%02X", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out;
}

std::string Unescape(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned value = 0;
        // Two characters must follow the backslash, otherwise it is kept as plain text. The step
        // of 2 here and the loop's own step pass over all three characters of an escape.
        if (text[i] == '\\' && i + 2 < text.size() && std::sscanf(text.c_str() + i + 1, "%2x", &value) == 1) {
            out += char(value);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// "(name=value),(name=value)" into a map; a malformed list gives what came before.
std::map<std::string, std::string> Attributes(const std::string &list)
{
    std::map<std::string, std::string> attributes;
    size_t pos = 0;
    while ((pos = list.find('(', pos)) != std::string::npos) {
        const size_t close = list.find(')', pos);
        const size_t equals = list.find('=', pos);
        if (close == std::string::npos || equals == std::string::npos || equals > close)
            break;
        // Unescaping comes after the split: an escaped parenthesis is still "\29" while the
        // closing one is searched for, so it cannot end the value early. If a name occurs twice,
        // the later value wins.
        attributes[list.substr(pos + 1, equals - pos - 1)] = Unescape(list.substr(equals + 1, close - equals - 1));
        pos = close + 1;
    }
    return attributes;
}

// Builds both the URLs offered in a service reply and the text an attribute request is compared
// with, so the two must keep coming from here.
std::string UrlOf(const component_s *component)
{
    char text[ACN_CID_TEXT_SIZE];
    return std::string(AcnProtocol::SLP_URL_PREFIX) + cidToText(component->cid, text);
}

void CopyName(char *field, const std::string &name)
{
    const size_t n = std::min(name.size(), ACN_NAME_SIZE - 1);
    std::memcpy(field, name.data(), n);
    field[n] = '\0';
}
} // namespace AcnLayerSlpDetail

// Attribute handler used when the caller of SLPSupplStartup gives none. It writes the list that
// HandleAttributeReply takes apart at the other end, and returns its length without the NUL, or -1
// when there is nothing to write to or from.
int slp_fa_cb(int, const component_s *component, char *out, size_t size)
{
    if (!component || !out)
        return -1;
    char cid[ACN_CID_TEXT_SIZE], dcid[ACN_CID_TEXT_SIZE], address[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &component->sdt_address.sin_addr, address, sizeof address);
    const std::string list = std::string("(") + AcnProtocol::SLP_ATTR_CID + "=" + cidToText(component->cid, cid) +
                             "),(" + AcnProtocol::SLP_ATTR_DMP + "=" + AcnProtocol::SLP_DMP_SDT_PREFIX + address +
                             ":" + std::to_string(ntohs(component->sdt_address.sin_port)) +
                             AcnProtocol::SLP_DMP_DCID_PREFIX + cidToText(component->dcid, dcid) + "),(" +
                             AcnProtocol::SLP_ATTR_FCTN + "=" +
                             AcnLayerSlpDetail::Escape(component->fctn, ACN_NAME_SIZE) + "),(" +
                             AcnProtocol::SLP_ATTR_UACN + "=" +
                             AcnLayerSlpDetail::Escape(component->uacn, ACN_NAME_SIZE) + ")";
    // The NUL needs room too: a list of 1024 octets does not fit a buffer of 1024. A list cut
    // short would lose its last parentheses, so none is given and the request stays unanswered.
    if (list.size() + 1 > size)
        return -1;
    std::memcpy(out, list.c_str(), list.size() + 1);
    return int(list.size());
}

// The callback runs with mLock held, from discover_tick and from the SLP thread, so it should
// return quickly and must not wait for a thread that needs the lock.
void cAcnLayer::discover_register_cb(tAcnDiscoverCallback callback, void *context)
{
    tLock lock(mLock);
    mDiscoverCallback = callback;
    mDiscoverContext = context;
}

// Taking mLock makes this wait for a callback running on another thread; after it returns, the old
// context is no longer used.
void cAcnLayer::discover_deregister_cb()
{
    tLock lock(mLock);
    mDiscoverCallback = nullptr;
    mDiscoverContext = nullptr;
}

void cAcnLayer::discover_set_slp_timing_params(int lifetimeSeconds, int ticksPerCycle)
{
    tLock lock(mLock);
    // The lifetime is sent as a 16-bit field, so a value outside 1 to 65535 leaves the earlier one
    // in place. A tick count below 1 becomes 1, a request on every tick.
    mSlpLifetime = lifetimeSeconds > 0 && lifetimeSeconds <= 0xFFFF ? lifetimeSeconds : mSlpLifetime;
    mTicksPerCycle = ticksPerCycle > 0 ? ticksPerCycle : 1;
}

// Opens the socket, sets all that the receive thread reads, and starts that thread last. Returns 0
// when discovery runs and -1 when the address is refused or no socket opens. A call while it
// already runs also gives 0, but its address, handler and argument are ignored.
int cAcnLayer::SLPSupplStartup(const char *dottedAddress, tAcnSlpAttributeHandler handler, int argument)
{
    tLock lock(mLock);
    if (mSlpThread.joinable())
        return 0;
    in_addr address{};
    if (!dottedAddress || inet_pton(AF_INET, dottedAddress, &address) != 1 || address.s_addr == 0 ||
        (mConfig.mLoopback && !IsLoopbackAddress(address.s_addr))) {
        ERR_TRACE("discovery not started on \"%s\"", dottedAddress ? dottedAddress : "");
        return -1;
    }
    // On the LAN the socket listens on every address, so that requests to
    // the multicast group reach it.
    const in_addr_t bindAddress = mConfig.mLoopback ? address.s_addr : htonl(INADDR_ANY);
    mSlpSocket = OpenUdp(bindAddress, mConfig.mSlpListenPort, true);
    if (mSlpSocket < 0 && mConfig.mSlpListenPort != 0) {
        ERR_TRACE("SLP port %u cannot be bound (%s): this controller is not found by others, receivers still are",
                  mConfig.mSlpListenPort, std::strerror(errno));
        // Any free port will do for finding others: requests leave from this same socket, and the
        // replies come back to the port they were sent from.
        mSlpSocket = OpenUdp(bindAddress, 0, false);
    }
    if (mSlpSocket < 0) {
        ERR_TRACE("no SLP socket: %s", std::strerror(errno));
        return -1;
    }
    if (!mConfig.mLoopback) {
        ip_mreq membership{};
        membership.imr_multiaddr.s_addr = htonl(AcnProtocol::SLP_MULTICAST_GROUP);
        membership.imr_interface = address;
        // A failed join is only traced, because replies to our own requests arrive as unicast and
        // need no membership.
        if (setsockopt(mSlpSocket, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0)
            ERR_TRACE("SLP multicast group not joined: %s", std::strerror(errno));
        // Sends the multicast requests out by the chosen interface instead of the one the routing
        // table would pick.
        setsockopt(mSlpSocket, IPPROTO_IP, IP_MULTICAST_IF, &address, sizeof address);
    }
    mAttributeHandler = handler ? handler : slp_fa_cb;
    mAttributeArgument = argument;
    // The count starts anew, so the first requests go out after a full cycle: with 3 ticks per
    // cycle, on the third discover_tick.
    mDiscoverTicks = 0;
    char drain[64];
    // Removes the wake byte of an earlier shutdown. The receive loop does not read this pipe, so a
    // byte left in it would make every poll return at once. The read end must be non-blocking, or
    // this would hang on an empty pipe.
    while (read(mSlpWakeRead, drain, sizeof drain) > 0) {
    }
    // Set before the thread exists, since its loop tests the flag first and would otherwise end at
    // once.
    mSlpRunning = true;
    mSlpThread = std::thread([this] { SlpThreadLoop(); });
    return 0;
}

// Stops the receive thread, then closes its socket and forgets the callback, which has to be
// registered again for a new start. If no thread runs, nothing changes, the callback included. It
// must not be called on the SLP thread, which cannot join itself, nor with mLock held.
void cAcnLayer::SLPSupplShutdown()
{
    {
        // The lock is let go before the join: the thread may be waiting for it in
        // ReceiveSlpDatagram and could then never finish.
        tLock lock(mLock);
        if (!mSlpThread.joinable())
            return;
        mSlpRunning = false;
    }
    const char one = 1;
    if (write(mSlpWakeWrite, &one, 1) < 0)
        ERR_TRACE("SLP thread not woken: %s", std::strerror(errno));
    mSlpThread.join();
    tLock lock(mLock);
    // Done under the lock, because discover_tick tests mSlpSocket under it before sending.
    close(mSlpSocket);
    mSlpSocket = -1;
    mDiscoverCallback = nullptr;
    mDiscoverContext = nullptr;
}

void cAcnLayer::SlpThreadLoop()
{
    const int fd = mSlpSocket; // closed only after this thread has been joined
    while (mSlpRunning) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {mSlpWakeRead, POLLIN, 0}};
        // A timeout, a poll error or the wake byte alone leads back to the test of mSlpRunning.
        if (poll(fds, 2, AcnLayerSlpDetail::SLP_POLL_MS) <= 0 || !(fds[0].revents & POLLIN))
            continue;
        // Takes all waiting datagrams before polling again; MSG_DONTWAIT ends the loop with -1
        // when none is left. The flag is tested here too, so steady traffic cannot hold up a
        // shutdown.
        for (;;) {
            uint8_t buffer[65536];
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            const ssize_t n = recvfrom(fd, buffer, sizeof buffer, MSG_DONTWAIT, reinterpret_cast<sockaddr *>(&from),
                                       &fromSize);
            if (n < 0 || !mSlpRunning)
                break;
            ReceiveSlpDatagram(buffer, size_t(n), from);
        }
    }
}

// Puts the SLP header before a body. The length covers header, language tag and body: with "en"
// and a body of 10 octets it is 14 + 2 + 10 = 26. A reply passes the xid of its request, a request
// takes a new one.
std::vector<uint8_t> cAcnLayer::SlpMessage(uint8_t function, uint16_t xid, uint16_t flags,
                                           const cAcnWriter &body) const
{
    const std::string language = AcnProtocol::SLP_LANGUAGE;
    const size_t length = AcnProtocol::SLP_HEADER_SIZE + language.size() + const_cast<cAcnWriter &>(body).Size();
    cAcnWriter out;
    out.U8(AcnProtocol::SLP_VERSION);
    out.U8(function);
    // The length field has 24 bits: the top octet goes first, then the low 16 bits.
    out.U8(uint8_t(length >> 16));
    out.U16(uint16_t(length));
    out.U16(flags);
    out.U8(0); // no extensions
    out.U16(0);
    out.U16(xid);
    out.Text16(language);
    const std::vector<uint8_t> &bytes = const_cast<cAcnWriter &>(body).Data();
    out.Bytes(bytes.data(), bytes.size());
    return out.Data();
}

void cAcnLayer::SendServiceRequests()
{
    // Field order of a service request: previous responders, service type, scope, predicate,
    // security parameter index. One body serves all targets; only xid and flags differ.
    cAcnWriter body;
    body.Text16("");
    body.Text16(AcnProtocol::SLP_SERVICE_TYPE);
    body.Text16(AcnProtocol::SLP_SCOPE);
    body.Text16("");
    body.Text16("");
    for (const sockaddr_in &target : mConfig.mSlpTargets) {
        const bool group = target.sin_addr.s_addr == htonl(AcnProtocol::SLP_MULTICAST_GROUP);
        SendTo(mSlpSocket,
               SlpMessage(AcnProtocol::SLP_SRV_RQST, mNextXid++, group ? AcnProtocol::SLP_FLAG_REQUEST_MCAST : 0, body),
               target);
    }
}

// Counts ticks and, once per cycle, expires the silent components and then asks again. Requests go
// last, so that silence is judged by the replies to earlier ones.
void cAcnLayer::discover_tick(void *)
{
    tLock lock(mLock);
    // The tick is counted only when the first two tests pass, so time without SDT or a socket does
    // not shorten the first cycle.
    if (!mSdtStarted || mSlpSocket < 0 || ++mDiscoverTicks < mTicksPerCycle)
        return;
    mDiscoverTicks = 0;
    std::vector<component_s *> expired;
    for (const auto &book : mBooks) {
        if (book.first->local || book.first->discovery_state != ACN_DISCOVERY_FOUND)
            continue;
        // Each reply sets heard and each cycle clears it. With a limit of 3, a component last
        // heard before cycle 1 counts 1, 2 and 3 in cycles 2 to 4 and expires in cycle 4.
        if (book.second->heard) {
            book.second->heard = false;
            book.second->silentCycles = 0;
        } else if (++book.second->silentCycles >= DISCOVERY_EXPIRY_CYCLES) {
            // Only collected here: a callback that adds or removes components would change mBooks
            // while it is being walked.
            expired.push_back(const_cast<component_s *>(book.first));
        }
    }
    for (component_s *component : expired) {
        // The callback for an earlier entry may have removed this one, so the pointer is checked
        // before use and again after its own callback.
        if (!IsLiveComponent(component))
            continue;
        if (mDiscoverCallback)
            mDiscoverCallback(mDiscoverContext, DISCOVER_EXPIRED, component);
        // Set after the callback, which therefore still sees the component as found. Once expired,
        // a new reply leads to an attribute request and is announced as found again.
        if (IsLiveComponent(component))
            component->discovery_state = ACN_DISCOVERY_EXPIRED;
    }
    SendServiceRequests();
}

void cAcnLayer::ReceiveSlpDatagram(const uint8_t *data, size_t size, const sockaddr_in &from)
{
    // Anything that does not open with SLP's version is another protocol's
    // datagram, such as a late time-server reply to an earlier holder of
    // this socket's port: not ours to read, and no fault of this stack.
    if (size > 0 && data[0] != AcnProtocol::SLP_VERSION) {
        TRACE("datagram of %zu octets from %s:%u is not SLP, dropped", size, inet_ntoa(from.sin_addr),
              unsigned(ntohs(from.sin_port)));
        return;
    }
    cAcnReader in(data, size);
    in.U8(); // the version, checked above
    const uint8_t function = in.U8();
    const uint32_t length = uint32_t(in.U8()) << 16 | in.U16();
    in.U16(); // flags
    in.U8();
    in.U16(); // next extension offset
    const uint16_t xid = in.U16();
    const uint16_t languageSize = in.U16();
    in.Take(languageSize);
    // The stated length may not exceed what arrived nor be less than the header already read: for
    // 40 octets with the tag "en" it must lie between 16 and 40.
    if (!in.Ok() || length > size || length < size - in.Left()) {
        ERR_TRACE("SLP datagram of %zu octets from %s:%u malformed, dropped", size, inet_ntoa(from.sin_addr),
                  unsigned(ntohs(from.sin_port)));
        return;
    }
    // Octets behind the stated length are ignored: of 40 received with length 30 and a header of
    // 16, the body is 14.
    const size_t bodySize = length - (size - in.Left());
    // Held until the handler returns; the handlers use mBooks and the callback without locking
    // themselves.
    tLock lock(mLock);
    if (!mSdtStarted)
        return;
    switch (function) {
    case AcnProtocol::SLP_SRV_RQST:
    case AcnProtocol::SLP_ATTR_RQST:
        HandleSlpRequest(function, xid, in.Here(), bodySize, from);
        return;
    case AcnProtocol::SLP_SRV_RPLY:
        HandleServiceReply(in.Here(), bodySize, from);
        return;
    case AcnProtocol::SLP_ATTR_RPLY:
        HandleAttributeReply(in.Here(), bodySize);
        return;
    default:
        ERR_TRACE("SLP function %u not handled, dropped", function);
    }
}

// Answers for the own components. A request that does not concern them gets no reply at all, not
// one with an error code.
void cAcnLayer::HandleSlpRequest(uint8_t function, uint16_t xid, const uint8_t *data, size_t size,
                                 const sockaddr_in &from)
{
    cAcnReader in(data, size);
    in.Text16(); // previous responders
    const std::string asked = in.Text16();
    if (!in.Ok()) {
        ERR_TRACE("SLP request of %zu octets malformed, dropped", size);
        return;
    }
    std::vector<const component_s *> own;
    for (const auto &book : mBooks) {
        if (book.first->local && book.first->state == 1)
            own.push_back(book.first);
    }
    cAcnWriter body;
    body.U16(0); // no error
    if (function == AcnProtocol::SLP_SRV_RQST) {
        if (asked != AcnProtocol::SLP_SERVICE_TYPE || own.empty())
            return;
        body.U16(uint16_t(own.size()));
        for (const component_s *component : own) {
            body.U8(0);
            body.U16(uint16_t(mSlpLifetime));
            body.Text16(AcnLayerSlpDetail::UrlOf(component));
            body.U8(0); // no authentication blocks
        }
    } else {
        const component_s *match = nullptr;
        for (const component_s *component : own) {
            // Only the full URL of one component matches; an attribute request for the bare
            // service type finds none.
            if (AcnLayerSlpDetail::UrlOf(component) == asked)
                match = component;
        }
        char attributes[AcnLayerSlpDetail::ATTRIBUTE_ROOM];
        // A handler must return the number of octets written, at most the size given, because the
        // reply text is taken by that count and not up to a NUL.
        const int n = match && mAttributeHandler
                          ? mAttributeHandler(mAttributeArgument, match, attributes, sizeof attributes)
                          : -1;
        if (n < 0)
            return;
        body.Text16(std::string(attributes, size_t(n)));
        body.U8(0);
    }
    const uint8_t reply = function == AcnProtocol::SLP_SRV_RQST ? AcnProtocol::SLP_SRV_RPLY : AcnProtocol::SLP_ATTR_RPLY;
    SendTo(mSlpSocket, SlpMessage(reply, xid, 0, body), from);
}

void cAcnLayer::HandleServiceReply(const uint8_t *data, size_t size, const sockaddr_in &from)
{
    cAcnReader in(data, size);
    const uint16_t error = in.U16();
    const uint16_t count = in.U16();
    if (!in.Ok() || error != 0)
        return;
    const size_t prefix = std::strlen(AcnProtocol::SLP_URL_PREFIX);
    for (uint16_t i = 0; i < count; ++i) {
        in.U8();
        in.U16();
        const std::string url = in.Text16();
        const uint8_t authentications = in.U8();
        // Authentication blocks are not parsed, so behind one the start of the next entry is
        // unknown. Entries handled before it stand.
        if (!in.Ok() || authentications != 0) {
            ERR_TRACE("SLP service reply malformed at entry %u, rest dropped", i);
            return;
        }
        uint8_t cid[16];
        // A URL of another kind or with an unreadable CID is skipped alone. The prefix is compared
        // first, so a shorter URL is not read past its end.
        if (url.compare(0, prefix, AcnProtocol::SLP_URL_PREFIX) != 0 || !textToCid(url.c_str() + prefix, cid))
            continue;
        component_s *known = sdt_find_component(cid);
        if (known && known->local)
            continue;
        if (known && known->discovery_state == ACN_DISCOVERY_FOUND) {
            // A found component only needs its sign of life; its attributes are not asked for
            // again while it stays found.
            mBooks[known]->heard = true;
            continue;
        }
        // Attribute request: previous responders, URL, scope, tag list, security parameter index.
        // It goes to the agent that sent the reply, and HandleAttributeReply takes up the answer.
        cAcnWriter body;
        body.Text16("");
        body.Text16(url);
        body.Text16(AcnProtocol::SLP_SCOPE);
        body.Text16("");
        body.Text16("");
        SendTo(mSlpSocket, SlpMessage(AcnProtocol::SLP_ATTR_RQST, mNextXid++, 0, body), from);
    }
}

void cAcnLayer::HandleAttributeReply(const uint8_t *data, size_t size)
{
    cAcnReader in(data, size);
    const uint16_t error = in.U16();
    const std::string list = in.Text16();
    if (!in.Ok() || error != 0) {
        ERR_TRACE("SLP attribute reply of %zu octets malformed or failed, dropped", size);
        return;
    }
    auto attributes = AcnLayerSlpDetail::Attributes(list);
    uint8_t cid[16], dcid[16];
    // The reference stays good although the lookups below may insert missing names, since a
    // std::map does not move its entries.
    const std::string &access = attributes[AcnProtocol::SLP_ATTR_DMP];
    const size_t sdt = access.find(AcnProtocol::SLP_DMP_SDT_PREFIX);
    const size_t dcidAt = access.find(AcnProtocol::SLP_DMP_DCID_PREFIX);
    const size_t colon = access.rfind(':', dcidAt);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    bool ok = textToCid(attributes[AcnProtocol::SLP_ATTR_CID].c_str(), cid) && sdt == 0 &&
              dcidAt != std::string::npos && colon != std::string::npos && colon > sdt &&
              textToCid(access.c_str() + dcidAt + std::strlen(AcnProtocol::SLP_DMP_DCID_PREFIX), dcid);
    if (ok) {
        const size_t host = std::strlen(AcnProtocol::SLP_DMP_SDT_PREFIX);
        const std::string ip = access.substr(host, colon - host);
        char *end = nullptr;
        const std::string portText = access.substr(colon + 1, dcidAt - colon - 1);
        const unsigned long port = std::strtoul(portText.c_str(), &end, 10);
        ok = inet_pton(AF_INET, ip.c_str(), &address.sin_addr) == 1 && !portText.empty() && end && *end == '\0' &&
             port > 0 && port <= 0xFFFF;
        address.sin_port = htons(uint16_t(port));
    }
    if (!ok) {
        ERR_TRACE("SLP attributes \"%.200s\" without a usable CID, DCID or SDT address, dropped", list.c_str());
        return;
    }
    if (SendOutside(address)) {
        ERR_TRACE("component at %s left out: loopback only", inet_ntoa(address.sin_addr));
        return;
    }
    component_s *component = sdt_find_component(cid);
    if (component && component->local)
        return;
    if (!component) {
        component = NewComponent(cid);
        if (!component)
            return;
        // A new component must not start as found, or the test below would return before it is
        // announced.
        component->discovery_state = ACN_DISCOVERY_JOIN_ONLY;
    }
    // A component already known gets these values refreshed as well, and all are in place before
    // the callback can read them.
    std::memcpy(component->dcid, dcid, 16);
    AcnLayerSlpDetail::CopyName(component->fctn, attributes[AcnProtocol::SLP_ATTR_FCTN]);
    AcnLayerSlpDetail::CopyName(component->uacn, attributes[AcnProtocol::SLP_ATTR_UACN]);
    component->sdt_address = address;
    sComponentBook &book = *mBooks[component];
    book.heard = true;
    book.silentCycles = 0;
    // A repeated reply updates the component but is not announced twice.
    if (component->discovery_state == ACN_DISCOVERY_FOUND)
        return;
    component->discovery_state = ACN_DISCOVERY_FOUND;
    // Nothing touches the component after this call, which may have removed it.
    if (mDiscoverCallback)
        mDiscoverCallback(mDiscoverContext, DISCOVER_FOUND, component);
}
