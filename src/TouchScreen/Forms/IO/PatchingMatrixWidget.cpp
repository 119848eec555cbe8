/*
 * Hosts the I/O screen's QML and feeds it state. The constructor publishes the context properties,
 * loads the scene and connects the manager signals; a queued load() then sets _load to true once
 * the event loop runs. QML writes the options through the setters, which store a value and emit
 * its change signal only when it differs. The permission getters ask the profile manager afresh,
 * while PermissionChanged passes its news on as the matching notify signal.
 */
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "QVTQtGUIComponents/SmallWidgetQmlRegistration.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/IO/PatchingMatrixQmlTypes.h"

#include <QQmlContext>

namespace PatchingMatrixWidget
{
bool Permitted(eUserPermissions permission)
{
    // Without a profile manager the permission counts as refused.
    const cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    return profiles && profiles->GetCurrentUserPermission(permission);
}

template <class tSignal>
void Store(cPatchingMatrixWidget *widget, bool &held, bool on, tSignal signal)
{
    // Stopping on an equal value keeps a QML binding that writes back what it was just told from
    // going round in a loop.
    if (held == on)
        return;
    // The value is stored before the signal goes out, so a handler that reads the property sees
    // the new state.
    held = on;
    emit(widget->*signal)(on);
}
} // namespace PatchingMatrixWidget

cPatchingMatrixWidget::cPatchingMatrixWidget(const cControlData &controlData, QWidget *parent)
    : cQQuickWidgetWithOwnContext(parent), cControlData(controlData),
      mSoundCheck(new cVirtualSoundCheckBackend(controlData, this)),
      mDigitalOutputSRC(new cDigitalOutputSRCListBoxBackend(
          controlData, ApplyPrefix(controlData.GetTouchScreenType(), IOScreenProtocol::SRC_RATE_SELECT_NAME), this)),
      mMicPre(new cMicPreController(controlData, this)),
      mAESInSRCBypass(new cAESInSRCBypassController(controlData, this))
{
    if (parent)
        setGeometry(parent->geometry());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setObjectName(QStringLiteral("PatchingMatrixWidget"));
    // The screen's QML types, whoever started the user interface (each
    // registers once).
    RegisterPatchingMatrixQmlTypes();
    RegisterSmallWidgetQmlTypes();
    // The context properties are set before setSource, because the scene's bindings look these
    // names up while it loads.
    QQmlContext *context = GetContext();
    context->setContextProperty(QStringLiteral("_ioCellSize"), cIOScreenCellSize::mIOScreenCellSize);
    context->setContextProperty(QStringLiteral("_config"), this);
    context->setContextProperty(QStringLiteral("_load"), false);
    // The tab keys of the editor's screen walk the surface's strips.
    QObject *application = cQMLEngineManager::Instance()->GetApplicationObject();
    if (!application)
        TRACE("not wired: _application (the I/O screen's tab keys do nothing)");
    context->setContextProperty(QStringLiteral("_application"), application);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QStringLiteral("qrc:/IO/IOScreen.qml")));
    // Queued, so _load turns true only after the constructor has returned and control is back in
    // the event loop. The call goes by name, which is why load() must stay Q_INVOKABLE.
    QMetaObject::invokeMethod(this, "load", Qt::QueuedConnection);

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cPatchingMatrixWidget::MixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cPatchingMatrixWidget::inputConfigurationChanged);
    if (cUIUserProfileManager *profiles = holder->GetUserProfileManager())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cPatchingMatrixWidget::PermissionChanged);
}

cPatchingMatrixWidget::~cPatchingMatrixWidget()
{
    // The matrices go while their host is still whole.
    setSource(QUrl());
    // With the scene gone, the name is cleared so that the context keeps no pointer to a host that
    // is being destroyed.
    GetContext()->setContextProperty(QStringLiteral("_config"), nullptr);
}

void cPatchingMatrixWidget::load()
{
    GetContext()->setContextProperty(QStringLiteral("_load"), true);
}

bool cPatchingMatrixWidget::haveInputPreAmpPermission() const
{
    return PatchingMatrixWidget::Permitted(PERMISSION_10_PREAMP);
}

bool cPatchingMatrixWidget::haveOutputInsertFXRoutingPermission() const
{
    return PatchingMatrixWidget::Permitted(PERMISSION_31_OUTPUT_AND_FX_PATCHBAY);
}

bool cPatchingMatrixWidget::haveAudioPermission() const
{
    return PatchingMatrixWidget::Permitted(PERMISSION_0_AUDIO_SETTINGS);
}

bool cPatchingMatrixWidget::tftConnectable() const
{
    return GetControlFlags().testFlag(cControlData::CONTROL_FLAG_EXTERNAL_CONNECT);
}

void cPatchingMatrixWidget::setWarnReassign(bool on)
{
    PatchingMatrixWidget::Store(this, mWarnReassign, on, &cPatchingMatrixWidget::WarnReassignChanged);
}

void cPatchingMatrixWidget::setAssignMode(bool on)
{
    PatchingMatrixWidget::Store(this, mAssignMode, on, &cPatchingMatrixWidget::AssignModeChanged);
}

void cPatchingMatrixWidget::setFullScreen(bool on)
{
    PatchingMatrixWidget::Store(this, mFullScreen, on, &cPatchingMatrixWidget::FullScreenChanged);
}

void cPatchingMatrixWidget::setRadioMode(bool on)
{
    PatchingMatrixWidget::Store(this, mRadioMode, on, &cPatchingMatrixWidget::radioModeChanged);
}

void cPatchingMatrixWidget::setTabIndex(int id)
{
    // The index starts at 0, so a first call with 0 ends here and emits nothing.
    if (id == mTabIndex)
        return;
    mTabIndex = id;
    // The range check guards the cast to eTabType. An id of 5 is still stored and announced by
    // TabIndexChanged, but it logs an error and sends no InputOutputTabChanged.
    if (id >= TAB_OUTPUTS && id <= TAB_VIRTUAL_SOUND_CHECK)
        emit InputOutputTabChanged(eTabType(id));
    else
        ERR_TRACE("Unknown tab id %d", id);
    emit TabIndexChanged(id);
}

void cPatchingMatrixWidget::MixerConfigurationChanged(bool)
{
    // The flag that comes with the manager's signal is dropped; QML learns only that the
    // configuration changed.
    emit mixerConfigurationChanged();
}

void cPatchingMatrixWidget::PermissionChanged(bool NewPermission, eUserPermissions Permission)
{
    // Three permissions have a property here and are passed on; news of any other is ignored.
    if (Permission == PERMISSION_0_AUDIO_SETTINGS)
        emit haveAudioPermissionChanged(NewPermission);
    else if (Permission == PERMISSION_10_PREAMP)
        emit haveInputPreAmpPermissionChanged(NewPermission);
    else if (Permission == PERMISSION_31_OUTPUT_AND_FX_PATCHBAY)
        emit haveOutputInsertFXRoutingPermissionChanged(NewPermission);
}
