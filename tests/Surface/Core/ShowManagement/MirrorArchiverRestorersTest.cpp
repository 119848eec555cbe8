// The mirrors of a show as they run: a real dispatch thread and system
// builder, fake linked objects that answer their links with their values and
// record what the mirrors send back, and real show files in a temporary
// folder.
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "Surface/Core/ShowManagement/FollowPanSettingsArchiverRestorer.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "Surface/Core/ShowManagement/GainTrackingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/NetObjectArchiverRestorers.h"
#include "Surface/Core/ShowManagement/PAFLSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/TalkbackArchiverRestorer.h"

#include "FakeLinkedObjects.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "JTNet/Core/ParameterLinkRequest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// Creates the missing folders first, because a test may have removed the whole show folder before
// it writes. The result is false when the file can't be opened and also when fewer bytes were
// written than given. The QFile closes when it goes out of scope, so a mirror that reads the file
// afterwards sees the full content.
bool WriteMirrorFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that can't be opened reads as "<missing>", so a failed comparison tells a mirror that
// wrote nothing from one that wrote an empty file.
QByteArray ReadMirrorFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Builds the layout of one value per line that several mirrors use: the version line, then "true"
// or "false" for each flag, with a newline after the last one too. Lines("1", {true, false}) gives
// "1\ntrue\nfalse\n". It makes both expected files and files to recall.
QByteArray Lines(const QByteArray &first, const std::vector<bool> &flags)
{
    QByteArray text = first + '\n';
    for (bool flag : flags)
        text += flag ? "true\n" : "false\n";
    return text;
}

// One message a linked object got: which object, on which method, what.
struct sSent
{
    std::string mObject;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
    // Compares the payload byte for byte, its length included. EXPECT_EQ on vectors of sSent and
    // std::find both rest on this operator.
    bool operator==(const sSent &other) const
    {
        return mObject == other.mObject && mMethod == other.mMethod && mPayload == other.mPayload;
    }
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of sSent. The method is printed in hex as the tests write it, and std::dec switches back before
// the payload.
void PrintTo(const sSent &sent, std::ostream *out)
{
    *out << sent.mObject << " 0x" << std::hex << sent.mMethod << std::dec << " {";
    // The cast to int prints numbers; streamed directly, a character type would come out as
    // characters.
    for (UBYTE byte : sent.mPayload)
        *out << int(byte) << ' ';
    *out << '}';
}

// Fixture that holds the running core, the fake linked objects and the mirrors under test. Objects
// are made and destroyed with the syscall lock held, because the dispatch thread is already
// running. The lock has to be released before Settle, which waits for that thread's work.
// GoogleTest builds a new fixture for each test, so values and show files don't carry over from
// one test to the next.
class cMirrorTest : public testing::Test
{
protected:
    cMirrorTest()
    {
        // The core is a member with an initializer, so it already runs when this body starts, and
        // adding objects needs the lock.
        cSyscallPollLocker lock;
        mOwners = std::make_unique<sFakeShowLinkedObjects>();
        // Appended after the objects that sFakeShowLinkedObjects brings itself, which puts the
        // bank switcher's messages behind theirs in the result of Sent().
        mOwners->mObjects.push_back(std::make_unique<cFakeLinkedObject>(BankSwitcherProtocol::OBJECT_NAME, 32));
    }
    // Mirrors go first, then the objects they are linked to, both under the lock, and the core
    // last, after the lock is released. Plain member destruction would follow the same order, but
    // without the lock.
    ~cMirrorTest() override
    {
        {
            cSyscallPollLocker lock;
            mRestorers.clear();
            mOwners.reset();
        }
        mCore.reset();
    }

    // Builds a mirror under the lock and leaves it with mRestorers; the returned pointer doesn't
    // own it and is valid until the fixture is destroyed. Arguments are forwarded with their value
    // category, so a constructor that takes mPartial by reference is bound to the fixture's member
    // and sees later changes. It doesn't wait for links: a test that needs the values settles the
    // core itself.
    template <typename T, typename... Args> T *Make(Args &&...args)
    {
        T *restorer = nullptr;
        {
            cSyscallPollLocker lock;
            restorer = new T(std::forward<Args>(args)...);
            mRestorers.emplace_back(restorer);
        }
        return restorer;
    }
    // The simple mirrors, made and linked as the show file manager does.
    template <typename T, typename... Args> T *MakeLinked(Args &&...args)
    {
        // Construction and linking take the lock separately, so the dispatch thread may run
        // between them.
        T *restorer = Make<T>(std::forward<Args>(args)...);
        {
            cSyscallPollLocker lock;
            restorer->CreateAssignments();
        }
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with
        // a result can't do.
        EXPECT_TRUE(cCoreRunner::Settle());
        return restorer;
    }

    cFakeLinkedObject *Owner(const std::string &name) { return mOwners->Find(name); }
    // Without an argument this is the show folder itself, with a slash at its end.
    QString Show(const QString &relative = QString()) const { return mTemp.path() + QStringLiteral("/Show/") + relative; }
    // Removes the folder with everything in it. Cases that recall without a file need this, or
    // they would read the file of the case before.
    void ClearShow() { QDir(Show()).removeRecursively(); }

    // Every message the linked objects got since the last call, object by
    // object in creation order.
    std::vector<sSent> Sent()
    {
        // Take() empties what an object has recorded, so a call whose result is dropped discards
        // everything up to that point; the tests use this to ignore messages from linking.
        // Messages are grouped by object, which means that the order between two objects can't be
        // seen here, only the order within one. Expected lists must follow the creation order of
        // the objects, not the order of sending.
        std::vector<sSent> sent;
        for (const auto &owner : mOwners->mObjects)
            for (const sReceived &received : owner->Take())
                sent.push_back({owner->GetName(), received.mMethod, received.mPayload});
        return sent;
    }

