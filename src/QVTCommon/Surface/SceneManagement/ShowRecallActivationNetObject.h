// The show-recall activation manager's net object, "Show Recall Activation
// Manager" with its twelve parameters, so that the show file manager's and
// the touch screens' links to it are made and the link builder goes on with
// the links queued after them. It grants nothing by itself: a show recall
// that asks it for activation waits as it would for a silent unit.
//
// Create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"

class cShowRecallActivationNetObject : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 12;
    cShowRecallActivationNetObject();
    ~cShowRecallActivationNetObject() override;
    // It holds no state a new listener could catch up on.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};
