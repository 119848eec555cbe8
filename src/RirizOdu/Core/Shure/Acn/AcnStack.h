// The operations the wireless-receiver manager calls on its ACN stack.
// cAcnLayer implements them on sockets; tests put a recording double in
// its place.
//
// Threads: every operation may be called from any thread. The stack holds
// its one recursive lock (`acn_port_protect`) around each tick, each
// received datagram and each discovery event, so every call-back runs with
// it held, and operations called from inside a call-back work.
#pragma once

#include "RirizOdu/Core/Shure/Acn/AcnTypes.h"

class cAcnStack
{
public:
    virtual ~cAcnStack() = default;

    // Lock. The lock lives as long as the stack object; startup and
    // shutdown keep their places in a caller's sequence and destroy nothing.
    virtual void acn_port_protect_startup() = 0;
    virtual void acn_port_protect_shutdown() = 0;
    virtual void acn_port_protect() = 0;
    virtual void acn_port_unprotect() = 0;

    // Network layer. `netx_seteth` is accepted only while it is closed.
    virtual bool netx_seteth(const char *interfaceName) = 0;
    virtual int netx_startup() = 0;
    virtual void netx_shutdown() = 0;
    // The interface's IPv4 address in network byte order, 0 while closed.
    virtual uint32_t netx_getmyip(void *unused) = 0;
    // Waits at most 250 ms for datagrams and hands them on: 0, or -1 while
    // no socket is open (also when shutdown wakes the wait).
    virtual int netx_poll() = 0;

    virtual int rlp_init() = 0;
    virtual void rlp_shutdown() = 0;

    // SDT.
    virtual int sdt_init() = 0;
    virtual int sdt_startup(bool acceptAdHoc) = 0;
    // Leaves every session and retires every component record.
    virtual void sdt_shutdown() = 0;
    virtual void sdt_register_app_cb(tAcnSdtCallback callback, void *context) = 0;
    virtual void sdt_deregister_app_cb() = 0;
    // One 100 ms step of the session timers.
    virtual void sdt_tick(void *unused) = 0;
    virtual component_s *sdt_add_component(const uint8_t *cid, const uint8_t *dcid, bool isLocal, uint8_t dmpRoles,
                                           tAcnDmpDispatcher dispatcher) = 0;
    virtual component_s *sdt_find_component(const uint8_t *cid) = 0;
    // Opens a session led by `leader`; the JOIN leaves inside the call.
    virtual sdt_session_s *sdt_create_session(component_s *leader, component_s *member, uint32_t protocol,
                                              int unicast) = 0;
    // Sends DISCONNECT and LEAVE to the members and retires the session; raises nothing.
    virtual void sdt_destroy_session(component_s *leader, sdt_session_s *session, uint32_t protocol) = 0;
    // Sends a fresh JOIN to a device that is not a member; true when one went out.
    virtual bool sdt_add_to_session(sdt_session_s *session, component_s *member, uint32_t protocol) = 0;

    // DMP.
    virtual void dmp_register_cb(tAcnDmpCallback callback, tAcnDataSizeCallback sizeCallback, void *context) = 0;
    virtual void dmp_deregister_cb() = 0;
    virtual void get_dmp_address(dmp_address_s *record, uint32_t address, uint32_t increment, uint8_t sizeCode,
                                 bool isRange, bool singleData, bool mixedSizes, uint32_t count) = 0;
    virtual void dmp_tx_subscribe_property(component_s *local, component_s *remote, sdt_session_s *session,
                                           const dmp_address_s *address, bool sendNow) = 0;
    virtual void dmp_tx_get_property(component_s *local, component_s *remote, sdt_session_s *session,
                                     const dmp_address_s *address, bool sendNow) = 0;
    virtual void dmp_tx_set_property(component_s *local, component_s *remote, sdt_session_s *session,
                                     const dmp_address_s *address, const uint8_t *data, uint32_t size,
                                     bool sendNow) = 0;
    virtual void dmp_tx_flush_all(component_s *local, component_s *remote, sdt_session_s *session) = 0;

    // Discovery. A found event comes on the SLP thread, an expiry on the
    // thread that runs `discover_tick`. A component that stays silent for
    // three discovery cycles expires.
    virtual void discover_register_cb(tAcnDiscoverCallback callback, void *context) = 0;
    virtual void discover_deregister_cb() = 0;
    // `lifetimeSeconds` is advertised with the own URLs; one discovery
    // cycle runs every `ticksPerCycle` discover_tick calls.
    virtual void discover_set_slp_timing_params(int lifetimeSeconds, int ticksPerCycle) = 0;
    virtual void discover_tick(void *unused) = 0;
    virtual int SLPSupplStartup(const char *dottedAddress, tAcnSlpAttributeHandler handler, int argument) = 0;
    // Joins the SLP thread: never from inside a call-back or with the lock held.
    virtual void SLPSupplShutdown() = 0;
};

// Helpers of the kit.
// Reads pairs of hexadecimal digits into 16 bytes, dashes skipped; false
// when the text holds fewer than 32 digits or another character.
bool textToCid(const char *text, uint8_t *cid);
// 32 upper-case hexadecimal digits, 8-4-4-4-12 with dashes, and a NUL.
char *cidToText(const uint8_t *cid, char *text);
uint8_t unmarshalU8(const uint8_t *data);
uint16_t unmarshalU16(const uint8_t *data);
uint32_t unmarshalU32(const uint8_t *data);
