// The surface's node of the home screen's system tree: its Zorvane link,
// power supplies and audio sync, fed by the surface's status sources.
// Create under the dispatch lock.
#pragma once

#include "TouchScreen/Forms/Home/NonPXSystemNode.h"

class cSurfaceSystemNode : public cNonPXSystemNode
{
    Q_OBJECT
public:
    cSurfaceSystemNode(int unitType, QObject *parent);

    void CreateStatusAssignments(UBYTE remove);
    void SetEditorOffline(bool offline) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    cStatus *GetAudioSyncStatus() const { return mAudioSync; }

private:
    cStatus *mAudioSync;
    const bool mCompact;
};
