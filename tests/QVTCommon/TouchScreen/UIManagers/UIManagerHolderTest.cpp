// The UI manager holder on a running core: it is whole before another
// thread can see it, it makes its managers in their order with the
// dispatch lock held where they need it, owns and deletes them, follows the
// editor's remote connection, keeps the UI-wide selection and filters keys.
#include "QVTCommon/Protocol/CustomRotaryProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/TouchScreen/OptionCards/TouchScreenStrondStatusManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "Support/RemoteConnectionStandIn.h"

#include "QVTCommon/FileEventLogger/BaseEventLogger.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/NetworkConnectionCounter.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIGainSharingNotificationManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Constants/PartLabels.h"
#include "QVTCommon/RepresentedData.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using UIH = cUIManagerHolder;

// The lookup runs under the dispatch lock and the answer is a snapshot: the lock is dropped on
// return, so the object may come or go afterwards. The tests use it both ways, to see that a
// manager has registered and that its name has gone again once the holder is deleted.
bool HolderRegistered(const char *name)
{
    cSyscallPollLocker lock;
    return gRegistryRouter->FindObjectByName(name) != nullptr;
}

// Threads that take the dispatch lock once; joined before the core goes.
class cLockTakers
{
public:
    // A std::thread destroyed while still joinable ends the program, so the takers are joined
    // here. A taker may still be waiting for the dispatch lock, so this must not run on a thread
    // that holds the lock: the join would never return.
    ~cLockTakers()
    {
        for (std::thread &taker : mTakers)
            taker.join();
    }
    // True when another thread can take the dispatch lock within the limit.
    bool Free(int limitMs)
    {
        // The flag is shared with the thread rather than kept on the stack, because a taker that
        // is still blocked when the limit runs out outlives this call and sets the flag later.
        auto done = std::make_shared<std::atomic<bool>>(false);
        mTakers.emplace_back([done] {
            SyscallMessagesPollLock();
            SyscallMessagesPollUnLock();
            *done = true;
        });
        // False means that the limit passed first. The taker is not cancelled: it stays in mTakers
        // and finishes once the lock is released, so a later call starts a fresh thread with a
        // fresh flag.
        return WaitFor([&] { return done->load(); }, limitMs);
    }

private:
    std::vector<std::thread> mTakers;
};

// A fresh holder per test on a running core, with no factory installed and
// the socket drivers left out.
class UIManagerHolder : public testing::Test
{
protected:
    // The core is already running here, because mCore is made with the fixture itself. Deleting
    // the instance makes the first UIH::Instance() in the test body build a new holder, with
    // whatever factories and connection the test has set by then.
    void SetUp() override
    {
        // The factory hands back an empty pointer, which is how the socket drivers are left out.
        // It has to be in place before a holder is made.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        UIH::DeleteInstance();
    }
    void TearDown() override
    {
        // The order matters: the holder goes first, while the core and the discovery singletons
        // its managers link to still exist. Then the static hooks are cleared, then discovery
        // goes, and the core is last.
        UIH::DeleteInstance();
        // The factories are static and outlast the test, while the lambdas the tests install
        // capture locals of the test body by reference. Clearing each entry keeps the next test's
        // holder from calling into variables that no longer exist.
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            UIH::SetHeldObjectFactory(UIH::eHeldObject(which), {});
        UIH::SetRemoteConnection({});
        UIH::SetFPSWidgetFactory({});
        UIH::SetUserInterfaceTables({});
        sRackConfiguration::SetReader({});
        cSocketSwitchDriver::SetFactory({});
        {
            // The singletons are deleted with the dispatch lock held, and the braces release it
            // before the core is destroyed below.
            cSyscallPollLocker lock;
            cDiscovery::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
        }
        mCore.reset();
    }

    // Held by pointer so that TearDown can end the core at a chosen moment, after the holder and
    // the discovery singletons, rather than when the fixture is destroyed.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
};

// The reader thread is started from inside Init by way of an image cache factory. Whatever it gets
// from Instance() must be the same holder this thread gets, with the routing manager already
// there.
TEST_F(UIManagerHolder, IsAWholeNamedHolderBeforeAnotherThreadSeesIt)
{
    // The first image cache is made in Init: while it is made, another
    // thread asks for the holder. That thread races Init only if it asks
    // before Init ends, and then the holder traces the contest once it gets
    // in: a try in which it came too late is made again.
    cTraceCollector traces;
    // These two flags are atomic because both threads touch them. The plain pointer below needs no
    // such care: the reader writes it and this thread reads it after join(), which orders the two.
    std::atomic<bool> otherStarted{false};
    std::atomic<bool> otherSawRouting{false};
    cUIManagerHolder *other = nullptr;
    std::thread reader;
    UIH::SetHeldObjectFactory(UIH::HELD_FX_IMAGES, [&](const UIH::sHeldObjectContext &) -> QObject * {
        // The thread must not be joined inside the factory: it may be waiting for the very Init
        // that called the factory, and neither would get on. The join comes after Instance() has
        // returned.
        reader = std::thread([&] {
            otherStarted = true;
            other = UIH::Instance();
            otherSawRouting = other->GetRoutingManager() != nullptr;
        });
        // The flag is set before the reader calls Instance(), so it proves that the thread runs,
        // not that it has asked. The short sleep gives it time to get there, and the loop below
        // covers the times when that is not enough.
        WaitFor([&] { return otherStarted.load(); });
        QThread::msleep(50);
        return new QObject;
    });

    QElapsedTimer clock;
    clock.start();
    bool raced = false;
    // One try normally settles it. The loop ends at the first try with a traced contest, or when
    // the condition limit has passed.
    while (!raced && clock.elapsed() < WaitLimits::ConditionMs())
    {
        otherStarted = false;
        otherSawRouting = false;
        other = nullptr;
        // Init runs when a holder is made, so each try needs the old one gone. The results are
        // reset first, so that a try cannot pass on what the one before it left.
        UIH::DeleteInstance();
        cUIManagerHolder *holder = UIH::Instance();
        reader.join();
        // The count adds up over the tries, which does no harm because the loop stops as soon as
        // it is above zero.
        raced = traces.Count("UIManagerHolder creation contested") > 0;
        EXPECT_EQ(other, holder);
        EXPECT_TRUE(otherSawRouting) << "another thread saw the holder before Init finished";
        EXPECT_EQ(holder->objectName(), QStringLiteral("UIManagerHolder"));
        EXPECT_NE(holder->GetRoutingManager(), nullptr);
        EXPECT_NE(holder->GetNotificationWidgetState(), nullptr);
        EXPECT_TRUE(holder->OwnsHeldObject(UIH::HELD_FX_IMAGES));
        EXPECT_EQ(UIH::Instance(), holder);
    }
    // Without this check the test would pass on tries where the reader came after Init and the
    // race was never run.
    EXPECT_TRUE(raced) << "the other thread never asked while Init ran";
}

