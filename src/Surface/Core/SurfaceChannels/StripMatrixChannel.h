// The surface strip of a matrix ("Surface Strip, Mix Channel Mono Matrix
// %02d", "... Stereo Matrix %02d"). A matrix has no sends of its own: it
// keeps the on and pre state of everything that feeds it (every mix that
// can feed a matrix, every input through the input-to-matrix proxy, every
// FX return), so that while the matrix is the selected mix its on key
// switches all of them on or off at once and its pre key makes them all
// pre- or post-fader. Its fader always shows its own level; the sends into
// it show on the feeding strips.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "Surface/Core/SurfaceChannels/MixStrip.h"

class cStripMatrixChannel : public cMixStrip
{
public:
    static constexpr UWORD PARAMETERS = 638;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURN_ENTRIES = 32;
    static constexpr UWORD P_INPUT_ON = 0x113E;
    static constexpr UWORD P_INPUT_PRE = 0x11BE;
    static constexpr UWORD P_FX_RETURN_ON = 0x123E;
    static constexpr UWORD P_FX_RETURN_PRE = 0x125E;

    // Queues every link.
    cStripMatrixChannel(const char *name, sStripConfig config, const sMixerConfigurationSettings *mixer,
                        const sStripServices *services);
    ~cStripMatrixChannel() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void NoSendsOnFadersChanged() override {}
    void SurfacePanRotary(UWORD value, cChannelListener *from) override;
    void ToggleOn(cChannelListener *from) override;
    void TogglePre() override;
    void UpdateFaderGainString() override;
    bool GetPanValue(UWORD &pan) const override;

    // Every send into this matrix switched on (off), or made pre (post).
    void SetGlobalAssign(bool on);
    void SetGlobalPre(bool pre);
    UBYTE GetNumberOfFeedingMixes() const { return mFeedingMixes; }
    bool GetOnFromMix(UBYTE mix) const { return mOnFromMix[mix % NUMBER_OF_MIXES]; }
    bool GetPreFromMix(UBYTE mix) const { return mPreFromMix[mix % NUMBER_OF_MIXES]; }
    bool GetInputOn(UBYTE input) const { return mInputOn[input % NUMBER_OF_INPUTS]; }
    bool GetInputPre(UBYTE input) const { return mInputPre[input % NUMBER_OF_INPUTS]; }
    bool GetFXReturnOn(UBYTE entry) const { return mFXReturnOn[entry % NUMBER_OF_FX_RETURN_ENTRIES]; }
    bool GetFXReturnPre(UBYTE entry) const { return mFXReturnPre[entry % NUMBER_OF_FX_RETURN_ENTRIES]; }

protected:
    void ShowTypeIndication(cChannelListener *listener, bool) override;

private:
    void CreateAssignments();
    bool IsSelf() const;

    bool mOnFromMix[NUMBER_OF_MIXES] = {};
    bool mPreFromMix[NUMBER_OF_MIXES] = {};
    bool mInputOn[NUMBER_OF_INPUTS] = {};
    bool mInputPre[NUMBER_OF_INPUTS] = {};
    bool mFXReturnOn[NUMBER_OF_FX_RETURN_ENTRIES] = {};
    bool mFXReturnPre[NUMBER_OF_FX_RETURN_ENTRIES] = {};
    bool mGlobalAssignState = false;
    bool mGlobalPreState = true;
    UBYTE mFeedingMixes = 0;
};