    // Stores into the show folder and waits until the core has settled. It can't be used while a
    // link still waits for an object that doesn't exist, since the core doesn't settle then; such
    // tests call the mirror directly. A failed ASSERT leaves this helper but not the test that
    // called it.
    void Archive(cArchiverRestorerBase *restorer)
    {
        {
            cSyscallPollLocker lock;
            restorer->Archive(QDir(Show()));
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Counterpart of Archive, with the same limit: a recall that stays pending must be started on
    // the mirror directly.
    void Restore(cArchiverRestorerBase *restorer)
    {
        {
            cSyscallPollLocker lock;
            restorer->Restore(QDir(Show()), 12);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Declared first and therefore destroyed last, so the folder outlives the mirrors that work in
    // it.
    QTemporaryDir mTemp;
    // Handed to the PAFL and talkback mirrors when they are made. Tests change it afterwards, and
    // the next recall follows the new value.
    bool mPartial = false; // the show file manager's partial-recall flag
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::unique_ptr<sFakeShowLinkedObjects> mOwners;
    std::vector<std::unique_ptr<cArchiverRestorerBase>> mRestorers;
};

// --- the simple mirrors -------------------------------------------------------

TEST_F(cMirrorTest, SimpleMirrorsAreFilledByTheirLinksAndWriteThem)
{
    {
        cSyscallPollLocker lock;
        Owner(AutoMicMixerProtocol::RACK_OBJECT_NAME)->Set(0x1495, {7});
        Owner(TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME)->Set(0x1006, {2});
        Owner(TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME)->Set(0x1007, {3});
        Owner(SurfaceObjectNames::MCA_ACTIVATION_MANAGER)->Set(0x1000, {1});
        Owner(SurfaceObjectNames::MCA_ACTIVATION_MANAGER)->Set(0x1017, {1});
        Owner(SurfaceObjectNames::MCA_ACTIVATION_MANAGER)->Set(0x101A, {2});
        Owner(PreAmpOptionProtocol::OBJECT_NAME)->Set(0x1005, {1});
        Owner("Processing Ordering Select, Input Channel 03")->Set(0x1000, {1});
        Owner(ChannelMapperProtocol::OBJECT_NAME)->Set(0x108A, {1});
    }
    std::vector<cArchiverRestorerBase *> mirrors = {
        MakeLinked<cAMMPAFLSourcePointArchiverRestorer>(std::string()), MakeLinked<cMCASettingsArchiverRestorer>(),
        MakeLinked<cPreAmpOptionArchiverRestorer>(std::string()),
        MakeLinked<cProcessingOrderingArchiverRestorer>(std::string()),
        MakeLinked<cVirtualSoundCheckArchiverRestorer>(std::string())};
    // Made without CreateAssignments: this mirror gets its two values without that call, as the
    // expected file with 2 and 3 shows.
    mirrors.push_back(Make<cEastPageArchiverRestorer>());
    ASSERT_TRUE(cCoreRunner::Settle());
    for (cArchiverRestorerBase *mirror : mirrors)
    {
        // Both flags are checked after a store: these mirrors finish it within one settle, and a
        // store leaves no recall pending.
        Archive(mirror);
        EXPECT_TRUE(mirror->GetArchiveComplete());
        EXPECT_TRUE(mirror->GetRestoreComplete());
    }

    EXPECT_EQ(ReadMirrorFile(Show("AMMPAFLSOURCE/AMMPAFLSourcePoint.dat")), QByteArray("1\n7\n"));
    EXPECT_EQ(ReadMirrorFile(Show("EastPage/EastPage.dat")), QByteArray("1\n2\n3\n"));
    // One line after the version: 24 flags, then the number, each followed by a comma. Flag 0 is
    // on, the loop adds the 22 flags from 1 to 22, and flag 23 is on again, followed by the 2 set
    // on 0x101A.
    QByteArray mca("1\ntrue,");
    for (int n = 1; n < 23; ++n)
        mca += "false,";
    mca += "true,2,\n";
    EXPECT_EQ(ReadMirrorFile(Show("MCASettings/MCASettings.dat")), mca);
    std::vector<bool> preamp(128, false);
    preamp[5] = true;
    EXPECT_EQ(ReadMirrorFile(Show("PreAmpOption/PreAmpOption.dat")), Lines("1", preamp));
    std::vector<bool> order(128, false);
    order[2] = true;
    EXPECT_EQ(ReadMirrorFile(Show("ProcessingOrdering/InputProcessingOrdering.dat")), Lines("1", order));
    EXPECT_EQ(ReadMirrorFile(Show("VirtualSoundCheck/VirtualSoundCheck.dat")), QByteArray("1\n1\n"));
}

TEST_F(cMirrorTest, ArchivingBeforeAnyValueHasArrivedWritesTheInitialValues)
{
    // No linked object answers: the mirrors keep what they start with.
    cMCASettingsArchiverRestorer *mca = Make<cMCASettingsArchiverRestorer>();
    // CreateAssignments is not called for either mirror, so there is no link that could bring a
    // value.
    cVirtualSoundCheckArchiverRestorer *check = Make<cVirtualSoundCheckArchiverRestorer>(std::string("rack/"));
    Archive(mca);
    Archive(check);
    QByteArray expected("1\n");
    for (int n = 0; n < 24; ++n)
        expected += "false,";
    EXPECT_EQ(ReadMirrorFile(Show("MCASettings/MCASettings.dat")), expected + "0,\n");
    EXPECT_EQ(ReadMirrorFile(Show("VirtualSoundCheck/VirtualSoundCheck.dat")), QByteArray("1\n0\n"));
}

TEST_F(cMirrorTest, SimpleMirrorsSendWhatTheirFilesHold)
{
    {
        cSyscallPollLocker lock;
        // The east page mirror must hold 2 and 3 before the cases run, because it sends only
        // values that differ from what it holds.
        Owner(TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME)->Set(0x1006, {2});
        Owner(TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME)->Set(0x1007, {3});
    }
    cArchiverRestorerBase *amm = MakeLinked<cAMMPAFLSourcePointArchiverRestorer>(std::string());
    cArchiverRestorerBase *mca = MakeLinked<cMCASettingsArchiverRestorer>();
    cArchiverRestorerBase *preamp = MakeLinked<cPreAmpOptionArchiverRestorer>(std::string());
    cArchiverRestorerBase *order = MakeLinked<cProcessingOrderingArchiverRestorer>(std::string());
    cArchiverRestorerBase *check = MakeLinked<cVirtualSoundCheckArchiverRestorer>(std::string());
    cArchiverRestorerBase *east = Make<cEastPageArchiverRestorer>();
    ASSERT_TRUE(cCoreRunner::Settle());
    // Drops what the objects got while the links were made, so the first case sees only its own
    // messages.
    Sent();

    const std::string rotaries = TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME;
    const std::string manager = SurfaceObjectNames::MCA_ACTIVATION_MANAGER;
    std::vector<sSent> allOff;
    // What a missing or unreadable MCA file leads to: 24 flags off, then the number 0.
    for (UWORD n = 0; n < 24; ++n)
        allOff.push_back({manager, UWORD(0x1000 + n), {0}});
    allOff.push_back({manager, 0x101A, {0}});
    // Expected for mixedLine: its first two fields, "True" and "1", are not exactly "true" and
    // count as off; the other 22 are on and the number is 1.
    std::vector<sSent> mixed = {{manager, 0x1000, {0}}, {manager, 0x1001, {0}}};
    for (UWORD n = 2; n < 24; ++n)
        mixed.push_back({manager, UWORD(0x1000 + n), {1}});
    mixed.push_back({manager, 0x101A, {1}});
    QByteArray mixedLine("1\nTrue,1,");
    for (int n = 2; n < 24; ++n)
        mixedLine += "true,";
    mixedLine += "1,\n";

    struct sCase
    {
        const char *mWhat;
        cArchiverRestorerBase *mMirror;
        const char *mFile;
        const char *mContent; // null: no file
        std::vector<sSent> mExpected;
    };
    // The cases share the mirrors and run in this order. "0\n2\n9\n" sends only 9, since the
    // mirror still holds 2 from the case before. What a missing file means differs: MCA switches
    // all off, virtual sound check sends 0, and the east page and AMM mirrors send nothing. A file
    // cut short sends just the values it has, so "true,false" gives two messages and not 24. The
    // AMM point 300 is 0x012C, of which the low byte 0x2C, 44, is sent.
    const sCase cases[] = {
        {"east page equal to the mirror", east, "EastPage/EastPage.dat", "1\n2\n3\n", {}},
        {"east page of version 0, one value differs",
         east,
         "EastPage/EastPage.dat",
         "0\n2\n9\n",
         {{rotaries, 0x1007, {9}}}},
        {"east page of version 2", east, "EastPage/EastPage.dat", "2\n5\n5\n", {}},
        {"east page without a file", east, "EastPage/EastPage.dat", nullptr, {}},
        {"MCA without a file", mca, "MCASettings/MCASettings.dat", nullptr, allOff},
        {"MCA of version 2", mca, "MCASettings/MCASettings.dat", "2\ntrue,true,\n", allOff},
        {"MCA flags other than true", mca, "MCASettings/MCASettings.dat", mixedLine.constData(), mixed},
        {"MCA line cut short",
         mca,
         "MCASettings/MCASettings.dat",
         "0\ntrue,false",
         {{manager, 0x1000, {1}}, {manager, 0x1001, {0}}}},
        {"virtual sound check without a file",
         check,
         "VirtualSoundCheck/VirtualSoundCheck.dat",
         nullptr,
         {{ChannelMapperProtocol::OBJECT_NAME, 0x108A, {0}}}},
        {"virtual sound check of version 0", check, "VirtualSoundCheck/VirtualSoundCheck.dat", "0\n1\n", {}},
        {"virtual sound check",
         check,
         "VirtualSoundCheck/VirtualSoundCheck.dat",
         "1\n2\n",
         {{ChannelMapperProtocol::OBJECT_NAME, 0x108A, {2}}}},
        {"AMM point in its low byte",
         amm,
         "AMMPAFLSOURCE/AMMPAFLSourcePoint.dat",
         "1\n300\n",
         {{AutoMicMixerProtocol::RACK_OBJECT_NAME, 0x1495, {44}}}},
        {"AMM of version 0", amm, "AMMPAFLSOURCE/AMMPAFLSourcePoint.dat", "0\n3\n", {}},
        {"AMM without a file", amm, "AMMPAFLSOURCE/AMMPAFLSourcePoint.dat", nullptr, {}},
        {"preamp options, only true is on, a short file",
         preamp,
         "PreAmpOption/PreAmpOption.dat",
         "1\ntrue\nTrue\n1\n",
         {{PreAmpOptionProtocol::OBJECT_NAME, 0x1000, {1}},
          {PreAmpOptionProtocol::OBJECT_NAME, 0x1001, {0}},
          {PreAmpOptionProtocol::OBJECT_NAME, 0x1002, {0}}}},
        {"processing order of version 0", order, "ProcessingOrdering/InputProcessingOrdering.dat", "0\ntrue\n", {}},
        {"processing order",
         order,
         "ProcessingOrdering/InputProcessingOrdering.dat",
         "1\nfalse\ntrue\n",
         {{"Processing Ordering Select, Input Channel 01", 0x1000, {0}},
          {"Processing Ordering Select, Input Channel 02", 0x1000, {1}}}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Runs before the check for content, so a case with null content finds no file at all.
        ClearShow();
        if (c.mContent != nullptr)
        {
                ASSERT_TRUE(WriteMirrorFile(Show(QString::fromLatin1(c.mFile)), c.mContent));
        }
        Restore(c.mMirror);
        EXPECT_EQ(Sent(), c.mExpected);
    }
}

TEST_F(cMirrorTest, AValueTooShortForItsParameterIsIgnoredWithATrace)
{
    {
        cSyscallPollLocker lock;
        // Gives the mirrors values other than their initial ones, so that a short message that did
        // get through would be noticed: 0x0502 for the target and 0x1234 for the attenuation.
        Owner(MainPAFLGainsProtocol::OBJECT_NAME)->Set(MainPAFLGainsProtocol::Target(0), {5, 2});
        Owner(TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME)->Set(0x1000, {0x12, 0x34});
    }
    cMCASettingsArchiverRestorer *mca = MakeLinked<cMCASettingsArchiverRestorer>();
    cPAFLSettingsArchiverRestorer *pafl =
        Make<cPAFLSettingsArchiverRestorer>(mPartial, std::string(), [] { return sMixerConfigurationSettings(); });
    cTalkbackArchiverRestorer *talkback = Make<cTalkbackArchiverRestorer>(mPartial, std::string());
    ASSERT_TRUE(cCoreRunner::Settle());
    // The helper's fatal assertions would end only the helper; this macro ends the test as well.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mca->GetHandle(), {{"empty mode", 0x1003, {}}}));
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        pafl->GetHandle(), {{"one byte of an attenuation", 0x1008, {1}}, {"one byte of a target", 0x1043, {5}},
                            {"empty PAFL number", 0x10C5, {}}}));
    ASSERT_NO_FATAL_FAILURE(
        ExpectEachRefusedWithOneTrace(talkback->GetHandle(), {{"one byte of the attenuation", 0x1002, {1}}}));
    EXPECT_FALSE(mca->GetMode(3));
    EXPECT_EQ(pafl->GetValue(0x1008), 0);
    // The refused message carried the single byte 5, equal to the high byte already stored. The
    // low byte 2 is still there, so the mirror didn't take the message as a whole new value.
    EXPECT_EQ(pafl->GetValue(0x1043), 0x0502);
    EXPECT_EQ(talkback->GetAttenuation(), 0x1234);
}

// --- PAFL settings ----------------------------------------------------------------

class cPAFLMirrorTest : public cMirrorTest
{
protected:
    // The mirror gets a function instead of a copy of the configuration, so it reads
    // mConfiguration when it asks for it. Messages from linking are dropped before the pointer is
    // returned.
    cPAFLSettingsArchiverRestorer *MakePAFL()
    {
        cPAFLSettingsArchiverRestorer *pafl = Make<cPAFLSettingsArchiverRestorer>(
            mPartial, std::string(), [this] { return mConfiguration; });
        EXPECT_TRUE(cCoreRunner::Settle());
        Sent();
        return pafl;
    }
    // A version-6 line of 209 distinct values.
    static QByteArray Version6()
    {
        // The fields are 8 and 33 flags (0 to 40), 26 words (41 to 66), ten targets of two fields
        // (67 to 86), 120 gains (87 to 206) and two closing numbers: 8 + 33 + 26 + 20 + 120 + 2 =
        // 209.
        QByteArray line("6\n");
        int n = 0;
        // Both lambdas advance the same counter, so a word's value tells its place: the first word
        // comes after 41 flags and is 1041. Flags 0, 3, 6 and so on are true, which makes most
        // shifts of the line by one field visible.
        auto flag = [&] { line += (n++ % 3 == 0) ? "true," : "false,"; };
        auto word = [&] { line += QByteArray::number(1000 + n++) + ','; };
        for (int i = 0; i < 8; ++i)
            flag();
        for (int i = 0; i < 33; ++i)
            flag();
        for (int i = 0; i < 26; ++i)
            word();
        // Type and number per target: 8,0 then 5,1 then 8,2 and so on. The counter n doesn't move
        // here, so the first gain is 1067 although its field index is 87.
        for (int b = 0; b < 10; ++b)
            line += QByteArray::number(b % 2 ? 5 : 8) + ',' + QByteArray::number(b) + ',';
        for (int i = 0; i < 120; ++i)
            word();
        return line + "3,4,\n";
    }

    sMixerConfigurationSettings mConfiguration;
};

TEST_F(cPAFLMirrorTest, DelayOfEachPAFLBusIsNamedByItsMixNumber)
{
    struct sCase
    {
        sMixerConfigurationSettings mConfiguration;
        int mBus;
        const char *mName;
    };
    // The prefix is put in front of the name unchanged. With the same configuration, bus 0 is mix
    // 07 and bus 1 is mix 09: the second bus lies two mixes further on, not one. The other cases
    // show that the first number moves with the configuration.
    const sCase cases[] = {
        {MakeMixerConfiguration(2, 1, 0, 0, 0, 0, MAIN_MIX_MODE_LR, true, 0, 0, 2), 0,
         "rack/Delay, Mix Channel 07 - Intermediate"},
        {MakeMixerConfiguration(2, 1, 0, 0, 0, 0, MAIN_MIX_MODE_LR, true, 0, 0, 2), 1,
         "rack/Delay, Mix Channel 09 - Intermediate"},
        {sMixerConfigurationSettings::Default(), 0, "rack/Delay, Mix Channel 23 - Intermediate"},
        {MakeMixerConfiguration(2, 2, 2, 2, 2, 2, MAIN_MIX_MODE_5P1_SURROUND, true, 0, 0, 1), 0,
         "rack/Delay, Mix Channel 25 - Intermediate"},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(cPAFLSettingsArchiverRestorer::DelayName("rack/", c.mConfiguration, c.mBus), c.mName);
}

TEST_F(cPAFLMirrorTest, AStoreWaitsForEveryDelayAndThenRemovesTheirLinks)
{
    // A configuration with two PAFL buses, whose delays are mixes 07 and 09. It has to be set
    // before the mirror is made.
    mConfiguration = MakeMixerConfiguration(2, 1, 0, 0, 0, 0, MAIN_MIX_MODE_LR, true, 0, 0, 2);
    // Kept outside mOwners so that the test decides when each delay appears and goes; their
    // messages are therefore not part of Sent().
    std::unique_ptr<cFakeLinkedObject> first, second;
    {
        cSyscallPollLocker lock;
        first = std::make_unique<cFakeLinkedObject>("Delay, Mix Channel 07 - Intermediate", 3);
        // 0x012C is 300, expected below in field 57.
        first->Set(0x1000, {0x01, 0x2C});
        Owner(MainPAFLGainsProtocol::OBJECT_NAME)->Set(MainPAFLGainsProtocol::Target(0), {5, 1});
    }
    cPAFLSettingsArchiverRestorer *pafl = MakePAFL();
    {
        // Calls the mirror directly, since the Archive helper would wait for a settled core, which
        // can't come about while the second delay is missing.
        cSyscallPollLocker lock;
        pafl->Archive(QDir(Show()));
    }
    // The second delay is not there yet: its link waits for it.
    ASSERT_TRUE(WaitFor([&] { return first->Syncs() == 1; }));
    // One delay has answered, but the file is written only once both have: a store with half of
    // the values must not leave a file behind.
    EXPECT_FALSE(pafl->GetArchiveComplete());
    EXPECT_FALSE(QFileInfo::exists(Show("PAFLSettings/PAFLSettings.dat")));

    {
        cSyscallPollLocker lock;
        second = std::make_unique<cFakeLinkedObject>("Delay, Mix Channel 09 - Intermediate", 3);
        // 0x0190 is 400, expected in field 58.
        second->Set(0x1000, {0x01, 0x90});
    }
    ASSERT_TRUE(WaitFor([&] {
        cCoreRunner::Tick();
        return pafl->GetArchiveComplete();
    }));
    ASSERT_TRUE(cCoreRunner::Settle());
    // Splitting at the newlines gives three parts: the version, the line of values and the empty
    // rest after the last newline.
    const QList<QByteArray> lines = ReadMirrorFile(Show("PAFLSettings/PAFLSettings.dat")).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QByteArray("6"));
    const QList<QByteArray> fields = lines[1].split(',');
    ASSERT_EQ(fields.size(), 210); // 209 values, each followed by a comma
    EXPECT_EQ(fields[57], QByteArray("300"));
    EXPECT_EQ(fields[58], QByteArray("400"));
    EXPECT_EQ(fields[67], QByteArray("5")); // the first bus's target, type then number
    EXPECT_EQ(fields[68], QByteArray("1"));
    // The links to the delays last only for the store. If they stayed, the lists would still hold
    // an entry and each further store would add to it.
    EXPECT_EQ(first->GetNumberOfInformListItems(0x1000), 0);
    EXPECT_EQ(second->GetNumberOfInformListItems(0x1000), 0);
    EXPECT_EQ(pafl->GetDynamicLinksOutstanding(), 0);
    {
        // Destroyed here under the lock; left to the end of the scope they would go without it.
        cSyscallPollLocker lock;
        first.reset();
        second.reset();
    }
}

TEST_F(cPAFLMirrorTest, WithoutAPAFLBusStoreAndRecallCompleteAtOnce)
{
    // The configuration is the plain one of the fixture, not Default(), which has a bus on mix 23.
    // With no delay to wait for, neither store nor recall may stay pending.
    cPAFLSettingsArchiverRestorer *pafl = MakePAFL();
    Archive(pafl);
    EXPECT_TRUE(pafl->GetArchiveComplete());
    EXPECT_TRUE(QFileInfo::exists(Show("PAFLSettings/PAFLSettings.dat")));
    Restore(pafl);
    EXPECT_TRUE(pafl->GetRestoreComplete());
}

TEST_F(cPAFLMirrorTest, Version6RoundTripsAllItsValues)
{
    cPAFLSettingsArchiverRestorer *pafl = MakePAFL();
    ASSERT_TRUE(WriteMirrorFile(Show("PAFLSettings/PAFLSettings.dat"), Version6()));
    Restore(pafl);
    // Taken before the store, so the list holds the messages of the recall alone. The store then
    // has to reproduce the file from the mirror's own values, which shows that the recall updated
    // the mirror as well as the linked objects.
    const std::vector<sSent> sent = Sent();
    ClearShow();
    Archive(pafl);
    EXPECT_EQ(ReadMirrorFile(Show("PAFLSettings/PAFLSettings.dat")), Version6());

    // Every value reached its linked object, solo in place went off last.
    ASSERT_FALSE(sent.empty());
    // The sum is 190, fewer than the 209 fields. A target's type and number travel together in one
    // message, which already accounts for ten of the difference.
    EXPECT_EQ(sent.size(), size_t(8 + 8 + 30 + 1 + 1 + 8 + 10 + 120 + 3 + 1));
    // Samples from different parts of the line. Target 1 is odd and so {5, 1}; the first gain pair
    // is 1067 and 1068, sent high byte first as {4, 43} and {4, 44}; the closing 3 goes to the
    // bank switcher and the 4 is the solo-in-place bus.
    const std::vector<sSent> expected = {
        {MainPAFLGainsProtocol::OBJECT_NAME, MainPAFLGainsProtocol::Target(1), {5, 1}},
        {MainPAFLGainsProtocol::OBJECT_NAME, MainPAFLGainsProtocol::LeftGain(0, 0), {UBYTE(1067 >> 8), UBYTE(1067)}},
        {MainPAFLGainsProtocol::OBJECT_NAME, MainPAFLGainsProtocol::RightGain(0, 0), {UBYTE(1068 >> 8), UBYTE(1068)}},
        {"External Talk To PAFL Digital Attenuator 01", 0x1002, {1}},
        {BankSwitcherProtocol::OBJECT_NAME, 0x1015, {3}},
        {DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::SIP_BUS, {4}},
        {DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::SIP_STATE, {0}},
    };
    for (const sSent &one : expected)
        EXPECT_NE(std::find(sent.begin(), sent.end(), one), sent.end()) << testing::PrintToString(one);
    // Searches from the end for the last message to this one object. The order against other
    // objects is not visible in the list, as Sent() groups by object.
    const auto last = std::find_if(sent.rbegin(), sent.rend(),
                                   [](const sSent &s) { return s.mObject == DCALevelsAndMutesProtocol::OBJECT_NAME; });
    EXPECT_EQ(last->mMethod, DCALevelsAndMutesProtocol::SIP_STATE);
}

TEST_F(cPAFLMirrorTest, OlderVersionsAndPartialRecalls)
{
    cPAFLSettingsArchiverRestorer *pafl = MakePAFL();
    QByteArray gains;
    for (int i = 0; i < 120; ++i)
        gains += QByteArray::number(i) + ',';
    const std::string dca = DCALevelsAndMutesProtocol::OBJECT_NAME;
    const std::string bank = BankSwitcherProtocol::OBJECT_NAME;
    const std::string gainsObject = MainPAFLGainsProtocol::OBJECT_NAME;
    // Lists the methods one object got, in the order they arrived, so the comparisons below check
    // order as well as content.
    auto methodsOf = [](const std::vector<sSent> &sent, const std::string &object) {
        std::vector<UWORD> methods;
        for (const sSent &s : sent)
            if (s.mObject == object)
                methods.push_back(s.mMethod);
        return methods;
    };

    // Version 3: the first bus's modes, all 120 gains, every target main 1,
    // PAFL number 0.
    ASSERT_TRUE(WriteMirrorFile(Show("PAFLSettings/PAFLSettings.dat"),
                                "3\ntrue,true,false,true,true,false,true,500,600,700," + gains + "\n"));
    Restore(pafl);
    std::vector<sSent> sent = Sent();
    // No SIP_BUS message is expected: the version 3 line has no such field, and solo in place is
    // still switched off at the end.
    EXPECT_EQ(methodsOf(sent, dca),
              (std::vector<UWORD>{DCALevelsAndMutesProtocol::AddMode(0), DCALevelsAndMutesProtocol::InputAFLMode(0),
                                  DCALevelsAndMutesProtocol::OutputAFLMode(0), DCALevelsAndMutesProtocol::SIP_STATE}));
    // Ten targets are sent although the file holds none; they come from the default of an old
    // version.
    EXPECT_EQ(methodsOf(sent, gainsObject).size(), size_t(10 + 120));
    for (UWORD b = 0; b < 10; ++b)
        EXPECT_NE(std::find(sent.begin(), sent.end(), sSent{gainsObject, MainPAFLGainsProtocol::Target(b), {8, 0}}),
                  sent.end());
    // The gains count from 0 to 119, so 118 is the left value of the last pair. Reaching it proves
    // that the reader stayed in step over all 120.
    EXPECT_NE(std::find(sent.begin(), sent.end(), sSent{gainsObject, MainPAFLGainsProtocol::LeftGain(5, 9), {0, 118}}),
              sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), sSent{bank, 0x1015, {0}}), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), sSent{bank, 0x1001, {1}}), sent.end()); // link PAFL to sel
    EXPECT_NE(std::find(sent.begin(), sent.end(), sSent{bank, 0x1003, {0}}), sent.end()); // link mix PAFL to mix
    EXPECT_EQ(methodsOf(sent, "External Talk To PAFL Digital Attenuator 01"), (std::vector<UWORD>{0x1002, 0x1000}));
    EXPECT_TRUE(methodsOf(sent, "External Talk To PAFL Digital Attenuator 02").empty());
    // 0x0258 is 600, the second of the three numbers 500, 600 and 700.
    EXPECT_NE(std::find(sent.begin(), sent.end(), sSent{"Monitor Mixer", 0x1004, {0x02, 0x58}}), sent.end());

