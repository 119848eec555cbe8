// What an input-side mixer asks of the rack's "DCA Levels and Mutes" beyond
// the solo-in-place state: the console-wide PAFL work that spans every
// mixer. The mixers hold it as a pointer that may be null (no DCA object:
// solo in place off, nothing to cancel or light).
#pragma once

#include "RirizOdu/Core/SoloInPlaceState.h"

class cFXSendMixer;
class cMixer;
class cMixMixer;
class cMonitorMixerLink;
class cNetObject;

class cDCALevelsAndMutesLink : public cSoloInPlaceStateSource
{
  public:
    // Dispatch thread only; none blocks. The defaults stand for a DCA object
    // that keeps no PAFL state of its own.
    // A mixer's solo handling moved the state (1 to 2 or 2 to 1); the other
    // mixers follow, the caller has done its own part already.
    virtual void SetSoloInPlaceState(eSoloInPlaceState, const cNetObject * /*caller*/) {}
    // A PAFL key went on: unless the index adds listens, every mixer's keys
    // on that index are cleared. An input-side key (inputs, FX returns,
    // groups) first stashes the output-side keys of the index.
    virtual void CancelPAFLs(bool /*inputSide*/, UBYTE /*pafl*/) {}
    // An output-side key went on: the output-side keys stashed on the index
    // are dropped instead of coming back.
    virtual void CancelPAFLOverride(UBYTE /*pafl*/) {}
    // Refreshes the listen-active indication of one PAFL index / of every
    // index in use.
    virtual void SetPAFLActiveLEDS(UBYTE /*pafl*/) {}
    virtual void SetAllPAFLActiveLEDS() {}
    // Listening on PAFL index 0 brings the channel's wedge and IEM choice.
    virtual void ControlMonitorChannels(bool /*wedge*/, bool /*iem*/) {}
    // Whether any mixer listens on the index / has a soloed channel that is
    // not solo safe. The asking mixer adds its own answer.
    virtual bool GetGlobalPAFLActive(UBYTE /*pafl*/) const { return false; }
    virtual bool GetGlobalSIPActive() const { return false; }
    // The mixers tell the DCA object they exist, and that they go.
    virtual void RegisterMixer(cMixer *) {}
    virtual void UnregisterMixer(cMixer *) {}
    // The mix mixer and the FX send mixer register themselves (null when
    // they go).
    virtual void SetMixMixer(cMixMixer *) {}
    virtual void SetFXSendMixer(cFXSendMixer *) {}
    // PFL trims apply on a PAFL bus while the listens heard on it are PFLs.
    virtual bool IsPFLTrimActive(UBYTE /*pafl*/) const { return false; }
    // The monitor mixer registers itself (null when it goes).
    virtual void SetMonitorMixer(cMonitorMixerLink *) {}
};
