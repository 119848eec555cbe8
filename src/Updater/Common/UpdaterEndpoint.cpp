#include "Updater/Common/UpdaterEndpoint.h"

#include "JTNet/QT/UnitDiscoveryNetwork.h"

#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>

const char *const cUpdaterEndpoint::DEFAULT_HOME_FOLDER = "/home/qvt/";

namespace UpdaterEndpointDetail
{
std::atomic<quint16> gMessagePort{cUpdaterEndpoint::DEFAULT_MESSAGE_PORT};
std::atomic<quint16> gHttpPort{cUpdaterEndpoint::DEFAULT_HTTP_PORT};
QMutex gHomeMutex;
QString &Home()
{
    static QString home = QString::fromLatin1(cUpdaterEndpoint::DEFAULT_HOME_FOLDER);
    return home;
}
} // namespace UpdaterEndpointDetail

quint16 cUpdaterEndpoint::MessagePort() { return UpdaterEndpointDetail::gMessagePort.load(); }
quint16 cUpdaterEndpoint::HttpPort() { return UpdaterEndpointDetail::gHttpPort.load(); }

QString cUpdaterEndpoint::HomeFolder()
{
    QMutexLocker lock(&UpdaterEndpointDetail::gHomeMutex);
    return UpdaterEndpointDetail::Home();
}

QString cUpdaterEndpoint::HomePath(const char *fileName) { return HomeFolder() + QString::fromLatin1(fileName); }

void cUpdaterEndpoint::SetMessagePort(quint16 port) { UpdaterEndpointDetail::gMessagePort = port; }
void cUpdaterEndpoint::SetHttpPort(quint16 port) { UpdaterEndpointDetail::gHttpPort = port; }

void cUpdaterEndpoint::SetHomeFolder(const QString &folder)
{
    QMutexLocker lock(&UpdaterEndpointDetail::gHomeMutex);
    UpdaterEndpointDetail::Home() = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void cUpdaterEndpoint::RestoreDefaults()
{
    SetMessagePort(DEFAULT_MESSAGE_PORT);
    SetHttpPort(DEFAULT_HTTP_PORT);
    SetHomeFolder(QString::fromLatin1(DEFAULT_HOME_FOLDER));
}

bool cUpdaterEndpoint::MayReach(const QHostAddress &address)
{
    return ::MayReach(address);
}
