// Feeds both MIDI parsers with what a MIDI port or another node may send:
// the bytes of a port read in ticks of random size (on-node), and raw MIDI
// in a message (off-node). Input: a split seed, then the bytes.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/MIDI/AbstractMIDISendReceiver.h"
#include "QVTCommon/MIDI/MIDIManager.h"
#include "SilentEventLogger.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
class cFuzzPort : public cAbstractMIDISendReceiver
{
public:
    unsigned short GetData(unsigned char *buffer) override
    {
        const size_t count = std::min<size_t>({mLength - mAt, mChunk, MAX_READ});
        memcpy(buffer, mData + mAt, count);
        mAt += count;
        return (unsigned short)count;
    }
    void SendData(const unsigned char *data, unsigned short length) override
    {
        for (unsigned short i = 0; i < length; ++i)
            mChecksum += data[i];
    }
    const uint8_t *mData = nullptr;
    size_t mLength = 0;
    size_t mAt = 0;
    size_t mChunk = 1;
    unsigned mChecksum = 0;
};

cFuzzPort *gPort = nullptr;
cMIDIManager *gManager = nullptr;
cMIDIManager *gBridge = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gPort = new cFuzzPort;
    // One that has every hook, so every call the parsers make is made, and
    // one that has none, so everything is passed on without them.
    gManager = new cMIDIManager("Fuzz MIDI Manager", gPort, 3, cMIDIManager::cHookSet::Only(cMIDIManager::EVERY_HOOK));
    gBridge = new cMIDIManager("Fuzz MIDI Bridge", gPort, 3);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size - 1 > 0xFFFF)
        return 0;
    gPort->mData = data + 1;
    gPort->mLength = size - 1;
    gPort->mAt = 0;
    gPort->mChunk = 1 + data[0] * 5;
    cMIDIManager *onNode = data[0] & 2 ? gBridge : gManager;
    while (gPort->mAt < gPort->mLength)
        onNode->ActionTick();

    cJTNetMessage message{UWORD(size - 1)};
    if (size > 1)
        memcpy(message.GetDataBuffer(), data + 1, size - 1);
    message.mMethod = data[0] & 1 ? 0x1001 : 0x1002;
    gManager->OffNodeMessage(message);
    gBridge->OffNodeMessage(message);
    return 0;
}
