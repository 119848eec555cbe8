// The strip controls of each strip type, as far as their mix assignments
// go: what an input or FX return strip sends to each mix (their own
// headers), what a group
// takes from the inputs and FX returns, what an aux or FX send takes from
// the inputs, FX returns and groups, and what every mix strip sends to the
// matrices. Each setter stores the value and informs the strip's parameter
// of it (the switches only on a change, levels and pans every time); the
// send pans of inputs, FX returns and groups keep their value while the
// mix follows the main pan.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/StripFXReturnChannel.h"
#include "Surface/Core/SurfaceChannels/StripInputChannel.h"
#include "Surface/Core/SurfaceChannels/StripSendChannel.h"

// The base of group, aux, FX send, main and matrix strips: their sends to
// the matrices.
class cMixStrip : public cChannelStripControl
{
public:
    static constexpr int NUMBER_OF_MIXES = 64;
    static const sStripSendParameters MIX_MATRIX_PARAMETERS;

    cMixStrip(const char *name, UWORD parameters, sStripConfig config);

    void SetMatrixAssign(bool on, UBYTE mix);
    void SetMatrixPre(bool pre, UBYTE mix);
    void SetMatrixGain(UWORD gain, UBYTE mix);
    virtual bool SetMatrixPan(UWORD pan, UBYTE mix);
    bool GetMatrixAssign(UBYTE mix) const { return GetMatrixSend(mix).mAssign; }
    UWORD GetMatrixGain(UBYTE mix) const { return GetMatrixSend(mix).mGain; }
    UWORD GetMatrixPan(UBYTE mix) const { return GetMatrixSend(mix).mPan; }
    bool GetMatrixPre(UBYTE mix) const { return GetMatrixSend(mix).mPre; }
    const sStripSend &GetMatrixSend(UBYTE mix) const { return mMatrix[mix % NUMBER_OF_MIXES]; }

protected:
    sStripSend *MatrixSend(UBYTE mix);

private:
    sStripSend mMatrix[NUMBER_OF_MIXES];
};

class cStripGroupChannel : public cMixStrip
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURN_ENTRIES = 32;
    static constexpr UWORD P_INPUT_ASSIGN = 0x127E;
    static constexpr UWORD P_FX_RETURN_ASSIGN = 0x12FE;

    cStripGroupChannel(const char *name, UWORD parameters, sStripConfig config);

    bool GetInputAssign(UBYTE input) const { return input < NUMBER_OF_INPUTS && mInputAssign[input]; }
    bool GetFXReturnAssign(UBYTE entry) const { return entry < NUMBER_OF_FX_RETURN_ENTRIES && mFXReturnAssign[entry]; }
    void SetInputAssign(bool on, UBYTE input);
    void SetFXReturnAssign(bool on, UBYTE entry);
    // A group's matrix pans follow the main pan rule.
    bool SetMatrixPan(UWORD pan, UBYTE mix) override;

private:
    bool mInputAssign[NUMBER_OF_INPUTS] = {};
    bool mFXReturnAssign[NUMBER_OF_FX_RETURN_ENTRIES] = {};
};

// Aux and FX send strips.
class cStripAuxChannel : public cMixStrip
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURN_ENTRIES = 32;
    static constexpr int NUMBER_OF_GROUP_MIXES = 64;
    static const sStripSendParameters INPUT_PARAMETERS;
    static const sStripSendParameters FX_RETURN_PARAMETERS;
    static const sStripSendParameters GROUP_PARAMETERS;

    // `fxNumber`: the FX send's FX number (ignored for an aux).
    cStripAuxChannel(const char *name, UWORD parameters, sStripConfig config, UBYTE fxNumber);

    bool GetInputAuxAssign(UBYTE i) const { return Input(i).mAssign; }
    UWORD GetInputAuxGain(UBYTE i) const { return Input(i).mGain; }
    UWORD GetInputAuxPan(UBYTE i) const { return Input(i).mPan; }
    bool GetInputAuxPre(UBYTE i) const { return Input(i).mPre; }
    bool GetFXReturnAuxAssign(UBYTE r) const { return FXReturn(r).mAssign; }
    UWORD GetFXReturnAuxGain(UBYTE r) const { return FXReturn(r).mGain; }
    UWORD GetFXReturnAuxPan(UBYTE r) const { return FXReturn(r).mPan; }
    bool GetFXReturnAuxPre(UBYTE r) const { return FXReturn(r).mPre; }
    bool GetGroupAuxAssign(UBYTE g) const { return Group(g).mAssign; }
    UWORD GetGroupAuxGain(UBYTE g) const { return Group(g).mGain; }
    UWORD GetGroupAuxPan(UBYTE g) const { return Group(g).mPan; }
    bool GetGroupAuxPre(UBYTE g) const { return Group(g).mPre; }

    void SetInputAuxAssign(bool on, UBYTE i);
    void SetInputAuxGain(UWORD gain, UBYTE i);
    void SetInputAuxPan(UWORD pan, UBYTE i);
    void SetInputAuxPre(bool pre, UBYTE i);
    void SetFXReturnAuxAssign(bool on, UBYTE r);
    void SetFXReturnAuxGain(UWORD gain, UBYTE r);
    void SetFXReturnAuxPan(UWORD pan, UBYTE r);
    void SetFXReturnAuxPre(bool pre, UBYTE r);
    void SetGroupAuxAssign(bool on, UBYTE g);
    void SetGroupAuxGain(UWORD gain, UBYTE g);
    void SetGroupAuxPan(UWORD pan, UBYTE g);
    void SetGroupAuxPre(bool pre, UBYTE g);

    // The FX send's FX number; an aux traces and gives 0.
    UBYTE GetFXChannelNumber() const;

private:
    const sStripSend &Input(UBYTE i) const { return mInput[i % NUMBER_OF_INPUTS]; }
    const sStripSend &FXReturn(UBYTE r) const { return mFXReturn[r % NUMBER_OF_FX_RETURN_ENTRIES]; }
    const sStripSend &Group(UBYTE g) const { return mGroup[g % NUMBER_OF_GROUP_MIXES]; }
    // The send, or null (traced) when the index is out of its bank.
    sStripSend *Send(sStripSend *bank, int size, UBYTE index);

    UBYTE mFXNumber;
    sStripSend mInput[NUMBER_OF_INPUTS];
    sStripSend mFXReturn[NUMBER_OF_FX_RETURN_ENTRIES];
    sStripSend mGroup[NUMBER_OF_GROUP_MIXES];
};

class cStripMainChannel : public cMixStrip
{
public:
    using cMixStrip::cMixStrip;
};

class cStripMatrixChannel : public cMixStrip
{
public:
    using cMixStrip::cMixStrip;
};
