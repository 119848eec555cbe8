/*
 * Keeps each identifier's pattern bytes as they were received, next to the match tree of the base
 * class. MIDISettingMessageReceived stores them and then lets the base install the pattern;
 * UpdateNewObject packs them again for a new listener.
 */
#include "Surface/Core/MIDIStripMatcher/MasterMIDIStripMatcher.h"

#include "QVTCommon/Protocol/MIDIStripMatcherProtocol.h"

#include <algorithm>
#include <cstring>

cMasterMIDIStripMatcher::cMasterMIDIStripMatcher() : cMIDIStripMatcher(MIDIStripMatcherProtocol::OBJECT_NAME) {}

void cMasterMIDIStripMatcher::MIDISettingMessageReceived(int identifier, cJTNetMessage &message)
{
    // Holds the bytes before running status is restored, so a listener gets the pattern as it was
    // sent. A message with a count of 0 leaves an empty setting.
    std::vector<UBYTE> &setting = mSettings[identifier];
    setting.clear();
    if (message.GetLength() > 1)
    {
        const UBYTE *payload = message.GetDataBuffer();
        setting.assign(payload + 1, payload + 1 + std::min<int>(payload[0], message.GetLength() - 1));
    }
    cMIDIStripMatcher::MIDISettingMessageReceived(identifier, message);
}

void cMasterMIDIStripMatcher::PackMIDISettingMessage(int identifier, cJTNetMessage &message)
{
    // Looking up an identifier that was never set adds an empty entry, which packs as the single
    // byte 0.
    const std::vector<UBYTE> &setting = mSettings[identifier];
    // The count has to fit its one byte. A setting of 3 bytes gives a message of length 4 that
    // starts with 3.
    const UBYTE count = UBYTE(std::min<std::size_t>(setting.size(), 0xFF));
    message.SetLength(UWORD(count + 1));
    message.SetDataBufferUBYTE(count, 0);
    if (count != 0)
        std::memcpy(message.GetDataBuffer() + 1, setting.data(), count);
}

void cMasterMIDIStripMatcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    namespace P = MIDIStripMatcherProtocol;
    if (sourceMethod < P::P_FIRST_PATTERN || sourceMethod > P::P_LAST_PATTERN)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Pattern parameters are answered from the stored settings; other parameters were left to the
    // base class above.
    PackMIDISettingMessage(sourceMethod - P::P_FIRST_PATTERN, mMessage);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
