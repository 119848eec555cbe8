/*
 * Adds the rack's assign flags to the common status file. On archive they go below the status line
 * as further lines; on recall they are read from the same stream once the base class has taken its
 * own line. Both directions look up the rack discovery object when they run and go without the
 * flags if there is none.
 */
#include "Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"

#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "Surface/Core/ShowManagement/RackPrefix.h"

#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"

#include <QTextStream>

cSignalGeneratorArchiverRestorer::cSignalGeneratorArchiverRestorer(const std::string &rackPrefix)
    : cStatusTextArchiverRestorer(
          {"Signal Generator Archiver Restorer", "cSignalGeneratorArchiverRestorer",
           QString::fromStdString(rackPrefix) + QString::fromLatin1(SignalGeneratorProtocol::MANAGER_NAME),
           SHOW_SUBFOLDER_SIGNAL_GENERATOR, SIGNAL_GENERATOR_FILE_NAME, false, "Unable to open file %s"})
{
}

// The flags as they are when the reply arrives.
bool cSignalGeneratorArchiverRestorer::FormatStatus(const cJTNetMessage &reply, QString &line)
{
    // The base leaves no line feed at the end of the status line, so each flag brings its own in
    // front. The file then has 66 lines: version, status, 64 flags.
    cStatusTextArchiverRestorer::FormatStatus(reply, line);
    const cStageBoxDiscoveryObject *rack = CurrentRackDiscoveryObject();
    if (rack == nullptr)
    {
        ERR_TRACE("No rack discovery object: signal generator assigns not stored");
        return true;
    }
    for (int i = 0; i < NUMBER_OF_ASSIGNS; ++i)
        line += rack->GetSigGenAssign(i) ? QStringLiteral("\ntrue") : QStringLiteral("\nfalse");
    return true;
}

// A file that ends early clears the flags it lacks; only "true" sets one.
void cSignalGeneratorArchiverRestorer::SetStatus(QTextStream &stream)
{
    // Must run first: it takes exactly one line, even when it refuses or cannot send it, and so
    // leaves the stream at flag 0.
    cStatusTextArchiverRestorer::SetStatus(stream);
    cStageBoxDiscoveryObject *rack = CurrentRackDiscoveryObject();
    if (rack == nullptr)
    {
        ERR_TRACE("No rack discovery object: signal generator assigns not restored");
        return;
    }
    for (int i = 0; i < NUMBER_OF_ASSIGNS; ++i)
        rack->SetSigGenAssign(i, stream.readLine() == QLatin1String("true"));
}
