// "Surface Output Socket Polarity": the polarity switch of every output
// the surface patches, 302 parameters (0x1000 + switch): its 14 local
// outputs, the 32 outputs of its own expander link and the 128 of each
// option slot's expander link card (slots 4 and 5). The switches are kept
// in the surface's store; every change is told to the surface patch bay,
// which reads the switch back. Status: version 3 (303 bytes) written;
// versions 2 (the first 46 switches) and 1 (every switch normal) read.
//
// The patch bay creates and owns it; dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/OutputPolarityProtocol.h"

#include <array>

class cNonVolatileStorageManager;
class cSurfaceChannelMapper;

class cSurfaceOutputPolarity : public cNetObject
{
public:
    static constexpr int LOCAL_OUTPUTS = OutputPolarityProtocol::SURFACE_LOCAL_OUTPUTS;
    static constexpr int STROND_OUTPUTS = OutputPolarityProtocol::SURFACE_STROND_OUTPUTS;
    static constexpr int SLOT_OUTPUTS = OutputPolarityProtocol::SURFACE_SLOT_OUTPUTS;
    static constexpr int NUMBER_OF_SWITCHES = OutputPolarityProtocol::SURFACE_NUMBER_OF_OUTPUTS; // 302
    static constexpr UWORD NUMBER_OF_PARAMETERS = NUMBER_OF_SWITCHES;
    static constexpr UBYTE OUTPUT_POLARITY_VERSION1_SURFACE_OUTPUT_POLARITY = 1;
    static constexpr UBYTE OUTPUT_POLARITY_VERSION2_SURFACE_OUTPUT_POLARITY = 2;
    static constexpr UBYTE OUTPUT_POLARITY_VERSION3_SURFACE_OUTPUT_POLARITY = 3;
    static constexpr int VERSION2_SWITCHES = LOCAL_OUTPUTS + STROND_OUTPUTS;
    static constexpr int STATUS_LENGTH = 1 + NUMBER_OF_SWITCHES;
    static constexpr UWORD SENTINEL_BEGINNING = 0x6725;
    static constexpr UWORD SENTINEL_END = 0xEFBC;

    // Every switch of one set: local, own link, slot 4, slot 5.
    struct sSwitches
    {
        UBYTE *mGroups[4] = {};
        UBYTE &At(int index) const;
    };

    // `mapper` may be null (nothing is told).
    cSurfaceOutputPolarity(const char *name, cNonVolatileStorageManager &storage, cSurfaceChannelMapper *mapper);
    ~cSurfaceOutputPolarity() override;
    cSurfaceOutputPolarity(const cSurfaceOutputPolarity &) = delete;
    cSurfaceOutputPolarity &operator=(const cSurfaceOutputPolarity &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetRecallFilter(bool filter);
    // Store, mark and tell the patch bay; nobody else is told.
    void NewSurfaceOutputPolarity(UBYTE output, bool invert);
    void NewSurfaceStrondPolarity(UBYTE output, bool invert);
    void NewStrondPortBPolarity(UBYTE slot, UBYTE output, bool invert);
    void Reset();
    bool GetDirty() const;

    bool GetSwitch(int index) const { return index >= 0 && index < NUMBER_OF_SWITCHES && mCurrent.At(index) != 0; }
    const UBYTE *GetLocalOutputs() const { return mCurrent.mGroups[0]; }
    const UBYTE *GetStrondOutputs() const { return mCurrent.mGroups[1]; }
    const UBYTE *GetSlotOutputs(int slot) const { return mCurrent.mGroups[2 + (slot != 0 ? 1 : 0)]; }

private:
    // Reads a record into `target`, skipping switches that equal it or
    // (unless `ignoreFilters`) whose filter is set; unless `parseOnly`, each
    // taken switch is marked, told and announced. False, traced, for a
    // short record.
    bool SetStatus(const cJTNetMessage &message, const sSwitches &target, const bool *filters, bool parseOnly,
                   bool ignoreFilters);
    void SendStatus(const sSwitches &switches, const cJTNetMessage &request);
    void Tell(int index);
    void Announce(int index, UBYTE value);
    void UpdateCurrentStore(const cJTNetMessage &request);

    cSurfaceChannelMapper *mChannelMapper;
    UWORD *mSentinelBeginning = nullptr;
    sSwitches mCurrent;
    UWORD *mSentinelEnd = nullptr;
    std::array<bool, NUMBER_OF_SWITCHES> mRecallFilters{};
    std::array<bool, NUMBER_OF_SWITCHES> mDirty{};
    bool mTrackingChanges = false;
};
