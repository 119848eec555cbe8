// "FX Global Tap Tempo": the one tap time in milliseconds that every FX unit
// shares. Tap-tempo controls, screens and custom controllers set it; the
// tempo-synchronised delays follow it while locked to it; the monitor FPGA's
// tap indicator counts with it. Kept in non-volatile storage with its
// option flag.
//
// Parameters 0x1000 (u16 ms, limited to 5..2700 when set by message) and
// 0x1001 (u8 option). Status: u16 ms, u8 option; a status is taken as it
// comes, unlimited.
//
// Message-dispatch thread only.
#pragma once

#include "RirizOdu/Core/AudioObject.h"

class cFPGAMonitorProc;
class cNonVolatileStorageManager;

class cFXGlobalTapTempo : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x4261;
    static constexpr UWORD SENTINEL_END = 0x6529;
    static constexpr UWORD DEFAULT_MS = 500;
    // 48 samples a millisecond, times 256.
    static constexpr ULONG COUNTER_OFFSET_PER_MS = 0x3000;

    // `monitor` may be null: nothing is written to the FPGA then.
    cFXGlobalTapTempo(cFPGAMonitorProc *monitor, const char *name, cNonVolatileStorageManager &storage);
    ~cFXGlobalTapTempo() override;
    cFXGlobalTapTempo(const cFXGlobalTapTempo &) = delete;
    cFXGlobalTapTempo &operator=(const cFXGlobalTapTempo &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UWORD GetGlobalMs() const { return *mGlobalMs; }
    bool GetGlobalTapOption() const { return *mGlobalTapOption != 0; }
    // The quarter note of `bpm` (limited to 23..12000) in whole ms.
    void SetGlobalMsFromBPM(UWORD bpm);
    // A tempo from MIDI changes nothing.
    void SetGlobalBPMFromMIDI(UWORD) {}
    // Rewrites the counter offset.
    void SetMeterCoeff() { WriteCounterOffset(); }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    // Loading the defaults is no store method of this object.
    void CopyDefaultToCurrentStore() override {}

private:
    void SetGlobalMs(cJTNetMessage &message);
    void StoreAndAnnounce(UWORD ms, const cJTNetMessage *received);
    void WriteCounterOffset();
    void PackageParameter(UWORD parameter);

    cFPGAMonitorProc *mMonitorProc;
    UWORD mCounterOffsetParamAddress;
    UWORD *mBeginSentinel;
    UWORD *mGlobalMs;
    UBYTE *mGlobalTapOption;
    UWORD *mEndSentinel;
};
