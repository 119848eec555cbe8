// The records and call-back types that callers of the ACN stack pass.
#pragma once

#include <netinet/in.h>

#include <cstddef>
#include <cstdint>

// Limits of one stack: past them further components and sessions are
// refused, with one trace per run.
constexpr size_t ACN_MAX_COMPONENTS = 256;
constexpr size_t ACN_MAX_SESSIONS = 256;
constexpr size_t ACN_NAME_SIZE = 64;
constexpr size_t ACN_CID_TEXT_SIZE = 37; // 36 characters and a NUL

// `discovery_state` of a component record.
enum eAcnDiscoveryState : int
{
    ACN_DISCOVERY_JOIN_ONLY = 0, // known only from an incoming JOIN
    ACN_DISCOVERY_LOCAL = 1,     // a component of this controller
    ACN_DISCOVERY_FOUND = 3,     // discovery has found it and it still answers
    ACN_DISCOVERY_EXPIRED = 4,   // it stopped answering
};

// One component: bytes 0-15 are its CID and bytes 16-31 its DCID. Records
// belong to the stack; a destroyed one is never reused while the stack
// object lives, and the stack refuses it.
struct component_s
{
    uint8_t cid[16];
    uint8_t dcid[16];
    char fctn[ACN_NAME_SIZE];
    char uacn[ACN_NAME_SIZE];
    int state;           // 1: an active local component
    int discovery_state; // eAcnDiscoveryState
    bool local;
    uint8_t dmp_roles; // 1 controller, 2 device
    sockaddr_in sdt_address; // where a remote component's SDT listens
};

// An SDT session; its fields are the stack's.
struct sdt_session_s;

// A DMP address: what `get_dmp_address` fills and the send calls read.
struct dmp_address_s
{
    uint32_t address;
    uint32_t increment;
    uint8_t size_code; // 0: 1 octet, 1: 2, 2: 4
    bool is_range;
    bool single_data;
    bool mixed_sizes;
    uint32_t count;
};

// The vector of an incoming DMP message.
enum dmp_command_type : int
{
    DMP_CMD_GET_PROPERTY = 1,
    DMP_CMD_SET_PROPERTY = 2,
    DMP_CMD_GET_PROPERTY_REPLY = 3,
    DMP_CMD_EVENT = 4,
    DMP_CMD_SUBSCRIBE = 7,
    DMP_CMD_UNSUBSCRIBE = 8,
    DMP_CMD_GET_PROPERTY_FAIL = 9,
    DMP_CMD_SET_PROPERTY_FAIL = 10,
    DMP_CMD_SUBSCRIBE_ACCEPT = 12,
    DMP_CMD_SUBSCRIBE_REJECT = 13,
};

enum DiscoverCbEvent_t : int
{
    DISCOVER_FOUND = 0,
    DISCOVER_EXPIRED = 1,
};

enum sdt_event_type : int
{
    SDT_EVENT_FOREIGN_CONNECT = 0,   // a foreign leader connected to us (not raised: no such sessions)
    SDT_EVENT_FOREIGN_DISCONNECT = 1,
    SDT_EVENT_CONNECTED = 2,         // CONNECT_ACCEPT for our CONNECT
    SDT_EVENT_REFUSED = 3,           // JOIN_REFUSE or CONNECT_REFUSE
    SDT_EVENT_LOST = 4,              // LEAVING, LEAVE or expiry before the connect
    SDT_EVENT_DISCONNECTED = 5,      // DISCONNECTING, LEAVE, LEAVING or expiry after it
};

using tAcnDiscoverCallback = void (*)(void *context, DiscoverCbEvent_t event, const component_s *component);
using tAcnSdtCallback = void (*)(void *context, sdt_event_type event, const component_s *local,
                                 const component_s *foreign, sdt_session_s *session);
using tAcnDmpCallback = void (*)(void *context, dmp_command_type type, const component_s *local,
                                 const component_s *remote, sdt_session_s *session, unsigned int address,
                                 unsigned char *value, unsigned int size);
using tAcnDataSizeCallback = unsigned short (*)(void *context, unsigned int address, const unsigned char *cid,
                                                const unsigned char *dcid);
// Writes the SLP attribute list of a local component into `out` (at most
// `size` octets with the NUL); returns its length, or -1 when it does not fit.
using tAcnSlpAttributeHandler = int (*)(int argument, const component_s *component, char *out, size_t size);
// The dispatcher of a local component's incoming DMP messages.
using tAcnDmpDispatcher = void (*)(void *stack, dmp_command_type type, const component_s *local,
                                   const component_s *remote, sdt_session_s *session, unsigned int address,
                                   unsigned char *value, unsigned int size);

// The stack's own attribute handler and DMP dispatcher, as passed to
// `SLPSupplStartup` and `sdt_add_component`.
int slp_fa_cb(int argument, const component_s *component, char *out, size_t size);
void callBack_for_DMP(void *stack, dmp_command_type type, const component_s *local, const component_s *remote,
                      sdt_session_s *session, unsigned int address, unsigned char *value, unsigned int size);
