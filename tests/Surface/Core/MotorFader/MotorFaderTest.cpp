// The motor-fader boards: fader net objects and their targets and flags,
// the surface lock, board versions, the status word, the 39-byte record,
// the calibration files and the position and motor calibrations through
// "Fader Calibration Manager".
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Support/CoreHarness.h"
#include "Support/SimulatedBoard.h"
#include "Support/TraceCollector.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/MotorFader/FaderCalibrationManager.h"
#include "Surface/Core/MotorFader/MotorFaderDriver.h"
#include "Surface/Core/MotorFader/MotorFaderUSBDriver.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace MotorFaderTest
{
constexpr const char *PANEL = "Motor Fader Panel";

// Build() sets up simulated boards, a USB link and a driver for each bank, the calibration manager
// and a panel. Tests then set targets on a driver, call Kick() to run a transfer and look at the
// flags or at the records the board got; calibration is driven through Send() to the manager.
// Build() is left to the tests, because the board versions must be chosen before the drivers
// exist.
class MotorFaders : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // Set before Build(), since the drivers are constructed from this hardware description;
        // the 12 and 8 faders of the banks depend on it.
        mHardware.SetUnitType(UNIT_TYPE_V4200);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        // The manager's callback hands out raw driver pointers, so it goes before the drivers. The
        // drivers hold raw pointers to the diagnostics and the links, so those go after them.
        mManager.reset();
        mDrivers.clear();
        mDiagnostics.reset();
        mPanel.reset();
        mLinks.clear();
    }
    // The V4200's banks (left, right) on simulated boards of `versions`.
    void Build(const std::vector<std::string> &versions = {"Version 3.7", "Version 3.7"})
    {
        const char *devices[] = {"/dev/jt_motor_left", "/dev/jt_motor_right"};
        // An empty version adds no board: the device is missing, while its link and driver are
        // still made below.
        for (size_t i = 0; i < versions.size(); ++i)
            if (!versions[i].empty())
                mBoards.Add(devices[i], versions[i]);
        cSyscallPollLocker lock;
        mDiagnostics.reset(new cDiagnosticModeManager(mHardware));
        const int banks[] = {BANK_LEFT, BANK_RIGHT};
        for (size_t i = 0; i < versions.size(); ++i)
        {
            // The link is given the same version text in each case; what differs between cases is
            // the version of the simulated board.
            mLinks.push_back(std::make_unique<cUSBManager>(devices[i], "Version 3.7"));
            mDrivers.push_back(
                std::make_unique<cMotorFaderUSBDriver>(mHardware, mLinks.back().get(), banks[i], mDiagnostics.get()));
        }
        // The callback reads mDrivers when it is called, and so gives the drivers as they are at
        // that time. It captures `this`, so it must not outlive the fixture.
        mManager.reset(new cFaderCalibrationManager([this] {
            std::vector<cMotorFaderUSBDriver *> drivers;
            for (auto &driver : mDrivers)
                drivers.push_back(driver.get());
            return drivers;
        }));
        mPanel.reset(new cListener(PANEL, 0x10));
    }
    cMotorFaderUSBDriver &Left() { return *mDrivers[0]; }
    // Ticks the link by hand, so a transfer happens at a point the test chooses and its effect on
    // the flags can be checked right after.
    void Kick(cMotorFaderUSBDriver &driver)
    {
        cSyscallPollLocker lock;
        driver.GetUSBManager()->KickerTick();
    }
    void Send(UWORD method, const std::vector<UBYTE> &payload = {})
    {
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), method, payload, mPanel->GetHandle()));
    }
    QString File(const char *name) const { return mDir.filePath(QString::fromLatin1(name)); }
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        // A file that can't be opened reads as empty, which fails a comparison with the expected
        // text.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Write(const QString &path, const QByteArray &text)
    {
        // The file is closed, and its text written out, when `file` goes out of scope, so a driver
        // can read it as soon as Write() returns.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    cCoreRunner mCore;
    cSimulatedBoards mBoards;
    QTemporaryDir mDir;
    cSurfaceHardwareDiscoveryBase mHardware;
    std::vector<std::unique_ptr<cUSBManager>> mLinks;
    tNetObjectPtr<cDiagnosticModeManager> mDiagnostics;
    std::vector<std::unique_ptr<cMotorFaderUSBDriver>> mDrivers;
    tNetObjectPtr<cFaderCalibrationManager> mManager;
    std::unique_ptr<cListener> mPanel;
};

