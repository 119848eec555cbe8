// An I/O port's node on a running core, fed by the real option-card manager
// (card ids from stand-ins of the units' discovery objects) and by a
// stand-in of the port's link status object under its real name: the card
// decides the port's title, its link line and the boxes behind it; the
// Ostrena card's mode switch renames or hides the link; a hub behind a
// Pellorn-mode card shows in the subtitle.
#include "TouchScreen/Forms/Home/IOPortSystemNode.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"
#include "QVTCommon/TouchScreen/OptionCards/TouchScreenStrondStatusManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "Support/CoreHarness.h"
#include "TouchScreen/Core/TouchScreenTypes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <vector>

namespace IOPortSystemNodeTestDetail
{
namespace H = HomeScreenStatusProtocol;
using S = cStatus;

// These ids go into the third byte of the rack's discovery message in FitCard. The tests pair each
// one with the option-card type whose name the port should then show.
constexpr UBYTE ZORVANE_CARD_ID = 17;
constexpr UBYTE OSTRENA_CARD_ID = 25;
constexpr UBYTE PX_LINK_CARD_ID = 27;
constexpr UBYTE MADI_CARD_ID = 4;

// The names come in list order, so a test can look for one line or compare the whole list and so
// catch extra lines too.
QStringList Lines(const cSystemNode &node)
{
    QStringList texts;
    for (const cStatus *status : node.GetStatuses()->toList())
        texts << status->GetName();
    return texts;
}

// Each entry is a first box with the box cascaded behind it.
int Pairs(const cSystemNode &node)
{
    int pairs = 0;
    for (const cSystemNode *child : node.GetChildren()->toList())
        if (child->GetChainedChild() != nullptr)
            ++pairs;
    return pairs;
}

// The node is not built in SetUp. SetUp only prepares what it looks up or is handed; MakePort
// creates it once those objects are linked, and FitCard and LinkReports then play the units' part.
class IOPortSystemNodeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The mode switch reaches its slot by a queued call of its own type.
        RegisterTouchScreenTypesOnce();
        // The factory hands back an empty pointer, so no socket switch driver is made while these
        // tests run.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        char linkName[128];
        std::snprintf(linkName, sizeof linkName, OptionCardProtocol::ZORVANE_STATUS_NAME_FORMAT, "", 1);
        // The core is already running, since mCore is built before SetUp, so the net objects are
        // created and named under the poll lock.
        cSyscallPollLocker lock;
        mRackCards = std::make_unique<cListener>(OptionCardProtocol::RACK_DISCOVERY_NAME, 1);
        mSurfaceCards = std::make_unique<cListener>(OptionCardProtocol::SURFACE_DISCOVERY_NAME, 1);
        mLink = std::make_unique<cListener>(linkName, 8);
        mCards = MakeNetObject<cUIOptionCardManager>();
        // The holder gets a plain pointer while mCards keeps the ownership. TearDown therefore has
        // to take the pointer out of the holder before it releases the manager.
        cUIManagerHolder::Instance()->SetOptionCardManager(mCards.get());
        mBoxes = MakeNetObject<cTouchScreenStrondStatusManager>(cStrondStatusManager::LOCATION_VODAZUV_PORT_1,
                                                                "TouchScreen Test Port Strond Status Manager");
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mNode.reset();
            cUIManagerHolder::Instance()->SetOptionCardManager(nullptr);
            mCards.reset();
            mBoxes.reset();
            mLink.reset();
            mRackCards.reset();
            mSurfaceCards.reset();
        }
        // Objects given up with deleteLater() are not deleted by an ordinary processEvents() here,
        // so their events are sent by name. Otherwise they would live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The factory is static and would outlast the test, so an empty one replaces it.
        cSocketSwitchDriver::SetFactory({});
    }
    // The links of the managers are settled before the node is built on them. A failed ASSERT
    // returns from this helper only, which is why the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void MakePort()
    {
        ASSERT_TRUE(Settle());
        cSyscallPollLocker lock;
        mNode = std::make_unique<cIOPortSystemNode>(0, "Home Screen Test IO Port Status", mBoxes.get(), nullptr);
    }
    // Links made, messages delivered and the queued changes run.
    static bool Settle()
    {
        // The core's ticks and Qt's event queue feed each other, so both are driven in each round
        // until the system builder has no links left to make. The passes after the wait run
        // whether or not it succeeded; the caller learns the outcome from the result.
        const bool settled = cCoreRunner::WaitFor(
            []
            {
                cCoreRunner::Tick();
                QCoreApplication::processEvents();
                return !gSystemBuilder->IsBusy();
            });
        cCoreRunner::Settle();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return settled;
    }
    // The rack's discovery object names the card in port 1.
    void FitCard(UBYTE cardId)
    {
        {
            // The lock covers only the publishing and is released at the end of the inner block,
            // before Settle drives the core.
            cSyscallPollLocker lock;
            cJTNetMessage message(3);
            message.SetLength(3);
            // SetDataBufferUBYTE takes the value first and the position second. FitCard(17) thus
            // sends the bytes 1, 1, 17.
            message.SetDataBufferUBYTE(1, 0);
            message.SetDataBufferUBYTE(0, 1);
            message.SetDataBufferUBYTE(cardId, 2);
            mRackCards->Publish(OptionCardProtocol::P_CARD_IDS, message);
        }
        ASSERT_TRUE(Settle());
    }
    // Publishes one byte under the given parameter, as the port's link status object would:
    // LinkReports(H::SOURCE_OSTRENA_MODE, 3) sends the single byte 3. The queued changes have run
    // by the time it returns.
    void LinkReports(UWORD parameter, UBYTE value)
    {
        {
            cSyscallPollLocker lock;
            cJTNetMessage message(1);
            message.SetLength(1);
            message.SetDataBufferUBYTE(value, 0);
            mLink->Publish(parameter, message);
        }
        ASSERT_TRUE(Settle());
    }
    static QString CardName(eOptionCardType type) { return cOptionCard::GetOptionCardName(type, 0); }

    // Declared first, so the core exists before the other members and is destroyed after them.
    cCoreRunner mCore;
    std::unique_ptr<cListener> mRackCards, mSurfaceCards, mLink;
    tNetObjectPtr<cUIOptionCardManager> mCards;
    tNetObjectPtr<cTouchScreenStrondStatusManager> mBoxes;
    std::unique_ptr<cIOPortSystemNode> mNode;
};