// Two records are compared: the registry, asked by object name, and the holder's own slots, asked
// by entry. A manager could appear in one and be missing from the other, so both are checked.
TEST_F(UIManagerHolder, MakesTheManagersThatExistAndDeletesThemWithItself)
{
    cUIManagerHolder *holder = UIH::Instance();
    // The managers wait for InitialEnquiryComplete(). Instance() alone must not make the clock
    // client.
    EXPECT_FALSE(HolderRegistered(UIH::NTP_CLIENT_NAME)) << "made before the units answered";
    holder->InitialEnquiryComplete();

    // The names are literals and class constants, not strings owned by the managers, so they can
    // be used again after the holder has been deleted.
    const char *const names[] = {UIH::NTP_CLIENT_NAME,
                                 "UI User Profile Manager",
                                 "UI Role Manager",
                                 "UI IO Custom Name Manager",
                                 "Preferences Manager Client",
                                 "Source Selector Client 1",
                                 "Source Selector Client 20",
                                 CustomRotaryProtocol::UI_CUSTOM_ROTARY_MANAGER_NAME,
                                 RTAControlProtocol::UI_RTA_CONTROL_MANAGER_NAME,
                                 "UI Option Card Manager",
                                 "TouchScreen Auto Mic Mixer Manager",
                                 "UI External Device Manager",
                                 "UI External Device 50"};
    for (const char *name : names)
        EXPECT_TRUE(HolderRegistered(name)) << name;
    for (UIH::eHeldObject which :
         {UIH::HELD_DATE_TIME_NTP_CLIENT, UIH::HELD_UI_USER_PROFILE_MANAGER, UIH::HELD_UI_ROLE_MANAGER,
          UIH::HELD_UI_IO_CUSTOM_NAME_MANAGER, UIH::HELD_PREFERENCES_MANAGER_CLIENT, UIH::HELD_NOTIFICATION_POPUP_PROXY,
          UIH::HELD_CHANNEL_MANAGER, UIH::HELD_SOCKET_MANAGER, UIH::HELD_SOCKET_PROXY_MANAGER,
          UIH::HELD_SOURCE_SELECTOR_MANAGER, UIH::HELD_FX_RACK, UIH::HELD_DYNAMICS_RACK})
        EXPECT_TRUE(holder->OwnsHeldObject(which)) << which;
    // Entries whose classes this layer does not have stay empty.
    EXPECT_EQ(holder->GetHeldObject(UIH::HELD_GANGING_MANAGER), nullptr);
    EXPECT_NE(holder->GetSocketProxyManager(), nullptr);
    EXPECT_EQ(holder->GetUpdatingLookAndFeel().mIcon, QStringLiteral("UPDATING"));
    EXPECT_EQ(holder->GetUpdatingLookAndFeel().mColour, QColor(255, 180, 50));
    EXPECT_EQ(holder->GetPreviewLookAndFeel().mTask, NOTIFICATION_TASK_SCENE_PREVIEW);
    EXPECT_EQ(holder->GetPreviewLookAndFeel().mColour, QColor(250, 60, 60));

    // A second call makes nothing twice.
    QObject *clock = holder->GetHeldObject(UIH::HELD_DATE_TIME_NTP_CLIENT);
    // The pointer taken before this call must still be the one in the slot, which shows that the
    // second call left the existing client alone.
    holder->InitialEnquiryComplete();
    EXPECT_EQ(holder->GetHeldObject(UIH::HELD_DATE_TIME_NTP_CLIENT), clock);

    // The names are looked up again straight after this call, with no events run between, so the
    // managers must have been deleted and unregistered by the time it returns.
    UIH::DeleteInstance();
    for (const char *name : names)
        EXPECT_FALSE(HolderRegistered(name)) << name;
}

// Every manager made at the initial enquiry has a getter of its own; the
// remote I/O status managers come by unit, the port B ones port 1 first.
TEST_F(UIManagerHolder, EachManagerComesFromItsOwnGetter)
{
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    // The getters return different classes. Storing each result as a QObject pointer converts it
    // to the type that GetHeldObject() returns, so the comparison below is between like pointers.
    const std::pair<QObject *, UIH::eHeldObject> getters[] = {
        {holder->GetActiveInputChannelManager(), UIH::HELD_ACTIVE_INPUT_CHANNEL_MANAGER},
        {holder->GetUIAutoMicMixerManager(), UIH::HELD_UI_AUTO_MIC_MIXER_MANAGER},
        {holder->GetUIGainSharingNotificationManager(), UIH::HELD_UI_GAIN_SHARING_NOTIFICATION_MANAGER},
    };
    for (const auto &getter : getters)
    {
        SCOPED_TRACE(getter.second);
        // This has to come before the comparison, since a getter and a slot that are both empty
        // would compare equal.
        ASSERT_NE(holder->GetHeldObject(getter.second), nullptr);
        EXPECT_EQ(getter.first, holder->GetHeldObject(getter.second));
    }
    // The status managers are told apart by their registered names, so two getters that were
    // swapped would be found out even though both return the same class.
    ASSERT_NE(holder->GetSurfaceStrondStatusManager(), nullptr);
    ASSERT_NE(holder->GetVodAzuvStrondStatusManager(), nullptr);
    EXPECT_EQ(holder->GetSurfaceStrondStatusManager()->GetName(),
              std::string(StrondLinkProtocol::TOUCH_SCREEN_SURFACE_STATUS_NAME));
    EXPECT_EQ(holder->GetVodAzuvStrondStatusManager()->GetName(),
              std::string(StrondLinkProtocol::TOUCH_SCREEN_RACK_STATUS_NAME));
    const QList<cTouchScreenStrondStatusManager *> surface = holder->GetSurfacePortBStrondStatusManagers();
    const QList<cTouchScreenStrondStatusManager *> rack = holder->GetVodAzuvPortBStrondStatusManagers();
    ASSERT_EQ(surface.size(), 2);
    ASSERT_EQ(rack.size(), 3);
    // One loop serves both lists: the surface has two port B managers and the rack three, so the
    // third pass looks at the rack alone.
    for (int port = 0; port < 3; ++port)
    {
        SCOPED_TRACE(port);
        char name[128];
        if (port < 2)
        {
            // The list index counts from 0 and the port in the name from 1, so surface[0] must
            // carry the name formatted with 1 and rack[2] the one formatted with 3.
            std::snprintf(name, sizeof name, StrondLinkProtocol::TOUCH_SCREEN_SURFACE_PORT_STATUS_FORMAT, port + 1);
            ASSERT_NE(surface[port], nullptr);
            EXPECT_EQ(surface[port]->GetName(), std::string(name));
        }
        std::snprintf(name, sizeof name, StrondLinkProtocol::TOUCH_SCREEN_RACK_PORT_STATUS_FORMAT, port + 1);
        ASSERT_NE(rack[port], nullptr);
        EXPECT_EQ(rack[port]->GetName(), std::string(name));
    }
}