TEST_F(MotorFaders, AreNamedFromTheirBanksFirstStrip)
{
    Build();
    ASSERT_EQ(Left().GetNumberOfFaders(), 12);
    // The left bank takes strips 0 to 11, so the right one starts at 12 and its first fader is
    // named with 13. Names count from 1, the drivers' fader indexes from 0.
    EXPECT_EQ(mDrivers[1]->GetStripOffset(), 12);
    cSyscallPollLocker lock;
    // 12 on the left, 8 on the right.
    for (int fader = 1; fader <= 20; ++fader)
    {
        char name[64];
        std::snprintf(name, sizeof name, SurfaceObjectNames::MOTOR_FADER, fader);
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    }
    EXPECT_EQ(gRegistryRouter->FindObjectByName(SurfaceObjectNames::MotorFader(21).c_str()), nullptr);
}

TEST_F(MotorFaders, AValueWrittenThroughTheNetObjectBecomesTheTargetAndIsReadBack)
{
    Build();
    {
        cSyscallPollLocker lock;
        // The sent flag is set by hand so that the test can show the new target clearing it;
        // otherwise the fader would count as already moved. Index 3 is the fader named with 4.
        Left().SetMotorFaderMoveSentFlag(3, true);
        RequestParameterLink(SurfaceObjectNames::MotorFader(4), 0x1000, PANEL, 0x1000, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const cNetObject *fader = nullptr;
    {
        cSyscallPollLocker lock;
        fader = gRegistryRouter->FindObjectByName(SurfaceObjectNames::MotorFader(4).c_str());
    }
    ASSERT_NE(fader, nullptr);
    // The value takes two bytes with the high one first: 0x00, 200 is 200.
    ASSERT_TRUE(cCoreRunner::Post(fader->GetHandle(), 0x1000, {0x00, 200}, mPanel->GetHandle()));
    EXPECT_EQ(Left().GetMotorFaderScaleValue(3), 200);
    EXPECT_TRUE(Left().GetMotorFaderMoveFlag(3));
    EXPECT_FALSE(Left().GetMotorFaderMoveSentFlag(3));
    EXPECT_EQ(Left().GetFaderDriver(3)->ReadControllerValue(), 200);
    // Outside the bank: nothing stored, nothing read.
    Left().SetMotorFaderScaleValue(12, 9);
    EXPECT_EQ(Left().GetMotorFaderScaleValue(12), 0);
    EXPECT_FALSE(Left().GetMotorFaderMoveFlag(12));
}

TEST_F(MotorFaders, ATransferTakesTheMoveFlagsAndTheLockStopsIt)
{
    Build();
    // Two targets set before one transfer go out in a single record, and the sent flags change for
    // these two faders while fader 1 stays unsent.
    Left().SetMotorFaderScaleValue(0, 10);
    Left().SetMotorFaderScaleValue(9, 20);
    Kick(Left());
    EXPECT_TRUE(Left().GetMotorFaderMoveSentFlag(0));
    EXPECT_TRUE(Left().GetMotorFaderMoveSentFlag(9));
    EXPECT_FALSE(Left().GetMotorFaderMoveSentFlag(1));
    const std::vector<std::vector<UBYTE>> records = mBoards.Get("/dev/jt_motor_left")->Records();
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].size(), 39u);
    EXPECT_EQ(records[0][0], 0x00);
    EXPECT_EQ(records[0][1], 0x27);
    EXPECT_EQ(records[0][2], 0x04);

    for (auto &driver : mDrivers)
        driver->SetSurfaceLock(true);
    EXPECT_TRUE(Left().IsDisabled());
    // A target set under the lock isn't sent: the next tick adds no record, so the count stays at
    // 1.
    Left().SetMotorFaderScaleValue(1, 5);
    Kick(Left());
    EXPECT_FALSE(Left().GetMotorFaderMoveSentFlag(1));
    EXPECT_EQ(mBoards.Get("/dev/jt_motor_left")->Records().size(), 1u);
    EXPECT_FALSE(Left().USBSetup());

    for (auto &driver : mDrivers)
        driver->SetSurfaceLock(false);
    // Unlocking marks each fader of both banks for a move, also those without a new target, so
    // that the next transfer brings them back to their positions.
    for (auto &driver : mDrivers)
        for (UBYTE fader = 0; fader < driver->GetNumberOfFaders(); ++fader)
            EXPECT_TRUE(driver->GetMotorFaderMoveFlag(fader));
}

