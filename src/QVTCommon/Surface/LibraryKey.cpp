/*
 * Answers questions about library types and objects from two tables indexed by the enum values.
 * Row guards the type table and traces an unknown type, so the alias and object lookups fall back
 * to a default instead of reading past the end. The block index of an object is its position in
 * its type's list. The two version-1 word functions read the same rows in opposite directions and
 * report nothing when they find no match.
 */
#include "QVTCommon/Surface/LibraryKey.h"

#include "JTNet/Core/Trace.h"

namespace LibraryKeyDetail
{
struct sTypeRow
{
    const char *mAlias;
    const char *mLegacyWord; // empty: no version-1 form
    // The order is part of the data: GetLibraryObjectIndex returns the position in this list as
    // the block index, so reordering a list renumbers its blocks.
    QList<eLibraryObject> mObjects;
};

const QList<sTypeRow> &TypeRows()
{
    // Row n must describe type value n, because callers index with the enum and check it only
    // against LIBRARY_TYPE_COUNT. A new type therefore needs its row at the same position. The
    // list is built once, on the first call.
    static const QList<sTypeRow> rows = {
        {"Invalid", "", {}},
        {"Gate", "GATE", {LIBRARY_OBJECT_GATE, LIBRARY_OBJECT_GATE_SIDECHAIN}},
        {"Comp", "COMP", {LIBRARY_OBJECT_COMPRESSOR}},
        {"PEQ", "ChannelPEQ", {LIBRARY_OBJECT_CHANNEL_PEQ}},
        {"NEQ", "GEQ", {LIBRARY_OBJECT_NEQ}},
        {"FX", "FX", {LIBRARY_OBJECT_FX_UNIT}},
        {"FX PEQ", "FXUnitPEQ", {LIBRARY_OBJECT_FX_UNIT_PEQ}},
        {"Input", "Input",
         {LIBRARY_OBJECT_TRIM, LIBRARY_OBJECT_HPF, LIBRARY_OBJECT_LPF, LIBRARY_OBJECT_GATE,
          LIBRARY_OBJECT_GATE_SIDECHAIN, LIBRARY_OBJECT_CHANNEL_PEQ, LIBRARY_OBJECT_COMPRESSOR, LIBRARY_OBJECT_DELAY,
          LIBRARY_OBJECT_PREAMP, LIBRARY_OBJECT_STEREO_IMAGE, LIBRARY_OBJECT_PREAMP_MODEL}},
        {"Mix", "Mix",
         {LIBRARY_OBJECT_TRIM, LIBRARY_OBJECT_CHANNEL_PEQ, LIBRARY_OBJECT_COMPRESSOR, LIBRARY_OBJECT_NEQ,
          LIBRARY_OBJECT_DELAY, LIBRARY_OBJECT_PREAMP}},
        {"Preamp Model", "", {LIBRARY_OBJECT_PREAMP_MODEL}},
        {"Ballistics", "", {LIBRARY_OBJECT_METERING_BALLISTICS}},
        {"Kiv6", "", {LIBRARY_OBJECT_KIV6}},
        {"I/O", "", {LIBRARY_OBJECT_PATCHING}},
        {"RTA", "", {LIBRARY_OBJECT_STAGEBOX_RTA, LIBRARY_OBJECT_SURFACE_RTA}},
    };
    return rows;
}

// Indexed by object value, so the order must follow eLibraryObject. A new object without a text
// here would leave a null pointer at the end of the array.
const char *const OBJECT_DESCRIPTIONS[LIBRARY_OBJECT_COUNT] = {
    "Library Object Trim",          "Library Object HPF",
    "Library Object LPF",           "Library Object Gate",
    "Library Object Gate Sidechain", "Library Object Channel PEQ",
    "Library Object Compressor",    "Library Object Delay",
    "Library Object Preamp",        "Library Object NEQ",
    "Library Object FX Unit",       "Library Object FX Unit PEQ",
    "Library Object Stereo Image",  "Library Object Preamp Model",
    "Library Object Metering Ballistics", "Library Object Kiv6",
    "Library Object Patching",      "Library Object Stagebox RTA",
    "Library Object Surface RTA"};

// The row of a known type; null, with the trace, for any other.
const sTypeRow *Row(eLibraryType type)
{
    if (type >= 0 && type < LIBRARY_TYPE_COUNT)
        return &TypeRows()[type];
    ERR_TRACE("Unhandled LibraryType: %d", int(type));
    return nullptr;
}
} // namespace LibraryKeyDetail

