// The user interface's model of one physical audio connector, or of one
// channel of a digital or networked connection, of the mix rack or of the
// control surface. It carries no audio and owns no parameter: it names the
// rack or surface objects that hold its preamp, phantom power, polarity,
// stereo link, converters and scene-safe state, and links small switch
// drivers to them so that its properties follow. Its Qt properties and
// signals are its QML interface.
// Threads: created, used and destroyed on the GUI thread; driver values
// arrive from the dispatch thread through queued signals.
#pragma once

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class cChannel;
class cOptionCard;
class cSocketSwitchDriver;

// A socket is also the owner (parent kind 3) of its patch point: the send
// point of an input socket, the receive point of an output socket. Rack-side
// sockets claim it from the user interface's point manager when they are
// made; surface-side sockets have none and answer as unpatched.
class cSocket : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT
public:
    enum eDirection : int
    {
        Input = 0,
        Output = 1
    };
    Q_ENUM(eDirection)

    enum eSocketType
    {
        SOCKET_XLR = 0,
        SOCKET_AES = 1,
        SOCKET_USB = 2
    };
    Q_ENUM(eSocketType)

    // What the remote I/O box slot behind the socket holds.
    enum eStrondSlotType
    {
        StrondInputSlot = 0,
        StrondOutputSlot = 1,
        Strond2440Slot = 2,
        Strond2660Slot = 3,
        Strond036Slot = 4,
        StrondWK3612Slot = 5,
        StrondEmptySlot = 6
    };
    Q_ENUM(eStrondSlotType)

    enum eSocketLocation : int
    {
        LOC_SURFACE_LOCAL = 0,
        LOC_SURFACE_HEADPHONES = 1,
        LOC_SURFACE_STROND = 2,
        LOC_SURFACE_IO_PORT_A = 3,
        LOC_SURFACE_IO_PORT_B = 4,
        LOC_VODAZUV_LOCAL = 5,
        LOC_VODAZUV_STROND_12 = 6,
        LOC_VODAZUV_STROND_34 = 7,
        LOC_VODAZUV_VJ = 8,
        LOC_VODAZUV_IO_PORT_A = 9,
        LOC_VODAZUV_IO_PORT_B = 10,
        LOC_VODAZUV_IO_PORT_C = 11,
        LOC_SURFACE_USB = 12,
        LOC_VODAZUV_ZORVANE_MAIN = 13,
        LOC_VIRTUAL_SOUND_CHECK = 14,
        NUMBER_OF_SOCKET_LOCATIONS = 15
    };
    Q_ENUM(eSocketLocation)

    // The parameter of the preamp objects that carries phantom power, and
    // the first stereo-link switch of the rack's remote I/O link object.
    static constexpr UWORD PREAMP_PHANTOM_POWER_PARAMETER = 0x1003;
    static constexpr UWORD VJ_STEREO_LINK_FIRST_PARAMETER = 0x1000;

    Q_PROPERTY(QString Name READ GetName CONSTANT)
    Q_PROPERTY(int SocketIndex READ GetSocketIndex CONSTANT)
    Q_PROPERTY(bool Assigned READ Assigned NOTIFY AssignedChanged)
    Q_PROPERTY(QString AssignmentsDescription READ GetAssignmentsDescription NOTIFY AssignmentsDescriptionChanged)
    Q_PROPERTY(bool AssignedInvalid READ GetAssignedInvalid WRITE setAssignedInvalid NOTIFY AssignedInvalidChanged)
    Q_PROPERTY(bool IsInput READ IsInput CONSTANT)
    Q_PROPERTY(eSocketType SocketType READ GetSocketType WRITE SetSocketType NOTIFY SocketTypeChanged)
    Q_PROPERTY(bool Polarity READ Polarity WRITE setPolarity NOTIFY PolarityChanged)
    Q_PROPERTY(bool PhantomPower READ PhantomPower WRITE setPhantomPower NOTIFY PhantomPowerChanged)
    Q_PROPERTY(bool HasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool HasPolarity READ HasPolarity NOTIFY HasPolarityChanged)
    Q_PROPERTY(bool HasSRC READ HasSRC NOTIFY HasSRCChanged)
    Q_PROPERTY(bool HasSRCBypass READ HasSRCBypass NOTIFY HasSRCBypassChanged)
    Q_PROPERTY(bool HasDeluxePreamp READ HasDeluxePreamp NOTIFY HasDeluxePreampChanged)
    Q_PROPERTY(bool IsSurfaceDigitalOut READ IsSurfaceDigitalOut CONSTANT)
    Q_PROPERTY(bool Exists READ Exists WRITE setExists NOTIFY ExistsChanged)
    Q_PROPERTY(bool OtherTypeFitted READ OtherTypeFitted WRITE setOtherTypeFitted NOTIFY OtherTypeFittedChanged)
    Q_PROPERTY(eStrondSlotType SlotType READ GetSlotType WRITE setSlotType NOTIFY SlotTypeChanged)
    Q_PROPERTY(bool IsVodAzuvLocalSocket READ IsVodAzuvLocalSocket CONSTANT)
    Q_PROPERTY(bool IsSurfaceLocalAnalogueSocket READ IsSurfaceLocalAnalogueSocket CONSTANT)
    Q_PROPERTY(bool IsSurfaceLocalDigitalSocket READ IsSurfaceLocalDigitalSocket CONSTANT)
    Q_PROPERTY(bool IsVJOutputSocket READ IsVJOutputSocket CONSTANT)
    Q_PROPERTY(bool IsIOPortSocket READ IsIOPortSocket CONSTANT)
    Q_PROPERTY(bool IsStrondSocket READ IsStrondSocket NOTIFY IsStrondSocketChanged)
    Q_PROPERTY(bool IsVirtualSoundCheckSocket READ IsVirtualSoundCheckSocket CONSTANT)
    Q_PROPERTY(bool SocketOutOfRange READ SocketOutOfRange WRITE setSocketOutOfRange NOTIFY SocketOutOfRangeChanged)
    Q_PROPERTY(bool VJStereoLink READ VJStereoLink WRITE setVJStereoLink NOTIFY VJStereoLinkChanged)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive NOTIFY virtualInputActiveChanged)
    Q_PROPERTY(QString virtualSource READ VirtualAssignmentDescription NOTIFY virtualSourceChanged)
    Q_PROPERTY(QString virtualOutputSource READ VirtualOutputSource NOTIFY virtualSourceChanged)
    Q_PROPERTY(bool virtualRecordSendActive READ virtualRecordSendActive WRITE setVirtualRecordSendActive NOTIFY
                   virtualRecordSendActiveChanged)
    Q_PROPERTY(bool IsAESOptionCardSocket READ IsAESOptionCardSocket CONSTANT)

    // An input socket: its patch source is (kind, number).
    cSocket(eAudioSourceType kind, int number, eSocketLocation location, int index, eSocketType type);
    // An output socket: its patch target is (kind, number).
    cSocket(eAudioTargetType kind, int number, eSocketLocation location, int index, eSocketType type);
    ~cSocket() override;
    cSocket(const cSocket &) = delete;
    cSocket &operator=(const cSocket &) = delete;

    // Any thread.
    static int GetNumberOfSockets(eDirection direction, eSocketLocation location);
    static bool IsLocationReal(eSocketLocation location);
    static QString GetLocationName(eSocketLocation location);
    static QString GetShortLocationName(eSocketLocation location);
    static QString GenerateDescription(eSocketLocation location, bool input);
    static int LocationToIOPort(eSocketLocation location);
    static eSocketLocation IOPortToLocation(int port);

    const QString &GetName() const { return mName; }
    const QString &GetDescription() const { return mDescription; }
    int GetSocketIndex() const { return mIndex; }
    int GetAudioNumber() const { return mAudioNumber; }
    eAudioSourceType GetSourceKind() const { return mSourceKind; }
    eAudioTargetType GetTargetKind() const { return mTargetKind; }
    bool IsInput() const { return mInput; }
    eSocketLocation GetLocation() const { return mLocation; }
    eSocketType GetSocketType() const { return mSocketType; }
    bool Exists() const { return mExists; }
    bool OtherTypeFitted() const { return mOtherTypeFitted; }
    eStrondSlotType GetSlotType() const { return mSlotType; }
    bool SocketOutOfRange() const { return mSocketOutOfRange; }
    bool GetAssignedInvalid() const { return mAssignedInvalid; }
    bool virtualRecordSendActive() const { return mVirtualRecordSendActive; }
    const QString &GetAssignmentsDescription() const { return mAssignmentsDescription; }
    int GetOptionCardInputType() const { return mOptionCardInputType; }

    // The net objects the socket names; empty when it has none.
    const std::string &GetPreampName() const { return mPreampName; }
    const std::string &GetDigitalInputName() const { return mDigitalInputName; }
    const std::string &GetDigitalOutputName() const { return mDigitalOutputName; }
    const std::string &GetSceneSafeManagerName() const { return mSceneSafeManagerName; }

    bool CouldHaveDigitalIn() const;
    bool CouldHaveDigitalOut() const;
    bool CouldHavePreamp() const;
    bool CouldHavePolSwitch() const;
    bool LocationCanHavePolarity() const;
    bool HasPreamp() const;
    bool HasDeluxePreamp() const;
    bool HasPolarity() const { return mHasPolarity; }
    bool HasSRC() const;
    bool HasSRCBypass() const;
    bool IsStrondSocket() const;
    bool IsDanteSocket() const;
    bool IsIOPortSocket() const;
    bool IsAESOptionCardSocket() const;
    bool IsSurfaceLocalAnalogueSocket() const;
    bool IsSurfaceLocalDigitalSocket() const;
    bool IsSurfaceDigitalOut() const;
    bool IsVodAzuvLocalSocket() const { return mLocation == LOC_VODAZUV_LOCAL; }
    bool IsVJOutputSocket() const { return mLocation == LOC_VODAZUV_VJ; }
    bool IsVirtualSoundCheckSocket() const { return mLocation == LOC_VIRTUAL_SOUND_CHECK; }

    UWORD GetPolarityParam() const;
    UWORD GetSceneSafeParam() const;
    UWORD GetDigitalInputSRCBypassParameter() const;
    UWORD GetDigitalOutputSampleRateParameter() const { return 0x1000; }

    // Patch state, from the socket's point: the first target its source
    // feeds (input) or the source feeding it (output).
    bool Assigned() const;
    bool TieLineAssigned() const;
    int GetAudioPointParentType() const;
    // The channel behind the patch, unless it is patched through an insert.
    cChannel *GetChannel() const;
    // The point (the manager's unassigned one when the socket has none);
    // null on the surface side.
    cAudioSendPoint *GetSendPoint() const;
    cAudioReceivePoint *GetReceivePoint() const;
    bool virtualInputActive() const;
    QString VirtualAssignmentDescription() const;
    QString VirtualOutputSource() const;

    // The patch model's calls when the socket's point changed.
    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    QString GetOwnerName() const override { return mName; }
    // Claims the socket's point again (rack side only).
    void ClaimAudioParentage();

    // The driver's value; false without a driver.
    bool Polarity() const;
    bool PhantomPower() const;
    bool VJStereoLink() const;

    // The option card's report of this channel's input type (2 and 3: a
    // remotely controlled preamp, 3 the deluxe one).
    void InputSocketTypeChanged(int inputSocketType);
    // Makes the digital input or output name again: the slot's card may
    // have changed between remote I/O and AES.
    void RefreshDigitalNames();

