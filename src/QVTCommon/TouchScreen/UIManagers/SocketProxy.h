// The user interface's view of one connector position (a socket proxy).
// A control surface can carry its connectors to the rack over its Zorvane
// link, where they become channels of one of the rack's link ports. The
// proxy keeps the position (its proxy key), maps it through the current
// connection mode onto the key of the socket that really carries the audio,
// follows that socket and forwards its signals, so that the I/O screens and
// QML show a surface connector as the connector it is while patch state
// comes from the rack side. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketKey.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <string>
#include <vector>

class cSocketManager;

// What the surface's Zorvane link reaches: nothing, the rack's main link
// port, a link card in rack I/O port A, B or C, or another surface (a daisy
// chain, which the rack does not support).
enum eZorvaneConnection : int
{
    ZORVANE_NOT_CONNECTED = 0,
    ZORVANE_VODAZUV_MAIN = 1,
    ZORVANE_VODAZUV_IO_PORT_A = 2,
    ZORVANE_VODAZUV_IO_PORT_B = 3,
    ZORVANE_VODAZUV_IO_PORT_C = 4,
    ZORVANE_SURFACE_1 = 5,
    ZORVANE_SURFACE_2 = 6
};
Q_DECLARE_METATYPE(eZorvaneConnection)

class cSocketProxy : public QObject
{
    Q_OBJECT
public:
    using ProxySocketKey = sSocketKey<cSocketProxy>;
    using RealSocketKey = sSocketKey<cSocket>;

    // The parameter of a preamp object that carries the pad.
    static constexpr UWORD M_SOCKET_PREAMP_PAD = 0x1004;

