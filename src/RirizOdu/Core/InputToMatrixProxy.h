// "Input to Matrix Proxy": the input mixer's sends from 128 inputs to the
// 64 matrices, which its own parameter space has no room for. It keeps no
// state: it decodes the messages, applies them to the input mixer, and
// carries every matrix-send inform of the input mixer.
//
// Created and owned by cInputMixer. Dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

class cInputMixer;
struct sPanXFade;

class cInputToMatrixProxy : public cNetObject
{
  public:
    // Its name and parameter numbers are InputToMatrixProxyProtocol's.
    explicit cInputToMatrixProxy(cInputMixer &mixer);
    ~cInputToMatrixProxy() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on);
    void InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool on);
    void InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD fadeTime);
    void InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade &pan, UWORD fadeTime);
    // An MCA move: the send's gain at once, informed.
    void SetMCASendDelta(UBYTE input, UBYTE bus, GAIN gain);

  private:
    void Inform(UWORD parameter, const UBYTE *bytes, int length);

    cInputMixer &mMixer;
};
