// A scene: a header and an object-status list. The rack and surface scenes
// derive from it and add their recall filters, which a scene file carries
// between the header and the data.
#pragma once

#include "QVTCommon/SceneManager/SceneData.h"
#include "QVTCommon/SceneManager/SceneHeader.h"

class QIODevice;

class cScene
{
public:
    cScene() = default;
    virtual ~cScene();
    cScene(const cScene &) = delete;
    cScene &operator=(const cScene &) = delete;

    // Resets the header and empties the data.
    virtual void Reset();
    // Write and read the recall filters in their stream form; false when the
    // device failed or the stream was malformed.
    virtual bool StoreRecallFilters(QIODevice &device) = 0;
    virtual bool RestoreRecallFilters(QIODevice &device) = 0;

    cSceneHeader mHeader;
    cSceneData mData;
};