bool sLibraryKey::IsValid() const
{
    // A default-built key supplies the comparison values, so they stay defined in one place. A key
    // named "InvalidLibrary" in the user location still counts as valid.
    const sLibraryKey invalid;
    return !(mName == invalid.mName && mLocation == invalid.mLocation && mType == invalid.mType);
}

QString sLibraryKey::LocationDescription(eLibraryLocation location)
{
    switch (location)
    {
    case LIBRARY_LOCATION_FACTORY: return QStringLiteral("Factory");
    case LIBRARY_LOCATION_USER: return QStringLiteral("User");
    case LIBRARY_LOCATION_USB: return QStringLiteral("USB");
    default: return QStringLiteral("Invalid");
    }
}

QString sLibraryKey::Description() const
{
    return QStringLiteral("%1: Lib:\"%2\" -- T:\"%3\"").arg(LocationDescription(mLocation), mName, GetTypeAlias(false));
}

bool sLibraryKey::CaseInsensitiveLibraryCompare(const sLibraryKey &a, const sLibraryKey &b)
{
    // Names that differ only in case, such as "Vocal" and "VOCAL", are equal here, so neither
    // orders before the other.
    return a.mName.toLower() < b.mName.toLower();
}

QString sLibraryKey::GetTypeAlias(eLibraryType type, bool shortForm)
{
    if (type == LIBRARY_TYPE_PREAMP_MODEL && shortForm)
        return QStringLiteral("PreModel");
    const LibraryKeyDetail::sTypeRow *row = LibraryKeyDetail::Row(type);
    return row != nullptr ? QString::fromLatin1(row->mAlias) : QStringLiteral("Invalid");
}

QList<eLibraryObject> sLibraryKey::GetLibraryObjects(eLibraryType type)
{
    const LibraryKeyDetail::sTypeRow *row = LibraryKeyDetail::Row(type);
    return row != nullptr ? row->mObjects : QList<eLibraryObject>();
}

UBYTE sLibraryKey::GetLibraryObjectIndex(eLibraryType type, eLibraryObject object)
{
    // The same object can have different indexes: the compressor is 6 in an Input library but 2 in
    // a Mix library. An unknown type gives an empty list, so it leaves two traces and 255.
    const int index = GetLibraryObjects(type).indexOf(object);
    if (index >= 0)
        return UBYTE(index);
    ERR_TRACE("eLibraryObject %d not found for eLibraryType %d", int(object), int(type));
    return 255;
}

QString sLibraryKey::GetLibraryObjectDescription(eLibraryObject object)
{
    if (object >= 0 && object < LIBRARY_OBJECT_COUNT)
        return QString::fromLatin1(LibraryKeyDetail::OBJECT_DESCRIPTIONS[object]);
    ERR_TRACE("Unhandled LibraryObject: %d", int(object));
    return QStringLiteral("InvalidObject");
}

QString sLibraryKey::GetLegacyWord(eLibraryType type)
{
    // Checks the range itself instead of calling Row, so an unknown type gives an empty word
    // without a trace.
    if (type < 0 || type >= LIBRARY_TYPE_COUNT)
        return QString();
    return QString::fromLatin1(LibraryKeyDetail::TypeRows()[type].mLegacyWord);
}

eLibraryType sLibraryKey::TypeFromLegacyWord(const QString &word)
{
    // Without this test an empty word would match the first type that has no version-1 form.
    if (word.isEmpty())
        return LIBRARY_INVALID_TYPE;
    for (int type = 1; type < LIBRARY_TYPE_COUNT; ++type)
        if (word == QLatin1String(LibraryKeyDetail::TypeRows()[type].mLegacyWord))
            return eLibraryType(type);
    return LIBRARY_INVALID_TYPE;
}
