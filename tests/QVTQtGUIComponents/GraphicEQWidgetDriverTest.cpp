// The graphic EQ display's driver over a running core, with the user
// interface's channel select listener linked to a stand-in for the
// surface's bank switcher: what an invalidate does with and without a
// selected channel.
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/GraphicEQWidgetBase.h"
#include "QVTQtGUIComponents/GraphicEQWidgetDriver.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <atomic>
#include <memory>

namespace GraphicEQWidgetDriverTest
{
namespace B = BankSwitcherProtocol;
namespace G = GraphicEQWidgetProtocol;
using H = cUIManagerHolder;

// A display that counts the redraws it is asked for.
class cCountingDisplay : public cGraphicEQWidgetBase
{
public:
    void SetName(const char *) override {}
    void Make(const char *name) { CreateDriver(name, 28); }
    void RequestInvalidateGraph() override { ++mInvalidates; }
    std::atomic<int> mInvalidates{0};
};

class GraphicEQDriver : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            cSyscallPollLocker lock;
            mBanks = std::make_unique<cProbe>(B::OBJECT_NAME, B::NUMBER_OF_PARAMETERS);
        }
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which),
                                    [](const H::sHeldObjectContext &) -> QObject * { return nullptr; });
        H::SetHeldObjectFactory(H::HELD_UI_CHANNEL_SELECT_LISTENER, {});
        H::Instance()->InitialEnquiryComplete();
        ASSERT_NE(H::Instance()->GetChannelSelectListener(), nullptr);
        Settle();
        mDisplay = std::make_unique<cCountingDisplay>();
        {
            cSyscallPollLocker lock;
            mDisplay->Make("Test GEQ Display");
        }
        mBanks->Clear();
    }
    void TearDown() override
    {
        mDisplay.reset();
        H::Instance()->SetSelectedChannel(nullptr);
        QApplication::processEvents();
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which), {});
        cSyscallPollLocker lock;
        mBanks.reset();
    }
    static void Settle()
    {
        cCoreRunner::Settle();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        cCoreRunner::Settle();
    }
    void Invalidate()
    {
        ASSERT_TRUE(cCoreRunner::Post(mDisplay->GetDriver()->GetHandle(), G::P_INVALIDATE, {}));
        Settle();
    }
    // What the listener told the surface about the selected channel.
    std::vector<sReceived> Selections() { return mBanks->ReceivedWithMethod(B::PARAM_SELECTED_CHANNEL); }

    cCoreRunner mCore;
    std::unique_ptr<cProbe> mBanks;
    std::unique_ptr<cCountingDisplay> mDisplay;
};

// An invalidate while no channel is selected does nothing, and keeps the
// one re-selection that makes the rack send every band for the first
// invalidate that finds a channel; later ones only redraw.
TEST_F(GraphicEQDriver, TheFirstInvalidateWithAChannelSelectedAsksForItAgain)
{
    ASSERT_NO_FATAL_FAILURE(Invalidate());
    EXPECT_TRUE(Selections().empty());
    EXPECT_EQ(mDisplay->mInvalidates.load(), 0);

    cChannel channel(sChannelStripKey{INPUT_CHANNEL, 4}, cChannel::INPUT_KIND);
    H::Instance()->SetSelectedChannel(&channel);
    ASSERT_NO_FATAL_FAILURE(Invalidate());
    const std::vector<sReceived> selected = Selections();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].mPayload, (std::vector<UBYTE>{UBYTE(INPUT_CHANNEL), 4, 0}));
    EXPECT_EQ(mDisplay->mInvalidates.load(), 1);

    H::Instance()->SetSelectedChannel(&channel);
    mBanks->Clear();
    ASSERT_NO_FATAL_FAILURE(Invalidate());
    EXPECT_TRUE(Selections().empty());
    EXPECT_EQ(mDisplay->mInvalidates.load(), 2);
}
} // namespace GraphicEQWidgetDriverTest
