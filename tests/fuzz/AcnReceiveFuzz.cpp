// The ACN stack's receive path: SLP replies and requests, and SDT
// datagrams from the root layer down to the DMP call-back. A session with a
// joined reciprocal channel is set up once, so that DMP blocks reach the
// DMP reader; the stack's network layer stays closed, so nothing is sent.
#include "RirizOdu/Core/Shure/Acn/AcnBytes.h"
#include "RirizOdu/Core/Shure/Acn/AcnLayer.h"
#include "RirizOdu/Core/Shure/Acn/AcnProtocol.h"

#include <arpa/inet.h>

#include <cstring>

namespace AcnReceiveFuzzDetail
{
const uint8_t OWN_CID[16] = {0xC0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
const uint8_t DEVICE_CID[16] = {0xD0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// DEVICE_CID in text form, octet for octet. The two must stay equal, or the lookup by DEVICE_CID
// would not find the device announced under this text.
const char DEVICE_CID_TEXT[] = "D0010203-0405-0607-0809-0A0B0C0D0E0F";
constexpr uint16_t DEVICE_CHANNEL = 0x0200;

void OnDmp(void *, dmp_command_type, const component_s *, const component_s *, sdt_session_s *, unsigned int,
           unsigned char *value, unsigned int size)
{
    // Every octet handed on must lie within the received data.
    volatile unsigned char sum = 0;
    for (unsigned int i = 0; value && i < size; ++i)
        sum += value[i];
}

unsigned short OnSize(void *, unsigned int address, const unsigned char *, const unsigned char *)
{
    // The low three address bits choose the answer, so the input steers it: address 10 gives index
    // 2 and size 2.
    static const unsigned short sizes[] = {0, 1, 2, 4, 8, 0xFFFF, 1, 0xFFFF};
    return sizes[address & 7];
}

void OnSdt(void *, sdt_event_type, const component_s *, const component_s *, sdt_session_s *) {}
void OnDiscover(void *, DiscoverCbEvent_t, const component_s *) {}

// Wraps an SDT block as a root layer datagram sent by the device: preamble, then one PDU with
// protocol, sender CID and block. BeginPdu's result must go to the matching EndPdu.
std::vector<uint8_t> Root(const std::vector<uint8_t> &sdt)
{
    cAcnWriter out;
    out.Bytes(AcnProtocol::PREAMBLE, AcnProtocol::PREAMBLE_SIZE);
    const size_t root = out.BeginPdu();
    out.U32(AcnProtocol::PROTOCOL_SDT);
    out.Bytes(DEVICE_CID, 16);
    out.Bytes(sdt.data(), sdt.size());
    out.EndPdu(root);
    return out.Data();
}

struct sSetUp
{
    cAcnLayer layer{sAcnNetworkConfig::Loopback({}, htonl(INADDR_LOOPBACK))};
    sockaddr_in from{};
    // Starts at 1 because the JOIN below announces both sequence numbers as 0.
    uint32_t sequence = 1;

    // The order matters: call-backs first, then the own component, then the SLP reply that makes
    // the device known, then the session between the two, and last the JOIN that answers it.
    sSetUp()
    {
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        from.sin_port = htons(5000);
        layer.sdt_startup(true);
        layer.dmp_register_cb(OnDmp, OnSize, nullptr);
        layer.sdt_register_app_cb(OnSdt, nullptr);
        layer.discover_register_cb(OnDiscover, nullptr);
        component_s *own = layer.sdt_add_component(OWN_CID, OWN_CID, true, 3, callBack_for_DMP);
        // The device, as discovery reports it.
        const std::string list = std::string("(cid=") + DEVICE_CID_TEXT +
                                 "),(csl-esta.dmp=esta.sdt/127.0.0.1:5000;esta.dmp/d:" + DEVICE_CID_TEXT + ")";
        // Built before the header, which needs its size.
        cAcnWriter body;
        body.U16(0);
        body.Text16(list);
        body.U8(0);
        cAcnWriter slp;
        slp.U8(2);
        slp.U8(AcnProtocol::SLP_ATTR_RPLY);
        slp.U8(0);
        // 16 is the header up to the body: eight octets through the flags and reserved fields'
        // end, two each for the two 16-bit fields after them, and four for "en" with its length.
        slp.U16(uint16_t(16 + body.Size()));
        slp.U16(0);
        slp.U8(0);
        slp.U16(0);
        slp.U16(1);
        slp.Text16("en");
        slp.Bytes(body.Data().data(), body.Size());
        layer.ReceiveSlpDatagram(slp.Data().data(), slp.Size(), from);
        component_s *device = layer.sdt_find_component(DEVICE_CID);
        sdt_session_s *session = layer.sdt_create_session(own, device, 2, 1);
        (void)session;
        // Its reciprocal JOIN for the session's channel 1.
        cAcnWriter join;
        const size_t pdu = join.BeginPdu();
        join.U8(AcnProtocol::SDT_JOIN);
        join.Bytes(OWN_CID, 16);
        join.U16(1);
        join.U16(DEVICE_CHANNEL);
        join.U16(1);
        join.U32(0);
        join.U32(0);
        join.U8(0);
        for (int i = 0; i < 9; ++i)
            join.U8(0);
        join.EndPdu(pdu);
        const std::vector<uint8_t> datagram = Root(join.Data());
        layer.ReceiveSdtDatagram(datagram.data(), datagram.size(), from);
    }

    // `dmp` as the client data of the next reliable wrapper.
    std::vector<uint8_t> Wrapped(const uint8_t *dmp, size_t size)
    {
        // The client PDU sits inside the wrapper PDU, so it is closed first. Member 1 and
        // DEVICE_CHANNEL must match the JOIN for the block to reach the DMP reader.
        cAcnWriter wrapper;
        const size_t pdu = wrapper.BeginPdu();
        wrapper.U8(AcnProtocol::SDT_REL_WRAP);
        wrapper.U16(DEVICE_CHANNEL);
        // Total, reliable and oldest available sequence are all the same number, so the third call
        // writes 3, 3, 3 and claims no older wrapper can be resent.
        wrapper.U32(sequence);
        wrapper.U32(sequence);
        wrapper.U32(sequence);
        wrapper.U16(0);
        wrapper.U16(0);
        wrapper.U16(0);
        const size_t client = wrapper.BeginPdu();
        wrapper.U16(1);
        wrapper.U32(AcnProtocol::PROTOCOL_DMP);
        wrapper.U16(1);
        wrapper.Bytes(dmp, size);
        wrapper.EndPdu(client);
        wrapper.EndPdu(pdu);
        // The count carries on across inputs, as the session does; a repeated number would not
        // count as the next wrapper.
        ++sequence;
        return Root(wrapper.Data());
    }
};
} // namespace AcnReceiveFuzzDetail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built on the first call and kept, so session state left by one input is still there for the
    // next.
    static AcnReceiveFuzzDetail::sSetUp setUp;
    // Of 4000 bytes one is the selector. The other 3999 gain 10 octets of client PDU, 23 of
    // wrapper and 22 of root, giving 4054, below the limit of 4095.
    if (size < 1 || size > 4000) // a DMP block fits one 12-bit PDU length
        return 0;
    // 0 feeds raw SLP, 1 raw SDT, and 2 a DMP block inside valid wrapping, which random bytes
    // would rarely form; a first byte of 5 selects 2.
    const uint8_t path = data[0] % 3;
    ++data;
    --size;
    if (path == 0) {
        setUp.layer.ReceiveSlpDatagram(data, size, setUp.from);
    } else if (path == 1) {
        setUp.layer.ReceiveSdtDatagram(data, size, setUp.from);
    } else {
        const std::vector<uint8_t> datagram = setUp.Wrapped(data, size);
        setUp.layer.ReceiveSdtDatagram(datagram.data(), datagram.size(), setUp.from);
    }
    return 0;
}
