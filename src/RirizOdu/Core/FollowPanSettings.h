// The rack's "Follow Pan Settings": for every stereo aux, stereo FX send and
// stereo matrix, whether a channel's send pan to it follows the channel's
// main pan, and inverted or not. The list is kept in non-volatile storage,
// rebuilt for each new mixer configuration, and exchanged whole on
// parameter 0x1000 (user interface, shows) and 0x1001 (a connected unit;
// only changes that came by message go out there).
//
// Everything here runs on the dispatch thread, the listeners' reads of the
// list included, so nothing is locked.
#pragma once

#include "QVTCommon/Protocol/FollowPanSettingsProtocol.h"
#include "QVTCommon/RirizOdu/FollowPanSettingsBase.h"

#include <vector>

class cFollowPanSettingsListener;
class cNonVolatileStorageManager;
struct sMixerConfigurationSettings;

class cFollowPanSettings : public cFollowPanSettingsBase
{
  public:
    static const char *const OBJECT_NAME; // "Follow Pan Settings"
    static constexpr UWORD SENTINEL_BEGINNING = 0xABFA;
    static constexpr UWORD SENTINEL_END = 0x37CE;
    static constexpr int MAXIMUM_NUMBER_OF_FOLLOW_PAN_SETTINGS = FollowPanSettingsProtocol::MAXIMUM_NUMBER_OF_SETTINGS;
    static constexpr int RECORD_SIZE = FollowPanSettingsProtocol::RECORD_SIZE;
    static constexpr UWORD PARAM_SETTINGS = FollowPanSettingsProtocol::P_SETTINGS;
    static constexpr UWORD PARAM_SETTINGS_FROM_MESSAGE = FollowPanSettingsProtocol::P_SETTINGS_FROM_MESSAGE;

    // `configuration` is the rack's current mixer configuration; it must
    // outlive this object, and a new configuration is announced through
    // NewMixerConfiguration.
    cFollowPanSettings(cNonVolatileStorageManager &storage, const sMixerConfigurationSettings &configuration);
    ~cFollowPanSettings() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Listeners are not owned; each one unregisters before it goes away.
    void RegisterListener(cFollowPanSettingsListener *listener);
    void UnregisterListener(cFollowPanSettingsListener *listener);
    void InformListeners();

    // Rebuilds the list for the current configuration and sends it on 0x1000.
    void NewMixerConfiguration();
    void RepopulateUsingMixerConfig(const sMixerConfigurationSettings &configuration);
    void SyncFromNV();
    void SyncToNV();

    // Sends the list on 0x1000, and on 0x1001 too when it changed by message,
    // to every listener but the sender of `cause`.
    void InformOtherObjectsOfSettingsChange(bool changedByMessage, const cJTNetMessage &cause);
    void SetFromJTNetMessage(const cJTNetMessage &message);

    const tFollowPanSettings &GetFollowPanSettings() const { return mFollowPanSettings; }

    // Set by the audio core while the editor stands in for a connected rack.
    bool GetSuppressEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }
    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }

  private:
    static constexpr bool mDefaultFollow = false;
    static constexpr bool mDefaultInvert = false;

    const sMixerConfigurationSettings &mMixerConfiguration;
    UBYTE *mBeginSentinel;
    UBYTE *mRecords;
    UBYTE *mEndSentinel;
    tFollowPanSettings mFollowPanSettings;
    std::vector<cFollowPanSettingsListener *> mListeners;
    bool mSuppressEditorLocalDependencies = false;
};
