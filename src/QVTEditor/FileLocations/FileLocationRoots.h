// The folders every path of the program is built from. A pure function of
// the home folder, the per-user application-support folder and the version
// text, so that the rules can be checked for any home without a process.
#pragma once

#include <QString>

struct sFileLocationRoots
{
    QString mHomeDirectory;                     // no separator at the end
    QString mMakerDirectory;                    // ".../Norvik/"
    QString mDataDirectory;                     // versioned data
    QString mUserDataDirectory;                 // survives version changes
    QString mPersistentDataDirectory;           // versioned, rack and editor side
    QString mSurfacePersistentDataDirectory;    // versioned, surface side
    QString mTempDirectory;                     // data + "Tmp/"
    QString mTempShowDirectory;
    QString mTempSceneImportDirectory;
    QString mUSBDriveDirectory;                 // default folder standing for the USB drive
    QString mSquishDirectory;
    QString mUSBSaveDirectory;                  // relative: "Norvik-Kalix/"
};

// applicationSupport is the platform's per-user application-support folder
// (on the reference platform home + "/Library/Application Support"). Neither
// folder needs to exist; nothing is read from the disk.
sFileLocationRoots BuildFileLocationRoots(const QString &home, const QString &applicationSupport,
                                          const QString &version);

// The per-user application-support folder of this platform for a home
// folder: the XDG data home on Linux (honouring XDG_DATA_HOME), the
// "Library/Application Support" folder of the home elsewhere.
QString PlatformApplicationSupportDirectory(const QString &home);
