// "UI Scene Custom MIDI": the scenes screen's way to a scene's custom MIDI
// string. It looks up the mix rack's "Scene Custom MIDI" object and then
// its "RirizOdu Scene Manager"; it asks the manager for the "Scene Custom
// MIDI" entry of a scene and hands the string to the screen, and stores a
// new string by sending it to the scene custom MIDI object and telling the
// manager to update the scene's entry.
//
// Threads: the screen calls RequestMIDIString and SetMIDIString on the GUI
// thread; they post messages to the object itself, and all network work is
// done on the dispatch thread, which also emits MIDIStringSetFromScene
// (connect it queued). Create and delete under the dispatch lock (the
// constructor and destructor take it themselves).
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"

#include <QObject>

#include <string>
#include <vector>

class cUISceneCustomMIDI : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    // The version byte of a scene's custom MIDI entry.
    static constexpr UBYTE Version = SceneManagerProtocol::SCENE_CUSTOM_MIDI_STATUS_VERSION;
    // The longest string a scene's entry may carry.
    static constexpr int MAX_ENTRY_LENGTH = 50;
    // The longest string the rack's scene custom MIDI object keeps.
    static constexpr int MAX_STORED_LENGTH = SceneManagerProtocol::SCENE_CUSTOM_MIDI_MAX_LENGTH;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD M_REQUEST = PARAMETER_BASE + 0;
    static constexpr UWORD M_STORE = PARAMETER_BASE + 1;
    // What the scene custom MIDI object and the scene manager take.
    static constexpr UWORD M_SET_STATUS = SceneManagerProtocol::SCENE_CUSTOM_MIDI_M_SET_STRING;
    static constexpr UWORD M_GET_OBJECT_STATUS = SceneManagerProtocol::M_GET_OBJECT_STATUS;

    enum eState : int
    {
        STATE_DEFAULT = 0,
        STATE_FINDING_SCENE_CUSTOM_MIDI = 1,
        STATE_FINDING_SCENE_MANAGER = 2,
        STATE_WAITING_FOR_REPLY = 3
    };

    // `rackPrefix` names the mix rack ("host/" or "" for this process).
    cUISceneCustomMIDI(const char *name, const std::string &rackPrefix);
    ~cUISceneCustomMIDI() override;

    // GUI thread: ask for a scene's string; the answer comes as
    // MIDIStringSetFromScene.
    void RequestMIDIString(UWORD scene);
    // GUI thread: store a string in a scene; more than MAX_STORED_LENGTH
    // bytes are refused with a trace.
    void SetMIDIString(UWORD scene, const std::vector<unsigned char> &bytes);

    // Dispatch thread.
    void FindSceneCustomMIDISyscall();
    void FindStageboxManagerSyscall();
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;

    eState GetState() const { return mState; }
    bool IsSceneManagerFound() const { return mSceneManagerFound; }
    bool IsSceneCustomMIDIFound() const { return mSceneCustomMIDIFound; }
    const std::vector<unsigned char> &GetMIDIString() const { return mMIDIString; }

signals:
    void MIDIStringSetFromScene(std::vector<unsigned char> MIDIString);

private:
    void PostToSelf(UWORD method, const std::vector<UBYTE> &payload);
    void SendTo(UWORD connectionId, UWORD handle, UWORD method, const UBYTE *payload, UWORD length);
    void Request(cJTNetMessage &message);
    void Store(cJTNetMessage &message);
    // Unpacks a scene manager's reply into the string.
    void SetStatus(const cJTNetMessage &message);

    std::string mSceneCustomMIDIName;
    std::string mSceneManagerName;
    eState mState = STATE_FINDING_SCENE_CUSTOM_MIDI;
    bool mSceneManagerFound = false;
    UWORD mSceneManagerConnectionId = 0xFFFF;
    UWORD mSceneManagerHandle = 0xFFFF;
    bool mSceneCustomMIDIFound = false;
    UWORD mSceneCustomMIDIConnectionId = 0xFFFF;
    UWORD mSceneCustomMIDIHandle = 0xFFFF;
    std::vector<unsigned char> mMIDIString;
};
