// What the option-card settings page tests share: a running core with the
// touch-screen model at a scaling factor, the slot page the settings pages
// take as their form, stand-ins of the cards' objects that record what
// arrives and send values back, and the user interface's option-card model
// with the cards of the slots.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "Support/CoreHarness.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OptionCardPagesFixture
{
inline std::string Numbered(const char *format, int first, int second = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

// A card's object: records every message and sends values of any length
// to its listeners.
class cFakeCard : public cProbe
{
public:
    cFakeCard(const char *name, UWORD parameters) : cProbe(name, parameters) {}
    void Inform(UWORD method, const std::vector<UBYTE> &payload)
    {
        cJTNetMessage change = ChangeMessage(method, UWORD(payload.size()), 0xFFFF, 0xFFFF);
        for (size_t i = 0; i < payload.size(); ++i)
            change.SetDataBufferUBYTE(payload[i], int(i));
        cSyscallPollLocker lock;
        InformOtherObjects(change);
    }
    // The payloads that arrived on a parameter, oldest first.
    std::vector<std::vector<UBYTE>> Heard(UWORD method)
    {
        std::vector<std::vector<UBYTE>> heard;
        for (const sReceived &r : ReceivedWithMethod(method))
            heard.push_back(r.mPayload);
        return heard;
    }
};

class cOptionCardPageTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        {
            cSyscallPollLocker lock;
            mRackDiscovery.reset(new cListener(OptionCardProtocol::RACK_DISCOVERY_NAME, 1));
            mSurfaceDiscovery.reset(new cListener(OptionCardProtocol::SURFACE_DISCOVERY_NAME, 1));
            mCards.reset(new cUIOptionCardManager);
        }
        cUIManagerHolder::Instance()->SetOptionCardManager(mCards.get());
        mForm = std::make_unique<cPlainForm>(FormTestControlData(), nullptr, 770, 502);
    }
    void TearDown() override
    {
        mPage.reset();
        mForm.reset();
        cUIManagerHolder::Instance()->SetOptionCardManager(nullptr);
        {
            cSyscallPollLocker lock;
            mFakes.clear();
            mCards.reset();
            mRackDiscovery.reset();
            mSurfaceDiscovery.reset();
        }
        mModel.reset();
    }
    // A stand-in of a card's object under its exact name.
    cFakeCard *Fake(const std::string &name, UWORD parameters)
    {
        cSyscallPollLocker lock;
        mFakes.push_back(std::make_unique<cFakeCard>(name.c_str(), parameters));
        return mFakes.back().get();
    }
    // The option-card model learns the card id of a slot.
    void Fit(UBYTE slot, UBYTE cardId)
    {
        mCards->OptionCardIDReceived(slot, cardId);
        QCoreApplication::processEvents();
    }
    // Shows the page on the slot page and lets its links settle.
    void Show(QWidget *page)
    {
        mPage.reset(page);
        mForm->show();
        page->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(Until([] { return !gSystemBuilder->IsBusy(); }));
        Settle();
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
        {
            cCoreRunner::Tick();
            cCoreRunner::Settle();
            QCoreApplication::processEvents();
        }
    }
    static bool Until(const std::function<bool()> &condition, int limit = WaitLimits::ConditionMs())
    {
        return cTouchScreenModel::Until(
            [&] {
                cCoreRunner::Tick();
                return condition();
            },
            limit);
    }
    template <class T> T *Child(const char *name) const { return mPage->findChild<T *>(QString::fromLatin1(name)); }
    std::string Prefixed(const std::string &name) const
    {
        return cControlData::ApplyPrefix(mForm->GetTouchScreenType(), name.c_str()).mName;
    }
    int Scaled(int value) const { return int(value * GetParam()); }
    static void Click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    void ExpectTextsFit(const char *what) const
    {
        const auto misfits = TextFit::Check(mPage.get(), QString::fromLatin1(what));
        EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    }

    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cListener> mRackDiscovery, mSurfaceDiscovery;
    tNetObjectPtr<cUIOptionCardManager> mCards;
    std::vector<std::unique_ptr<cFakeCard>> mFakes;
    std::unique_ptr<cPlainForm> mForm;
    std::unique_ptr<QWidget> mPage;
};
} // namespace OptionCardPagesFixture
