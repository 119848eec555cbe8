// Embedded scene recall: the settings a scene carries, the status that
// starts a recall, the box type of a found unit, the workers that send the
// recall after their delay, and the busy parameter.
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "RirizOdu/Core/EmbeddedSceneRecall.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/QT/UnitAddressResolver.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "Support/CoreHarness.h"

#include <QHostAddress>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace EmbeddedSceneRecallTestDetail
{
// Name lookup fails here without touching the address, so what a test learns about a unit can come
// only from the list it fills in.
class cListedUnits : public cUnitAddressResolver
{
public:
    bool ResolveUnitAddress(const std::string &, QHostAddress &) const override { return false; }
    std::vector<sFoundUnit> GetFoundUnitList() const override { return mUnits; }
    std::vector<sFoundUnit> mUnits;
};

// Builds a status payload: version, scene and delay with the high byte first, then the name with
// its NUL. Status(1, 9, 256, name) starts 1, 0, 9, 1, 0. The settings message has the same layout
// without the version byte.
std::vector<UBYTE> Status(UBYTE version, UWORD scene, UWORD delay, const char *name)
{
    std::vector<UBYTE> bytes = {version, UBYTE(scene >> 8), UBYTE(scene), UBYTE(delay >> 8), UBYTE(delay)};
    bytes.insert(bytes.end(), name, name + std::strlen(name) + 1);
    return bytes;
}

class EmbeddedSceneRecallTest : public cCoreTest
{
protected:
    // The storage has to exist before the identification, which is built on it.
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Audio Core SRAM", 0x40000, false, true);
        {
            cSyscallPollLocker lock;
            mIdentification = std::make_unique<cZKIdentification>(*mStorage);
        }
        mRecall = Make<cEmbeddedPatchRecall>();
        mListener = Make<cProbe>("Embedded Recall Busy Listener");
        // Registered under the scene manager's object name, so a recall addressed to the local
        // unit lands in this probe.
        mSceneManager = Make<cProbe>(SceneManagerProtocol::RACK_OBJECT_NAME, 40);
        {
            cSyscallPollLocker lock;
            RequestParameterLink(cEmbeddedPatchRecall::OBJECT_NAME, cEmbeddedPatchRecall::P_BUSY,
                                 mListener->GetName(), PARAMETER_BASE, true, false);
        }
        // Whatever arrives while the link is set up is thrown away, so BusyValues() holds only
        // changes a test causes.
        Drain();
        mListener->Clear();
    }
    void TearDown() override
    {
        // The resolver is a local of the test body and is gone by now, so the pointer to it is
        // dropped before anything else is torn down.
        SetUnitAddressResolver(nullptr);
        mObjects.clear();
        {
            cSyscallPollLocker lock;
            // The identification was built on the storage and so goes before it.
            mIdentification.reset();
        }
        mStorage.reset();
        cCoreTest::TearDown();
    }
    // Drains after posting, so the effects can be checked on return. A test that expects an answer
    // passes its probe's handle as the source.
    void Send(UWORD method, const std::vector<UBYTE> &payload, UWORD source = 0xFFFF)
    {
        Post(LOCAL_CONNECTION_ID, mRecall->GetHandle(), source, method, payload);
        Drain();
    }
    void Tick()
    {
        Post(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK);
        Drain();
    }
    // Reading does not use the values up: a second call returns the earlier ones again, followed
    // by the new. An empty payload shows as 0xFF, so it fails a comparison instead of going
    // unnoticed.
    std::vector<UBYTE> BusyValues()
    {
        std::vector<UBYTE> values;
        for (const auto &received : mListener->ReceivedWithMethod(PARAMETER_BASE))
            values.push_back(received.mPayload.empty() ? 0xFF : received.mPayload[0]);
        return values;
    }

    QTemporaryDir mDir;
    cSettingsSandbox mSettings;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cZKIdentification> mIdentification;
    cEmbeddedPatchRecall *mRecall = nullptr;
    cProbe *mListener = nullptr;
    cProbe *mSceneManager = nullptr;
};

