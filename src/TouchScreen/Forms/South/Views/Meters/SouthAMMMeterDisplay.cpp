/*
 * Builds the 64 slots once, hands them to four list models that the QML scene reads, and from then
 * on only moves them between the models. Two signals from the manager drive every later change:
 * one makes each slot look up its input again, the other regroups the slots first and then does
 * the same. A slot's box is its index divided by 64 / mNumberOfAMMs, so that number has to be 1, 2
 * or 4 before any grouping runs. Teardown runs the other way round: scene, slots, then the view's
 * own switch drivers.
 */
#include "TouchScreen/Forms/South/Views/Meters/SouthAMMMeterDisplay.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SouthMeterViewsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthAMMMeterBackend.h"

#include <QQmlContext>
#include <QUrl>

namespace SouthAMMMeterDisplayDetail
{
namespace P = SouthMeterViewsProtocol;
using M = cUIAutoMicMixerManager;

// Slot indices run up to AMM_SLOTS and are handed to the manager as its channel indices, so the
// two counts must stay equal.
static_assert(P::AMM_SLOTS == M::NUMBER_OF_AMM_CHANNELS, "one slot per mixer channel");
static_assert(P::MOST_AMMS == cSouthAMMMeterDisplay::NUMBER_OF_AMMS, "one box per mixer");

// One link from the manager's `parameter` to the switch driver's value,
// one way, brought up to date at once.
void QueueLink(UWORD parameter, const cQtSignalSlotSwitchDriver &driver)
{
    sParameterLinkingCommand command;
    command.mSourceParam = parameter;
    command.mDestParam = P::P_AMM_VALUE;
    // Kept in a local because constData() points into it, and both the path setter and the trace
    // below read that pointer.
    const QByteArray name = driver.netObjectName().toLocal8Bit();
    // A name that does not fit is refused (traced by the setter).
    if (!command.SetSourcePath(M::OBJECT_NAME) || !command.SetDestinationPath(name.constData()))
        return;
    command.mSync = 1;
    // Without a builder the link is dropped, not kept for later: nothing here queues it again.
    if (!gSystemBuilder)
    {
        ERR_TRACE("No system builder for \"%s\"", name.constData());
        return;
    }
    gSystemBuilder->AddLinkCommandToList(command, false);
}
} // namespace SouthAMMMeterDisplayDetail

cSouthAMMMeterDisplay::cSouthAMMMeterDisplay(int ViewIndex, const cSouthMeterConfigData *Config, QWidget *Parent)
    : cSouthMeterDisplayBase(ViewIndex, Config, Parent)
{
    namespace P = SouthMeterViewsProtocol;
    setObjectName(QStringLiteral("SouthMeterDisplay"));
    mNumberOfAMMs = 0;
    mBypassedDrivers = new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this);
    mModeDriver =
        std::make_unique<cQtSignalSlotSwitchDriver>(P::Name(P::AMM_MODE_NAME_FORMAT, ViewIndex).c_str(), 50, true);
    // All four models and bypass drivers are made whatever the number of mixers, because the QML
    // properties are CONSTANT. Boxes not in use simply have an empty model.
    for (int amm = 0; amm < NUMBER_OF_AMMS; ++amm)
    {
        mAMMChannels[size_t(amm)] = new QQmlObjectListModel<cSouthAMMMeterBackend>(this);
        auto *bypass =
            new cQtSignalSlotSwitchDriver(P::Name(P::AMM_BYPASS_NAME_FORMAT, amm, ViewIndex).c_str(), 50, true);
        // The display's child, so the model only lists it.
        bypass->setParent(this);
        mBypassedDrivers->append(bypass);
    }
    // Needs the mode driver and all the bypass drivers in place, as it dereferences each of them.
    CreateAssignments();
    // Set before setSource() below, so that the scene finds `_parent` while it loads.
    GetContext()->setContextProperty(QStringLiteral("_parent"), this);
    mManager = cUIManagerHolder::Instance()->GetHeld<cUIAutoMicMixerManager>(
        cUIManagerHolder::HELD_UI_AUTO_MIC_MIXER_MANAGER);
    // Connected before the slots are filled: a change told from the dispatch thread meanwhile
    // waits in the event queue and is handled once the slots exist.
    if (mManager)
    {
        // The manager tells of changes on the dispatch thread: the slots
        // run queued, on this thread.
        connect(mManager.data(), &cUIAutoMicMixerManager::NumberOfAMMsChanged, this,
                &cSouthAMMMeterDisplay::NumberOfAMMsChanged);
        connect(mManager.data(), &cUIAutoMicMixerManager::AMMInputsChanged, this,
                &cSouthAMMMeterDisplay::RefreshAMMChannels);
    }
    else
        ERR_TRACE("No automatic mic mixer manager: the view %d shows empty slots", ViewIndex);
    CreateAMMChannels();
    setSource(QUrl(QStringLiteral("qrc:/South/Views/Meters/SouthAMMMeterBank.qml")));
    ApplyDisplayLook();
}

