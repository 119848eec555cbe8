// The surface's "Mix Assignments Copy Paste Reset Manager": the routing of
// one channel (its group assigns, aux, FX send and matrix sends, main-bus
// placement and DCA memberships), or seen from a mix the sources that feed
// it, as a status message the copy/paste/reset manager moves. It holds no
// mixer state: it reads and writes the surface's strip controls, whose
// setters carry each change to the rack.
//
// Method 11 (copy: strip type, number) answers the strip's layout, version
// 2, a 3-byte header then a body particular to the strip type; method 10
// (paste: version, target type and number, source type and number, body)
// applies a compatible layout; method 12 (reset: strip type, number)
// brings the routing to its defaults. Every message is checked against the
// length it must have, and a strip the surface does not hold is never
// touched.
//
// Dispatch thread only (create and delete under the dispatch lock).
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/MixerConfigurationSettings.h"

#include <array>
#include <functional>
#include <vector>

class cChannelStripControl;
class cMixStrip;
class cStripAuxChannel;
class cStripGroupChannel;
class cStripSendChannel;
class cSurfaceChannels;

class cMixAssignmentsCopyPasteResetManager : public cNetObject
{
public:
    static constexpr int INPUT_LAYOUT_LENGTH = 872;
    static constexpr int NUMBER_OF_FX_RETURN_ENTRIES = 32;
    static constexpr int SEND_RECORD = 6;
    static constexpr int MAIN_BLOCK = 13;
    static constexpr int NUMBER_OF_DCAS = 24;

    using tMixerConfigurationSource = std::function<sMixerConfigurationSettings()>;
    using tRefresh = std::function<void()>;
    using tStereoInputPairs = std::array<bool, 64>;

    // `refresh` redraws the surface for its current layer after a paste or
    // reset (the bank switcher manager's); may be empty.
    cMixAssignmentsCopyPasteResetManager(cSurfaceChannels *channels, tMixerConfigurationSource configuration,
                                         tRefresh refresh, const tStereoInputPairs &stereoInputPairs);
    ~cMixAssignmentsCopyPasteResetManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    // A new input stereo configuration: the input units are rebuilt.
    void SetInputConfigurationSettings(const tStereoInputPairs &stereoInputPairs);
    void SetSurfaceChannels(cSurfaceChannels *channels) { mSurfaceChannels = channels; }

    static bool AreCompatibleChannelTypes(eChannelStripType source, eChannelStripType target);
    static bool CanCopyPasteChannelType(eChannelStripType type);
    static bool CanResetChannelType(eChannelStripType type);

    // The copy layout of a strip (header included); false when the type
    // cannot be copied or the surface holds no such strip.
    bool GetStatus(eChannelStripType type, UBYTE number, std::vector<UBYTE> &layout) const;
    // Applies a body (the layout after its header) to a strip; false, with
    // nothing changed, when the body is shorter than the layout it must be.
    bool SetStatus(eChannelStripType type, UBYTE number, const UBYTE *body, size_t length);
    bool ResetStatus(eChannelStripType type, UBYTE number);

    UBYTE GetNumberOfInputUnits() const { return mNumberOfInputUnits; }
    UBYTE GetInputUnitChannel(int unit) const { return mInputUnitChannel[size_t(unit) % 128]; }

    std::vector<cStripSendChannel *> GetAllInputChannelStrips() const;
    std::vector<cStripSendChannel *> GetAllFXReturnChannelStrips() const;
    std::vector<cStripGroupChannel *> GetAllGroupChannelStrips() const;
    std::vector<cStripAuxChannel *> GetAllAuxChannelStrips() const;
    std::vector<cStripAuxChannel *> GetAllFXSendChannelStrips() const;
    std::vector<cMixStrip *> GetAllMainChannelStrips() const;
    std::vector<cMixStrip *> GetAllMatrixChannelStrips() const;
    std::vector<cChannelStripControl *> GetAllAudioChannelStrips() const;

private:
    void CopyMessage(const cJTNetMessage &message);
    void PasteMessage(const cJTNetMessage &message);
    void ResetMessage(const cJTNetMessage &message);
    void RefreshSurface();

    sMixerConfigurationSettings Configuration() const;
    std::vector<UBYTE> MixesOfType(const sMixerConfigurationSettings &configuration, bool matrix) const;
    cChannelStripControl *Strip(eChannelStripType type, UBYTE number) const;
    // The mix strips sending to matrices, in layout order: groups, auxes, mains.
    std::vector<cMixStrip *> MatrixSourceMixStrips() const;
    size_t BodyLength(eChannelStripType type, const sMixerConfigurationSettings &configuration) const;

    void GetInputChannelStatus(const cStripSendChannel &strip, std::vector<UBYTE> &out) const;
    void GetGroupChannelStatus(const cStripGroupChannel &strip, std::vector<UBYTE> &out) const;
    void GetAuxChannelStatus(const cStripAuxChannel &strip, std::vector<UBYTE> &out) const;
    void GetMatrixChannelStatus(const cMixStrip &strip, std::vector<UBYTE> &out) const;
    void GetDCAChannelStatus(const cChannelStripControl &strip, std::vector<UBYTE> &out) const;
    void SetInputChannelStatus(cStripSendChannel &strip, const UBYTE *body) const;
    void SetGroupChannelStatus(cStripGroupChannel &strip, const UBYTE *body) const;
    void SetAuxChannelStatus(cStripAuxChannel &strip, const UBYTE *body) const;
    void SetMatrixChannelStatus(const cMixStrip &strip, const UBYTE *body) const;
    void SetDCAChannelStatus(const cChannelStripControl &strip, const UBYTE *body) const;

    void ResetInputChannel(cStripSendChannel &strip, bool fxReturn) const;
    void ResetGroupChannel(cStripGroupChannel &strip) const;
    void ResetAuxChannel(cStripAuxChannel &strip, bool fxSend) const;
    void ResetMainChannel(const cChannelStripControl &strip) const;
    void ResetMatrixChannel(const cMixStrip &strip) const;
    void ResetDCAChannel(const cChannelStripControl &strip) const;
    void ResetMainBlock(cChannelStripControl &strip, bool fxReturn, bool mainAssign, bool monoAssign,
                        eMainMixMode mode) const;

    cSurfaceChannels *mSurfaceChannels;
    tMixerConfigurationSource mConfiguration;
    tRefresh mRefresh;
    tStereoInputPairs mStereoInputPairs{};
    UBYTE mNumberOfInputUnits = 128;
    std::array<UBYTE, 128> mInputUnitChannel{};
};
