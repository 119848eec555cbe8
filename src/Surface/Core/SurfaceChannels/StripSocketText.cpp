/*
 * Labels a mix or monitor strip with the first output socket that carries it, found by a linear
 * search through slices of the patch bay's output tables. The text is blanked before the search
 * and written again only on a match, so a null mapper or an unpatched output leaves six blanks.
 */
#include "Surface/Core/SurfaceChannels/StripSocketText.h"

#include "QVTCommon/AudioSource.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"

#include <cstdio>
#include <cstring>

namespace StripSocketTextDetail
{
// A run of mCount entries of one output table, from mFirst on. Labels restart at 1 in each run:
// entry 16 of the table that also holds the "S-" sockets reads "PX5-1".
struct sSocketRange
{
    cChannelMapperDiscovery::eOutputTable mTable;
    int mFirst;
    int mCount;
    const char *mFormat;
    bool mSlash;
};
// Searched in this order; the first entry carrying the output names its socket.
constexpr sSocketRange SOCKET_RANGES[] = {
    {cChannelMapperDiscovery::OUTPUT_LOCAL, 0, 32, "R-%d", true},
    {cChannelMapperDiscovery::OUTPUT_STROND_1, 0, 32, "PX1-%d", false},
    {cChannelMapperDiscovery::OUTPUT_STROND_2, 0, 32, "PX3-%d", false},
    {cChannelMapperDiscovery::OUTPUT_ZORVANE, 0, 14, "S-%d", true},
    {cChannelMapperDiscovery::OUTPUT_ZORVANE, 16, 32, "PX5-%d", false},
    {cChannelMapperDiscovery::OUTPUT_VJ, 0, 40, "M-%d", false},
};
} // namespace StripSocketTextDetail

void FindOutputSocketText(const cChannelMapperDiscovery *mapper, const sStripConfig &strip, bool stereo, char *text,
                          size_t size)
{
    using namespace StripSocketTextDetail;
    if (text == nullptr || size == 0)
        return;
    std::snprintf(text, size, "      ");
    if (mapper == nullptr)
        return;
    const eAudioSourceType type = cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(strip.mType);
    // Sources are counted in legs, so stereo strip 3 is looked up as source 6, mono strip 3 as
    // source 3.
    const UWORD number = UWORD(strip.mNumber << (stereo ? 1 : 0));
    for (const sSocketRange &range : SOCKET_RANGES)
    {
        int entries = 0;
        const sAudioSource *table = mapper->GetOutputTable(range.mTable, entries);
        // A table shorter than the run ends it early, and a null table is passed over.
        for (int k = 0; table != nullptr && k < range.mCount && range.mFirst + k < entries; ++k)
        {
            const sAudioSource &entry = table[range.mFirst + k];
            if (entry.mSourceType != type || entry.mSourceNumber != number)
                continue;
            char wide[16];
            std::snprintf(wide, sizeof wide, range.mFormat, k + 1);
            if (range.mSlash && stereo)
                std::strncat(wide, "/", sizeof wide - std::strlen(wide) - 1);
            // At most six characters are kept: "PX1-32" just fits, with the terminator as the
            // seventh byte.
            std::snprintf(text, size, "%.6s", wide);
            return;
        }
    }
}
