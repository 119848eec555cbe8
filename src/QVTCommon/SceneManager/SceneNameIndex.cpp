/*
 * Hashes and compares names by their characters rather than their addresses, so a lookup may pass
 * any buffer holding the same text.
 */
#include "QVTCommon/SceneManager/SceneNameIndex.h"

#include "QVTCommon/SceneManager/SceneData.h"

#include <cstdint>
#include <cstring>

size_t AutotrackingUpdateSceneHashFunction::operator()(const char *name) const
{
    uint64_t hash = 5381;
    // A byte of 0x80 or above is sign-extended, so 0xFF subtracts 1.
    for (const signed char *c = reinterpret_cast<const signed char *>(name); *c; ++c)
        hash = hash * 33 + uint64_t(int64_t(*c));
    return size_t(hash);
}

bool AutotrackingUpdateSceneEqualsFunction::operator()(const char *a, const char *b) const
{
    return strcmp(a, b) == 0;
}

void BuildSceneDataHash(tSceneNameIndex &index, const cSceneData &data)
{
    index.clear();
    sSceneEntry entry;
    for (ULONG offset = 0; data.GetEntry(offset, entry); offset = entry.NextOffset())
        index.emplace(entry.mName, offset + 1);
}