TEST_F(MotorFaders, InATestTheTargetsComeFromTheDiagnosticModeManager)
{
    Build();
    mDiagnostics->SetMode(cDiagnosticModeManager::DIAGNOSTIC_MODE_AUTOMATIC);
    // The tick gives the diagnostic mode manager its turn to produce targets before the transfer
    // fetches them.
    ASSERT_TRUE(cCoreRunner::Tick());
    Kick(Left());
    const std::vector<UBYTE> record = Left().GetLastRecord();
    const cDiagnosticModeManager::sFaderData data = mDiagnostics->GetMotorFaderData(BANK_LEFT);
    // Bytes 3 to 34 of the record hold the 32 positions, more than the bank has faders.
    EXPECT_EQ(std::vector<UBYTE>(record.begin() + 3, record.begin() + 35),
              std::vector<UBYTE>(data.mPositions, data.mPositions + 32));
    // 0xFFF has 12 bits set, one for each fader of the left bank. So index 11 is marked as sent,
    // and 12 isn't.
    EXPECT_EQ(data.mMoveMask, 0xFFFu);
    EXPECT_TRUE(Left().GetMotorFaderMoveSentFlag(11));
    EXPECT_FALSE(Left().GetMotorFaderMoveSentFlag(12));
    mDiagnostics->SetMode(cDiagnosticModeManager::DIAGNOSTIC_MODE_OFF);
}

// The two flags are independent: version 3.1 fails the hardware id check but still takes part in
// the motor calibration, and 2.8 does neither.
struct sVersionCase
{
    // It becomes part of the test's name, so it may hold letters, digits and underscores but no
    // spaces or dots, and must differ between cases.
    const char *mName;
    const char *mVersion;
    bool mValid;
    bool mTakesPartInMotorCalibration;
};
const sVersionCase VERSION_CASES[] = {
    {"ThreeTwo", "Version 3.2", true, true},
    {"ThreeOne", "Version 3.1", false, true},
    {"TwoEight", "Version 2.8", false, false},
    {"TwoNine", "Version 2.9", false, true},
    {"NoDevice", "", false, false},
};

class MotorFaderVersions : public MotorFaders, public testing::WithParamInterface<sVersionCase>
{
};

