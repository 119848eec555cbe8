// The ZEL card model's mode from the status object's pair and back, and
// the Dante card model's version text, on a running core.
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/TouchScreen/OptionCards/PortBPlusDanteOptionCard.h"
#include "QVTCommon/TouchScreen/OptionCards/ZELOptionCard.h"
#include "Support/CoreHarness.h"
#include "Support/SharedCaptionsTranslator.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace CardModelsTestDetail
{
// A listener of a model's parameter (0x1000 + n) and the model.
struct sLinkedModel
{
    std::unique_ptr<cListener> mListener;
    std::vector<std::vector<UBYTE>> Heard()
    {
        std::vector<std::vector<UBYTE>> heard;
        for (const sReceived &r : mListener->Take())
            heard.push_back(r.mPayload);
        return heard;
    }
};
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
        RequestParameterLink("ZEL Model Test", cZELOptionCard::P_MODE, "ZEL Mode Listener", 0x1000, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mode.Heard(), (std::vector<std::vector<UBYTE>>{{2}})) << "a new model is in mode 2";
    EXPECT_EQ(card->GetCurrentModeInfo().mName, "3- Redundancy Off: In1-32 Link1, 33-64 Link2");
    {
        // A copy of the row as it stands: the getters translate nothing.
        const cMarkingTranslator marks({{"I/O Port Card Status", "<%1>"}, {"Zel Mode Names", "<%1>"}});
        EXPECT_EQ(card->GetCurrentModeInfo().mName, "3- Redundancy Off: In1-32 Link1, 33-64 Link2");
        EXPECT_EQ(card->GetModeInfo(ZEL_MODE_REDUNDANT).mDescription,
                  cZELOptionCard::ModeTableEntry(ZEL_MODE_REDUNDANT).mDescription);
    }

    QSignalSpy changed(card.get(), &cZELOptionCard::ModeChanged);
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cZELOptionCard::P_ENABLE_REDUNDANT, {0}));
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cZELOptionCard::P_INPUT_ROUTING_MODE, {0}));
    EXPECT_EQ(card->GetMode(), ZEL_MODE_LINK1_INPUTS);
    EXPECT_EQ(mode.Heard(), (std::vector<std::vector<UBYTE>>{{2}, {1}})) << "once per message";
    EXPECT_EQ(changed.count(), 2);

    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cZELOptionCard::P_ENABLE_REDUNDANT, {1}));
    EXPECT_EQ(card->GetMode(), ZEL_MODE_REDUNDANT);
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cZELOptionCard::P_INPUT_ROUTING_MODE, {1}));
    EXPECT_EQ(card->GetMode(), ZEL_MODE_REDUNDANT) << "redundancy with routing 1 is no mode";
    EXPECT_EQ(mode.Heard(), (std::vector<std::vector<UBYTE>>{{0}}));

    cTraceCollector traces;
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cZELOptionCard::P_MODE, {7}));
    EXPECT_EQ(traces.Count("ZEL card mode 7 refused"), 1);
    EXPECT_EQ(card->GetMode(), ZEL_MODE_REDUNDANT);
    EXPECT_EQ(card->GetModeInfo(eZELMode(7)).meMode, ZEL_MODE_REDUNDANT) << "the current mode's entry";

    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cZELOptionCard::P_MODE, {2}));
    EXPECT_FALSE(card->GetEnableRedundant());
    EXPECT_EQ(card->GetInputRoutingMode(), ZEL_INPUTS_SPLIT_OVER_LINKS);
    EXPECT_TRUE(mode.Heard().empty()) << "a mode set elsewhere is not told again";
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
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), cPortBPlusDanteOptionCard::P_VERSION,
                                  {'U', 'F', ' ', 'V', '1', '.', '7', 0, 'x'}));
    EXPECT_TRUE(WaitFor([&] {
        QCoreApplication::processEvents();
        return versions.count() == 1;
    }));
    EXPECT_EQ(card->GetVersionString(), "UF V1.7");
    cSyscallPollLocker lock;
    card.reset();
}
