// The ZEL card model's mode from the status object's pair and back, and
// the Dante card model's version text, on a running core.
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/TouchScreen/OptionCards/PortBPlusDanteOptionCard.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/TouchScreen/OptionCards/ZELOptionCard.h"
#include "QVTCommon/TouchScreen/OptionCards/ZorvaneOptionCard.h"
#include "QVTCommon/ZorvaneDriver.h"
#include "Support/WaitLimits.h"
#include "Support/CoreHarness.h"
#include "Support/SharedCaptionsTranslator.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CardModelsTestDetail
{
// A listener of a model's parameter (0x1000 + n) and the model.
struct sLinkedModel
{
    std::unique_ptr<cListener> mListener;
    // Taking the messages also empties the listener, so each call returns the payloads since the
    // last one, oldest first, and an empty list means that nothing was told in between.
    std::vector<std::vector<UBYTE>> Heard()
    {
        std::vector<std::vector<UBYTE>> heard;
        for (const sReceived &r : mListener->Take())
            heard.push_back(r.mPayload);
        return heard;
    }
};

// A card's status object as the card's driver makes it, late.
class cStatusStandIn : public cProbe
{
public:
    using cProbe::cProbe;
    // Sends the bytes as a change of one parameter to the objects linked to it. A link has to be
    // in place first, because a value told earlier reaches nobody.
    void Tell(UWORD method, const std::vector<UBYTE> &bytes)
    {
        cJTNetMessage change = ChangeMessage(method, UWORD(bytes.size()), 0xFFFF, 0xFFFF);
        for (size_t i = 0; i < bytes.size(); ++i)
            change.SetDataBufferUBYTE(bytes[i], int(i));
        // The list of linked objects is shared with the dispatch thread, so it must not change
        // while the message goes out.
        cSyscallPollLocker lock;
        InformOtherObjects(change);
    }
};

// One action tick with the messages it brings handled. The builder stays
// busy while a link's object is missing, so this does not wait for it to
// go idle as cCoreRunner::Tick does.
void TickWhileLinksWait()
{
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
    // Waits for the message buffer to empty and ignores a timeout, as the callers repeat the tick
    // or check a condition of their own.
    cCoreRunner::WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; });
}

// Each round runs this thread's Qt events before and after a tick, so that work queued by either
// side is done before the condition is tested. It must not be called with the poll lock held,
// since the dispatch thread has to handle the tick; a condition may take the lock itself.
bool Until(const std::function<bool()> &done)
{
    return cCoreRunner::WaitFor(
        [&] {
            QCoreApplication::processEvents();
            TickWhileLinksWait();
            QCoreApplication::processEvents();
            return done();
        },
        WaitLimits::ConditionMs());
}
} // namespace CardModelsTestDetail

using namespace CardModelsTestDetail;

