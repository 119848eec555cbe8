// The user interface's mirror of one of the rack's 64 multiband dynamics
// (Kiv6) units: the net object "Dynamics Unit Client %02d", linked by name
// to "<prefix>Dynamics Unit %02d" (DynamicsUnitProtocol.h). It mirrors the
// unit's dynamics type and side chain, turns the user's type, side-chain and
// reset requests into messages, tells each control of the unit what to link
// to (a local relay per point when the rack is remote) and owns the unit's
// patch-bay points, the input (dynamics unit input target n) and the output
// (dynamics unit source n).
//
// Threads: construction, links, requests and the patch accessors on the GUI
// thread; messages and the signals on the dispatch thread (connect queued).
// The mirrored state is kept under one mutex and read as a whole. Owned
// through tNetObjectPtr.
#pragma once

#include "JTNet/Core/ContinuousControllerDriver.h"
#include "JTNet/Core/NetObject.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QMutex>
#include <QObject>

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

class cDynamicsUnitClient : public QObject,
                            public cNetObject,
                            public cAudioReceivePointParent,
                            public cAudioSendPointParent,
                            public cInsertUnitOwner
{
    Q_OBJECT
public:
    using tTasks = QList<cAudioSendReceivePointManager::sASRPMTask>;

    // A pure relay of one point for a rack on another unit: a continuous
    // controller holding the value the unit sends and passing changes
    // between it and every control linked here.
    class cDyncCCIntermediate : public cContinuousControllerDriver
    {
    public:
        cDyncCCIntermediate(const char *name, UWORD minimum, UWORD maximum, UWORD value);
        UBYTE ReadControllerTouched() override { return 0; }
        UWORD ReadControllerValue() override { return mValue; }
        void WriteControllerValue(UWORD value) override { mValue = value; }

    private:
        std::atomic<UWORD> mValue;
    };

    // The mirrored side chain: per band whether it keys itself (compressor
    // bands, then dynamic-EQ bands), the wide/split options in the same
    // order, and the keying channel.
    struct sSideChain
    {
        std::array<bool, DynamicsUnitProtocol::SIDE_CHAIN_FLAGS> mFlags{};
        sChannelStripKey mSource{};
    };

    // What the insert rules read of the rack: its mixes (whether a main bus
    // is stereo) and which input pairs are stereo. The rack hands every
    // client a copy, so that validation, which runs under the point
    // manager's lock, never asks for the dispatch lock.
    struct sInsertConfiguration
    {
        sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
        sInputConfigurationSettings mInputs;
    };

    // `points` may be null: the unit then owns no points. Caller holds the
    // dispatch lock.
    cDynamicsUnitClient(UBYTE number, const char *name, cAudioSendReceivePointManager *points);
    ~cDynamicsUnitClient() override;

    UBYTE GetUnitNumber() const { return mNumber; }
    void ClaimParentage();
    // Keeps the first pair given; a second is traced and ignored.
    void SetPairedUnit(cDynamicsUnitClient *paired);
    cDynamicsUnitClient *GetPairedUnit() const { return mPaired; }

    // A non-empty prefix (at most 17 characters, a longer one is cut with a
    // trace) names a remote rack; then the four links to the unit are
    // queued. Caller holds the dispatch lock.
    void SetTargetHostNameAndLink(const char *prefix);
    bool IsRemote() const { return mRemote; }
    const char *GetTargetPrefix() const { return mTargetPrefix; }

    // Where the controls of point `point` (0 to 59) link: the unit itself,
    // or this client's relay of the point when the rack is remote (made on
    // the first call). `out` takes at least OBJECT_PATH_SIZE bytes.
    void GetCCNameToLinkTo(char *out, UWORD point);
    UWORD GetCCRangeParamToLinkTo(UWORD point) const;
    UWORD GetCCValueParamToLinkTo(UWORD point) const;
    // GUI thread; takes the dispatch lock to make the relay.
    void CreateCCIntermediate(UWORD point);
    cDyncCCIntermediate *GetCCIntermediate(UWORD point) const;
    // The unit's object name; `out` takes at least OBJECT_PATH_SIZE bytes.
    void SetCCName(char *out) const;
    std::string UnitName() const;

    // Requests, through the router so that the mirror changes on the
    // dispatch thread only. GUI thread.
    void UISetDynamicsType(eDynamicsType type);
    void SetSideChainChannel(const bool *a, const bool *b, const bool *c, const bool *d, sChannelStripKey key);

    eDynamicsType GetDynamicsType() const;
    sSideChain GetSideChain() const;
    bool IsInsertIn() const;

    void EntrypointMessage(cJTNetMessage &message) override;
    // A listener linked with sync is sent the mirrored type, side chain or
    // insert bypass at once; the reset request and the new-state notice
    // carry no state.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Patch accessors.
    cAudioReceivePoint *GetAudioReceivePoint(UBYTE index) const;
    cAudioReceivePoint *GetFirstAudioReceivePoint() const;
    cAudioSendPoint *GetSendPointForFirstAudioReceivePoint() const;
    sAudioSource GetAudioSourceForFirstAudioReceivePoint() const;
    cAudioSendPoint *GetAudioSendPoint() const;
    cAudioReceivePoint *GetReceivePointForAudioSendPoint() const;
    sAudioTarget GetAudioTargetForAudioSendPoint() const;
    // The forms' older names for the same points.
    cAudioReceivePoint *GetInputPoint() const { return GetFirstAudioReceivePoint(); }
    cAudioSendPoint *GetOutputPoint() const { return GetAudioSendPoint(); }
    // Whether anything but the none source feeds the unit's input.
    bool IsInputFed() const;

    tTasks CreateFullyUnassignTasks() const;
    void FullyUnassign();
    tTasks CreateUnassignInsertReturnTasks() override;
    // Asks the unit to go back to dynamics type 0 and its defaults.
    void ResetUnit() override;
    void PrintSendReceivePoints() const;

    // The point manager's report of a repatch: the insert-state link
    // follows the new feed once the manager is done (queued, GUI thread:
    // links need the dispatch lock, which is never taken under the
    // manager's own).
    void ReceivePointUpdated() override;
    void SendPointUpdated() override {}
    // Under the point manager's lock: a unit that is not a whole insert
    // loop (or a leg of a stereo one on its side of the pair) is taken out
    // of the patch, and so is a stereo leg left without its partner.
    void ValidateReceivePointChanges() override { ValidateAllChanges(); }
    void ValidateSendPointChanges() override { ValidateAllChanges(); }
    void ValidateAllChanges();
    void SetInsertConfiguration(const sInsertConfiguration &configuration);
    sInsertConfiguration GetInsertConfiguration() const;
    // A new mixer (false: the mixes changed) or input configuration: the
    // kept insert-state link is dropped without asking for its removal and
    // made again.
    void MixerConfigurationChanged(bool unchanged);
    void InputConfigurationChanged();
    // Links the insert intermediate of the channel feeding the unit to its
    // bypass parameter (0x1003). GUI thread, takes the dispatch lock.
    void CreateInsertInAssignment();
    void RemoveInsertInLinks();
    // The intermediates the kept insert-state links come from.
    std::vector<std::string> GetInsertInLinkSources() const;

signals:
    void NetworkSelectedSource();
    void InsertIn(bool In);
    void SetStatusWarning();
    void DynamicsTypeChanged();

private:
    void UpdateDynamicsType(eDynamicsType type);
    void SetSideChainSource(cJTNetMessage &message);
    void SetInsertIn(cJTNetMessage &message);
    bool IsFedByStereoSource() const;
    // Whether the paired unit carries the other leg of the stereo loop
    // whose `left` (or right) leg this unit carries from `s` into `t`.
    bool IsPairedLegOf(const sAudioSource &s, const sAudioTarget &t, bool left) const;

    const UBYTE mNumber;
    cAudioSendReceivePointManager *const mPoints;
    cDynamicsUnitClient *mPaired = nullptr;
    char mTargetPrefix[DynamicsUnitProtocol::NAME_PREFIX_CHARACTERS + 1] = {};
    bool mRemote = false;
    std::array<std::unique_ptr<cDyncCCIntermediate>, NUMBER_OF_PRAVEL_PARAM_POINTS> mRelays;

    // A kept insert-state link: the intermediate whose bypass (0x1001)
    // feeds the client's 0x1003.
    struct sInsertLink
    {
        std::string mSource;
        bool mBidirectional;
    };
    void QueueInsertLink(const sInsertLink &link, bool remove) const;
    std::string InsertIntermediateFeedingUnit() const;
    std::vector<sInsertLink> mInsertLinks;

    mutable QMutex mStateMutex;
    eDynamicsType mDynamicsType = DYNAMICS_TYPE_MBC_4_BAND;
    sSideChain mSideChain;
    bool mInsertIn = false;
    sInsertConfiguration mInsertConfiguration;
};