// The source selectors start from the connected rack's mixer
// configuration: a selector whose output is a mix the default layout lacks
// is described by that mix's channel from the first start, not as a mix
// that does not exist.
TEST_F(UIManagerHolder, TheSourceSelectorsStartFromTheRacksMixerConfiguration)
{
    // The rack's discovery object answers with a layout the default lacks.
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    // These two counts are what set the layout apart from the default. With two mono matrices the
    // last one has number 1, which is the one the second output below selects.
    mixer.mNumberOfStereoGroups = 1;
    mixer.mNumberOfMonoMatrices = 2;
    cDiscovery::Instance()->Connect("", nullptr, false);
    UWORD rack;
    {
        // The discovery object is reached under the dispatch lock, but just its handle is copied
        // out, so the lock can be dropped before the message is posted.
        cSyscallPollLocker lock;
        rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetHandle();
    }
    // One byte longer than the packed configuration, because byte 0 carries the value that
    // PackJTNetMessage() returns.
    cJTNetMessage packed(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    packed.SetLength(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    // The argument is evaluated first: the configuration is packed into the buffer, and after that
    // the returned value is written to byte 0. The length has to be set before either step.
    packed.SetDataBufferUBYTE(0, mixer.PackJTNetMessage(packed, 0));
    // The answer has to be in before the holder is made, because the test is about what the
    // selectors start from. If the post fails there is nothing left to test, so it is an
    // assertion.
    ASSERT_TRUE(cCoreRunner::Post(rack, cStageBoxDiscoveryObjectBase::P_MIXER_CONFIGURATION,
                                  std::vector<UBYTE>(packed.GetDataBuffer(), packed.GetDataBuffer() + packed.GetLength())));
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    cSourceSelectorManager *selectors = holder->GetSourceSelectorManager();
    ASSERT_NE(selectors, nullptr);
    cSourceSelectorClient *client = selectors->GetSourceSelectorClient(0);
    ASSERT_NE(client, nullptr);
    const struct
    {
        eChannelStripType mType;
        UBYTE mNumber;
    } outputs[] = {{STEREO_GROUP_CHANNEL, 0}, {MONO_MATRIX_CHANNEL, 1}};
    for (const auto &output : outputs)
    {
        SCOPED_TRACE(int(output.mType));
        // The channel is looked up in the holder's own channel manager, so the expected name comes
        // from the same model that the user interface shows.
        const cChannel *channel = holder->GetChannelManager()->GetChannel({output.mType, output.mNumber});
        ASSERT_NE(channel, nullptr);
        const QString name = channel->GetName();
        // An empty name would let the wait below succeed against a description that was never
        // filled in.
        ASSERT_FALSE(name.isEmpty());
        // The rack's controller names the output.
        // (The holder's links to rack objects that are not here keep the
        // builder busy: the message is sent, not settled.)
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, client->GetHandle(), 0, 0x1001,
                                           {UBYTE(output.mType), output.mNumber}));
        // Events queued for this thread are delivered when it processes them, so each pass runs
        // the event loop once before it compares. A plain sleep would leave the description as it
        // was.
        EXPECT_TRUE(cCoreRunner::WaitFor([&] {
            QCoreApplication::processEvents();
            return client->GetOutputDescription() == name;
        })) << client->GetOutputDescription().toStdString();
    }
    UIH::DeleteInstance();
}
// The socket proxies start from the surface's last known link identity,
// before the link's own report reaches them.
TEST_F(UIManagerHolder, TheSocketProxiesStartFromTheSurfacesLastKnownLinkIdentity)
{
    {
        // The link identity is set while no holder exists yet, so the proxies can have it only by
        // reading it when they start. Connecting comes first, since the discovery object is
        // fetched from that connection.
        cSyscallPollLocker lock;
        cSurfaceDiscovery::Instance()->Connect(std::string(), nullptr);
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->SetZorvaneConnection(ZORVANE_VODAZUV_IO_PORT_B);
    }
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    ASSERT_NE(holder->GetSocketProxyManager(), nullptr);
    EXPECT_EQ(holder->GetSocketProxyManager()->GetZorvaneConnection(), ZORVANE_VODAZUV_IO_PORT_B);
}

