// A whole screen's list of south view records, in its two forms:
// - message: a list format byte at payload byte 0, then the records back to
//   back up to the payload's end;
// - file: a version line ("3"), then one text line per record.
// Only the list framing lives here; each record's form is its own.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstddef>
#include <memory>
#include <vector>

class cJTNetMessage;
class cSouthConfigDataBase;
class QIODevice;
class QTextStream;

using tSouthConfigList = std::vector<std::unique_ptr<cSouthConfigDataBase>>;
// The records of a list in list order, owned elsewhere.
using tSouthConfigRecords = std::vector<const cSouthConfigDataBase *>;

class cSouthConfigList
{
public:
    // The records of a list message from `position` (byte 1, past the format
    // byte, for a whole list) while the position is below the payload
    // length. An unreadable record (unknown type or cut short) leaves the
    // length of the rest unknown: reading stops there (traced) and the
    // records before it are kept. At most `MAXIMUM_VIEWS` records are read:
    // the views past them are left out, traced.
    static tSouthConfigList ReadMessage(const cJTNetMessage &message, int position = 1);
    // Payload bytes of the list message: 1 + each record's length. May pass
    // what a message can hold.
    static int CalculateMessageLength(const tSouthConfigRecords &records);
    // Sets the payload length and writes `format` and the records. A list
    // longer than a message can hold is written up to the last record that
    // fits, traced, and false returned.
    static bool FillMessage(cJTNetMessage &message, UBYTE format, const tSouthConfigRecords &records);
    // How many records from the front fit one list message.
    static size_t CountFittingMessage(const tSouthConfigRecords &records);

    // The version of a list file: its first line, read up to any NUL, as a
    // number (0 when it is none). Reads that line.
    static int ReadFileVersion(QIODevice &file);
    // The records of the lines that follow, to the end of the file. A line
    // that holds no record (an unknown type, or cut short) is left out, and
    // so are the records past the first `MAXIMUM_VIEWS` (traced).
    static tSouthConfigList ReadFileRecords(QIODevice &file);
    // The version line `version`, then each record's line.
    static void WriteFile(QTextStream &stream, int version, const tSouthConfigRecords &records);

    // The records of an owned list, for the writers above.
    static tSouthConfigRecords Records(const tSouthConfigList &list);
};
