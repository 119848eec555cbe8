/*
 * Reads two discovery objects, one for the surface and one for the rack, and turns them into the
 * texts behind a version report. Both constructors end in GetVersions, which fills the members in
 * one pass under the dispatch lock; the getters and GetAllVersionInfo then work on those stored
 * copies and touch no discovery object. The help text comes from a process-wide callback with its
 * own mutex, so it has to be set before an object is built to appear in it. The unit type and boot
 * failure texts are plain lookups that need no object.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSysInfo>

namespace UIFirmwareVersionsDetail
{
// Guards HelpSource(); hold it for setting the callback as well as for calling it.
QMutex &HelpMutex()
{
    static QMutex mutex;
    return mutex;
}

std::function<QString()> &HelpSource()
{
    // A function-local static is built on first use, so a source can be registered from other
    // static initialisation without depending on its order.
    static std::function<QString()> source;
    return source;
}

// The version the unit reported as text; without one its numbers: "V1.9"
// and the letter, or the third number.
QString UnitVersion(const cDiscoveryObjectBase &unit)
{
    // Text from the unit wins outright; the numbers are not compared with it.
    if (!unit.GetVersionString().empty())
        return QString::fromStdString(unit.GetVersionString());
    const sUnitVersion &version = unit.GetVersion();
    // The third part follows without a separator: 1, 9 and letter 'a' give "V1.9a", while 1, 9 and
    // digit 2 give "V1.92".
    const QString head = QStringLiteral("V%1.%2").arg(version.mMajor).arg(version.mMinor);
    return version.mRevisionIsLetter ? head + QChar::fromLatin1(version.mRevisionLetter)
                                     : head + QString::number(version.mRevisionDigit);
}

QString SurfaceModel(eUnitType type)
{
    switch (type)
    {
    case UNIT_TYPE_UNKNOWN: return QStringLiteral("Type Unknown");
    // Rack types in the surface's place get a marked text instead of a model name, so the mix-up
    // shows in the report.
    case UNIT_TYPE_HV20:
    case UNIT_TYPE_HV30:
    case UNIT_TYPE_HV40: return QStringLiteral("Type VodAzuv!?");
    case UNIT_TYPE_V4200: return QStringLiteral("Kalix V4200");
    case UNIT_TYPE_V6200: return QStringLiteral("Kalix V6200");
    case UNIT_TYPE_V8200: return QStringLiteral("Kalix V8200");
    case UNIT_TYPE_L1800: return QStringLiteral("Kalix L1800");
    case UNIT_TYPE_L2800: return QStringLiteral("Kalix L2800");
    case UNIT_TYPE_L3800: return QStringLiteral("Kalix L3800");
    case UNIT_TYPE_UNKNOWN_SURFACE: return QStringLiteral("Surface Type Unknown");
    default: break;
    }
    // Types without a case, such as UNIT_TYPE_KHV20, end here. The empty result then replaces the
    // "Type Unknown" that GetVersions had set.
    ERR_TRACE("Unhandled eUnitType: %d", int(type));
    return QString();
}

QString RackModel(eUnitType type)
{
    switch (type)
    {
    case UNIT_TYPE_UNKNOWN: return QStringLiteral("Type Unknown");
    case UNIT_TYPE_HV20: return QStringLiteral("Kalix HV20");
    case UNIT_TYPE_HV30: return QStringLiteral("Kalix HV30");
    case UNIT_TYPE_HV40: return QStringLiteral("Kalix HV40");
    case UNIT_TYPE_KHV20: return QStringLiteral("Kalix KHV20");
    case UNIT_TYPE_KHV30: return QStringLiteral("Kalix KHV30");
    case UNIT_TYPE_KHV40: return QStringLiteral("Kalix KHV40");
    case UNIT_TYPE_HV0: return QStringLiteral("Kalix HV0");
    case UNIT_TYPE_UNKNOWN_RACK: return QStringLiteral("VodAzuv Type Unknown !?");
    // The mirror of SurfaceModel: here the surface types are the misplaced ones and carry the "!?"
    // mark.
    case UNIT_TYPE_V4200: return QStringLiteral("Surface Kalix V4200 !?");
    case UNIT_TYPE_V6200: return QStringLiteral("Surface Kalix V6200 !?");
    case UNIT_TYPE_V8200: return QStringLiteral("Surface Kalix V8200 !?");
    case UNIT_TYPE_UNKNOWN_SURFACE: return QStringLiteral("Surface Type Unknown !?");
    default: break;
    }
    ERR_TRACE("Unhandled eUnitType: %d", int(type));
    return QString();
}

// The first line of a version file, simplified; empty without the file.
QString FirstLine(const QString &path)
{
    // An empty path, a file that cannot be opened and an empty first line give the same empty
    // text, so callers cannot tell them apart.
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // simplified() drops the line ending and folds inner runs of spaces: " 1.9  r2\r\n" becomes
    // "1.9 r2".
    return QString::fromLocal8Bit(file.readLine()).simplified();
}
} // namespace UIFirmwareVersionsDetail

QString UnitTypeStrings::GetUnitTypeString(eUnitType type)
{
    // Indexed by the numeric value of eUnitType, so the order must follow the enum: 1 gives
    // "HV20", 9 gives "V4200". A new enumerator in the middle needs its text at the same position.
    static const char *const TEXTS[] = {"Unknown", "HV20",  "HV30",  "HV40",  "KHV20", "KHV30",
                                        "KHV40",   "HV0",   "Unknown VodAzuv", "V4200", "V6200", "V8200",
                                        "L1800",   "L2800", "L3800", "Unknown Surface"};
    const int index = int(type);
    // The bound comes from the table itself; with sixteen texts, 16 and above give "Unknown", as
    // do negative values.
    return index >= 0 && index < int(sizeof(TEXTS) / sizeof(TEXTS[0])) ? QString::fromLatin1(TEXTS[index])
                                                                      : QStringLiteral("Unknown");
}

void cUIFirmwareVersions::SetHelpVersionSource(std::function<QString()> source)
{
    // Affects objects built from now on; existing ones keep the help text they collected. An empty
    // function switches the help text off again.
    QMutexLocker lock(&UIFirmwareVersionsDetail::HelpMutex());
    UIFirmwareVersionsDetail::HelpSource() = std::move(source);
}

cUIFirmwareVersions::cUIFirmwareVersions()
{
    const cUIManagerHolder::sRemoteConnection remote = cUIManagerHolder::GetRemoteConnection();
    // Held until GetVersions has finished, because the pointers fetched below are read there.
    cSyscallPollLocker lock;
    const cDiscoveryObjectBase *surface = nullptr;
    // The order of the tests matters: each callback is checked for being set before it is called,
    // and the remote surface is asked for only when mSurfaceTarget() says yes.
    if (remote.mManager != nullptr && remote.mSurfaceTarget && remote.mSurfaceTarget() && remote.mSurface)
        surface = remote.mSurface();
    // Also reached when the remote callback returned null, so a remote connection without a
    // surface object falls back to the local one.
    if (surface == nullptr)
        surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    // The rack needs no target check: a connected manager with an mRack callback is enough, with
    // the same fallback on null.
    const cDiscoveryObjectBase *rack = remote.mManager != nullptr && remote.mRack ? remote.mRack() : nullptr;
    if (rack == nullptr)
        rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    GetVersions(surface, rack);
}

cUIFirmwareVersions::cUIFirmwareVersions(const cDiscoveryObjectBase *surface, const cDiscoveryObjectBase *rack)
{
    // Covers the reading only. The caller picked the pointers earlier and must keep both objects
    // alive until the constructor returns.
    cSyscallPollLocker lock;
    GetVersions(surface, rack);
}

void cUIFirmwareVersions::GetVersions(const cDiscoveryObjectBase *surface, const cDiscoveryObjectBase *rack)
{
    using namespace UIFirmwareVersionsDetail;
    mEditorVersion = QString::fromLatin1(PRODUCT_FULL_VERSION_TEXT);
    // Set ahead of the null test so that a missing surface still has a model text; the version and
    // board texts simply stay empty.
    mSurfaceModel = QStringLiteral("Type Unknown");
    if (surface != nullptr)
    {
        mSurfaceVersion = UnitVersion(*surface);
        const sUnitVersion &version = surface->GetVersion();
        // The third number is copied from mRevisionDigit whether or not the unit uses a letter;
        // mHasLetter tells the reader which form the version takes.
        mSurfaceNumbers = {version.mMajor, version.mMinor, version.mRevisionDigit, version.mRevisionIsLetter};
        mSurfaceModel = SurfaceModel(surface->GetUnitType());
        // Board details exist only on the surface's own discovery class. For another class the
        // cast gives null, the board texts stay empty and the flags false.
        if (const auto *boards = dynamic_cast<const cSurfaceDiscoveryObjectBase *>(surface))
        {
            // The index is cast straight to eBoard, so that enum must keep the order in which
            // GetAllVersionInfo labels the boards, 0 being the processing board.
            for (int b = 0; b < 5; ++b)
                mSurfaceBoards[b] = QString::fromStdString(
                    boards->GetBoardVersion(cSurfaceDiscoveryObjectBase::eBoard(b)));
            for (int n = 0; n < 7; ++n)
                mSurfaceHardwareConfiguration[n] = boards->GetBoardHardwareConfiguration(n);
        }
    }
    mStageBoxModel = QStringLiteral("Type Unknown");
    if (rack != nullptr)
    {
        mStageBoxVersion = UnitVersion(*rack);
        const sUnitVersion &version = rack->GetVersion();
        mStageBoxNumbers = {version.mMajor, version.mMinor, version.mRevisionDigit, version.mRevisionIsLetter};
        mStageBoxModel = RackModel(rack->GetUnitType());
        if (const auto *dsp = dynamic_cast<const cStageBoxDiscoveryObjectBase *>(rack))
        {
            mStageBoxDSPVersion = QString::fromStdString(dsp->GetDSPVersion());
            // Just jumpers 0 and 2 are kept; GetStageBoxJumper answers false for other numbers.
            mJumper0 = dsp->GetJumperValue(0);
            mJumper2 = dsp->GetJumperValue(2);
        }
    }
    {
        // The callback runs with this mutex held, and the mutex is not recursive, so a source must
        // not call SetHelpVersionSource itself. It also runs under the dispatch lock taken by the
        // constructors.
        QMutexLocker lock(&HelpMutex());
        if (HelpSource())
            mHelpVersion = HelpSource()();
    }
    mOperatingSystem = QSysInfo::prettyProductName();
    mBootloader = QStringLiteral("Bootloader version unavailable");
    const sServicePaths paths = GetServicePaths();
    mFactoryShowsVersion = FirstLine(paths.mFactoryShowsVersionFilePath);
    mFactoryLibrariesVersion = FirstLine(paths.mFactoryLibrariesVersionFilePath);
}

QString cUIFirmwareVersions::GetAllVersionInfo() const
{
    // Labels are paired with pointers to the members, so no text is copied. Change NUMBER_OF_LINES
    // together with the list: a surplus entry does not compile, while a missing one leaves a null
    // pair that the loop below would dereference.
    const std::pair<const char *, const QString *> lines[NUMBER_OF_LINES] = {
        {"Vantor Firmware: ", &mEditorVersion},
        {"Surface: ", &mSurfaceModel},
        {"Surface Firmware: ", &mSurfaceVersion},
        {"Surface Processing Board: ", &mSurfaceBoards[0]},
        {"Surface Digital Audio Board: ", &mSurfaceBoards[1]},
        {"Surface Motor Fader Left: ", &mSurfaceBoards[2]},
        {"Surface Motor Fader Mid: ", &mSurfaceBoards[3]},
        {"Surface Motor Fader Right: ", &mSurfaceBoards[4]},
        {"Help: ", &mHelpVersion},
        {"Factory Shows: ", &mFactoryShowsVersion},
        {"Factory Libraries: ", &mFactoryLibrariesVersion},
        {"Operating System: ", &mOperatingSystem},
        {"Bootloader: ", &mBootloader},
        {"VodAzuv: ", &mStageBoxModel},
        {"VodAzuv Firmware: ", &mStageBoxVersion},
        {"VodAzuv DSP Board: ", &mStageBoxDSPVersion}};
    QString report;
    // An empty value still gets its line, "Help: " followed by the line end for instance, so the
    // number and order of lines stay fixed.
    for (const auto &line : lines)
        report += QString::fromLatin1(line.first) + *line.second + QStringLiteral("\r\n");
    return report;
}

void cUIFirmwareVersions::GetVodAzuvMajorMinorVersion(unsigned int &major, unsigned int &minor, unsigned int &third,
                                                      bool &hasLetter) const
{
    // Without a rack these are the defaults 0, 0, 0 and false, which look the same as a unit
    // reporting zeros.
    major = mStageBoxNumbers.mMajor;
    minor = mStageBoxNumbers.mMinor;
    third = mStageBoxNumbers.mThird;
    hasLetter = mStageBoxNumbers.mHasLetter;
}

void cUIFirmwareVersions::GetSurfaceMajorMinorVersion(unsigned int &major, unsigned int &minor, unsigned int &third,
                                                      bool &hasLetter) const
{
    // Taken from the numeric fields even when GetSurfaceVersion shows a text the unit supplied.
    major = mSurfaceNumbers.mMajor;
    minor = mSurfaceNumbers.mMinor;
    third = mSurfaceNumbers.mThird;
    hasLetter = mSurfaceNumbers.mHasLetter;
}

QString cUIFirmwareVersions::GetErrorString(int code)
{
    // The parameter is an int, so values outside the enum can arrive: 15 has no enumerator and
    // ends in the trace and the fallback text below.
    switch (code)
    {
    case HARDWARE_OKAY: return QStringLiteral("Hardware okay");
    case HARDWARE_FAILED_DSP_BOARD: return QStringLiteral("Failed to connect to DSP board");
    case HARDWARE_FAILED_LEFT_MOTOR_FADERS: return QStringLiteral("Failed to connect to left motor faders");
    case HARDWARE_FAILED_MIDDLE_MOTOR_FADERS: return QStringLiteral("Failed to connect to middle motor faders");
    case HARDWARE_FAILED_RIGHT_MOTOR_FADERS: return QStringLiteral("Failed to connect to right motor faders");
    case HARDWARE_FAILED_SURFACE_PROCESSING_BOARD:
        return QStringLiteral("Failed to connect to surface processing board");
    case HARDWARE_FAILED_SURFACE_AUDIO_BOARD: return QStringLiteral("Failed to connect to surface audio board");
    case HARDWARE_FAILED_MIXER_FPGA: return QStringLiteral("Failed to program Mixer FPGA");
    case HARDWARE_FAILED_ZORVANE_FPGA: return QStringLiteral("Failed to program Zorvane FPGA");
    case HARDWARE_FAILED_STROND_FPGA: return QStringLiteral("Failed to program STROND FPGA");
    case HARDWARE_FAILED_AUDIO_SLAVE_FPGA: return QStringLiteral("Failed to program audio slave FPGA");
    case HARDWARE_FAILED_DSP_FX_FPGA: return QStringLiteral("Failed to program DSP FX FPGA");
    case HARDWARE_FAILED_ROUTING_FPGA: return QStringLiteral("Failed to program routing FPGA");
    case HARDWARE_FAILED_DSPS: return QStringLiteral("Failed to program DSPs");
    case HARDWARE_FAILED_USB_AUDIO_LINK: return QStringLiteral("USB audio link failure");
    case HARDWARE_STATE_UNKNOWN: return QStringLiteral("Hardware state unknown");
    default: break;
    }
    ERR_TRACE("Unhandled boot failure %d", code);
    return QStringLiteral("Unhandled boot failure");
}