    // Version 1: an extra field between the second and third link flags and
    // thirteen at the end.
    QByteArray version1("1\ntrue,false,false,false,true,false,junk,true,5,6,7,");
    for (int i = 0; i < 13; ++i)
        version1 += "x,";
    ASSERT_TRUE(WriteMirrorFile(Show("PAFLSettings/PAFLSettings.dat"), version1 + "\n"));
    Restore(pafl);
    sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), sSent{bank, 0x1001, {1}}), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), sSent{"Monitor Mixer", 0x1004, {0, 6}}), sent.end());
    EXPECT_TRUE(methodsOf(sent, gainsObject).size() == 10u); // the targets only

    // A partial recall: the surface's flags and bus, the solo-in-place bus
    // and solo in place off.
    mPartial = true;
    ASSERT_TRUE(WriteMirrorFile(Show("PAFLSettings/PAFLSettings.dat"), Version6()));
    Restore(pafl);
    EXPECT_TRUE(pafl->GetRestoreComplete());
    sent = Sent();
    EXPECT_EQ(methodsOf(sent, bank), (std::vector<UWORD>{0x1002, 0x1001, 0x1003, 0x1015}));
    EXPECT_EQ(methodsOf(sent, dca),
              (std::vector<UWORD>{DCALevelsAndMutesProtocol::SIP_BUS, DCALevelsAndMutesProtocol::SIP_STATE}));
    // Four messages to the bank switcher and two to the DCA object make six, so no gain, target,
    // delay or attenuator was sent anything from the same full file.
    EXPECT_EQ(sent.size(), 6u);

    // Every recall that can open its file, or finds none, ends with solo in
    // place off.
    mPartial = false;
    // The cast gives both list entries the type const char *; with a bare nullptr the list's type
    // could not be deduced. The two entries are a missing file and one of version 7.
    for (const char *content : {static_cast<const char *>(nullptr), "7\ntrue,\n"})
    {
        ClearShow();
        if (content != nullptr)
        {
                ASSERT_TRUE(WriteMirrorFile(Show("PAFLSettings/PAFLSettings.dat"), content));
        }
        Restore(pafl);
        EXPECT_TRUE(pafl->GetRestoreComplete());
        EXPECT_EQ(Sent(), (std::vector<sSent>{{dca, DCALevelsAndMutesProtocol::SIP_STATE, {0}}}));
    }
}

