// The option-card slots against a running core: stand-ins for the rack's
// and the surface's card discovery objects report card ids through the
// real sync links, stand-ins for the status objects the units make for
// their ZEL, Zorvane and Dante cards answer the models' links, and the
// manager makes the card models, sizes the slots' sockets and refreshes
// them on a transmit-format change.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/TouchScreen/OptionCards/PortBPlusDanteOptionCard.h"
#include "QVTCommon/TouchScreen/OptionCards/ZELOptionCard.h"
#include "QVTCommon/TouchScreen/OptionCards/ZorvaneOptionCard.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/ZorvaneDriver.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// Polls the GUI thread's events until the condition holds.
bool CardsEventually(const std::function<bool()> &condition)
{
    return WaitFor([&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

class UIOptionCardManager : public testing::Test
{
protected:
    void SetUp() override
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        cSyscallPollLocker lock;
        mRack.reset(new cListener(OptionCardProtocol::RACK_DISCOVERY_NAME, 1));
        mSurface.reset(new cListener(OptionCardProtocol::SURFACE_DISCOVERY_NAME, 1));
        mManager.reset(new cUIOptionCardManager);
        mDiscovered.reset(new QSignalSpy(mManager.get(), &cUIOptionCardManager::PortBCardIDDiscovered));
    }
    void TearDown() override
    {
        cUIManagerHolder::Instance()->SetOptionCardManager(nullptr);
        mDiscovered.reset();
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mRack.reset();
            mSurface.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            cSyscallPollLocker lock;
            mStatuses.clear();
        }
        mCore.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    // A stand-in of the object a unit makes for the card in `slot` (from 0),
    // named by its port (slot + 1), as the unit makes it with the card.
    cProbe *Status(const char *format, int slot, UWORD parameters)
    {
        char name[OBJECT_PATH_SIZE];
        std::snprintf(name, sizeof name, format, slot + 1);
        cSyscallPollLocker lock;
        mStatuses.push_back(std::make_unique<cProbe>(name, parameters));
        return mStatuses.back().get();
    }
    cProbe *ZELStatus(int slot)
    {
        return Status(OptionCardProtocol::ZEL_STATUS_NAME, slot, OptionCardProtocol::ZEL_STATUS_PARAMETERS);
    }
    cProbe *ZorvaneStatus(int slot)
    {
        return Status(OptionCardProtocol::ZORVANE_STATUS_NAME, slot, cZorvaneDriver::STATUS_NUMBER_OF_PARAMETERS);
    }
    cProbe *DanteCard(int slot)
    {
        return Status(OptionCardProtocol::DANTE_CARD_NAME, slot, OptionCardProtocol::DANTE_CARD_PARAMETERS);
    }
    // Every link the models asked for found both its objects: the builder
    // waits on, busy, while one of them is missing.
    static bool LinksMade()
    {
        return cCoreRunner::WaitFor(
            [] { return SyscallGetNumberOfMessagesInBuffer() == 0 && !gSystemBuilder->IsBusy(); });
    }
    // A report from a discovery object to its listeners.
    void Report(cListener *unit, const std::vector<UBYTE> &payload)
    {
        {
            cSyscallPollLocker lock;
            cJTNetMessage message(UWORD(payload.size()));
            message.SetLength(UWORD(payload.size()));
            for (size_t n = 0; n < payload.size(); ++n)
                message.SetDataBufferUBYTE(payload[n], int(n));
            unit->Publish(0x1000, message);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    bool Registered(const char *name) const
    {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name) != nullptr;
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cListener> mRack;
    std::unique_ptr<cListener> mSurface;
    tNetObjectPtr<cUIOptionCardManager> mManager;
    std::unique_ptr<QSignalSpy> mDiscovered;
    std::vector<std::unique_ptr<cProbe>> mStatuses;
};
} // namespace

TEST_F(UIOptionCardManager, ReportsFromRackAndSurfaceMakeTheCardsOfTheirIds)
{
    DanteCard(0);
    ZELStatus(2);
    ZorvaneStatus(4);
    ASSERT_TRUE(cCoreRunner::Settle());
    Report(mRack.get(), {2, 0, 32, 2, 3});
    Report(mSurface.get(), {1, 4, 17});
    ASSERT_TRUE(CardsEventually([&] { return mDiscovered->count() == 3; }));

    cOptionCard *dante = mManager->GetOptionCard(0);
    ASSERT_NE(qobject_cast<cPortBPlusDanteOptionCard *>(dante), nullptr);
    EXPECT_EQ(dante->GetType(), OPTION_CARD_DANTE_128);
    EXPECT_EQ(dante->GetOptionCardName(), "Dante 128x128");
    EXPECT_STREQ(dante->GetName(), "Dante Option Card, Port 1");
    EXPECT_TRUE(Registered("Dante Option Card, Port 1"));
    EXPECT_EQ(mManager->GetOptionCardID(0), 32);

    EXPECT_NE(mManager->GetZELOptionCard(2), nullptr);
    EXPECT_TRUE(Registered("ZEL Option Card, Port 3"));
    EXPECT_EQ(mManager->GetOptionCardType(4), OPTION_CARD_ZORVANE);
    EXPECT_TRUE(Registered("Zorvane Option Card, Port 5"));
    EXPECT_EQ(mManager->GetOptionCard(1), nullptr) << "no id arrived for slot 1";
    EXPECT_EQ(mManager->GetOptionCardType(1), OPTION_CARD_NONE);
    EXPECT_EQ(mDiscovered->at(0).at(0).value<UBYTE>(), 0);
    EXPECT_TRUE(LinksMade());
}

TEST_F(UIOptionCardManager, BadReportsChangeNothingAndAreTraced)
{
    cTraceCollector traces;
    ASSERT_TRUE(cCoreRunner::Settle());
    Report(mRack.get(), {0});
    Report(mRack.get(), {1, 5, 32});
    // Claims three pairs, carries one and a half: only the whole pair is read.
    Report(mRack.get(), {3, 1, 28, 2});
    ASSERT_TRUE(CardsEventually([&] { return mDiscovered->count() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(mDiscovered->count(), 1);
    EXPECT_EQ(traces.Count("Port out of range"), 1);
    EXPECT_EQ(mManager->GetOptionCardType(1), OPTION_CARD_AES_XLR_10_OUT);
    EXPECT_EQ(mManager->GetOptionCard(0), nullptr);
    EXPECT_EQ(mManager->GetOptionCard(2), nullptr);
    EXPECT_EQ(mManager->GetOptionCard(5), nullptr);
    EXPECT_EQ(mManager->GetOptionCardID(5), 0);

    EXPECT_EQ(mManager->GetZELOptionCard(1), nullptr);
    EXPECT_EQ(traces.Count("Option card is not ZEL"), 1);
}

TEST_F(UIOptionCardManager, ASecondIdReplacesTheCardAndTheSameIdKeepsIt)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    mManager->OptionCardIDReceived(1, 11);
    QPointer<cOptionCard> first = mManager->GetOptionCard(1);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->GetType(), OPTION_CARD_DANTE);

    mManager->OptionCardIDReceived(1, 11);
    EXPECT_EQ(mManager->GetOptionCard(1), first.data()) << "the same id keeps its model";

    // A plain card again: the same name, so the old model must have given
    // it up, and it stays valid until the event loop moves on.
    mManager->OptionCardIDReceived(1, 28);
    cOptionCard *second = mManager->GetOptionCard(1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(second->GetType(), OPTION_CARD_AES_XLR_10_OUT);
    EXPECT_TRUE(second->IsRegistered()) << "the new model was refused its name";
    EXPECT_FALSE(first.isNull());
    EXPECT_FALSE(first->IsRegistered());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(mDiscovered->count(), 3);
}

TEST_F(UIOptionCardManager, CardsSizeTheSlotSocketsExceptThePXLinkCard)
{
    cSocketManager sockets{sUnitSocketCounts{}};
    cUIManagerHolder::Instance()->SetSocketManager(&sockets);
    struct sRow
    {
        UBYTE mSlot;
        UBYTE mCardId;
        int mInputs;
        int mOutputs;
        bool mAES;
    };
    const sRow rows[] = {{0, 29, 2, 8, true}, {1, 32, 128, 128, false}, {3, 34, 64, 64, false}, {4, 2, 64, 64, false}};
    DanteCard(1);
    DanteCard(3);
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(int(row.mCardId));
        mManager->OptionCardIDReceived(row.mSlot, row.mCardId);
        const cSocket::eSocketLocation location = cSocket::IOPortToLocation(row.mSlot);
        int inputs = 0;
        for (cSocket *socket : sockets.GetInputSockets(location))
            inputs += socket->Exists() ? 1 : 0;
        int outputs = 0;
        for (cSocket *socket : sockets.GetOutputSockets(location))
            outputs += socket->Exists() ? 1 : 0;
        EXPECT_EQ(inputs, row.mInputs);
        EXPECT_EQ(outputs, row.mOutputs);
    }
    // The PX link card's slot belongs to the remote I/O boxes: its sockets
    // keep their size.
    const cSocket::eSocketLocation port3 = cSocket::IOPortToLocation(2);
    std::vector<bool> before;
    for (cSocket *socket : sockets.GetInputSockets(port3))
        before.push_back(socket->Exists());
    mManager->OptionCardIDReceived(2, 27);
    EXPECT_EQ(mManager->GetOptionCardType(2), OPTION_CARD_PX_LINK);
    EXPECT_TRUE(mManager->GetOptionCard(2)->IsStrond());
    std::vector<bool> after;
    for (cSocket *socket : sockets.GetInputSockets(port3))
        after.push_back(socket->Exists());
    EXPECT_EQ(after, before);
    EXPECT_TRUE(LinksMade());
    cUIManagerHolder::Instance()->SetSocketManager(nullptr);
}

TEST_F(UIOptionCardManager, ATransmitFormatChangeRefreshesTheSlotSockets)
{
    cSocketManager sockets{sUnitSocketCounts{}};
    cSocketProxyManager proxies(&sockets, ZORVANE_NOT_CONNECTED);
    cUIManagerHolder::Instance()->SetSocketManager(&sockets);
    cUIManagerHolder::Instance()->SetSocketProxyManager(&proxies);
    cProbe *status = ZorvaneStatus(3);
    ASSERT_TRUE(cCoreRunner::Settle());
    mManager->OptionCardIDReceived(3, 17);
    auto *card = qobject_cast<cZorvaneOptionCard *>(mManager->GetOptionCard(3));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(LinksMade());
    EXPECT_FALSE(card->IsStrond());

    const cSocket::eSocketLocation location = cSocket::IOPortToLocation(3);
    cSocketProxy *proxy = proxies.GetInputSockets(location)->At(0);
    ASSERT_NE(proxy, nullptr);
    QSignalSpy strond(proxy, &cSocketProxy::IsStrondSocketChanged);
    bool asked = false;
    mManager->SetExpanderResync([&asked](UBYTE) {
        asked = true;
        return false;
    });

    // The card status object's format reaches the model over its link.
    status->ChangeByte(OptionCardProtocol::ZORVANE_STATUS_P_TX_FORMAT, 2);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(CardsEventually([&] { return strond.count() >= 1; }));
    EXPECT_TRUE(card->IsStrond());
    EXPECT_TRUE(asked) << "a link card with boxes asks the remote I/O status first";
    EXPECT_TRUE(proxy->Exists());
    // An equal format changes nothing.
    const int seen = strond.count();
    status->ChangeByte(OptionCardProtocol::ZORVANE_STATUS_P_TX_FORMAT, 2);
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(strond.count(), seen);

    // A status manager that re-synchronised its boxes leaves the sockets.
    mManager->SetExpanderResync([](UBYTE) { return true; });
    mManager->ZorvaneOptionCardTxFormatChanged(3);
    EXPECT_EQ(strond.count(), seen);
    cUIManagerHolder::Instance()->SetSocketProxyManager(nullptr);
    cUIManagerHolder::Instance()->SetSocketManager(nullptr);
}