TEST_F(EmbeddedSceneRecallTest, SettingsAreStoredAndAnsweredAsTheStatusWithoutStartingARecall)
{
    cProbe *asker = Make<cProbe>("Embedded Recall Status Asker");
    // Scene 7, then delay 0x0100 = 256. The name added below has 28 characters, more than the
    // recall keeps.
    std::vector<UBYTE> settings = {0, 7, 1, 0};
    const char *longName = "A Very Long Unit Name Indeed";
    settings.insert(settings.end(), longName, longName + std::strlen(longName) + 1);
    Send(cEmbeddedPatchRecall::M_SET_SETTINGS, settings);
    EXPECT_EQ(mRecall->GetScene(), 7);
    EXPECT_EQ(mRecall->GetDelay(), 256);
    EXPECT_STREQ(mRecall->GetTargetUnitName(), "A Very Long Unit") << "16 characters and the NUL";
    EXPECT_EQ(mRecall->GetNumberOfWorkers(), 0);

    Send(M_ALL_GET_CURRENT_STORE, {}, asker->GetHandle());
    ASSERT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    // The answer puts version 1 in front and carries the shortened name, not the one that was
    // sent.
    EXPECT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).back().mPayload, Status(1, 7, 256, "A Very Long Unit"));
    // These two bytes would make a whole scene number, 1, but the delay and name are missing, so
    // not even the scene is taken.
    Send(cEmbeddedPatchRecall::M_SET_SETTINGS, {0, 1});
    EXPECT_EQ(mRecall->GetScene(), 7) << "a short message changes nothing";
}

TEST_F(EmbeddedSceneRecallTest, ALocalUnitRecallReachesThisUnitsSceneManagerAfterItsDelay)
{
    // The role ID is added to the recall method, so role 3 makes the scene manager receive 0x1009.
    mRecall->SetRoleID(3);
    Send(M_ALL_SET_CURRENT_STORE, Status(1, 9, 256, cEmbeddedPatchRecall::LOCAL_UNIT));
    ASSERT_EQ(mRecall->GetNumberOfWorkers(), 1);
    EXPECT_STREQ(mRecall->GetWorker(0)->GetName(), "Embedded Scene Recall Worker 01");
    EXPECT_EQ(mRecall->GetWorker(0)->GetDelayTicks(), 50) << "256/256 s is 50 ticks";
    EXPECT_EQ(BusyValues(), std::vector<UBYTE>{1});
    // A delay of 50 ticks is waited out in full: 50 ticks send nothing, the 51st sends the recall,
    // and by the 52nd the worker is gone and busy is back to 0.
    for (int t = 0; t < 50; ++t)
        Tick();
    EXPECT_TRUE(mSceneManager->ReceivedWithMethod(0x1006 + 3).empty()) << "still waiting";
    Tick();
    ASSERT_EQ(mSceneManager->ReceivedWithMethod(0x1006 + 3).size(), 1u);
    EXPECT_EQ(mSceneManager->ReceivedWithMethod(0x1006 + 3).back().mPayload, (std::vector<UBYTE>{0, 9}));
    Tick();
    EXPECT_EQ(mRecall->GetNumberOfWorkers(), 0);
    EXPECT_EQ(BusyValues(), (std::vector<UBYTE>{1, 0}));
}

TEST_F(EmbeddedSceneRecallTest, TwoRecallsRunTwoWorkersAndTheBusyFlagRisesAndFallsOnce)
{
    // 5 * 50 / 256 is just under 1, so this worker waits no longer than the one with delay 0. Both
    // are started before the first tick and overlap, which is why busy goes to 1 once and not
    // twice.
    Send(M_ALL_SET_CURRENT_STORE, Status(1, 1, 5, cEmbeddedPatchRecall::LOCAL_UNIT));
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(1, 2, 0, cEmbeddedPatchRecall::LOCAL_UNIT));
    ASSERT_EQ(mRecall->GetNumberOfWorkers(), 2);
    EXPECT_EQ(mRecall->GetWorker(0)->GetDelayTicks(), 0) << "5/256 s truncates to no tick";
    EXPECT_STREQ(mRecall->GetWorker(1)->GetName(), "Embedded Scene Recall Worker 02");
    Tick();
    Tick();
    // No role ID is set in this test, so both recalls arrive at the plain method 0x1006.
    EXPECT_EQ(mSceneManager->ReceivedWithMethod(0x1006).size(), 2u);
    EXPECT_EQ(mRecall->GetNumberOfWorkers(), 0);
    EXPECT_EQ(BusyValues(), (std::vector<UBYTE>{1, 0}));
}

