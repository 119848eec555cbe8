/*
 * Keeps four pages of meter strips in memory, each mirrored in its own text file and published as
 * its own parameter. Pages come in at construction, from a show folder or in a peer's message. A
 * message is read and checked in a local copy before it replaces the stored page, which is then
 * written to disk and announced. Writing always goes to the manager's own folder, even while a
 * show's files are being read. With an empty folder name nothing is written and the pages live in
 * memory only.
 */
#include "Surface/Core/CustomMeteringManager/CustomMeteringManager.h"

#include "Constants/DataFileNames.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"
#include "QVTCommon/Protocol/CustomMeteringProtocol.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace CustomMeteringManagerDetail
{
namespace P = CustomMeteringProtocol;
static_assert(cCustomMeteringManager::NUMBER_OF_SETS == P::NUMBER_OF_SETS, "one parameter per set");

// An old strip type that the main strip has taken over.
constexpr UWORD OLD_MAIN_STRIP_TYPE = 9;
constexpr UWORD MAIN_STRIP_TYPE = 8;

// The set a method carries: parameter n or request n; -1 for neither.
int SetOfParameter(UWORD method)
{
    // With parameters starting at 0x1000, method 0x1002 gives set 2, while 0x1004 lies past the
    // last set and gives -1.
    return method >= P::P_FIRST && method < P::P_FIRST + P::NUMBER_OF_SETS ? method - P::P_FIRST : -1;
}
int SetOfRequest(UWORD method)
{
    return method >= P::M_SET_FIRST && method < P::M_SET_FIRST + P::NUMBER_OF_SETS ? method - P::M_SET_FIRST : -1;
}
} // namespace CustomMeteringManagerDetail

cCustomMeteringManager::cCustomMeteringManager(const QString &folder)
    : cNetObject(CustomMeteringProtocol::MANAGER_NAME, CustomMeteringProtocol::MANAGER_PARAMETERS), mFolder(folder)
{
    // The sets stay empty here, and WriteFile makes the same test, so no later change reaches a
    // disk either.
    if (mFolder.isEmpty())
        return;
    if (!QDir().mkpath(mFolder))
    {
        // A folder that could not be made at once may be made a moment later
        // (a file system still settling after start-up): one more try.
        ERR_TRACE("Could not create directory %s", qPrintable(mFolder));
        if (!QDir().mkpath(mFolder))
        {
            ERR_TRACE("Could not create directory %s", qPrintable(mFolder));
            // The sets stay empty but the folder name is kept, so each later WriteFile tries again
            // to make the folder.
            return;
        }
    }
    for (int set = 0; set < NUMBER_OF_SETS; ++set)
        ReadFile(set, *GetFile(set, mFolder));
}

cCustomMeteringManager::~cCustomMeteringManager() = default;

std::unique_ptr<QFile> cCustomMeteringManager::GetFile(int set, const QString &folder) const
{
    // Sets count from 0 and file names from 1, so set 0 is file 1. The folder must already end in
    // a separator, since none is added.
    return std::make_unique<QFile>(folder + CUSTOM_METERING_FILE_NAME.arg(set + 1));
}

