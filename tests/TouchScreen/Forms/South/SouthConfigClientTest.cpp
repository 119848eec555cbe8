/*
 * Runs the south config client against two real managers, one for the processing and one for the
 * settings screen, with the core running. A client links to the manager of its screen, receives
 * the list as a message, stores it and announces it with a signal; a list it sends goes out to
 * whoever listens to its parameter. Probes stand in as listeners where the raw message matters,
 * and the managers' files show what was stored. The last test puts the whole south form on top and
 * follows the list into its model.
 */
#include "Support/CoreHarness.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "Surface/Core/SouthConfigManager/SouthConfigManager.h"
#include "TouchScreen/Forms/South/SouthConfigClient.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"
#include "TouchScreen/Forms/South/SouthForm.h"
#include "TouchScreen/Forms/South/SouthViewConfigs.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace
{
// Serves both as the parameter that listeners register for and as the method of the messages that
// carry a list.
constexpr UWORD LIST = SouthConfigProtocol::P_CONFIGURATION_LIST;
// A format byte, then one record per view: its type, followed by as many bytes as that type has.
// The six bytes here are format 3 and the views {0, 0}, {1, 0} and {2}; the settings list below
// holds two views of type 3 with three bytes each.
const std::vector<UBYTE> PROCESSING_DEFAULTS = {3, 0, 0, 1, 0, 2};
const std::vector<UBYTE> SETTINGS_DEFAULTS = {3, 3, 0, 5, 15, 3, 2, 5, 15};

// Copies the bytes out, so the result stays the same when the client's message is replaced later.
// A message without data gives an empty vector.
std::vector<UBYTE> Payload(const cJTNetMessage &message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// Asks `object` to tell `listener` of its list parameter.
std::vector<UBYTE> ListenerEntry(UWORD listener)
{
    // Each 16-bit value goes high byte first: a handle of 0x0102 is written as 1, 2.
    return {0, 0, UBYTE(listener >> 8), UBYTE(listener), UBYTE(LIST >> 8), UBYTE(LIST), UBYTE(LIST >> 8), UBYTE(LIST),
            0, 0};
}

// Clients and probes are kept in the fixture until TearDown, so the plain pointers that the
// helpers return stay good for the whole test, also when the vectors grow.
class SouthConfigClient : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The slash at the end is needed, as File() puts the name straight behind it.
        mFolder = mDir.path() + "/south/";
        // Net objects are made, and clients linked, under this lock. The helpers let go of it
        // before they post or wait.
        cSyscallPollLocker lock;
        mProcessing = MakeNetObject<cSouthConfigManager>(SouthConfigProtocol::PROCESSING_OBJECT_NAME,
                                                         cSouthConfigManager::SOUTH_PROCESSING_SCREEN, mFolder);
        mSettings = MakeNetObject<cSouthConfigManager>(SouthConfigProtocol::SETTINGS_OBJECT_NAME,
                                                       cSouthConfigManager::SOUTH_SETTINGS_SCREEN, mFolder);
    }
    // Clients and probes go before the managers they are linked with, and all of them while the
    // core still runs.
    void TearDown() override
    {
        mClients.clear();
        mProbes.clear();
        mProcessing.reset();
        mSettings.reset();
    }

    cSouthConfigClient *MakeClient(const std::string &name, eTouchScreenType screen)
    {
        cSyscallPollLocker lock;
        mClients.push_back(MakeNetObject<cSouthConfigClient>(name.c_str(), screen));
        return mClients.back().get();
    }

    // A client that has linked and holds the manager's list.
    cSouthConfigClient *LinkedClient(const std::string &name, eTouchScreenType screen)
    {
        cSouthConfigClient *client = MakeClient(name, screen);
        {
            cSyscallPollLocker lock;
            client->Link();
        }
        // A length above 0 can only come from the manager's list, as a new client holds an empty
        // message. Settling afterwards lets the rest of the linking finish, so that spies made
        // later do not count any of it.
        EXPECT_TRUE(cCoreRunner::WaitFor([&] { return client->GetConfigMessage().GetLength() > 0; }));
        EXPECT_TRUE(cCoreRunner::Settle());
        return client;
    }

    // Registers a new probe in the object's inform list by posting the same message a real
    // listener would send, with the probe as its source.
    cProbe *ListenTo(cNetObject *object, const char *name)
    {
        cProbe *probe;
        {
            cSyscallPollLocker lock;
            mProbes.push_back(MakeNetObject<cProbe>(name, 1));
            probe = mProbes.back().get();
        }
        EXPECT_TRUE(cCoreRunner::Post(object->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                                      ListenerEntry(probe->GetHandle()), probe->GetHandle()));
        return probe;
    }

    // A file that cannot be opened gives a text of its own, so that a missing file is not taken
    // for an empty one.
    QByteArray File(const char *name) const
    {
        QFile file(mFolder + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Declared first, so it is built before the other members and destroyed after them.
    cCoreRunner mCore;
    QTemporaryDir mDir;
    QString mFolder;
    tNetObjectPtr<cSouthConfigManager> mProcessing;
    tNetObjectPtr<cSouthConfigManager> mSettings;
    std::vector<tNetObjectPtr<cSouthConfigClient>> mClients;
    std::vector<tNetObjectPtr<cProbe>> mProbes;
};

// Four screens share two managers: processing and unified use one, settings and external the
// other. Linking alone has to bring the list, without a further request.
TEST_F(SouthConfigClient, EachScreenLinksToItsManagerAndHasItsListAtOnce)
{
    struct sCase
    {
        eTouchScreenType mScreen;
        cSouthConfigManager *mManager;
        std::vector<UBYTE> mList;
    };
    const std::vector<sCase> cases = {{TOUCHSCREEN_PROCESSING, mProcessing.get(), PROCESSING_DEFAULTS},
                                      {TOUCHSCREEN_SETTINGS, mSettings.get(), SETTINGS_DEFAULTS},
                                      {TOUCHSCREEN_UNIFIED, mProcessing.get(), PROCESSING_DEFAULTS},
                                      {TOUCHSCREEN_EXTERNAL, mSettings.get(), SETTINGS_DEFAULTS}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mScreen));
        // Counted anew for each case, since the clients of earlier cases stay linked: the third
        // case meets a manager that already has the first one's client.
        const int listenersBefore = c.mManager->GetNumberOfInformListItems(LIST);
        const std::string name = SouthConfigProtocol::ClientName(cControlData::GetTouchScreenTypeString(c.mScreen));
        cSouthConfigClient *client = MakeClient(name, c.mScreen);
        // Made before linking, so that the announcement cannot slip by.
        QSignalSpy told(client, &cSouthConfigClient::NewConfigMessage);
        EXPECT_EQ(client->GetConfigMessage().GetLength(), 0);
        {
            cSyscallPollLocker lock;
            client->Link();
        }
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return told.count() == 1; }));
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(Payload(client->GetConfigMessage()), c.mList);
        // Counted again after settling, to catch a second announcement that the wait above would
        // have missed.
        EXPECT_EQ(told.count(), 1);
        // Both ways: the manager tells the client, the client the manager.
        EXPECT_EQ(c.mManager->GetNumberOfInformListItems(LIST), listenersBefore + 1);
        EXPECT_EQ(client->GetNumberOfInformListItems(LIST), 1);
    }
    // The clients are stored in the order of the cases, so 0 is the processing screen and 3 the
    // external one.
    EXPECT_STREQ(mClients[0]->GetName(), "South Config Client Pr");
    EXPECT_STREQ(mClients[3]->GetName(), "South Config Client Ex");
}

