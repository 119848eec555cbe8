// The assignment helpers of one owner as a net object: besides the tables
// of its base, it follows the rack channel mapper's short FX return and send
// switches of the 16 FX units (parameters 0x1000 + n and 0x1010 + n, linked
// from the mapper with sync), which hide FX returns and sends, and tells
// its short-FX listeners of every change.
//
// Dispatch thread only; the owner holds it in a tNetObjectPtr.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"

#include <vector>

class cSCAHShortFXListener
{
public:
    virtual ~cSCAHShortFXListener() = default;
    virtual void ShortFXSendChanged() = 0;
    virtual void ShortFXReturnChanged() = 0;
};

class cSoftControlAssignmentHelpers : public cNetObject, public cSoftControlAssignmentHelpersBase
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 32;
    static constexpr UWORD P_FIRST_SHORT_RETURN = 0x1000;
    static constexpr UWORD P_FIRST_SHORT_SEND = 0x1010;

    cSoftControlAssignmentHelpers(const char *name, const std::string &prefix, const char *meteringRepeater,
                                  const char *midiManager, const char *sceneManager,
                                  const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input);

    void EntrypointMessage(cJTNetMessage &message) override;
    void CreateAssignments();

    void OnFXShortReturn(UBYTE unit, bool on);
    void OnFXShortSend(UBYTE unit, bool on);
    bool GetFXShortReturn(UBYTE unit) const { return unit < NUMBER_OF_FX_UNITS && mShortReturnOn[unit]; }
    bool GetFXShortSend(UBYTE unit) const { return unit < NUMBER_OF_FX_UNITS && mShortSendOn[unit]; }
    void AddShortFXListener(cSCAHShortFXListener *listener);
    void RemoveShortFXListener(cSCAHShortFXListener *listener);

    bool ChannelIsNotHidden(const sChannelStripKey &key) const;
    bool MixSelectActiveForChannel(const sChannelStripKey &key, const sChannelStripKey &selectedMix) const;
    UWORD GetChannelNumber2(const sChannelStripKey &key) const;
    UWORD GetMeterParameter(const sChannelStripKey &key) const;

    const std::string &GetMeteringRepeaterName() const { return mMeteringRepeater; }
    const std::string &GetMIDIManagerName() const { return mMIDIManager; }
    const std::string &GetSceneManagerName() const { return mSceneManager; }

private:
    std::string mMeteringRepeater;
    std::string mMIDIManager;
    std::string mSceneManager;
    bool mShortReturnOn[NUMBER_OF_FX_UNITS];
    bool mShortSendOn[NUMBER_OF_FX_UNITS];
    std::vector<cSCAHShortFXListener *> mShortFXListeners;
};
