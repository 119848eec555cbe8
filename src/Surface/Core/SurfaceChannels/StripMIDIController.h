// A MIDI strip, "Surface Strip, MIDI %02d": a surface strip that controls no
// mixer channel. Its fader, gain and pan rotaries, four custom rotaries and
// mute, PAFL and mix keys each send a MIDI message of the user's (0xFF
// bytes take the control's value) to the surface's MIDI manager, and the
// strip matcher hands back the values it finds in incoming MIDI, which move
// the strip's fader and rotaries and light its keys.
//
// The ten messages with each control's last value, and the three keys'
// switch-local flags, live in a region of the surface's store once the
// surface hands it over (TakeStore); they travel in scenes and shows as the
// strip's status: {1, ten times (L, L bytes), three flags}.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

#include <vector>

class cNonVolatileStorageManager;
class cSurfaceChannels;

class cStripMIDIController : public cChannelStripControl
{
public:
    // One control's message as the store keeps it.
    struct sCustomMIDIMessage
    {
        UBYTE mLength;                                      // 0 to 15; 0: the control sends nothing
        UBYTE mBytes[MIDIStripProtocol::MAXIMUM_MESSAGE_BYTES]; // 0xFF: the value
        UBYTE mLastValue;                                   // last sent or received
    };
    static_assert(sizeof(sCustomMIDIMessage) == 17, "the store's record form");

    static constexpr UBYTE STRIP_MIDI_CONTROLLER_VERSION1 = MIDIStripProtocol::STATUS_VERSION;
    static constexpr int FADER_TIMEOUT_MS = 500;
    static constexpr int FADER_TIMEOUT_TICKS = 25;
    static constexpr UWORD SENTINEL_BEGINNING = 7035;
    static constexpr UWORD SENTINEL_END = 1057;
    static constexpr int NUMBER_OF_CONTROLS = MIDIStripProtocol::NUMBER_OF_CONTROLS;
    static constexpr int NUMBER_OF_FLAGS = MIDIStripProtocol::NUMBER_OF_LOCAL_FLAGS;

    // `strip` 0-31; the name is the protocol's with strip + 1. Until
    // TakeStore the strip keeps its defaults in memory.
    cStripMIDIController(const char *name, UBYTE strip);
    ~cStripMIDIController() override;

    // Takes the strip's region of the store: a stored region with sound
    // sentinels replaces what the strip held (a changed message is told to
    // its listeners), otherwise the region is written with what it holds.
    // Once only; a second call is traced.
    void TakeStore(cNonVolatileStorageManager &storage);
    // The surface's 32 MIDI strips take their regions, in strip order.
    static void TakeStores(const cSurfaceChannels &channels, cNonVolatileStorageManager &storage);

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceParameter) override;
    void Connect(cChannelListener *listener) override;
    void RotaryFunctionChange() override;
    void SurfaceGainRotary(UWORD value, cChannelListener *from) override;
    void SurfacePanRotary(UWORD value, cChannelListener *from) override;
    void SurfaceCustomRotaryValue(UBYTE id, UWORD value, cChannelListener *from) override;
    void SurfaceFader(UWORD, cChannelListener *) override {}
    void SurfaceFaderRaw(UWORD position, cChannelListener *from) override;
    void SurfaceMute(bool on, cChannelListener *from) override;
    void SurfacePAFL(bool on, cChannelListener *from) override;
    void SurfaceMix(bool on, cChannelListener *from) override;
    std::string GetCurrentTextDisplay() override;

    // The status of a fresh strip `strip`.
    static std::vector<UBYTE> DefaultStatus(UBYTE strip);
    // The strip's status now (a corrupt stored length is mended first).
    std::vector<UBYTE> GetStatus();

    const sCustomMIDIMessage &GetMessage(int control) const { return mMessages[control]; }
    bool IsSwitchLocal(int key) const { return mFlags[key] != 0; }
    bool GetMixOn() const { return mMixOn; }
    int GetFaderHold() const { return mFaderHold; }
    const char *GetValueText() const { return mValueText; }

private:
    void InitialiseDefaultSettings();
    void InitialiseDefaultValues();
    void GetStatus(const cJTNetMessage &request);
    void SetStatus(const cJTNetMessage &message);
    void SetTrackingChanges(const cJTNetMessage &message);
    void UpdateCurrentStore(const cJTNetMessage &request);
    void CreateAssignments();
    void CreateMIDIStripMatcherAssignments();
    void Reply(const cJTNetMessage &request, UWORD method, const std::vector<UBYTE> &payload) const;

    // The stored length of control k, mended to 3 (traced) when corrupt.
    UBYTE LengthOf(int control);
    // Sends control k's message with `value` (limited to 0-127) unless it
    // equals the last value; `always` sends it either way.
    void SendMIDIMessage(int control, UBYTE value, bool always = false);
    // A setting parameter's payload into control k: false (traced) when the
    // length is over 15 or runs past the payload.
    bool StripMIDISetting(int control, const cJTNetMessage &message);
    void AddSettingToMessage(int control, std::vector<UBYTE> &status);
    void InformOthersOfNewSetting(int control);
    void InformOthersOfNewSwitchLocal(int key);

    void SetFaderRawValue(UWORD position, cChannelListener *from);
    void SetRotaryValue(int control, UWORD value, cChannelListener *from);
    void SurfaceKeyPressed(int control, cChannelListener *from, bool on);
    void SetKeyState(int control, bool on, cChannelListener *from);
    void ReceivedValue(int control, const cJTNetMessage &message);
    static bool GetSwitchOnOffFromMIDIValue(bool &on, UBYTE value);
    bool KeyState(int control) const;
    void ShowRotaryFunction(cChannelListener *listener);
    void DisplayMIDIValueText(cChannelListener *listener, UWORD value);
    // The value text of a fader position, shown at once in the value view.
    void WriteValueText(UWORD position);

    sCustomMIDIMessage mLocalMessages[NUMBER_OF_CONTROLS] = {};
    UBYTE mLocalFlags[NUMBER_OF_FLAGS] = {};
    // The live settings: the defaults' memory until the store is taken.
    sCustomMIDIMessage *mMessages = mLocalMessages;
    UBYTE *mFlags = mLocalFlags;
    bool mStoreTaken = false;
    bool mMixOn = false;
    int mFaderHold = -1;
    bool mTrackingChanges = false;
    bool mChanged = false;
    char mValueText[8] = {};
};
