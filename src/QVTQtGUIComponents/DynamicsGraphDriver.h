// The net object behind a compressor or gate transfer graph: a run of
// parameters from 0x1000, each one byte or one word wide, which the
// surface's channel selector lite sends as the selected channel changes.
// It keeps the last of each, hands it to its graph and asks it to repaint;
// a message shorter than its parameter's width is traced and dropped. On
// every tick the graph may send what the user dragged.
//
// Threads: made and deleted under the dispatch lock; messages on the
// dispatch thread; the values are read on the GUI thread.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <atomic>
#include <memory>
#include <vector>

class cDynamicsGraphBase;

class cDynamicsGraphDriver : public cNetObject
{
public:
    // `widths` holds 1 or 2 (bytes) for each parameter from 0x1000.
    cDynamicsGraphDriver(const char *name, const std::vector<UBYTE> &widths, cDynamicsGraphBase *graph);
    ~cDynamicsGraphDriver() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

    // Dispatch thread (a tick): keeps the word as the parameter's value and
    // sends it to every listener.
    void SendWord(int index, UWORD word);

    // Before any message: what the graph starts with, so a flush before the
    // rack has spoken keeps the graph's own start values.
    void SetStartValue(int index, int value);

    // The last value of the parameter at 0x1000 + index, 0 before any;
    // -1 for an index outside the run.
    int GetValue(int index) const;

private:
    const std::vector<UBYTE> mWidths;
    std::unique_ptr<std::atomic<int>[]> mValues;
    cDynamicsGraphBase *mGraph;
};
