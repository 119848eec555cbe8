/*
 * Compares, copies and converts the stereo flags of the input pairs, held as one byte per pair.
 * The message form is the bare bytes in pair order, while the text form puts a version line before
 * them. Both structs size their array by the same constant, which the raw memory copies between
 * them rely on.
 */
#include "QVTCommon/InputConfigurationSettings.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

#include <QTextStream>
#include <cstring>

bool sInputConfigurationSettings::operator==(const sInputConfigurationSettings &other) const
{
    // Compares bytes, not truth values: a pair holding 2 differs from one holding 1.
    return memcmp(mStereo, other.mStereo, sizeof(mStereo)) == 0;
}

UWORD sInputConfigurationSettings::PackJTNetMessage(cJTNetMessage &message, UWORD offset) const
{
    for (int i = 0; i < NUMBER_OF_INPUT_PAIRS; ++i)
        message.SetDataBufferUBYTE(mStereo[i], offset + i);
    // The result is the offset for whatever follows in the payload: packed at 5, the next field
    // starts at 69.
    return UWORD(offset + NUMBER_OF_INPUT_PAIRS);
}

UWORD sInputConfigurationSettings::UnpackJTNetMessage(const cJTNetMessage &message, UWORD offset)
{
    for (int i = 0; i < NUMBER_OF_INPUT_PAIRS; ++i)
        mStereo[i] = message.GetDataBufferUBYTE(offset + i);
    return UWORD(offset + NUMBER_OF_INPUT_PAIRS);
}

sIPStereoConfigurationData &sIPStereoConfigurationData::operator=(const sIPStereoConfigurationData &other)
{
    // memcpy must not be given overlapping memory, so self-assignment is skipped.
    if (this != &other)
        memcpy(mStereo, other.mStereo, sizeof(mStereo));
    return *this;
}

sIPStereoConfigurationData &sIPStereoConfigurationData::operator=(const sInputConfigurationSettings &settings)
{
    memcpy(mStereo, settings.mStereo, sizeof(mStereo));
    return *this;
}

bool sIPStereoConfigurationData::operator!=(const sIPStereoConfigurationData &other) const
{
    return memcmp(mStereo, other.mStereo, sizeof(mStereo)) != 0;
}

QTextStream &operator<<(QTextStream &stream, const sInputConfigurationSettings &settings)
{
    stream << sInputConfigurationSettings::TEXT_VERSION << Qt::endl;
    for (int i = 0; i < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS; ++i)
        stream << int(settings.mStereo[i]) << Qt::endl;
    return stream;
}

QTextStream &operator>>(QTextStream &stream, sInputConfigurationSettings &settings)
{
    // An empty or non-numeric line converts to 0, which fails the version test below.
    const int version = stream.readLine().toInt();
    if (version != sInputConfigurationSettings::TEXT_VERSION)
    {
        ERR_TRACE("Invalid Version Number");
        return stream;
    }
    // Reads a fixed number of lines, so a text that ends early sets the remaining pairs to mono.
    // The cast keeps the low 8 bits: 257 would be stored as 1.
    for (int i = 0; i < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS; ++i)
        settings.mStereo[i] = UBYTE(stream.readLine().toInt());
    return stream;
}