cSouthAMMMeterDisplay::~cSouthAMMMeterDisplay()
{
    if (mManager)
        disconnect(mManager.data(), nullptr, this, nullptr);
    // The scene goes before what it shows.
    setSource(QUrl());
    GetContext()->setContextProperty(QStringLiteral("_parent"), QVariant::fromValue<QObject *>(nullptr));
    RemoveAMMChannels();
    cSyscallPollLocker lock;
    // The drivers are copied out before the model is emptied, then deleted by hand. Left as
    // children of the display, they would go in the QObject destructor, after the lock has been
    // released.
    const QList<cQtSignalSlotSwitchDriver *> bypassed = mBypassedDrivers->toList();
    mBypassedDrivers->clear();
    qDeleteAll(bypassed);
    mModeDriver.reset();
}

QQmlObjectListModel<cSouthAMMMeterBackend> *cSouthAMMMeterDisplay::GetAMMChannels(int amm) const
{
    return amm >= 0 && amm < NUMBER_OF_AMMS ? mAMMChannels[size_t(amm)] : nullptr;
}

QQmlObjectListModelBase *cSouthAMMMeterDisplay::GetAMM1Channels() const { return GetAMMChannels(0); }
QQmlObjectListModelBase *cSouthAMMMeterDisplay::GetAMM2Channels() const { return GetAMMChannels(1); }
QQmlObjectListModelBase *cSouthAMMMeterDisplay::GetAMM3Channels() const { return GetAMMChannels(2); }
QQmlObjectListModelBase *cSouthAMMMeterDisplay::GetAMM4Channels() const { return GetAMMChannels(3); }
QQmlObjectListModelBase *cSouthAMMMeterDisplay::GetBypassedDriversModel() const { return mBypassedDrivers; }

// The bypass parameters are consecutive, so mixer 2 is linked from P_BYPASS + 2. All four are
// linked from the start, and a new number of mixers needs no new links here.
void cSouthAMMMeterDisplay::CreateAssignments()
{
    using M = cUIAutoMicMixerManager;
    SouthAMMMeterDisplayDetail::QueueLink(M::P_MODE, *mModeDriver);
    for (int amm = 0; amm < NUMBER_OF_AMMS; ++amm)
        SouthAMMMeterDisplayDetail::QueueLink(UWORD(M::P_BYPASS + amm), *mBypassedDrivers->at(amm));
}

// The result is never zero and always divides 64, which both grouping methods rely on. With 3
// mixers there would be 64 / 3 = 21 slots to a box, and slot 63 would fall in box 63 / 21 = 3, one
// past the last. No manager counts as 0 and so gives 1.
int cSouthAMMMeterDisplay::UsableNumberOfAMMs() const
{
    const int number = mManager ? int(mManager->GetNumberOfAMMs()) : 0;
    if (number == 1 || number == 2 || number == 4)
        return number;
    // Every slot's box is its index divided by 64 / number.
    ERR_TRACE("Number of AMMs %d shown as 1", number);
    return 1;
}

