// The user interface's model of one channel strip: an input, a mix (group,
// aux, FX send, main, matrix), an FX return, a DCA, a mute group, a monitor
// (wedge or in-ear) or a MIDI strip. The channel manager makes every
// channel once and re-synchronises it in place when the configuration
// changes (SyncState): the strip key, stereo state, side, validity, texts
// and part label follow the configuration, the name and colour follow the
// UI name and colour manager. A stereo pair is shown by its left half.
//
// A channel made from a key alone (without a kind and number) is a plain
// record that its owner sets by hand; it keeps its own name and colour.
// GUI thread; name and colour changes from the units arrive on the dispatch
// thread and are handed over to the channel's thread.
#pragma once

#include "Constants/MeterPoints.h"
#include "QVTCommon/ChannelMapperBase.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/LCDBacklightColours.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <string>

class cActiveInputChannelManager;
class cSocketProxy;
class cSocketSwitchDriver;
class cUINameColourManager;

// The four points of an insert: where the insert sends go (left, right)
// and where the returns come from (left, right).
struct sChannelInsertTargetAndSourcePoints
{
    cAudioReceivePoint *mSendTargetLeft = nullptr;
    cAudioReceivePoint *mSendTargetRight = nullptr;
    cAudioSendPoint *mReturnSourceLeft = nullptr;
    cAudioSendPoint *mReturnSourceRight = nullptr;
};

// What a channel's insert asks of the unit its send feeds (an FX unit,
// parent kind 2, or a dynamics unit, kind 5): the tasks that free the
// unit's returns, and for a dynamics unit a reset once the insert is made.
// The unit's point owner implements it beside its parent base; an owner
// without it is patched through its points alone.
class cInsertUnitOwner
{
public:
    virtual ~cInsertUnitOwner() = default;
    virtual QList<cAudioSendReceivePointManager::sASRPMTask> CreateUnassignInsertReturnTasks() = 0;
    virtual void ResetUnit() {}

    // The unit owning `target` when its owner is of kind 2 or 5; else null.
    static cInsertUnitOwner *For(const cAudioReceivePoint *target, eAudioPointParent kind);
};

class cChannel : public QObject,
                 public cAudioReceivePointParent,
                 public cAudioSendPointParent,
                 public cNameChangeListener,
                 public cColourChangeListener
{
    Q_OBJECT
    Q_PROPERTY(QColor colour READ GetColour NOTIFY colourChanged)
    Q_PROPERTY(QString name READ GetName NOTIFY nameChanged)
    Q_PROPERTY(QString shortName READ ShortName NOTIFY ShortNameChanged)
    Q_PROPERTY(QString reallyShortName READ reallyShortName NOTIFY reallyShortNameChanged)
    Q_PROPERTY(bool stereo READ IsStereo NOTIFY StereoChanged)
    Q_PROPERTY(bool isValid READ IsValid NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool leftHandSide READ IsLeftHandSide NOTIFY StereoChanged)
    Q_PROPERTY(bool isVisible READ IsVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool isInput READ IsInput NOTIFY isInputChanged)
    Q_PROPERTY(bool isMixOutput READ IsMixOutput NOTIFY isMixOutputChanged)
    Q_PROPERTY(bool isDCA READ IsDCA NOTIFY isDCAChanged)
    Q_PROPERTY(bool isFX READ IsFX NOTIFY isFXChanged)
    Q_PROPERTY(bool isFXReturn READ IsFXReturn NOTIFY isFXReturnChanged)
    Q_PROPERTY(bool isAux READ IsAux NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool isMatrix READ IsMatrix NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool isMonitor READ IsMonitor NOTIFY isMonitorChanged)
    Q_PROPERTY(int channelNumber READ GetChannelNumber NOTIFY channelNumberChanged)
    Q_PROPERTY(QString part READ GetPart NOTIFY partChanged)
    Q_PROPERTY(bool hasGate READ HasGate NOTIFY hasGateChanged)
    Q_PROPERTY(bool hasComp READ HasComp NOTIFY hasCompChanged)
    Q_PROPERTY(bool hasPEQ READ HasPEQ NOTIFY hasPEQChanged)
    Q_PROPERTY(bool hasFXUnitPEQ READ HasFXUnitPEQ NOTIFY hasFXUnitPEQChanged)
    Q_PROPERTY(bool hasLPF READ HasLPF NOTIFY hasLPFChanged)
    Q_PROPERTY(bool hasHPF READ HasHPF NOTIFY hasHPFChanged)
    Q_PROPERTY(bool hasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool hasInputAssigned READ HasInputAssigned NOTIFY HasInputAssignedChanged)
    Q_PROPERTY(bool hasVirtualInputAssigned READ HasVirtualInputAssigned NOTIFY HasVirtualInputAssignedChanged)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive WRITE setVirtualInputActive NOTIFY
                   virtualInputActiveChanged)
    Q_PROPERTY(bool isMuted READ IsMuted NOTIFY IsMutedChanged)
    Q_PROPERTY(bool isDCAFaderForcedToZero READ isDCAFaderForcedToZero WRITE setDCAFaderForcedToZero NOTIFY
                   isDCAFaderForcedToZeroChanged)
    Q_PROPERTY(bool isMCAActive READ isMCAActive WRITE setMCAActive NOTIFY isMCAActiveChanged)
    Q_PROPERTY(bool isShortFXReturn READ IsShortFXReturn NOTIFY IsShortFXReturnChanged)
    Q_PROPERTY(bool isShortFXSend READ IsShortFXSend NOTIFY IsShortFXSendChanged)
    Q_PROPERTY(bool isHiddenFX READ isHiddenFX NOTIFY isHiddenFXChanged)
