// The rack's "MCA Delta Manager": a DCA in MCA mode moves its members' sends
// into one mix, and the surface sends those moves here as deltas, one
// parameter per DCA (0x1000 + DCA 0 to 23: the mix's strip type, its
// number and the delta gain word). Each delta goes to the input mixer, the
// FX return mixer and the mix mixer, whichever have registered; each of them
// decides which of its channels are members sending to that mix.
//
// Nothing is persisted. Dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/MCADeltaManagerProtocol.h"
#include "RirizOdu/Core/MCADeltaManagerLink.h"

class cMCADeltaManager : public cNetObject, public cMCADeltaManagerLink
{
  public:
    static const char *const OBJECT_NAME; // "MCA Delta Manager"
    static constexpr UWORD NUMBER_OF_PARAMETERS = MCADeltaManagerProtocol::NUMBER_OF_DCAS;
    static constexpr UWORD PARAM_DELTA = MCADeltaManagerProtocol::P_FIRST_DELTA; // + DCA
    static constexpr int DELTA_LENGTH = MCADeltaManagerProtocol::DELTA_LENGTH;

    cMCADeltaManager();
    ~cMCADeltaManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    void SetInputMixer(cInputMixer *mixer) override { mInputMixer = mixer; }
    void SetFXReturnMixer(cFXMixer *mixer) override { mFXReturnMixer = mixer; }
    void SetMixMixer(cMixMixer *mixer) override { mMixMixer = mixer; }

  private:
    cInputMixer *mInputMixer = nullptr;
    cFXMixer *mFXReturnMixer = nullptr;
    cMixMixer *mMixMixer = nullptr;
};