// The point manager asks for its links after the channels, the socket
// proxies and the remote I/O status managers have asked for theirs, and it
// and the active input manager before the channel select listener made
// after them: the absent units' objects hold them all in the builder's
// queue, in order.
TEST_F(UIManagerHolder, ThePointManagersLinksFollowThoseOfTheRemoteIOStatusManagers)
{
    // Order is judged by position in the builder's queue, and the strictest pair is compared: the
    // last command of the earlier group with the first of the later one. With status at 0 and 1,
    // points at 2, active at 3 and the listener at 4, lastStatus 1 is below firstPoints 2 and
    // lastActive 3 below firstListener 4.
    UIH::Instance()->InitialEnquiryComplete();
    int index = 0;
    int lastStatus = -1;
    int firstPoints = -1;
    int lastActive = -1;
    int firstListener = -1;
    // The call serves as a walk through the queue: the predicate notes positions and answers false
    // for each command, so it picks none to drop.
    gSystemBuilder->DropQueuedCommands([&](const sParameterLinkingCommand &command) {
        // Both ends are joined so that a manager is found whether it is the source or the
        // destination of a link. The bar between them keeps a match from running from one path
        // into the other.
        const std::string paths = std::string(command.mSourcePath) + "|" + command.mDestinationPath;
        if (paths.find("Strond Status Manager") != std::string::npos)
            lastStatus = index;
        // The test for a negative value keeps the first match, whereas lastStatus and lastActive
        // are overwritten until the last one stands.
        if (firstPoints < 0 && paths.find(cAudioSendReceivePointManager::OBJECT_NAME) != std::string::npos)
            firstPoints = index;
        if (paths.find(cActiveInputChannelManager::OBJECT_NAME) != std::string::npos)
            lastActive = index;
        if (firstListener < 0 && paths.find(cUIChannelSelectListener::OBJECT_NAME) != std::string::npos)
            firstListener = index;
        ++index;
        return false;
    });
    // A group that was not found keeps -1, and that could satisfy the comparisons by accident:
    // lastActive at -1 is below whatever firstListener is. So all four must have been found first.
    ASSERT_GE(lastStatus, 0);
    ASSERT_GE(firstPoints, 0);
    ASSERT_GE(lastActive, 0);
    ASSERT_GE(firstListener, 0);
    EXPECT_GT(firstPoints, lastStatus);
    EXPECT_LT(lastActive, firstListener);
}

TEST_F(UIManagerHolder, MakesEntriesInOrderWithTheDispatchLockWhereTheyNeedIt)
{
    struct sMade
    {
        UIH::eHeldObject mWhich;
        bool mLockFree;
    };
    // Entries are added as the factories run, so the position in this list is the order in which
    // the holder made them.
    std::vector<sMade> made;
    // Declared after the list and captured by reference in the factories. Takers that timed out
    // stay in here until the region that held them off has ended.
    cLockTakers takers;
    // Makes one factory per entry. The entry is captured by value because the parameter is gone
    // when the holder calls the factory. The lock is tried from another thread, since the factory
    // itself runs on the thread that may be holding it.
    const auto record = [&made, &takers](UIH::eHeldObject which) {
        return [&made, &takers, which](const UIH::sHeldObjectContext &context) -> QObject * {
            EXPECT_NE(context.mHolder, nullptr);
            // A locked region holds another thread off; 300 ms is plenty to
            // tell, and an unlocked region frees it at once.
            made.push_back({which, takers.Free(which == UIH::HELD_GANGING_MANAGER ||
                                                            which == UIH::HELD_MULTI_CHANNEL_DCA_DRIVER_HOLDER
                                                        ? 5000
                                                        : 300)});
            return new QObject;
        };
    };
    // Listed in another order than the one expected below, so that the order in which the
    // factories were installed cannot pass for the order in which the holder makes its entries.
    const UIH::eHeldObject entries[] = {UIH::HELD_MULTI_CHANNEL_DCA_DRIVER_HOLDER, UIH::HELD_UI_NAME_COLOUR_MANAGER,
                                      UIH::HELD_UI_GAIN_SHARING_NOTIFICATION_MANAGER, UIH::HELD_GANGING_MANAGER,
                                      UIH::HELD_UI_AUTO_MIC_MIXER_MANAGER};
    for (UIH::eHeldObject which : entries)
        UIH::SetHeldObjectFactory(which, record(which));

    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();

    // The loop below indexes the list by position, so its length must be right first. It also
    // shows that each of the five factories ran once.
    ASSERT_EQ(made.size(), 5u);
    const std::vector<UIH::eHeldObject> order = {UIH::HELD_UI_NAME_COLOUR_MANAGER, UIH::HELD_UI_AUTO_MIC_MIXER_MANAGER,
                                               UIH::HELD_GANGING_MANAGER, UIH::HELD_UI_GAIN_SHARING_NOTIFICATION_MANAGER,
                                               UIH::HELD_MULTI_CHANNEL_DCA_DRIVER_HOLDER};
    // Runs in step with the order above: held for the name colour and auto mic mixer managers,
    // free for the ganging manager, held again for gain sharing, and free for the last. The holder
    // therefore lets go of the lock and takes it again between entries.
    const std::vector<bool> free = {false, false, true, false, true};
    for (size_t index = 0; index < order.size(); ++index)
    {
        EXPECT_EQ(made[index].mWhich, order[index]) << index;
        EXPECT_EQ(made[index].mLockFree, free[index]) << index;
    }
    for (UIH::eHeldObject which : entries)
        EXPECT_TRUE(holder->OwnsHeldObject(which));
    // The takers left behind finish once the regions have ended.
    EXPECT_TRUE(takers.Free(5000));
}

// The holder's teardown starts with the two listeners, the channel mapper
// listener first, then the channel model.
TEST_F(UIManagerHolder, TeardownStartsWithTheMapperListenerThenTheSelectListener)
{
    // Filled from the destroyed signals, so it lists the entries in the order in which they were
    // deleted.
    std::vector<UIH::eHeldObject> gone;
    const auto record = [&gone](UIH::eHeldObject which) {
        return [&gone, which](const UIH::sHeldObjectContext &) -> QObject * {
            auto *made = new QObject;
            // QObject emits this signal from its destructor, so it tells of the deletion as it
            // happens. The entry is captured by value, as the plain QObject does not know which
            // slot it fills.
            QObject::connect(made, &QObject::destroyed, [&gone, which] { gone.push_back(which); });
            return made;
        };
    };
    // The select listener is installed first here but expected second, so the order of this list
    // cannot be what the test sees.
    const UIH::eHeldObject entries[] = {UIH::HELD_UI_CHANNEL_SELECT_LISTENER, UIH::HELD_UI_CHANNEL_MAPPER_LISTENER,
                                        UIH::HELD_CHANNEL_PROXY_MANAGER};
    for (UIH::eHeldObject which : entries)
        UIH::SetHeldObjectFactory(which, record(which));
    UIH::Instance()->InitialEnquiryComplete();
    UIH::DeleteInstance();
    // Comparing the whole list also shows that each of the three was deleted, and once.
    EXPECT_EQ(gone, (std::vector<UIH::eHeldObject>{UIH::HELD_UI_CHANNEL_MAPPER_LISTENER,
                                                   UIH::HELD_UI_CHANNEL_SELECT_LISTENER,
                                                   UIH::HELD_CHANNEL_PROXY_MANAGER}));
}