TEST_F(IOPortSystemNodeTest, TheCardDecidesTheTitleTheLinkLineAndTheBoxesBehindThePort)
{
    ASSERT_NO_FATAL_FAILURE(MakePort());
    EXPECT_FALSE(mNode->visible());
    // The qualified call reads the base class's name even if the node's own class overrides
    // GetName.
    EXPECT_EQ(mNode->cSystemNode::GetName(), QStringLiteral("I/O Port 1"));
    EXPECT_EQ(mNode->GetSubtitle(), QStringLiteral("No I/O Port Card Fitted"));
    mNode->SetEditorOffline(false);

    struct sCase
    {
        UBYTE mCardId;
        eOptionCardType mType;
        bool mLinkListed;
    };
    // The boxes hang once however often the card changes; a card without
    // a link leaves what the link card made.
    const sCase cases[] = {{ZORVANE_CARD_ID, OPTION_CARD_ZORVANE, true},
                           {PX_LINK_CARD_ID, OPTION_CARD_PX_LINK, true},
                           {ZORVANE_CARD_ID, OPTION_CARD_ZORVANE, true},
                           {MADI_CARD_ID, OPTION_CARD_MADI, true}};
    for (const sCase &c : cases)
    {
        // The cast makes the trace show the id as a number; a byte would be printed as a
        // character.
        SCOPED_TRACE(int(c.mCardId));
        ASSERT_NO_FATAL_FAILURE(FitCard(c.mCardId));
        EXPECT_TRUE(mNode->visible());
        EXPECT_EQ(mNode->GetSubtitle(), CardName(c.mType));
        EXPECT_EQ(Lines(*mNode).contains("Zorvane"), c.mLinkListed);
        // Four entries, each with a box cascaded behind it. Since the number of children is four
        // as well, none is without its pair and the earlier card changes have added no second set.
        EXPECT_EQ(Pairs(*mNode), 4);
        EXPECT_EQ(mNode->GetChildren()->count(), 4);
    }

    // One set of links: each report is one status change, the first silent.
    ASSERT_NO_FATAL_FAILURE(LinkReports(H::SOURCE_FIRST, 1));
    // The 1 before it was the first report and posted nothing, so the one message counted below
    // comes from this change from 1 to 0. A link made twice during the four card changes could
    // show up here as a second message.
    ASSERT_NO_FATAL_FAILURE(LinkReports(H::SOURCE_FIRST, 0));
    EXPECT_EQ(mNode->GetLinkStatus()->GetStatusA(), S::DEVICE_ERROR);
    ASSERT_EQ(mNode->GetMessages()->count(), 1);
    EXPECT_EQ(mNode->GetMessages()->toList().value(0)->GetName(), QStringLiteral("Zorvane A down"));
    // Side B has its own report and its own status; the error on side A does not carry over to it.
    ASSERT_NO_FATAL_FAILURE(LinkReports(H::SOURCE_SECOND, 1));
    EXPECT_EQ(mNode->GetLinkStatus()->GetStatusB(), S::DEVICE_OK);
}

