// "Custom Controller Tap Tempo Interface": tap-delay times in milliseconds
// for the 16 FX units (checked against the limits of each unit's current
// program and converted to the program's own encoding) and for the global
// tap tempo, and the FX units' tap meters as one-byte pulses. It follows
// each FX manager's program type and links the tap parameters of the
// programs that have them.
//
// Owned by the custom controller configuration manager, which it tells of
// every program change. Dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <array>

namespace CustomController
{
class cConfigManagerQVT;

class cTapTempoInterface : public cNetObject
{
public:
    static constexpr int NUMBER_OF_FX_UNITS = 16;

    // Registers and queues the static links.
    cTapTempoInterface(const char *name, cConfigManagerQVT *owner);
    ~cTapTempoInterface() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    // Whether the current program of FX unit `unit` has a tap delay.
    bool FXUnitHasTapTempoParam(UBYTE unit) const;
    ULONG GetProgramType(UBYTE unit) const { return unit < NUMBER_OF_FX_UNITS ? mProgramTypes[unit] : 0; }

private:
    void CreateStaticAssignments();
    // The unit's four tap links for its stored program, when it has a tap
    // delay: made, or taken down with `remove`.
    void CreateRemoveDynamicAssignments(UBYTE unit, bool remove);
    void TapDelayTime(const cJTNetMessage &message, UBYTE unit, bool left);
    void TapMeter(const cJTNetMessage &message, SWORD threshold);
    void ProgramChanged(const cJTNetMessage &message, UBYTE unit);

    cConfigManagerQVT *mOwner;
    std::array<ULONG, NUMBER_OF_FX_UNITS> mProgramTypes{};
};
} // namespace CustomController
