// What the quick set-up tests share, at factor 1 and 1.5: the touch-screen
// model on a running core, the real channel model of a rack discovery
// object that holds the mixer and input configuration, and a controller
// mirror that links to no controller (an NR 5 with six layers of strips).
#pragma once

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSideManagers.h"

#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "Support/CoreHarness.h"
#include "Support/HeldSocketSwitch.h"
#include "Support/TemporaryServicePaths.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Setup/RackDiscoveryFixture.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

class cIPCtlrQuickSetupFixture : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        cSocketSwitchDriver::SetFactory([](const QString &) -> std::unique_ptr<cSocketSwitchDriver> {
            return std::make_unique<cHeldSocketSwitch>();
        });
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        // The controllers' default function files the options write go to
        // a folder of the test's own, never into the user's data.
        ASSERT_TRUE(mFiles.IsValid());
        cProjectUIUtility::Init();
        ASSERT_TRUE(mRack.Start(cRackDiscoveryFixture::MixerConfiguration(), cRackDiscoveryFixture::Table({})));
        mRackStarted = true;
        cUIManagerHolder::Instance()->NewMixerConfiguration(false);
        cUIManagerHolder::Instance()->NewInputConfiguration();
        cSyscallPollLocker lock;
        mManager.reset(new cIPCtlrUIManager(6, 6));
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            cSyscallPollLocker lock;
            mManager.reset();
        }
        if (mRackStarted)
            mRack.Stop();
        cProjectUIUtility::CleanUp();
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    sIPCtlrSideManagers Sides(bool rack = true) const
    {
        sIPCtlrSideManagers sides;
        (rack ? sides.mRackUI : sides.mSurfaceUI) = mManager.get();
        return sides;
    }
    static cUIManagerHolder *Holder() { return cUIManagerHolder::Instance(); }
    double S() const { return GetParam(); }
    int Scaled(int value) const { return int(value * S()); }
    // As the page's scaling rounds a designed size.
    static QSize ScaledSize(int width, int height)
    {
        return cQVTScreenScaling::GetScaledGeometry(0, 0, width, height).size();
    }
    static void Release(cSwitchWidget *button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    cFormTestSwitchImages mImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    cTemporaryServicePaths mFiles;
    cRackDiscoveryFixture mRack;
    bool mRackStarted = false;
    std::unique_ptr<cIPCtlrUIManager> mManager;
};