TEST(CardModels, AZELModelFollowsThePairAndKeepsTheModeForAPairTheTableLacks)
{
    cCoreRunner core;
    tNetObjectPtr<cZELOptionCard> card;
    sLinkedModel mode;
    {
        cSyscallPollLocker lock;
        card = MakeNetObject<cZELOptionCard>(3, 0, "ZEL Model Test");
        mode.mListener = std::make_unique<cListener>("ZEL Mode Listener", 1);
        // Once linked, the listener is told the current mode and then each change, so what it
        // hears shows what the model tells others.
        RequestParameterLink("ZEL Model Test", cZELOptionCard::P_MODE, "ZEL Mode Listener", 0x1000, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mode.Heard(), (std::vector<std::vector<UBYTE>>{{2}})) << "a new model is in mode 2";
    // The numbers in the mode names start at 1 and the modes at 0, so mode 2 is the row that
    // begins with "3-".
    EXPECT_EQ(card->GetCurrentModeInfo().mName, "3- Redundancy Off: In1-32 Link1, 33-64 Link2");
    {
        // A copy of the row as it stands: the getters translate nothing.
        const cMarkingTranslator marks({{"I/O Port Card Status", "<%1>"}, {"Zel Mode Names", "<%1>"}});
        EXPECT_EQ(card->GetCurrentModeInfo().mName, "3- Redundancy Off: In1-32 Link1, 33-64 Link2");
        EXPECT_EQ(card->GetModeInfo(ZEL_MODE_REDUNDANT).mDescription,
                  cZELOptionCard::ModeTableEntry(ZEL_MODE_REDUNDANT).mDescription);
    }

    QSignalSpy changed(card.get(), &cZELOptionCard::ModeChanged);
    // The pair arrives as two messages and the mode is worked out after each. Redundancy 0 leaves
    // mode 2 and tells it again; routing 0 then gives mode 1. That is why two values are heard and
    // two signals counted.
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cZELOptionCard::P_ENABLE_REDUNDANT, {0}));
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cZELOptionCard::P_INPUT_ROUTING_MODE, {0}));
    EXPECT_EQ(card->GetMode(), ZEL_MODE_LINK1_INPUTS);
    EXPECT_EQ(mode.Heard(), (std::vector<std::vector<UBYTE>>{{2}, {1}})) << "once per message";
    EXPECT_EQ(changed.count(), 2);

    // With routing still 0 this gives the redundant mode. Routing 1 then makes a pair that the
    // table lacks, so the mode stays and nothing is told, which leaves a single {0} heard for the
    // two messages.
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cZELOptionCard::P_ENABLE_REDUNDANT, {1}));
    EXPECT_EQ(card->GetMode(), ZEL_MODE_REDUNDANT);
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cZELOptionCard::P_INPUT_ROUTING_MODE, {1}));
    EXPECT_EQ(card->GetMode(), ZEL_MODE_REDUNDANT) << "redundancy with routing 1 is no mode";
    EXPECT_EQ(mode.Heard(), (std::vector<std::vector<UBYTE>>{{0}}));

    cTraceCollector traces;
    // A mode outside the table is traced and leaves the current one in place.
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cZELOptionCard::P_MODE, {7}));
    EXPECT_EQ(traces.Count("ZEL card mode 7 refused"), 1);
    EXPECT_EQ(card->GetMode(), ZEL_MODE_REDUNDANT);
    EXPECT_EQ(card->GetModeInfo(eZELMode(7)).meMode, ZEL_MODE_REDUNDANT) << "the current mode's entry";

    // The way back from mode to pair: mode 2 sets redundancy off and routing to split, replacing
    // the pair that matched no mode.
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cZELOptionCard::P_MODE, {2}));
    EXPECT_FALSE(card->GetEnableRedundant());
    EXPECT_EQ(card->GetInputRoutingMode(), ZEL_INPUTS_SPLIT_OVER_LINKS);
    EXPECT_TRUE(mode.Heard().empty()) << "a mode set elsewhere is not told again";
    // Held to the end of the test, so the model and its listener go without the dispatch thread
    // running in between.
    cSyscallPollLocker lock;
    card.reset();
    mode.mListener.reset();
}

TEST(CardModels, ADanteModelShowsTheUnitsVersion)
{
    cCoreRunner core;
    tNetObjectPtr<cPortBPlusDanteOptionCard> card;
    {
        cSyscallPollLocker lock;
        card = MakeNetObject<cPortBPlusDanteOptionCard>(OPTION_CARD_DANTE_128, 36, 1, "Dante Model Test");
    }
    EXPECT_EQ(card->GetOptionCardName(), "Dante 128x128 V3");
    QSignalSpy versions(card.get(), &cOptionCard::VersionChanged);
    // The text ends at the NUL, so the x after it must not show up in the version.
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cPortBPlusDanteOptionCard::P_VERSION,
                                  {'U', 'F', ' ', 'V', '1', '.', '7', 0, 'x'}));
    // The wait runs this thread's Qt events itself, as a signal queued to this thread would
    // otherwise not be delivered.
    EXPECT_TRUE(WaitFor([&] {
        QCoreApplication::processEvents();
        return versions.count() == 1;
    }));
    EXPECT_EQ(card->GetVersionString(), "UF V1.7");
    cSyscallPollLocker lock;
    card.reset();
}

