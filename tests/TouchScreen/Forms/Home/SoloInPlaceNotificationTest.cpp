// The solo-in-place notification against a stand-in of the rack's "DCA
// Levels and Mutes": what the notification popups are told for each SIP
// state while the SIP and surface PAFL numbers match or differ.
#include "TouchScreen/Forms/Home/SoloInPlaceNotification.h"

#include "QVTCommon/Protocol/SoloInPlaceProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include "TouchScreen/Forms/Setup/Audio/RoutingPagesFixture.h"

#include <memory>
#include <vector>

namespace SoloInPlaceNotificationTestDetail
{
namespace P = SoloInPlaceProtocol;

// What the popups were last told at the high priority.
struct sTold
{
    bool mShown = false;
    QString mText;
    eNotificationTaskType mKind = NOTIFICATION_TASK_NONE;
    // Grows on shows and hides alike, so a test can see that the popups were told again even when
    // the text and kind come out the same.
    int mCount = 0;
};
} // namespace SoloInPlaceNotificationTestDetail

// Tests drive the notification through Rack and Surface and read the outcome from mTold, which the
// two lambdas connected in SetUp keep up to date.
class SoloInPlaceNotificationTest : public cRoutingPagesFixture
{
protected:
    void SetUp() override
    {
        cRoutingPagesFixture::SetUp();
        {
            cSyscallPollLocker lock;
            mDCA = std::make_unique<cRackStandIn>(DCALevelsAndMutesProtocol::OBJECT_NAME,
                                                  DCALevelsAndMutesProtocol::NUMBER_OF_PARAMETERS);
        }
        // Both parameters hold a value before the notification exists, so its links have something
        // to bring when they are made.
        mDCA->Set(SoloInPlaceNotificationTestDetail::P::STATE, {0});
        mDCA->Set(SoloInPlaceNotificationTestDetail::P::PAFL_BUS, {0});
        cNotificationPopupProxy *proxy = cUIManagerHolder::Instance()->GetNotificationPopupProxy();
        ASSERT_NE(proxy, nullptr);
        using tPriority = cNotificationPopupProxy::ePopupPriority;
        // The recorder is connected before the notification is made, so whatever that tells while
        // starting is recorded too. With the proxy as context object, Qt does not drop these
        // lambdas when the fixture goes, so mConnections keeps them for TearDown.
        mConnections << QObject::connect(proxy, &cNotificationPopupProxy::ShowMessageSignal, proxy,
                                         [this](QString text, tPriority priority, sNotificationLookAndFeel look) {
                                             if (priority != cNotificationPopupProxy::HIGH_PRIORITY)
                                                 return;
                                             // The new value is built from the old mTold before it
                                             // replaces it, so the count runs on while the other
                                             // fields start afresh.
                                             mTold = {true, text, look.mTask, mTold.mCount + 1};
                                         });
        mConnections << QObject::connect(proxy, &cNotificationPopupProxy::HideMessageSignal, proxy,
                                         [this](tPriority priority, bool) {
                                             // A hide also empties the text and kind, which is why
                                             // the hidden cases below expect "" and
                                             // NOTIFICATION_TASK_NONE.
                                             if (priority == cNotificationPopupProxy::HIGH_PRIORITY)
                                                 mTold = {false, QString(), NOTIFICATION_TASK_NONE, mTold.mCount + 1};
                                         });
        mNotification = std::make_unique<cSoloInPlaceNotification>(FormTestControlData(), nullptr);
        // The synced links bring the rack's values.
        ASSERT_TRUE(Until([&] {
            return mDCA->Links(SoloInPlaceNotificationTestDetail::P::STATE) >= 1 &&
                   mDCA->Links(SoloInPlaceNotificationTestDetail::P::PAFL_BUS) >= 1;
        }));
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        mNotification.reset();
        for (const QMetaObject::Connection &connection : mConnections)
            QObject::disconnect(connection);
        {
            cSyscallPollLocker lock;
            mDCA.reset();
        }
        cRoutingPagesFixture::TearDown();
    }
    // The rack's state and SIP bus and the surface's PAFL number, as they
    // reach the notification.
    void Rack(UBYTE state, UBYTE sipBus)
    {
        namespace P = SoloInPlaceNotificationTestDetail::P;
        // The bus goes first and is waited for, so the state that follows is judged against the
        // new number and not the old one.
        mDCA->Set(P::PAFL_BUS, {sipBus});
        ASSERT_TRUE(Until([&] { return mNotification->GetSIPPAFLNumber() == sipBus; }));
        // Counted after the bus change has arrived, so a notice caused by the bus is not taken for
        // the answer to the state.
        const int told = mTold.mCount;
        mDCA->Set(P::STATE, {state});
        // With the state already there, no change is awaited. Otherwise the value alone is not
        // enough, as the popups may be told after the driver has changed, so the count must grow
        // too. This relies on a hide being told even when the numbers differ.
        if (mNotification->GetStateDriver()->GetIntegerValue() != state)
            ASSERT_TRUE(Until([&] { return mNotification->GetStateDriver()->GetIntegerValue() == state && mTold.mCount > told; }));
    }
    void Surface(UBYTE number)
    {
        // Emitting the holder's own signal plays the surface's part; the wait ends once the
        // notification has taken the number.
        emit cUIManagerHolder::Instance()->SurfacePAFLNumberChanged(number);
        ASSERT_TRUE(Until([&] { return mNotification->GetSurfacePAFLNumber() == number; }));
    }

