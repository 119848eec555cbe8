// Relays one channel compressor (or the left compressor of a stereo pair)
// to the user-interface clients: caches every parameter in its wire form,
// answers a new client from the cache, passes client changes on to the
// unit, splits side-chain records into single parameters for the clients
// and, for a stereo pair, carries every control parameter and side-chain
// record on to the right channel's compressor.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"

#include <string>
#include <vector>

class cCompressorIntermediate : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = CompressorProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UBYTE NUMBER_OF_BANDS = CompressorProtocol::SIDE_CHAIN_BANDS;

    // `partnerName` is the right compressor of a stereo pair or null.
    // Queues the links with the system builder.
    cCompressorIntermediate(const char *name, const char *unitName, const char *partnerName);
    ~cCompressorIntermediate() override;
    cCompressorIntermediate(const cCompressorIntermediate &) = delete;
    cCompressorIntermediate &operator=(const cCompressorIntermediate &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The cached wire value of 0x1000 to 0x1025 (bytes and booleans in the
    // low byte).
    UWORD GetCached(UWORD parameter) const;
    GAIN GetBandGain(UBYTE band) const { return band < NUMBER_OF_BANDS ? mBandGain[band] : 0; }

private:
    void CreateAssignments(const std::string &unit, const char *partner);
    // Stores a single side-chain parameter's value when it differs; true
    // when it did.
    bool StoreSideChainParameter(UWORD parameter, UWORD value);
    // Informs `parameter` with `value` in its wire form, keeping the
    // connection and source of `received`.
    void InformSplit(const cJTNetMessage &received, UWORD parameter, UWORD value);
    void SplitBand(const cJTNetMessage &received, UBYTE band, int offset);
    static int WireLength(UWORD parameter);

    // 0x1000 to 0x1025.
    // 0x1000 to 0x1025 in wire form.
    UWORD mCache[CompressorProtocol::P_SC_BAND_PASS_FREQ - CompressorProtocol::P_THRESHOLD + 1] = {};
    GAIN mBandGain[NUMBER_OF_BANDS] = {};
    UWORD mBandFrequency[NUMBER_OF_BANDS] = {};
    UWORD mBandWidth[NUMBER_OF_BANDS] = {};
    UBYTE mBandType[NUMBER_OF_BANDS] = {};
    UBYTE mBandQType[NUMBER_OF_BANDS] = {};
    UBYTE mBandBypass[NUMBER_OF_BANDS] = {};
};
