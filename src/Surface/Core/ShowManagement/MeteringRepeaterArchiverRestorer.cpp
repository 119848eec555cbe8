/*
 * Converts a binary status reply into one line of separated decimal numbers for the show, and such
 * a line back into a binary status for the target. The first value takes one byte and the later
 * ones two bytes each, and both directions must keep to that layout. When there is no file to
 * restore, the target is told to load its defaults instead.
 */
#include "Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"

#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"

#include <QStringList>
#include <QTextStream>

cMeteringRepeaterArchiverRestorer::cMeteringRepeaterArchiverRestorer()
    : cStatusTextArchiverRestorer({"Metering Repeater Archive Restorer", "cMeteringRepeaterArchiverRestorer",
                                   QString::fromLatin1(RTAControlProtocol::METERING_REPEATER_NAME),
                                   SHOW_SUBFOLDER_METERING_REPEATER, METERING_REPEATER_FILE_NAME, true,
                                   "Could not open file %s"})
{
}

bool cMeteringRepeaterArchiverRestorer::FormatStatus(const cJTNetMessage &reply, QString &line)
{
    // Checked first, so the fixed offsets below stay inside the reply; on failure the line is left
    // untouched.
    if (reply.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("Metering repeater status of %d bytes not stored", int(reply.GetLength()));
        return false;
    }
    line = QString::number(reply.GetDataBufferUBYTE(0)) + QLatin1Char(DATA_SEPERATOR);
    for (int offset = 1; offset < STATUS_LENGTH; offset += 2)
        line += QString::number(reply.GetDataBufferUWORD(offset)) + QLatin1Char(DATA_SEPERATOR);
    return true;
}

void cMeteringRepeaterArchiverRestorer::SetStatus(QTextStream &stream)
{
    const QStringList pieces = stream.readLine().split(QLatin1Char(DATA_SEPERATOR), Qt::KeepEmptyParts);
    // The stored line ends with a separator, which yields one extra empty piece, so the test is
    // for too few pieces and not for an exact number.
    if (pieces.size() < NUMBER_OF_VALUES)
    {
        ERR_TRACE("Datalist is missing Data - number of items = %d", int(pieces.size()));
        return;
    }
    QByteArray status(STATUS_LENGTH, '\0');
    status[0] = char(UBYTE(pieces.at(0).toUInt()));
    for (int i = 1; i < NUMBER_OF_VALUES; ++i)
    {
        const UWORD value = UWORD(pieces.at(i).toUInt());
        // Value i goes to bytes 2i - 1 and 2i, high byte first: 300 as value 1 puts 0x01 in byte 1
        // and 0x2C in byte 2.
        status[2 * i - 1] = char(UBYTE(value >> 8));
        status[2 * i] = char(UBYTE(value & 0xFF));
    }
    if (!IsFound())
    {
        ERR_TRACE("cMeteringRepeaterArchiverRestorer::Seek Failed / Incomplete.");
        return;
    }
    SendToTarget(M_ALL_SET_CURRENT_STORE, status);
}

void cMeteringRepeaterArchiverRestorer::RestoreWithoutFile()
{
    // Without a found target nothing is sent and no trace is written.
    if (IsFound())
        SendToTarget(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
}
