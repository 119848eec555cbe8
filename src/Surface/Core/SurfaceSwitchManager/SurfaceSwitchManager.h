// "Surface Switch Manager": the combined behaviour of the surface's mode
// switches (Setup, Listen, Copy, Paste, Reset, Safes, Freeze In Layers).
// It keeps which of them are held, oldest press first, and publishes one
// held state per switch on 0x1000 + type - 1 (one byte, 1 held).
//
// The modes are exclusive, except that Safes or Freeze In Layers may be
// pressed while Reset alone is held. A press the rule refuses first
// releases every held switch (its listeners hear 0) and is then accepted,
// so a new mode always takes over from the old one. The held list lives
// from message to message; a press of a held switch and a release of one
// that is not held change nothing.
//
// Create and delete under the dispatch lock; messages on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

#include <vector>

class cSurfaceSwitchManager : public cNetObject
{
public:
    enum eSurfaceSwitchType : UBYTE
    {
        SETUP = 1,
        LISTEN = 2,
        COPY = 3,
        PASTE = 4,
        RESET = 5,
        SAFES = 6,
        FREEZE_IN_LAYERS = 7
    };
    static constexpr const char *OBJECT_NAME = SurfaceObjectNames::SWITCH_MANAGER;
    static constexpr UWORD NUMBER_OF_PARAMETERS = SurfaceObjectNames::SWITCH_MANAGER_NUMBER_OF_PARAMETERS;

    // The parameter of a switch type.
    static constexpr UWORD ParameterOf(eSurfaceSwitchType type)
    {
        return UWORD(SurfaceObjectNames::SWITCH_MANAGER_SETUP + type - 1);
    }

    explicit cSurfaceSwitchManager(const char *name = OBJECT_NAME);
    ~cSurfaceSwitchManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Links every mode switch's 0x1000 to its parameter here.
    void CreateAssignments();
    // Releases every held switch, oldest first; each one's listeners hear 0.
    void ReleaseCurrentSwitches();
    bool SwitchIsAllowedWithCurrenlyPressedSwitches(eSurfaceSwitchType type) const;
    bool CurrentlyPressedSwitchesContains(eSurfaceSwitchType type) const;
    const std::vector<eSurfaceSwitchType> &GetCurrentlyPressedSwitches() const { return mCurrentlyPressedSwitches; }

private:
    void HandleEntrypointMessage(cJTNetMessage &message, eSurfaceSwitchType type);
    void RemoveAll(eSurfaceSwitchType type);

    std::vector<eSurfaceSwitchType> mCurrentlyPressedSwitches;
};
