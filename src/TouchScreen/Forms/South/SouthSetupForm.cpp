/*
 * Keeps the chosen views, the views on offer and a cloned saved state in step with a network
 * client and a QML page. A received message crosses from the dispatch thread to the GUI thread by
 * a queued signal, then replaces both the chosen views and the saved state. Edits gather in the
 * chosen-views model until AcknowledgeChanges turns them into the saved state or Reset rebuilds
 * the model from it. The client is touched under the dispatch lock when it is created and linked.
 */
#include "TouchScreen/Forms/South/SouthSetupForm.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigList.h"
#include "TouchScreen/Forms/South/SouthConfigClient.h"
#include "TouchScreen/Forms/South/SouthConfigQmlTypes.h"

#include <QQmlContext>
#include <QUrl>

#include <string>

namespace SouthSetupFormDetail
{
using T = cSouthConfigDataBase;
// The views on offer, in the order the list shows them.
const T::eSouthViewType AVAILABLE_VIEWS[] = {T::SouthSeparateGraphs, T::SouthUnifiedGraph, T::SouthValuesOnly,
                                             T::SouthPEQWithRTA,     T::SouthMeters,       T::SouthRTA,
                                             T::SouthBigClock,       T::SouthGeneralInfo};
const char *const PARENT_PROPERTY = "_parent";
} // namespace SouthSetupFormDetail

cSouthSetupForm::cSouthSetupForm(const cControlData &controlData, const char *typeName, QWidget *parent)
    : cQQuickWidgetWithOwnContext(parent), cControlData(controlData)
{
    using namespace SouthSetupFormDetail;
    setObjectName(QStringLiteral("SouthSetupForm"));
    const std::string name = SouthConfigProtocol::ClientName(typeName);
    {
        // The inner scope lets go of the lock before the models are built and the QML is loaded.
        cSyscallPollLocker lock;
        mConfigClient = MakeNetObject<cSouthConfigClient>(name.c_str(), eTouchScreenType(GetTouchScreenType()));
    }
    // The client tells on the dispatch thread; the list is read here.
    connect(mConfigClient.get(), &cSouthConfigClient::NewConfigMessage, this,
            &cSouthSetupForm::LoadConfigFromMessageSlot, Qt::QueuedConnection);

    mAvailableViewModes = std::make_unique<QQmlObjectListModel<cSouthConfigBase>>();
    mAvailableViewModes->setObjectName(QStringLiteral("AvailableViewModes"));
    QList<cSouthConfigBase *> available;
    // A type for which CloneConfig gives null is left out, so the offered list can be shorter than
    // AVAILABLE_VIEWS.
    for (T::eSouthViewType type : AVAILABLE_VIEWS)
        if (cSouthConfigBase *view = cSouthConfigBase::CloneConfig(T::FactoryCreateConfigData(type), *this,
                                                                   mAvailableViewModes.get()))
            available.append(view);
    mAvailableViewModes->append(available);

    mViewModes = std::make_unique<cSouthConfigModel>(*this);
    mViewModes->setObjectName(QStringLiteral("ViewModes"));

    // setSource loads the page, so the models, this property and the QML types must be in place
    // before it.
    GetContext()->setContextProperty(QLatin1String(PARENT_PROPERTY), this);
    RegisterSouthConfigQmlTypes();
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QStringLiteral("qrc:/South/SouthSetupForm.qml")));
    setFocusPolicy(Qt::NoFocus);
}

cSouthSetupForm::~cSouthSetupForm()
{
    // The QML goes first: no binding may read the models while they go.
    setSource(QUrl());
    GetContext()->setContextProperty(QLatin1String(SouthSetupFormDetail::PARENT_PROPERTY), nullptr);
    // Released by hand while the form is still a complete object, the client after the models.
    mAvailableViewModes.reset();
    mViewModes.reset();
    mConfigClient.reset();
    mSavedState.clear();
}

void cSouthSetupForm::Link()
{
    cSyscallPollLocker lock;
    mConfigClient->Link();
}

QList<cSouthConfigBase *> cSouthSetupForm::GetViewConfigList() const
{
    // The list is a copy, but its entries are pointers to the model's views, not copies of them.
    return mViewModes->toList();
}

QList<cSouthConfigChange> cSouthSetupForm::GetChanges() const
{
    return mViewModes->GetChanges();
}

void cSouthSetupForm::setCurrentView(int view)
{
    // Stops a QML binding that writes the value back from looping: going from -1 to 0 signals
    // once, a second 0 does nothing.
    if (view == mCurrentView)
        return;
    mCurrentView = view;
    emit currentViewChanged(view);
}

void cSouthSetupForm::LoadConfigFromMessageSlot()
{
    // The whole list is replaced: the removes of the old views and the adds
    // of the new ones are what the south area applies.
    mViewModes->RemoveAllViews();
    // An empty list is valid: it leaves no chosen views and an empty saved state, and the change
    // is still signalled.
    const tSouthConfigList records = cSouthConfigList::ReadMessage(mConfigClient->GetConfigMessage());
    QList<cSouthConfigBase *> views;
    // The records die with this local list, so each view gets a clone.
    for (const std::unique_ptr<cSouthConfigDataBase> &record : records)
        if (cSouthConfigBase *view = cSouthConfigBase::CloneConfig(record->Clone(), *this, mViewModes.get()))
            views.append(view);
    SaveState(views);
    mViewModes->AppendViews(views);
    // The holder answers `true` with ConfigChanged(false): the list is applied at once but not
    // sent back to the manager it came from.
    emit mViewModes->ConfigModelChanged(true);
}

void cSouthSetupForm::SaveState(const QList<cSouthConfigBase *> &views)
{
    // The saved records are clones, so later edits to a view leave them alone; Reset relies on
    // that.
    mSavedState.clear();
    for (const cSouthConfigBase *view : views)
        if (view != nullptr)
            mSavedState.emplace_back(view->GetConfigData()->Clone());
}

void cSouthSetupForm::SendConfigMessage(const QList<cSouthConfigBase *> &views)
{
    mConfigClient->SendConfigMessage(views);
}

void cSouthSetupForm::AcknowledgeChanges(bool send)
{
    mViewModes->AcknowledgeChanges();
    // One list feeds both the saved state and the message, so the two agree.
    const QList<cSouthConfigBase *> views = GetViewConfigList();
    SaveState(views);
    if (send)
        SendConfigMessage(views);
}

void cSouthSetupForm::Reset()
{
    // Back to the saved list without a change recorded: the screen already
    // shows it.
    mViewModes->clear();
    QList<cSouthConfigBase *> views;
    for (const std::unique_ptr<cSouthConfigDataBase> &record : mSavedState)
        if (cSouthConfigBase *view = cSouthConfigBase::CloneConfig(record->Clone(), *this, mViewModes.get()))
            views.append(view);
    mViewModes->AppendViews(views);
    // AppendViews records its views as adds. Left pending, they would make the next apply create
    // views the area already shows.
    mViewModes->AcknowledgeChanges();
}
