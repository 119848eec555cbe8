// "Scene Custom MIDI": a string of up to 49 MIDI bytes that every scene
// carries. A scene recall hands the stored status back, and a non-empty
// string is sent at once on the object's MIDI parameter, which is linked to
// the named MIDI manager's MIDI input: the manager's hooks act on it and it
// travels on to the surface and every MIDI client. The scenes screen sets
// the string without sending it (method 256, {n, n bytes}) and then has the
// scene manager store the object's status into a scene.
//
// Status (method 10/11 payload): {version 1, n, n bytes}. Everything is
// read within the payload; a string over 49 bytes, or one whose bytes are
// not all there, is traced and the previous string kept.
//
// Dispatch thread (or under the dispatch lock). Owned through
// tNetObjectPtr.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"

#include <string>
#include <vector>

class cSceneCustomMIDI : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD P_MIDI = SceneManagerProtocol::SCENE_CUSTOM_MIDI_P_MIDI;
    static constexpr UWORD M_SET_STRING = SceneManagerProtocol::SCENE_CUSTOM_MIDI_M_SET_STRING;
    static constexpr UBYTE STATUS_VERSION = SceneManagerProtocol::SCENE_CUSTOM_MIDI_STATUS_VERSION;
    static constexpr int MAX_LENGTH = SceneManagerProtocol::SCENE_CUSTOM_MIDI_MAX_LENGTH;

    // Registers `name` and queues the link of its MIDI to `midiManagerName`.
    cSceneCustomMIDI(const char *name, const char *midiManagerName);
    ~cSceneCustomMIDI() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // Queues the link: this object's MIDI -> `destination`'s MIDI input.
    void CreateAssignments(const char *destination);
    // A status: stores the string and sends a non-empty one at once.
    void SetStatus(const cJTNetMessage &message);
    // Replies to the requester with the status.
    void GetStatus(const cJTNetMessage &request);
    // Stores the string given as {n, n bytes} at `offset`; false, with a
    // trace and the previous string kept, when it is refused.
    bool UnpackMessageData(const cJTNetMessage &message, int offset);
    // Sends the stored string, when it is not empty.
    void SendMIDIStringMessage();

    const std::vector<UBYTE> &GetMIDIString() const { return mMIDIString; }
    const std::string &GetMIDIManagerName() const { return mMIDIManagerName; }

private:
    std::string mMIDIManagerName;
    std::vector<UBYTE> mMIDIString;
};
