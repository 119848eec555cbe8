// What classifies and names a processing library: where it is kept
// (eLibraryLocation), what it holds (eLibraryType, which fixes the ordered
// list of processing objects it has one data block for) and the kinds of
// those objects (eLibraryObject); sLibraryKey names one library by name,
// location and type. Plain values; no locking.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QList>
#include <QString>

// One byte in messages.
enum eLibraryLocation : int
{
    LIBRARY_LOCATION_FACTORY = 0,
    LIBRARY_LOCATION_USER = 1,
    LIBRARY_LOCATION_USB = 2,
    LIBRARY_LOCATION_INVALID = 3 // the invalid key's; no store
};

// One byte in messages, hexadecimal in files.
enum eLibraryObject : int
{
    LIBRARY_OBJECT_TRIM = 0,
    LIBRARY_OBJECT_HPF = 1,
    LIBRARY_OBJECT_LPF = 2,
    LIBRARY_OBJECT_GATE = 3,
    LIBRARY_OBJECT_GATE_SIDECHAIN = 4,
    LIBRARY_OBJECT_CHANNEL_PEQ = 5,
    LIBRARY_OBJECT_COMPRESSOR = 6,
    LIBRARY_OBJECT_DELAY = 7,
    LIBRARY_OBJECT_PREAMP = 8,
    LIBRARY_OBJECT_NEQ = 9,
    LIBRARY_OBJECT_FX_UNIT = 10,
    LIBRARY_OBJECT_FX_UNIT_PEQ = 11,
    LIBRARY_OBJECT_STEREO_IMAGE = 12,
    LIBRARY_OBJECT_PREAMP_MODEL = 13,
    LIBRARY_OBJECT_METERING_BALLISTICS = 14,
    LIBRARY_OBJECT_KIV6 = 15,
    LIBRARY_OBJECT_PATCHING = 16,
    LIBRARY_OBJECT_STAGEBOX_RTA = 17,
    LIBRARY_OBJECT_SURFACE_RTA = 18,
    LIBRARY_OBJECT_COUNT
};

// One byte in messages, hexadecimal in files.
enum eLibraryType : int
{
    LIBRARY_INVALID_TYPE = 0,
    LIBRARY_TYPE_GATE = 1,
    LIBRARY_TYPE_COMP = 2,
    LIBRARY_TYPE_PEQ = 3,
    LIBRARY_TYPE_NEQ = 4,
    LIBRARY_TYPE_FX = 5,
    LIBRARY_TYPE_FX_PEQ = 6,
    LIBRARY_TYPE_INPUT = 7,
    LIBRARY_TYPE_MIX = 8,
    LIBRARY_TYPE_PREAMP_MODEL = 9,
    LIBRARY_TYPE_BALLISTICS = 10,
    LIBRARY_TYPE_KIV6 = 11,
    LIBRARY_TYPE_IO = 12,
    LIBRARY_TYPE_RTA = 13,
    LIBRARY_TYPE_COUNT
};

struct sLibraryKey
{
    // The invalid key: "InvalidLibrary", location 3, type 0.
    sLibraryKey() = default;
    sLibraryKey(const QString &name, eLibraryLocation location, eLibraryType type)
        : mName(name), mLocation(location), mType(type)
    {
    }

    // False only when all three fields are the invalid key's.
    bool IsValid() const;
    // Name (case-sensitive), location and type.
    bool operator==(const sLibraryKey &other) const
    {
        return mName == other.mName && mLocation == other.mLocation && mType == other.mType;
    }
    bool operator!=(const sLibraryKey &other) const { return !(*this == other); }

    // "<location>: Lib:"<name>" -- T:"<long alias>"".
    QString Description() const;
    // "Factory", "User", "USB", or "Invalid" for any other value.
    static QString LocationDescription(eLibraryLocation location);

    // Whether a's name, in lower case, orders before b's; sorts library lists.
    static bool CaseInsensitiveLibraryCompare(const sLibraryKey &a, const sLibraryKey &b);

    // The type's display alias; only type 9 has a short form ("PreModel").
    // Unknown types give "Invalid" with a trace.
    static QString GetTypeAlias(eLibraryType type, bool shortForm);
    QString GetTypeAlias(bool shortForm) const { return GetTypeAlias(mType, shortForm); }
    // The type's objects in block order; empty (with a trace for types
    // above 13) when it has none.
    static QList<eLibraryObject> GetLibraryObjects(eLibraryType type);
    QList<eLibraryObject> GetLibraryObjects() const { return GetLibraryObjects(mType); }
    // The object's block index in the type, or 255 with a trace when the
    // type has no such object.
    static UBYTE GetLibraryObjectIndex(eLibraryType type, eLibraryObject object);
    UBYTE GetLibraryObjectIndex(eLibraryObject object) const { return GetLibraryObjectIndex(mType, object); }
    // "Library Object ...", or "InvalidObject" with a trace.
    static QString GetLibraryObjectDescription(eLibraryObject object);
    // The type's name in version-1 library files ("GATE", "COMP", ...);
    // empty for types that have none.
    static QString GetLegacyWord(eLibraryType type);
    // The type of a version-1 word, compared exactly; LIBRARY_INVALID_TYPE
    // for any other word.
    static eLibraryType TypeFromLegacyWord(const QString &word);

    QString mName = QStringLiteral("InvalidLibrary");
    eLibraryLocation mLocation = LIBRARY_LOCATION_INVALID;
    eLibraryType mType = LIBRARY_INVALID_TYPE;
};
