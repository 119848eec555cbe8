// What the advanced page's tests share: the quick set-up fixture's rack
// configuration, channels and controller mirror, with the advanced page
// built over that mirror in a form holder, and settings seeded on it.
#pragma once

#include "IPCtlrQuickSetupFixture.h"

#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"

#include "Support/QmlEngineTeardown.h"
#include "Support/WaitLimits.h"


#include <QQuickItem>

class cIPCtlrAdvancedSetupFixture : public cIPCtlrQuickSetupFixture
{
protected:
    void TearDown() override
    {
        mHolder.reset();
        cIPCtlrQuickSetupFixture::TearDown();
    }
    cIPCtlrCustomiseForm *MakePage(bool rack = true)
    {
        auto *form = new cIPCtlrCustomiseForm(rack, FormTestControlData(), nullptr, mManager.get());
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), form, form->size());
        mHolder->AboutToShowForm();
        mHolder->show();
        QCoreApplication::processEvents();
        return form;
    }
    void SetUp() override
    {
        cIPCtlrQuickSetupFixture::SetUp();
        // The mirror signals from the dispatch thread once its own message
        // is back; counted here on the GUI thread.
        const auto count = [](int &counter) { return [&counter](UBYTE, UWORD) { ++counter; }; };
        QObject::connect(mManager.get(), &cIPCtlrUIManager::SwitchSettingChanged, &mReceiver, count(mKeySignals),
                         Qt::QueuedConnection);
        QObject::connect(mManager.get(), &cIPCtlrUIManager::LEDSettingChanged, &mReceiver, count(mLEDSignals),
                         Qt::QueuedConnection);
        QObject::connect(mManager.get(), &cIPCtlrUIManager::CCSettingChanged, &mReceiver, count(mCCSignals),
                         Qt::QueuedConnection);
    }
    // Waits for the counter to pass `before`, then lets the page's own
    // queued slots of the same signal run.
    static bool WaitPast(const int &counter, int before)
    {
        const bool passed = QTest::qWaitFor([&] { return counter > before; }, WaitLimits::ConditionMs());
        QCoreApplication::processEvents();
        return passed;
    }
    // A setting that differs from the stored one.
    void StoreKey(UWORD index, const cSoftSetting &setting, UBYTE layer = 0)
    {
        const int keys = mKeySignals;
        const int leds = mLEDSignals;
        mManager->SetSoftSwitchSetting(layer, index, &setting);
        mManager->SetSoftLEDSetting(layer, index, &setting);
        EXPECT_TRUE(WaitPast(mKeySignals, keys));
        EXPECT_TRUE(WaitPast(mLEDSignals, leds));
    }
    void StoreController(UWORD index, eIPCtlrContinuousControllerFunction function, sChannelStripKey channel,
                         UBYTE layer = 0)
    {
        const int before = mCCSignals;
        const cIPCtlrContinuousControllerSetting setting(function, channel, channel, 0, 0x8A00, false, 0, false);
        mManager->SetContinuousControllerSetting(layer, index, &setting);
        EXPECT_TRUE(WaitPast(mCCSignals, before));
    }
    static cChannel *Channel(sChannelStripKey key) { return Holder()->GetChannelManager()->GetChannel(key); }
    // The QML item of the picture with that object name, or null.
    static QQuickItem *Item(cIPCtlrAdvancedSetupWidget *picture, const QString &name)
    {
        return picture != nullptr ? Find(picture->rootObject(), name) : nullptr;
    }
    // Through the visual tree: repeated items are not their parent's
    // QObject children.
    static QQuickItem *Find(QQuickItem *item, const QString &name)
    {
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = Find(child, name))
                return found;
        return nullptr;
    }
    static QColor FaceColour(cIPCtlrAdvancedSetupWidget *picture, const QString &control)
    {
        QQuickItem *item = Item(picture, control);
        QQuickItem *face = Find(item, QStringLiteral("face"));
        return face != nullptr ? face->property("color").value<QColor>() : QColor();
    }
    static void Press(cIPCtlrAdvancedSetupWidget *picture, QQuickItem *item)
    {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QCoreApplication::processEvents();
    }

    const sChannelStripKey INPUT_3{INPUT_CHANNEL, 2};
    std::unique_ptr<cFormHolder> mHolder;
    QObject mReceiver;
    int mKeySignals = 0;
    int mLEDSignals = 0;
    int mCCSignals = 0;
};
