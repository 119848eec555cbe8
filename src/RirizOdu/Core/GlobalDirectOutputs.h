// "Global Direct Outputs": the settings every direct output shares (the
// pick-off point and the follow options), kept in the rack's store and
// pushed to the 128 direct outputs through sync links.
//
// Message-dispatch thread (or under the dispatch lock).
#pragma once

#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "RirizOdu/Core/AudioObject.h"

class cNonVolatileStorageManager;

class cDirectOutputGlobal : public cAudioObject
{
public:
    static const char *const OBJECT_NAME; // "Global Direct Outputs"
    static constexpr UWORD NUMBER_OF_PARAMETERS = DirectOutputProtocol::GLOBAL_NUMBER_OF_PARAMETERS;
    static constexpr UWORD SENTINEL_BEGINNING = 0x982C;
    static constexpr UWORD SENTINEL_END = 0xBA27;
    static constexpr UBYTE DIRECT_OUTPUT_GLOBAL_VERSION1 = 1;
    static constexpr UBYTE DIRECT_OUTPUT_GLOBAL_VERSION2 = 2;
    static constexpr UBYTE DIRECT_OUTPUT_GLOBAL_CURRENT_VERSION = DIRECT_OUTPUT_GLOBAL_VERSION2;
    static constexpr int STORED_BLOCK_SIZE = 12;

    enum eSetting
    {
        SETTING_PICK_OFF_POINT = 0, // parameter 0x1000 + setting
        SETTING_FOLLOW_FADER,
        SETTING_FOLLOW_MUTE,
        SETTING_PREAMP_COMPENSATION,
        SETTING_FOLLOW_TOTAL_GAIN,
        NUMBER_OF_SETTINGS
    };
    static constexpr UWORD P_FIRST_SETTING = DirectOutputProtocol::GLOBAL_P_FIRST_SETTING;
    static_assert(NUMBER_OF_SETTINGS == NUMBER_OF_PARAMETERS, "one parameter per setting");

    explicit cDirectOutputGlobal(cNonVolatileStorageManager &storage);
    ~cDirectOutputGlobal() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The links to every direct output, in the order peers expect.
    void CreateAssignments();
    // Stores the point and marks a change; true when it differed.
    bool SetGlobalSource(UBYTE point);
    UBYTE GetSetting(eSetting setting) const;

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override {}

private:
    // Stores one setting's byte as sent; true when it differed.
    bool StoreSetting(eSetting setting, UBYTE value);
    void InformSetting(eSetting setting);

    // Sentinel (2), pick-off point (4), the four flags, sentinel (2).
    UBYTE *mBlock = nullptr;
};
