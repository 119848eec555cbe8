// The ACN stack on POSIX sockets: controller side, IPv4, unicast sessions
// that this controller leads. Discovery is an SLP user agent that also
// answers for the own components; sessions accept the members' reciprocal
// joins; DMP requests ride in reliable wrappers.
//
// The stack's recursive lock lives as long as this object. Component and
// session records are never freed before it: a destroyed one stays retired,
// so a pointer kept across a shutdown is recognised and refused.
#pragma once

#include "JTNet/Core/RepeatedFailureTrace.h"
#include "RirizOdu/Core/Shure/Acn/AcnNetworkConfig.h"
#include "RirizOdu/Core/Shure/Acn/AcnStack.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class cAcnWriter;

class cAcnLayer : public cAcnStack
{
public:
    explicit cAcnLayer(const sAcnNetworkConfig &config = sAcnNetworkConfig::FromEnvironment());
    ~cAcnLayer() override;
    cAcnLayer(const cAcnLayer &) = delete;
    cAcnLayer &operator=(const cAcnLayer &) = delete;

    // Taken only while the network layer is closed; false otherwise.
    bool SetNetworkConfig(const sAcnNetworkConfig &config);
    // The system-chosen ports of the SDT and SLP sockets (host order), 0 while closed.
    uint16_t SdtPort() const;
    uint16_t SlpPort() const;
    // The registered DMP call-back, called by a local component's dispatcher.
    void DeliverDmp(dmp_command_type type, const component_s *local, const component_s *remote,
                    sdt_session_s *session, unsigned int address, unsigned char *value, unsigned int size);
    // For tests: whether the calling thread could take the lock right now.
    bool TryProtect();

    // Hands one received datagram to the layers, as `netx_poll` does.
    void ReceiveSdtDatagram(const uint8_t *data, size_t size, const sockaddr_in &from);
    void ReceiveSlpDatagram(const uint8_t *data, size_t size, const sockaddr_in &from);

    void acn_port_protect_startup() override;
    void acn_port_protect_shutdown() override;
    void acn_port_protect() override;
    void acn_port_unprotect() override;

    bool netx_seteth(const char *interfaceName) override;
    int netx_startup() override;
    void netx_shutdown() override;
    uint32_t netx_getmyip(void *unused) override;
    int netx_poll() override;

    int rlp_init() override;
    void rlp_shutdown() override;

    int sdt_init() override;
    int sdt_startup(bool acceptAdHoc) override;
    void sdt_shutdown() override;
    void sdt_register_app_cb(tAcnSdtCallback callback, void *context) override;
    void sdt_deregister_app_cb() override;
    void sdt_tick(void *unused) override;
    component_s *sdt_add_component(const uint8_t *cid, const uint8_t *dcid, bool isLocal, uint8_t dmpRoles,
                                   tAcnDmpDispatcher dispatcher) override;
    component_s *sdt_find_component(const uint8_t *cid) override;
    sdt_session_s *sdt_create_session(component_s *leader, component_s *member, uint32_t protocol,
                                      int unicast) override;
    void sdt_destroy_session(component_s *leader, sdt_session_s *session, uint32_t protocol) override;
    bool sdt_add_to_session(sdt_session_s *session, component_s *member, uint32_t protocol) override;

    void dmp_register_cb(tAcnDmpCallback callback, tAcnDataSizeCallback sizeCallback, void *context) override;
    void dmp_deregister_cb() override;
    void get_dmp_address(dmp_address_s *record, uint32_t address, uint32_t increment, uint8_t sizeCode,
                         bool isRange, bool singleData, bool mixedSizes, uint32_t count) override;
    void dmp_tx_subscribe_property(component_s *local, component_s *remote, sdt_session_s *session,
                                   const dmp_address_s *address, bool sendNow) override;
    void dmp_tx_get_property(component_s *local, component_s *remote, sdt_session_s *session,
                             const dmp_address_s *address, bool sendNow) override;
    void dmp_tx_set_property(component_s *local, component_s *remote, sdt_session_s *session,
                             const dmp_address_s *address, const uint8_t *data, uint32_t size,
                             bool sendNow) override;
    void dmp_tx_flush_all(component_s *local, component_s *remote, sdt_session_s *session) override;

    void discover_register_cb(tAcnDiscoverCallback callback, void *context) override;
    void discover_deregister_cb() override;
    void discover_set_slp_timing_params(int lifetimeSeconds, int ticksPerCycle) override;
    void discover_tick(void *unused) override;
    int SLPSupplStartup(const char *dottedAddress, tAcnSlpAttributeHandler handler, int argument) override;
    void SLPSupplShutdown() override;

    // A member that is silent this many sdt_tick calls (100 ms each) expires.
    static constexpr int MEMBER_EXPIRY_TICKS = 50;
    // A membership not connected this many sdt_tick calls after its JOIN
    // ends as lost, however alive the member is: one that ACKs but never
    // answers the JOIN's reciprocal or the CONNECT would hold it for good.
    static constexpr int SETUP_LIMIT_TICKS = MEMBER_EXPIRY_TICKS;
    // The leader asks each member for an ACK this often, to keep it alive.
    static constexpr int KEEP_ALIVE_TICKS = 10;
    // A component silent for this many discovery cycles expires.
    static constexpr int DISCOVERY_EXPIRY_CYCLES = 3;
    // Out-of-order wrappers held per channel until the gap fills.
    static constexpr size_t MAX_HELD_WRAPPERS = 64;

private:
    struct sComponentBook; // the stack's bookkeeping beside each record
    using tLock = std::unique_lock<std::recursive_mutex>;