// --- gain tracking -----------------------------------------------------------------

class cGainTrackingMirrorTest : public cMirrorTest
{
protected:
    // Unlike MakePAFL this doesn't settle, because some tests need the mirror while it still waits
    // for attenuators. The function passed in is read again after a configuration change.
    cGainTrackingArchiverRestorer *MakeGainTracking()
    {
        return Make<cGainTrackingArchiverRestorer>(std::string(), [this] { return mConfiguration; });
    }
    // Adds objects to mOwners, so Owner() finds them, Sent() includes them and the destructor
    // removes them. Called after the mirror was made, it stands for attenuators that appear late.
    void AddAttenuators(const std::vector<std::string> &names)
    {
        cSyscallPollLocker lock;
        for (const std::string &name : names)
            mOwners->mObjects.push_back(std::make_unique<cFakeLinkedObject>(name, 4));
    }
    // A file with 128 input lines and then 64 mix lines, in which one input and one mix are on.
    // File("1", 0, 4) switches on flags 0 and 128 + 4 = 132.
    static QByteArray File(const QByteArray &version, int onInput, int onMix)
    {
        std::vector<bool> flags(192, false);
        flags[size_t(onInput)] = true;
        flags[size_t(128 + onMix)] = true;
        return Lines(version, flags);
    }