TEST_F(SouthConfigClient, AListSentReachesTheManagerAndTheOtherScreensButNotTheSender)
{
    // Both screens belong to the processing manager, so a list from one concerns the other.
    cSouthConfigClient *sender = LinkedClient("South Config Client 1", TOUCHSCREEN_PROCESSING);
    cSouthConfigClient *other = LinkedClient("South Config Client 2", TOUCHSCREEN_UNIFIED);
    // The spies come after the linking, which has already announced a list to each client once.
    QSignalSpy senderTold(sender, &cSouthConfigClient::NewConfigMessage);
    QSignalSpy otherTold(other, &cSouthConfigClient::NewConfigMessage);

    // No views is a valid list: the message holds the format byte alone.
    EXPECT_TRUE(sender->SendConfigMessage({}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return otherTold.count() == 1; }));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Payload(other->GetConfigMessage()), (std::vector<UBYTE>{1}));
    // Not telling the sender also means that its stored message stays as it was: it still holds
    // the defaults from linking, not what it has just sent.
    EXPECT_EQ(senderTold.count(), 0);
    EXPECT_EQ(Payload(sender->GetConfigMessage()), PROCESSING_DEFAULTS);
    // The file starts with 3 although the client's message starts with 1, so the manager writes
    // its own format and does not copy the client's byte.
    EXPECT_EQ(File(SouthConfigProtocol::PROCESSING_FILE_NAME), "3\n");

    cSouthMeterConfig meters(FormTestControlData());
    meters.SetBank(cSouthMeterConfigData::SouthMixMeters);
    cBigClockConfig clock(FormTestControlData());
    EXPECT_TRUE(sender->SendConfigMessage({&meters, &clock}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return otherTold.count() == 2; }));
    ASSERT_TRUE(cCoreRunner::Settle());
    // Format 1, then the meters as type 3 with bank 2, 5 and 15, then the clock as type 7 without
    // data. The file has the same records, one per line.
    EXPECT_EQ(Payload(other->GetConfigMessage()), (std::vector<UBYTE>{1, 3, 2, 5, 15, 7}));
    EXPECT_EQ(File(SouthConfigProtocol::PROCESSING_FILE_NAME), "3\n3,2,5,15,\n7,\n");
    EXPECT_EQ(senderTold.count(), 0);
    // The settings screen's list is another's.
    EXPECT_EQ(File(SouthConfigProtocol::SETTINGS_FILE_NAME), "3\n3,0,5,15,\n3,2,5,15,\n");
}

