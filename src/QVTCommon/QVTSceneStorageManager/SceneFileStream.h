// The binary scene file: scene version 1, the header part (version 1, name
// padded to 20, description padded to 300, cross-fade time, four flags,
// sentinel 0x3B), the recall filters in their stream form, and the data part
// (version 1, u32 length, the entries, sentinel 0x49). Big-endian.
//
// The readers take the file as untrusted: a short or malformed part is
// traced and leaves a clean value (an empty header, a scene without data),
// never bytes past the scene buffer.
#pragma once

class QIODevice;
class cScene;
class cSceneData;
class cSceneHeader;

QIODevice &operator<<(QIODevice &device, cSceneHeader &header);
QIODevice &operator>>(QIODevice &device, cSceneHeader &header);
QIODevice &operator<<(QIODevice &device, cSceneData &data);
QIODevice &operator>>(QIODevice &device, cSceneData &data);
QIODevice &operator<<(QIODevice &device, cScene &scene);
QIODevice &operator>>(QIODevice &device, cScene &scene);

namespace SceneFileStream
{
constexpr char SCENE_VERSION = 1;
constexpr char HEADER_VERSION = 1;
constexpr char DATA_VERSION = 1;
constexpr unsigned char HEADER_SENTINEL = 0x3B;
constexpr unsigned char DATA_SENTINEL = 0x49;

// The bool forms behind the operators: false when the part could not be
// read (or, for the writers, the recall filters could not be written).
bool WriteScene(QIODevice &device, cScene &scene);
bool ReadScene(QIODevice &device, cScene &scene);
bool ReadHeaderPart(QIODevice &device, cSceneHeader &header);
bool ReadDataPart(QIODevice &device, cSceneData &data);
} // namespace SceneFileStream