    // Four mono groups, then a stereo aux on mixes 4 and 5.
    sMixerConfigurationSettings mConfiguration = MakeMixerConfiguration(4, 0, 0, 0, 0, 1, 0, false, 0, 0, 0);
    const std::string mAuxLeft = "Digital Attenuator, Stereo Aux Channel 01 Left";
};

TEST_F(cGainTrackingMirrorTest, MixesAreLinkedThroughTheirLeftOrMonoAttenuator)
{
    struct sCase
    {
        int mMix;
        const char *mName;
    };
    // The names of mono channels end in a space, where a stereo name has its side; the space is
    // part of the name. Mix 5 is the right half of the aux that begins on mix 4 and has no link of
    // its own. Mix 6 is not used in this configuration. Both give an empty name.
    const sCase cases[] = {{0, "Digital Attenuator, Mono Group Channel 01 "},
                           {3, "Digital Attenuator, Mono Group Channel 04 "},
                           {4, "Digital Attenuator, Stereo Aux Channel 01 Left"},
                           {5, ""},
                           {6, ""}};
    for (const sCase &c : cases)
        EXPECT_EQ(cGainTrackingArchiverRestorer::MixAttenuatorName(std::string(), mConfiguration, c.mMix), c.mName)
            << c.mMix;
    // Two FX sends come first here, so the mains begin on mix 2.
    const sMixerConfigurationSettings mains = MakeMixerConfiguration(0, 0, 2, 0, 0, 0, MAIN_MIX_MODE_LR_M, true, 0, 0, 0);
    EXPECT_EQ(cGainTrackingArchiverRestorer::MixAttenuatorName("rack/", mains, 2),
              "rack/Digital Attenuator, Main Channel 01 Left");
    EXPECT_EQ(cGainTrackingArchiverRestorer::MixAttenuatorName("rack/", mains, 5),
              "rack/Digital Attenuator, Main Channel 04 ");
    EXPECT_EQ(cGainTrackingArchiverRestorer::MixAttenuatorName("rack/", mains, 0), ""); // an FX send
}

