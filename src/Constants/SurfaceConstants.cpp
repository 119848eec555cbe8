#include "Constants/SurfaceConstants.h"

const QString sSurfaceIdentificationConstants::ADDRESS_STRING = QStringLiteral("address");
const QString sSurfaceIdentificationConstants::NETMASK_STRING = QStringLiteral("netmask");
const QString sSurfaceIdentificationConstants::GATEWAY_STRING = QStringLiteral("gateway");
const QString sSurfaceIdentificationConstants::STATIC_STRING = QStringLiteral("static");
const QString sSurfaceIdentificationConstants::DHCP_STRING = QStringLiteral("dhcp");
const QString sSurfaceIdentificationConstants::SURFACE_IDENT_OFFLINE_STRING = QStringLiteral("offline");
const QString sSurfaceIdentificationConstants::SURFACE_IDENT_OFF_STRING = QStringLiteral("off");
const QString sSurfaceIdentificationConstants::OFFLINE_MIX_RACK_HOST = QStringLiteral("127.0.0.1");

const QString ARCHIVE_SUFFIX_TAR = QStringLiteral("tar");
const QString ARCHIVE_SUFFIX_SEPARATOR = QStringLiteral(".");
const QString ARCHIVE_SUFFIX_BZIP2 = QStringLiteral("bz2");
const QString ARCHIVE_SUFFIX_GZIP = QStringLiteral("gz");

QString GetCompleteArchiveSuffix(int compressionType)
{
    switch (compressionType)
    {
    case 0:
        return ARCHIVE_SUFFIX_TAR;
    case 1:
        return ARCHIVE_SUFFIX_TAR + ARCHIVE_SUFFIX_SEPARATOR + ARCHIVE_SUFFIX_BZIP2;
    case 2:
        return ARCHIVE_SUFFIX_TAR + ARCHIVE_SUFFIX_SEPARATOR + ARCHIVE_SUFFIX_GZIP;
    default:
        return QString();
    }
}
