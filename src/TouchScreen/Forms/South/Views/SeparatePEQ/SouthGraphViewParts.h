// What the south area's PEQ graph views share: ownership of the drivers
// that are not net objects themselves, the copy/paste/reset and listen
// overlays laid over a whole view, and which channels have a PEQ to show.
// GUI thread.
#pragma once

#include <memory>

class QWidget;
class cAudioDriver;
class cChannel;

namespace SouthGraphViewParts
{
// A driver leaves the router and goes while the dispatch lock is held, as a
// net object owned through tNetObjectPtr does.
struct sLockedDriverDeleter
{
    void operator()(cAudioDriver *driver) const;
};
template <class T> using tLockedDriverPtr = std::unique_ptr<T, sLockedDriverDeleter>;

// Two copy/paste/reset overlays (channel PEQ, FX return PEQ) and a listen
// overlay (PEQ) over `view`, at its place and size with a little more
// height, each registered with its UI manager when the program has one.
void AddHighlightOverlays(QWidget *view);

// A channel whose PEQ the views draw: one with a PEQ or an FX unit's PEQ.
bool ShowsPEQ(const cChannel *channel);
// The graph of an input or an FX return follows the input PEQ attribute,
// a mix's the mix attribute.
bool UsesInputAttributes(const cChannel *channel);
bool UsesMixAttributes(const cChannel *channel);
} // namespace SouthGraphViewParts