TEST_F(cGainTrackingMirrorTest, ARecallAskedForWhileValuesArriveRunsWhenTheLastHasCome)
{
    cGainTrackingArchiverRestorer *tracking = MakeGainTracking();
    // The inputs answer; the mix attenuators are not there yet.
    ASSERT_TRUE(WaitFor([&] { return Owner("Digital Attenuator Input Channel 128")->Syncs() == 1; }));
    EXPECT_EQ(tracking->GetCurrentState(), cGainTrackingArchiverRestorer::RCS_WAITING_FOR_VALUES);
    ASSERT_TRUE(WriteMirrorFile(Show("GainTracking/GainTracking.dat"), File("1", 0, 4)));
    {
        // Asks for the recall while the mirror is waiting. It must be kept and not run now, or
        // values that arrive later would overwrite what was recalled.
        cSyscallPollLocker lock;
        tracking->Restore(QDir(Show()), 12);
    }
    EXPECT_FALSE(tracking->GetRestoreComplete());
    Sent();

    // One attenuator per linked mix: four mono groups and the left side of the aux. Their
    // appearance lets the waiting links complete.
    AddAttenuators({"Digital Attenuator, Mono Group Channel 01 ", "Digital Attenuator, Mono Group Channel 02 ",
                    "Digital Attenuator, Mono Group Channel 03 ", "Digital Attenuator, Mono Group Channel 04 ",
                    mAuxLeft});
    ASSERT_TRUE(WaitFor([&] {
        cCoreRunner::Tick();
        return tracking->GetRestoreComplete();
    }));
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sSent> sent = Sent();
    // One message for each of the 128 inputs and the five linked mixes, switches that are off
    // included; mix 5 and the mixes after it get none.
    EXPECT_EQ(sent.size(), size_t(128 + 5));
    EXPECT_NE(std::find(sent.begin(), sent.end(), sSent{"Digital Attenuator Input Channel 01", 0x1003, {1}}),
              sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), sSent{mAuxLeft, 0x1003, {1}}), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(),
                        sSent{"Digital Attenuator, Mono Group Channel 01 ", 0x1003, {0}}),
              sent.end());
    EXPECT_TRUE(tracking->GetInputValue(0));
    EXPECT_TRUE(tracking->GetMixValue(4));
    EXPECT_FALSE(tracking->IsMixLinked(5));

    // A store writes every mix line, also those without a link.
    ClearShow();
    Archive(tracking);
    // Comparing all 192 flags also covers the mixes without a link, whose lines keep the later
    // ones in place.
    EXPECT_EQ(ReadMirrorFile(Show("GainTracking/GainTracking.dat")), File("1", 0, 4));
    EXPECT_TRUE(tracking->GetRestoreComplete());
}

