// "Gain Tracking Archiver Restorer": mirrors the gain tracking switch of the
// digital attenuator of every input channel and of every mix the mixer
// configuration has, and keeps them in a show. The mix links follow the
// mixer configuration. A recall asked for while the mirror is still being
// filled (its links being made) runs as soon as every linked value has
// arrived; until then the restore is not complete.
//
// Dispatch thread only.
#pragma once

#include "Surface/Core/ShowManagement/MirrorArchiverRestorer.h"

#include "QVTCommon/MixerConfigurationSettings.h"

#include <QString>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class cGainTrackingArchiverRestorer : public cMirrorArchiverRestorer
{
public:
    using tConfigurationSource = std::function<sMixerConfigurationSettings()>;

    enum RestorerCurrentState
    {
        RCS_INPUT_CHANNEL_COMPLETE = 1,
        RCS_MIX_CHANNEL_COMPLETE = 2,
        RCS_WAITING_FOR_VALUES = 3,
        RCS_READY = 4,
        RCS_ARCHIVING = 5,
        RCS_RESTORING = 6
    };

    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr UWORD NUMBER_OF_PARAMETERS = NUMBER_OF_INPUTS + NUMBER_OF_MIXES;
    static constexpr UWORD M_FIRST_INPUT = 0x1000;
    static constexpr UWORD M_FIRST_MIX = 0x1080;
    static constexpr UBYTE GAIN_TRACKING_ARCHIVER_RESTORER_VERSION_1 = 1;
    static constexpr UBYTE CURRENT_VERSION_GAIN_TRACKING_ARCHIVER_RESTORER = 1;
    static const QString &SUBDIRECTORY;
    static const QString &GAIN_TRACKING_FILE_NAME;

    cGainTrackingArchiverRestorer(const std::string &rackPrefix, tConfigurationSource configuration);

    // Re-links the mixes when the rack's configuration differs from the one
    // held; true when it did.
    bool NewMixerConfiguration();
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    bool GetRestoreComplete() const override { return mCurrentState == RCS_READY; }

    RestorerCurrentState GetCurrentState() const { return mCurrentState; }
    bool GetInputValue(int input) const { return mInputValues[size_t(input)]; }
    bool GetMixValue(int mix) const { return mMixValues[size_t(mix)]; }
    bool IsMixLinked(int mix) const { return mMixLinked[size_t(mix)]; }
    // The attenuator that mix `mix` links to, or an empty name.
    static std::string MixAttenuatorName(const std::string &rackPrefix,
                                         const sMixerConfigurationSettings &configuration, int mix);

private:
    void CreateInputChannelAssignments();
    void CreateMixChannelAssignments(const sMixerConfigurationSettings &configuration);
    void RemoveMixChannelAssignments();
    void CheckState(RestorerCurrentState event);
    void EnterReady();
    void PerformRestore();
    void InitialiseGainTracking();
    void InformOtherObjectsOfNewSetting(UBYTE value, UWORD method) { SendByte(method, value); }
    void SetCurrentState(RestorerCurrentState state) { mCurrentState = state; }
    void ResetInputChannelCounters();
    void ResetMixChannelCounters();
    void ResetMixChannelValues();

    std::string mRackPrefix;
    tConfigurationSource mConfiguration;
    std::array<bool, NUMBER_OF_INPUTS> mInputValues{};
    std::array<bool, NUMBER_OF_INPUTS> mInputLinked{};
    std::array<bool, NUMBER_OF_MIXES> mMixValues{};
    std::array<bool, NUMBER_OF_MIXES> mMixLinked{};
    RestorerCurrentState mCurrentState = RCS_WAITING_FOR_VALUES;
    int mInputCount = 0;
    bool mInputComplete = false;
    int mMixCount = 0;
    bool mMixComplete = false;
    int mMixesWithoutLink = 0;
    sMixerConfigurationSettings mMixerConfiguration;
    std::vector<std::pair<std::string, UWORD>> mMixLinks; // attenuator, own method
    QDir mShowFolder;
    bool mRestorePending = false;
};