    // Sockets.
    int OpenUdp(in_addr_t address, uint16_t port, bool reuse);
    void SendTo(int socket, const std::vector<uint8_t> &bytes, const sockaddr_in &to);
    void SendRoot(const component_s *from, uint32_t protocol, const std::vector<uint8_t> &pdus,
                  const sockaddr_in &to);
    void SlpThreadLoop();

    // Components and sessions.
    bool IsLiveComponent(const component_s *component) const;
    bool IsLiveSession(const sdt_session_s *session) const;
    component_s *NewComponent(const uint8_t *cid);
    void RetireAll();
    sdt_session_s *SessionByChannel(uint16_t channel) const;
    void SendJoin(sdt_session_s *session);
    void SendWrapped(sdt_session_s *session, uint8_t vector, const std::vector<uint8_t> &data, bool reliable);
    void SendClientBlock(sdt_session_s *session, uint32_t protocol, const std::vector<uint8_t> &data,
                         bool reliable);
    void EndMembership(sdt_session_s *session, bool sendLeave, sdt_event_type beforeConnect,
                       sdt_event_type afterConnect, bool raise);
    void RaiseSdt(sdt_event_type event, sdt_session_s *session);

    // Receiving.
    void HandleSdtPdu(const component_s *sender, const sockaddr_in &from, uint8_t vector, const uint8_t *data,
                      size_t size);
    void HandleJoin(const uint8_t *senderCid, const sockaddr_in &from, const uint8_t *data, size_t size);
    void HandleWrapper(component_s *sender, bool reliable, const uint8_t *data, size_t size);
    void DeliverWrapper(sdt_session_s *session, const std::vector<uint8_t> &block, uint16_t firstMid,
                        uint16_t lastMid, uint32_t reliableSeq, bool ackWanted);
    void HandleClientPdu(sdt_session_s *session, uint32_t protocol, const uint8_t *data, size_t size);
    void HandleWrappedSdt(sdt_session_s *session, uint8_t vector, const uint8_t *data, size_t size);
    void HandleDmpBlock(sdt_session_s *session, const uint8_t *data, size_t size);
    void HandleDmpMessage(sdt_session_s *session, uint8_t type, uint8_t adt, const uint8_t *data, size_t size);
    void QueueDmp(component_s *local, component_s *remote, sdt_session_s *session, uint8_t vector,
                  const dmp_address_s *address, const uint8_t *data, uint32_t size, bool sendNow);

    // Discovery.
    void SendServiceRequests();
    void HandleSlpRequest(uint8_t function, uint16_t xid, const uint8_t *body, size_t size,
                          const sockaddr_in &from);
    void HandleServiceReply(const uint8_t *body, size_t size, const sockaddr_in &from);
    void HandleAttributeReply(const uint8_t *body, size_t size);
    std::vector<uint8_t> SlpMessage(uint8_t function, uint16_t xid, uint16_t flags, const cAcnWriter &body) const;
    bool SendOutside(const sockaddr_in &to) const;

    sAcnNetworkConfig mConfig;
    mutable std::recursive_mutex mLock;

    // Network layer: guarded by mNetMutex; a poll in progress keeps the
    // sockets open until it has read what came.
    mutable std::mutex mNetMutex;
    std::condition_variable mNetIdle;
    bool mNetOpen = false;
    int mPollers = 0;
    int mSdtSocket = -1;
    int mWakeRead = -1, mWakeWrite = -1;
    uint32_t mMyIp = 0;
    cRepeatedFailureTrace mOpenFailures; // its user tries again and again

    // Everything below is guarded by mLock.
    bool mSdtStarted = false;
    tAcnSdtCallback mSdtCallback = nullptr;
    void *mSdtContext = nullptr;
    tAcnDmpCallback mDmpCallback = nullptr;
    tAcnDataSizeCallback mSizeCallback = nullptr;
    void *mDmpContext = nullptr;
    tAcnDiscoverCallback mDiscoverCallback = nullptr;
    void *mDiscoverContext = nullptr;

    std::vector<std::unique_ptr<component_s>> mComponents; // live and retired alike
    std::map<const component_s *, std::unique_ptr<sComponentBook>> mBooks; // live ones only
    std::vector<std::unique_ptr<sdt_session_s>> mSessions; // live and retired alike
    std::set<const sdt_session_s *> mLiveSessions;
    uint16_t mNextChannel = 1;
    bool mComponentLimitTraced = false, mSessionLimitTraced = false;

    // Discovery, guarded by mLock; the SLP thread owns its socket's reads.
    int mSlpLifetime = 90, mTicksPerCycle = 4, mDiscoverTicks = 0;
    int mSlpSocket = -1;
    int mSlpWakeRead = -1, mSlpWakeWrite = -1;
    std::atomic<bool> mSlpRunning{false};
    std::thread mSlpThread;
    tAcnSlpAttributeHandler mAttributeHandler = nullptr;
    int mAttributeArgument = 0;
    uint16_t mNextXid = 1;
};
