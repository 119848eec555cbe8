/*
 * Holds the targets, move flags and calibration records of one bank of faders and exchanges data
 * with its board. On a kick USBSetup builds and writes a record; USBReturn reads the status word
 * and CheckFaderStatus may then disable the exchange. Position calibration runs from
 * EnterFaderCalibration, which saves the old records, through Calibrate for each point, to
 * ExitFaderCalibration, which writes the file. File paths must be set through SetCalibrationFiles
 * first, as reading and writing do nothing without them. Targets and flags are guarded by mLock,
 * which is recursive because some methods call locking setters while holding it.
 */
#include "Surface/Core/MotorFader/MotorFaderUSBDriver.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/MotorFader/MotorFaderDriver.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>
#include <cstring>

// The two end bytes stand alone; between them come pairs of measured and nominal byte. Each pair
// starts out equal, so an uncalibrated fader has no correction.
const sFaderPositionCalibration cMotorFaderUSBDriver::DEFAULT_CALIBRATION = {{255, 196, 196, 124, 124, 62, 62, 0}};
const char *const cMotorFaderUSBDriver::FADER_NAME_FORMAT = SurfaceObjectNames::MOTOR_FADER;

namespace MotorFaderUSBDriverDetail
{
// Measured byte and nominal byte and value of each calibration point; a
// nominal byte of -1 means the point has none.
struct sPointBytes
{
    // Both are indexes into sFaderPositionCalibration::mBytes, not fader values.
    int mMeasured;
    int mNominal;
    UBYTE mNominalValue;
};
const sPointBytes POINT_BYTES[5] = {{0, -1, 0}, {1, 2, 196}, {3, 4, 124}, {5, 6, 62}, {7, -1, 0}};

const char *const POSITION_FILE_ERROR = "Couldn't open or create file (Fader Position Cal)";
const char *const PWM_FILE_ERROR = "Couldn't open or create file (Fader PWM Settings)";

// The fields of a line split at commas, as integers; false when one is
// not a decimal number.
bool ParseFields(const QString &line, std::vector<int> &fields)
{
    fields.clear();
    // Empty parts are kept by the split, so "1,,2", a trailing comma or an empty line makes the
    // whole line fail.
    for (const QString &text : line.trimmed().split(QLatin1Char(',')))
    {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok, 10);
        if (!ok)
            return false;
        fields.push_back(value);
    }
    return true;
}

// Reads up to `count` lines of a text file; -1 when it cannot be opened.
int ReadLines(const QString &path, int count, std::vector<QString> &lines)
{
    lines.clear();
    QFile file(path);
    // A missing file counts as one that cannot be opened. Callers tell this -1 from the 0 of an
    // empty file, which they fill with defaults.
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QTextStream stream(&file);
    while (int(lines.size()) < count && !stream.atEnd())
        lines.push_back(stream.readLine());
    return int(lines.size());
}

// Replaces the whole file at once, so a failed write leaves the old one.
bool WriteText(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // After a short write commit is not called, and QSaveFile then drops its temporary file.
    return file.write(text) == text.size() && file.commit();
}
} // namespace MotorFaderUSBDriverDetail

bool sFaderPositionCalibration::operator==(const sFaderPositionCalibration &other) const
{
    return std::memcmp(mBytes, other.mBytes, sizeof mBytes) == 0;
}

void sMoveFlags::Set(int fader, bool on)
{
    // Fader 10 is bit 2 of byte 1, mask 0x04. The index is not checked here, so callers must keep
    // it within the four bytes, 0 to 31.
    const UBYTE bit = UBYTE(1u << (fader % 8));
    if (on)
        mBytes[fader / 8] |= bit;
    else
        mBytes[fader / 8] &= UBYTE(~bit);
}

// Also sets the bits of faders the bank does not have.
void sMoveFlags::SetAll(bool on) { std::memset(mBytes, on ? 0xFF : 0, sizeof mBytes); }