TEST_F(EmbeddedSceneRecallTest, RecallsOfThisUnitUnknownUnitsOrOtherVersionsStartNothing)
{
    // The unit's own name starts nothing; a recall on this unit has to be asked for with
    // LOCAL_UNIT.
    Send(M_ALL_SET_CURRENT_STORE, Status(1, 1, 0, mIdentification->GetUnitName()));
    Send(M_ALL_SET_CURRENT_STORE, Status(1, 1, 0, "Nobody Here"));
    Send(M_ALL_SET_CURRENT_STORE, Status(2, 1, 0, cEmbeddedPatchRecall::LOCAL_UNIT));
    // Too short even for the scene number.
    Send(M_ALL_SET_CURRENT_STORE, {1, 0});
    // No tick has run, so a worker started by any of the four messages would still be counted,
    // even with delay 0.
    EXPECT_EQ(mRecall->GetNumberOfWorkers(), 0);
    EXPECT_TRUE(BusyValues().empty());
}

TEST_F(EmbeddedSceneRecallTest, AFoundUnitsFindTextDecidesItsBoxType)
{
    cListedUnits units;
    // "Desk B" is listed twice. The first entry's find text matches no box type, so the search has
    // to go on to the second, and the address must come from that same entry.
    units.mUnits = {{"Desk A", "VYM Find", "127.0.0.1"},
                    {"Desk B", "Some Other Find", "127.0.0.2"},
                    {"Desk B", "Ferrobel Find", "127.0.0.3"},
                    {"Desk C", "QVT Find", "127.0.0.4"}};
    SetUnitAddressResolver(&units);
    std::string address;
    EXPECT_EQ(cEmbeddedPatchRecall::ConvertNameAddrToHostAddr("Desk A", address), cEmbeddedPatchRecall::BOX_VYM);
    EXPECT_EQ(address, "127.0.0.1");
    EXPECT_EQ(cEmbeddedPatchRecall::ConvertNameAddrToHostAddr("Desk B", address), cEmbeddedPatchRecall::BOX_FERROBEL);
    EXPECT_EQ(address, "127.0.0.3");
    EXPECT_EQ(cEmbeddedPatchRecall::ConvertNameAddrToHostAddr("Nobody", address),
              cEmbeddedPatchRecall::BOX_NOT_FOUND);
    // The target is the unit's address, a slash and the name of the scene manager object there.
    EXPECT_EQ(cEmbeddedPatchRecallWorker::TargetObjectName(cEmbeddedPatchRecall::BOX_QVT, "127.0.0.4"),
              "127.0.0.4/RirizOdu Scene Manager");

    struct sCase
    {
        cEmbeddedPatchRecall::eBoxType mType;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    // Every row recalls scene 4 with role 2. Some types add the role to the method (0x1006 + 2),
    // the others use a fixed one. Some count scenes from one and get 5, and two of those take it
    // as a single byte instead of two.
    const sCase cases[] = {{cEmbeddedPatchRecall::BOX_LOCAL_UNIT, 0x1006 + 2, {0, 4}},
                           {cEmbeddedPatchRecall::BOX_KELVO73, 0x4002, {5}},
                           {cEmbeddedPatchRecall::BOX_ORQ_VEMO_STAGEBOX, 0x8000, {5}},
                           {cEmbeddedPatchRecall::BOX_VYM, 0x1009, {0, 5}},
                           {cEmbeddedPatchRecall::BOX_QVT, 0x1006 + 2, {0, 4}},
                           {cEmbeddedPatchRecall::BOX_DODEVE, 0x1006, {0, 4}},
                           {cEmbeddedPatchRecall::BOX_FERROBEL, 0x1002, {0, 4}}};
    for (const sCase &c : cases)
    {
        cJTNetMessage message(4);
        cEmbeddedPatchRecallWorker::BuildRecallMessage(c.mType, 4, 2, message);
        EXPECT_EQ(message.mMethod, c.mMethod) << c.mType;
        // Compares exactly GetLength() bytes, so a scene sent in one byte where two are due fails
        // as well.
        EXPECT_EQ(std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength()),
                  c.mPayload)
            << c.mType;
    }
}
} // namespace EmbeddedSceneRecallTestDetail
