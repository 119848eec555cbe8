// The embedded recall popup's naming object: the name of the scene a
// chosen number would recall, read from this system's rack scene manager
// and from units of the other families, each a KalixFarUnit process on a
// loopback address of its own reached over TCP 51321 as a found unit is.
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallPatchNameInt.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/QT/ConnectionThreadWorkerBase.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/ApplicationBase/ApplicationBase.h"
#include "QVTCommon/Protocol/FarUnitFamiliesProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/UnitFindProtocol.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "RirizOdu/Core/StageBoxSceneManagerOwner.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "Support/CoreHarness.h"
#include "Support/FoundUnits.h"
#include "Support/FreeUnitAddress.h"
#include "Support/NetworkedCore.h"
#include "Support/RunningProgram.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallOwner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QThread>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace EmbeddedPatchRecallPatchNameIntTestDetail
{
using namespace FarUnitFamiliesProtocol;

// The popup as the naming object sees it: the number to name, and the names
// it is handed.
class cNameHolder : public cEmbeddedPatchRecallOwner
{
public:
    UWORD GetStoreSceneNumber() const override { return 0; }
    QString GetUnitName() const override { return QString(); }
    UWORD GetAddSceneNumber() const override
    {
        QMutexLocker lock(&mMutex);
        return mNumber;
    }
    int GetDelayTime() const override { return 0; }
    void GotNewPatch(const cStageBoxScene &) override {}
    void SetAddPatchName(const QString &name) override
    {
        QMutexLocker lock(&mMutex);
        mNames.push_back(name);
    }

    void SetNumber(UWORD number)
    {
        QMutexLocker lock(&mMutex);
        mNumber = number;
    }
    std::vector<QString> Names() const
    {
        QMutexLocker lock(&mMutex);
        return mNames;
    }
    QString LastName() const
    {
        QMutexLocker lock(&mMutex);
        return mNames.empty() ? QString() : mNames.back();
    }

private:
    mutable QMutex mMutex;
    UWORD mNumber = 0;
    std::vector<QString> mNames;
};

class cQuietSceneOwner : public cStageBoxSceneManagerOwner
{
public:
    void SetRecallFiltersAndRoleID(cStageBoxSceneSafesOrRecallFilter &, UBYTE) override {}
    void SetUpdateFilters(cStageBoxSceneSafesOrRecallFilter &) override {}
    void SetScenePreviewMode(bool) override {}
};

const char NAMING_OBJECT[] = "Embedded Patch Recall Patch Naming Intermediate";

// A running core with its links to other units, its ticks and its system
// builder, as the program has it.
class EmbeddedPatchRecallPatchNameIntTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetUnitAddressResolver(&mUnits);
        mCore = std::make_unique<cNetworkedCore>();
        cSyscallPollLocker lock;
        mTickCounter.reset(new cProbe("Naming Test Tick Counter", 1, true));
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mNaming.reset();
            mTickCounter.reset();
            mManager.reset();
            mIdentification.reset();
            mNode.reset();
        }
        mFarUnit.reset();
        mCore.reset();
        SetUnitAddressResolver(nullptr);
    }

    // Runs this thread's events (the links are opened here, the far unit's
    // output is read here) until the condition holds.
    static bool WaitUntil(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
    {
        return cNetworkedCore::WaitUntil(condition, limitMs);
    }
    // Lets `count` more ticks run.
    void LetTicksRun(int count = 10)
    {
        const int start = mTickCounter->mTicks;
        ASSERT_TRUE(WaitUntil([&] { return mTickCounter->mTicks >= start + count; }));
    }
    bool ShowsName(const QString &name)
    {
        return WaitUntil([&] { return mHolder.LastName() == name; });
    }

    // A far unit of the family that answers `findText`, found under `name`
    // on an address of its own.
    ::testing::AssertionResult StartFarUnit(const std::string &name, const char *findText, const QString &names,
                                            const QStringList &extra = {})
    {
        static int next = 0;
        // Of this process's own: cases of other processes start far units too.
        const QString address = FreeUnitAddress(44 + next++ % 150).toString();
        sProgramToRun unit;
        unit.mPath = QStringLiteral(KV_FAR_UNIT_PATH);
        unit.mArguments = QStringList{QStringLiteral("--address"), address,
                                      QStringLiteral("--name"),    QString::fromStdString(name),
                                      QStringLiteral("--find"),    QString::fromLatin1(findText),
                                      QStringLiteral("--names"),   names} +
                          extra;
        unit.mEnvironment = QProcessEnvironment::systemEnvironment();
        // Its announcements go where no finder of another test listens.
        unit.mEnvironment.insert("KV_FIND_PORT", QString::number(FreeLoopbackPortForChild()));
        unit.mEnvironment.insert("KV_ANNOUNCEMENT_PORT", QString::number(FreeLoopbackPortForChild()));
        unit.mReadyText = "Far unit ready:";
        mFarUnit = std::make_unique<cRunningProgram>(unit);
        mUnits.Add(name, findText, address.toStdString());
        return mFarUnit->Running();
    }
    // Sends a line to the far unit and waits for it to be carried out.
    ::testing::AssertionResult Tell(const QByteArray &line)
    {
        const int from = mFarUnit->Output().size();
        mFarUnit->Process().write(line + "\n");
        return Printed("Far unit did " + line, from);
    }
    // Waits for the far unit to print `text` (from offset `from` of its
    // output on) while this thread's events run.
    ::testing::AssertionResult Printed(const QByteArray &text, int from = 0)
    {
        if (WaitUntil([&] { return mFarUnit->Output().indexOf(text, from) >= 0; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no \"" << text.constData() << "\" in "
                                             << mFarUnit->Output().constData();
    }
    // The numbers the far unit was asked to name with `method`, in order.
    std::vector<int> Requests(UWORD method)
    {
        std::vector<int> numbers;
        const QByteArray prefix = "Far unit request " + QByteArray::number(method) + " ";
        for (const QByteArray &line : mFarUnit->Output().split('\n'))
            if (line.startsWith(prefix))
                numbers.push_back(line.mid(prefix.size()).trimmed().toInt());
        return numbers;
    }
    void MakeNaming(const char *unitName, eBoxType type)
    {
        cSyscallPollLocker lock;
        mNaming = MakeNetObject<cEmbeddedPatchRecallPatchNameInt>(NAMING_OBJECT, &mHolder, unitName, type);
    }
    bool BuilderIdle()
    {
        cSyscallPollLocker lock;
        return gSystemBuilder && !gSystemBuilder->IsBusy();
    }

    cFoundUnits mUnits;
    cNameHolder mHolder;
    std::unique_ptr<cNetworkedCore> mCore;
    std::unique_ptr<cProbe> mTickCounter;
    std::unique_ptr<cRunningProgram> mFarUnit;
    tNetObjectPtr<cEmbeddedPatchRecallPatchNameInt> mNaming;
    // This system's own rack scene manager, for the local unit.
    tNetObjectPtr<cSystemBusyStatusNode> mNode;
    tNetObjectPtr<cZKIdentification> mIdentification;
    tNetObjectPtr<cQVTStageBoxSceneManager> mManager;
};

TEST_F(EmbeddedPatchRecallPatchNameIntTest, TheLocalUnitIsNamedFromTheRacksSceneHeaders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    cNonVolatileStorageManager identityStore(dir.filePath("Identity"), 0x10000, false, true);
    cNonVolatileStorageManager store(dir.filePath("Rack"), 0x1000, false, true);
    cQVTSceneStorageManager files(dir.path() + "/Scenes/");
    cQuietSceneOwner owner;
    cStageBoxScene named;
    named.mHeader.mName = "Opening Night";
    named.mHeader.mHasData = true;
    ASSERT_TRUE(files.SaveScene(3, named));
    {
        cSyscallPollLocker lock;
        mNode = MakeNetObject<cSystemBusyStatusNode>(SYSTEM_BUSY_DEVICE_EDITOR);
        mIdentification = MakeNetObject<cZKIdentification>(identityStore);
        mManager = MakeNetObject<cQVTStageBoxSceneManager>(SceneManagerProtocol::RACK_OBJECT_NAME, &owner, files,
                                                           store);
    }
    mHolder.SetNumber(3);
    MakeNaming(SceneManagerProtocol::EMBEDDED_SCENE_RECALL_LOCAL_UNIT, BOX_TYPE_LOCAL);
    EXPECT_TRUE(ShowsName(QStringLiteral("Opening Night")));
    mHolder.SetNumber(4);
    EXPECT_TRUE(WaitUntil([&] { return mHolder.Names().size() == 2; }));
    EXPECT_EQ(mHolder.LastName(), QString()) << "a scene without a name";

    // Asked again only when told to forget the number.
    LetTicksRun();
    EXPECT_EQ(mHolder.Names().size(), 2u);
    {
        cSyscallPollLocker lock;
        mNaming->ClearCurrentPatch();
    }
    EXPECT_TRUE(WaitUntil([&] { return mHolder.Names().size() == 3; }));
    mHolder.SetNumber(3);
    EXPECT_TRUE(ShowsName(QStringLiteral("Opening Night")));

    // No scene beyond the last is asked for.
    mHolder.SetNumber(SceneManagerProtocol::NUMBER_OF_USER_SCENES);
    LetTicksRun();
    EXPECT_EQ(mHolder.Names().size(), 4u);
    {
        cSyscallPollLocker lock;
        mNaming.reset();
        mManager.reset();
    }
}

// The families that are asked one number at a time.
struct sAskedFamily
{
    const char *mName;
    const char *mFindText;
    eBoxType mType;
    UWORD mMethod;
    int mFirstNumber; // what the unit is asked for number 0
};

class PatchNameIntAskedFamilies : public EmbeddedPatchRecallPatchNameIntTest, public testing::WithParamInterface<sAskedFamily>
{
};

const sAskedFamily ASKED_FAMILIES[] = {
    {"Kelvo73", UnitFindProtocol::KELVO73_FIND_STRING, BOX_TYPE_KELVO73, M_KELVO73_GET_PATCH, 1},
    {"VYM", UnitFindProtocol::VYM_FIND_STRING, BOX_TYPE_VYM, M_VYM_GET_PATCH_NAME, 1},
    {"Dodeve", UnitFindProtocol::DODEVE_FIND_STRING, BOX_TYPE_DODEVE, SceneManagerProtocol::M_GET_SCENE_HEADER, 0},
    {"Ferrobel", UnitFindProtocol::FERROBEL_FIND_STRING, BOX_TYPE_FERROBEL, SceneManagerProtocol::M_GET_SCENE_HEADER,
     0}};

INSTANTIATE_TEST_SUITE_P(Families, PatchNameIntAskedFamilies, testing::ValuesIn(ASKED_FAMILIES),
                         [](const testing::TestParamInfo<sAskedFamily> &info) { return std::string(info.param.mName); });

TEST_P(PatchNameIntAskedFamilies, TheUnitsNamesAreShownAndANumberItLacksIsNoName)
{
    const sAskedFamily &family = GetParam();
    ASSERT_TRUE(StartFarUnit("Far Desk", family.mFindText, QStringLiteral("0=Intro,5=Verse,6=Chorus")));
    mHolder.SetNumber(5);
    MakeNaming("Far Desk", family.mType);
    EXPECT_TRUE(ShowsName(QStringLiteral("Verse")));
    mHolder.SetNumber(2);
    EXPECT_TRUE(ShowsName(QStringLiteral("No Name")));
    // After a refusal, and after a patch's data, the next number is asked.
    mHolder.SetNumber(6);
    EXPECT_TRUE(ShowsName(QStringLiteral("Chorus")));
    mHolder.SetNumber(0);
    EXPECT_TRUE(ShowsName(QStringLiteral("Intro")));
    const int first = family.mFirstNumber;
    EXPECT_TRUE(WaitUntil([&] { return Requests(family.mMethod).size() >= 4; }));
    EXPECT_EQ(Requests(family.mMethod), (std::vector<int>{5 + first, 2 + first, 6 + first, first}));
}

TEST_P(PatchNameIntAskedFamilies, ANumberMovedWhileAnAnswerIsAwaitedIsAskedForOnceAfterwards)
{
    const sAskedFamily &family = GetParam();
    ASSERT_TRUE(StartFarUnit("Far Desk", family.mFindText, QStringLiteral("0=Intro,5=Verse")));
    ASSERT_TRUE(Tell("hold"));
    mHolder.SetNumber(0);
    MakeNaming("Far Desk", family.mType);
    const int first = family.mFirstNumber;
    ASSERT_TRUE(WaitUntil([&] { return Requests(family.mMethod).size() == 1; }));
    mHolder.SetNumber(3);
    LetTicksRun();
    mHolder.SetNumber(5);
    LetTicksRun();
    EXPECT_EQ(Requests(family.mMethod), std::vector<int>{first}) << "nothing asked while an answer is awaited";
    EXPECT_TRUE(mHolder.Names().empty());

    ASSERT_TRUE(Tell("release"));
    EXPECT_TRUE(ShowsName(QStringLiteral("Verse")));
    LetTicksRun();
    EXPECT_TRUE(WaitUntil([&] { return Requests(family.mMethod).size() >= 2; }));
    EXPECT_EQ(Requests(family.mMethod), (std::vector<int>{first, 5 + first}));
    EXPECT_EQ(mHolder.Names(), (std::vector<QString>{QStringLiteral("Intro"), QStringLiteral("Verse")}));
}

TEST_F(EmbeddedPatchRecallPatchNameIntTest, AUnitWithoutTheFamilysNamingObjectLeavesItSilent)
{
    // A Ferrobel unit has no "Patch Manager".
    ASSERT_TRUE(StartFarUnit("Far Desk", UnitFindProtocol::FERROBEL_FIND_STRING, QStringLiteral("0=Intro")));
    mHolder.SetNumber(0);
    MakeNaming("Far Desk", BOX_TYPE_VYM);
    LetTicksRun(25);
    mHolder.SetNumber(1);
    LetTicksRun(10);
    EXPECT_TRUE(mHolder.Names().empty());
    EXPECT_TRUE(Requests(SceneManagerProtocol::M_GET_SCENE_HEADER).empty());
}

TEST_F(EmbeddedPatchRecallPatchNameIntTest, AnOrqVemoRackIsNamedOnceAllItsNamesHaveArrivedThroughItsOrder)
{
    ASSERT_TRUE(StartFarUnit("Far Rack", UnitFindProtocol::ORQ_VEMO_STAGEBOX_FIND_STRING,
                             QStringLiteral("0=Intro,5=Verse,7=Bridge,249=Encore"),
                             {QStringLiteral("--order"), QStringLiteral("0=5,5=249")}));
    // The list comes in five messages; all but the first wait.
    ASSERT_TRUE(Tell("hold"));
    mHolder.SetNumber(0);
    MakeNaming("Far Rack", BOX_TYPE_ORQ_VEMO);
    ASSERT_TRUE(Printed("Far unit syncs " + QByteArray::number(P_PATCH_NAMES)));
    ASSERT_TRUE(WaitUntil([&] { return BuilderIdle(); }));
    LetTicksRun();
    EXPECT_TRUE(mHolder.Names().empty()) << "a part of the list names nothing";

    ASSERT_TRUE(Tell("release"));
    EXPECT_TRUE(ShowsName(QStringLiteral("Verse"))) << "patch 0 is at position 5";
    mHolder.SetNumber(5);
    EXPECT_TRUE(ShowsName(QStringLiteral("Encore")));
    mHolder.SetNumber(1);
    EXPECT_TRUE(ShowsName(QString())) << "a patch without a name";

    // A new order changes the name shown from then on; an entry outside the
    // list is passed over.
    ASSERT_TRUE(Tell("order 1=7"));
    EXPECT_TRUE(ShowsName(QStringLiteral("Bridge")));
    const size_t shown = mHolder.Names().size();
    ASSERT_TRUE(Tell("order 1=250"));
    EXPECT_TRUE(WaitUntil([&] { return mHolder.Names().size() == shown + 1; }));
    EXPECT_EQ(mHolder.LastName(), QStringLiteral("Bridge"));
    mHolder.SetNumber(250);
    LetTicksRun();
    EXPECT_EQ(mHolder.Names().size(), shown + 1) << "no patch 250";
}

TEST_F(EmbeddedPatchRecallPatchNameIntTest, ARackWithoutTheOrderObjectsDoesNotHoldUpTheSystemBuilder)
{
    ASSERT_TRUE(StartFarUnit("Far Rack", UnitFindProtocol::DODEVE_FIND_STRING, QStringLiteral("0=Intro")));
    cTraceCollector traces;
    MakeNaming("Far Rack", BOX_TYPE_ORQ_VEMO);
    EXPECT_TRUE(WaitUntil([&] { return BuilderIdle(); }));
    // Each link the rack cannot take says so.
    EXPECT_TRUE(WaitUntil([&] { return traces.Count("Could not Connect to Unit") == 2; }))
        << traces.Count("Could not Connect to Unit");
    LetTicksRun();
    EXPECT_TRUE(BuilderIdle());
    EXPECT_TRUE(mHolder.Names().empty());

    // The builder goes on to make the next link.
    {
        cSyscallPollLocker lock;
        mNaming.reset();
    }
    ASSERT_TRUE(StartFarUnit("Far Desk", UnitFindProtocol::ORQ_VEMO_STAGEBOX_FIND_STRING, QStringLiteral("3=Intro"),
                             {QStringLiteral("--order"), QStringLiteral("0=3")}));
    MakeNaming("Far Desk", BOX_TYPE_ORQ_VEMO);
    EXPECT_TRUE(ShowsName(QStringLiteral("Intro")));
}

// A name list message: `count` names from position `first` on, each "P<n>"
// with a description.
std::vector<UBYTE> NameList(int first, int count)
{
    std::vector<UBYTE> bytes = {UBYTE(count), UBYTE(first)};
    for (int k = 0; k < count; ++k)
    {
        const std::string name = "P" + std::to_string(first + k);
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.insert(bytes.end(), {0, 'd', 0});
    }
    return bytes;
}

TEST_F(EmbeddedPatchRecallPatchNameIntTest, BadNameListsAndOrdersAreReadOnlyWithinTheListAndPayload)
{
    // Nobody answers the links: what the test posts is all it hears.
    MakeNaming("Nobody Here", BOX_TYPE_ORQ_VEMO);
    ASSERT_TRUE(WaitUntil([&] { return BuilderIdle(); }));
    const UWORD handle = mNaming->GetHandle();
    auto post = [&](UWORD method, const std::vector<UBYTE> &payload) {
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, handle, 0, method, payload));
    };
    mHolder.SetNumber(1);
    // Unterminated texts, a count the payload does not hold, an empty one.
    post(P_LISTENER_PATCH_NAMES, {1, 0, 'A', 'b'});
    post(P_LISTENER_PATCH_NAMES, {1, 0, 'A', 0, 'd'});
    post(P_LISTENER_PATCH_NAMES, {200, 0});
    post(P_LISTENER_PATCH_NAMES, {});
    // Entries outside the list keep theirs; a short order moves what it holds.
    post(P_LISTENER_PATCH_ORDER, {0, 251, 255});
    post(P_LISTENER_PATCH_ORDER, {0, 3});
    // Positions 250 to 259 fall outside the list.
    post(P_LISTENER_PATCH_NAMES, NameList(240, 20));
    for (int first = 0; first < 200; first += 50)
        post(P_LISTENER_PATCH_NAMES, NameList(first, 50));
    LetTicksRun();
    EXPECT_TRUE(mHolder.Names().empty()) << "positions 200 to 239 are still unnamed";
    post(P_LISTENER_PATCH_NAMES, NameList(200, 40));
    EXPECT_TRUE(ShowsName(QStringLiteral("P3")));
    mHolder.SetNumber(2);
    EXPECT_TRUE(ShowsName(QStringLiteral("P2")));
    mHolder.SetNumber(249);
    EXPECT_TRUE(ShowsName(QStringLiteral("P249")));
}
} // namespace EmbeddedPatchRecallPatchNameIntTestDetail
