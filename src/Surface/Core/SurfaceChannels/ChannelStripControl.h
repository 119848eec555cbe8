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

#include <functional>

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

    // The mix assignments every audio strip keeps (main bus, DCAs, wedge
    // and IEM); each setter stores the value and informs the strip's
    // parameter: the switches only when they change, levels and pans
    // every time.
    static constexpr UWORD P_MAIN_GAIN = 0x1000;
    static constexpr UWORD P_MAIN_ASSIGN = 0x1001;
    static constexpr UWORD P_MAIN_MONO_ASSIGN = 0x1002;
    static constexpr UWORD P_MAIN_PAN = 0x1004;
    static constexpr UWORD P_IMAGE_CONTROL_2 = 0x1005;
    static constexpr UWORD P_MAIN_LCR_MODE = 0x1006;
    static constexpr UWORD P_MAIN_DIVERGENCE = 0x1007;
    static constexpr UWORD P_MAIN_LFE_SEND = 0x1008;
    static constexpr UWORD P_MAIN_NON_LFE_LEVEL = 0x1009;
    static constexpr UWORD P_DCA_ASSIGN = 0x1016; // + DCA 0 to 23
    static constexpr UWORD P_WEDGE_ASSIGN = 0x102E;
    static constexpr UWORD P_IEM_ASSIGN = 0x102F;
    static constexpr int NUMBER_OF_DCAS = 24;
    static constexpr UWORD CENTRE_PAN = 37;

    void SetMainAssign(bool on) { StoreFlag(mMainAssign, on, P_MAIN_ASSIGN); }
    void SetMainMonoAssign(bool on) { StoreFlag(mMainMonoAssign, on, P_MAIN_MONO_ASSIGN); }
    void SetWedgeAssign(bool on) { StoreFlag(mWedgeAssign, on, P_WEDGE_ASSIGN); }
    void SetIEMAssign(bool on) { StoreFlag(mIEMAssign, on, P_IEM_ASSIGN); }
    void SetMainGain(UWORD value) { StoreWord(mMainGain, value, P_MAIN_GAIN); }
    void SetMainPan(UWORD value) { StoreWord(mMainPan, value, P_MAIN_PAN); }
    void SetImageControl2(UWORD value) { StoreWord(mImageControl2, value, P_IMAGE_CONTROL_2); }
    void SetMainLFESend(UWORD value) { StoreWord(mMainLFESend, value, P_MAIN_LFE_SEND); }
    void SetMainNonLFELevel(UWORD value) { StoreWord(mMainNonLFELevel, value, P_MAIN_NON_LFE_LEVEL); }
    void SetMainDivergence(UWORD value);
    void SetMainLCRMode(UBYTE mode);
    void SetDCAAssign(bool on, UBYTE dca);

    bool GetMainAssign() const { return mMainAssign; }
    bool GetMainMonoAssign() const { return mMainMonoAssign; }
    bool GetWedgeAssign() const { return mWedgeAssign; }
    bool GetIEMAssign() const { return mIEMAssign; }
    UWORD GetMainGain() const { return mMainGain; }
    UWORD GetMainPan() const { return mMainPan; }
    UWORD GetImageControl2() const { return mImageControl2; }
    UBYTE GetMainLCRMode() const { return mMainLCRMode; }
    UBYTE GetMainDivergence() const { return mMainDivergence; }
    UWORD GetMainLFESend() const { return mMainLFESend; }
    UWORD GetMainNonLFELevel() const { return mMainNonLFELevel; }
    bool GetDCAAssign(UBYTE dca) const { return dca < NUMBER_OF_DCAS && mDCAAssign[dca]; }

    // An input strip whose pair is linked, a mix strip of a stereo type.
    bool IsStereo() const { return mStereo; }
    void SetStereo(bool stereo) { mStereo = stereo; }
    // Whether mix `mix` follows the main pan (its sends' pans then stay as
    // they are); null or empty: no mix follows.
    void SetFollowPanQuery(const std::function<bool(UBYTE)> *query) { mFollowPan = query; }

protected:
    // Store and inform: a flag only when it changes, a word every time.
    void StoreFlag(bool &slot, bool value, UWORD parameter);
    void StoreWord(UWORD &slot, UWORD value, UWORD parameter);
    // The follow-pan rule of send pans: false, and the old pan informed
    // again, when `mix` follows the main pan; else store and inform.
    bool StorePan(UWORD &slot, UWORD value, UWORD parameter, UBYTE mix);
    void InformByte(UWORD parameter, UBYTE value);
    void InformWord(UWORD parameter, UWORD value);

private:
    sStripConfig mConfig;
    bool mMainAssign = false;
    bool mMainMonoAssign = false;
    bool mWedgeAssign = false;
    bool mIEMAssign = false;
    UWORD mMainGain = 0;
    UWORD mMainPan = CENTRE_PAN;
    UWORD mImageControl2 = 0;
    UBYTE mMainLCRMode = 0;
    UBYTE mMainDivergence = 0;
    UWORD mMainLFESend = 0;
    UWORD mMainNonLFELevel = 0x8000;
    bool mDCAAssign[NUMBER_OF_DCAS] = {};
    bool mStereo = false;
    const std::function<bool(UBYTE)> *mFollowPan = nullptr;
    int mEvents[EVENT_COUNT] = {};
    UBYTE mPAFLNumber = NO_PAFL;
    eChannelStripType mSelectedMixType = NO_CHANNEL_STRIP;
    bool mRecallFiltered = false;
    UWORD mMCAValue = 0x8000;
};