    std::unique_ptr<cRackStandIn> mDCA;
    std::unique_ptr<cSoloInPlaceNotification> mNotification;
    QList<QMetaObject::Connection> mConnections;
    SoloInPlaceNotificationTestDetail::sTold mTold;
};

TEST_P(SoloInPlaceNotificationTest, TheDriversAreNamedForTheScreenAndTheLooksTellArmedFromActive)
{
    namespace P = SoloInPlaceNotificationTestDetail::P;
    EXPECT_EQ(mNotification->GetStateDriver()->netObjectName(), QString("Pr ") + P::NOTIFICATION_NAME);
    EXPECT_EQ(mNotification->GetSIPPAFLDriver()->netObjectName(), QString("Pr ") + P::NOTIFICATION_SIP_PAFL_NAME);
    EXPECT_EQ(mNotification->GetSurfacePAFLDriver()->netObjectName(),
              QString("Pr ") + P::NOTIFICATION_SURFACE_PAFL_NAME);
    EXPECT_FALSE(mNotification->isVisible());
    EXPECT_EQ(mNotification->GetArmedLook().mTask, NOTIFICATION_TASK_SURFACE_SIP);
    EXPECT_EQ(mNotification->GetActiveLook().mTask, NOTIFICATION_TASK_SURFACE_SIP_CALL);
    // The colour is the same for both looks, so the task is what sets armed and active apart.
    EXPECT_EQ(mNotification->GetArmedLook().mColour, mNotification->GetActiveLook().mColour);
    EXPECT_TRUE(mNotification->GetArmedLook().mTouchable); // not the external screen
    // One way: the notification never writes to the rack.
    Rack(P::SIP_ENABLED, 0);
    EXPECT_TRUE(mDCA->Writes(P::STATE).empty());
}

TEST_P(SoloInPlaceNotificationTest, EachStateShowsItsNoticeOnlyWhileThePAFLNumbersMatch)
{
    namespace P = SoloInPlaceNotificationTestDetail::P;
    struct sCase
    {
        UBYTE mState;
        UBYTE mSIPBus;
        UBYTE mSurface;
        bool mShown;
        const char *mText;
        eNotificationTaskType mKind;
    };
    // The row with 3 and 3 shows that any equal pair counts and not just 0 and 0. In the last two
    // rows 1 differs from 0 and 2 from 5, so the same states stay hidden.
    const sCase cases[] = {
        {P::SIP_ENABLED, 0, 0, true, "SIP Armed", NOTIFICATION_TASK_SURFACE_SIP},
        {P::SIP_ACTIVE, 0, 0, true, "SIP Active", NOTIFICATION_TASK_SURFACE_SIP_CALL},
        {P::SIP_DISABLED, 0, 0, false, "", NOTIFICATION_TASK_NONE},
        {P::SIP_ACTIVE, 3, 3, true, "SIP Active", NOTIFICATION_TASK_SURFACE_SIP_CALL},
        {P::SIP_ENABLED, 1, 0, false, "", NOTIFICATION_TASK_NONE},
        {P::SIP_ACTIVE, 2, 5, false, "", NOTIFICATION_TASK_NONE},
    };
    for (const sCase &c : cases)
    {
        Surface(c.mSurface);
        // Each case starts from a disabled SIP on bus 0, so a notice left by the row before cannot
        // pass for this one's. For the SIP_DISABLED row the second Rack call finds the state in
        // place and returns without waiting.
        Rack(P::SIP_DISABLED, 0);
        Rack(c.mState, c.mSIPBus);
        // A fatal assertion inside Rack ends Rack but not this test, so the state is checked again
        // here before mTold is read.
        ASSERT_TRUE(Until([&] { return mNotification->GetStateDriver()->GetIntegerValue() == c.mState; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(mTold.mShown, c.mShown) << int(c.mState) << " " << int(c.mSIPBus) << " " << int(c.mSurface);
        EXPECT_EQ(mTold.mText, c.mText) << int(c.mState);
        EXPECT_EQ(mTold.mKind, c.mKind) << int(c.mState);
    }
}

TEST_P(SoloInPlaceNotificationTest, ArmedOnAnotherBusShowsWhenTheSurfaceComesToItAndHidesWhenTheNotificationGoes)
{
    namespace P = SoloInPlaceNotificationTestDetail::P;
    Surface(0);
    Rack(P::SIP_ENABLED, 1);
    EXPECT_FALSE(mTold.mShown);
    // No state is sent here: the surface's number going from 0 to 1 is enough to bring up the
    // notice that was held back.
    Surface(1);
    EXPECT_TRUE(mTold.mShown);
    EXPECT_EQ(mTold.mText, "SIP Armed");
    // An unknown state keeps what is shown.
    const int told = mTold.mCount;
    // Set directly and not through Rack, which would wait for the count to grow, the very thing an
    // unknown state must not cause.
    mDCA->Set(P::STATE, {7});
    ASSERT_TRUE(Until([&] { return mNotification->GetStateDriver()->GetIntegerValue() == 7; }));
    EXPECT_EQ(mTold.mCount, told);
    // Destroying the notification while its notice is up must take the notice down, and the
    // recorder is still connected to see it.
    mNotification.reset();
    EXPECT_FALSE(mTold.mShown);
}

// A TEST_P suite runs only when instantiated; the single value makes each test run once.
INSTANTIATE_TEST_SUITE_P(Factors, SoloInPlaceNotificationTest, testing::Values(1.0));
