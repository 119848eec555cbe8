// The user interface's model of one of the rack's 16 FX units, the net
// object "FX Unit %02d" (FXUnitProtocol.h). It mirrors the program type and
// name of the rack's "FX Manager %02d" and the short flags the rack's
// "Channel Mapper" keeps for the unit; owns the unit's patch-bay points
// (inputs 0 and 1 are FX unit input targets 2n and 2n + 1, outputs 0 and 1
// FX unit output sources 2n and 2n + 1); works out from their patching
// whether the unit is inserted in a channel (published on 0x1004), whether
// it is a dual-mono insert, which receive point its first output mainly
// feeds and the names the FX screens show; tells every FX control what to
// link to; and builds the task lists that insert, remove or repair it.
//
// Threads: messages and new listeners on the dispatch thread; the short
// flags reach the GUI thread only through the queued private signals. The
// routing updates, names, task builders and link queries run on the GUI
// thread. The program the GUI reads is kept under a mutex; the flags a new
// listener is answered with are atomics. Owned through tNetObjectPtr.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXUnitProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

#include "JTNet/Core/ContinuousControllerDriver.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <string>

struct sFXUnitType;
struct sLibraryKey;

class cFXUnit : public QObject,
                public cNetObject,
                public cAudioReceivePointParent,
                public cAudioSendPointParent,
                public cInsertUnitOwner
{
    Q_OBJECT
    Q_PROPERTY(bool IsFXReturnShort READ IsFXReturnShort NOTIFY FXReturnIsShort)
public:
    using tTasks = QList<cAudioSendReceivePointManager::sASRPMTask>;
    static constexpr int NUMBER_OF_POINTS = 2;
    static constexpr int NUMBER_OF_CC_INTERMEDIATES = cFXProgramDefine::NUMBER_OF_PARAMETERS; // 48
    static const char *const START_PROGRAM_NAME; // "NoProgLoaded"

    // A pure relay of one FX parameter for a rack on another unit: a
    // continuous controller that holds the value and range the FX manager
    // sends and passes changes between it and every control linked here.
    class cFXCCIntermediate : public cContinuousControllerDriver
    {
    public:
        explicit cFXCCIntermediate(const char *name);
        UBYTE ReadControllerTouched() override { return 0; }
        UWORD ReadControllerValue() override { return mValue; }
        void WriteControllerValue(UWORD value) override { mValue = value; }

    private:
        std::atomic<UWORD> mValue{0};
    };

    // `points` may be null: the unit then owns no points. Caller holds the
    // dispatch lock.
    cFXUnit(UBYTE number, const char *name, cAudioSendReceivePointManager *points);
    ~cFXUnit() override;

    // Queues the unit's four links (all with sync) to "<prefix>FX Manager
    // %02d" and "<prefix>Channel Mapper"; a prefix makes the controls link
    // through intermediates. A prefix over 17 characters is refused.
    // Caller holds the dispatch lock.
    void CreateAssignments(const char *prefix);
    // Claims the unit's points again, as the constructor does.
    void ClaimParentage();

    // Where the control of FX parameter `index` (0 to 47) links: the FX
    // manager's value and range, or this unit's intermediate for a remote
    // rack (made on first use). "" and 0 for an index past 47, traced.
    std::string GetFXCCNameToLinkTo(UWORD index);
    UWORD GetFXCCValueParamToLinkTo(UWORD index) const;
    UWORD GetFXCCRangeParamToLinkTo(UWORD index) const;
    // The prefixed "FX Manager %02d" of this unit into `destination`.
    void SetFXCCName(char *destination, size_t size) const;
    // GUI thread; takes the dispatch lock to make the intermediate.
    void CreateCCIntermediate(UWORD index);
    cFXCCIntermediate *GetCCIntermediate(UWORD index) const;
    bool UsesIntermediates() const { return mUsesIntermediates; }
    const char *GetNamePrefix() const { return mNamePrefix; }

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetNumber() const { return mNumber; }
    eIFXDSPProgType GetIFXDSPProgType() const;
    QString GetProgramName() const;
    // The record of the program's unit type.
    const sFXUnitType &GetSFXUnitType() const;
    // The unit type (0 to 35) the program runs as.
    int GetFXUnitType() const;
    // Takes the first program of unit type `type` (0 to 35; others are
    // traced and ignored), as if the FX manager had loaded it.
    void SetFXUnitType(int type);

    // Whether the unit's FX send or FX return is in use as a short cut to
    // the FX screen. Both false until the rack reports them.
    bool IsFXSendShort() const { return mSendShort; }
    bool IsFXReturnShort() const { return mReturnShort; }
    bool IsInserted() const { return mInserted; }
    bool IsDualMonoInsert() const { return mDualMonoInsert; }
    void SetDualMonoInsert(bool dualMono) { mDualMonoInsert = dualMono; }
    const QString &GetFirstSourceName() const { return mFirstSourceName; }
    const QString &GetSecondSourceName() const { return mSecondSourceName; }
    const QString &GetPrimaryDestinationName() const { return mPrimaryDestinationName; }

    // Input or output 0 or 1; anything else is traced and null.
    cAudioReceivePoint *GetAudioReceivePoint(UBYTE input) const;
    cAudioSendPoint *GetAudioSendPoint(UBYTE output) const;
    cAudioReceivePoint *GetFirstAudioReceivePoint() const { return Input(0); }
    cAudioSendPoint *GetSendPointForFirstAudioReceivePoint() const;
    sAudioSource GetAudioSourceForFirstAudioReceivePoint() const;
    cAudioReceivePoint *GetPrimaryReceivePointForFirstAudioSendPoint() const { return mPrimaryReceivePoint; }
    sAudioTarget GetAudioTargetForPrimaryReceivePointForFirstAudioSendPoint() const;
    cAudioReceivePoint *GetDefaultReturnLeft() const { return mDefaultReturnLeft; }
    cAudioReceivePoint *GetDefaultReturnRight() const { return mDefaultReturnRight; }
    bool CheckIfFXIsInserted() const;
    bool CheckIfFXIsDualMonoInsert() const;
    bool CheckIfMultipleTargets() const;

    // Sends a new name to the FX manager and takes it. GUI thread.
    void SendProgramName(const QString &name);
    void UpdateProgramName(const char *text);
    void UpdateProgramType(eIFXDSPProgType type);

    // Takes in the rack discovery object's input and mixer configuration,
    // which the stereo rules and the dual-mono state read. GUI thread, never
    // under the point manager's patch lock (takes the dispatch lock); the
    // rack does it when made and at every re-check.
    static void TakeRackConfiguration();
    // Input pairs and mains are stereo as the configuration last taken in
    // says; before any, all mono.
    static bool TreatSourceAsStereo(const sAudioSource &source);
    static bool TreatTargetAsStereo(const sAudioTarget &target);
    static bool IsAudioSourceStereoMixSend(const sAudioSource &source);
    static bool IsSourceAvailable(const cAudioSendPoint *sendPoint);
    static cChannel::eInsertPoint GetInsertPointForAudioSourceType(eAudioSourceType type);
    static cChannel::eInsertPoint GetInsertPointForAudioTargetType(eAudioTargetType type);
    // The unit type of a library entry: its first record's third byte is
    // the program. Missing or short data is traced and is "Empty Rack".
    static const sFXUnitType &GetFXUnitTypeFromLibrary(const sLibraryKey &key, const QList<QList<UBYTE>> &data);
    static int GetFXClassTypeIndex(const sLibraryKey &key, const QList<QList<UBYTE>> &data);

    // Task lists for the point manager's PerformTasks; they change nothing.
    tTasks CreateStandardChannelInsertTasks(cChannel *channel, cChannel::eInsertPoint point) const;
    tTasks CreateDualMonoChannelInsertTasks(cChannel *first, cChannel *second, cChannel::eInsertPoint point) const;
    tTasks CreateUnassignInsertReturnTasks() override;
    tTasks CreateFullyUnassignTasks() const;

    // After a configuration change: the dual-mono state again, announced
    // when it changed.
    void ReCheckIfDualMonoInsert();
    void ValidateAllChanges();
    tTasks DualMonoInsertSendValidation(cChannel::eInsertPoint point) const;
    tTasks DualMonoInsertReturnValidation(cChannel::eInsertPoint point) const;
    tTasks FXShortReturnValidation() const;

    void PrintSendReceivePoints() const;

    // The manager's reports (GUI thread).
    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    void ValidateReceivePointChanges() override { ValidateAllChanges(); }
    void ValidateSendPointChanges() override { ValidateAllChanges(); }

signals:
    void FXSendIsShort(bool Short);
    void FXReturnIsShort(bool Short);
    void FXIsDualMonoInsert(bool DualMono);
    void ReceivePointUpdated(cFXUnit *FXUnit);
    void SendPointUpdated(cFXUnit *FXUnit);
    void PrimaryReceivePointForFirstAudioSendPointUpdated(cFXUnit *FXUnit);
    void EFXUnitTypeChanged(cFXUnit *FXUnit);
    void IFXDSPProgTypeChanged(cFXUnit *FXUnit);
    // Declared for the screens that connect to it; nothing emits it yet.
    void ExpandedIOTypeChanged(cFXUnit *FXUnit);
    void ProgramNameChanged(QString ProgramName);
    void FirstReceivePointNameChanged(QString ReceivePointName);
    void SecondReceivePointNameChanged(QString ReceivePointName);
    void FirstSendPointsPrimaryRecievePointsParentBasedNameChanged(QString FirstSendPointName);
    void PrivateFXReturnIsShort(bool Short);
    void PrivateFXSendIsShort(bool Short);

public slots:
    // The rack's flags, on the GUI thread; a change is announced.
    void NetworkFXReturnIsShort(bool Short);
    void NetworkFXSendIsShort(bool Short);

private slots:
    void FirstReceivePointsSendPointsParentBasedNameChanged();
    void SecondReceivePointsSendPointsParentBasedNameChanged();
    void PrimaryReceivePointsParentBasedNameChanged();

private:
    tTasks CreateInsertTasks(cAudioSendPoint *sendL, cAudioSendPoint *sendR, cAudioReceivePoint *returnL,
                             cAudioReceivePoint *returnR) const;
    cAudioReceivePoint *Input(int k) const;
    cAudioSendPoint *Output(int k) const;
    cAudioSendPoint *FeedOf(int input) const;
    void ClaimPoints();
    void CalculatePrimaryReceivePoint();
    void PublishInserted();
    std::string FXManagerName() const;
    void ReadShortFlag(cJTNetMessage &message, bool returnFlag);
    // The standard insert of the channel owning `point`'s parent, else none.
    tTasks StandardInsertOfOwner(const cAudioSendPoint *sendPoint, cChannel::eInsertPoint point) const;

    UBYTE mNumber;
    cAudioSendReceivePointManager *mManager;
    mutable QMutex mProgramMutex;
    eIFXDSPProgType mProgramType = IFX_EMPTY_RACK; // mProgramMutex
    QString mProgramName;                          // mProgramMutex
    QString mFirstSourceName;
    QString mSecondSourceName;
    QString mPrimaryDestinationName;
    cAudioReceivePoint *mDefaultReturnLeft = nullptr;
    cAudioReceivePoint *mDefaultReturnRight = nullptr;
    cAudioReceivePoint *mPrimaryReceivePoint = nullptr;
    std::atomic<bool> mSendShort{false};
    std::atomic<bool> mReturnShort{false};
    std::atomic<bool> mInserted{false};
    bool mDualMonoInsert = false;
    char mNamePrefix[FXUnitProtocol::NAME_PREFIX_CHARACTERS + 1] = {};
    bool mUsesIntermediates = false;
    std::array<std::unique_ptr<cFXCCIntermediate>, NUMBER_OF_CC_INTERMEDIATES> mIntermediates;
};