// Asks for the manager's own number rather than mNumberOfAMMs, which is 1 even when the manager
// reports none.
cChannel *cSouthAMMMeterDisplay::ChannelAt(int index) const
{
    // With no mixers the manager has no slots to ask about.
    if (!mManager || mManager->GetNumberOfAMMs() == 0)
        return nullptr;
    const sChannelStripKey key = mManager->GetChannelStripKeyFromIndex(UBYTE(index));
    switch (key.mChannelStripType)
    {
    case NO_CHANNEL_STRIP: return nullptr;
    case INPUT_CHANNEL:
    {
        const cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
        cChannel *channel = channels != nullptr ? channels->GetChannel(key) : nullptr;
        // A channel that exists but is not valid leaves the slot empty, just like a missing one.
        return channel != nullptr && channel->IsValid() ? channel : nullptr;
    }
    default:
        ERR_TRACE("Unexpected channel type %d", int(key.mChannelStripType));
        return nullptr;
    }
}

void cSouthAMMMeterDisplay::CreateAMMChannels()
{
    mNumberOfAMMs = UsableNumberOfAMMs();
    const int perAMM = SouthMeterViewsProtocol::AMM_SLOTS / mNumberOfAMMs;
    // With 2 mixers perAMM is 32, so slot 40 goes to group 40 / 32 = 1. Groups past the last mixer
    // stay empty.
    std::array<QList<cSouthAMMMeterBackend *>, NUMBER_OF_AMMS> groups;
    for (int index = 0; index < SouthMeterViewsProtocol::AMM_SLOTS; ++index)
    {
        auto *backend = new cSouthAMMMeterBackend(GetViewIndex(), ChannelAt(index), index, this);
        // The position in mBackends is the slot index; refreshing and regrouping both count on
        // that order.
        mBackends.append(backend);
        groups[size_t(index / perAMM)].append(backend);
    }
    for (int amm = 0; amm < NUMBER_OF_AMMS; ++amm)
        mAMMChannels[size_t(amm)]->append(groups[size_t(amm)]);
}

void cSouthAMMMeterDisplay::RefreshAMMChannels()
{
    for (int index = 0; index < mBackends.size(); ++index)
        mBackends.at(index)->SetChannel(ChannelAt(index));
}

void cSouthAMMMeterDisplay::NumberOfAMMsChanged()
{
    const int number = UsableNumberOfAMMs();
    if (number != mNumberOfAMMs)
    {
        // Stored before regrouping, which reads it, and signalled afterwards, so QML that reacts
        // to the signal finds the models already regrouped.
        mNumberOfAMMs = number;
        AdjustAMMGroups();
        emit numAMMsChanged();
    }
    // The manager finds a slot's input by the mixer and channel the index
    // falls in, which move with the number of mixers.
    RefreshAMMChannels();
}

// Brings each model to its wanted rows in place. Going from 4 mixers to 2, perAMM becomes 32:
// model 0 keeps slots 0 to 15 and gains 16 to 31, model 1 has 16 to 31 replaced by 32 to 63, and
// models 2 and 3 are cleared.
void cSouthAMMMeterDisplay::AdjustAMMGroups()
{
    const int perAMM = SouthMeterViewsProtocol::AMM_SLOTS / mNumberOfAMMs;
    for (int amm = 0; amm < NUMBER_OF_AMMS; ++amm)
    {
        QQmlObjectListModel<cSouthAMMMeterBackend> *model = mAMMChannels[size_t(amm)];
        if (amm >= mNumberOfAMMs)
        {
            // Clearing never deletes: the back ends are the display's.
            model->clear();
            continue;
        }
        // Surplus rows go from the end, since row r of the first box is slot r under any grouping.
        while (model->count() > perAMM)
            model->remove(model->at(model->count() - 1));
        for (int row = 0; row < perAMM; ++row)
        {
            cSouthAMMMeterBackend *wanted = mBackends.at(amm * perAMM + row);
            cSouthAMMMeterBackend *held = model->at(row);
            if (held == wanted)
                continue;
            if (held != nullptr)
                model->remove(held);
            model->insert(row, wanted);
        }
    }
}

void cSouthAMMMeterDisplay::RemoveAMMChannels()
{
    // The models let go of the back ends before these are deleted, so no model lists a dead one.
    for (QQmlObjectListModel<cSouthAMMMeterBackend> *model : mAMMChannels)
        model->clear();
    // The drivers' net objects go under the dispatch lock; one hold covers
    // all 64 slots.
    cSyscallPollLocker lock;
    qDeleteAll(mBackends);
    mBackends.clear();
}
