// Moves the compressor and gate pages' gain-reduction histograms from one
// channel's history to another's. The program installs the one instance
// at start-up; a screen that finds none shows no history (and the first
// request traces "not wired: histogram manager"). For now it only
// remembers which widget shows which channel. GUI thread.
#pragma once

#include <memory>

class cChannel;
class cHistogramWidget;

class cHistogramManager
{
public:
    cHistogramManager();
    ~cHistogramManager();

    // The installed instance, or null (traced once).
    static cHistogramManager *Instance();
    // Takes over the instance; null removes it.
    static void Install(std::unique_ptr<cHistogramManager> manager);

    void ConnectCompWidget(cHistogramWidget *widget, cChannel *previous, cChannel *current);
    void ConnectGateWidget(cHistogramWidget *widget, cChannel *previous, cChannel *current);

    cHistogramWidget *GetCompWidget() const { return mCompWidget; }
    cChannel *GetCompChannel() const { return mCompChannel; }
    cHistogramWidget *GetGateWidget() const { return mGateWidget; }
    cChannel *GetGateChannel() const { return mGateChannel; }

private:
    cHistogramWidget *mCompWidget = nullptr;
    cChannel *mCompChannel = nullptr;
    cHistogramWidget *mGateWidget = nullptr;
    cChannel *mGateChannel = nullptr;
};
