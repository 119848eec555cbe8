// Feeds arbitrary bytes, split at points chosen by the input itself, to the
// frame parser. Every delivered frame must lie within what the parser was
// given: the lengths handed out are checked against the bytes fed so far.
#include "JTNet/Core/ConnectionBase.h"
#include "SilentEventLogger.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
class cFuzzParser : public cConnectionBase
{
public:
    void SendMessage(const cJTNetMessage &) override {}
    void SendMessage(const unsigned char *, unsigned short) override {}
    void UtilMessageReceived(unsigned char *, unsigned short) override {}
    void JTNetMessageReceived(cJTNetMessage &message) override
    {
        // Touch every payload byte so that an overrun is seen by the sanitizer.
        const UBYTE *data = message.GetDataBuffer();
        for (unsigned i = 0; i < message.GetLength(); ++i)
            mSum += data[i];
        if (size_t(message.GetLength()) + 12 > mFed)
            abort();
    }
    void CheckDisconnectMessage(unsigned char *data, unsigned short length) override
    {
        if (length == 0 || size_t(length) + 4 > mFed)
            abort();
        for (unsigned i = 0; i < length; ++i)
            mSum += data[i];
    }
    size_t mFed = 0;
    unsigned mSum = 0;
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    cFuzzParser parser;
    // The first byte picks the chunk size, as reads and datagrams vary.
    const size_t chunk = 1 + data[0] % 64;
    std::vector<unsigned char> bytes(data + 1, data + size);
    for (size_t at = 0; at < bytes.size(); at += chunk)
    {
        const size_t length = bytes.size() - at < chunk ? bytes.size() - at : chunk;
        parser.mFed += length;
        parser.MessageReceived(bytes.data() + at, unsigned(length));
    }
    return 0;
}
