// Feeds the scene-string matcher of custom-controller layouts any value,
// scene number and scene name.
// Input: scene (two bytes), name up to the first NUL, then the value.
#include "CustomController/Global/ConfigScanner.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const UWORD scene = UWORD((data[0] << 8) | data[1]);
    const char *rest = reinterpret_cast<const char *>(data) + 2;
    const size_t restSize = size - 2;
    const void *nul = std::memchr(rest, 0, restSize);
    const size_t nameSize = nul ? size_t(static_cast<const char *>(nul) - rest) : restSize;
    const std::string name(rest, nameSize);
    const size_t valueStart = nul ? nameSize + 1 : restSize;
    const QString value = QString::fromUtf8(rest + valueStart, int(restSize - valueStart));
    CustomController::cConfigScanner::SceneInSceneString(value, scene, name);
    return 0;
}
