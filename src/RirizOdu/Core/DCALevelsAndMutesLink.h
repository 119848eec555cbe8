// What an input-side mixer asks of the rack's "DCA Levels and Mutes" beyond
// the solo-in-place state: the console-wide PAFL work that spans every
// mixer. The mixers hold it as a pointer that may be null (no DCA object:
// solo in place off, nothing to cancel or light).
#pragma once

#include "RirizOdu/Core/SoloInPlaceState.h"

class cMixer;
class cMixMixer;
class cMonitorMixerLink;

class cDCALevelsAndMutesLink : public cSoloInPlaceStateSource
{
  public:
    // Dispatch thread only; none blocks. The defaults stand for a DCA object
    // that keeps no PAFL state of its own.
    virtual void SetSoloInPlaceState(eSoloInPlaceState) {}
    // A PAFL key went on: unless the index adds listens, every mixer's keys
    // on that index are cleared.
    virtual void CancelPAFLs(UBYTE /*pafl*/) {}
    // Refreshes the listen-active indication of one PAFL index.
    virtual void SetPAFLActiveLEDS(UBYTE /*pafl*/) {}
    // Listening on PAFL index 0 brings the channel's wedge and IEM choice.
    virtual void ControlMonitorChannels(bool /*wedge*/, bool /*iem*/) {}
    // Whether any mixer listens on the index / has a soloed channel that is
    // not solo safe. The asking mixer adds its own answer.
    virtual bool GetGlobalPAFLActive(UBYTE /*pafl*/) const { return false; }
    virtual bool GetGlobalSIPActive() const { return false; }
    // The mixers tell the DCA object they exist, and that they go.
    virtual void RegisterMixer(cMixer *) {}
    virtual void UnregisterMixer(cMixer *) {}
    // The mix mixer registers itself (null when it goes).
    virtual void SetMixMixer(cMixMixer *) {}
    // PFL trims apply on a PAFL bus while the listens heard on it are PFLs.
    virtual bool IsPFLTrimActive(UBYTE /*pafl*/) const { return false; }
    // The monitor mixer registers itself (null when it goes).
    virtual void SetMonitorMixer(cMonitorMixerLink *) {}
};