    Q_PROPERTY(QString Name READ GetName CONSTANT)
    Q_PROPERTY(int SocketIndex READ GetSocketIndex CONSTANT)
    Q_PROPERTY(bool Assigned READ Assigned NOTIFY AssignedChanged)
    Q_PROPERTY(QString AssignmentsDescription READ GetAssignmentsDescription NOTIFY AssignmentsDescriptionChanged)
    Q_PROPERTY(bool AssignedInvalid READ GetAssignedInvalid NOTIFY AssignedInvalidChanged)
    Q_PROPERTY(bool IsInput READ IsInput CONSTANT)
    Q_PROPERTY(cSocket::eSocketType SocketType READ GetSocketType WRITE SetSocketType NOTIFY SocketTypeChanged)
    Q_PROPERTY(bool Polarity READ Polarity WRITE setPolarity NOTIFY PolarityChanged)
    Q_PROPERTY(bool PhantomPower READ PhantomPower WRITE setPhantomPower NOTIFY PhantomPowerChanged)
    Q_PROPERTY(bool HasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool HasPolarity READ HasPolarity NOTIFY HasPolarityChanged)
    Q_PROPERTY(bool HasSRC READ HasSRC NOTIFY HasSRCChanged)
    Q_PROPERTY(bool HasSRCBypass READ HasSRCBypass NOTIFY HasSRCBypassChanged)
    Q_PROPERTY(bool IsSurfaceDigitalOut READ IsSurfaceDigitalOut CONSTANT)
    Q_PROPERTY(bool HasSafe READ HasSafe CONSTANT)
    Q_PROPERTY(bool Exists READ Exists WRITE setExists NOTIFY ExistsChanged)
    Q_PROPERTY(bool OtherTypeFitted READ OtherTypeFitted WRITE setOtherTypeFitted NOTIFY OtherTypeFittedChanged)
    Q_PROPERTY(cSocket::eStrondSlotType SlotType READ GetSlotType WRITE setSlotType NOTIFY SlotTypeChanged)
    Q_PROPERTY(bool IsVodAzuvLocalSocket READ IsVodAzuvLocalSocket CONSTANT)
    Q_PROPERTY(bool IsSurfaceLocalAnalogueSocket READ IsSurfaceLocalAnalogueSocket CONSTANT)
    Q_PROPERTY(bool IsSurfaceLocalDigitalSocket READ IsSurfaceLocalDigitalSocket CONSTANT)
    Q_PROPERTY(bool IsIOPortSocket READ IsIOPortSocket CONSTANT)
    Q_PROPERTY(bool IsVJOutputSocket READ IsVJOutputSocket CONSTANT)
    Q_PROPERTY(bool IsStrondSocket READ IsStrondSocket NOTIFY IsStrondSocketChanged)
    Q_PROPERTY(bool IsDanteSocket READ IsDanteSocket NOTIFY IsDanteSocketChanged)
    Q_PROPERTY(bool IsVirtualSoundCheckSocket READ IsVirtualSoundCheckSocket CONSTANT)
    Q_PROPERTY(bool SocketOutOfRange READ SocketOutOfRange WRITE setSocketOutOfRange NOTIFY SocketOutOfRangeChanged)
    Q_PROPERTY(bool VJStereoLink READ VJStereoLink WRITE setVJStereoLink NOTIFY VJStereoLinkChanged)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive NOTIFY virtualInputActiveChanged)
    Q_PROPERTY(QString virtualSource READ VirtualAssignmentDescription NOTIFY virtualSourceChanged)
    Q_PROPERTY(QString virtualOutputSource READ VirtualOutputSource NOTIFY virtualSourceChanged)
    Q_PROPERTY(bool virtualRecordSendActive READ virtualRecordSendActive WRITE setVirtualRecordSendActive NOTIFY
                   virtualRecordSendActiveChanged)

    cSocketProxy(const ProxySocketKey &key, cSocketManager *sockets, eZorvaneConnection mode,
                 QObject *parent = nullptr);
    ~cSocketProxy() override;
    cSocketProxy(const cSocketProxy &) = delete;
    cSocketProxy &operator=(const cSocketProxy &) = delete;

    // Key mappings between connector positions and the sockets that carry
    // them under a connection mode.
    static RealSocketKey MapProxyToReal(const ProxySocketKey &key, eZorvaneConnection mode);
    static ProxySocketKey MapRealToProxy(const RealSocketKey &key, eZorvaneConnection mode);
    static bool IsSocketLocationValidOnZorvaneConnection(cSocket::eSocketLocation location, eZorvaneConnection mode);

    // The Zorvane link's channel range of one surface location (start
    // inclusive, end exclusive); 0, traced, for any other location.
    static int GetZorvaneStartOffset(cSocket::eDirection direction, cSocket::eSocketLocation location);
    static int GetZorvaneEndOffset(cSocket::eDirection direction, cSocket::eSocketLocation location);
    static int GetZorvaneInputStartOffset(cSocket::eSocketLocation location);
    static int GetZorvaneOutputStartOffset(cSocket::eSocketLocation location);
    static int GetZorvaneInputEndOffset(cSocket::eSocketLocation location);
    static int GetZorvaneOutputEndOffset(cSocket::eSocketLocation location);

    // Link channel <-> surface connector translations.
    static ProxySocketKey MapZorvaneSocketsToSurface(const ProxySocketKey &key);
    static RealSocketKey MapSurfaceSocketsToZorvane(const RealSocketKey &key, bool throughIOPort);
    static RealSocketKey IOPortAsLocalSurface(const ProxySocketKey &key, cSocket::eSocketLocation port);
    static ProxySocketKey LocalSurfaceAsIOPort(const RealSocketKey &key, cSocket::eSocketLocation port);

    eZorvaneConnection GetZorvaneConnection() const { return mMode; }
    const ProxySocketKey &GetProxyKey() const { return mProxyKey; }
    const RealSocketKey &GetRealKey() const { return mRealKey; }
    // Null while the position reaches no socket under the current mode.
    cSocket *GetRealSocket() const { return mRealSocket; }
    // The socket under the proxy key itself; null when there is none.
    cSocket *GetOwnSocket() const { return mOwnSocket; }
    // The own socket's preamp object (its pad is M_SOCKET_PREAMP_PAD);
    // empty without one.
    std::string GetSocketObjectName() const;

    QString GetName() const;
    int GetSocketIndex() const { return mProxyKey.mIndex; }
    bool Assigned() const;
    const QString &GetAssignmentsDescription() const { return mAssignmentsDescription; }
    bool GetAssignedInvalid() const;
    bool IsInput() const;
    cSocket::eSocketType GetSocketType() const;
    bool Polarity() const;
    bool PhantomPower() const;
    bool HasPreamp() const;
    bool HasPolarity() const;
    bool HasSRC() const;
    bool HasSRCBypass() const;
    bool IsSurfaceDigitalOut() const;
    bool HasSafe() const;
    bool Exists() const;
    bool OtherTypeFitted() const;
    cSocket::eStrondSlotType GetSlotType() const;
    bool IsVodAzuvLocalSocket() const;
    bool IsSurfaceLocalAnalogueSocket() const;
    bool IsSurfaceLocalDigitalSocket() const;
    bool IsIOPortSocket() const;
    bool IsVJOutputSocket() const;
    bool IsStrondSocket() const;
    bool IsDanteSocket() const;
    bool IsVirtualSoundCheckSocket() const;
    bool SocketOutOfRange() const;
    bool VJStereoLink() const;
    bool virtualInputActive() const;
    QString VirtualAssignmentDescription() const;
    QString VirtualOutputSource() const;
    bool virtualRecordSendActive() const;

    // The description of the connector as a patch source or target: its
    // own name where the mode gives it no rack socket.
    QString GetSendPointDescription() const;
    QString GetReceivePointDescription() const;

    // True unless the followed socket sits somewhere other than the real key.
    bool IsConsistent() const;
    QString GetConsistentUniqueName() const;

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
    void IsDanteSocketChanged(bool isDante);
    void SocketOutOfRangeChanged(bool outOfRange);
    void virtualInputActiveChanged();
    void virtualSourceChanged(QString virtualSource);
    void virtualRecordSendActiveChanged(bool virtualRecordSendActive);

public slots:
    // Re-targets the proxy under a new connection mode.
    void TopologyChanged(eZorvaneConnection mode);
    void UpdateAssignmentsDescription();
    void SetSocketType(cSocket::eSocketType SocketType);
    void setPolarity(bool Polarity);
    void setPhantomPower(bool PhantomPower);
    void setExists(bool exists);
    void setOtherTypeFitted(bool otherTypeFitted);
    void setSlotType(cSocket::eStrondSlotType slotType);
    void setSocketOutOfRange(bool outOfRange);
    void setVJStereoLink(bool stereoLink);
    void setVirtualRecordSendActive(bool VirtualRecordSendActive);

private:
    void Follow(cSocket *socket);
    void AnnounceAll();
    // The socket whose patch points describe the connector, or null.
    const cSocket *DescribedSocket() const;

    eZorvaneConnection mMode;
    ProxySocketKey mProxyKey;
    RealSocketKey mRealKey;
    cSocketManager *mSockets;
    QString mAssignmentsDescription;
    cSocket *mRealSocket = nullptr;
    cSocket *mOwnSocket = nullptr;
    std::vector<QMetaObject::Connection> mForwards;
};
