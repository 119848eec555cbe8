// "UI Channel Select Listener": the user interface's end of the surface's
// selection state. Linked with sync to the surface's "Bank Switcher
// Manager", it turns the selected channel, the selected mix, the last
// touched strip and the spilt channel into the UI manager holder's state and
// signals, and carries a channel selected on screen back to the surface.
//
// Threads: messages arrive on the dispatch thread and are checked there;
// the channel lookup, the holder's state and its signals are handled on the
// listener's own (GUI) thread, so that a lookup never reads a channel while
// a configuration change rewrites it. SelectChannel runs on the GUI thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QMutex>
#include <QObject>
#include <string>

class cChannel;
class cUIManagerHolder;

class cUIChannelSelectListener : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static const char *const OBJECT_NAME; // "UI Channel Select Listener"
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;
    static constexpr UWORD PARAM_SELECTED_CHANNEL = 0x1000;
    static constexpr UWORD PARAM_MIX_CHANNEL = 0x1001;
    static constexpr UWORD PARAM_SELECTED_STRIP = 0x1002;
    static constexpr UWORD PARAM_SPILL_CHANNEL = 0x1003;
    // The strip type of a spill message that clears the spilt channel.
    static constexpr UBYTE NO_SPILL_TYPE = 9;

    // Registers the object and queues its four links to the surface's bank
    // switcher manager (surfacePrefix: "" for this process, else "host/").
    // Takes the dispatch lock itself. The holder (may be null) receives the
    // state.
    explicit cUIChannelSelectListener(cUIManagerHolder *holder, const std::string &surfacePrefix = "");
    ~cUIChannelSelectListener() override;

    // GUI thread: tells the surface (strip type, number, 0) and selects the
    // channel in the holder at once, without waiting for the echo.
    void SelectChannel(const sChannelStripKey &key);
    // The key last selected here or reported by the surface.
    sChannelStripKey GetSelectedChannel() const;

    void EntrypointMessage(cJTNetMessage &message) override;

private:
    // GUI thread: the channel of a key (null when none); the holder keeps
    // the left half of a stereo pair.
    cChannel *Lookup(const sChannelStripKey &key) const;
    // GUI thread: one checked message's bytes into the holder.
    void Apply(UWORD parameter, UBYTE first, UBYTE second, UBYTE third);
    void RememberKey(const sChannelStripKey &key);

    cUIManagerHolder *mHolder;
    mutable QMutex mKeyMutex; // guards mSelected
    sChannelStripKey mSelected = UNUSED_CHANNEL_KEY;
};