TEST_F(cGainTrackingMirrorTest, APendingRecallRunsAlsoWhenTheInputsCompleteLast)
{
    // Two mono groups, so mixes 0 and 1 are the ones to be linked.
    mConfiguration = MakeMixerConfiguration(2, 0, 0, 0, 0, 0, 0, false, 0, 0, 0);
    std::unique_ptr<cFakeLinkedObject> lastInput;
    {
        cSyscallPollLocker lock;
        // Takes the last input away before the mirror is made, so its link has to wait. Erasing
        // destroys the object, which needs the lock.
        mOwners->mObjects.erase(std::find_if(mOwners->mObjects.begin(), mOwners->mObjects.end(), [](const auto &o) {
            return std::string(o->GetName()) == "Digital Attenuator Input Channel 128";
        }));
    }
    cGainTrackingArchiverRestorer *tracking = MakeGainTracking();
    ASSERT_TRUE(WaitFor([&] { return Owner("Digital Attenuator Input Channel 127")->Syncs() == 1; }));
    // Both mixes change before the last input is linked (the builder waits
    // for its attenuator, so the core does not settle).
    for (UWORD mix : {0x1080, 0x1081})
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, tracking->GetHandle(), 0, mix, {1}));
    // Waits for the value of mix 1, the second message sent. The lock is taken for each look,
    // since the dispatch thread writes the value.
    ASSERT_TRUE(WaitFor([&] {
        cSyscallPollLocker lock;
        return tracking->GetMixValue(1);
    }));
    ASSERT_TRUE(WriteMirrorFile(Show("GainTracking/GainTracking.dat"), File("1", 127, 1)));
    {
        cSyscallPollLocker lock;
        tracking->Restore(QDir(Show()), 12);
    }
    // Both mixes have a value, but an input is still missing, so the recall has to stay pending.
    EXPECT_FALSE(tracking->GetRestoreComplete());
    AddAttenuators({"Digital Attenuator Input Channel 128", "Digital Attenuator, Mono Group Channel 01 ",
                    "Digital Attenuator, Mono Group Channel 02 "});
    ASSERT_TRUE(WaitFor([&] {
        cCoreRunner::Tick();
        return tracking->GetRestoreComplete();
    }));
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sSent> sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), sSent{"Digital Attenuator Input Channel 128", 0x1003, {1}}),
              sent.end());
    EXPECT_TRUE(tracking->GetInputValue(127));
}