TEST_P(MotorFaderVersions, DecideTheHardwareIdAndTheMotorCalibration)
{
    const sVersionCase &c = GetParam();
    // One version builds the left driver alone; mDrivers[1] doesn't exist here, and the manager's
    // answer depends on this one board.
    Build({c.mVersion});
    EXPECT_EQ(Left().IsHardwareIDValid(), c.mValid);
    Send(cFaderCalibrationManager::METHOD_START_MOTOR);
    EXPECT_EQ(Left().IsPIDCalibrating(), c.mTakesPartInMotorCalibration);
    // With no board calibrating there is nothing to wait for, so the answer is 1 straight after
    // the start.
    EXPECT_EQ(mManager->IsMotorCalibrationDone(), c.mTakesPartInMotorCalibration ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Boards, MotorFaderVersions, testing::ValuesIn(VERSION_CASES),
                         [](const testing::TestParamInfo<sVersionCase> &info) { return info.param.mName; });

TEST_F(MotorFaders, TheStatusWordTracesShortedFadersOnceAndTheLossOf24V)
{
    Build();
    cTraceCollector traces;
    // Each bit stands for one fader, counted from bit 0: 0x0005 has bits 0 and 2 set, which are
    // faders 1 and 3.
    Left().SetFaderStatus(0x0005);
    EXPECT_TRUE(Left().CheckFaderStatus());
    // The second check sees the same word and must not trace again, or a lasting short would fill
    // the trace. The recovery below follows the same rule.
    EXPECT_TRUE(Left().CheckFaderStatus());
    EXPECT_EQ(traces.Count("Fader 1 is shorted out"), 1);
    EXPECT_EQ(traces.Count("Fader 3 is shorted out"), 1);
    EXPECT_EQ(traces.Count("is shorted out"), 2);
    Left().SetFaderStatus(0);
    EXPECT_TRUE(Left().CheckFaderStatus());
    EXPECT_TRUE(Left().CheckFaderStatus());
    EXPECT_EQ(traces.Count("Shorted faders have recovered"), 1);

    // A board reports its status after a record.
    mBoards.Get("/dev/jt_motor_left")->Answer({0xFF, 0xFF});
    Left().SetMotorFaderScaleValue(0, 1);
    Kick(Left());
    EXPECT_EQ(traces.Count("Fader Board has lost 24V supply. Disabling Fader Board communication"), 1);
    EXPECT_TRUE(Left().IsDisabled());
    // Leaving the motor calibration enables the driver again after the loss of supply.
    Send(cFaderCalibrationManager::METHOD_EXIT_MOTOR);
    EXPECT_FALSE(Left().IsDisabled());
}

TEST_F(MotorFaders, PositionCalibrationRebuildsTheRecordsWritesTheFileAndReturnsTheFaders)
{
    Build();
    const QString positions = File("FaderPositionCal.txt");
    Left().SetCalibrationFiles(positions, File("FaderPWM.txt"));
    // This target is in force before the calibration, so that its return after the exit can be
    // checked.
    Left().SetMotorFaderScaleValue(2, 150);
    Kick(Left());
    Send(cFaderCalibrationManager::METHOD_ENTER);
    EXPECT_EQ(Left().GetCalibrationMode(), 1);
    // The old +10 dB position is the first target.
    EXPECT_EQ(Left().GetMotorFaderCalibrationScaleValue(2), 255);
    EXPECT_TRUE(Left().GetMotorFaderCalibrationMoveFlag(2));
    // Measured positions for points 0 to 4, from the top of the fader's travel to the bottom. None
    // equals the default, so a point that wasn't stored would show.
    const UBYTE measured[5] = {250, 190, 120, 60, 5};
    for (UBYTE point = 0; point < 5; ++point)
    {
        // Stands for someone moving the faders: the measured position is written to both banks,
        // then the manager is told to store it as this point. The order matters, since the
        // calibrate message takes the positions as they are.
        for (auto &driver : mDrivers)
            for (UBYTE fader = 0; fader < driver->GetNumberOfFaders(); ++fader)
                driver->SetMotorFaderCalibrationScaleValue(fader, measured[point]);
        Send(cFaderCalibrationManager::METHOD_CALIBRATE, {point});
    }
    Send(cFaderCalibrationManager::METHOD_EXIT);
    EXPECT_EQ(Left().GetCalibrationMode(), 0);
    // The five points land in bytes 0, 1, 3, 5 and 7. Bytes 2, 4 and 6 come out as 196, 124 and
    // 62, the same as in the default record.
    const sFaderPositionCalibration expected = {{250, 190, 196, 120, 124, 60, 62, 5}};
    for (int fader = 0; fader < 12; ++fader)
        EXPECT_TRUE(Left().GetPositionCalibration(fader) == expected) << fader;
    // The exit marks the faders for a move, so they leave the last calibration position and go
    // back to their targets.
    EXPECT_TRUE(Left().GetMotorFaderMoveFlag(0));
    EXPECT_EQ(Left().GetMotorFaderScaleValue(2), 150);
    QByteArray text;
    // One line for each of the left bank's 12 faders. The right driver was given no files, so its
    // calibration doesn't appear here.
    for (int line = 0; line < 12; ++line)
        text += "250,190,196,120,124,60,62,5\n";
    EXPECT_EQ(Read(positions), text);

    // Read back into a new board, the file gives the same records.
    Left().SetCalibrationFiles(QString(), QString());
    mDrivers[1]->SetCalibrationFiles(positions, QString());
    mDrivers[1]->ReadPosCalibrationsFromFile();
    // Index 11 lies past the right bank's 8 faders: the driver keeps and reads 12 records whatever
    // the size of its bank.
    EXPECT_TRUE(mDrivers[1]->GetPositionCalibration(11) == expected);
}

TEST_F(MotorFaders, CancelThenExitRestoresTheRecordsExactly)
{
    Build();
    const QString positions = File("FaderPositionCal.txt");
    Left().SetCalibrationFiles(positions, QString());
    // Gives fader 4 a record that differs from the default; without it, a reset to defaults would
    // pass for a restore.
    Left().SetFaderCalibrationPoint(FADER_CALIBRATION_0DB, 4, 180);
    const sFaderPositionCalibration before = Left().GetPositionCalibration(4);
    Send(cFaderCalibrationManager::METHOD_ENTER);
    Send(cFaderCalibrationManager::METHOD_CALIBRATE, {0});
    // Point 0 moves every fader to its old 0 dB position.
    EXPECT_EQ(Left().GetMotorFaderCalibrationScaleValue(4), 180);
    // Point 1 is stored in byte 1, the one that holds 180, so the restored record differs from
    // what the calibration had made of it.
    Send(cFaderCalibrationManager::METHOD_CALIBRATE, {1});
    Send(cFaderCalibrationManager::METHOD_CANCEL);
    // The cancel is followed by the exit, which ends the calibration and writes the file. The line
    // with 180 shows that the restored records are the ones written.
    Send(cFaderCalibrationManager::METHOD_EXIT);
    EXPECT_TRUE(Left().GetPositionCalibration(4) == before);
    EXPECT_TRUE(Left().GetPositionCalibration(0) == cMotorFaderUSBDriver::DEFAULT_CALIBRATION);
    EXPECT_TRUE(Read(positions).contains("255,180,196,124,124,62,62,0\n"));
}

TEST_F(MotorFaders, ThePointIsInformedBackTheCheckOnlyWhenAskedAndABadCalibrateMessageIsDropped)
{
    Build();
    {
        cSyscallPollLocker lock;
        RequestParameterLink(cFaderCalibrationManager::OBJECT_NAME, 0x1004, PANEL, 0x1004, false, false);
        // This link asks for a sync and the one to 0x1004 doesn't; the check must still stay
        // silent until it is requested.
        RequestParameterLink(cFaderCalibrationManager::OBJECT_NAME, 0x1006, PANEL, 0x1006, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // A synced link hears nothing until the check is asked for; then once.
    Send(cFaderCalibrationManager::PARAM_MOTOR_CHECK);
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mPanel->ReceivedWithMethod(0x1006).empty(); }));
    // The wait ends at the first answer. Settling afterwards gives a second one time to arrive, so
    // the count of 1 means something.
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> checks = mPanel->ReceivedWithMethod(0x1006);
    ASSERT_EQ(checks.size(), 1u);
    // No motor calibration is running, so the check answers 1, done.
    EXPECT_EQ(checks[0].mPayload, std::vector<UBYTE>{1});
    Send(cFaderCalibrationManager::METHOD_ENTER);
    const sFaderPositionCalibration before = Left().GetPositionCalibration(0);
    {
        cTraceCollector traces;
        Send(cFaderCalibrationManager::METHOD_CALIBRATE);
        EXPECT_EQ(traces.Count("without its byte"), 1);
    }
    // The last point is 4. Point 7 changes no record, yet it is informed back on 0x1004; the
    // message without a byte isn't, so a single point arrives.
    Send(cFaderCalibrationManager::METHOD_CALIBRATE, {7});
    EXPECT_TRUE(Left().GetPositionCalibration(0) == before);
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mPanel->ReceivedWithMethod(0x1004).empty(); }));
    const std::vector<sReceived> points = mPanel->ReceivedWithMethod(0x1004);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].mPayload, std::vector<UBYTE>{7});
    Send(cFaderCalibrationManager::METHOD_CALIBRATE, {2});
    EXPECT_EQ(Left().GetPositionCalibration(0).mBytes[4], 124);
    Send(cFaderCalibrationManager::METHOD_CANCEL);
    Send(cFaderCalibrationManager::METHOD_EXIT);
}