ULONG sMoveFlags::ToWord() const
{
    // Widened before shifting, since a UBYTE would be promoted to int and a shift by 24 could
    // reach its sign bit.
    return ULONG(mBytes[0]) | (ULONG(mBytes[1]) << 8) | (ULONG(mBytes[2]) << 16) | (ULONG(mBytes[3]) << 24);
}

sMoveFlags sMoveFlags::FromWord(ULONG word)
{
    sMoveFlags flags;
    // Inverse of ToWord: 0x00000401 gives the bytes 01 04 00 00, which are faders 0 and 10.
    for (int i = 0; i < 4; ++i)
        flags.mBytes[i] = UBYTE(word >> (8 * i));
    return flags;
}

cMotorFaderUSBDriver::cMotorFaderUSBDriver(const cSurfaceHardwareDiscoveryBase &hardware, cUSBManager *link, int bank,
                                           cDiagnosticModeManager *diagnostics)
    : cUSBDriverBase(link), mBank(bank), mDiagnosticModeManager(diagnostics)
{
    // "Version 3.2": the interface version; "No Device" reads as 0.
    QString version = QString::fromLatin1(link != nullptr ? link->GetVersionString() : "");
    version.remove(QStringLiteral("Version "));
    bool ok = false;
    const float parsed = version.trimmed().toFloat(&ok);
    // A missing or unreadable version becomes 0, which fails the version checks made here and in
    // StartPIDCalibration.
    mVersion = ok ? parsed : 0.0f;
    // The small margin keeps float rounding from refusing a board that reports exactly 3.2.
    mHardwareIDValid = mVersion >= 3.2f - 1e-4f;
    if (mDiagnosticModeManager != nullptr)
        mDiagnosticModeManager->SetMotorFaderUSBDriver(bank, this);

    // Limited below because the calibration and PWM arrays have CALIBRATION_RECORDS entries and
    // are indexed by fader.
    mNumberOfFaders = hardware.GetNumberOfStripsForBank(eBank(bank));
    if (mNumberOfFaders > CALIBRATION_RECORDS)
    {
        ERR_TRACE("Bank %d has %d faders; only %d are driven", bank, int(mNumberOfFaders), CALIBRATION_RECORDS);
        mNumberOfFaders = CALIBRATION_RECORDS;
    }
    mStripOffset = hardware.GetStripOffsetForBank(eBank(bank));
    // Defaults are set here so that the records are usable even if no calibration file is ever
    // read.
    for (auto &record : mPosCalibrations)
        record = DEFAULT_CALIBRATION;
    for (int i = 0; i < CALIBRATION_RECORDS; ++i)
    {
        mPWMFirst[i] = DEFAULT_PWM;
        mPWMSecond[i] = DEFAULT_PWM;
    }
    for (auto &record : mSavedPosCalibrations)
        record = DEFAULT_CALIBRATION;
    char name[64];
    for (int i = 0; i < mNumberOfFaders; ++i)
    {
        // Names count from 1 across the whole surface, while the driver gets its index within the
        // bank: with a strip offset of 12, fader 0 is named with 13.
        std::snprintf(name, sizeof name, FADER_NAME_FORMAT, mStripOffset + i + 1);
        mFaderDrivers.push_back(std::make_unique<cMotorFaderDriver>(name, UBYTE(i), *this));
    }
    // Comes last, when records and fader drivers are complete; the destructor undoes it first, for
    // the same reason.
    AddDriver(USB_ORDER, USB_PERIOD);
}

cMotorFaderUSBDriver::~cMotorFaderUSBDriver()
{
    RemoveDriver();
    // The fader drivers hold a reference to this board, so they go while its members still exist.
    mFaderDrivers.clear();
}

cMotorFaderDriver *cMotorFaderUSBDriver::GetFaderDriver(int fader) const
{
    return fader >= 0 && fader < int(mFaderDrivers.size()) ? mFaderDrivers[fader].get() : nullptr;
}

UBYTE cMotorFaderUSBDriver::GetMotorFaderScaleValue(UBYTE fader) const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return InBank(fader) ? mScaleValues[fader] : 0;
}

