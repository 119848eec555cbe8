// The two objects that keep the editor's mixer and input configurations in
// step with the connected rack's for the whole connection:
// "Mixer Configuration Remote Connection" (parameter 0x1002 of
// "ZK Box Identification") and "Input Configuration Remote Connection"
// (0x1003). Each joins the local identification's parameter to the unit's,
// both ways with sync in the direction local-is-master gives, and listens to
// the local parameter: the first time it hears (or at once, when the editor
// is master) the initial configuration is synchronised; every later time the
// configuration has changed, which the remote connection manager hears on
// the GUI thread.
//
// Threads: SetRemoteHost on the GUI thread; messages on the dispatch thread.
// Create and delete on the GUI thread under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"

#include <QObject>
#include <QPointer>
#include <string>

class cRemoteConnectionManager;

class cConfigurationRemoteConnectionBase : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD P_LISTENER = 0x1000;

    ~cConfigurationRemoteConnectionBase() override;
    cConfigurationRemoteConnectionBase(const cConfigurationRemoteConnectionBase &) = delete;
    cConfigurationRemoteConnectionBase &operator=(const cConfigurationRemoteConnectionBase &) = delete;

    // Stores the rack's host (without "/") and the direction, then queues
    // the links. With local-is-master the initial-synchronised signal comes
    // before this returns.
    void SetRemoteHost(const std::string &host, bool localIsMaster);
    void CreateAssignments();

    void EntrypointMessage(cJTNetMessage &message) override;

    // The manager told of each later change (GUI thread); may be null.
    void SetRemoteConnectionManager(cRemoteConnectionManager *manager) { mManager = manager; }

    bool IsSynchronised() const { return mSynchronised; }
    UWORD GetIdentificationParameter() const { return mParameter; }
    const std::string &GetRemoteHost() const { return mRemoteHost; }

protected:
    cConfigurationRemoteConnectionBase(const char *name, UWORD identificationParameter);

    virtual void EmitInitialSynchronised() = 0;
    virtual void EmitConfigurationChanged() = 0;

    QPointer<cRemoteConnectionManager> mManager;

private:
    const UWORD mParameter;
    std::string mRemoteHost;
    bool mLocalIsMaster = false;
    bool mSynchronised = false;
};

class cMixerConfigurationRemoteConnection : public cConfigurationRemoteConnectionBase
{
    Q_OBJECT
public:
    static constexpr const char *OBJECT_NAME = "Mixer Configuration Remote Connection";
    static constexpr UWORD IDENTIFICATION_PARAMETER = IdentificationProtocol::P_RACK_MIXER_CONFIGURATION;

    cMixerConfigurationRemoteConnection();

signals:
    void InitialMixerConfigurationSynchronised();
    void MixerConfigurationChanged();

public slots:
    void MixerConfigurationChangedSlot();

protected:
    void EmitInitialSynchronised() override { emit InitialMixerConfigurationSynchronised(); }
    void EmitConfigurationChanged() override { emit MixerConfigurationChanged(); }
};

class cInputConfigurationRemoteConnection : public cConfigurationRemoteConnectionBase
{
    Q_OBJECT
public:
    static constexpr const char *OBJECT_NAME = "Input Configuration Remote Connection";
    static constexpr UWORD IDENTIFICATION_PARAMETER = IdentificationProtocol::P_RACK_INPUT_CONFIGURATION;

    cInputConfigurationRemoteConnection();

signals:
    void InitialInputConfigurationSynchronised();
    void InputConfigurationChanged();

public slots:
    void InputConfigurationChangedSlot();

protected:
    void EmitInitialSynchronised() override { emit InitialInputConfigurationSynchronised(); }
    void EmitConfigurationChanged() override { emit InputConfigurationChanged(); }
};