void cCustomMeteringManager::ReadFile(int set, QFile &file)
{
    // WriteFile saves the set held in memory to the manager's own folder, not to the path given
    // here. At construction that makes an empty page file; for a show that lacks this file, the
    // current page is kept.
    if (!file.exists())
    {
        WriteFile(set);
        return;
    }
    tSet rows;
    if (file.size() > MAX_FILE_SIZE || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        ERR_TRACE("Could not open file %s", qPrintable(file.fileName()));
    else
    {
        QTextStream stream(&file);
        if (stream.readLine().toInt() != FILE_VERSION)
        {
            // Closed before writing because at construction this is the very file that WriteFile
            // replaces. As with a missing file, the set in memory stays as it was.
            file.close();
            WriteFile(set);
            return;
        }
        while (!stream.atEnd())
        {
            tRow row = ReadRowIn(stream);
            for (sCustomMeterStrip &strip : row)
                if (strip.mType == CustomMeteringManagerDetail::OLD_MAIN_STRIP_TYPE)
                    strip.mType = CustomMeteringManagerDetail::MAIN_STRIP_TYPE;
            rows << row;
        }
        file.close();
    }
    mSets[size_t(set)] = rows;
    InformCustomMeter(set);
}

cCustomMeteringManager::tRow cCustomMeteringManager::ReadRowIn(QTextStream &stream)
{
    tRow row;
    // Each strip is written with a closing delimiter, so "8,1;8,2;" ends in an empty part, which
    // is skipped to leave two strips. A blank line gives an empty row, which keeps its place in
    // the page.
    const QStringList parts = stream.readLine().split(QLatin1Char(DELIMITER), Qt::SkipEmptyParts);
    for (const QString &part : parts)
    {
        const QStringList items = part.split(QLatin1Char(SUB_DELIMITER), Qt::KeepEmptyParts);
        if (items.size() != 2)
        {
            ERR_TRACE("Invalid channel (%s) from file", qPrintable(part));
            // Only the malformed strip is dropped; the rest of the row is still read.
            continue;
        }
        row << sCustomMeterStrip{UWORD(items.at(0).toInt()), UBYTE(items.at(1).toInt())};
    }
    return row;
}

void cCustomMeteringManager::WriteRowOut(QTextStream &stream, const tRow &row)
{
    for (const sCustomMeterStrip &strip : row)
        stream << int(strip.mType) << SUB_DELIMITER << int(strip.mNumber) << DELIMITER;
    stream << '\n';
}

// Written whole to a temporary file that then replaces the old one, so a
// crash part-way leaves the previous set.
void cCustomMeteringManager::WriteFile(int set)
{
    if (mFolder.isEmpty())
        return;
    if (!QDir().mkpath(mFolder))
    {
        ERR_TRACE("Could not create directory %s", qPrintable(mFolder));
        return;
    }
    QSaveFile file(GetFile(set, mFolder)->fileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not write to file %s", qPrintable(file.fileName()));
        return;
    }
    {
        // The inner block destroys the stream, which flushes its buffered text into the file,
        // before commit puts that file in place.
        QTextStream stream(&file);
        stream << FILE_VERSION << '\n';
        for (const tRow &row : mSets[size_t(set)])
            WriteRowOut(stream, row);
    }
    if (!file.commit())
    {
        ERR_TRACE("Could not write to file %s", qPrintable(file.fileName()));
        return;
    }
    SyncFS();
}

void cCustomMeteringManager::LoadFromShowFile(QDir dir)
{
    const QString path = dir.absolutePath() + QLatin1Char('/');
    for (int set = 0; set < NUMBER_OF_SETS; ++set)
    {
        ReadFile(set, *GetFile(set, path));
        WriteFile(set);
    }
}

void cCustomMeteringManager::InformCustomMeter(int set)
{
    cJTNetMessage message;
    if (CustomMeterSet::Pack(mSets[size_t(set)], message, GetName()))
        Publish(UWORD(CustomMeteringProtocol::P_FIRST + set), message);
}

bool cCustomMeteringManager::TakeSet(int set, const cJTNetMessage &message)
{
    tSet read;
    // Read into a local set, so a message that fails here leaves the stored page and its file
    // untouched.
    if (!CustomMeterSet::Read(message, read, GetName()))
        return false;
    bool dropped = false;
    if (!CustomMeterSet::Accept(read, GetName(), &dropped))
    {
        // The peer is told the page kept, to show it again.
        InformCustomMeter(set);
        return false;
    }
    mSets[size_t(set)] = read;
    WriteFile(set);
    if (!dropped)
        return true;
    // Every peer, the sender too, shows the page as kept.
    InformCustomMeter(set);
    return false;
}

void cCustomMeteringManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace CustomMeteringManagerDetail;
    if (const int set = SetOfParameter(message.mMethod); set >= 0)
    {
        // The message is passed on as it came, which is right only because TakeSet returns true
        // when the page was kept unaltered.
        if (TakeSet(set, message))
            InformOtherObjects(message);
        return;
    }
    if (const int set = SetOfRequest(message.mMethod); set >= 0)
    {
        // A request has a method number of its own, so the page is packed afresh and published
        // under its parameter instead of being forwarded.
        if (TakeSet(set, message))
            InformCustomMeter(set);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cCustomMeteringManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    const int set = CustomMeteringManagerDetail::SetOfParameter(sourceMethod);
    if (set < 0)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cJTNetMessage message;
    // Sent to the new listener alone, under the method it asked for, so the other listeners get no
    // repeat.
    if (!CustomMeterSet::Pack(mSets[size_t(set)], message, GetName()))
        return;
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = destinationMethod;
    SyscallSendMessage(message);
}