// The slot table reports a card before the card's driver makes its status
// object: each model's links wait for that object and its values arrive.
TEST(CardModels, AModelMadeBeforeItsCardsStatusObjectHearsItOnceTheObjectComes)
{
    using namespace OptionCardProtocol;
    cCoreRunner core;
    tNetObjectPtr<cZELOptionCard> zel;
    tNetObjectPtr<cZorvaneOptionCard> zorvane;
    tNetObjectPtr<cPortBPlusDanteOptionCard> dante;
    {
        cSyscallPollLocker lock;
        zel = MakeNetObject<cZELOptionCard>(3, 0, "Late ZEL Model");
        zorvane = MakeNetObject<cZorvaneOptionCard>(OPTION_CARD_ZORVANE, 7, 1, "Late Zorvane Model");
        dante = MakeNetObject<cPortBPlusDanteOptionCard>(OPTION_CARD_DANTE_128, 36, 2, "Late Dante Model");
        // Asks for the links to the status objects while none of these exists yet, which is the
        // order under test.
        zel->CreateStaticAssignments("");
        zorvane->CreateStaticAssignments("");
        dante->CreateStaticAssignments("");
    }
    // The builder has looked for the status objects and found none.
    for (int round = 0; round < 3; ++round)
        TickWhileLinksWait();
    // The values start out different from those told later, so an arrival cannot be mistaken for a
    // default.
    ASSERT_FALSE(zel->GetEnableRedundant());
    ASSERT_FALSE(zorvane->IsStrond());

    // The status names count from 1 and the models from 0: the model made with index 0 links to
    // status number 1, index 1 to number 2 and index 2 to number 3.
    const struct
    {
        const char *mName;
        std::string mStatus;
        UWORD mParameters;
        UWORD mParameter;
        std::vector<UBYTE> mValue;
        // Reads the model itself, so it turns true when the value has come through the link and
        // been stored.
        std::function<bool()> mArrived;
    } cases[] = {
        {"ZEL", QString::asprintf(ZEL_STATUS_NAME, 1).toStdString(), ZEL_STATUS_PARAMETERS, ZEL_STATUS_P_REDUNDANCY,
         {1},
         [&] { return zel->GetEnableRedundant(); }},
        {"Zorvane", QString::asprintf(ZORVANE_STATUS_NAME_FORMAT, "", 2).toStdString(),
         cZorvaneDriver::STATUS_NUMBER_OF_PARAMETERS, ZORVANE_STATUS_P_TX_FORMAT, {UBYTE(ZORVANE_TX_FORMAT_STROND)},
         [&] { return zorvane->IsStrond(); }},
        {"Dante", QString::asprintf(DANTE_CARD_NAME, 3).toStdString(), DANTE_CARD_PARAMETERS,
         DANTE_CARD_P_FIRMWARE_VERSION,
         {'V', '2', '.', '0', 0}, [&] { return dante->GetVersionString() == "V2.0"; }},
    };
    // Keeps each status object alive until the end. The objects are held by pointer, so a
    // reference to one stays valid when the vector grows.
    std::vector<std::unique_ptr<cStatusStandIn>> statuses;
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        {
            cSyscallPollLocker lock;
            statuses.push_back(std::make_unique<cStatusStandIn>(c.mStatus.c_str(), c.mParameters));
        }
        cStatusStandIn &status = *statuses.back();
        // Waits for the model to appear in the parameter's inform list. The tick that retries the
        // link needs the dispatch thread, so the lock is taken inside the condition and released
        // again between rounds.
        ASSERT_TRUE(Until([&] {
            cSyscallPollLocker lock;
            return status.GetNumberOfInformListItems(c.mParameter) == 1;
        })) << "the model's link was dropped";
        status.Tell(c.mParameter, c.mValue);
        EXPECT_TRUE(Until(c.mArrived));
    }
    // One lock covers the whole clean-up, so no message is handled while some of the linked
    // objects are gone and others remain.
    cSyscallPollLocker lock;
    statuses.clear();
    zel.reset();
    zorvane.reset();
    dante.reset();
}
