/*
 * Joins the local identification object to the rack's through two queued links and turns what the
 * listener hears into Qt signals. Messages arrive in EntrypointMessage, which tells the first from
 * later ones by one flag, and the derived classes choose the signal to emit. Later changes then
 * cross to the GUI thread through a queued connection and reach the manager.
 */
#include "QVTEditor/RemoteConnection/ConfigurationRemoteConnection.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QVTEditor/RemoteConnection/RemoteLinkCommand.h"

namespace ConfigurationRemoteConnectionDetail
{
const char *const IDENTIFICATION_NAME = IdentificationProtocol::RACK_IDENTIFICATION_NAME;
constexpr UBYTE SYNC_ON = 255;
} // namespace ConfigurationRemoteConnectionDetail

cConfigurationRemoteConnectionBase::cConfigurationRemoteConnectionBase(const char *name,
                                                                       UWORD identificationParameter)
    : QObject(nullptr)
    , cNetObject(name, 1)
    , mParameter(identificationParameter)
{
}

cConfigurationRemoteConnectionBase::~cConfigurationRemoteConnectionBase() = default;

void cConfigurationRemoteConnectionBase::SetRemoteHost(const std::string &host, bool localIsMaster)
{
    mRemoteHost = host;
    mLocalIsMaster = localIsMaster;
    CreateAssignments();
}

void cConfigurationRemoteConnectionBase::CreateAssignments()
{
    using namespace ConfigurationRemoteConnectionDetail;
    // For a host "rack1" this gives "rack1/ZK Box Identification"; the local object has the same
    // name without the host.
    const std::string remoteName = mRemoteHost + "/" + IDENTIFICATION_NAME;

    sRemoteLink listener;
    listener.mSource = IDENTIFICATION_NAME;
    listener.mSourceParameter = mParameter;
    listener.mDestination = GetName();
    listener.mDestinationParameter = P_LISTENER;
    QueueRemoteLink(listener, false);

    // Both names keep up to 127 characters: a remote destination cut
    // shorter would be an object the builder never finds.
    sRemoteLink configuration;
    // Master decides the direction: the rack is the source when the editor follows, and the
    // destination when the editor leads. The parameter is the same at both ends.
    configuration.mSource = mLocalIsMaster ? IDENTIFICATION_NAME : remoteName;
    configuration.mSourceParameter = mParameter;
    configuration.mDestination = mLocalIsMaster ? remoteName : IDENTIFICATION_NAME;
    configuration.mDestinationParameter = mParameter;
    configuration.mSync = SYNC_ON;
    QueueRemoteLink(configuration, true);

    if (mLocalIsMaster)
    {
        // Set before the signal, so a receiver that asks IsSynchronised gets true. The first
        // message heard afterwards then counts as a change.
        mSynchronised = true;
        EmitInitialSynchronised();
    }
}

void cConfigurationRemoteConnectionBase::EntrypointMessage(cJTNetMessage &message)
{
    // Anything not meant for the listener parameter belongs to the base class and must still reach
    // it.
    if (message.mMethod != P_LISTENER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Nothing here sets the flag back, so after a second SetRemoteHost the next message is
    // reported as a change.
    if (!mSynchronised)
    {
        mSynchronised = true;
        EmitInitialSynchronised();
    }
    else
    {
        EmitConfigurationChanged();
    }
}

cMixerConfigurationRemoteConnection::cMixerConfigurationRemoteConnection()
    : cConfigurationRemoteConnectionBase(OBJECT_NAME, IDENTIFICATION_PARAMETER)
{
    // Queued because the signal is emitted on the dispatch thread, while the manager must be
    // called on the GUI thread.
    connect(this, &cMixerConfigurationRemoteConnection::MixerConfigurationChanged, this,
            &cMixerConfigurationRemoteConnection::MixerConfigurationChangedSlot, Qt::QueuedConnection);
}

void cMixerConfigurationRemoteConnection::MixerConfigurationChangedSlot()
{
    // The QPointer turns null when the manager is deleted, so a call still in the queue then does
    // nothing.
    if (mManager)
        mManager->MixerConfigurationChanged();
}

cInputConfigurationRemoteConnection::cInputConfigurationRemoteConnection()
    : cConfigurationRemoteConnectionBase(OBJECT_NAME, IDENTIFICATION_PARAMETER)
{
    connect(this, &cInputConfigurationRemoteConnection::InputConfigurationChanged, this,
            &cInputConfigurationRemoteConnection::InputConfigurationChangedSlot, Qt::QueuedConnection);
}

void cInputConfigurationRemoteConnection::InputConfigurationChangedSlot()
{
    if (mManager)
        mManager->InputConfigurationChanged();
}