// The client is not linked here; the probe is its sole listener and sees the message just as a
// manager would.
TEST_F(SouthConfigClient, TheListGoesOutAsTheClientsOwnChangeOfItsParameter)
{
    cSouthConfigClient *client = MakeClient("South Config Client Pr", TOUCHSCREEN_PROCESSING);
    cProbe *listener = ListenTo(client, "South Config Listener");
    cRTAConfig rta(FormTestControlData());
    ASSERT_TRUE(client->SendConfigMessage({&rta}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return listener->ReceivedWithMethod(LIST).size() == 1; }));
    const sReceived received = listener->ReceivedWithMethod(LIST)[0];
    // The message has to look like the client's own parameter change, with connection 0 and its
    // own handle as the source.
    EXPECT_EQ(received.mConnectionId, 0);
    EXPECT_EQ(received.mSource, client->GetHandle());
    EXPECT_EQ(received.mPayload, (std::vector<UBYTE>{SouthConfigProtocol::CLIENT_LIST_FORMAT, 5, 3, 0}));
}

TEST_F(SouthConfigClient, AListTooLongForOneMessageIsRefusedAndNothingGoesOut)
{
    cSouthConfigClient *client = MakeClient("South Config Client Pr", TOUCHSCREEN_PROCESSING);
    cProbe *listener = ListenTo(client, "South Config Listener");
    QList<int> fields;
    // Fills the list up to its limit, going round the values 0 to 10.
    for (int i = 0; i < cGeneralInfoConfigData::MAX_CHOSEN_FIELDS; ++i)
        fields.append(i % 11);
    cGeneralInfoConfig first(FormTestControlData());
    first.SetChosenFields(fields);
    cGeneralInfoConfig second(FormTestControlData());
    second.SetChosenFields(fields);
    // One such view fills a message all but one byte.
    ASSERT_EQ(first.GetConfigData()->CalculateMessageLength(), 0xFFFF - 1);

    // The refusal is reported on standard output, so that is captured around the call.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(client->SendConfigMessage({&first, &second}));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("not sent"), std::string::npos) << out;
    // With the format byte the single view makes 65534 + 1 = 65535 bytes, exactly the most that 16
    // bits can count. The two together would need 131069.
    EXPECT_TRUE(client->SendConfigMessage({&first}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !listener->ReceivedWithMethod(LIST).empty(); }));
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = listener->ReceivedWithMethod(LIST);
    // Just one message in all, so nothing of the refused list went out before it, not even a part.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mPayload.size(), 0xFFFFu);
}

