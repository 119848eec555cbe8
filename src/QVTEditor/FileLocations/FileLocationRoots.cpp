#include "QVTEditor/FileLocations/FileLocationRoots.h"

#include <QDir>

namespace
{
// One separator between parts, whatever the caller's folder ends with.
QString Folder(const QString &base, const QString &name)
{
    QString path = base;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + name + QLatin1Char('/');
}

QString WithoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}
} // namespace

sFileLocationRoots BuildFileLocationRoots(const QString &home, const QString &applicationSupport,
                                          const QString &version)
{
    sFileLocationRoots roots;
    const QString versionFolder = QStringLiteral("QVT") + version;

    roots.mHomeDirectory = WithoutTrailingSeparator(home);
    roots.mMakerDirectory = Folder(WithoutTrailingSeparator(applicationSupport), QStringLiteral("Norvik"));
    const QString makerInner = Folder(roots.mMakerDirectory, QStringLiteral("Norvik"));
    const QString versioned = Folder(makerInner, versionFolder);

    roots.mDataDirectory = Folder(Folder(versioned, QStringLiteral("QVTData")), QStringLiteral("Vantor"));
    roots.mUserDataDirectory =
        Folder(Folder(Folder(makerInner, QStringLiteral("QVT")), QStringLiteral("QVTData")), QStringLiteral("Vantor"));
    const QString persistent = Folder(versioned, QStringLiteral("QVTPersistentData"));
    roots.mPersistentDataDirectory = Folder(persistent, QStringLiteral("Vantor"));
    roots.mSurfacePersistentDataDirectory = Folder(persistent, QStringLiteral("Surface"));

    roots.mTempDirectory = Folder(roots.mDataDirectory, QStringLiteral("Tmp"));
    roots.mTempShowDirectory = Folder(roots.mTempDirectory, QStringLiteral("TempShow"));
    roots.mTempSceneImportDirectory = Folder(roots.mTempDirectory, QStringLiteral("SceneImport"));
    roots.mUSBDriveDirectory = Folder(roots.mDataDirectory, QStringLiteral("USB"));
    roots.mSquishDirectory = Folder(roots.mDataDirectory, QStringLiteral("Squish"));
    roots.mUSBSaveDirectory = QStringLiteral("Norvik-Kalix/");
    return roots;
}

QString PlatformApplicationSupportDirectory(const QString &home)
{
#if defined(Q_OS_MACOS)
    return WithoutTrailingSeparator(home) + QStringLiteral("/Library/Application Support");
#else
    // The XDG rule, applied to the given home rather than the process's, and
    // reading only the environment, so it is usable at static initialisation.
    const QString xdgDataHome = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    if (QDir::isAbsolutePath(xdgDataHome))
        return WithoutTrailingSeparator(xdgDataHome);
    return WithoutTrailingSeparator(home) + QStringLiteral("/.local/share");
#endif
}