TEST_F(UIManagerHolder, ObjectsHandedInAreNotOwnedAndAnOwnedOneReplacedIsDeleted)
{
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    // A QPointer turns null when its object is deleted, so it can be asked safely after the holder
    // has replaced the manager.
    QPointer<QObject> made = holder->GetHeldObject(UIH::HELD_CHANNEL_MANAGER);
    ASSERT_FALSE(made.isNull());

    auto mine = std::make_unique<cChannelManager>();
    // The holder's own manager must be gone by the time this call returns, as no events are run
    // before the check. The one handed in remains the property of the unique_ptr.
    holder->SetChannelManager(mine.get());
    EXPECT_TRUE(made.isNull()) << "the holder's own manager was left behind";
    EXPECT_EQ(holder->GetChannelManager(), mine.get());
    EXPECT_FALSE(holder->OwnsHeldObject(UIH::HELD_CHANNEL_MANAGER));

    // If the holder deleted this one, the unique_ptr would delete it a second time, so who owns it
    // has to be clear on both sides.
    QPointer<cChannelManager> watched = mine.get();
    UIH::DeleteInstance();
    EXPECT_FALSE(watched.isNull()) << "the holder deleted a manager it was handed";
    // A manager deleted by its owner leaves no dangling pointer behind.
    holder = UIH::Instance();
    // This is a new holder on which the initial enquiry has not been completed. Its slot is filled
    // by handing the manager in, and must empty itself when the unique_ptr deletes the object.
    holder->SetChannelManager(mine.get());
    mine.reset();
    EXPECT_EQ(holder->GetChannelManager(), nullptr);
}

TEST_F(UIManagerHolder, TheEventLoggerClockFollowsTheHolderAndIsClearedWithoutTheManagers)
{
    // Created before the holder, so that traces written while the managers are made are counted.
    cTraceCollector traces;
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    EXPECT_EQ(traces.Count(QStringLiteral("Switching to Stagebox Clock")), 1);
    UIH::DeleteInstance();
    EXPECT_FALSE(HolderRegistered(UIH::NTP_CLIENT_NAME));
    // Without the managers the holder goes all the same.
    UIH::Instance();
    // The clock client is made at the initial enquiry, which this second holder never reaches, so
    // its teardown has to cope with the client not being there.
    UIH::DeleteInstance();
}

TEST_F(UIManagerHolder, EditorRemoteConnectionReplacesTheCounterAndFollowsTheSignals)
{
    cRemoteConnectionStandIn remote;
    const cDiscoveryObjectBase *rack = nullptr;
    UIH::sRemoteConnection connection;
    connection.mManager = &remote;
    connection.mState = &remote;
    // The lambda reads the local each time it is called, so the test decides whether a rack is
    // there by assigning the pointer. It starts null, which stands for being offline.
    connection.mRack = [&rack] { return rack; };
    connection.mSurface = [] { return nullptr; };
    connection.mSurfaceTarget = [] { return false; };
    // Set before the holder is made, so that it finds the editor's connection from the start.
    UIH::SetRemoteConnection(connection);

    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    EXPECT_EQ(holder->GetVodAzuvNetworkConnectionCounter(), nullptr) << "offline: no counter";
    EXPECT_FALSE(holder->IsEditorRemoteVodAzuvConnected());

    {
        // The rack's discovery object now exists, but the holder has not been told. The counter
        // must wait for the signal below.
        cSyscallPollLocker lock;
        cDiscovery::Instance()->Connect(std::string(), nullptr, false);
        rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    }
    ASSERT_NE(rack, nullptr);
    QSignalSpy changed(holder, &UIH::VodAzuvNetworkConnectionCounterChanged);
    // Told twice on purpose: each call clears the counter and installs a new one, which is two
    // signals a call and four in all. A repeated connect thus replaces the counter rather than
    // adding another under the same name.
    remote.Tell(cRemoteConnectionStandIn::RACK_CONNECTED);
    remote.Tell(cRemoteConnectionStandIn::RACK_CONNECTED);
    EXPECT_EQ(changed.count(), 4) << "cleared and installed on each call";
    EXPECT_NE(holder->GetVodAzuvNetworkConnectionCounter(), nullptr);
    EXPECT_TRUE(HolderRegistered(UIH::RACK_COUNTER_NAME));
    EXPECT_TRUE(holder->IsEditorRemoteVodAzuvConnected());

    // The rack pointer still refers to the object here, so being disconnected has to follow from
    // this signal and not from the query. Clearing without installing adds one signal, from four
    // to five.
    remote.Tell(cRemoteConnectionStandIn::RACK_DISCONNECTED);
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(holder->GetVodAzuvNetworkConnectionCounter(), nullptr);
    EXPECT_FALSE(HolderRegistered(UIH::RACK_COUNTER_NAME));
    EXPECT_FALSE(holder->IsEditorRemoteVodAzuvConnected());
}

TEST_F(UIManagerHolder, ScenesShowTheirNoticesThroughTheProxy)
{
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    cNotificationPopupProxy *proxy = holder->GetNotificationPopupProxy();
    ASSERT_NE(proxy, nullptr);
    QSignalSpy shown(proxy, &cNotificationPopupProxy::ShowMessageSignal);
    QSignalSpy hidden(proxy, &cNotificationPopupProxy::HideMessageSignal);

    // The slots are called directly, in place of a scene client. Updating on, preview on and
    // updating off should give two notices shown and one hidden, with the preview notice left up.
    holder->SceneAutoUpdateStatusChangedSlot(true);
    holder->ScenePreviewModeStatusChangedSlot(true);
    holder->SceneAutoUpdateStatusChangedSlot(false);

    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown[0][0].toString(), QStringLiteral("Tracking Changes"));
    EXPECT_EQ(shown[0][1].value<cNotificationPopupProxy::ePopupPriority>(), cNotificationPopupProxy::LOW_PRIORITY);
    EXPECT_EQ(shown[0][2].value<sNotificationLookAndFeel>().mTask, NOTIFICATION_TASK_SCENE_AUTO_UPDATE);
    EXPECT_EQ(shown[1][0].toString(), QStringLiteral("Preview Mode"));
    EXPECT_EQ(shown[1][1].value<cNotificationPopupProxy::ePopupPriority>(), cNotificationPopupProxy::HIGH_PRIORITY);
    EXPECT_EQ(shown[1][2].value<sNotificationLookAndFeel>().mIcon, QStringLiteral("PREVIEW"));
    ASSERT_EQ(hidden.count(), 1);
    // Notices are taken down by priority, not by text. The low one belongs to the automatic
    // update, so the high-priority preview notice is not touched.
    EXPECT_EQ(hidden[0][0].value<cNotificationPopupProxy::ePopupPriority>(), cNotificationPopupProxy::LOW_PRIORITY);

    // The user manager's timed notices reach the proxy.
    QSignalSpy timed(proxy, &cNotificationPopupProxy::NewTimedPopup);
    // Emitted in the user manager's name to test the connection to the proxy alone, without
    // bringing about a real refusal.
    emit holder->GetUserProfileManager()->NewTimedPopup(QStringLiteral("No"), 2500, 1);
    ASSERT_EQ(timed.count(), 1);
    EXPECT_EQ(timed[0][0].toString(), QStringLiteral("No"));
}

