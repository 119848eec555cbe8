// The band-type switch driver of the dynamics side-chain filters, on a
// real core: a two-state switch whose states stand for the engine's
// pass-filter and fixed-shelf types, linked to a parameter of another
// object as a form links it.
#include "TouchScreen/Forms/Processing/EQTypeSwitchDriverWrapper.h"

#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "Support/CoreHarness.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace EQTypeSwitchDriverTestDetail
{
constexpr UWORD TYPE = 0x1000;

struct sSideChainCase
{
    const char *mName;
    cEQTypeSwitchDriver::eEQFrequency mFrequency;
    // The state each engine type 0 to 7 shows as, and what each state sends.
    int mStateOfType[8];
    UBYTE mTypeOfState[2];
};
const sSideChainCase CASES[] = {
    {"side-chain high-pass", cEQTypeSwitchDriver::EQ_FREQUENCY_SIDE_CHAIN_LOW, {0, 0, 0, 0, 0, 0, 1, 0}, {4, 6}},
    {"side-chain low-pass", cEQTypeSwitchDriver::EQ_FREQUENCY_SIDE_CHAIN_HIGH, {0, 0, 0, 0, 0, 0, 0, 1}, {3, 7}},
};
} // namespace EQTypeSwitchDriverTestDetail

TEST(EQTypeSwitchDriverTest, ASideChainSwitchShowsEveryTypeAndSendsItsOwnTwo)
{
    using namespace EQTypeSwitchDriverTestDetail;
    cCoreRunner core;
    for (const sSideChainCase &c : CASES)
    {
        SCOPED_TRACE(c.mName);
        // A filter type parameter as the engine holds it.
        std::unique_ptr<cSurfaceStandIn> filter;
        {
            cSyscallPollLocker lock;
            filter = std::make_unique<cSurfaceStandIn>("Side Chain Filter Stand-In", 1);
        }
        auto widget = std::make_unique<cSwitchWidget>();
        widget->SetNumberOfStates(2);
        auto *wrapper = new cEQTypeSwitchDriverWrapper(widget.get(), "Side Chain Type Switch", c.mFrequency);
        wrapper->Link(filter->GetName(), TYPE, 0, 1);
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick());

        for (UBYTE type = 0; type < 8; ++type)
        {
            SCOPED_TRACE(int(type));
            // From the other state, so that only this arrival can set the one expected.
            filter->ChangeByte(TYPE, c.mTypeOfState[c.mStateOfType[type] == 0 ? 1 : 0]);
            ASSERT_TRUE(cCoreRunner::Settle());
            ASSERT_TRUE(cCoreRunner::Tick());
            filter->Clear();
            filter->ChangeByte(TYPE, type);
            ASSERT_TRUE(cCoreRunner::Settle());
            EXPECT_EQ(int(widget->GetState()), c.mStateOfType[type]);
            ASSERT_TRUE(cCoreRunner::Tick());
            EXPECT_TRUE(filter->ReceivedWithMethod(TYPE).empty());
        }
        for (UBYTE state : {UBYTE(1), UBYTE(0)})
        {
            SCOPED_TRACE(testing::Message() << "state " << int(state));
            filter->ChangeByte(TYPE, c.mTypeOfState[1 - state]);
            ASSERT_TRUE(cCoreRunner::Settle());
            ASSERT_TRUE(cCoreRunner::Tick());
            filter->Clear();
            widget->SetState(state);
            ASSERT_TRUE(cCoreRunner::Tick());
            const std::vector<sReceived> sent = filter->ReceivedWithMethod(TYPE);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{c.mTypeOfState[state]});
        }
        widget.reset(); // deletes the driver with the wrapper
        QCoreApplication::processEvents();
        cSyscallPollLocker lock;
        filter.reset();
    }
}

namespace EQTypeSwitchDriverTestDetail
{
// By frequency (the last one out of range): the type each state sends and
// the state each received type 0 to 7 shows as.
struct sTableCase
{
    int mFrequency;
    std::vector<UBYTE> mTypeOfState;
    int mStateOfType[8];
};
const sTableCase TABLE[] = {
    {0, {1, 0, 4}, {1, 0, 0, 0, 2, 0, 0, 0}},
    {1, {2, 0, 3}, {1, 0, 0, 2, 0, 0, 0, 0}},
    {2, {4, 6}, {0, 0, 0, 0, 0, 0, 1, 0}},
    {3, {3, 7}, {0, 0, 0, 0, 0, 0, 0, 1}},
    {4, {0}, {0, 0, 0, 0, 0, 0, 0, 0}},
};
} // namespace EQTypeSwitchDriverTestDetail

TEST(EQTypeSwitchDriverTest, EachFrequencysTableTranslatesStatesAndTypes)
{
    using namespace EQTypeSwitchDriverTestDetail;
    using D = cEQTypeSwitchDriver;
    for (const sTableCase &c : TABLE)
    {
        SCOPED_TRACE(c.mFrequency);
        const auto frequency = D::eEQFrequency(c.mFrequency);
        for (size_t state = 0; state < c.mTypeOfState.size(); ++state)
            EXPECT_EQ(int(D::TypeForState(frequency, UBYTE(state))), int(c.mTypeOfState[state])) << state;
        for (UBYTE type = 0; type < 8; ++type)
            EXPECT_EQ(int(D::StateForType(frequency, type)), c.mStateOfType[type]) << int(type);
    }
}

TEST(EQTypeSwitchDriverTest, AValuePastTheLastTypeShowsAsTheFirstStateAndIsNotSentBack)
{
    using namespace EQTypeSwitchDriverTestDetail;
    cCoreRunner core;
    std::unique_ptr<cSurfaceStandIn> band;
    {
        cSyscallPollLocker lock;
        band = std::make_unique<cSurfaceStandIn>("Low Band Stand-In", 1);
    }
    auto widget = std::make_unique<cSwitchWidget>();
    widget->SetNumberOfStates(3);
    auto *wrapper =
        new cEQTypeSwitchDriverWrapper(widget.get(), "Low Band Type Switch", cEQTypeSwitchDriver::EQ_FREQUENCY_LOW);
    wrapper->Link(band->GetName(), TYPE, 0, 1);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Tick());
    for (UBYTE value : {UBYTE(8), UBYTE(9), UBYTE(255)})
    {
        SCOPED_TRACE(int(value));
        // From the bell's state, so that only this arrival can move it.
        band->ChangeByte(TYPE, 0);
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick());
        ASSERT_EQ(int(widget->GetState()), 1);
        band->Clear();
        band->ChangeByte(TYPE, value);
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(int(widget->GetState()), 0);
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_TRUE(band->ReceivedWithMethod(TYPE).empty());
    }
    // The user's own choice of that state still sends what it means.
    band->ChangeByte(TYPE, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Tick());
    band->Clear();
    widget->SetState(0);
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = band->ReceivedWithMethod(TYPE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{1});
    widget.reset();
    QCoreApplication::processEvents();
    cSyscallPollLocker lock;
    band.reset();
}
