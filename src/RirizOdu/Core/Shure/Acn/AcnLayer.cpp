#include "RirizOdu/Core/Shure/Acn/AcnLayer.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/Shure/Acn/AcnBytes.h"
#include "RirizOdu/Core/Shure/Acn/AcnProtocol.h"
#include "RirizOdu/Core/Shure/Acn/AcnRecords.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace AcnLayerDetail
{
constexpr int POLL_LIMIT_MS = 250;

void MakePipe(int &readEnd, int &writeEnd)
{
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        ERR_TRACE("no wake pipe: %s", std::strerror(errno));
        return;
    }
    readEnd = ends[0];
    writeEnd = ends[1];
}

void Drain(int fd)
{
    char buffer[64];
    while (fd >= 0 && read(fd, buffer, sizeof buffer) > 0) {
    }
}

void Wake(int fd)
{
    const char one = 1;
    if (fd >= 0 && write(fd, &one, 1) < 0 && errno != EAGAIN)
        ERR_TRACE("wake failed: %s", std::strerror(errno));
}

void CloseFd(int &fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

in_addr_t InterfaceAddress(const std::string &name)
{
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return 0;
    in_addr_t found = 0;
    for (ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET && name == entry->ifa_name) {
            found = reinterpret_cast<sockaddr_in *>(entry->ifa_addr)->sin_addr.s_addr;
            break;
        }
    }
    freeifaddrs(list);
    return found;
}
} // namespace AcnLayerDetail

cAcnLayer::cAcnLayer(const sAcnNetworkConfig &config)
    : mConfig(config), mOpenFailures(config.mOpenFailureCountPeriod)
{
    AcnLayerDetail::MakePipe(mWakeRead, mWakeWrite);
    AcnLayerDetail::MakePipe(mSlpWakeRead, mSlpWakeWrite);
}

cAcnLayer::~cAcnLayer()
{
    SLPSupplShutdown();
    sdt_shutdown();
    netx_shutdown();
    AcnLayerDetail::CloseFd(mWakeRead);
    AcnLayerDetail::CloseFd(mWakeWrite);
    AcnLayerDetail::CloseFd(mSlpWakeRead);
    AcnLayerDetail::CloseFd(mSlpWakeWrite);
}

bool cAcnLayer::SetNetworkConfig(const sAcnNetworkConfig &config)
{
    std::lock_guard<std::mutex> net(mNetMutex);
    if (mNetOpen)
        return false;
    mConfig = config;
    return true;
}

namespace AcnLayerDetail
{
uint16_t BoundPort(int fd)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (fd < 0 || getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return 0;
    return ntohs(address.sin_port);
}
} // namespace AcnLayerDetail

uint16_t cAcnLayer::SdtPort() const
{
    std::lock_guard<std::mutex> net(mNetMutex);
    return mNetOpen ? AcnLayerDetail::BoundPort(mSdtSocket) : 0;
}

uint16_t cAcnLayer::SlpPort() const
{
    tLock lock(mLock);
    return AcnLayerDetail::BoundPort(mSlpSocket);
}

bool cAcnLayer::TryProtect()
{
    if (!mLock.try_lock())
        return false;
    mLock.unlock();
    return true;
}

// The lock is a member: nothing is made or destroyed here.
void cAcnLayer::acn_port_protect_startup() {}
void cAcnLayer::acn_port_protect_shutdown() {}

void cAcnLayer::acn_port_protect()
{
    mLock.lock();
}

void cAcnLayer::acn_port_unprotect()
{
    mLock.unlock();
}

bool cAcnLayer::netx_seteth(const char *interfaceName)
{
    std::lock_guard<std::mutex> net(mNetMutex);
    if (mNetOpen || !interfaceName) {
        ERR_TRACE("interface \"%s\" refused: the network layer is open", interfaceName ? interfaceName : "");
        return false;
    }
    mConfig.mInterface = interfaceName;
    return true;
}

