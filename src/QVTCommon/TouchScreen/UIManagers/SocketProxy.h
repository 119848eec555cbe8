// The user interface's view of one connector position (a socket proxy).
// A control surface can carry its connectors to the rack over its Zorvane
// link, where they become channels of one of the rack's link ports. The
// proxy keeps the position (its proxy key), maps it through the current
// connection mode onto the key of the socket that really carries the audio,
// follows that socket and forwards its signals, so that the I/O screens and
// QML show a surface connector as the connector it is while patch state
// comes from the rack side. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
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

class cSocketProxy : public cSocketInterface
{
    Q_OBJECT
public:
    using ProxySocketKey = sSocketKey<cSocketProxy>;
    using RealSocketKey = sSocketKey<cSocket>;

    // The parameter of a preamp object that carries the pad.
    static constexpr UWORD M_SOCKET_PREAMP_PAD = 0x1004;

    Q_PROPERTY(QString Name READ GetName CONSTANT)
    Q_PROPERTY(bool AssignedInvalid READ GetAssignedInvalid NOTIFY AssignedInvalidChanged)
    Q_PROPERTY(cSocket::eSocketType SocketType READ GetSocketType WRITE SetSocketType NOTIFY SocketTypeChanged)
    Q_PROPERTY(bool HasSafe READ HasSafe CONSTANT)
    Q_PROPERTY(cSocket::eStrondSlotType SlotType READ GetSlotType WRITE setSlotType NOTIFY SlotTypeChanged)
    Q_PROPERTY(bool IsDanteSocket READ IsDanteSocket NOTIFY IsDanteSocketChanged)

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
    int GetSocketIndex() const override { return mProxyKey.mIndex; }
    bool Assigned() const override;
    const QString &GetAssignmentsDescription() const override { return mAssignmentsDescription; }
    bool GetAssignedInvalid() const;
    bool IsInput() const override;
    cSocket::eSocketType GetSocketType() const;
    bool Polarity() const override;
    bool PhantomPower() const override;
    bool HasPreamp() const override;
    bool HasPolarity() const override;
    bool HasSRC() const override;
    bool HasSRCBypass() const override;
    bool IsSurfaceDigitalOut() const override;
    bool HasSafe() const;
    bool Exists() const override;
    bool OtherTypeFitted() const override;
    cSocket::eStrondSlotType GetSlotType() const;
    bool IsVodAzuvLocalSocket() const override;
    bool IsSurfaceLocalAnalogueSocket() const override;
    bool IsSurfaceLocalDigitalSocket() const override;
    bool IsIOPortSocket() const override;
    bool IsVJOutputSocket() const override;
    bool IsStrondSocket() const override;
    bool IsDanteSocket() const;
    bool IsVirtualSoundCheckSocket() const override;
    bool SocketOutOfRange() const override;
    bool VJStereoLink() const override;
    bool virtualInputActive() const override;
    QString VirtualAssignmentDescription() const override;
    QString VirtualOutputSource() const override;
    bool virtualRecordSendActive() const override;

    // The description of the connector as a patch source or target: that
    // of its patch point, its own name where the mode gives it no rack
    // socket.
    QString GetSendPointDescription() const;
    QString GetReceivePointDescription() const;

    // Appends the task that feeds this output connector from `source`;
    // nothing for an input, a position that reaches no rack socket, or
    // without a point manager. The caller runs the list in one go.
    void AddSetOutputSourceTask(cAudioSendPoint *source,
                                QList<cAudioSendReceivePointManager::sASRPMTask> &tasks) const;

    // True unless the followed socket sits somewhere other than the real key.
    bool IsConsistent() const;
    QString GetConsistentUniqueName() const;

signals:
    void AssignedInvalidChanged(bool assignedInvalid);
    void HasDeluxePreampChanged();
    void SocketTypeChanged();
    void SlotTypeChanged(cSocket::eStrondSlotType slotType);
    void IsDanteSocketChanged(bool isDante);

public:
    // From the followed socket's destructor.
    void RealSocketDestroyed(cSocket *socket);

public slots:
    // Re-targets the proxy under a new connection mode.
    void TopologyChanged(eZorvaneConnection mode);
    void UpdateAssignmentsDescription();
    void SetSocketType(cSocket::eSocketType SocketType);
    void setPolarity(bool Polarity) override;
    void setPhantomPower(bool PhantomPower) override;
    void setExists(bool exists) override;
    void setOtherTypeFitted(bool otherTypeFitted) override;
    void setSlotType(cSocket::eStrondSlotType slotType);
    void setSocketOutOfRange(bool outOfRange) override;
    void setVJStereoLink(bool stereoLink) override;
    void setVirtualRecordSendActive(bool VirtualRecordSendActive) override;

private:
    void Follow(cSocket *socket);
    void AnnounceAll();
    // Where the mode gives the position no rack socket (no link, a daisy
    // chain, an unusable location, an invalid mode) the connector is
    // described by its own name.
    bool IsDescribedByName() const;
    // Otherwise: the rack socket itself, or the one carrying a surface
    // connector; null when none is followed.
    const cSocket *DescribedSocket() const;

    eZorvaneConnection mMode;
    ProxySocketKey mProxyKey;
    RealSocketKey mRealKey;
    cSocketManager *mSockets;
    QString mAssignmentsDescription;
    cSocket *mRealSocket = nullptr;
    cSocket *mOwnSocket = nullptr;
};
