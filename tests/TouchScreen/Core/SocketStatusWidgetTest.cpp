// The socket status column against real sockets and a real proxy, rendered
// offscreen: which of the cross and the AES and USB labels shows for the
// chosen socket, and that a dropped proxy no longer reaches the column.
#include "TouchScreen/Core/SocketStatusWidget.h"

#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace
{
class SocketStatusWidget : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The column's labels draw with the touch screen's fonts.
        cTouchScreenFontManager::Init(1.0f);
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        sSockets = new cSocketManager(sUnitSocketCounts{});
    }
    static void TearDownTestSuite()
    {
        delete sSockets;
        sSockets = nullptr;
        cSocketSwitchDriver::SetFactory({});
        cTouchScreenFontManager::Cleanup();
    }
    void SetUp() override
    {
        mWidget = std::make_unique<cSocketStatusWidget>();
        mWidget->show();
    }
    std::unique_ptr<cSocketProxy> Proxy(cSocket::eDirection direction, int index)
    {
        return std::make_unique<cSocketProxy>(
            cSocketProxy::ProxySocketKey{direction, cSocket::LOC_VODAZUV_IO_PORT_A, index}, sSockets,
            ZORVANE_NOT_CONNECTED);
    }
    // Cross, AES, USB.
    std::array<bool, 3> Shown() const
    {
        return {mWidget->GetCross()->isVisible(), mWidget->GetAESLabel()->isVisible(),
                mWidget->GetUSBLabel()->isVisible()};
    }

    static cSocketManager *sSockets;
    std::unique_ptr<cSocketStatusWidget> mWidget;
};
cSocketManager *SocketStatusWidget::sSockets = nullptr;

using tStatusShown = std::array<bool, 3>;
} // namespace

TEST_F(SocketStatusWidget, HoldsTheCrossAndTheTwoLabelsAllHiddenAtFirst)
{
    EXPECT_EQ(Shown(), (tStatusShown{false, false, false}));
    EXPECT_EQ(mWidget->GetCross()->objectName(), "CROSS");
    EXPECT_EQ(mWidget->GetCross()->size(), QSize(30, 30));
    EXPECT_EQ(mWidget->GetAESLabel()->size(), QSize(30, 20));
    EXPECT_EQ(mWidget->GetUSBLabel()->size(), QSize(30, 20));
    EXPECT_EQ(mWidget->GetAESLabel()->GetText(), "AES");
    EXPECT_EQ(mWidget->GetUSBLabel()->GetText(), "USB");
    EXPECT_EQ(mWidget->layout()->indexOf(mWidget->GetCross()), 0);
    EXPECT_EQ(mWidget->layout()->indexOf(mWidget->GetAESLabel()), 1);
    EXPECT_EQ(mWidget->layout()->indexOf(mWidget->GetUSBLabel()), 2);
    EXPECT_EQ(mWidget->layout()->contentsMargins(), QMargins());
}

TEST_F(SocketStatusWidget, ShowsTheSocketKindAndACrossForAMissingSocket)
{
    auto proxy = Proxy(cSocket::Input, 0);
    cSocket *socket = proxy->GetOwnSocket();
    ASSERT_NE(socket, nullptr);
    socket->SetSocketType(cSocket::SOCKET_AES);
    socket->setExists(false);
    mWidget->SetSocket(proxy.get());
    EXPECT_EQ(Shown(), (tStatusShown{true, false, false})) << "a missing socket shows only the cross";

    socket->setExists(true);
    mWidget->SetSocket(proxy.get());
    EXPECT_EQ(Shown(), (tStatusShown{false, true, false}));
    socket->SetSocketType(cSocket::SOCKET_USB);
    EXPECT_EQ(Shown(), (tStatusShown{false, false, true})) << "the labels follow a change of kind";
    socket->SetSocketType(cSocket::SOCKET_XLR);
    EXPECT_EQ(Shown(), (tStatusShown{false, false, false}));
    socket->setExists(false);
    EXPECT_TRUE(mWidget->GetCross()->isVisible());
    socket->setExists(true);
    EXPECT_FALSE(mWidget->GetCross()->isVisible());
}

TEST_F(SocketStatusWidget, AnActiveVirtualRecordSendShowsTheCross)
{
    auto proxy = Proxy(cSocket::Output, 1);
    cSocket *socket = proxy->GetOwnSocket();
    ASSERT_NE(socket, nullptr);
    ASSERT_EQ(proxy->GetRealSocket(), socket);
    socket->setExists(true);
    socket->setVirtualRecordSendActive(false);
    mWidget->SetSocket(proxy.get());
    EXPECT_FALSE(mWidget->GetCross()->isVisible());
    socket->setVirtualRecordSendActive(true);
    EXPECT_TRUE(mWidget->GetCross()->isVisible());
    socket->setVirtualRecordSendActive(false);
    EXPECT_FALSE(mWidget->GetCross()->isVisible());
}

TEST_F(SocketStatusWidget, ANullProxyHidesEverythingAndTheOldOneNoLongerReachesIt)
{
    auto proxy = Proxy(cSocket::Input, 2);
    cSocket *socket = proxy->GetOwnSocket();
    ASSERT_NE(socket, nullptr);
    socket->setExists(true);
    socket->SetSocketType(cSocket::SOCKET_AES);
    mWidget->SetSocket(proxy.get());
    EXPECT_EQ(Shown(), (tStatusShown{false, true, false}));

    mWidget->SetSocket(nullptr);
    EXPECT_EQ(Shown(), (tStatusShown{false, false, false}));
    socket->SetSocketType(cSocket::SOCKET_USB);
    socket->setExists(false);
    EXPECT_EQ(Shown(), (tStatusShown{false, false, false}));
    socket->setExists(true);
    socket->SetSocketType(cSocket::SOCKET_XLR);
}
