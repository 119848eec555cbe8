#include "TouchScreen/Forms/Setup/SetupUtility/FirmwareVersionCheck.h"

#include <QFile>
#include <QTextStream>

namespace FirmwareVersionCheckDetail
{
constexpr int VERSION_LENGTH = 5;

unsigned Digit(QChar character, bool &ok)
{
    const int value = character.digitValue();
    ok = ok && value >= 0;
    return value >= 0 ? unsigned(value) : 0;
}

// Major 1 later than major.minor.patch or the same with a patch not below
// `patch`; a development build of the minor counts as new enough.
bool AtLeast19(const FirmwareVersionCheck::sNewVersion &version, unsigned patch)
{
    return version.mMajor > 1 ||
           (version.mMajor == 1 && version.mMinor >= 9 && (version.mDevelopment || version.mPatch >= patch));
}
} // namespace FirmwareVersionCheckDetail

FirmwareVersionCheck::sNewVersion FirmwareVersionCheck::ParseVersionLine(const QString &line)
{
    using namespace FirmwareVersionCheckDetail;
    sNewVersion version;
    if (line.size() < VERSION_LENGTH)
        return version;
    bool ok = true;
    version.mMajor = Digit(line.at(1), ok);
    version.mMinor = Digit(line.at(3), ok);
    const QChar patch = line.at(4);
    if (patch == QLatin1Char('X'))
    {
        version.mDevelopment = true;
    }
    else if (patch.isDigit())
    {
        version.mPatch = unsigned(patch.digitValue());
    }
    else if (patch.isLetter())
    {
        version.mPatch = patch.unicode();
    }
    else
    {
        ok = false;
    }
    version.mValid = ok;
    return version;
}

FirmwareVersionCheck::sNewVersion FirmwareVersionCheck::ReadVersionFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sNewVersion();
    // Only the version's characters are read, whatever the file holds.
    const QByteArray head = file.read(FirmwareVersionCheckDetail::VERSION_LENGTH);
    const int end = head.indexOf('\n');
    return ParseVersionLine(QString::fromLatin1(end >= 0 ? head.left(end) : head));
}

bool FirmwareVersionCheck::IsCompatible(const sNewVersion &version, const sHardware &hardware)
{
    using namespace FirmwareVersionCheckDetail;
    if (version.mMajor == 1)
    {
        if (version.mMinor < 9 && (hardware.mRackLattice || hardware.mSurfaceLattice))
            return false;
        if (version.mMinor == 9 && !version.mDevelopment &&
            ((version.mPatch <= 4 && hardware.mRackLattice) || (version.mPatch <= 6 && hardware.mSurfaceLattice)))
            return false;
    }
    const bool *flags = hardware.mBoardFlags;
    if (flags[0] || flags[2] || flags[4] || flags[6])
        return AtLeast19(version, 4);
    if (flags[1] || flags[3] || flags[5])
        return AtLeast19(version, 3);
    return true;
}

bool FirmwareVersionCheck::NeedsV183Warning(const sCurrentVersion &surface, const sNewVersion &version)
{
    const bool fromV183 =
        surface.mMajor != 0 && surface.mMinor >= 8 && (surface.mPatchIsLetter || surface.mPatch >= 3);
    const bool toV181 = version.mMajor == 1 && version.mMinor <= 8 &&
                        (version.mMinor < 8 || version.mDevelopment || version.mPatch < 2);
    return fromV183 && toV181;
}

bool FirmwareVersionCheck::NeedsV19Warning(const sCurrentVersion &rack, const sNewVersion &version,
                                           const sHardware &hardware)
{
    return rack.mMajor != 0 && rack.mMinor >= 9 && version.mMajor == 1 && version.mMinor <= 8 &&
           !(hardware.mRackJumper1 && hardware.mRackJumper3);
}
