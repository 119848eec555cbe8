// The FX screen short cut of an FX return or send, on a unified screen over
// a running core, with the FX rack made as the program makes it: the
// rack's channel mapper (a stand-in) says a unit's return or send is short,
// the flag reaches the unit's model over its link, and selecting the
// channel then selects the unit on the FX screen.
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "Surface/Core/SurfaceServices/ScreenStateEcho.h"
#include "TouchScreen/Core/MenuHandlers.h"
#include "TouchScreen/Forms/Metering/FXForm.h"

#include "DialogPeers.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace FXShortcutTestDetail
{
using H = cUIManagerHolder;
namespace M = ChannelMapperProtocol;

cFXUnit *Unit(int n) { return H::Instance()->GetFXRack()->GetFXUnit(UBYTE(n)); }
} // namespace FXShortcutTestDetail

class FXShortcutTest : public testing::Test
{
protected:
    void SetUp() override
    {
        using namespace FXShortcutTestDetail;
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        mModel = std::make_unique<cTouchScreenModel>(1.0, std::vector<cTouchScreenModel::tExtra>{{H::HELD_FX_RACK, {}}});
        cSyscallPollLocker lock;
        mDialogPeers.Make();
        for (cListener *peer : {new cListener("Event Log Server", 16), new cListener("Processing Screen State NetObject", 1)})
            mPeers.emplace_back(peer);
        for (int n = 1; n <= FXManagerProtocol::NUMBER_OF_FX_UNITS; ++n)
        {
            char name[32];
            std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, n);
            mPeers.emplace_back(new cListener(name, FXManagerProtocol::NUMBER_OF_PARAMETERS));
        }
        mEcho.reset(new cScreenStateEcho());
        RequestParameterLink("Surface Screen State Echo", 0x1000, "Processing Screen State NetObject", 0x1000, false,
                             true);
        for (const auto &peer : mDialogPeers.mOthers)
            if (std::string(peer->GetName()) == M::OBJECT_NAME)
                mMapper = peer.get();
    }
    void TearDown() override
    {
        mDialog.reset();
        {
            cSyscallPollLocker lock;
            mDialogPeers.Clear();
            mPeers.clear();
            mEcho.reset();
        }
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
    }

    // The mapper's flag for a unit, once the unit listens to it.
    void MapperSays(UWORD method)
    {
        ASSERT_NE(mMapper, nullptr);
        // The builder goes on from an object it did not find on a tick.
        ASSERT_TRUE(cTouchScreenModel::Until([&] {
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
            cSyscallPollLocker lock;
            return mMapper->HasListeners(method);
        })) << "the unit never linked to the mapper";
        cSyscallPollLocker lock;
        cJTNetMessage change = MakeCoreMessage(0xFFFF, 0, 0xFFFF, method, {1});
        mMapper->InformOtherObjects(change);
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    sDialogPeers mDialogPeers;
    std::vector<std::unique_ptr<cListener>> mPeers;
    cListener *mMapper = nullptr;
    tNetObjectPtr<cScreenStateEcho> mEcho;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

TEST_F(FXShortcutTest, AChannelWhoseUnitTheMapperCallsShortSelectsTheUnit)
{
    using namespace FXShortcutTestDetail;
    mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, cControlData::ExternalControlFlags(), nullptr);
    mDialog->InitialEnquiryComplete();
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mDialog->GetFormAt(FORM_POSITION_MAIN) != nullptr; }));
    auto *handler = qobject_cast<cFXMenuHandler *>(mDialog->GetMenuHandlerForState(TFT_SWITCH_FX));
    ASSERT_NE(handler, nullptr);
    cFXForm *fx = handler->GetFXForm();
    ASSERT_NE(fx, nullptr);
    // FX return 6 is unit 3's; FX send 5 feeds unit 5.
    cChannel fxReturn(sChannelStripKey{FX_RETURN_CHANNEL, 6}, cChannel::FX_RETURN_KIND);
    cChannel fxSend(sChannelStripKey{MONO_FX_SEND_CHANNEL, 5}, cChannel::MIX_KIND);
    mDialog->TFTSwitchStateChanged(TFT_SWITCH_FX);

    mDialog->ChangeChannel(&fxReturn);
    EXPECT_EQ(fx->GetSelectedFXUnit(), 0) << "not short yet";
    mDialog->ChangeChannel(nullptr);

    ASSERT_NO_FATAL_FAILURE(MapperSays(UWORD(M::P_FIRST_FX_SHORT_RETURN + 3)));
    ASSERT_TRUE(cTouchScreenModel::Until([] { return Unit(3)->IsFXReturnShort(); }));
    EXPECT_FALSE(Unit(3)->IsFXSendShort());
    mDialog->ChangeChannel(&fxReturn);
    EXPECT_EQ(fx->GetSelectedFXUnit(), 3);
    EXPECT_TRUE(handler->GetCurrentForm()->isVisibleTo(mDialog.get()));
    mDialog->ChangeChannel(nullptr);

    ASSERT_NO_FATAL_FAILURE(MapperSays(UWORD(M::P_FIRST_FX_SHORT_SEND + 5)));
    ASSERT_TRUE(cTouchScreenModel::Until([] { return Unit(5)->IsFXSendShort(); }));
    mDialog->ChangeChannel(&fxSend);
    EXPECT_EQ(fx->GetSelectedFXUnit(), 5);
    mDialog->ChangeChannel(nullptr);
}