TEST_F(UIManagerHolder, SelectionsHoldTheLeftHalfAndAMixerChangeClearsOnlyTheChannel)
{
    cUIManagerHolder *holder = UIH::Instance();
    // Two neighbouring inputs made into one stereo pair. The second flag of SetStereo() marks the
    // left half, and each half must point at the other so that the holder can get from the right
    // one to the left.
    cChannel left({INPUT_CHANNEL, 2}, cChannel::INPUT_KIND);
    cChannel right({INPUT_CHANNEL, 3}, cChannel::INPUT_KIND);
    left.SetStereo(true, true);
    right.SetStereo(true, false);
    left.SetPairedChannel(&right);
    right.SetPairedChannel(&left);
    cChannel aux({MONO_AUX_CHANNEL, 0}, cChannel::MIX_KIND);

    QSignalSpy channel(holder, &UIH::ChannelChanged);
    // Choosing the right half selects the left one and gives the one signal. Choosing the left
    // half next resolves to the same channel, so the count stays at 1.
    holder->SetSelectedChannel(&right);
    EXPECT_EQ(holder->GetSelectedChannel(), &left);
    holder->SetSelectedChannel(&left);
    EXPECT_EQ(channel.count(), 1) << "the left half again is no change";
    holder->SetCurrentMixChannel(&aux);
    holder->SetSpillChannel(&right);
    EXPECT_EQ(holder->GetSpillChannel(), &left);

    std::vector<std::string> order;
    // These are connected after the selections above, so the list holds nothing but the steps of
    // the configuration change.
    QObject::connect(holder, &UIH::ChannelManagerAboutToChange, [&] { order.push_back("about"); });
    QObject::connect(holder, &UIH::ChannelChanged, [&](cChannel *c) { order.push_back(c ? "channel" : "cleared"); });
    QObject::connect(holder, &UIH::MixerConfigurationChanged, [&](bool restore) {
        order.push_back(restore ? "changed restore" : "changed");
    });
    // The warning comes first, then the selected channel is cleared, and the change is announced
    // last, so listeners to the last signal no longer find a selected channel. The flag passed in
    // arrives unchanged with that signal.
    holder->NewMixerConfiguration(true);
    EXPECT_EQ(order, (std::vector<std::string>{"about", "cleared", "changed restore"}));
    EXPECT_EQ(holder->GetSelectedChannel(), nullptr);
    EXPECT_EQ(holder->GetCurrentMixChannel(), &aux);
    EXPECT_EQ(holder->GetSpillChannel(), &left);

    QSignalSpy strip(holder, &UIH::StripSelected);
    // Unlike the channel selection above, the same strip chosen twice is announced twice.
    holder->SetCurrentlySelectedStrip(4, BANK_MIDDLE, 1);
    holder->SetCurrentlySelectedStrip(4, BANK_MIDDLE, 1);
    EXPECT_EQ(strip.count(), 2) << "every selection is announced";
    EXPECT_EQ(holder->GetCurrentlySelectedBank(), BANK_MIDDLE);
    // The holder still points at the mix and spill channels, which are locals of this test. It has
    // to go before they do, and TearDown would be too late.
    UIH::DeleteInstance();
}

TEST_F(UIManagerHolder, AltFTogglesTheFramesWidgetAndF12ReleasesAreConsumed)
{
    // The widget is a plain QObject, which is enough here: the holder is asked whether it has one
    // and what it is called.
    UIH::SetFPSWidgetFactory([] {
        auto *widget = new QObject;
        widget->setObjectName(QString::fromLatin1(UIH::FPS_WIDGET_NAME));
        return widget;
    });
    cUIManagerHolder *holder = UIH::Instance();
    QObject target;
    struct sKey
    {
        QEvent::Type mType;
        int mKey;
        Qt::KeyboardModifiers mModifiers;
        bool mConsumed;
        bool mWidgetAfter;
    };
    // The rows build on each other. Alt+F makes the widget, the next four leave it alone, and the
    // last Alt+F removes it. Shift held as well, or no Alt, lets the key through, and for F12 the
    // release is consumed while the press is passed on.
    const sKey keys[] = {
        {QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, true, true},
        {QEvent::KeyPress, Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier, false, true},
        {QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, false, true},
        {QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier, true, true},
        {QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier, false, true},
        {QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, true, false},
    };
    for (const sKey &key : keys)
    {
        QKeyEvent event(key.mType, key.mKey, key.mModifiers);
        // The filter is called directly and not installed on an object. A true result is Qt's sign
        // that the event goes no further.
        EXPECT_EQ(holder->eventFilter(&target, &event), key.mConsumed) << key.mKey;
        // An assertion, because a wrong state here would make the rows after it fail as well and
        // hide where it began.
        ASSERT_EQ(holder->GetFPSWidget() != nullptr, key.mWidgetAfter) << key.mKey;
    }
    // The table ended with the widget gone, so this toggle makes it again without a key event.
    holder->ToggleFPSAnalysis();
    ASSERT_NE(holder->GetFPSWidget(), nullptr);
    EXPECT_EQ(holder->GetFPSWidget()->objectName(), QStringLiteral("Global FPS Widget"));
}

TEST_F(UIManagerHolder, AltFWithoutAFramesWidgetFactorySaysSoOnce)
{
    cTraceCollector traces;
    cUIManagerHolder *holder = UIH::Instance();
    // The shortcut is consumed even though there is nothing to show. Three presses and one trace
    // line show that the message is not repeated.
    for (int press = 0; press < 3; ++press)
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier);
        QObject target;
        EXPECT_TRUE(holder->eventFilter(&target, &event));
        EXPECT_EQ(holder->GetFPSWidget(), nullptr);
    }
    EXPECT_EQ(traces.Count(QStringLiteral("not wired: frames-per-second widget factory")), 1);
}

