// A group of surface keys that behave as radio buttons: exactly one is
// selected and lit. The manager links its parameter 0x1004 + i both ways to
// parameter 0x1000 of key i (named by a pattern with one %02d, from 1),
// keeps the selection and reports selections (0x1000) and presses (0x1003).
// While blanked (0x1002) no key is lit and presses select nothing.
//
// cRotaryFnRadioSwitchMgr is the encoder function group: a user without
// permission 6 selects nothing, and the surface is told the action was
// blocked.
//
// Messages on the dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

#include <functional>
#include <string>

class cRadioSwitchManager : public cNetObject
{
public:
    static constexpr UWORD PARAM_SELECTION = SurfaceObjectNames::RADIO_SELECTION;
    static constexpr UWORD PARAM_BLANK = SurfaceObjectNames::RADIO_BLANK;
    static constexpr UWORD PARAM_PRESSED = SurfaceObjectNames::RADIO_PRESSED;
    static constexpr UWORD PARAM_FIRST_SWITCH = SurfaceObjectNames::RADIO_FIRST_SWITCH;

    // `switchFormat` holds one %02d for the key number from 1.
    cRadioSwitchManager(const char *name, const char *switchFormat, UBYTE numberOfSwitches);
    ~cRadioSwitchManager() override;

    // Queues a synced two-way link from 0x1004 + i to key i's 0x1000.
    void CreateAssignments();
    void SetSwitchState(UBYTE index, UBYTE state);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetNumberOfSwitches() const { return mNumberOfSwitches; }
    UBYTE GetCurrent() const { return mCurrent; }
    UBYTE GetPrevious() const { return mPrevious; }
    bool IsBlanked() const { return mBlanked; }
    // The name of key `index` (from 0).
    std::string GetSwitchName(UBYTE index) const;

protected:
    // A message to 0x1004 + index, its byte already checked.
    void SwitchMessage(UBYTE index, bool pressed, cJTNetMessage &message);
    void InformSwitch(UBYTE index, UBYTE state) { SetSwitchState(index, state); }

private:
    void Select(UBYTE selection, cJTNetMessage &message);
    void Blank(bool blanked, cJTNetMessage &message);

    UBYTE mNumberOfSwitches;
    UBYTE mCurrent = 0;
    UBYTE mPrevious = 0;
    std::string mSwitchFormat;
    bool mBlanked = false;
};

// Whether the current user has a permission, and whom to tell that a
// control was refused. Either may be empty: no permission, nobody told.
struct sRadioPermissionSource
{
    std::function<bool(int permission)> mHasPermission;
    std::function<void()> mPermissionBlocked;
};

class cRotaryFnRadioSwitchMgr : public cRadioSwitchManager
{
public:
    static constexpr int ROTARY_FUNCTION_PERMISSION = 6;

    cRotaryFnRadioSwitchMgr(const char *name, const char *switchFormat, UBYTE numberOfSwitches);
    ~cRotaryFnRadioSwitchMgr() override;

    void SetPermissionSource(sRadioPermissionSource source) { mPermissions = std::move(source); }
    void EntrypointMessage(cJTNetMessage &message) override;

private:
    sRadioPermissionSource mPermissions;
};