// An announcement carries no list; a receiver reads whatever the client holds by then. With queued
// receivers two quick lists therefore give two announcements that both find the second list.
TEST_F(SouthConfigClient, TheLastOfTwoListsIsStoredAndReadByEachAnnouncement)
{
    cSouthConfigClient *client = MakeClient("South Config Client Pr", TOUCHSCREEN_PROCESSING);
    std::vector<std::vector<UBYTE>> read;
    QObject receiver;
    // Queued, so the lambda runs in processEvents() and not while the message is handled. This is
    // what lets the second list arrive before the first announcement is read.
    QObject::connect(client, &cSouthConfigClient::NewConfigMessage, &receiver,
                     [&] { read.push_back(Payload(client->GetConfigMessage())); }, Qt::QueuedConnection);
    // The format byte is not looked at.
    ASSERT_TRUE(cCoreRunner::Post(client->GetHandle(), LIST, {9, 2}));
    ASSERT_TRUE(cCoreRunner::Post(client->GetHandle(), LIST, {1, 7, 6}));
    // Read straight after Post, with no waiting: the client has stored the list by the time Post
    // returns.
    EXPECT_EQ(Payload(client->GetConfigMessage()), (std::vector<UBYTE>{1, 7, 6}));
    EXPECT_TRUE(read.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(read, (std::vector<std::vector<UBYTE>>{{1, 7, 6}, {1, 7, 6}}));

    // A list set by a direct call is stored and announced in the same way as one that arrives.
    cJTNetMessage set = MakeCoreMessage(0, 0, 0, LIST, {1, 2});
    client->SetConfigMessage(set);
    QCoreApplication::processEvents();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read.back(), (std::vector<UBYTE>{1, 2}));
}

// The list has to be stored before the signal goes out, or this receiver would read the old one.
TEST_F(SouthConfigClient, AReceiverConnectedDirectlyMayReadTheListAtOnce)
{
    cSouthConfigClient *client = MakeClient("South Config Client Pr", TOUCHSCREEN_PROCESSING);
    std::vector<UBYTE> read;
    // A direct connection runs the lambda inside the client's own handling of the message. Were
    // the client still holding a lock that the getter needs, this would hang.
    QObject::connect(client, &cSouthConfigClient::NewConfigMessage, client,
                     [&] { read = Payload(client->GetConfigMessage()); }, Qt::DirectConnection);
    ASSERT_TRUE(cCoreRunner::Post(client->GetHandle(), LIST, {1, 2}));
    EXPECT_EQ(read, (std::vector<UBYTE>{1, 2}));
}

TEST_F(SouthConfigClient, OtherMethodsLeaveTheListAlone)
{
    cSouthConfigClient *client = MakeClient("South Config Client Pr", TOUCHSCREEN_PROCESSING);
    QSignalSpy told(client, &cSouthConfigClient::NewConfigMessage);
    // The base keeps the inform list; the list is not touched.
    ListenTo(client, "South Config Listener");
    // The data would pass for a list, so only the method can tell the client to leave it alone.
    ASSERT_TRUE(cCoreRunner::Post(client->GetHandle(), M_ALL_GET_CURRENT_STORE, {1, 2, 3}));
    EXPECT_EQ(client->GetNumberOfInformListItems(LIST), 1);
    EXPECT_EQ(client->GetConfigMessage().GetLength(), 0);
    EXPECT_EQ(told.count(), 0);
}

