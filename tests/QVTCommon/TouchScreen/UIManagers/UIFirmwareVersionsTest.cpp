// The firmware versions report from stand-in discovery objects and real
// version files in a temporary folder.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"

#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "StandInDiscoveryObjects.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace
{
// Service paths and the help version source are shared by the whole process, so the paths are
// saved before each test and both are put back after it.
class UIFirmwareVersions : public testing::Test
{
protected:
    void SetUp() override
    {
        mPaths = GetServicePaths();
        cSyscallPollLocker lock;
        mRack = MakeNetObject<cStandInRackDiscovery>("Firmware Test Rack Discovery");
        mSurface = MakeNetObject<cStandInSurfaceDiscovery>("Firmware Test Surface Discovery");
    }
    void TearDown() override
    {
        SetServicePaths(mPaths);
        // An empty function removes the source a test has set, so it does not reach the next test.
        cUIFirmwareVersions::SetHelpVersionSource({});
        {
            cSyscallPollLocker lock;
            mRack.reset();
            mSurface.reset();
        }
        mCore.reset();
    }
    // Splitting text that ends in CR LF leaves an empty last piece, which is checked and removed:
    // "a", CR LF, "b", CR LF gives two lines.
    static QStringList Lines(const QString &report)
    {
        QStringList lines = report.split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.takeLast(), QString()) << "every line ends in CR LF";
        return lines;
    }

    sServicePaths mPaths;
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    tNetObjectPtr<cStandInRackDiscovery> mRack;
    tNetObjectPtr<cStandInSurfaceDiscovery> mSurface;
};
} // namespace

TEST_F(UIFirmwareVersions, TheReportHasSixteenLabelledLines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile shows(dir.filePath(QStringLiteral("shows.txt")));
    ASSERT_TRUE(shows.open(QIODevice::WriteOnly));
    // Leading blanks, repeated blanks, a tab and a second line: the report should keep only the
    // first line, with each run of white space reduced to one blank.
    shows.write("  Shows   2.3 \t build 7\nsecond line\n");
    // Closing writes out the buffered text before the report opens the file.
    shows.close();
    // Starts from the saved paths and replaces only the two version files, leaving the other paths
    // as they were.
    sServicePaths paths = mPaths;
    paths.mFactoryShowsVersionFilePath = shows.fileName();
    paths.mFactoryLibrariesVersionFilePath = dir.filePath(QStringLiteral("missing.txt"));
    SetServicePaths(paths);
    cUIFirmwareVersions::SetHelpVersionSource([] { return QStringLiteral("Help 4"); });
    mRack->Identify(UNIT_TYPE_HV30, UnitVersion(1, 9, 0, 'A'), "");
    // Its type text names a version too, but only the reported text or the
    // numbers give the firmware.
    mRack->SetTypeText("Kalix HV30 V30Stagebox");
    // The numbers alone would read V1.93, so the report shows clearly that the text was used.
    mSurface->Identify(UNIT_TYPE_V6200, UnitVersion(1, 9, 3, 0), "V1.9A - Rev. 81794");

    const QStringList lines = Lines(cUIFirmwareVersions(mSurface.get(), mRack.get()).GetAllVersionInfo());
    ASSERT_EQ(lines.size(), cUIFirmwareVersions::NUMBER_OF_LINES);
    EXPECT_EQ(lines[0], "Vantor Firmware: V1.9A - Rev. 81794");
    EXPECT_EQ(lines[1], "Surface: Kalix V6200");
    EXPECT_EQ(lines[2], "Surface Firmware: V1.9A - Rev. 81794") << "the reported text wins";
    EXPECT_EQ(lines[3], "Surface Processing Board: ");
    EXPECT_EQ(lines[7], "Surface Motor Fader Right: ");
    EXPECT_EQ(lines[8], "Help: Help 4");
    EXPECT_EQ(lines[9], "Factory Shows: Shows 2.3 build 7");
    EXPECT_EQ(lines[10], "Factory Libraries: ") << "a missing file gives the label alone";
    // The rest of this line depends on the machine running the test, so only its label is checked.
    EXPECT_TRUE(lines[11].startsWith("Operating System: "));
    EXPECT_EQ(lines[12], "Bootloader: Bootloader version unavailable");
    EXPECT_EQ(lines[13], "VodAzuv: Kalix HV30");
    EXPECT_EQ(lines[14], "VodAzuv Firmware: V1.9A") << "numbers and letter without a reported text";
    EXPECT_EQ(lines[15], "VodAzuv DSP Board: ");
}