TEST_F(MotorFaders, MotorCalibrationIsCheckedUntilEveryBoardIsDone)
{
    // 3.0 takes part in the motor calibration and 2.8 doesn't, so the result hangs on the left
    // board alone.
    Build({"Version 3.0", "Version 2.8"});
    {
        cSyscallPollLocker lock;
        RequestParameterLink(cFaderCalibrationManager::OBJECT_NAME, 0x1006, PANEL, 0x1006, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    Send(cFaderCalibrationManager::METHOD_START_MOTOR);
    EXPECT_TRUE(Left().IsPIDCalibrating());
    EXPECT_FALSE(mDrivers[1]->IsPIDCalibrating());
    Send(cFaderCalibrationManager::PARAM_MOTOR_CHECK);
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mPanel->ReceivedWithMethod(0x1006).empty(); }));
    EXPECT_EQ(mPanel->ReceivedWithMethod(0x1006).back().mPayload, std::vector<UBYTE>{0});
    // While calibrating its motors the board is only polled.
    Left().SetMotorFaderScaleValue(0, 77);
    Kick(Left());
    EXPECT_FALSE(Left().GetMotorFaderMoveSentFlag(0));

    const QString pwm = File("FaderPWM.txt");
    // The path is given just before the exit, which writes the PWM values there: 12 lines of two
    // numbers. No measured values came from the simulated board, so both are the default 576.
    Left().SetCalibrationFiles(QString(), pwm);
    Send(cFaderCalibrationManager::METHOD_EXIT_MOTOR);
    QByteArray text;
    for (int line = 0; line < 12; ++line)
        text += "576,576\n";
    EXPECT_EQ(Read(pwm), text);
}

