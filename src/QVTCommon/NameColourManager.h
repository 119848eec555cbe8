// The name and colour of every channel of one strip type: "Input Channel
// Name Colour Manager" and its siblings on the rack, "MIDI Strip Name Colour
// Manager" on the surface. Names (8 bytes and a NUL) and colours (one
// eLCDBacklightColours byte) live in the unit's non-volatile store; scenes
// store, recall and update them through the status message, under
// per-channel recall and scene-update filters and change tracking. A name
// set here, or arriving as a parameter, also goes out as MIDI when a MIDI
// manager is attached.
//
// Parameters: 0x1000 + n the name of channel n (sent as 9 bytes),
// 0x1000 + N + n its colour (1 byte, kept as it comes: codes 0 to 7 are
// the colours, and whoever shows a colour limits the rest). Status: version 1,
// then N 9-byte name slots, then N colours (10 N + 1 bytes).
//
// Message-dispatch thread only (construct and destroy under the dispatch
// lock). Channel numbers at or beyond N touch nothing.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/LCDBacklightColours.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <memory>
#include <vector>

class cChannelNameMIDISender;
class cNonVolatileStorageManager;

class cNameColourManager : public cNetObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0xC1D6;
    static constexpr UWORD SENTINEL_END = 0xD2C8;
    static constexpr UBYTE NAME_COLOUR_MANAGER_VERSION = 1;
    static constexpr int NAME_LENGTH = 8;
    static constexpr int NAME_SLOT_SIZE = NAME_LENGTH + 1;

    cNameColourManager(const char *name, UBYTE numberOfChannels, eLCDBacklightColours defaultColour,
                       const char *defaultPrefix, cNonVolatileStorageManager &storage, eChannelStripType stripType,
                       UBYTE firstNumber);
    ~cNameColourManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetNumberOfChannels() const { return mNumberOfChannels; }
    int GetStatusLength() const { return 10 * mNumberOfChannels + 1; }

    // The stored name (an empty text for a channel out of range).
    const char *GetChannelName(UBYTE channel) const;
    // Stores the first 8 bytes, flags, sends the whole text to MIDI and
    // informs; nothing when the first 8 bytes match the stored name.
    void SetChannelName(UBYTE channel, const char *text);
    UBYTE GetChannelColour(UBYTE channel) const;
    void SetChannelColour(UBYTE channel, UBYTE colour);
    // As the setters, without comparing and without informing.
    void StoreChannelName(UBYTE channel, const char *text);
    void StoreChannelColour(UBYTE channel, UBYTE colour);
    void InformOtherObjectsOfNewName(UBYTE channel);
    void InformOtherObjectsOfNewColour(UBYTE channel);
    sChannelStripKey getChannelStripKey(UWORD channel) const;
    // Every name back to prefix + number, every colour to `colour`; no
    // flags, no informing, no MIDI.
    void Reset(eLCDBacklightColours colour, const char *prefix, UBYTE firstNumber);
    // Not owned; null sends no MIDI.
    void SetStageBoxMIDIManager(cChannelNameMIDISender *manager) { mStageBoxMIDIManager = manager; }

    void SetChannelRecallFilter(UBYTE channel, bool filtered);
    void SetSceneUpdateFilter(UBYTE channel, bool filtered);
    void ResetUpdateFilters();
    // update 0: the recall filter; otherwise the change flag while
    // tracking, else the scene-update filter.
    bool GetChannelNameFilter(UBYTE update, UBYTE channel) const;
    bool GetChannelColourFilter(UBYTE update, UBYTE channel) const;
    void SetTrackingChanges(const cJTNetMessage &message);
    bool GetTrackingChanges() const { return mTrackingChanges; }
    bool GetDirty() const;

private:
    bool IsChannel(UWORD channel) const { return channel < mNumberOfChannels; }
    bool GetFilter(UBYTE update, UBYTE channel, const std::vector<bool> &changed) const;
    void StoreName(UBYTE channel, const char *text, int maximumLength);
    void SendNameToMIDI(UBYTE channel, const char *text);
    void SetNameFromMessage(const cJTNetMessage &message, UBYTE channel);
    void SetColourFromMessage(const cJTNetMessage &message, UBYTE channel);
    void FillName(cJTNetMessage &message, const char *slot) const;
    void GetStatus(const cJTNetMessage &request, char *const *names, const UBYTE *colours);
    void SetStatus(const cJTNetMessage &message, char *const *names, UBYTE *colours, bool force, bool update);
    void UpdateCurrentStore(const cJTNetMessage &request);

    UBYTE mNumberOfChannels;
    UWORD mFirstColourParameter;
    eChannelStripType mChannelStripType;
    UWORD *mSentinelBeginning = nullptr;
    std::vector<char *> mChannelNames;
    UBYTE *mChannelColours = nullptr;
    UWORD *mSentinelEnd = nullptr;
    std::vector<bool> mRecallFilter;
    std::vector<bool> mSceneUpdateFilter;
    std::vector<bool> mNameChanged;
    std::vector<bool> mColourChanged;
    bool mTrackingChanges = false;
    cChannelNameMIDISender *mStageBoxMIDIManager = nullptr;
};
