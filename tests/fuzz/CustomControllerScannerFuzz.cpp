// Feeds the custom-controller configuration reader any file bytes with any
// runner: target, user name and current scene come first, the file after.
// Both configurations are written out and checked for the chunk layout a
// client relies on.
// Input: target, user length, user bytes, scene (two bytes), name length,
// name bytes, then the file.
#include "CustomController/Global/ConfigScanner.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace CustomControllerScannerFuzz
{
using namespace CustomController;

// Every chunk but the last is full, indices count up to the last one.
tChunkSink Checker(UWORD &next, long long &bytes)
{
    return [&next, &bytes](UWORD index, UWORD last, const char *, int length) {
        if (index != next || index > last || length > CustomControllerProtocol::CHUNK_SIZE ||
            (index < last && length != CustomControllerProtocol::CHUNK_SIZE))
            std::abort();
        ++next;
        bytes += length;
    };
}
} // namespace CustomControllerScannerFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace CustomControllerScannerFuzz;
    size_t at = 0;
    auto take = [&](size_t count) {
        const size_t start = at;
        at = std::min(size, at + count);
        return std::string(reinterpret_cast<const char *>(data) + start, at - start);
    };
    if (size < 5)
        return 0;
    const UBYTE target = data[at++] % 4;
    const std::string user = take(data[at++] % 16);
    const std::string sceneBytes = take(2);
    const UWORD scene = sceneBytes.size() == 2 ? UWORD((UBYTE(sceneBytes[0]) << 8) | UBYTE(sceneBytes[1])) : 0;
    const std::string name = at < size ? take(data[at++] % 16) : std::string();
    QByteArray file(reinterpret_cast<const char *>(data) + at, int(size - at));
    const tSceneSource source = [scene, name] { return sSceneState{scene, name}; };

    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    std::vector<int> selected;
    UWORD next = 0;
    long long bytes = 0;
    if (!WriteRunnerConfig(buffer, target, user, {1, 2}, source, selected, Checker(next, bytes)).mComplete || next == 0)
        std::abort();
    buffer.seek(0);
    if (GetMatchingLayoutIndices(buffer, target, user, source) != selected)
        std::abort();
    buffer.seek(0);
    next = 0;
    bytes = 0;
    if (!WriteFullConfig(buffer, file.size(), Checker(next, bytes)).mComplete || bytes != file.size())
        std::abort();
    return 0;
}
