#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SceneManager/SceneData.h"

#include <algorithm>
#include <cstring>

namespace EmbeddedRecallRecordsDetail
{
// Version, scene, delay: then the unit name.
constexpr ULONG RECORD_HEADER = 5;

// False when the status is not a whole record of its version.
bool Read(const sSceneEntry &entry, sEmbeddedRecallRecord &record)
{
    if (entry.mStatusLength < 1)
        return false;
    const UBYTE *status = entry.mStatus;
    record = sEmbeddedRecallRecord();
    record.mVersion = status[0];
    if (record.mVersion != SceneManagerProtocol::EMBEDDED_SCENE_RECALL_STATUS_VERSION)
        return true;
    if (entry.mStatusLength < RECORD_HEADER + 1)
        return false;
    record.mScene = UWORD((status[1] << 8) | status[2]);
    record.mDelay = UWORD((status[3] << 8) | status[4]);
    const char *name = reinterpret_cast<const char *>(status + RECORD_HEADER);
    const ULONG room = entry.mStatusLength - RECORD_HEADER;
    const void *nul = std::memchr(name, 0, room);
    if (nul == nullptr)
        return false;
    const size_t length = size_t(static_cast<const char *>(nul) - name);
    record.mUnitName.assign(name, std::min<size_t>(length, SceneManagerProtocol::EMBEDDED_SCENE_RECALL_UNIT_NAME_BYTES));
    return true;
}
} // namespace EmbeddedRecallRecordsDetail

bool EmbeddedRecallRecords::ForEach(const cSceneData &data,
                                    const std::function<bool(const sEmbeddedRecallRecord &)> &each)
{
    ULONG offset = 0;
    sSceneEntry entry;
    while (offset < data.mUsedLength)
    {
        // GetEntry traces an entry that runs past the data or has no name.
        if (!data.GetEntry(offset, entry))
            return false;
        offset = entry.NextOffset();
        if (std::strcmp(entry.mName, SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME) != 0)
            continue;
        sEmbeddedRecallRecord record;
        if (!EmbeddedRecallRecordsDetail::Read(entry, record))
        {
            ERR_TRACE("Embedded recall entry at %lu is malformed", (unsigned long)entry.mOffset);
            return false;
        }
        if (!each(record))
            return true;
    }
    return true;
}

UWORD EmbeddedRecallRecords::DelayFromTenths(int tenths)
{
    if (tenths < 0)
        tenths = 0;
    // Above 255.9 s the field is full; the value must not wrap to a short delay.
    const double delay = double(tenths) / 10.0 * 256.0;
    return delay >= 65535.0 ? UWORD(0xFFFF) : UWORD(int(delay));
}