TEST_F(cGainTrackingMirrorTest, ANewConfigurationMovesTheMixLinksAndWaitsAgain)
{
    mConfiguration = MakeMixerConfiguration(2, 0, 0, 0, 0, 0, 0, false, 0, 0, 0);
    const std::string oldLeft = "Digital Attenuator, Mono Group Channel 01 ";
    const std::string newLeft = "Digital Attenuator, Stereo Group Channel 01 Left";
    // The attenuators of both configurations exist from the start, so the configuration alone
    // decides which of them are linked.
    AddAttenuators({oldLeft, "Digital Attenuator, Mono Group Channel 02 ", newLeft});
    cGainTrackingArchiverRestorer *tracking = MakeGainTracking();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(tracking->GetRestoreComplete());
    // One entry in the object's inform list is the mirror's link; the counts below show it move
    // from the old attenuator to the new one.
    EXPECT_EQ(Owner(oldLeft)->GetNumberOfInformListItems(0x1003), 1);

    mConfiguration = MakeMixerConfiguration(0, 1, 0, 0, 0, 0, 0, false, 0, 0, 0);
    {
        // The lock is held over all three checks so the dispatch thread can't complete the new
        // links in between. The first call finds another configuration and starts waiting again;
        // the second finds the same one, returns false and changes nothing.
        cSyscallPollLocker lock;
        EXPECT_TRUE(tracking->NewMixerConfiguration());
        EXPECT_FALSE(tracking->GetRestoreComplete());
        EXPECT_FALSE(tracking->NewMixerConfiguration());
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(tracking->GetRestoreComplete());
    EXPECT_EQ(Owner(oldLeft)->GetNumberOfInformListItems(0x1003), 0);
    EXPECT_EQ(Owner(newLeft)->GetNumberOfInformListItems(0x1003), 1);

    // A file of another version switches every linked switch off, and
    // nothing reaches the attenuators of the old configuration.
    ASSERT_TRUE(WriteMirrorFile(Show("GainTracking/GainTracking.dat"), File("2", 0, 0)));
    Sent();
    Restore(tracking);
    const std::vector<sSent> sent = Sent();
    // The 128 inputs and the single linked mix, the left side of the stereo group.
    EXPECT_EQ(sent.size(), size_t(128 + 1));
    EXPECT_NE(std::find(sent.begin(), sent.end(), sSent{newLeft, 0x1003, {0}}), sent.end());
    for (const sSent &s : sent)
        EXPECT_NE(s.mObject, oldLeft);
}

TEST_F(cGainTrackingMirrorTest, WithoutLinkedMixesItIsReadyAfterTheInputs)
{
    // No mix has a name in this configuration, so there is no mix link whose answer could bring
    // the mirror to the ready state.
    mConfiguration = sMixerConfigurationSettings();
    cGainTrackingArchiverRestorer *tracking = MakeGainTracking();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(tracking->GetCurrentState(), cGainTrackingArchiverRestorer::RCS_READY);
}

// --- talkback ---------------------------------------------------------------------

TEST_F(cMirrorTest, TalkbackRestoresByFileVersion)
{
    cTalkbackArchiverRestorer *talkback = Make<cTalkbackArchiverRestorer>(mPartial, std::string());
    ASSERT_TRUE(cCoreRunner::Settle());
    Archive(talkback);
    // The mirror stores as version 2: latching, the flag for the monitor mixer, then the
    // attenuation, here with their initial values.
    EXPECT_EQ(ReadMirrorFile(Show("Talkback/Talkback.dat")), QByteArray("2\nfalse\nfalse\n0\n"));
    Sent();

    // Version 1 has 64 assignment lines ahead of the three settings. The first and the last are
    // on, so a reader that is off by one line would show.
    std::vector<bool> assignments(64, false);
    assignments[0] = assignments[63] = true;
    const QByteArray version1 = Lines("1", assignments) + "true\nfalse\n100\n";
    // The 64 assignments are sent as one message with a byte for each, not as 64 messages.
    std::vector<UBYTE> group(64, 0);
    group[0] = group[63] = 1;
    // Expected for "false, true, 32768". The order is that of the linked objects and not of the
    // lines in the file: the second line comes first here. 32768 is 0x8000 and is sent high byte
    // first.
    const std::vector<sSent> settings = {{"Monitor Mixer", 0x100C, {1}},
                                         {TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME, 0x1000, {0}},
                                         {TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME, 0x1000, {0x80, 0x00}}};
    struct sCase
    {
        const char *mWhat;
        QByteArray mContent; // empty: no file
        bool mPartial;
        std::vector<sSent> mExpected;
    };
    // Version 0 is read like version 2, and an unknown version or a missing file sends nothing. A
    // partial recall keeps to the surface's latching and leaves assignments, monitor mixer and
    // attenuation alone. A file that ends early sends the values before the cut.
    const sCase cases[] = {
        {"version 2", "2\nfalse\ntrue\n32768\n", false, settings},
        {"version 0 as version 2", "0\nfalse\ntrue\n32768\n", false, settings},
        {"version 1",
         version1,
         false,
         {{ChannelMapperProtocol::OBJECT_NAME, 0x1181, group},
          {"Monitor Mixer", 0x100C, {0}},
          {TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME, 0x1000, {1}},
          {TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME, 0x1000, {0, 100}}}},
        {"version 1 in a partial recall",
         version1,
         true,
         {{TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME, 0x1000, {1}}}},
        {"version 3", "3\nfalse\ntrue\n32768\n", false, {}},
        {"no file", QByteArray(), false, {}},
        {"cut after the latching",
         "2\nfalse\n",
         false,
         {{TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME, 0x1000, {0}}}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        ClearShow();
        if (!c.mContent.isEmpty())
        {
                ASSERT_TRUE(WriteMirrorFile(Show("Talkback/Talkback.dat"), c.mContent));
        }
        // Has to be set before the recall, which reads the flag through the mirror's reference.
        mPartial = c.mPartial;
        Restore(talkback);
        EXPECT_EQ(Sent(), c.mExpected);
    }
}

TEST_F(cMirrorTest, ATalkbackLatchingChangeIsPassedOnToTheOtherLinkedObjects)
{
    cTalkbackArchiverRestorer *talkback = Make<cTalkbackArchiverRestorer>(mPartial, std::string());
    std::unique_ptr<cListener> other;
    {
        // A second listener on the mirror's own latching parameter. It is linked to the mirror and
        // not to the surface's switch, so a change can reach it only if the mirror passes it on.
        cSyscallPollLocker lock;
        other = std::make_unique<cListener>("Other Talkback Latching Listener", 1);
        RequestParameterLink("Talkback Archiver Restorer", 0x1000, "Other Talkback Latching Listener", 0x1000, false,
                             false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // Clears the messages from linking; otherwise the check for an echo at the end would fail on
    // them.
    Sent();
    Owner(TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME)->Change(0x1000, {1});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(talkback->GetLatching());
    const std::vector<sReceived> passed = other->ReceivedWithMethod(0x1000);
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_EQ(passed[0].mPayload, std::vector<UBYTE>{1});
    EXPECT_TRUE(Sent().empty()); // no echo to the switch that moved
    cSyscallPollLocker lock;
    // Done by hand because the listener was declared before the lock: at the end of the scope the
    // lock would be released first and the listener destroyed without it.
    other.reset();
}

// --- follow pan --------------------------------------------------------------------

TEST_F(cMirrorTest, FollowPanListIsWrittenAsLinesAndSentBackInOneMessage)
{
    {
        cSyscallPollLocker lock;
        // Two entries of four bytes each, which become the two lines "5,0,1,0" and "7,1,0,1".
        Owner(RackObjectNames::FOLLOW_PAN_SETTINGS)->Set(0x1000, {5, 0, 1, 0, 7, 1, 0, 1});
    }
    cFollowPanSettingsArchiverRestorer *pan = Make<cFollowPanSettingsArchiverRestorer>(std::string());
    ASSERT_TRUE(cCoreRunner::Settle());
    Archive(pan);
    EXPECT_EQ(ReadMirrorFile(Show("FollowPanSettings/FollowPanSettings.dat")), QByteArray("1\n5,0,1,0\n7,1,0,1\n"));
    Sent();

    // 16384 entries of four bytes are 65536 bytes of payload.
    QByteArray tooLong("1\n");
    for (int i = 0; i < 16384; ++i)
        tooLong += "5,0,1,0\n";
    struct sCase
    {
        const char *mWhat;
        QByteArray mContent;
        std::vector<sSent> mExpected;
    };
    const std::string settings = RackObjectNames::FOLLOW_PAN_SETTINGS;
    // In the first case "true" is not a number and reads as 0, so the second entry is 3,1,0,1. A
    // line with three fields and the one starting with 19 become four zeros and keep their place,
    // so four lines give 16 bytes. An empty list is still sent, as a message without payload,
    // while a refused file sends none.
    const sCase cases[] = {
        {"entries, bad ones as zero entries",
         "1\n2,0,1,0\n3,1,true,1\n4,2,1\n19,0,1,1\n",
         {{settings, 0x1000, {2, 0, 1, 0, 3, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}}}},
        {"an empty list", "1\n", {{settings, 0x1000, {}}}},
        {"version 0", "0\n5,3,0,1\n", {{settings, 0x1000, {5, 3, 0, 1}}}},
        {"version 2", "2\n5,3,0,1\n", {}},
        {"more entries than a message carries", tooLong, {}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Writing replaces the whole file, so the folder needn't be cleared between cases.
        ASSERT_TRUE(WriteMirrorFile(Show("FollowPanSettings/FollowPanSettings.dat"), c.mContent));
        Restore(pan);
        EXPECT_EQ(Sent(), c.mExpected);
    }
    // Version 2 and the long list left the list of version 0 as it was.
    ClearShow();
    Archive(pan);
    EXPECT_EQ(ReadMirrorFile(Show("FollowPanSettings/FollowPanSettings.dat")), QByteArray("1\n5,3,0,1\n"));
    // A file with just its version line empties the mirror's list.
    ASSERT_TRUE(WriteMirrorFile(Show("FollowPanSettings/FollowPanSettings.dat"), "1\n"));
    Restore(pan);
    // Without this the last check could be met by the file written above, which has the same
    // content as the store is expected to produce.
    ClearShow();
    Archive(pan);
    EXPECT_EQ(ReadMirrorFile(Show("FollowPanSettings/FollowPanSettings.dat")), QByteArray("1\n"));
}
} // namespace
