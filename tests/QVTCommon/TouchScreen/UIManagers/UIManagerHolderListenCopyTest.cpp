// The UI manager holder makes the copy/paste/reset status and the listen
// manager in their places: both are found by name, the copy/paste/reset
// popups reach the proxy the holder makes after it, the listen manager
// follows the holder's selected channel, and both go with the holder.
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace UIManagerHolderListenCopyTestDetail
{
using UIH = cUIManagerHolder;

// Delivers a message through the buffer; the holder's links wait on peers
// this test has not, so the core never settles and the test waits for the
// effect instead.
void Deliver(UWORD handle, UWORD method, const std::vector<UBYTE> &payload)
{
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, handle, 0, method, payload));
}

bool Registered(const char *name)
{
    cSyscallPollLocker lock;
    return gRegistryRouter->FindObjectByName(name) != nullptr;
}

class UIManagerHolderListenCopy : public testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
        qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
        qRegisterMetaType<cChannel *>("cChannel*");
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        UIH::DeleteInstance();
    }
    void TearDown() override
    {
        UIH::DeleteInstance();
        cSocketSwitchDriver::SetFactory({});
        {
            cSyscallPollLocker lock;
            cDiscovery::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
        }
        mCore.reset();
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
};

TEST_F(UIManagerHolderListenCopy, MakesBothManagersAndWiresThemToItsProxyAndSelection)
{
    cUIManagerHolder *holder = UIH::Instance();
    EXPECT_FALSE(Registered(cUICopyPasteResetManager::OBJECT_NAME));
    holder->InitialEnquiryComplete();
    ASSERT_TRUE(Registered("UI Copy Paste Reset Status"));
    ASSERT_TRUE(Registered("TouchScreen Listen Manager"));
    cUICopyPasteResetManager *copyPasteReset = holder->GetCopyPasteResetManager();
    cUIListenManager *listen = holder->GetUIListenManager();
    ASSERT_NE(copyPasteReset, nullptr);
    ASSERT_NE(listen, nullptr);
    EXPECT_TRUE(holder->OwnsHeldObject(UIH::HELD_UI_COPY_PASTE_RESET_MANAGER));
    EXPECT_TRUE(holder->OwnsHeldObject(UIH::HELD_UI_LISTEN_MANAGER));
    cNotificationPopupProxy *popups = holder->GetNotificationPopupProxy();
    ASSERT_NE(popups, nullptr);

    // The copy/paste/reset status was made before the proxy, yet its popups
    // reach it.
    QSignalSpy shown(popups, &cNotificationPopupProxy::ShowMessageSignal);
    Deliver(copyPasteReset->GetHandle(), 0x1001, {CPR_TASK_PASTE});
    ASSERT_TRUE(WaitFor([&] { return shown.count() == 1; }));
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("Paste..."));

    // The listen manager shows its popups there too and follows the
    // selected channel.
    Deliver(listen->GetHandle(), 0x1000, {4, 0, 9, 9});
    ASSERT_TRUE(WaitFor([&] { return shown.count() == 2; }));
    EXPECT_TRUE(shown.at(1).at(0).toString().endsWith(QStringLiteral(" - Trim\n(Touch here to cancel)")));
    QSignalSpy channel(listen, &cUIListenManager::ChangeChannel);
    cChannel selected(sChannelStripKey{INPUT_CHANNEL, 3}, cChannel::INPUT_KIND);
    emit holder->ChannelChanged(&selected);
    ASSERT_EQ(channel.count(), 1);
    EXPECT_EQ(*static_cast<cChannel *const *>(channel.at(0).at(0).constData()), &selected);

    UIH::DeleteInstance();
    EXPECT_FALSE(Registered("UI Copy Paste Reset Status"));
    EXPECT_FALSE(Registered("TouchScreen Listen Manager"));
}
} // namespace UIManagerHolderListenCopyTestDetail