public:
    // The kind of channel; 6 is never made.
    enum eChannelKind
    {
        INPUT_KIND = 0,
        MIX_KIND = 1,
        FX_RETURN_KIND = 2,
        DCA_KIND = 3,
        MONITOR_KIND = 4,
        MIDI_STRIP_KIND = 5,
        UNUSED_KIND = 6,
        MUTE_GROUP_KIND = 7
    };
    static constexpr UBYTE FIRST_MUTE_GROUP_NUMBER = 24;
    enum eInsertPoint
    {
        INSERT_A = 0,
        INSERT_B = 1
    };
    using tTasks = QList<cAudioSendReceivePointManager::sASRPMTask>;

    // A plain record with its key set by hand.
    cChannel(const sChannelStripKey &key, eChannelKind kind, QObject *parent = nullptr);
    // A channel of the model: kind and number are fixed; `names` (may be
    // null) keeps its name and colour. Not synchronised until SyncState.
    cChannel(eChannelKind kind, UBYTE number, cUINameColourManager *names, QObject *parent = nullptr);
    // The same, owning its audio points in `points` and reading the
    // inputs' active sources from `active` (either may be null).
    cChannel(eChannelKind kind, UBYTE number, cUINameColourManager *names, cAudioSendReceivePointManager *points,
             cActiveInputChannelManager *active, QObject *parent = nullptr);
    ~cChannel() override;

    const sChannelStripKey &GetChannelStripKey() const { return mKey; }
    eChannelStripType GetStripType() const { return mKey.mChannelStripType; }
    eChannelKind GetChannelKind() const { return mKind; }
    int GetChannelNumber() const { return mChannelNumber; }
    bool IsStereo() const { return mStereo; }
    bool IsLeftHandSide() const { return mLeftHandSide; }
    bool IsValid() const { return mKey.mChannelStripType != NO_CHANNEL_STRIP; }
    bool IsVisible() const { return IsValid() && mLeftHandSide; }
    bool IsMain() const { return mKey.mChannelStripType == MAIN_CHANNEL; }
    bool IsInput() const { return mKind == INPUT_KIND; }
    bool IsMixOutput() const { return mKind == MIX_KIND; }
    bool IsDCA() const { return mKind == DCA_KIND; }
    bool IsFXReturn() const { return mKind == FX_RETURN_KIND; }
    bool IsMonitor() const { return mKind == MONITOR_KIND; }
    bool IsFX() const;
    UBYTE GetBusNumber() const { return mBusNumber; }
    bool IsAux() const;
    bool IsMatrix() const;
    bool IsFXSend() const;
    bool IsPAFL() const;
    // Mix channels with a channel start, inserts and a preamp-capable feed:
    // all but FX sends and the PAFL mixes.
    bool IsRoutableMix() const;
    UBYTE GetMixNumber() const { return mKind == MIX_KIND ? UBYTE(mChannelNumber) : UBYTE(255); }
    bool HasProcessing() const { return mHasProcessing; }
    // The FX unit an FX send feeds or an FX return returns; 0, traced, for
    // any other channel.
    UBYTE GetFXUnitNumber() const;
    // An FX send or return whose unit is fed and returned the usual way;
    // a unit used as an insert has neither, and its strips are hidden.
    bool IsShortFXSend() const { return mShortFXSend; }
    bool IsShortFXReturn() const { return mShortFXReturn; }
    bool isHiddenFX() const;
    int GetMixSourceNumber() const;
    // The other half of the pair; null while the channel is mono.
    cChannel *GetPairedChannel() const;

    // ---- audio routing: the channel owns the points of its strip.
    void ClaimAudioParentage();
    void ReleaseAllParentage();
    bool IsClaimed() const { return mClaimed; }
    eActiveInputSource GetActiveInputSource() const;
    cAudioReceivePoint *GetInputChannelStart(eActiveInputSource source) const;
    cAudioSendPoint *GetInputChannelSource(eActiveInputSource source) const;
    bool HasActiveInputSourceAssigned(eActiveInputSource source) const;
    cAudioReceivePoint *GetChannelVirtualStart() const;
    cAudioSendPoint *GetVirtualInputSource() const;
    cAudioReceivePoint *GetMixChannelStart() const;
    cAudioSendPoint *GetInsertSendPoint(eInsertPoint insert) const;
    cAudioReceivePoint *GetInsertReturnPoint(eInsertPoint insert) const;
    // The send point that feeds the channel now (the unassigned one when
    // nothing does); a plain record answers null.
    cAudioSendPoint *GetInputSource() const;
    bool HasInputAssigned() const;
    bool HasVirtualInputAssigned() const;
    void SetInputChannelSource(eActiveInputSource source, cAudioSendPoint *left, cAudioSendPoint *right);
    tTasks CreateSetInputChannelSourceTask(eActiveInputSource source, cAudioSendPoint *sendPoint) const;
    void SetMixExternalInputSource(cAudioSendPoint *left, cAudioSendPoint *right);
    tTasks CreateSetMixExternalInputTask(cAudioSendPoint *sendPoint) const;
    void SetVirtualInputSource(cAudioSendPoint *left, cAudioSendPoint *right);
    tTasks CreateSetVirtualInputTask(cAudioSendPoint *sendPoint) const;
    void SetInserts(const sChannelInsertTargetAndSourcePoints &points, eInsertPoint insert);
    tTasks CreateSetInsertSendTargetTask(cAudioReceivePoint *target, eInsertPoint insert, bool unassignFirst) const;
    tTasks CreateSetInsertReturnSourceTask(cAudioSendPoint *source, eInsertPoint insert) const;
    bool IsDynamicsInsertValid(eInsertPoint insert) const;
    bool HasValidDynamicsInsertA() const { return IsDynamicsInsertValid(INSERT_A); }
    bool HasValidDynamicsInsertB() const { return IsDynamicsInsertValid(INSERT_B); }
    // Stereo validation: the right half of a pair follows its left half.
    void ValidateAllChanges();
    // Finds the socket feeding the channel's preamp.
    void SetCurrentPreampProperties();
    bool HasPreamp() const;
    cSocketProxy *GetPreampSocket() const;
    // Null when the held socket has no preamp.
    const char *GetPreampName() const;
    bool HasChannelTypeGotPreamp() const;
    void PrintSendReceivePoints() const;

    // The point manager's calls (see the parent bases).
    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    void ValidateReceivePointChanges() override { ValidateAllChanges(); }
    void ValidateSendPointChanges() override { ValidateAllChanges(); }

    // ---- mute, DCA, MCA and virtual sound-check switches.
    const std::string &GetMixerName() const { return mMixerName; }
    const std::string &GetInputToMatrixProxyName() const { return mInputToMatrixProxyName; }
    UWORD GetMuteParam() const;
    UWORD GetDCAMuteParam() const;
    bool IsMuted() const;
    bool isDCAFaderForcedToZero() const;
    bool isMCAActive() const;
    bool virtualInputActive() const;
    // The link a switch driver holds now: object and parameter; an empty
    // object for none.
    struct sSwitchLink
    {
        std::string mObject;
        UWORD mParameter = 0;
    };
    enum eSwitch
    {
        SWITCH_VIRTUAL_INPUT = 0,
        SWITCH_MUTE = 1,
        SWITCH_DCA_MUTE = 2,
        SWITCH_FORCE_ZERO = 3,
        SWITCH_MCA_ACTIVE = 4,
        NUMBER_OF_SWITCHES = 5
    };
    sSwitchLink GetSwitchLink(eSwitch which) const;
    bool HasSwitchDriver(eSwitch which) const;

    // ---- processing blocks, their rack object names and meter points.
    bool HasPreampModel() const { return IsInput(); }
    bool HasGate() const { return IsInput(); }
    bool HasHPF() const { return IsInput(); }
    bool HasLPF() const { return IsInput(); }
    bool HasStereoImage() const { return IsInput() && mStereo; }
    bool HasPEQ() const;
    bool HasComp() const { return HasPEQ(); }
    bool HasGEQ() const;
    bool HasFXUnitPEQ() const { return mKind == FX_RETURN_KIND; }
    bool HasDelays() const;
    bool HasInserts() const { return HasInserts(INSERT_A); }
    bool HasInserts(eInsertPoint insert) const;
    UBYTE GetNumberOfParamEQBands() const;
    QString GetPreampModelAudioObjectName() const;
    QString GetHPFAudioObjectName() const;
    QString GetLPFAudioObjectName() const;
    QString GetGateAudioObjectName() const;
    QString GetGateSCFAudioObjectName() const;
    QString GetStereoImageAudioObjectName() const;
    QString GetDigitalAttenuatorName() const;
    QString GetCompAudioObjectName() const;
    QString GetPEQAudioObjectName() const;
    QString GetGEQAudioObjectName() const;
    QString GetDelayAudioObjectName() const;
    QString GetFXUnitPEQAudioObjectName() const;
    // Cached until the strip key changes; "" (traced) for a channel of
    // another kind.
    const char *GetHPFIntermediateName();
    const char *GetLPFIntermediateName();
    const char *GetGateIntermediateName();
    const char *GetCompIntermediateName();
    const char *GetPEQIntermediateName();
    const char *GetFXUnitPEQIntermediateName();
    const char *GetProcessingOrderingSelectNetObjectName();
    sMeterPoint GetMainMeterPoint() const;
    sMeterPoint GetPostDigitalAttenMeterPoint() const;
    sMeterPoint GetPostPreampModelMeterPoint() const;
    sMeterPoint GetPostPEQMeterPoint() const;
    sMeterPoint GetPostCompMeterPoint() const;
    sMeterPoint GetPostDelayMeterPoint() const;
    sMeterPoint GetPostGateSCMeterPoint() const;
    sMeterPoint GetPostCompSCMeterPoint() const;
    sMeterPoint GetGateGRMeterPoint() const;
    sMeterPoint GetCompGRMeterPoint() const;
    sMeterPoint GetPostMixMatrixMeterPoint() const;
    sMeterPoint GetPostGEQMeterPoint() const;
    sMeterPoint GetMixPostFaderMuteMeterPoint() const;
    sMeterPoint GetMixPostInsertMeterPoint() const;
    sMeterPoint GetFXSendMeterPoint() const;
    sMeterPoint GetFXUnitPreEQMeterPoint() const;
    sMeterPoint GetFXUnitPostEQMeterPoint() const;
    sMeterPoint GetPAFLChannelMeterPoint() const;

    // Names and colours (the name and colour manager's for a channel of the
    // model; mute groups have fixed ones).
    QString GetName() const;
    QColor GetColour() const;
    eLCDBacklightColours GetLCDColour() const;
    void SetName(const QString &name);
    void ResetName();
    void SetColour(const QColor &colour);
    void SetLCDColour(eLCDBacklightColours colour);
    // Texts of the strip: Ip12, StIp5/6, DCA10; SIp5; 5/6.
    QString ShortName() const;
    QString reallyShortName() const;
    QString GetChannelNumberString() const;
    // "Input", "St Input", "PAFL"...; "" (traced) for a type without one.
    const char *GetChannelTypeName() const;
    // A strip type's name ("St Input" for a stereo input); null for a type
    // without one.
    static const char *GetChannelTypeName(eChannelStripType type, bool stereo);
    const char *GetChannelTypeShortName() const;
    QString GetReallyShortChannelTypeName() const;
    const QString &GetPart() const { return mPart; }
    Q_INVOKABLE QString getChannelTypeShortName() const { return QString::fromLatin1(GetChannelTypeShortName()); }
    Q_INVOKABLE QColor getQColorWithAlpha(int alpha) const;
    // The screens write a name in white on the channel's colour when white
    // over that colour reaches 4.5, else in black.
    Q_INVOKABLE double getContrastRatio(const QColor &lighter, const QColor &darker) const;

    // The channel model's updates of a plain record; each announces itself.
    void SetChannelStripKey(const sChannelStripKey &key);
    void SetStereo(bool stereo, bool leftHandSide);
    // A plain record's feed: a stand-in point whose Qt parent is the
    // socket behind it; the channel holds that socket's proxy.
    void SetInputSource(QObject *sendPoint);
    void SetPairedChannel(cChannel *channel);

    // Recomputes the key, stereo state, side and texts from the
    // configuration; `first` once per channel.
    void SyncState(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input, bool first);

    // The name and colour manager's calls, on any thread.
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;

