// The rack's set-up kept in small files of their own format: the mixer
// configuration, the input configuration, the MIDI channel and the rack's
// power-up scene. Values come from and go back through the rack discovery
// object and the surface's scene manager intermediate. None takes part in a
// partial recall; all are done at once.
#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include "QVTCommon/MixerConfigurationSettings.h"

#include <QString>

class cShowSceneManagerAccess;

class cMixConfigurationArchiverRestorer : public cArchiverRestorerBase
{
public:
    void Archive(QDir showFolder) override;
    // The show manager sends the mixer configuration itself.
    void Restore(QDir /*showFolder*/, UBYTE /*showVersion*/) override {}
    const char *GetRestorerName() const override { return "Mix Configuration Archiver Restorer"; }
    // All zeros when the file is missing, of another version or short.
    static sMixerConfigurationSettings ExtractMixerConfigurationSettings(const QDir &showFolder);
};

class cInputConfigurationArchiverRestorer : public cArchiverRestorerBase
{
public:
    void Archive(QDir showFolder) override;
    // Sends the show's input configuration to the rack, flagged as a show
    // recall; false when the show holds none (nothing is sent).
    bool RestoreInputConfiguration(const QDir &showFolder);
    void Restore(QDir showFolder, UBYTE /*showVersion*/) override { RestoreInputConfiguration(showFolder); }
    const char *GetRestorerName() const override { return "Input Configuration Archiver Restorer"; }
};

class cMIDISettingsArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr UBYTE MIDI_SETTINGS_VERSION_1 = 1;
    static constexpr UBYTE MIDI_SETTINGS_VERSION_2 = 2;
    static constexpr UBYTE CURRENT_VERSION = 2;

    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    const char *GetRestorerName() const override { return "MIDI Settings Archiver Restorer"; }
};

class cVodazuvStartupArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr UWORD VERSION1 = 1;
    static constexpr UWORD NO_POWER_UP_SCENE = 0xFFFF;

    explicit cVodazuvStartupArchiverRestorer(cShowSceneManagerAccess *&sceneManager)
        : mSceneManager(sceneManager)
    {
    }
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    const char *GetRestorerName() const override { return "Vodazuv Startup Archiver Restorer"; }

private:
    // The show manager's field: the intermediate may come after the restorer.
    cShowSceneManagerAccess *&mSceneManager;
};