// mText is the first line of the file, mFirst the record fader 0 must then have, and mErrors the
// number of traces for bad lines.
struct sFileCase
{
    const char *mName;
    QByteArray mText;
    sFaderPositionCalibration mFirst;
    int mErrors;
};

// A good line has exactly eight numbers from 0 to 255. One bad field costs the whole line: with
// 256 at the end, the valid 250 at the start isn't kept either, and the record begins with the
// default 255.
const sFileCase POSITION_FILE_CASES[] = {
    {"EightFields", "250,190,196,120,124,60,62,5\n", {{250, 190, 196, 120, 124, 60, 62, 5}}, 0},
    {"SevenFields", "250,190,196,120,124,60,62\n", {{255, 196, 196, 124, 124, 62, 62, 0}}, 1},
    {"FieldTooLarge", "250,190,196,120,124,60,62,256\n", {{255, 196, 196, 124, 124, 62, 62, 0}}, 1},
    {"Negative", "-1,190,196,120,124,60,62,5\n", {{255, 196, 196, 124, 124, 62, 62, 0}}, 1},
    {"NotNumbers", "a,b,c,d,e,f,g,h\n", {{255, 196, 196, 124, 124, 62, 62, 0}}, 1},
};

class PositionFiles : public MotorFaders, public testing::WithParamInterface<sFileCase>
{
};