signals:
    void SocketAudioChanged();
    void AssignedChanged(bool assigned);
    void AssignmentsDescriptionChanged(QString description);
    void PolarityChanged(bool polarity);
    void PhantomPowerChanged(bool phantomPower);
    void AssignedInvalidChanged(bool assignedInvalid);
    void HasPreampChanged();
    void HasDeluxePreampChanged();
    void HasPolarityChanged(bool hasPolarity);
    void HasSRCChanged(bool hasSRC);
    void HasSRCBypassChanged(bool hasSRCBypass);
    void SocketTypeChanged();
    void ExistsChanged(bool exists);
    void VJStereoLinkChanged(bool stereoLink);
    void OtherTypeFittedChanged(bool otherTypeFitted);
    void SlotTypeChanged(cSocket::eStrondSlotType slotType);
    void IsStrondSocketChanged(bool isStrond);
    void SocketOutOfRangeChanged(bool outOfRange);
    void virtualInputActiveChanged();
    void virtualSourceChanged(QString virtualSource);
    void virtualRecordSendActiveChanged(bool virtualRecordSendActive);

public slots:
    // The socket manager and the remote I/O status objects drive these.
    void setPolarity(bool Polarity);
    void setPhantomPower(bool PhantomPower);
    void SetSocketType(cSocket::eSocketType SocketType);
    void StrondDeviceChanged(bool Present, int CardID);
    void setExists(bool exists);
    void setVJStereoLink(bool stereoLink);
    void setOtherTypeFitted(bool otherTypeFitted);
    void setSlotType(cSocket::eStrondSlotType slotType);
    void setSocketOutOfRange(bool outOfRange);
    void setVirtualRecordSendActive(bool VirtualRecordSendActive);

