// What the insert page tests share: the touch-screen model with the patch
// bay's points, sockets and their proxies, the FX and dynamics racks and
// their images, the project's switch images, a touch-screen dialog whose
// processing screen holds the insert pages, and helpers that patch the way another screen would.
#pragma once

#include "QVTCommon/TouchScreen/Dynamics/DynamicsRack.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/MenuHandlers.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/InsertForm.h"
#include "TouchScreen/Forms/Processing/InsertFormUi.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "Support/MixerConfigurations.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>
#include <vector>

class cInsertsTestModel
{
public:
    using H = cUIManagerHolder;

    explicit cInsertsTestModel(double factor = 1.0)
    {
        // The sockets make no switch drivers here.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        mModel = std::make_unique<cTouchScreenModel>(
            factor, std::vector<cTouchScreenModel::tExtra>{
                        {H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}},
                        {H::HELD_ACTIVE_INPUT_CHANNEL_MANAGER, {}},
                        {H::HELD_SOCKET_MANAGER, {}},
                        // The surface hangs on the rack's main Zorvane link,
                        // so its sockets are real ones.
                        {H::HELD_SOCKET_PROXY_MANAGER,
                         [](const H::sHeldObjectContext &c) -> QObject * {
                             return new cSocketProxyManager(c.mHolder->GetSocketManager(), ZORVANE_VODAZUV_MAIN);
                         }},
                        {H::HELD_FX_RACK, {}},
                        {H::HELD_DYNAMICS_RACK, {}},
                        {H::HELD_FX_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return new cFXImages; }},
                        {H::HELD_DYNAMICS_IMAGES,
                         [](const H::sHeldObjectContext &) -> QObject * { return new cDynamicsImages; }}});
        // Inputs 1/2 are a stereo pair; four mono groups, auxes, a main.
        sInputConfigurationSettings input;
        input.mStereo[0] = 1;
        cChannelManager *channels = Holder()->GetChannelManager();
        const sMixerConfigurationSettings mixer = MakeMixerConfiguration(4, 0, 0, 0, 4, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1);
        channels->NewMixerConfiguration(mixer, input, false);
        channels->NewInputConfiguration(input);
        // The Kiv6 units' insert rules take the same configuration, as the
        // holder's configuration steps give it them.
        cDynamicsRack *dynamics = Holder()->GetDynamicsRack();
        dynamics->SetInsertConfiguration({mixer, input});
        dynamics->InputConfigurationChanged();
        dynamics->MixerConfigurationChanged(true);
        emit Holder()->InputConfigurationChanged();
        emit Holder()->MixerConfigurationChanged(true);
        QCoreApplication::processEvents();
        // The number lists of the socket, unit and channel fields.
        cProjectUIUtility::Init();
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_PROCESSING, cControlData::ExternalControlFlags(),
                                                         nullptr);
        // The screens are built once the units have answered.
        mDialog->InitialEnquiryComplete();
        QCoreApplication::processEvents();
    }
    ~cInsertsTestModel()
    {
        Holder()->SetSelectedChannel(nullptr);
        mDialog.reset();
        cProjectUIUtility::CleanUp();
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
    }

    static cUIManagerHolder *Holder() { return cUIManagerHolder::Instance(); }
    static cChannel *Channel(eChannelStripType type, UBYTE number) { return cTouchScreenModel::Channel(type, number); }
    static cChannel *Input(UBYTE number) { return Channel(INPUT_CHANNEL, number); }
    static bool Until(const std::function<bool()> &condition) { return cTouchScreenModel::Until(condition); }
    cProcessingForm *ProcessingForm() const { return mDialog->GetProcessingMenuHandler()->GetProcessingForm(); }
    // Both insert pages, made as the user makes them, by showing their tabs:
    // an input is selected meanwhile, then the Bank tab and the selection
    // are put back.
    void ShowInsertPages() const
    {
        cProcessingForm *form = ProcessingForm();
        cChannel *was = Holder()->GetSelectedChannel();
        Holder()->SetSelectedChannel(Input(0));
        QCoreApplication::processEvents();
        form->ShowInsertATab();
        form->ShowInsertBTab();
        form->GetTabWidget()->RequestTabChange(form->GetTab(cProcessingForm::PAGE_BANK));
        Holder()->SetSelectedChannel(was);
        QCoreApplication::processEvents();
    }
    static cAudioSendReceivePointManager *Points() { return Holder()->GetAudioSendReceivePointManager(); }
    static cFXUnit *FXUnit(int n) { return Holder()->GetFXRack()->GetFXUnit(UBYTE(n)); }
    static cDynamicsUnitClient *Kiv6(int n) { return Holder()->GetDynamicsRack()->GetUnit(n); }

    // The patch point of socket `index` at `location`: an output's target or
    // an input's source.
    static cAudioReceivePoint *Output(cSocket::eSocketLocation location, int index)
    {
        cSocketProxy *proxy = Holder()->GetSocketProxyManager()->GetOutputSockets(location)->At(index);
        return proxy->GetRealSocket()->GetReceivePoint();
    }
    static cAudioSendPoint *Input(cSocket::eSocketLocation location, int index)
    {
        cSocketProxy *proxy = Holder()->GetSocketProxyManager()->GetInputSockets(location)->At(index);
        return proxy->GetRealSocket()->GetSendPoint();
    }
    // The value widgets' numbers go through their drivers on the dispatch
    // thread: lets the core and the GUI thread run until the page's numbers
    // and buttons hold still.
    static void Settle(cInsertForm *form)
    {
        const auto state = [form] {
            return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                .arg(form->GetSendLeftRepresenter()->GetSelectedData())
                .arg(form->GetSendRightRepresenter()->GetSelectedData())
                .arg(form->GetReturnRepresenter()->GetSelectedData())
                .arg(form->GetUi()->mApplyButton->isEnabled())
                .arg(form->GetUi()->mCancelButton->isEnabled())
                .arg(form->GetUi()->mCancelCross->isVisibleTo(form))
                .arg(form->CurrentSelection(form->GetReturnSourceSelect()));
        };
        QString last;
        int still = 0;
        // A loaded machine can leave the dispatch thread idle for a while
        // between two steps: the page must hold still for a good stretch.
        for (int i = 0; i < 600 && still < 12; ++i)
        {
            QCoreApplication::processEvents();
            QThread::msleep(5);
            const QString now = state();
            still = now == last ? still + 1 : 0;
            last = now;
        }
    }
    // Patches as another screen would, and lets the channels report.
    static void Feed(cAudioReceivePoint *target, cAudioSendPoint *source)
    {
        Points()->PerformTaskSetTargetToHaveSource(target, source);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    static cAudioReceivePoint *FirstTarget(const cAudioSendPoint *send)
    {
        return send != nullptr ? send->GetFirstReceivePoint() : nullptr;
    }
    static cAudioSendPoint *ReturnSource(const cChannel *channel, cChannel::eInsertPoint point)
    {
        return channel->GetInsertReturnPoint(point)->GetSendPoint();
    }
    // Patches a channel's insert send and return, in one operation: a
    // dynamics unit only stays patched as a whole insert loop.
    static void PatchInsert(cChannel *channel, cChannel::eInsertPoint point, cAudioReceivePoint *target,
                            cAudioSendPoint *source)
    {
        PatchInserts({{channel, point, target, source}});
    }
    struct sInsertPatch
    {
        cChannel *mChannel;
        cChannel::eInsertPoint mPoint;
        cAudioReceivePoint *mTarget;
        cAudioSendPoint *mSource;
    };
    // Several inserts in one operation: both legs of a stereo channel on a
    // pair of dynamics units.
    static void PatchInserts(const std::vector<sInsertPatch> &patches)
    {
        QList<cAudioSendReceivePointManager::sASRPMTask> tasks;
        for (const sInsertPatch &patch : patches)
        {
            if (patch.mTarget != nullptr)
                tasks.append({cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, patch.mTarget,
                              patch.mChannel->GetInsertSendPoint(patch.mPoint)});
            if (patch.mSource != nullptr)
                tasks.append({cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE,
                              patch.mChannel->GetInsertReturnPoint(patch.mPoint), patch.mSource});
        }
        Points()->PerformTasks(tasks);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The latching switches (the in switches) need their two states.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};