public slots:
    void setVirtualInputActive(bool active);
    void setDCAFaderForcedToZero(bool force);
    void setMCAActive(bool active);
    void SetActiveInputChannel(UBYTE source);
    void TopologyChanged();
    void IsShortFXSendChangedSlot(bool IsFXSendShort);
    void IsShortFXReturnChangedSlot(bool IsFXReturnShort);

signals:
    void ChannelNameChanged(QString NewName, cChannel *Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel *Channel);
    void ChannelNumberStringChanged(QString NewNumberString);
    void ReceivePointUpdated(cChannel *channel);
    void SendPointUpdated(cChannel *Channel);
    void ActiveInputChannelChanged(UBYTE ActiveInputSource);
    void ActiveInputChannelStartReceivePointUpdated(cChannel *Channel);
    void InputChannelStartReceivePointUpdated(eActiveInputSource ActiveInputSource, cChannel *Channel);
    void MixChannelStartReceivePointUpdated(cChannel *Channel);
    void InsertReturnReceivePointUpdated(cChannel *Channel);
    void InsertSendPointUpdated(cChannel *Channel);
    void VirtualSourceReceivePointUpdated(cChannel *Channel);
    void HasInputAssignedChanged(bool HasInputAssigned);
    void HasVirtualInputAssignedChanged(bool HasVirtualInputAssigned);
    void HasPreampChanged();
    void virtualInputActiveChanged();
    void isDCAFaderForcedToZeroChanged();
    void isMCAActiveChanged();
    void hasGateChanged();
    void hasCompChanged();
    void hasPEQChanged();
    void hasFXUnitPEQChanged();
    void hasLPFChanged();
    void hasHPFChanged();
    void StereoChanged(bool stereo);
    void LeftHandSideChanged(bool leftHandSide);
    void ShortNameChanged(QString ShortName);
    void reallyShortNameChanged(QString ReallyShortName);
    void IsValidChanged(bool valid);
    void IsVisibleChanged(bool visible);
    void partChanged(QString part);
    void ChannelStripKeyChanged();
    void IsMutedChanged(bool muted);
    void isInputChanged();
    void isMixOutputChanged();
    void isDCAChanged();
    void isFXChanged();
    void isFXReturnChanged();
    void isMonitorChanged();
    void IsShortFXReturnChanged(bool IsFXReturnShort);
    void IsShortFXSendChanged(bool IsFXSendShort);
    void isHiddenFXChanged(bool hidden);
    void channelNumberChanged();
    void nameChanged();
    void colourChanged();
    void visibleChanged();

