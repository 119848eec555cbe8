// The rack's holder of controller managers, "RirizOdu IP Ctlr Manager
// Holder": its helper works on the rack's own objects, its managers are
// cIPCtlrStageBoxManager and GPIO unit managers of the "Stagebox" side.
//
// The rack makes the holder among its audio objects but its managers only
// once every other rack object has taken its store region
// (CreateManagers), so that a store written before the managers had
// regions keeps all of its own.
#pragma once

#include "QVTCommon/IPCtlrManagerHolderBase.h"

class cStageBoxSceneSafesOrRecallFilter;

class cIPCtlrStageBoxManagerHolder : public cIPCtlrManagerHolderBase
{
public:
    // The GPIO units read their parts of both filters, which outlive the
    // holder.
    cIPCtlrStageBoxManagerHolder(const char *name, const cStageBoxSceneSafesOrRecallFilter &firstFilter,
                                 const cStageBoxSceneSafesOrRecallFilter &secondFilter,
                                 const sIPCtlrHolderConfiguration &configuration);
    ~cIPCtlrStageBoxManagerHolder() override;

    // The 56 managers, taking their regions from `storage` in slot order.
    // A second call does nothing.
    void CreateManagers(cNonVolatileStorageManager &storage);

protected:
    void UpdateSoftControlAssignmentHelpersToNewConfig() override;
    void UpdateSoftControlAssignmentHelpersToNewInputConfig() override;

private:
    const cStageBoxSceneSafesOrRecallFilter &mFirstFilter;
    const cStageBoxSceneSafesOrRecallFilter &mSecondFilter;
    sIPCtlrHolderConfiguration mConfiguration;
    bool mManagersCreated = false;
};
