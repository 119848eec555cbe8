// The firmware update page's reading of a version file and its checks of a
// new version against the hardware and the versions now installed. Pure
// functions; any thread.
#pragma once

#include <QString>

namespace FirmwareVersionCheck
{
// A version read from a file: "V1.95" is 1, 9, patch 5; "V1.9A" patch 65
// (the letter's code); "V1.9X" a development build without a patch.
struct sNewVersion
{
    unsigned mMajor = 0;
    unsigned mMinor = 0;
    unsigned mPatch = 0;
    bool mDevelopment = false;
    bool mValid = false;
};

// A version installed now, as the units report it.
struct sCurrentVersion
{
    unsigned mMajor = 0;
    unsigned mMinor = 0;
    unsigned mPatch = 0;
    bool mPatchIsLetter = false;
};

// What the system reports of the hardware a new version must run on.
struct sHardware
{
    bool mRackLattice = false;
    bool mSurfaceLattice = false;
    // 0 the processing board, then the two flags of the left, middle and
    // right motor fader sections.
    bool mBoardFlags[7] = {};
    bool mRackJumper1 = false;
    bool mRackJumper3 = false;
};

// At most the first five characters of `line` count.
sNewVersion ParseVersionLine(const QString &line);
// The first line of the file; invalid when it cannot be read.
sNewVersion ReadVersionFile(const QString &path);
bool IsCompatible(const sNewVersion &version, const sHardware &hardware);
// Going from V1.83 or later to V1.81 or earlier, which needs V1.82 first.
bool NeedsV183Warning(const sCurrentVersion &surface, const sNewVersion &version);
// Going from V1.90 or later to V1.8x without jumpers 1 and 3 set.
bool NeedsV19Warning(const sCurrentVersion &rack, const sNewVersion &version, const sHardware &hardware);
} // namespace FirmwareVersionCheck