TEST_F(UIManagerHolder, TheClockTicksWithTheComputersTimeWithoutAClient)
{
    // The initial enquiry is not completed, so the clock client has not been made and the time has
    // to come from the computer.
    cUIManagerHolder *holder = UIH::Instance();
    QSignalSpy time(holder, &UIH::TimeSignal);
    // Waiting runs the event loop, which the holder needs to send its time, and returns at the
    // first signal or when the limit is reached.
    ASSERT_TRUE(time.wait(WaitLimits::ConditionMs()));
    EXPECT_TRUE(QRegExp(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")).exactMatch(time[0][0].toString()))
        << time[0][0].toString().toStdString();
}

// The state object stands alone here, so the test needs neither the core nor the fixture.
TEST(NotificationWidgetState, ReportsAreIgnoredWhileTheHomeScreenShowsThem)
{
    cNotificationWidgetState state;
    bool visible = false;
    // The query reads the local each time it is asked, so setting the variable later is enough to
    // make the home screen visible.
    state.SetHomeScreenVisibleQuery([&visible] { return visible; });
    QSignalSpy updated(&state, &cNotificationWidgetState::NotificationsUpdated);
    state.NotificationReported();
    state.ErrorReported();
    EXPECT_TRUE(state.IsNotificationReported());
    EXPECT_TRUE(state.IsErrorReported());
    state.NotificationsChecked();
    EXPECT_FALSE(state.IsNotificationReported());
    EXPECT_FALSE(state.IsErrorReported());
    visible = true;
    state.NotificationReported();
    EXPECT_FALSE(state.IsNotificationReported());
    // The two reports and the check gave one update each. The report made while the home screen
    // was visible changed nothing and gave none, so the count stays at 3.
    EXPECT_EQ(updated.count(), 3);
}

// The connected units' network settings managers come and go with the
// editor's connections.
TEST_F(UIManagerHolder, AConnectedRackHasANetworkSettingsManagerUntilItDisconnects)
{
    cRemoteConnectionStandIn remote;
    cDiscoveryObjectBase *rack = nullptr;
    UIH::sRemoteConnection connection;
    connection.mManager = &remote;
    connection.mState = &remote;
    // Both rack queries read the same local, so they change together from no rack to a connected
    // one.
    connection.mRack = [&rack]() -> const cDiscoveryObjectBase * { return rack; };
    connection.mRackUnit = [&rack] { return rack; };
    connection.mSurface = [] { return nullptr; };
    connection.mSurfaceTarget = [] { return false; };
    UIH::SetRemoteConnection(connection);
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    EXPECT_EQ(holder->GetVodAzuvNetworkSettingsManager(), nullptr);
    {
        cSyscallPollLocker lock;
        cDiscovery::Instance()->Connect(std::string(), nullptr, false);
        rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    }
    ASSERT_NE(rack, nullptr);
    remote.Tell(cRemoteConnectionStandIn::RACK_CONNECTED);
    cUINetworkSettingsManager *settings = holder->GetVodAzuvNetworkSettingsManager();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsVodAzuv());
    // The surface query answers null throughout, so connecting the rack must not bring a surface
    // manager along.
    EXPECT_EQ(holder->GetSurfaceNetworkSettingsManager(), nullptr);
    // The discovery object still exists at this point. The manager goes because of the signal, not
    // because its unit has vanished.
    remote.Tell(cRemoteConnectionStandIn::RACK_DISCONNECTED);
    EXPECT_EQ(holder->GetVodAzuvNetworkSettingsManager(), nullptr);
    UIH::SetRemoteConnection({});
}

// The selectors' value tables follow the holder through the calls the
// program installs: built when the holder starts, rebuilt from the rack's
// input and mixer configurations once the units have answered and at each
// change, freed when the holder goes.
TEST_F(UIManagerHolder, TheSelectorsTablesAreBuiltRebuiltAndFreedAtTheHoldersSteps)
{
    // The tables belong to the whole process and may have been built before this test. That is
    // noted here and put back at the end.
    const bool builtBefore = cProjectUIUtility::GetDefaultRepresentedData() != nullptr;
    // Starting without tables is what gives the checks below their meaning: tables found later
    // must have been built by the holder's steps.
    cProjectUIUtility::CleanUp();
    sRackConfiguration rack;
    rack.mMixerConfiguration = sMixerConfigurationSettings::Default();
    rack.mMixerConfiguration.mMainMixMode = MAIN_MIX_MODE_LR;
    rack.mMixerConfiguration.mMainLRStereo = true;
    rack.mStereoInputPairs[0] = 1;
    // The reader returns a copy of the local as it is at that moment. Changes made to the local
    // further down are therefore seen at the next rebuild and not before.
    sRackConfiguration::SetReader([&rack] { return rack; });
    cProjectUIUtility::InstallInUIManagerHolder();
    // Installing the calls must not build anything yet. Building waits for the holder.
    ASSERT_EQ(cProjectUIUtility::GetDefaultRepresentedData(), nullptr);

    cUIManagerHolder *holder = UIH::Instance();
    const sRepresentedData *numbers = cProjectUIUtility::GetDefaultRepresentedData();
    ASSERT_NE(numbers, nullptr) << "the tables were not built when the holder started";
    EXPECT_EQ(numbers->mCount, 128);
    // This pointer is kept and read again after each rebuild, so the rebuilds have to refill the
    // same table and not replace it.
    const sRepresentedData *inputs = cProjectUIUtility::GetRepresentedData(INPUT_CHANNEL);
    ASSERT_NE(inputs, nullptr);
    EXPECT_EQ(inputs->mTexts[0], QStringLiteral("1")) << "the rack's pairs are not known yet";

    holder->InitialEnquiryComplete();
    // Pair 0 joins inputs 1 and 2, so entry 0 now reads 1/2. Entry 2 is the first input of the
    // next pair, which is not stereo yet, so it still reads 3.
    EXPECT_EQ(inputs->mTexts[0], QStringLiteral("1/2"));
    EXPECT_EQ(inputs->mTexts[2], QStringLiteral("3"));
    EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(0), QStringLiteral("Main (%1)").arg(PART_LABEL_LR));

    // Pair 1 covers entries 2 and 3, so entry 2 turns from 3 into 3/4. Changing the local does
    // nothing by itself: NewInputConfiguration() is what has the tables rebuilt.
    rack.mStereoInputPairs[1] = 1;
    holder->NewInputConfiguration();
    EXPECT_EQ(inputs->mTexts[2], QStringLiteral("3/4"));
    rack.mMixerConfiguration.mMainLRStereo = false;
    // With the main mix no longer stereo, the rebuilt description of main 0 names the left label
    // instead of the left and right one.
    holder->NewMixerConfiguration(false);
    EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(0), QStringLiteral("Main (%1)").arg(PART_LABEL_L));

    UIH::DeleteInstance();
    EXPECT_EQ(cProjectUIUtility::GetDefaultRepresentedData(), nullptr) << "the tables outlived the holder";
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(INPUT_CHANNEL), nullptr);
    // Gives back the tables that were cleaned up at the start, for whatever runs later in the same
    // process.
    if (builtBefore)
        cProjectUIUtility::Init();
}