void cMotorFaderUSBDriver::SetMotorFaderScaleValue(UBYTE fader, UBYTE value)
{
    if (!InBank(fader))
        return;
    std::lock_guard<std::recursive_mutex> lock(mLock);
    mScaleValues[fader] = value;
    // A new target is due for a move and not yet sent, even when the value equals the old one. The
    // exit methods rely on this to bring faders back to their targets.
    mMoveFlags.Set(fader, true);
    mMoveSentFlags.Set(fader, false);
}

void cMotorFaderUSBDriver::SetMotorFaderMoveFlag(UBYTE fader, bool on)
{
    if (!InBank(fader))
        return;
    std::lock_guard<std::recursive_mutex> lock(mLock);
    mMoveFlags.Set(fader, on);
    // Switching the move flag off leaves the sent flag as it was.
    if (on)
        mMoveSentFlags.Set(fader, false);
}

UBYTE cMotorFaderUSBDriver::GetMotorFaderCalibrationScaleValue(UBYTE fader) const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return InBank(fader) ? mCalibrationScaleValues[fader] : 0;
}

void cMotorFaderUSBDriver::SetMotorFaderCalibrationScaleValue(UBYTE fader, UBYTE value)
{
    if (!InBank(fader))
        return;
    std::lock_guard<std::recursive_mutex> lock(mLock);
    mCalibrationScaleValues[fader] = value;
    // Calibration moves have their own values and flags, so the normal targets survive a
    // calibration untouched.
    mCalibrationMoveFlags.Set(fader, true);
}

void cMotorFaderUSBDriver::SetMotorFaderCalibrationMoveFlag(UBYTE fader, bool on)
{
    if (!InBank(fader))
        return;
    std::lock_guard<std::recursive_mutex> lock(mLock);
    mCalibrationMoveFlags.Set(fader, on);
}

void cMotorFaderUSBDriver::SetMotorFaderMoveSentFlag(UBYTE fader, bool on)
{
    if (!InBank(fader))
        return;
    // The transfer replaces the whole flag word under the lock; so must this.
    std::lock_guard<std::recursive_mutex> lock(mLock);
    mMoveSentFlags.Set(fader, on);
}

bool cMotorFaderUSBDriver::GetMotorFaderMoveFlag(UBYTE fader) const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return InBank(fader) && mMoveFlags.Get(fader);
}

bool cMotorFaderUSBDriver::GetMotorFaderCalibrationMoveFlag(UBYTE fader) const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return InBank(fader) && mCalibrationMoveFlags.Get(fader);
}

bool cMotorFaderUSBDriver::GetMotorFaderMoveSentFlag(UBYTE fader) const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return InBank(fader) && mMoveSentFlags.Get(fader);
}

bool cMotorFaderUSBDriver::GetMotorFaderMotionFlag(UBYTE fader, const sMoveFlags *flags) const
{
    // Tests the flags passed in, not the board's own, so no lock is taken here; null or a fader
    // outside the bank gives false.
    return flags != nullptr && InBank(fader) && flags->Get(fader);
}

void cMotorFaderUSBDriver::SetSurfaceLock(bool locked)
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    // The loss of the 24V supply sets this same flag, so unlocking the surface also resumes
    // communication after such a loss.
    mDisabled = locked;
    if (!locked)
        mMoveFlags.SetAll(true);
}

bool cMotorFaderUSBDriver::CheckFaderStatus()
{
    // Compared as a whole word before the bits are read as faders. It returns without updating the
    // previous status.
    if (mFaderStatus == STATUS_NO_24V)
    {
        ERR_TRACE("Fader Board has lost 24V supply. Disabling Fader Board communication");
        mDisabled = true;
        return false;
    }
    // Traced on a change, or else each reply would repeat it. Status 0x0005 names faders 1 and 3;
    // a change to 0x0004 then names fader 3 again.
    if (mFaderStatus != 0 && mFaderStatus != mPreviousFaderStatus)
    {
        for (int fader = 0; fader < mNumberOfFaders; ++fader)
            if ((mFaderStatus & (1u << fader)) != 0)
                ERR_TRACE("Fader %i is shorted out", fader + 1);
    }
    else if (mFaderStatus == 0 && mPreviousFaderStatus != 0)
        DIAGNOSTIC_TRACE("Shorted faders have recovered");
    mPreviousFaderStatus = mFaderStatus;
    return true;
}

