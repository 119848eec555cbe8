// "Surface Scene Safe Manager": the control surface's scene safes, one
// surface filter kept in the surface's non-volatile store. It serves the
// filter whole and flag by flag, announces per MIDI strip whether both of
// its flags are set (the strip is fully safe) and per preamp its flag,
// takes changes whole or flag by flag, and follows the RTA Control safe of
// the rack's global scene safes through a synced link. The surface root
// combines the filter and the RTA safe with a scene's recall filter.
//
// Short messages are refused with a trace. Dispatch thread only; create
// and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SurfaceSceneSafeManagerProtocol.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include <string>

class cNonVolatileStorageManager;

class cSurfaceSceneSafeManager : public cNetObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x13A3;
    static constexpr UWORD SENTINEL_END = 0x12EF;
    static constexpr UBYTE SURFACE_SCENE_SAFE_MANAGER_VERSION1 = 1;
    static constexpr UWORD NUMBER_OF_PARAMETERS = SurfaceSceneSafeManagerProtocol::NUMBER_OF_PARAMETERS;
    static constexpr int STATUS_LENGTH = 1 + cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH; // 577

    static constexpr UWORD P_MIDI_STRIP_ALL_SAFE = SurfaceSceneSafeManagerProtocol::P_MIDI_STRIP_ALL_SAFE;
    static constexpr UWORD P_LOCAL_PREAMP = SurfaceSceneSafeManagerProtocol::P_LOCAL_PREAMP;
    static constexpr UWORD P_REMOTE_PREAMP = SurfaceSceneSafeManagerProtocol::P_REMOTE_PREAMP;
    static constexpr UWORD P_PORT_4_PREAMP = SurfaceSceneSafeManagerProtocol::P_PORT_4_PREAMP;
    static constexpr UWORD P_PORT_5_PREAMP = SurfaceSceneSafeManagerProtocol::P_PORT_5_PREAMP;
    static constexpr UWORD P_FILTER = SurfaceSceneSafeManagerProtocol::P_FILTER;
    static constexpr UWORD P_RACK_OTHER_AREA = SurfaceSceneSafeManagerProtocol::P_RACK_OTHER_AREA;

    cSurfaceSceneSafeManager(const char *name, cNonVolatileStorageManager &storage);
    ~cSurfaceSceneSafeManager() override;
    cSurfaceSceneSafeManager(const cSurfaceSceneSafeManager &) = delete;
    cSurfaceSceneSafeManager &operator=(const cSurfaceSceneSafeManager &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Links the rack's other-settings safes (synced) to parameter 0x1149.
    void CreateAssignments(const std::string &rackPrefix);

    const cSurfaceSceneSafesOrRecallFilter &GetFilter() const { return *mFilter; }
    bool GetRTASafe() const { return mRTASafe; }
    bool GetMIDIStripAllSafe(int strip) const { return strip >= 0 && strip < 32 && mMIDIStripAllSafe[strip]; }

    void UpdateAllChannelSafes();
    // False, traced and unchanged for a message shorter than the form.
    bool SetAllSettings(const cJTNetMessage &message);
    bool SetStatus(const cJTNetMessage &message);
    void GetStatus(const cJTNetMessage &message);
    // One flag (inputs from 0; option-card port inputs 0 to 255, port 4
    // first), then the whole filter to the listeners of 0x1148.
    void SetPreampSafe(UBYTE input, bool safe);
    void SetStrondPreampSafe(UBYTE input, bool safe);
    void SetPortBPlusStrondPreampSafe(UBYTE input, bool safe);
    void SetMIDIStripAllSafe(UBYTE strip, bool safe);
    void InformOtherObjectsOfAllSettingsChanged();
    void InformOtherObjectsOfSceneSafeChange(UWORD parameter, bool safe);
    bool UpdateStageBoxOtherSettings(const cJTNetMessage &message);

private:
    // The preamp flag behind a preamp parameter, or null.
    bool *PreampFlag(UWORD parameter);
    void PackFilter();

    UWORD *mBeginSentinel = nullptr;
    cSurfaceSceneSafesOrRecallFilter *mFilter = nullptr; // in the store
    UWORD *mEndSentinel = nullptr;
    bool mMIDIStripAllSafe[cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_MIDI_STRIPS] = {};
    bool mRTASafe = false;
};
