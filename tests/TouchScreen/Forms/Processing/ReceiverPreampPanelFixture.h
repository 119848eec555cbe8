// The set-up both receiver status panel tests share: a touch-screen model
// at the factor under test, the wireless UI managers with a stand-in for the
// rack's device in slot 1, a send point on stage box input 3, and the panel
// of type tPanel at design values on a 790 by 600 owning form shown in a
// form holder, scaled with it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include "Support/CoreHarness.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Processing/WirelessManagersStandIn.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

template <class tPanel> class tReceiverPreampPanelFixture : public testing::TestWithParam<double>
{
protected:
    // The rack's device stand-in: its name and its number of parameters.
    tReceiverPreampPanelFixture(std::string rackDeviceName, UWORD rackParameters)
        : mRackDeviceName(std::move(rackDeviceName)), mRackParameters(rackParameters)
    {
    }

    void SetUp() override
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        ASSERT_TRUE(mWireless.Make([this] {
            mRackDevice = std::make_unique<cListener>(mRackDeviceName.c_str(), mRackParameters);
        }));
        mPoint = std::make_unique<cAudioSendPoint>(SOURCE_STAGEBOX_INPUT, 3, nullptr);
        MakeMorePoints();
        mOwner = new cFormBase(FormTestControlData(), nullptr);
        mOwner->resize(Scaled(0, 0, 790, 600).size());
        // The panel as a preamp page builds it: design values, scaled with
        // the page.
        mPanel = new tPanel(mOwner, mOwner);
        mPanel->setGeometry(10, 10, 150, 150);
        cQVTScreenScaling::ScaleWidgetUIChildren(mOwner);
        mHolder.reset(new cFormHolder(FormTestControlData(), mOwner, mOwner->size()));
        mHolder->show();
        mHolder->AboutToShowForm();
        Settle();
    }
    void TearDown() override
    {
        mHolder.reset();
        mPanel = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mPoint.reset();
        DropMorePoints();
        mWireless.Drop([this] { mRackDevice.reset(); });
        mModel.reset();
    }
    // A test's own points, made after the first and dropped after it.
    virtual void MakeMorePoints() {}
    virtual void DropMorePoints() {}

    static void Settle()
    {
        for (int turn = 0; turn < 4; ++turn)
            QCoreApplication::processEvents();
    }
    QRect Scaled(int x, int y, int w, int h) const
    {
        const double s = GetParam();
        return QRect(int(x * s + 0.5), int(y * s + 0.5), int(w * s + 0.5), int(h * s + 0.5));
    }
    // A press on the panel; its detailed popup, if it made one.
    auto *Open()
    {
        QTest::mousePress(mPanel->GetPressArea(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseRelease(mPanel->GetPressArea(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        Settle();
        return mPanel->GetDetailedPopup();
    }
    static void Click(QWidget *target)
    {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
    }
    // What the rack's device stand-in has received with that method.
    std::vector<sReceived> Rack(UWORD method)
    {
        EXPECT_TRUE(cCoreRunner::Settle());
        return mRackDevice->ReceivedWithMethod(method);
    }

    const std::string mRackDeviceName;
    const UWORD mRackParameters;
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    sWirelessManagersStandIn mWireless;
    std::unique_ptr<cListener> mRackDevice;
    std::unique_ptr<cAudioSendPoint> mPoint;
    std::unique_ptr<cFormHolder> mHolder;
    cFormBase *mOwner = nullptr;
    tPanel *mPanel = nullptr;
};