TEST_F(IOPortSystemNodeTest, AnOstrenaCardsModeSwitchRenamesOrHidesTheLink)
{
    ASSERT_NO_FATAL_FAILURE(MakePort());
    mNode->SetEditorOffline(false);
    ASSERT_NO_FATAL_FAILURE(FitCard(OSTRENA_CARD_ID));
    ASSERT_TRUE(Lines(*mNode).contains("Zorvane"));
    struct sCase
    {
        UBYTE mMode;
        const char *mLine;
        const char *mDescription;
    };
    // The rows build on each other. Modes 3 and 7 hide the link, mode 2 brings it back as
    // "Ostrena", 3 hides it again while it bears that name, and 1 restores "Zorvane".
    const sCase cases[] = {{3, nullptr, "Ostrena convert"},
                           {7, nullptr, "Ostrena convert"},
                           {2, "Ostrena", ""},
                           {3, nullptr, "Ostrena convert"},
                           {1, "Zorvane", ""}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mMode));
        ASSERT_NO_FATAL_FAILURE(LinkReports(H::SOURCE_OSTRENA_MODE, c.mMode));
        EXPECT_EQ(mNode->GetDescription(), QString::fromLatin1(c.mDescription));
        // A hidden link is looked for under the name it has now, since an earlier row may have
        // renamed it. A search for a fixed "Zorvane" would pass after mode 2 without proving
        // anything.
        if (c.mLine == nullptr)
            EXPECT_FALSE(Lines(*mNode).contains(mNode->GetLinkStatus()->GetName()));
        else
            EXPECT_EQ(Lines(*mNode), QStringList{c.mLine});
    }
}

TEST_F(IOPortSystemNodeTest, AHubBehindAPellornModeCardShowsInTheSubtitle)
{
    namespace B = StrondLinkProtocol::BoxStatus;
    ASSERT_NO_FATAL_FAILURE(MakePort());
    ASSERT_NO_FATAL_FAILURE(FitCard(ZORVANE_CARD_ID));
    const QString card = CardName(OPTION_CARD_ZORVANE);
    // Reports a box at the first hub position, straight to the mirror's handle. The position is
    // the offset from PARAMETER_BASE, and the message always has the full status length with unset
    // bytes at zero. The ASSERTs leave only the lambda, so its call is wrapped as well.
    const auto hub = [this](UBYTE product)
    {
        std::vector<UBYTE> status(cStrondStatusManager::STATUS_MESSAGE_LENGTH, 0);
        status[B::PRESENT] = 1;
        status[B::BOARD_ID] = 1;
        status[B::PRODUCT_TYPE] = product;
        ASSERT_TRUE(cCoreRunner::Post(mBoxes->GetHandle(),
                                      UWORD(PARAMETER_BASE + cTouchScreenStrondStatusManager::FIRST_HUB_POSITION),
                                      status));
        ASSERT_TRUE(Settle());
    };
    struct sCase
    {
        const char *mWhat;
        UBYTE mHubLinkMode;
        int mProduct; // -1: no box behind the port
        QString mSubtitle;
    };
    // The order matters: no report can be sent for "nothing behind", so that row has to come
    // before the first hub. The hub of the second row is still there in the third, where the other
    // link mode alone takes the suffix away.
    const sCase cases[] = {{"Pellorn mode, nothing behind", 2, -1, card},
                           {"Pellorn mode, a hub", 2, PRODUCT_PX40, card + " : PX Hub"},
                           {"another mode, a hub", 1, PRODUCT_PX40, card},
                           {"Pellorn mode, the WK3612", 2, PRODUCT_WK3612, card + " : WK3612"}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        if (c.mProduct >= 0)
            ASSERT_NO_FATAL_FAILURE(hub(UBYTE(c.mProduct)));
        // The mode is reported after the box. In the last row the box therefore becomes a WK3612
        // while mode 1 still holds, and the change to mode 2 must pick up the new product.
        ASSERT_NO_FATAL_FAILURE(LinkReports(H::SOURCE_HUB_LINK_MODE, c.mHubLinkMode));
        EXPECT_EQ(mNode->GetSubtitle(), c.mSubtitle);
    }
}

TEST_F(IOPortSystemNodeTest, APortThatTurnsFromAZorvaneToAnOstrenaCardFollowsTheModeSwitch)
{
    ASSERT_NO_FATAL_FAILURE(MakePort());
    mNode->SetEditorOffline(false);
    ASSERT_NO_FATAL_FAILURE(FitCard(ZORVANE_CARD_ID));
    ASSERT_NO_FATAL_FAILURE(FitCard(OSTRENA_CARD_ID));
    // The node met a Zorvane card first, so the mode switch can only be followed if its link was
    // made on the later change to the Ostrena card.
    ASSERT_NO_FATAL_FAILURE(LinkReports(H::SOURCE_OSTRENA_MODE, 3));
    EXPECT_EQ(mNode->GetDescription(), QStringLiteral("Ostrena convert"));
    ASSERT_NO_FATAL_FAILURE(LinkReports(H::SOURCE_OSTRENA_MODE, 2));
    EXPECT_EQ(Lines(*mNode), QStringList{"Ostrena"});
    // Back to a Zorvane card and on to an Ostrena card again: the mode
    // switch stays linked once.
    ASSERT_NO_FATAL_FAILURE(FitCard(ZORVANE_CARD_ID));
    ASSERT_NO_FATAL_FAILURE(FitCard(OSTRENA_CARD_ID));
    cSyscallPollLocker lock;
    EXPECT_EQ(mLink->GetNumberOfInformListItems(H::SOURCE_OSTRENA_MODE), 1);
}
} // namespace IOPortSystemNodeTestDetail
