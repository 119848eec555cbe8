/*
 * Turns a list of south view records into a network message or a text file and back. The two
 * readers build an owning list one record at a time and share one view limit, while the writers
 * take plain pointers, which Records draws from an owning list. A message is measured before it is
 * written, as its length has to be set first. For a file, ReadFileVersion must run before
 * ReadFileRecords on the same device, because the second starts reading wherever the device
 * stands.
 */
#include "QVTCommon/Surface/SouthConfig/SouthConfigList.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"

#include <QIODevice>
#include <QTextStream>

namespace SouthConfigListDetail
{
constexpr int LARGEST_MESSAGE = 0xFFFF;

// Each view of a list makes its own drivers on every screen: a list past
// the limit would fill the registry, so the views past it are left out.
bool Full(const tSouthConfigList &list, const char *source)
{
    // Asked before a record is added, so a list can reach exactly MAXIMUM_VIEWS.
    if (int(list.size()) < SouthConfigProtocol::MAXIMUM_VIEWS)
        return false;
    ERR_TRACE("South view list from %s holds more than %d views: the rest are left out", source,
              SouthConfigProtocol::MAXIMUM_VIEWS);
    return true;
}
} // namespace SouthConfigListDetail

tSouthConfigList cSouthConfigList::ReadMessage(const cJTNetMessage &message, int position)
{
    tSouthConfigList list;
    while (position < int(message.GetLength()))
    {
        if (SouthConfigListDetail::Full(list, "a message"))
            break;
        // The loop does not move `position` itself: it relies on this call to move it past the
        // record just read.
        std::unique_ptr<cSouthConfigDataBase> config(cSouthConfigDataBase::GetBaseConfigFromMessage(message, position));
        if (!config)
        {
            ERR_TRACE("South view list read up to an unreadable record at byte %d", position);
            break;
        }
        list.push_back(std::move(config));
    }
    return list;
}

int cSouthConfigList::CalculateMessageLength(const tSouthConfigRecords &records)
{
    int length = 1;
    for (const cSouthConfigDataBase *config : records)
        length += config->CalculateMessageLength();
    return length;
}

size_t cSouthConfigList::CountFittingMessage(const tSouthConfigRecords &records)
{
    int length = 1;
    for (size_t i = 0; i < records.size(); ++i)
    {
        length += records[i]->CalculateMessageLength();
        // The format byte counts too. Three records of 30000 bytes give 30001, 60001 and 90001:
        // the third passes 65535, so 2 is returned.
        if (length > SouthConfigListDetail::LARGEST_MESSAGE)
            return i;
    }
    return records.size();
}

bool cSouthConfigList::FillMessage(cJTNetMessage &message, UBYTE format, const tSouthConfigRecords &records)
{
    const size_t fitting = CountFittingMessage(records);
    const tSouthConfigRecords written(records.begin(), records.begin() + fitting);
    // The narrowing cast loses nothing, because `written` holds just the records that fit 0xFFFF
    // bytes.
    message.SetLength(UWORD(CalculateMessageLength(written)));
    message.SetDataBufferUBYTE(format, 0);
    int position = 1;
    for (const cSouthConfigDataBase *config : written)
        config->FillMessage(message, position);
    if (fitting == records.size())
        return true;
    ERR_TRACE("South view list cut to %d of %d views: its message would be too long", int(fitting),
              int(records.size()));
    return false;
}

int cSouthConfigList::ReadFileVersion(QIODevice &file)
{
    QByteArray first = file.readLine();
    // Text after a NUL would make toInt fail and give 0, so it is cut first; "3\n" then trims to
    // 3.
    const int nul = first.indexOf('\0');
    if (nul >= 0)
        first.truncate(nul);
    return first.trimmed().toInt();
}

tSouthConfigList cSouthConfigList::ReadFileRecords(QIODevice &file)
{
    tSouthConfigList list;
    while (!file.atEnd())
    {
        const QString line = QString::fromUtf8(file.readLine());
        // A blank line still carries its newline, so it is not empty here and goes on to be tried
        // as a record.
        if (line.isEmpty())
            break;
        std::unique_ptr<cSouthConfigDataBase> config(cSouthConfigDataBase::DeserialiseConfig(line));
        if (!config)
            continue;
        // Asked after parsing, so lines without a record neither count towards the limit nor cause
        // its trace.
        if (SouthConfigListDetail::Full(list, "a file"))
            break;
        list.push_back(std::move(config));
    }
    return list;
}

void cSouthConfigList::WriteFile(QTextStream &stream, int version, const tSouthConfigRecords &records)
{
    stream << version << '\n';
    for (const cSouthConfigDataBase *config : records)
        stream << *config << '\n';
}

tSouthConfigRecords cSouthConfigList::Records(const tSouthConfigList &list)
{
    tSouthConfigRecords records;
    records.reserve(list.size());
    // The pointers are borrowed and stay good only while `list` keeps its records.
    for (const auto &config : list)
        records.push_back(config.get());
    return records;
}
