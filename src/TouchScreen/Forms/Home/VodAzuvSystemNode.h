// The mix rack's node of the home screen's system tree: its Zorvane link,
// power supplies, audio sync and set jumpers, fed by the rack's status
// sources. Create under the dispatch lock.
#pragma once

#include "TouchScreen/Forms/Home/NonPXSystemNode.h"

class cVodAzuvSystemNode : public cNonPXSystemNode
{
    Q_OBJECT
public:
    static constexpr int JUMPERS = 3;

    // `unitType` is the rack's; jumpers set are read from the rack's
    // discovery object, when there is one.
    cVodAzuvSystemNode(int unitType, QObject *parent);

    void CreateStatusAssignments(UBYTE remove);
    void SetEditorOffline(bool offline) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    cStatus *GetAudioSyncStatus() const { return mAudioSync; }
    cStatus *GetJumperStatus(int jumper) const { return mJumpers[jumper % JUMPERS]; }

private:
    void ListSetJumpers(bool remoteFirst);

    int mUnitType;
    cStatus *mAudioSync;
    cStatus *mJumpers[JUMPERS];
};
