// A UI manager holder whose only object is the real RTA control manager,
// over a running core, with the metering repeater and the surface's RTA
// control as listeners, at screen scaling factor 1: for the widgets that
// draw an analyser. Meter data reaches the manager as the repeater sends it.
#pragma once

#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/RTAProcessedMeterData.h"
#include "QVTCommon/TouchScreen/UIManagers/SonogramImageManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <vector>

// A derived fixture that keeps widgets as members must destroy them before this TearDown runs,
// since TearDown deletes the manager they were built on. Widgets local to a test body are already
// gone by then.
class cRTAManagerFixture : public testing::Test
{
protected:
    using H = cUIManagerHolder;

    void SetUp() override
    {
        namespace P = RTAControlProtocol;
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cSonogramImageManager::SetColourLookups(&cProjectUIUtility::GetSonogramColour,
                                                &cProjectUIUtility::GetAlternativeSonogramColour);
        {
            // The four listeners are made together under the lock and before the manager exists,
            // so its links find their peers as soon as it starts.
            cSyscallPollLocker lock;
            mRepeater = std::make_unique<cListener>(P::METERING_REPEATER_NAME, 0x1CCC);
            mSurface = std::make_unique<cListener>(P::SURFACE_RTA_CONTROL_NAME, 0x42);
            // The manager's other peers, which its links wait for.
            mBanks = std::make_unique<cListener>(BankSwitcherProtocol::OBJECT_NAME, 36);
            mRack = std::make_unique<cListener>(P::RACK_RTA_CONTROL_NAME, 16);
        }
        // A holder left by an earlier test goes first, so that the instance made below is built
        // with the factories set here: each yields null, except the RTA manager's, whose empty
        // factory brings back the real object.
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which),
                                    [](const H::sHeldObjectContext &) -> QObject * { return nullptr; });
        H::SetHeldObjectFactory(H::HELD_UI_RTA_CONTROL_MANAGER, {});
        H::Instance()->InitialEnquiryComplete();
        mManager = H::Instance()->GetUIRTAControlManager();
        // A fatal failure here skips the test body but not TearDown, so the scaling factor and the
        // factories are put back even then.
        ASSERT_NE(mManager, nullptr);
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // After the widgets under test are gone.
    void TearDown() override
    {
        QApplication::processEvents();
        // The holder, and the manager with it, goes while the listeners still exist. The factories
        // are emptied afterwards, so the next user of the holder gets the real objects again.
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which), {});
        {
            cSyscallPollLocker lock;
            mRack.reset();
            mBanks.reset();
            mRepeater.reset();
            mSurface.reset();
        }
        cScreenScaling::SetScalingFactor(mFactor);
    }
    static void Settle()
    {
        cCoreRunner::Settle();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    void Feed(const sRTACombinedMeterData &data)
    {
        cJTNetMessage message(sRTACombinedMeterData::SIZE_OF_DATA);
        message.SetLength(sRTACombinedMeterData::SIZE_OF_DATA);
        UWORD cursor = 0;
        data.PackMessage(message, cursor);
        const std::vector<UBYTE> bytes(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        // On failure the assertion leaves this function only; the calling test runs on with the
        // manager's old data.
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), RTAControlProtocol::P_METER_DATA, bytes,
                                      mRepeater->GetHandle()));
        Settle();
    }
    // Analyser 0 on `key` with every band's levels at `level` (1/256 dB).
    static sRTACombinedMeterData AnalyserZeroOn(const sChannelStripKey &key, GAIN level)
    {
        sRTACombinedMeterData data;
        // Analyser 1 keeps the defaults of a new message, so a widget on it sees no levels from
        // here.
        data.SetChannelStripKey(key, 0);
        for (int band = 0; band < sRTAProcessedMeterData::NUMBER_OF_BANDS; ++band)
        {
            data.mRTAData[0].mRMS[band] = level;
            data.mRTAData[0].mCurrentPeak[band] = level;
            data.mRTAData[0].mMax[band] = level;
        }
        return data;
    }

    // Declared first and so destroyed last: the core outlives the listeners declared after it,
    // even when TearDown did not reset them.
    cCoreRunner mCore;
    double mFactor = 1.0;
    std::unique_ptr<cListener> mRepeater;
    std::unique_ptr<cListener> mSurface;
    std::unique_ptr<cListener> mBanks;
    std::unique_ptr<cListener> mRack;
    cUIRTAControlManager *mManager = nullptr;
};
