// How a show names and packs its scene files, shared by the scene
// archiver-restorers and the scene import manager. Scene n of a target is
// "<prefix>Scene<n + 1>.dat" with the number padded to three digits; the
// current state 0xFFFE is numbered 65535. Each file travels alone in a
// gzip-compressed tar archive of the same name ("...Scene001.tar.gz").
//
// Archives may come from a USB drive: they are opened only through the
// archive manager's confined extraction, and only the expected file counts.
// Any thread; blocks.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>
#include <QStringList>

namespace SceneShowFiles
{
constexpr UWORD NUMBER_OF_SCENES = 500;
constexpr UWORD CURRENT_STATE_SCENE = 0xFFFE;
constexpr int NUMBER_WIDTH = 3; // the digits of 500

extern const QString &SCENES_FOLDER;    // "Scenes", SHOW_SUBFOLDER_SCENES
extern const QString STAGEBOX_PREFIX;   // "StageBox", written for the rack
extern const QString LEGACY_RACK_PREFIX; // "RirizOdu", also read for the rack
extern const QString SURFACE_PREFIX;    // "Surface"

// "StageBoxScene001.dat" for prefix "StageBox" and scene 0.
QString SceneFileName(const QString &prefix, UWORD number);
// The compressed form of a scene file's path: ".dat" replaced by ".tar.gz".
QString CompressedPath(const QString &sceneFilePath);
// The prefixes a target's files are read under, in the order tried: the
// rack's files are written "StageBox" and also read as "RirizOdu".
QStringList ReadPrefixes(bool rack);

// Unpacks the compressed form of `sceneFilePath` into its folder and makes
// the file rwxr-xr-x. False, with a trace, when the archive is missing or
// cannot be extracted, or when it did not hold the expected plain file; with
// `needPermissions` also when the permissions could not be set (traced
// either way). With `removeArchive` the archive is deleted once it has been
// read.
bool ExtractSceneFile(const QString &sceneFilePath, bool removeArchive, bool needPermissions);
} // namespace SceneShowFiles
