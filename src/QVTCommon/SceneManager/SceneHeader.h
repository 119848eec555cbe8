// The header of a scene: its name, description, cross-fade time and four
// flags, with its 328-byte message form.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>

class cJTNetMessage;

class cSceneHeader
{
public:
    cSceneHeader() = default;

    void Reset();
    // Sets the message length to 328 and writes the header.
    void CreateJTNetMessage(cJTNetMessage &message) const;
    // False, with a trace and the header left as it was, when the message is
    // shorter than 328 bytes. Strings are read up to their NUL, at most the
    // field's length.
    bool UnpackJTNetMessage(const cJTNetMessage &message);

    bool operator==(const cSceneHeader &other) const;
    bool operator!=(const cSceneHeader &other) const { return !(*this == other); }

    std::string mName;        // at most 20 bytes
    std::string mDescription; // at most 300 bytes
    UWORD mCrossFadeTime = 0; // 1/256 s
    bool mLocked = false;
    bool mHasData = false;
    bool mHasRecallFilters = false;
    bool mHasEmbeddedRecall = false;
};
