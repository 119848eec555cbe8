// The surface's "MCA Activation Manager": per DCA 0 to 23 whether it works
// in MCA mode (moving its members' sends to a mix rather than their
// faders), and the console-wide activation state with its two mutually
// exclusive switches, global allow and force on mix, which mirror the
// state. Kept in a non-volatile region and a versioned status message.
//
// Parameters: 0x1000 + DCA mode; 0x1018 global allow; 0x1019 force on mix;
// 0x101A the state; 0x101B output only, the word 4 when a DCA enters MCA
// mode while MCA is not globally allowed.
//
// Dispatch thread only (construct and destroy under the dispatch lock).
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/MCAActivationProtocol.h"

class cNonVolatileStorageManager;

enum eMCAActivationState : SLONG
{
    MCA_ACTIVATION_OFF = 0,
    MCA_ACTIVATION_GLOBAL_ALLOW = 1,
    MCA_ACTIVATION_FORCE_ON_MIX = 2,
};

class cMCAActivationManager : public cNetObject
{
  public:
    static const char *const OBJECT_NAME; // "MCA Activation Manager"
    static constexpr int NUMBER_OF_DCAS = MCAActivationProtocol::NUMBER_OF_DCAS;
    static constexpr UWORD NUMBER_OF_PARAMETERS = MCAActivationProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD PARAM_MCA_MODE = MCAActivationProtocol::P_FIRST_MCA_MODE; // + DCA
    static constexpr UWORD PARAM_GLOBAL_ALLOW = MCAActivationProtocol::P_GLOBAL_ALLOW;
    static constexpr UWORD PARAM_FORCE_ON_MIX = MCAActivationProtocol::P_FORCE_ON_MIX;
    static constexpr UWORD PARAM_STATE = MCAActivationProtocol::P_STATE;
    static constexpr UWORD PARAM_OUTPUT = MCAActivationProtocol::P_OUTPUT;
    static constexpr UWORD OUTPUT_MCA_NOT_ALLOWED = MCAActivationProtocol::OUTPUT_MCA_NOT_ALLOWED;
    static constexpr UWORD SENTINEL_BEGINNING = 24903;
    static constexpr UWORD SENTINEL_END = 8277;
    static constexpr UBYTE MCA_ACTIVATION_VERSION1 = 1;
    static constexpr UBYTE CURRENT_VERSION = MCA_ACTIVATION_VERSION1;
    static constexpr int STATUS_LENGTH = 1 + NUMBER_OF_DCAS + 1;

    explicit cMCAActivationManager(cNonVolatileStorageManager &storage);
    ~cMCAActivationManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // For code on this unit: each tells the listeners what changed.
    void SetMCAMode(UBYTE dca, bool on);
    void SetMCAAllowed(bool allowed);
    void SetForceMCAOnMix(bool on);
    void SetMCAActivationState(eMCAActivationState state);
    // All modes off, state off; tells nobody.
    void LoadDefaults();

    bool GetMCAMode(int dca) const { return mModes[dca] != 0; }
    eMCAActivationState GetMCAActivationState() const { return eMCAActivationState(*mState); }

  private:
    // Stores a mode; entering MCA mode without global allow sends the
    // output word.
    void ApplyMode(UBYTE dca, bool on);
    // Stores a state that differs and tells the two switches.
    bool ApplyState(eMCAActivationState state);
    void PublishByte(UWORD parameter, UBYTE value);
    void PublishState();
    void GetStatus(const cJTNetMessage &request);
    void SetStatus(const cJTNetMessage &message);
    bool FillValue(UWORD parameter, cJTNetMessage &message) const;

    UWORD *mBeginSentinel;
    UBYTE *mModes;
    SLONG *mState;
    UWORD *mEndSentinel;
};
