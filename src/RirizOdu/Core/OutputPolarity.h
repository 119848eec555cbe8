// "Output Socket Polarity": one polarity-invert flag for each of the rack's
// 480 patched outputs (local 32, remote I/O links 1 and 2 with 32 each, the
// three I/O-module slots with 128 each), kept in the region the channel
// mapper reserves right after its own. Parameter 0x1000 + i is output i in
// that order (1 byte bool). Every change is handed to the channel mapper,
// which re-patches the output; scenes recall the flags with per-output
// recall filters and change tracking.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/OutputPolarityProtocol.h"

class cChannelMapper;

class cOutputPolarity : public cNetObject
{
public:
    static constexpr const char *OBJECT_NAME = IOObjectNames::RACK_OUTPUT_POLARITY;
    static constexpr UWORD SENTINEL_BEGINNING = 0x3725;
    static constexpr UWORD SENTINEL_END = 0x6FBC;
    static constexpr UBYTE OUTPUT_POLARITY_VERSION1 = 1;
    static constexpr UBYTE OUTPUT_POLARITY_VERSION2 = 2;
    static constexpr int NUMBER_OF_TABLES = 6;
    static constexpr int NUMBER_OF_OUTPUTS = OutputPolarityProtocol::RACK_NUMBER_OF_OUTPUTS;
    // Outputs of the local and link tables, the only ones a version-1
    // status carries.
    static constexpr int NUMBER_OF_VERSION1_OUTPUTS = 96;
    static constexpr int STATUS_LENGTH_VERSION1 = 1 + NUMBER_OF_VERSION1_OUTPUTS;
    static constexpr int STATUS_LENGTH_VERSION2 = 1 + NUMBER_OF_OUTPUTS;
    static constexpr UWORD P_FIRST_OUTPUT = OutputPolarityProtocol::P_FIRST_OUTPUT;

    // Takes its region from the mapper, which must outlive it. With wrong
    // sentinels every flag is cleared; the mapper is not told.
    explicit cOutputPolarity(cChannelMapper &mapper);
    ~cOutputPolarity() override;
    cOutputPolarity(const cOutputPolarity &) = delete;
    cOutputPolarity &operator=(const cOutputPolarity &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Local and link outputs that are set are cleared and announced; all
    // 384 I/O-module outputs are cleared and announced whether set or not.
    void Reset();
    // Sets every output's recall filter (safe from if-not-safed recalls).
    void SetRecallFilter(bool filter);
    bool GetRecallFilter(int output) const
    {
        return output >= 0 && output < NUMBER_OF_OUTPUTS && mRecallFilters[output];
    }
    bool GetDirty() const;
    bool GetPolarity(int output) const;

    // Store, mark changed and hand to the mapper; nothing is announced.
    void NewLocalOutputPolarity(int output, bool inverted);
    void NewStrond1Polarity(int output, bool inverted);
    void NewStrond2Polarity(int output, bool inverted);
    void NewStrondPortBPolarity(int port, int output, bool inverted);

private:
    void SetStatus(const cJTNetMessage &message, bool *targets, const bool *filters, bool silent, bool takeAll);
    void GetStatus(const cJTNetMessage &request, const bool *values);
    void UpdateCurrentStore(const cJTNetMessage &request);
    void ReadValues(bool *values) const;
    void Store(int output, bool inverted);
    void HandToMapper(int output);
    void Announce(int output, UBYTE value);
    void SetByIndex(int table, int output, bool inverted);

    cChannelMapper &mMapper;
    UBYTE *mTables[NUMBER_OF_TABLES] = {};
    bool mRecallFilters[NUMBER_OF_OUTPUTS] = {};
    bool mChanged[NUMBER_OF_OUTPUTS] = {};
    bool mTracking = false;
};
