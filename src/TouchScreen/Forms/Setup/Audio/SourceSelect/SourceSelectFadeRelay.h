// What the source selector page's fade controls are linked to: one net
// object that stands for the chosen selector's client. Choosing another
// selector switches it at once, under the dispatch lock, so that a fade
// time set the moment after goes to the selector now shown, never to the
// one before, and the controls show the new selector's times before any
// later change of theirs. Relinking the controls themselves would leave
// them joined to the old client until the system builder got round to it.
//
// It keeps the last fade times each client told it (each client's times
// are linked, synced, to its client parameters), passes a client's change
// on to the controls only for the chosen selector, and a control's change
// on to the chosen client.
//
// Dispatch thread, but SetSelector (GUI thread, which takes the lock).
// Create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"

#include <array>
#include <string>

class cSourceSelectorManager;

class cSourceSelectFadeRelay : public cNetObject
{
public:
    static constexpr int NUMBER_OF_SELECTORS = SourceSelectorProtocol::NUMBER_OF_CONTROLLERS;

    // Queues the links from every client of `manager` (null: none).
    cSourceSelectFadeRelay(const std::string &name, const cSourceSelectorManager *manager);

    void SetSelector(int selector);
    int GetSelector() const { return mSelector; }

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    // 0 for fade in, 1 for fade out; -1 for anything else.
    static int TimeOfControlParameter(UWORD method);
    static int TimeOfClientParameter(UWORD method);
    int SelectorOfHandle(UWORD handle) const;
    void PublishTime(int time);

    std::array<UWORD, NUMBER_OF_SELECTORS> mClientHandles{};
    std::array<std::array<UWORD, 2>, NUMBER_OF_SELECTORS> mTimes{};
    int mSelector = 0;
};
