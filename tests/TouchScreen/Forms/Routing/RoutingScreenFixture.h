// What the routing screen's QML tests share: a running core with the
// touch screen's channel model and routing table, the rack's follow-pan
// list (stored in a temporary folder), and the routing screen's back end
// shown offscreen in a screen of 790 x 600 times the scale, with helpers
// that find the screen's items by object name, wait for them and press
// them as a finger would.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "TouchScreen/Forms/Routing/RoutingSendData.h"

#include "../FormTestControlData.h"
#include "TouchScreen/Core/TouchScreenTypes.h"

#include "Support/CoreHarness.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace RoutingScreenFixture
{
inline bool Until(const std::function<bool()> &condition)
{
    return WaitFor([&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

// Every item of the scene under `root` named `name`, in tree order.
inline void CollectItems(QQuickItem *root, const QString &name, QList<QQuickItem *> &found)
{
    if (root == nullptr)
        return;
    if (root->objectName() == name)
        found.append(root);
    for (QQuickItem *child : root->childItems())
        CollectItems(child, name, found);
}

class cRoutingScreenTest : public testing::Test
{
protected:
    // The scale the screen is made at; a derived fixture sets it before
    // SetUp.
    double mScale = 1.0;

    void SetUp() override
    {
        // The screen's channel, model and driver types, and the control
        // library's singletons, as the program registers and makes them.
        RegisterTouchScreenTypesOnce();
        if (gUISettings == nullptr)
            gUISettings = new cUISettings;
        if (gThemeColours == nullptr)
            gThemeColours = new cThemeColours;
        mOldScale = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(mScale);
        cQMLEngineManager::Instance()->ReloadScreenScaling();
        mMixer = sMixerConfigurationSettings::Default();
        mMixer.mNumberOfMonoAuxes = 2;
        mMixer.mNumberOfStereoAuxes = 3;
        mMixer.mNumberOfStereoMatrices = 2;
        mChannels = std::make_unique<cChannelManager>(mMixer, sInputConfigurationSettings(), nullptr);
        cUIManagerHolder::Instance()->SetChannelManager(mChannels.get());
        mRouting.RefreshMixConfig(mMixer);
        cUIManagerHolder::Instance()->SetRoutingManager(&mRouting);
        {
            cSyscallPollLocker lock;
            mStorage =
                std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Audio Core SRAM", 4096, false, true);
            mRack = MakeNetObject<cFollowPanSettings>(*mStorage, mMixer);
        }
        mScreen.resize(qRound(790 * mScale), qRound(600 * mScale));
        mWarningsConnection = QObject::connect(cQMLEngineManager::Instance()->GetEngine(), &QQmlEngine::warnings,
                                               [this](const QList<QQmlError> &list) {
                                                   for (const QQmlError &warning : list)
                                                       mQmlWarnings.append(warning.toString());
                                               });
    }
    void TearDown() override
    {
        QObject::disconnect(mWarningsConnection);
        // A screen that builds and runs without a warning of its QML.
        EXPECT_TRUE(mQmlWarnings.isEmpty()) << mQmlWarnings.join(QLatin1Char('\n')).toStdString();
        mWidget.reset();
        QCoreApplication::sendPostedEvents();
        cUIManagerHolder::Instance()->SetSelectedChannel(nullptr);
        {
            cSyscallPollLocker lock;
            mRack.reset();
            mStorage.reset();
        }
        cUIManagerHolder::Instance()->SetRoutingManager(nullptr);
        cUIManagerHolder::Instance()->SetChannelManager(nullptr);
        mChannels.reset();
        cScreenScaling::SetScalingFactor(mOldScale);
        cQMLEngineManager::Instance()->ReloadScreenScaling();
    }

    // The back end, its QML built and the screen shown.
    cRoutingQuickWidget *Make()
    {
        mWidget = MakeNetObject<cRoutingQuickWidget>(FormTestControlData(), &mScreen);
        EXPECT_TRUE(cCoreRunner::Settle());
        mScreen.show();
        QCoreApplication::processEvents();
        EXPECT_NE(mWidget->rootObject(), nullptr) << "qrc:/Routing/RoutingScreen.qml did not build";
        return mWidget.get();
    }
    QQuickItem *Root() const { return mWidget != nullptr ? mWidget->rootObject() : nullptr; }

    void Select(cChannel *channel)
    {
        cUIManagerHolder::Instance()->SetSelectedChannel(channel);
        QCoreApplication::processEvents();
    }
    cChannel *Channel(eChannelStripType type, int number) const { return mChannels->GetChannel(type, UBYTE(number)); }

    QList<QQuickItem *> Items(const QString &name) const
    {
        QList<QQuickItem *> found;
        CollectItems(Root(), name, found);
        return found;
    }
    // The first item so named, or null.
    QQuickItem *Item(const QString &name) const
    {
        const QList<QQuickItem *> found = Items(name);
        return found.isEmpty() ? nullptr : found.first();
    }
    QList<QQuickItem *> VisibleItems(const QString &name) const
    {
        QList<QQuickItem *> shown;
        for (QQuickItem *item : Items(name))
            if (item->isVisible())
                shown.append(item);
        return shown;
    }
    // Waits until an item so named is there and visible (views load in the
    // background).
    QQuickItem *WaitForItem(const QString &name)
    {
        QQuickItem *found = nullptr;
        Until([&] {
            const QList<QQuickItem *> shown = VisibleItems(name);
            found = shown.isEmpty() ? nullptr : shown.first();
            return found != nullptr;
        });
        return found;
    }

    // The view a loader has made, once it is there (and, with `shown`,
    // visible), or null.
    QQuickItem *LoadedView(const char *loaderName, bool shown)
    {
        QQuickItem *loader = Item(QString::fromLatin1(loaderName));
        if (loader == nullptr)
            return nullptr;
        QQuickItem *view = nullptr;
        Until([&] {
            view = loader->property("item").value<QQuickItem *>();
            return view != nullptr && (!shown || view->isVisible());
        });
        return view;
    }

    // Where an item's centre is in the widget.
    QPoint CentreOf(const QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // A press and release at the item's centre, as a touch of a finger. A
    // finger can only touch what has been drawn: the frame is drawn first,
    // which lays out what a positioner placed since the last one (on a
    // loaded machine the screen's own frame may not have come yet).
    void Click(const QQuickItem *item)
    {
        Grab();
        QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier, CentreOf(item));
        QCoreApplication::processEvents();
    }
    // The screen as drawn now.
    QImage Grab() { return mWidget->grabFramebuffer(); }

    cCoreRunner mCore;
    cRoutingManager mRouting;
    QTemporaryDir mDir;
    sMixerConfigurationSettings mMixer;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cFollowPanSettings> mRack;
    QWidget mScreen;
    tNetObjectPtr<cRoutingQuickWidget> mWidget;
    QStringList mQmlWarnings;

private:
    QMetaObject::Connection mWarningsConnection;
    double mOldScale = 1.0;
};

// The same at a scale each case's parameter gives.
class cScaledRoutingScreenTest : public cRoutingScreenTest, public testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        mScale = GetParam();
        cRoutingScreenTest::SetUp();
    }
};
} // namespace RoutingScreenFixture