private slots:
    void UpdateAssignmentsDescription();
    void UpdateAssignedInvalid();
    void setAssignedInvalid(bool AssignedInvalid);

private:
    cSocket(bool input, eAudioSourceType sourceKind, eAudioTargetType targetKind, int number,
            eSocketLocation location, int index, eSocketType type);
    void PrimaryInit(eSocketType type);
    void CreatePreampName();
    void CreateDigitalInputName();
    void CreateDigitalOutputName();
    void CreateSceneSafeManagerName();
    std::unique_ptr<cSocketSwitchDriver> CreateDriver(const QString &name, void (cSocket::*forward)(bool));
    bool PolarityRule() const;
    void UpdateHasPolarity();
    void SetHasPolarity(bool hasPolarity);
    void LinkPhantomPower(bool remove);
    void AnnounceCapabilities();
    const cOptionCard *SlotCard() const;
    std::string RackPrefix() const;
    std::string SurfacePrefix() const;

    // The first point fed by the input's source, the unassigned receive
    // point when it feeds nothing; null without a point.
    cAudioReceivePoint *FirstFedReceivePoint() const;
    cAudioSendPoint *FeedingSendPoint() const;
    // The first target of kind 9 (a channel's virtual source) fed.
    cAudioReceivePoint *VirtualSourceReceivePoint() const;

    cAudioSendReceivePointManager *mPoints = nullptr;
    std::unique_ptr<cSocketSwitchDriver> mPolarityDriver;
    std::unique_ptr<cSocketSwitchDriver> mPhantomPowerDriver;
    std::unique_ptr<cSocketSwitchDriver> mStereoLinkDriver;
    eAudioSourceType mSourceKind;
    eAudioTargetType mTargetKind;
    int mAudioNumber;
    int mIndex;
    bool mInput;
    QString mDescription;
    QString mName;
    std::string mPreampName;
    std::string mDigitalInputName;
    std::string mDigitalOutputName;
    std::string mSceneSafeManagerName;
    eSocketLocation mLocation;
    eSocketType mSocketType = SOCKET_XLR;
    bool mExists = true;
    bool mOtherTypeFitted = false;
    eStrondSlotType mSlotType = StrondEmptySlot;
    QString mAssignmentsDescription;
    bool mSocketOutOfRange = false;
    bool mAssignedInvalid = false;
    bool mVirtualRecordSendActive = false;
    bool mHasPolarity = false;
    int mOptionCardInputType = 0;
};
