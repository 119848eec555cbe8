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
#include "QVTCommon/Protocol/DigitalIOProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketInterface.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class cChannel;
class cOptionCard;
class cSocketProxy;
class cSocketSwitchDriver;

// A socket is also the owner (parent kind 3) of its patch point: the send
// point of an input socket, the receive point of an output socket. Rack-side
// sockets claim it from the user interface's point manager when they are
// made; surface-side sockets have none and answer as unpatched.
class cSocket : public cSocketInterface, public cAudioReceivePointParent, public cAudioSendPointParent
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
    Q_PROPERTY(bool AssignedInvalid READ GetAssignedInvalid WRITE setAssignedInvalid NOTIFY AssignedInvalidChanged)
    Q_PROPERTY(eSocketType SocketType READ GetSocketType WRITE SetSocketType NOTIFY SocketTypeChanged)
    Q_PROPERTY(bool HasDeluxePreamp READ HasDeluxePreamp NOTIFY HasDeluxePreampChanged)
    Q_PROPERTY(eStrondSlotType SlotType READ GetSlotType WRITE setSlotType NOTIFY SlotTypeChanged)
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

    // The proxies that show this socket hear of each change through a call
    // rather than a connection per signal: there are thousands of them, and
    // they change socket whenever the topology does.
    void AddFollower(cSocketProxy *proxy);
    void RemoveFollower(cSocketProxy *proxy);

    const QString &GetName() const { return mName; }
    const QString &GetDescription() const { return mDescription; }
    int GetSocketIndex() const override { return mIndex; }
    int GetAudioNumber() const { return mAudioNumber; }
    eAudioSourceType GetSourceKind() const { return mSourceKind; }
    eAudioTargetType GetTargetKind() const { return mTargetKind; }
    bool IsInput() const override { return mInput; }
    eSocketLocation GetLocation() const { return mLocation; }
    eSocketType GetSocketType() const { return mSocketType; }
    bool Exists() const override { return mExists; }
    bool OtherTypeFitted() const override { return mOtherTypeFitted; }
    eStrondSlotType GetSlotType() const { return mSlotType; }
    bool SocketOutOfRange() const override { return mSocketOutOfRange; }
    bool GetAssignedInvalid() const { return mAssignedInvalid; }
    bool virtualRecordSendActive() const override { return mVirtualRecordSendActive; }
    const QString &GetAssignmentsDescription() const override { return mAssignmentsDescription; }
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
    bool HasPreamp() const override;
    bool HasDeluxePreamp() const;
    bool HasPolarity() const override { return mHasPolarity; }
    bool HasSRC() const override;
    bool HasSRCBypass() const override;
    bool IsStrondSocket() const override;
    bool IsDanteSocket() const;
    bool IsIOPortSocket() const override;
    bool IsAESOptionCardSocket() const;
    bool IsSurfaceLocalAnalogueSocket() const override;
    bool IsSurfaceLocalDigitalSocket() const override;
    bool IsSurfaceDigitalOut() const override;
    bool IsVodAzuvLocalSocket() const override { return mLocation == LOC_VODAZUV_LOCAL; }
    bool IsVJOutputSocket() const override { return mLocation == LOC_VODAZUV_VJ; }
    bool IsVirtualSoundCheckSocket() const override { return mLocation == LOC_VIRTUAL_SOUND_CHECK; }

    UWORD GetPolarityParam() const;
    UWORD GetSceneSafeParam() const;
    UWORD GetDigitalInputSRCBypassParameter() const;
    UWORD GetDigitalOutputSampleRateParameter() const { return DigitalIOProtocol::P_VALUE; }

    // Patch state, from the socket's point: the first target its source
    // feeds (input) or the source feeding it (output).
    bool Assigned() const override;
    bool TieLineAssigned() const;
    int GetAudioPointParentType() const;
    // The channel behind the patch, unless it is patched through an insert.
    cChannel *GetChannel() const;
    // The socket at the other end of a tie line: for an input the first
    // socket its source feeds, for an output the socket feeding it; null
    // without a tie line.
    cSocket *GetTieLineSocket() const;
    // The point (the manager's unassigned one when the socket has none);
    // null on the surface side.
    cAudioSendPoint *GetSendPoint() const;
    cAudioReceivePoint *GetReceivePoint() const;
    bool virtualInputActive() const override;
    QString VirtualAssignmentDescription() const override;
    QString VirtualOutputSource() const override;

    // The patch model's calls when the socket's point changed.
    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    QString GetOwnerName() const override { return mName; }
    // Claims the socket's point again (rack side only).
    void ClaimAudioParentage();

    // The driver's value; false without a driver.
    bool Polarity() const override;
    bool PhantomPower() const override;
    bool VJStereoLink() const override;

    // The option card's report of this channel's input type (2 and 3: a
    // remotely controlled preamp, 3 the deluxe one).
    void InputSocketTypeChanged(int inputSocketType);
    // Makes the digital input or output name again: the slot's card may
    // have changed between remote I/O and AES.
    void RefreshDigitalNames();

signals:
    void AssignedInvalidChanged(bool assignedInvalid);
    void HasDeluxePreampChanged();
    void SocketTypeChanged();
    void SlotTypeChanged(cSocket::eStrondSlotType slotType);

public slots:
    // The socket manager and the remote I/O status objects drive these.
    void setPolarity(bool Polarity) override;
    void setPhantomPower(bool PhantomPower) override;
    void SetSocketType(cSocket::eSocketType SocketType);
    void StrondDeviceChanged(bool Present, int CardID);
    void setExists(bool exists) override;
    void setVJStereoLink(bool stereoLink) override;
    void setOtherTypeFitted(bool otherTypeFitted) override;
    void setSlotType(cSocket::eStrondSlotType slotType);
    void setSocketOutOfRange(bool outOfRange) override;
    void setVirtualRecordSendActive(bool VirtualRecordSendActive) override;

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
    std::unique_ptr<cSocketSwitchDriver> CreateDriver(const QString &name, void (cSocket::*forward)(bool),
                                                      void (cSocketProxy::*proxyForward)(bool));
    bool PolarityRule() const;
    void UpdateHasPolarity();
    void SetHasPolarity(bool hasPolarity);
    void LinkPhantomPower(bool remove);
    void AnnounceCapabilities();
    // Emits the signal with the values, then the same signal of each
    // follower.
    template <class tSocketSignal, class tProxySignal, class... tValues>
    void Announce(tSocketSignal socketSignal, tProxySignal proxySignal, const tValues &...values);
    // SocketAudioChanged, and a new assignments text, to the followers too.
    void AnnounceAudio();
    void AnnounceAssignmentsDescription();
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
    std::vector<cSocketProxy *> mFollowers;
};
