// "Talkback Settings": whether the surface's talk key latches (true) or
// acts only while held (false), on parameter 0x1000 (one byte). The value
// is kept in the surface's store (a begin sentinel, the flag, an end
// sentinel), so it survives a restart; a fresh or lost store gives true.
// A written value is stored, handed to the switch and LED board and passed
// on unchanged to every linked object; a new listener gets it at once.
//
// Create and delete under the dispatch lock; messages on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"

class cNonVolatileStorageManager;
class cSwitchLEDUSBDriver;

class cTalkbackSettings : public cNetObject
{
public:
    static constexpr const char *OBJECT_NAME = TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME;
    static constexpr UWORD NUMBER_OF_PARAMETERS = TalkbackSettingsProtocol::SURFACE_SETTINGS_PARAMETERS;
    static constexpr UWORD PARAM_LATCHING = TalkbackSettingsProtocol::P_LATCHING;
    static constexpr UWORD SENTINEL_BEGINNING = 0x5442;
    static constexpr UWORD SENTINEL_END = 0x5445;

    // `board` may be null: the state is then only stored and reported.
    cTalkbackSettings(const char *name, cSwitchLEDUSBDriver *board, cNonVolatileStorageManager &storage);
    ~cTalkbackSettings() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetTalkBackSwitchLatchingState();
    bool IsLatching() const { return *mLatching != 0; }

private:
    cSwitchLEDUSBDriver *mBoard;
    UWORD *mSentinelBeginning = nullptr;
    UBYTE *mLatching = nullptr;
    UWORD *mSentinelEnd = nullptr;
};
