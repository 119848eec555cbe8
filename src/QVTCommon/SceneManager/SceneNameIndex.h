// An index from object name to (entry offset + 1) over one scene's data. Its
// keys point into the data's buffer, so an index is valid only for the exact
// data it was built from: rebuild it whenever that data changes.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstddef>
#include <unordered_map>

class cSceneData;

struct AutotrackingUpdateSceneHashFunction
{
    // djb2 over the name's bytes as signed characters, in 64 bits.
    size_t operator()(const char *name) const;
};

struct AutotrackingUpdateSceneEqualsFunction
{
    bool operator()(const char *a, const char *b) const;
};

using tSceneNameIndex =
    std::unordered_map<const char *, ULONG, AutotrackingUpdateSceneHashFunction, AutotrackingUpdateSceneEqualsFunction>;

// Empties the index and adds every entry of the data (the first entry of a
// name wins).
void BuildSceneDataHash(tSceneNameIndex &index, const cSceneData &data);