private slots:
    void IsMutedUpdated();
    void ActiveInputChannelUpdated(UBYTE InputChannel, eActiveInputSource ActiveInputSource);

private:
    sChannelStripKey KeyFor(const sMixerConfigurationSettings &mixer) const;
    bool StereoFor(const sChannelStripKey &key, const sMixerConfigurationSettings &mixer,
                   const sInputConfigurationSettings &input) const;
    const cChannel *LeftHalf() const;
    void Listen(bool listen);
    void FollowFXSendUnit();
    QString CreatePart(const sMixerConfigurationSettings &mixer) const;
    // Routing helpers.
    cAudioReceivePoint *UnassignedReceivePoint() const;
    cAudioSendPoint *UnassignedSendPoint() const;
    cAudioReceivePoint *FirstChildTarget(bool (*matches)(int targetType)) const;
    cAudioSendPoint *FirstChildSource(bool (*matches)(int sourceType)) const;
    cAudioReceivePoint *ChildTarget(int targetType) const;
    void Perform(const tTasks &tasks);
    tTasks CreateInputAndMixValidationTasks() const;
    tTasks CreateVirtualSourceValidationTasks() const;
    bool AllowsStereoValidation() const;
    // Switch helpers.
    void CreateMixerName();
    void CreateSwitchDrivers(bool first);
    void LinkCoreSwitches();
    void RelinkMuteDrivers(bool first, bool oldKeyValid);
    void LinkSwitch(eSwitch which, const std::string &object, UWORD parameter, bool bidirectional);
    std::string RackPrefix() const;
    // Processing-name helpers.
    QString MixObjectName(const char *format) const;
    QString InputObjectName(const char *format, int number) const;
    const char *CachedName(int slot, bool fits, const char *error, const std::string &name);
    void FreeCachedNames();

    sChannelStripKey mKey;
    eChannelKind mKind;
    int mChannelNumber = 0;
    cUINameColourManager *mNames = nullptr;
    bool mModel = false;
    bool mStereo = false;
    bool mLeftHandSide = true;
    UBYTE mBusNumber = 0;
    bool mHasProcessing = true;
    UBYTE mMonoFXSends = 0; // of the configuration last synchronised to
    cAudioSendReceivePointManager *mPoints = nullptr;
    cActiveInputChannelManager *mActive = nullptr;
    bool mClaimed = false;
    QPointer<cSocketProxy> mPreampSocket;
    std::array<std::string, 7> mCachedNames;
    std::string mMixerName;
    std::string mInputToMatrixProxyName;
    std::string mLinkedMixerName;
    UWORD mMuteParam = 0;
    UWORD mDCAMuteParam = 0;
    std::array<std::unique_ptr<cSocketSwitchDriver>, NUMBER_OF_SWITCHES> mDrivers;
    std::array<sSwitchLink, NUMBER_OF_SWITCHES> mLinks;
    QString mName;
    QColor mColour;
    QString mPart;
    QPointer<cChannel> mPairedChannel;
    bool mShortFXSend = false;
    bool mShortFXReturn = false;
    QMetaObject::Connection mFXSendConnection;
};