TEST_F(UIFirmwareVersions, VersionNumbersModelsAndMissingUnits)
{
    mRack->Identify(UNIT_TYPE_KHV40, UnitVersion(1, 9, 3, 0), "");
    cUIFirmwareVersions versions(nullptr, mRack.get());
    // The third number follows the second without a dot: 1, 9, 3 with no letter gives V1.93,
    // whereas 1, 9, 0 with A gives V1.9A.
    EXPECT_EQ(versions.GetStageBoxVersion(), "V1.93");
    EXPECT_EQ(versions.GetStageBoxModel(), "Kalix KHV40");
    // Without a surface object the model is a fixed text and the version is empty; the null
    // pointer is accepted.
    EXPECT_EQ(versions.GetSurfaceModel(), "Type Unknown");
    EXPECT_EQ(versions.GetSurfaceVersion(), "");
    unsigned int major = 0, minor = 0, third = 0;
    // Starts as true, so the false below shows that the call wrote it.
    bool letter = true;
    versions.GetVodAzuvMajorMinorVersion(major, minor, third, letter);
    EXPECT_EQ(major, 1u);
    EXPECT_EQ(minor, 9u);
    EXPECT_EQ(third, 3u);
    EXPECT_FALSE(letter);

    cTraceCollector traces;
    // Type 4 belongs to a rack and is given to a surface, and type 12 is given to a rack. Each
    // yields an empty model and one trace.
    mSurface->Identify(UNIT_TYPE_KHV20, UnitVersion(1, 9, 0, 'A'), "");
    mRack->Identify(eUnitType(12), UnitVersion(1, 9, 0, 'A'), "");
    const cUIFirmwareVersions odd(mSurface.get(), mRack.get());
    EXPECT_EQ(odd.GetSurfaceModel(), "") << "a rack type other than 1-3 on a surface";
    EXPECT_EQ(odd.GetStageBoxModel(), "");
    EXPECT_EQ(traces.Count("Unhandled eUnitType: 4"), 1);
    EXPECT_EQ(traces.Count("Unhandled eUnitType: 12"), 1);
    mSurface->Identify(UNIT_TYPE_HV20, UnitVersion(1, 9, 0, 'A'), "");
    // Rack types 1 to 3 on a surface get their own text, unlike type 4 above.
    EXPECT_EQ(cUIFirmwareVersions(mSurface.get(), nullptr).GetSurfaceModel(), "Type VodAzuv!?");
    EXPECT_EQ(cUIFirmwareVersions(nullptr, nullptr).GetStageBoxModel(), "Type Unknown");
}

TEST_F(UIFirmwareVersions, HardwareStatesAndUnitTypeTexts)
{
    cTraceCollector traces;
    const struct
    {
        int mCode;
        const char *mText;
    } states[] = {{0, "Hardware okay"},
                  {1, "Failed to connect to DSP board"},
                  {9, "Failed to program STROND FPGA"},
                  {14, "USB audio link failure"},
                  {15, "Unhandled boot failure"},
                  {16, "Hardware state unknown"},
                  {17, "Unhandled boot failure"}};
    for (const auto &state : states)
        EXPECT_EQ(cUIFirmwareVersions::GetErrorString(state.mCode), state.mText) << state.mCode;
    // Codes 15 and 17 both end in the unhandled text and trace it; 16 has its own text and no such
    // trace.
    EXPECT_EQ(traces.Count("Unhandled boot failure"), 2);

    const struct
    {
        int mType;
        const char *mText;
    } types[] = {{0, "Unknown"},         {1, "HV20"},   {7, "HV0"},   {8, "Unknown VodAzuv"},
                 {9, "V4200"},           {14, "L3800"}, {15, "Unknown Surface"},
                 {16, "Unknown"},        {-1, "Unknown"}};
    for (const auto &type : types)
        EXPECT_EQ(UnitTypeStrings::GetUnitTypeString(eUnitType(type.mType)), type.mText) << type.mType;
}
