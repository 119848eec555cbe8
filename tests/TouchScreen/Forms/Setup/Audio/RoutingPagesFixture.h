// What the talkback assignment and signal generator page tests share: the
// pages offscreen on the channel model at a screen factor, in a dialog
// that gives them their layers, with stand-ins under the exact names of
// the rack objects they link to. A stand-in keeps what it is written,
// answers synced links with it, informs its other listeners as the rack
// does, and records every parameter write.
#pragma once

#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/MixerConfigurations.h"
#include "Support/TextFit.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

class cRackStandIn : public cListener
{
public:
    cRackStandIn(const char *name, UWORD parameters) : cListener(name, parameters) {}

    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod < PARAMETER_BASE || message.mMethod >= NON_PARAMETER_BASE)
        {
            cListener::EntrypointMessage(message);
            return;
        }
        Record(message);
        {
            QMutexLocker lock(&mStoreMutex);
            mStore[message.mMethod].assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        }
        InformOtherObjects(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        std::vector<UBYTE> value;
        {
            QMutexLocker lock(&mStoreMutex);
            const auto found = mStore.find(sourceMethod);
            if (found == mStore.end())
                return;
            value = found->second;
        }
        cJTNetMessage reply = MakeCoreMessage(connectionId, handle, GetHandle(), destinationMethod, value);
        SyscallSendMessage(reply);
    }
    // The rack changes a parameter: kept and sent to every listener.
    void Set(UWORD parameter, const std::vector<UBYTE> &value)
    {
        {
            QMutexLocker lock(&mStoreMutex);
            mStore[parameter] = value;
        }
        cJTNetMessage change(UWORD(value.size()));
        change.SetLength(UWORD(value.size()));
        if (!value.empty())
            std::memcpy(change.GetDataBuffer(), value.data(), value.size());
        cSyscallPollLocker lock;
        Publish(parameter, change);
    }
    // Every payload written to a parameter, oldest first.
    std::vector<std::vector<UBYTE>> Writes(UWORD parameter)
    {
        std::vector<std::vector<UBYTE>> writes;
        for (const sReceived &received : ReceivedWithMethod(parameter))
            writes.push_back(received.mPayload);
        return writes;
    }
    // Parameter writes in `first` .. `first + count - 1`.
    int WritesIn(UWORD first, int count)
    {
        int writes = 0;
        for (const sReceived &received : Received())
            if (received.mMethod >= first && received.mMethod < first + count)
                ++writes;
        return writes;
    }
    int Links(UWORD parameter)
    {
        cSyscallPollLocker lock;
        return GetNumberOfInformListItems(parameter);
    }

private:
    QMutex mStoreMutex;
    std::map<UWORD, std::vector<UBYTE>> mStore;
};

// Whether a text display inside `widget` shows `text`.
inline bool ShowsText(const QWidget *widget, const QString &text)
{
    for (const cTextDisplay *display : widget->findChildren<cTextDisplay *>())
        if (display->GetText() == text)
            return true;
    return false;
}

// What does not fit on a page. The strip tiles' highlight overlays keep an
// empty caption and icon of fixed size that stick out of small tiles; they
// draw nothing, so those two are not the pages' misfits.
inline std::vector<TextFit::sMisfit> PageMisfits(QWidget *page, const QString &screen)
{
    std::vector<TextFit::sMisfit> misfits;
    for (const TextFit::sMisfit &misfit : TextFit::Check(page, screen))
    {
        const bool overlay = misfit.mText.isEmpty() &&
                             (misfit.mObjectName.startsWith(QLatin1String("HighlightWidget")) ||
                              misfit.mObjectName.contains(QLatin1String("AssignArea>"))) &&
                             (misfit.mObjectName.endsWith(QLatin1String(">cTextDisplay")) ||
                              misfit.mObjectName.endsWith(QLatin1String(">cImageWidget")));
        if (!overlay)
            misfits.push_back(misfit);
    }
    return misfits;
}

class cRoutingPagesFixture : public testing::TestWithParam<double>
{
protected:
    double Factor() const { return GetParam(); }

    void SetUp() override
    {
        // 2 stereo groups, 4 mono and 2 stereo auxes, an LR main, 2 mono
        // matrices and 1 stereo matrix.
        mRack.mMixerConfiguration = MakeMixerConfiguration(0, 2, 0, 0, 4, 2, 1, true, 2, 1, 0);
        sRackConfiguration::SetReader([this] { return mRack; });
        mModel = std::make_unique<cTouchScreenModel>(Factor());
        // The channels are the rack's, as the program's are: a tile of a
        // mix the rack does not have would have no mix number.
        NewMixerConfiguration(mRack.mMixerConfiguration);
        cProjectUIUtility::Init();
        {
            cSyscallPollLocker lock;
            mMapper = std::make_unique<cRackStandIn>(ChannelMapperProtocol::OBJECT_NAME,
                                                     ChannelMapperProtocol::NUMBER_OF_PARAMETERS);
            mGenerator = std::make_unique<cRackStandIn>(SignalGeneratorProtocol::MANAGER_NAME, SignalGeneratorProtocol::NUMBER_OF_PARAMETERS);
            mRepeater = std::make_unique<cListener>(RTAControlProtocol::METERING_REPEATER_NAME, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
        }
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, cControlData::ExternalControlFlags(), nullptr);
        mDialog->resize(qRound(1024 * Factor()), qRound(768 * Factor()));
        mDialog->show();
    }
    void TearDown() override
    {
        mDialog.reset();
        {
            cSyscallPollLocker lock;
            mMapper.reset();
            mGenerator.reset();
            mRepeater.reset();
        }
        cProjectUIUtility::CleanUp();
        mModel.reset();
        sRackConfiguration::SetReader({});
    }
    // The rack's new mixer configuration, as the user interface learns it.
    void NewMixerConfiguration(const sMixerConfigurationSettings &mixer)
    {
        mRack.mMixerConfiguration = mixer;
        sInputConfigurationSettings input;
        cUIManagerHolder::Instance()->GetChannelManager()->NewMixerConfiguration(mixer, input, false);
        emit cUIManagerHolder::Instance()->MixerConfigurationChanged(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Switch drivers hand the user's changes to their objects on ticks.
    static bool Until(const std::function<bool()> &condition) { return cCoreRunner::WaitWithEvents(condition); }

    cFormTestSwitchImages mImages;
    sRackConfiguration mRack;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cRackStandIn> mMapper;
    std::unique_ptr<cRackStandIn> mGenerator;
    std::unique_ptr<cListener> mRepeater;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};