TEST_P(PositionFiles, GiveTheDefaultRecordForABadLineWithATrace)
{
    const sFileCase &c = GetParam();
    Build();
    const QString positions = File("FaderPositionCal.txt");
    Write(positions, c.mText + "1,2,3,4,5,6,7,8\n");
    Left().SetCalibrationFiles(positions, QString());
    cTraceCollector traces;
    Left().ReadPosCalibrationsFromFile();
    EXPECT_TRUE(Left().GetPositionCalibration(0) == c.mFirst);
    const sFaderPositionCalibration second = {{1, 2, 3, 4, 5, 6, 7, 8}};
    EXPECT_TRUE(Left().GetPositionCalibration(1) == second);
    // Fewer than 12 lines: the rest are defaults.
    EXPECT_TRUE(Left().GetPositionCalibration(11) == cMotorFaderUSBDriver::DEFAULT_CALIBRATION);
    // The ten missing lines are filled with defaults without a trace, so the count covers the
    // tested line alone.
    EXPECT_EQ(traces.Count("Fader position calibration line"), c.mErrors);
}

INSTANTIATE_TEST_SUITE_P(Lines, PositionFiles, testing::ValuesIn(POSITION_FILE_CASES),
                         [](const testing::TestParamInfo<sFileCase> &info) { return info.param.mName; });

TEST_F(MotorFaders, MissingAndEmptyFilesGiveDefaults)
{
    Build();
    // The directory doesn't exist either, so the file can't be created and the open fails.
    const QString positions = File("missing/FaderPositionCal.txt");
    const QString pwm = File("FaderPWM.txt");
    Write(pwm, "600,610\n700\n");
    Left().SetCalibrationFiles(positions, pwm);
    // Changes a record first, so that finding the default afterwards proves that the failed read
    // put it back.
    Left().SetFaderCalibrationPoint(FADER_CALIBRATION_PLUS_10DB, 0, 1);
    cTraceCollector traces;
    Left().ReadPosCalibrationsFromFile();
    EXPECT_EQ(traces.Count("Couldn't open or create file (Fader Position Cal)"), 1);
    EXPECT_TRUE(Left().GetPositionCalibration(0) == cMotorFaderUSBDriver::DEFAULT_CALIBRATION);
    Left().ReadPWMSettingsFromFile();
    EXPECT_EQ(Left().GetPWMFirst(0), 600);
    EXPECT_EQ(Left().GetPWMSecond(0), 610);
    EXPECT_EQ(Left().GetPWMFirst(1), 576);
    EXPECT_EQ(Left().GetPWMSecond(1), 576);
    EXPECT_EQ(traces.Count("Fader PWM line 2"), 1);

    const QString empty = File("Empty.txt");
    // An empty file can be opened, so it is handled differently from a missing one: it is filled
    // with 12 default lines, one for each record.
    Write(empty, QByteArray());
    Left().SetCalibrationFiles(empty, QString());
    Left().ReadPosCalibrationsFromFile();
    EXPECT_EQ(traces.Count("Fader positional calibration file is empty. Writing default calibration instead."), 1);
    EXPECT_EQ(Read(empty).count('\n'), 12);
}
} // namespace MotorFaderTest