bool cMotorFaderUSBDriver::USBSetup()
{
    // While the board is disabled the kick is not taken, so it stays pending.
    if (!IsKicked() || mDisabled)
        return false;
    TakeKick();
    // During motor calibration the kick is used up but no record is built or written; mRecord
    // keeps the previous one.
    if (mPIDCalibrating)
        return true;
    std::memset(mRecord, 0, sizeof mRecord);
    mRecord[0] = 0x00;
    mRecord[1] = RECORD_LENGTH;
    mRecord[2] = COMMAND_MOTOR_FADERS;
    if (mDiagnosticModeManager != nullptr &&
        mDiagnosticModeManager->GetMode() != cDiagnosticModeManager::DIAGNOSTIC_MODE_OFF)
    {
        // In diagnostic mode positions and mask come from the diagnostic manager instead of the
        // stored targets. The mask takes bytes 35 to 38, low byte first, so 0x00000401 is written
        // as 01 04 00 00.
        const cDiagnosticModeManager::sFaderData data = mDiagnosticModeManager->GetMotorFaderData(mBank);
        std::memcpy(mRecord + 3, data.mPositions, sizeof data.mPositions);
        for (int i = 0; i < 4; ++i)
            mRecord[3 + 32 + i] = UBYTE(data.mMoveMask >> (8 * i));
        std::lock_guard<std::recursive_mutex> lock(mLock);
        mMoveSentFlags = sMoveFlags::FromWord(data.mMoveMask);
    }
    else
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        // The calibration mode chooses which set of move flags counts as sent.
        mMoveSentFlags = mCalibrationMode == 0 ? mMoveFlags : mCalibrationMoveFlags;
    }
    // A board that is there takes the record; this program has none.
    if (const tBoardStreamPtr &board = GetFile())
        board->Write(mRecord, RECORD_LENGTH);
    return true;
}

void cMotorFaderUSBDriver::USBReturn()
{
    // A board answers with its status word, big-endian.
    const tBoardStreamPtr &board = GetFile();
    if (!board)
        return;
    UBYTE reply[2];
    // A short reply leaves the last status in force, so nothing is judged on half a word.
    if (board->Read(reply, 2) != 2)
        return;
    // The bytes 00 05 give 0x0005, meaning faders 1 and 3 in CheckFaderStatus.
    mFaderStatus = UWORD((reply[0] << 8) | reply[1]);
    CheckFaderStatus();
}

std::vector<UBYTE> cMotorFaderUSBDriver::GetLastRecord() const
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return std::vector<UBYTE>(mRecord, mRecord + RECORD_LENGTH);
}

void cMotorFaderUSBDriver::EnterFaderCalibration()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        mCalibrationMode = 1;
    }
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
    {
        // The order matters: the old record is saved before the default replaces it, and the first
        // target is then taken from the saved copy. Faders so start at the position last measured
        // for point 0.
        mSavedPosCalibrations[fader] = mPosCalibrations[fader];
        mPosCalibrations[fader] = DEFAULT_CALIBRATION;
        SetMotorFaderCalibrationScaleValue(fader, mSavedPosCalibrations[fader].mBytes[0]);
    }
}

void cMotorFaderUSBDriver::CancelFaderCalibration()
{
    // Restores the records in memory and writes no file; an exit that follows writes these
    // restored records.
    for (int fader = 0; fader < mNumberOfFaders; ++fader)
        mPosCalibrations[fader] = mSavedPosCalibrations[fader];
}