TEST_F(SouthConfigClient, TheSouthFormReadsItsScreensListIntoItsModel)
{
    // The area draws its setup veil and set-up popup with the screens' fonts,
    // and links its drivers to the surface's view-mode and Home switches.
    cProjectFontManager::Init(1.0f);
    cTouchScreenFontManager::Init(1.0f);
    cProjectUIUtility::Init();
    cFormTestSwitchImages images;
    // Declared before the form and so destroyed after it: the objects that the form links to
    // outlive it.
    std::vector<std::unique_ptr<cListener>> switches;
    {
        cSyscallPollLocker lock;
        for (const char *name : {SurfaceObjectNames::PROCESSING_VIEW_SWITCH, SurfaceObjectNames::HOME_SWITCH})
            switches.push_back(std::make_unique<cListener>((cSurfaceDiscovery::NamePrefix() + name).c_str(), 1));
        // And its graph views to the surface's channel selector and the rack's PEQ attributes.
        switches.push_back(std::make_unique<cListener>(
            (cSurfaceDiscovery::NamePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME).c_str(),
            ChannelSelectorProtocol::NUMBER_OF_SURFACE_PARAMETERS));
        for (const char *name : {ParametricEQProtocol::INPUT_ATTRIBUTES_NAME, ParametricEQProtocol::MIX_ATTRIBUTES_NAME})
            switches.push_back(std::make_unique<cListener>((cDiscovery::NamePrefix() + name).c_str(), 1));
    }
    cSouthForm form(FormTestControlData(), nullptr);
    ASSERT_NE(form.GetConfigClient(), nullptr);
    EXPECT_STREQ(form.GetConfigClient()->GetName(), "South Config Client Pr");
    cSouthConfigModel *model = form.GetConfigModel();
    QSignalSpy modelChanged(model, &cSouthConfigModel::ConfigModelChanged);
    // Reads the model anew at each call, so that the waits below can poll it.
    const auto types = [&] {
        std::vector<int> t;
        for (const cSouthConfigBase *view : model->toList())
            t.push_back(int(view->type()));
        return t;
    };
    // The area applies a list read once the system builder is idle, which
    // on a loaded machine comes after the model holds the list: the changes
    // it read are looked at once the area has applied them.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return model->count() == 3 && !form.IsApplyWaiting(); }));
    EXPECT_EQ(types(), (std::vector<int>{0, 1, 2}));
    ASSERT_GE(modelChanged.count(), 1);
    // What came from the manager is no edit of the user's, so the model must not hold it as
    // changes.
    EXPECT_TRUE(modelChanged.last().at(0).toBool());
    EXPECT_TRUE(model->GetChanges().isEmpty());

    // Another screen's list replaces it; a record cut short ends it.
    cSouthConfigClient *other = LinkedClient("South Config Client 2", TOUCHSCREEN_PROCESSING);
    cSouthMeterConfig meters(FormTestControlData());
    cRTAConfig rta(FormTestControlData());
    rta.SetRtaNumber(1);
    // The form's own client hears of this through the manager, as in the test with two screens.
    // The wait handles Qt events too, which the way into the model needs.
    ASSERT_TRUE(other->SendConfigMessage({&rta, &meters}));
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return types() == std::vector<int>{5, 3}; }));
    EXPECT_EQ(*model->at(0)->GetConfigData(), *rta.GetConfigData());
    EXPECT_STREQ(model->at(1)->metaObject()->className(), "cSouthMeterConfig");

    testing::internal::CaptureStdout();
    // After the format byte comes a whole view of type 7, then type 3 with one byte where it needs
    // three. The complete view is kept and the cut one dropped, which leaves the model with {7}.
    ASSERT_TRUE(cCoreRunner::Post(form.GetConfigClient()->GetHandle(), LIST, {1, 7, 3, 1}));
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return types() == std::vector<int>{7}; }));
    // Ends the capture; what was printed meanwhile is dropped and not checked.
    testing::internal::GetCapturedStdout();
}
} // namespace