// The scene client is made at its entry; the notices follow its auto-update
// and preview states from then on, starting with the states it holds.
TEST_F(UIManagerHolder, TheSceneClientIsMadeAndItsNoticesFollowItFromItsPresentStates)
{
    // A spy needs an object to watch when it is made, and the proxy does not exist yet. The
    // pointers stay empty until the factory below fills them.
    std::unique_ptr<QSignalSpy> shown;
    std::unique_ptr<QSignalSpy> hidden;
    // The real proxy, watched from the moment it exists.
    UIH::SetHeldObjectFactory(UIH::HELD_NOTIFICATION_POPUP_PROXY, [&](const UIH::sHeldObjectContext &) -> QObject * {
        auto *proxy = new cNotificationPopupProxy;
        // Attached before the proxy is handed over, so that the first notices, sent while the
        // holder is still making its entries, are caught too.
        shown = std::make_unique<QSignalSpy>(proxy, &cNotificationPopupProxy::ShowMessageSignal);
        hidden = std::make_unique<QSignalSpy>(proxy, &cNotificationPopupProxy::HideMessageSignal);
        return proxy;
    });
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient();
    ASSERT_NE(scenes, nullptr) << "no scene client";
    EXPECT_TRUE(holder->OwnsHeldObject(UIH::HELD_SCENE_MANAGER_INTERMEDIATE_CLIENT));
    // This shows that the factory ran. The spies are used through their pointers from here on.
    ASSERT_NE(shown, nullptr);

    // Neither an update nor a preview runs: both notices are taken down.
    EXPECT_EQ(shown->count(), 0);
    // One for each state: the update notice at low priority comes first, then the preview notice
    // at high priority.
    ASSERT_EQ(hidden->count(), 2) << "the client's present states were not read";
    EXPECT_EQ((*hidden)[0][0].value<cNotificationPopupProxy::ePopupPriority>(), cNotificationPopupProxy::LOW_PRIORITY);
    EXPECT_EQ((*hidden)[1][0].value<cNotificationPopupProxy::ePopupPriority>(), cNotificationPopupProxy::HIGH_PRIORITY);

    // The client's own setters are used this time, so the path from the client through the holder
    // to the proxy is tested, where the earlier scene test called the slots itself.
    scenes->SetRemoteSceneUpdateState(cSceneManagerIntermediateClient::SCENE_UPDATE_AUTOMATIC);
    scenes->SetPreviewMode(true);
    ASSERT_EQ(shown->count(), 2);
    EXPECT_EQ((*shown)[0][0].toString(), QStringLiteral("Tracking Changes"));
    EXPECT_EQ((*shown)[0][2].value<sNotificationLookAndFeel>().mIcon, QStringLiteral("UPDATING"));
    EXPECT_EQ((*shown)[1][0].toString(), QStringLiteral("Preview Mode"));
    EXPECT_EQ((*shown)[1][1].value<cNotificationPopupProxy::ePopupPriority>(), cNotificationPopupProxy::HIGH_PRIORITY);
    // Ending the update gives the third hide, again at low priority. The preview is still on, so
    // its notice stays.
    scenes->SetRemoteSceneUpdateState(cSceneManagerIntermediateClient::SCENE_UPDATE_NONE);
    ASSERT_EQ(hidden->count(), 3);
    EXPECT_EQ((*hidden)[2][0].value<cNotificationPopupProxy::ePopupPriority>(), cNotificationPopupProxy::LOW_PRIORITY);

    QPointer<cSceneManagerIntermediateClient> watched = scenes;
    UIH::DeleteInstance();
    EXPECT_TRUE(watched.isNull()) << "the holder left its scene client behind";
}

// Every entry left out for want of a class is named once in the trace,
// when it is skipped first; entries that are made are not named, and a
// rebuilt touch screen names nothing again.
TEST_F(UIManagerHolder, NamesEachEntryItLeavesOutOnceAndNoOther)
{
    // The trace is read from standard output, so the capture must begin before the holder is made,
    // or the entries skipped at the start would be missed.
    testing::internal::CaptureStdout();
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    // Goes over the image cache entries again. The counts below stay at one only if an entry that
    // is skipped a second time is not named again.
    holder->RecreateImageCaches();
    const std::string out = testing::internal::GetCapturedStdout();

    // Counts matches by moving one character past the start of each, and gives 0 when the text
    // does not occur.
    const auto count = [&out](const std::string &line) {
        int found = 0;
        for (size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1))
            ++found;
        return found;
    };
    int leftOut = 0;
    for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
    {
        const UIH::eHeldObject entry = UIH::eHeldObject(which);
        const std::string name = UIH::HeldObjectName(entry);
        // The tab ends the name. Without it, an entry whose name begins another entry's name would
        // be counted for both.
        const int named = count("Not built yet, left out of the user interface: " + name + "\t");
        // An empty slot must have been named once and a filled one not at all, so the trace and
        // the slots are checked against each other for the whole range of entries.
        if (holder->GetHeldObject(entry) == nullptr)
        {
            EXPECT_EQ(named, 1) << name;
            ++leftOut;
        }
        else
        {
            EXPECT_EQ(named, 0) << name;
        }
    }
    // This layer alone has no ganging manager, for one.
    EXPECT_GT(leftOut, 0);
    // Leaving an entry out is to be expected, so the message must not be traced as an error.
    EXPECT_EQ(count("ERROR: Not built yet"), 0);
}
} // namespace

