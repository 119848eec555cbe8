// Keywords of the surface's network settings and offline-mode files, archive
// file suffixes.
#pragma once

#include <QString>

// Class constants of the surface identification object, which takes them by
// deriving from this record. Matched case-sensitively.
struct sSurfaceIdentificationConstants
{
    static const QString ADDRESS_STRING;
    static const QString NETMASK_STRING;
    static const QString GATEWAY_STRING;
    static const QString STATIC_STRING;
    static const QString DHCP_STRING;
    static const QString SURFACE_IDENT_OFFLINE_STRING;
    static const QString SURFACE_IDENT_OFF_STRING;
    // The rack's host name while the surface works offline.
    static const QString OFFLINE_MIX_RACK_HOST;
};

extern const QString ARCHIVE_SUFFIX_TAR;
extern const QString ARCHIVE_SUFFIX_SEPARATOR;
extern const QString ARCHIVE_SUFFIX_BZIP2;
extern const QString ARCHIVE_SUFFIX_GZIP;

// "tar", "tar.bz2" or "tar.gz" for compression types 0, 1 and 2; empty for
// any other type.
QString GetCompleteArchiveSuffix(int compressionType);

