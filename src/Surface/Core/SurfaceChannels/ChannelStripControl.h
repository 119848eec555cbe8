// A channel strip of the surface as the surface channels hold it: a net
// object "Surface Strip, ..." with its strip type and number and the hooks
// through which surface-wide events reach it. The strip behaviour (faders,
// keys, displays, listeners) belongs to the strip classes built on it; this
// keeps the selection, the PAFL bus it follows and the counts of the events
// it heard, and the DCA strip its MCA value.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

struct sStripConfig
{
    eChannelStripType mType = NO_CHANNEL_STRIP;
    UBYTE mNumber = 0;
};

class cChannelStripControl : public cNetObject
{
public:
    static constexpr UWORD STRIP_PARAMETERS = 59;
    static constexpr UWORD FX_RETURN_PARAMETERS = 635;
    static constexpr UWORD DCA_PARAMETERS = 62;
    static constexpr UWORD MIDI_PARAMETERS = 96;
    static constexpr UBYTE NO_PAFL = 0xFF;

    // The surface-wide events a strip hears, counted per kind.
    enum eEvent : int
    {
        EVENT_ROTARY_FUNCTION,
        EVENT_NO_SENDS_ON_FADERS,
        EVENT_CHANNEL_COLOURS,
        EVENT_VIEW,
        EVENT_SCENE_SAFE_ASSIGN,
        EVENT_TALKBACK_ASSIGN,
        EVENT_FREEZE_ASSIGN_OFF,
        EVENT_COUNT
    };

    cChannelStripControl(const char *name, UWORD parameters, sStripConfig config);
    ~cChannelStripControl() override;
    // A strip holds its state in its listeners; a new one has nothing to catch up on.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    const sStripConfig &GetConfig() const { return mConfig; }

    virtual void SelectMixChannel(eChannelStripType type, UBYTE first, UBYTE second);
    virtual void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber);
    void Hear(eEvent event) { ++mEvents[event]; }
    int GetEventCount(eEvent event) const { return mEvents[event]; }
    // The PAFL bus the strip follows; NO_PAFL when none.
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    eChannelStripType GetSelectedMixType() const { return mSelectedMixType; }

    // MIDI strips: the recall filter flag of the strip.
    void SetRecallFilter(bool filtered) { mRecallFiltered = filtered; }
    bool IsRecallFiltered() const { return mRecallFiltered; }
    // DCA strips: the MCA value (0x8000 = 0 dB).
    UWORD GetMCAValue() const { return mMCAValue; }
    void SetMCAValue(UWORD value) { mMCAValue = value; }

private:
    sStripConfig mConfig;
    int mEvents[EVENT_COUNT] = {};
    UBYTE mPAFLNumber = NO_PAFL;
    eChannelStripType mSelectedMixType = NO_CHANNEL_STRIP;
    bool mRecallFiltered = false;
    UWORD mMCAValue = 0x8000;
};
