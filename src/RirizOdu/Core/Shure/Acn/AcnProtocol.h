// What both ends of an ACN link agree on: the root layer's preamble and
// flags, the protocol ids, the SDT and DMP vectors, and the SLP service
// the receivers are found by. The stack and the fake receivers of the
// tests write and read their datagrams from these constants alone.
#pragma once

#include <cstddef>
#include <cstdint>

namespace AcnProtocol
{
// Root layer preamble: preamble size 00 10, postamble size 00 00, then the
// packet identifier "ASC-E1.17" padded with NULs to 12 octets.
constexpr uint8_t PREAMBLE[16] = {0x00, 0x10, 0x00, 0x00, 'A', 'S', 'C', '-', 'E', '1', '.', '1', '7', 0, 0, 0};
constexpr size_t PREAMBLE_SIZE = sizeof(PREAMBLE);

// Flags over the PDU length: L (20-bit length), V, H and D present.
constexpr uint8_t FLAG_LENGTH = 0x80;
constexpr uint8_t FLAG_VECTOR = 0x40;
constexpr uint8_t FLAG_HEADER = 0x20;
constexpr uint8_t FLAG_DATA = 0x10;
constexpr uint16_t FLAGS_ALL = 0x7000; // V, H, D over a 12-bit length
constexpr uint16_t LENGTH_MASK = 0x0FFF;

// Root PDU vectors (protocol ids, 4 octets); the header is the sender's CID.
constexpr uint32_t PROTOCOL_SDT = 1;
constexpr uint32_t PROTOCOL_DMP = 2;
constexpr size_t CID_SIZE = 16;

// SDT base-layer and wrapped vectors (1 octet).
constexpr uint8_t SDT_REL_WRAP = 1;
constexpr uint8_t SDT_UNREL_WRAP = 2;
constexpr uint8_t SDT_CHANNEL_PARAMS = 3;
constexpr uint8_t SDT_JOIN = 4;
constexpr uint8_t SDT_JOIN_REFUSE = 5;
constexpr uint8_t SDT_JOIN_ACCEPT = 6;
constexpr uint8_t SDT_LEAVE = 7;
constexpr uint8_t SDT_LEAVING = 8;
constexpr uint8_t SDT_CONNECT = 9;
constexpr uint8_t SDT_CONNECT_ACCEPT = 10;
constexpr uint8_t SDT_CONNECT_REFUSE = 11;
constexpr uint8_t SDT_DISCONNECT = 12;
constexpr uint8_t SDT_DISCONNECTING = 13;
constexpr uint8_t SDT_ACK = 14;
constexpr uint8_t SDT_NAK = 15;
constexpr uint8_t SDT_GET_SESSIONS = 16;
constexpr uint8_t SDT_SESSIONS = 17;

// SDT transport address: type 0 none, type 1 IPv4 (port 2, address 4).
constexpr uint8_t SDT_ADDR_NULL = 0;
constexpr uint8_t SDT_ADDR_IPV4 = 1;
// Member id that stands for every member of a channel.
constexpr uint16_t SDT_ALL_MEMBERS = 0xFFFF;
// The SDT multicast port; this stack opens unicast channels only.
constexpr uint16_t SDT_MULTICAST_PORT = 5568;

// JOIN data: CID 16, MID 2, channel 2, reciprocal channel 2, total
// sequence 4, reliable sequence 4, destination address 1 (+6 for IPv4),
// channel parameter block 8 (expiry 1, NAK outbound 1, NAK holdoff 2,
// NAK modulus 2, NAK max wait 2), ad-hoc expiry 1.
constexpr size_t SDT_JOIN_MIN_SIZE = 16 + 2 + 2 + 2 + 4 + 4 + 1 + 8 + 1;
// JOIN_ACCEPT: leader CID 16, channel 2, MID 2, reliable sequence 4, reciprocal channel 2.
constexpr size_t SDT_JOIN_ACCEPT_SIZE = 16 + 2 + 2 + 4 + 2;
// JOIN_REFUSE and LEAVING: leader CID 16, channel 2, MID 2, reliable sequence 4, code 1.
constexpr size_t SDT_JOIN_REFUSE_SIZE = 16 + 2 + 2 + 4 + 1;
constexpr size_t SDT_LEAVING_SIZE = SDT_JOIN_REFUSE_SIZE;
// Wrapper header: channel 2, total sequence 4, reliable sequence 4, oldest
// available 4, first MID to ACK 2, last MID to ACK 2, MAK threshold 2;
// the SDT client block follows.
constexpr size_t SDT_WRAPPER_HEADER_SIZE = 2 + 4 + 4 + 4 + 2 + 2 + 2;
// Client block PDU: vector = member id (2), header = protocol id (4) and association (2).
constexpr size_t SDT_CLIENT_HEADER_SIZE = 4 + 2;

// DMP message vectors.
constexpr uint8_t DMP_GET_PROPERTY = 1;
constexpr uint8_t DMP_SET_PROPERTY = 2;
constexpr uint8_t DMP_GET_PROPERTY_REPLY = 3;
constexpr uint8_t DMP_EVENT = 4;
constexpr uint8_t DMP_SUBSCRIBE = 7;
constexpr uint8_t DMP_UNSUBSCRIBE = 8;
constexpr uint8_t DMP_GET_PROPERTY_FAIL = 9;
constexpr uint8_t DMP_SET_PROPERTY_FAIL = 10;
constexpr uint8_t DMP_SUBSCRIBE_ACCEPT = 12;
constexpr uint8_t DMP_SUBSCRIBE_REJECT = 13;

// DMP address-and-data-type octet: relative bit, data type in bits 5-4,
// address size code in bits 1-0 (0: 1 octet, 1: 2, 2: 4).
constexpr uint8_t DMP_ADT_RELATIVE = 0x40;
constexpr uint8_t DMP_ADT_TYPE_MASK = 0x30;
constexpr uint8_t DMP_ADT_SINGLE = 0x00;       // single address, single item
constexpr uint8_t DMP_ADT_RANGE_SINGLE = 0x10; // range, one item for all
constexpr uint8_t DMP_ADT_RANGE_ARRAY = 0x20;  // range, one item each, equal sizes
constexpr uint8_t DMP_ADT_RANGE_SERIES = 0x30; // range, one item each, mixed sizes
constexpr uint8_t DMP_ADT_SIZE_MASK = 0x03;
constexpr uint8_t DMP_ADT_ABSOLUTE_SINGLE_4 = 0x02;

// Data sizes the size call-back answers beside 1, 2, 4 and 8.
constexpr uint16_t DMP_SIZE_VARIABLE = 0xFFFF; // 16-bit length first, counting itself
constexpr uint16_t DMP_SIZE_NONE = 0;          // unknown: ends the message

// SLP version 2 as the ACN discovery profile uses it.
constexpr uint8_t SLP_VERSION = 2;
constexpr uint16_t SLP_PORT = 427;
constexpr uint32_t SLP_MULTICAST_GROUP = 0xEFFFFFFD; // 239.255.255.253
constexpr uint8_t SLP_SRV_RQST = 1;
constexpr uint8_t SLP_SRV_RPLY = 2;
constexpr uint8_t SLP_ATTR_RQST = 6;
constexpr uint8_t SLP_ATTR_RPLY = 7;
constexpr uint16_t SLP_FLAG_REQUEST_MCAST = 0x2000;
// Version 1, function 1, length 3, flags 2, next extension 3, XID 2, language tag length 2.
constexpr size_t SLP_HEADER_SIZE = 14;
constexpr const char *SLP_LANGUAGE = "en";
constexpr const char *SLP_SCOPE = "DEFAULT";
constexpr const char *SLP_SERVICE_TYPE = "service:acn.esta";
// A component's URL: the service type, "://" and "/" and its CID text.
constexpr const char *SLP_URL_PREFIX = "service:acn.esta:///";
constexpr const char *SLP_ATTR_CID = "cid";
constexpr const char *SLP_ATTR_DMP = "csl-esta.dmp";
constexpr const char *SLP_ATTR_FCTN = "acn-fctn";
constexpr const char *SLP_ATTR_UACN = "acn-uacn";
// The access value of csl-esta.dmp: "esta.sdt/<a.b.c.d>:<port>;esta.dmp/d:<DCID text>".
constexpr const char *SLP_DMP_SDT_PREFIX = "esta.sdt/";
constexpr const char *SLP_DMP_DCID_PREFIX = ";esta.dmp/d:";

// One output block fits one Ethernet datagram: 1500 less the IPv4 and UDP headers.
constexpr size_t MAX_DATAGRAM = 1472;
} // namespace AcnProtocol
