// What the surface control page tests share: the real pages offscreen in a
// form holder, with the real UI bank switcher and custom rotary managers,
// and stand-ins for the surface's "Bank Switcher Manager", "MCA Activation
// Manager" and "LED Brightness" that record what the pages send and
// announce changes as the surface would. The surface model comes from the
// hardware description's model table.
#pragma once

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "Support/CoreHarness.h"
#include "Support/HeldSocketSwitch.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SurfaceControlPagesFixture
{
class cSurfaceControlPagesFixture : public testing::TestWithParam<double>
{
protected:
    void TearDown() override
    {
        mHolder.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            cSyscallPollLocker lock;
            mBrightness.reset();
            mSwitchers.clear();
        }
        if (mModel != nullptr)
            cProjectUIUtility::CleanUp();
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
    }

    // The model and the surface; no page yet.
    void Build(eUnitType surface, bool connectSurface = true)
    {
        // The channels' switches, held in the test process.
        cSocketSwitchDriver::SetFactory(
            [](const QString &) -> std::unique_ptr<cSocketSwitchDriver> { return std::make_unique<cHeldSocketSwitch>(); });
        mDescription.SetUnitType(surface);
        const cSurfaceHardwareDiscoveryBase *description = &mDescription;
        using H = cUIManagerHolder;
        std::vector<cTouchScreenModel::tExtra> held{
            {H::HELD_UI_BANK_SWITCHER_MANAGER,
             [description](const H::sHeldObjectContext &) -> QObject * {
                 return new cUIBankSwitcherManager(cUIBankSwitcherManager::OBJECT_NAME, "", description);
             }},
            // As the program makes it.
            {H::HELD_UI_CUSTOM_ROTARY_MANAGER, {}}};
        mModel = std::make_unique<cTouchScreenModel>(GetParam(), held);
        cProjectUIUtility::Init();
        {
            cSyscallPollLocker lock;
            // The banks' own switchers and the home switch, which the bank
            // mirror links to before anything else.
            for (eBank bank : mDescription.GetBankList())
                mSwitchers.push_back(std::make_unique<cProbe>(mDescription.GetBankSwitcherName(bank).c_str(), 0x600));
            mSwitchers.push_back(std::make_unique<cProbe>(SurfaceObjectNames::HOME_SWITCH, 1));
            mBrightness = std::make_unique<cListener>(SurfaceObjectNames::LED_BRIGHTNESS,
                                                      SurfaceObjectNames::LED_BRIGHTNESS_VALUES);
            if (connectSurface)
                SetSurfaceModel(surface);
        }
        Settle();
    }
    // Under the dispatch lock: this process's surface, of the given model.
    static void SetSurfaceModel(eUnitType surface)
    {
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetSurfaceHardwareDiscovery()->SetSurfaceUnitType(
            surface);
    }

    // The page in a holder of the setup page area's size, shown.
    template <class tPage> tPage *Show(tPage *page)
    {
        mPageSize = page->size();
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), page, mPageSize);
        mHolder->AboutToShowForm();
        mHolder->show();
        Settle();
        Stand()->Clear();
        mModel->mMCAActivation->Clear();
        mBrightness->Clear();
        return page;
    }

    // Every queued link and message handled, and the GUI thread's queue.
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
        {
            cCoreRunner::Tick();
            ASSERT_TRUE(WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }));
            QCoreApplication::processEvents();
        }
    }
    static bool Until(const std::function<bool()> &condition)
    {
        return cTouchScreenModel::Until([&] {
            Settle();
            return condition();
        });
    }
    static cUIManagerHolder *Holder() { return cTouchScreenModel::Holder(); }
    cProbe *Stand() const { return mModel->mBankSwitcher.get(); }
    double S() const { return GetParam(); }
    QSize Scaled(int width, int height) const { return QSize(qRound(width * S()), qRound(height * S())); }

    // What one stand-in was sent on a parameter, one payload each.
    static std::vector<std::vector<UBYTE>> Sent(cProbe *to, UWORD parameter)
    {
        std::vector<std::vector<UBYTE>> sent;
        for (const sReceived &received : to->ReceivedWithMethod(parameter))
            sent.push_back(received.mPayload);
        return sent;
    }
    // A stand-in's parameter changing, as the surface would announce it.
    static void Announce(cProbe *from, UWORD parameter, const std::vector<UBYTE> &payload)
    {
        {
            cSyscallPollLocker lock;
            cJTNetMessage change(UWORD(payload.size()));
            change.SetLength(UWORD(payload.size()));
            for (size_t i = 0; i < payload.size(); ++i)
                change.SetDataBufferUBYTE(payload[i], int(i));
            from->Publish(parameter, change);
        }
        Settle();
    }
    static void Tap(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        Settle();
    }

    cFormTestSwitchImages mImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    cSurfaceHardwareDiscoveryBase mDescription;
    std::unique_ptr<cListener> mBrightness;
    std::vector<std::unique_ptr<cProbe>> mSwitchers;
    std::unique_ptr<cFormHolder> mHolder;
    // The page's own size, before the holder took it.
    QSize mPageSize;
};
} // namespace SurfaceControlPagesFixture