void cMotorFaderUSBDriver::ExitFaderCalibration()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        mCalibrationMode = 0;
        // Setting each target to its own value marks it for a move, as calibration may have left
        // the fader elsewhere. The setter takes mLock a second time.
        for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
            SetMotorFaderScaleValue(fader, mScaleValues[fader]);
    }
    // Done after the lock is released, so that disk access does not hold up other users of the
    // lock.
    WritePosCalibrationsToFile();
}

void cMotorFaderUSBDriver::SetFaderCalibrationPoint(int point, UBYTE fader, UBYTE value)
{
    using namespace MotorFaderUSBDriverDetail;
    // Checked against the size of the array, not against the bank, so records beyond the bank's
    // faders may be set too.
    if (point < 0 || point > FADER_CALIBRATION_MINUS_INF || fader >= CALIBRATION_RECORDS)
        return;
    const sPointBytes &bytes = POINT_BYTES[point];
    // Point 2 with value 130 sets byte 3 to 130 and byte 4 to its nominal 124. The end points set
    // their measured byte alone.
    mPosCalibrations[fader].mBytes[bytes.mMeasured] = value;
    if (bytes.mNominal >= 0)
        mPosCalibrations[fader].mBytes[bytes.mNominal] = bytes.mNominalValue;
}

void cMotorFaderUSBDriver::Calibrate(int point)
{
    using namespace MotorFaderUSBDriverDetail;
    // Checked here as well as in SetFaderCalibrationPoint, because the table is read at point + 1
    // below.
    if (point < 0 || point > FADER_CALIBRATION_MINUS_INF)
        return;
    // What is recorded is the calibration value each fader holds now, so adjustments must be made
    // before this call.
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
        SetFaderCalibrationPoint(point, fader, GetMotorFaderCalibrationScaleValue(fader));
    if (point == FADER_CALIBRATION_MINUS_INF)
        return;
    // After point 0 this is byte 1: each fader moves to the position saved for point 1, 196 with
    // the default record, ready for adjusting.
    const int next = POINT_BYTES[point + 1].mMeasured;
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
        SetMotorFaderCalibrationScaleValue(fader, mSavedPosCalibrations[fader].mBytes[next]);
}

void cMotorFaderUSBDriver::StartPIDCalibration()
{
    // Boards below 2.9, or with an unreadable version, ignore the request silently.
    if (mVersion < 2.9f - 1e-4f)
        return;
    std::lock_guard<std::recursive_mutex> lock(mLock);
    mPIDCalibrating = true;
}

void cMotorFaderUSBDriver::ExitPIDCalibration()
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
        SetMotorFaderScaleValue(fader, mScaleValues[fader]);
    // Lets USBSetup run again, even if a surface lock or a lost supply had disabled it.
    mDisabled = false;
    WritePWMSettingsToFile();
}

void cMotorFaderUSBDriver::SetCalibrationFiles(const QString &positions, const QString &pwm)
{
    // Stores the paths without reading the files. An empty path turns off reading and writing of
    // that file.
    mPosCalibrationFile = positions;
    mPWMSettingsFile = pwm;
}