int cAcnLayer::OpenUdp(in_addr_t address, uint16_t port, bool reuse)
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        ERR_TRACE("no UDP socket: %s", std::strerror(errno));
        return -1;
    }
    if (reuse) {
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = address;
    if (bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int cAcnLayer::netx_startup()
{
    {
        tLock lock(mLock);
        mComponentLimitTraced = mSessionLimitTraced = false;
    }
    std::lock_guard<std::mutex> net(mNetMutex);
    if (mNetOpen)
        return 0;
    const std::string what = "ACN network layer on \"" + mConfig.mInterface + "\"";
    const in_addr_t address = mConfig.mLoopback ? mConfig.mLoopbackAddress
                                                : AcnLayerDetail::InterfaceAddress(mConfig.mInterface);
    if (address == 0 || (mConfig.mLoopback && !IsLoopbackAddress(address))) {
        if (mOpenFailures.Failed(what.c_str()))
            ERR_TRACE("no usable IPv4 address on \"%s\"", mConfig.mInterface.c_str());
        return -1;
    }
    mSdtSocket = OpenUdp(address, 0, false);
    if (mSdtSocket < 0) {
        const int error = errno;
        if (mOpenFailures.Failed(what.c_str()))
            ERR_TRACE("SDT socket not bound on \"%s\": %s", mConfig.mInterface.c_str(), std::strerror(error));
        return -1;
    }
    mOpenFailures.Succeeded(what.c_str());
    mMyIp = address;
    mNetOpen = true;
    AcnLayerDetail::Drain(mWakeRead);
    return 0;
}

void cAcnLayer::netx_shutdown()
{
    std::unique_lock<std::mutex> net(mNetMutex);
    if (!mNetOpen)
        return;
    mNetOpen = false;
    AcnLayerDetail::Wake(mWakeWrite);
    mNetIdle.wait(net, [this] { return mPollers == 0; });
    AcnLayerDetail::CloseFd(mSdtSocket);
    mMyIp = 0;
}

uint32_t cAcnLayer::netx_getmyip(void *)
{
    std::lock_guard<std::mutex> net(mNetMutex);
    return mNetOpen ? mMyIp : 0;
}

int cAcnLayer::netx_poll()
{
    int fd = -1;
    {
        std::lock_guard<std::mutex> net(mNetMutex);
        if (!mNetOpen)
            return -1;
        fd = mSdtSocket;
        ++mPollers;
    }
    pollfd fds[2] = {{fd, POLLIN, 0}, {mWakeRead, POLLIN, 0}};
    const int ready = poll(fds, 2, AcnLayerDetail::POLL_LIMIT_MS);
    std::vector<std::pair<std::vector<uint8_t>, sockaddr_in>> received;
    if (ready > 0 && (fds[0].revents & POLLIN)) {
        for (;;) {
            std::vector<uint8_t> buffer(65536);
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            const ssize_t n = recvfrom(fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr *>(&from),
                                       &fromSize);
            if (n < 0)
                break;
            buffer.resize(size_t(n));
            received.emplace_back(std::move(buffer), from);
        }
    }
    bool open = false;
    {
        std::lock_guard<std::mutex> net(mNetMutex);
        --mPollers;
        open = mNetOpen;
    }
    mNetIdle.notify_all();
    if (!open || ready < 0)
        return -1;
    for (const auto &datagram : received)
        ReceiveSdtDatagram(datagram.first.data(), datagram.first.size(), datagram.second);
    return 0;
}

bool cAcnLayer::SendOutside(const sockaddr_in &to) const
{
    return mConfig.mLoopback && !IsLoopbackAddress(to.sin_addr.s_addr);
}

void cAcnLayer::SendTo(int socket, const std::vector<uint8_t> &bytes, const sockaddr_in &to)
{
    if (socket < 0)
        return;
    if (SendOutside(to)) {
        ERR_TRACE("datagram to %s dropped: loopback only", inet_ntoa(to.sin_addr));
        return;
    }
    if (sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to) < 0)
        ERR_TRACE("send to %s:%u failed: %s", inet_ntoa(to.sin_addr), ntohs(to.sin_port), std::strerror(errno));
}

void cAcnLayer::SendRoot(const component_s *from, uint32_t protocol, const std::vector<uint8_t> &pdus,
                         const sockaddr_in &to)
{
    cAcnWriter out;
    out.Bytes(AcnProtocol::PREAMBLE, AcnProtocol::PREAMBLE_SIZE);
    const size_t root = out.BeginPdu();
    out.U32(protocol);
    out.Bytes(from->cid, AcnProtocol::CID_SIZE);
    out.Bytes(pdus.data(), pdus.size());
    out.EndPdu(root);
    std::lock_guard<std::mutex> net(mNetMutex);
    if (mNetOpen)
        SendTo(mSdtSocket, out.Data(), to);
}

void cAcnLayer::ReceiveSdtDatagram(const uint8_t *data, size_t size, const sockaddr_in &from)
{
    if (size < AcnProtocol::PREAMBLE_SIZE || std::memcmp(data, AcnProtocol::PREAMBLE, 4) != 0 ||
        std::memcmp(data + 4, AcnProtocol::PREAMBLE + 4, 12) != 0) {
        // Another protocol's datagram, as on the discovery socket.
        TRACE("datagram of %zu octets from %s:%u without the ACN preamble, dropped", size, inet_ntoa(from.sin_addr),
              unsigned(ntohs(from.sin_port)));
        return;
    }
    tLock lock(mLock);
    if (!mSdtStarted)
        return;
    const char *error = nullptr;
    const bool whole = WalkAcnPdus(
        data + AcnProtocol::PREAMBLE_SIZE, size - AcnProtocol::PREAMBLE_SIZE, 4, AcnProtocol::CID_SIZE,
        [&](const sAcnPdu &root) {
            if (root.vector != AcnProtocol::PROTOCOL_SDT) {
                ERR_TRACE("root PDU of protocol %u dropped", root.vector);
                return;
            }
            const uint8_t *senderCid = root.header;
            const char *inner = nullptr;
            const bool ok = WalkAcnPdus(
                root.data, root.dataSize, 1, 0,
                [&](const sAcnPdu &pdu) {
                    if (!mSdtStarted)
                        return;
                    if (pdu.vector == AcnProtocol::SDT_JOIN) {
                        HandleJoin(senderCid, from, pdu.data, pdu.dataSize);
                        return;
                    }
                    component_s *sender = sdt_find_component(senderCid);
                    if (!sender) {
                        ERR_TRACE("SDT vector %u from an unknown component dropped", pdu.vector);
                        return;
                    }
                    HandleSdtPdu(sender, from, uint8_t(pdu.vector), pdu.data, pdu.dataSize);
                },
                inner);
            if (!ok)
                ERR_TRACE("SDT block cut: %s", inner);
        },
        error);
    if (!whole)
        ERR_TRACE("root block cut: %s", error);
}

int cAcnLayer::rlp_init()
{
    return 0;
}

void cAcnLayer::rlp_shutdown() {}

bool cAcnLayer::IsLiveComponent(const component_s *component) const
{
    return component && mBooks.count(component) != 0;
}

bool cAcnLayer::IsLiveSession(const sdt_session_s *session) const
{
    return session && mLiveSessions.count(session) != 0;
}

component_s *cAcnLayer::NewComponent(const uint8_t *cid)
{
    if (mBooks.size() >= ACN_MAX_COMPONENTS) {
        if (!mComponentLimitTraced)
            ERR_TRACE("more than %zu components: further ones refused", ACN_MAX_COMPONENTS);
        mComponentLimitTraced = true;
        return nullptr;
    }
    mComponents.push_back(std::make_unique<component_s>());
    component_s *component = mComponents.back().get();
    std::memset(component, 0, sizeof *component);
    std::memcpy(component->cid, cid, 16);
    mBooks[component] = std::make_unique<sComponentBook>();
    return component;
}

component_s *cAcnLayer::sdt_find_component(const uint8_t *cid)
{
    if (!cid)
        return nullptr;
    tLock lock(mLock);
    for (const auto &book : mBooks) {
        if (std::memcmp(book.first->cid, cid, 16) == 0)
            return const_cast<component_s *>(book.first);
    }
    return nullptr;
}

component_s *cAcnLayer::sdt_add_component(const uint8_t *cid, const uint8_t *dcid, bool isLocal, uint8_t dmpRoles,
                                          tAcnDmpDispatcher dispatcher)
{
    if (!cid)
        return nullptr;
    tLock lock(mLock);
    if (!mSdtStarted)
        return nullptr;
    if (component_s *existing = sdt_find_component(cid))
        return existing;
    component_s *component = NewComponent(cid);
    if (!component)
        return nullptr;
    if (dcid)
        std::memcpy(component->dcid, dcid, 16);
    component->local = isLocal;
    component->dmp_roles = dmpRoles;
    component->discovery_state = isLocal ? ACN_DISCOVERY_LOCAL : ACN_DISCOVERY_JOIN_ONLY;
    if (isLocal) {
        // What discovery advertises: this stack's own SDT socket.
        component->sdt_address.sin_family = AF_INET;
        component->sdt_address.sin_addr.s_addr = netx_getmyip(nullptr);
        component->sdt_address.sin_port = htons(SdtPort());
    }
    mBooks[component]->dispatcher = dispatcher;
    return component;
}

void cAcnLayer::RetireAll()
{
    mLiveSessions.clear();
    mBooks.clear();
}