void cMotorFaderUSBDriver::WritePosCalibrationsToFile()
{
    if (mPosCalibrationFile.isEmpty())
        return;
    QByteArray text;
    char line[64];
    // Writes all records, including those beyond the bank's faders, so that a line's number always
    // matches its fader index. A line needs at most 33 bytes with its terminator.
    for (const sFaderPositionCalibration &record : mPosCalibrations)
    {
        const UBYTE *b = record.mBytes;
        std::snprintf(line, sizeof line, "%d,%d,%d,%d,%d,%d,%d,%d\n", b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
        text += line;
    }
    if (!MotorFaderUSBDriverDetail::WriteText(mPosCalibrationFile, text))
        ERR_TRACE("%s", MotorFaderUSBDriverDetail::POSITION_FILE_ERROR);
}

void cMotorFaderUSBDriver::ReadPosCalibrationsFromFile()
{
    using namespace MotorFaderUSBDriverDetail;
    if (mPosCalibrationFile.isEmpty())
        return;
    std::vector<QString> lines;
    const int read = ReadLines(mPosCalibrationFile, CALIBRATION_RECORDS, lines);
    if (read <= 0)
    {
        if (read < 0)
            ERR_TRACE("%s", POSITION_FILE_ERROR);
        // Both failures fall back to the defaults, but an empty file is also filled with them,
        // while one that cannot be opened is left alone.
        for (auto &record : mPosCalibrations)
            record = DEFAULT_CALIBRATION;
        if (read == 0)
        {
            DIAGNOSTIC_TRACE("Fader positional calibration file is empty. Writing default calibration instead.");
            WritePosCalibrationsToFile();
        }
        return;
    }
    std::vector<int> fields;
    for (int i = 0; i < CALIBRATION_RECORDS; ++i)
    {
        // Set before parsing, so a file with too few lines or a bad line leaves that fader at its
        // default without affecting the others.
        mPosCalibrations[i] = DEFAULT_CALIBRATION;
        if (i >= read)
            continue;
        bool valid = ParseFields(lines[i], fields) && fields.size() >= 8;
        // One value out of range rejects the whole line; otherwise 256 would be narrowed to 0.
        // Fields after the eighth are ignored.
        for (size_t f = 0; valid && f < 8; ++f)
            valid = fields[f] >= 0 && fields[f] <= 255;
        if (!valid)
        {
            ERR_TRACE("Fader position calibration line %d is not eight values 0-255: default used", i + 1);
            continue;
        }
        for (int f = 0; f < 8; ++f)
            mPosCalibrations[i].mBytes[f] = UBYTE(fields[f]);
    }
}

void cMotorFaderUSBDriver::WritePWMSettingsToFile()
{
    if (mPWMSettingsFile.isEmpty())
        return;
    QByteArray text;
    // One line per fader index, as in the position file, with the pair in the order
    // ReadPWMSettingsFromFile expects.
    for (int i = 0; i < CALIBRATION_RECORDS; ++i)
        text += QStringLiteral("%1,%2\n").arg(mPWMFirst[i]).arg(mPWMSecond[i]).toLatin1();
    if (!MotorFaderUSBDriverDetail::WriteText(mPWMSettingsFile, text))
        ERR_TRACE("%s", MotorFaderUSBDriverDetail::PWM_FILE_ERROR);
}

void cMotorFaderUSBDriver::ReadPWMSettingsFromFile()
{
    using namespace MotorFaderUSBDriverDetail;
    if (mPWMSettingsFile.isEmpty())
        return;
    std::vector<QString> lines;
    const int read = ReadLines(mPWMSettingsFile, CALIBRATION_RECORDS, lines);
    // Resetting first means that the early return, missing lines and rejected lines all end with
    // the defaults.
    for (int i = 0; i < CALIBRATION_RECORDS; ++i)
    {
        mPWMFirst[i] = DEFAULT_PWM;
        mPWMSecond[i] = DEFAULT_PWM;
    }
    if (read <= 0)
    {
        if (read < 0)
            ERR_TRACE("%s", PWM_FILE_ERROR);
        else
        {
            DIAGNOSTIC_TRACE("Fader PWM file is empty. Writing default values instead.");
            WritePWMSettingsToFile();
        }
        return;
    }
    std::vector<int> fields;
    // ReadLines stops at CALIBRATION_RECORDS lines, so this index stays inside the arrays.
    for (int i = 0; i < read; ++i)
    {
        // The order of the tests matters: the fields are read once parsing has succeeded and there
        // are at least two. The upper limit is the largest value that fits a UWORD.
        if (!ParseFields(lines[i], fields) || fields.size() < 2 || fields[0] < 0 || fields[0] > 0xFFFF ||
            fields[1] < 0 || fields[1] > 0xFFFF)
        {
            ERR_TRACE("Fader PWM line %d is not two values: defaults used", i + 1);
            continue;
        }
        mPWMFirst[i] = UWORD(fields[0]);
        mPWMSecond[i] = UWORD(fields[1]);
    }
}
