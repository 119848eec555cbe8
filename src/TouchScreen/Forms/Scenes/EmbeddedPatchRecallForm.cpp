/*
 * Shows the popup in which the user adds, lists and removes the embedded recalls of one rack
 * scene. The GUI thread keeps the unit, scene, delay and store scene in mChoice behind
 * mChoiceMutex, and the recall and naming net objects are built with a pointer to the form. What
 * these objects find comes back through signals, so the widgets are touched in the form's own
 * thread. An Add first runs the loop search with the dispatch lock free, and the lock is taken for
 * the store only when no loop was found. Net objects are made and called under the dispatch lock,
 * while their deletion takes that lock by itself.
 */
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"

#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/UnitFinderNotifier.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/DiscoveryObjectBase.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallInt.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallPatchNameInt.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"
#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <cstring>

namespace EmbeddedPatchRecallFormDetail
{
// The optional comment tells translators apart very short texts such as "s" for seconds and "m"
// for minutes.
QString Own(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("cEmbeddedPatchRecallForm", text, comment);
}
QString Common(const char *text) { return QCoreApplication::translate("cUICommonTr", text); }
QRect Scaled(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }

// Sizes are in unscaled design units; Scaled turns them into screen pixels.
constexpr int WIDTH = 720;
constexpr int HEIGHT = 420;
// The owner's local popup layer; the messages go on the shared popup layer above it.
constexpr int LAYER = 2;
constexpr int DRAG_RANGE = 2000;
constexpr UWORD LAST_USER_SCENE = SceneManagerProtocol::NUMBER_OF_USER_SCENES - 1;
// Recall and naming intermediates are named after the screen's prefix.
std::string Prefixed(int screen, const char *name) { return cControlData::ApplyPrefix(screen, name).mName; }

// Copies header, data and recall filter into a scene of its own, so that a slot run later does not
// depend on the caller's scene still existing or being unchanged.
std::shared_ptr<cStageBoxScene> CopyOf(const cStageBoxScene &scene)
{
    auto copy = std::make_shared<cStageBoxScene>();
    copy->mHeader = scene.mHeader;
    copy->mData.Copy(scene.mData);
    copy->mRecallFilter = scene.mRecallFilter;
    return copy;
}
} // namespace EmbeddedPatchRecallFormDetail


// Order matters here: the widgets must exist before they are connected, and the choice must have a
// unit name before the net objects that read it are made.
cEmbeddedPatchRecallForm::cEmbeddedPatchRecallForm(cFormBase *parentForm)
    : QWidget(parentForm), cControlData(*parentForm), mParentForm(parentForm),
      mChosenUnit(QString::fromLatin1(EmbeddedPatchBoxType::MY_UNIT_ENTRY))
{
    using namespace EmbeddedPatchRecallFormDetail;
    // Qt can queue a signal argument to another thread only if its type is registered; the static
    // makes this happen once for the whole process.
    static const int registered = qRegisterMetaType<std::shared_ptr<const cStageBoxScene>>();
    (void)registered;
    setObjectName(QStringLiteral("cEmbeddedPatchRecallForm - %1").arg(parentForm->objectName()));
    // mChosenUnit holds the text of the list entry while mChoice.mUnitName holds the name used in
    // a recall, so the entry for this rack needs its own translation here and in StoreChoice.
    mChoice.mUnitName = QString::fromLatin1(SceneManagerProtocol::EMBEDDED_SCENE_RECALL_LOCAL_UNIT);
    SetupUI();

    using C = cEmbeddedPatchRecallForm;
    connect(mUnitList, &cListSelectionWidget::CurrentIndexChanged, this, &C::UnitChanged);
    connect(mAddButton, &cSwitchWidget::Released, this, &C::AddButtonPressed);
    connect(mRemoveButton, &cSwitchWidget::Released, this, &C::DeleteButtonPressed);
    connect(mCloseButton, &cSwitchWidget::Released, this, &C::Close);
    // These three signals carry results and requests to the form. With the default connection type
    // Qt runs the slot directly in the form's thread, or queues it when the signal was emitted
    // from another one.
    connect(this, &C::GotNewPatchSignal, this, &C::GotNewPatchSlot);
    connect(this, &C::SetAddPatchNameSignal, this, &C::SetAddPatchNameSlot);
    connect(this, &C::EnableAddButtonSignal, this, &C::EnableAddButtonSlot);
    cUnitFinderNotifier *finder = cUnitFinderNotifier::Instance();
    connect(finder, &cUnitFinderNotifier::UnitFound, this, &C::PopulateUnitsCombo);
    connect(finder, &cUnitFinderNotifier::UnitLost, this, &C::PopulateUnitsCombo);
    // Its list popup's display state, relayed once the selector holds it.
    connect(mUnitList, &cListSelectionWidget::DisplayStateChangedSignal, this, &C::UnitPopupDisplayStateChanged);
    // The explicit queued connection lets the slot run from the event loop, after the client has
    // finished its own update, even if both live in the same thread.
    if (cSceneManagerIntermediateClient *client = cUIManagerHolder::Instance()->GetSceneManagerClient())
        connect(client, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &C::SceneHeaderChanged, Qt::QueuedConnection);
    mReplaceWait = new cSystemBuilderIdleWait([this] { ReplaceNamingIntermediate(); },
                                              "The scene naming intermediate replaced anyway", true, this);
    CreateMessagePopups();

    {
        // The locker has its own block so that the dispatch lock is free again before the unit
        // list is filled.
        cSyscallPollLocker lock;
        mRecallInt = MakeNetObject<cEmbeddedPatchRecallInt>(
            Prefixed(GetTouchScreenType(), ScenesScreenProtocol::EMBEDDED_RECALL_INTERMEDIATE_NAME).c_str(), this);
        // The naming object starts on this rack, matching the initial mChosenUnit; another unit
        // gets a new object through ReplaceNamingIntermediate.
        mNamingInt = MakeNetObject<cEmbeddedPatchRecallPatchNameInt>(
            Prefixed(GetTouchScreenType(), ScenesScreenProtocol::EMBEDDED_RECALL_NAMING_INTERMEDIATE_NAME).c_str(), this,
            SceneManagerProtocol::EMBEDDED_SCENE_RECALL_LOCAL_UNIT, BOX_TYPE_LOCAL);
    }
    PopulateUnitsCombo();
    hide();
}

// The popups are held by QPointer, which turns null if the parent has already deleted one, and
// deleting null does nothing.
cEmbeddedPatchRecallForm::~cEmbeddedPatchRecallForm()
{
    // The message popups sit on the parent's layer, not among the children.
    for (const QPointer<cPopupMessage> &message : {mLoopWarning, mSearchError, mLoopDetected, mNameConflict})
        delete message.data();
    // The net objects were given a pointer to this form, so they must go while its members, the
    // mutex above all, still exist.
    DeleteNetObjects();
}

// Builds the widgets and binds each adjustable control to a driver or representer named with the
// screen's prefix. Without a font manager the widgets are still made, but those needing its styles
// skip their Init.
void cEmbeddedPatchRecallForm::SetupUI()
{
    using namespace EmbeddedPatchRecallFormDetail;
    using ScenesScreenParts::MakeButton;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const sFontStyle label = fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
    const double scale = cScreenScaling::GetScalingFactor();
    resize(Scaled(0, 0, WIDTH, HEIGHT).size());

    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetTitle(Own("Embedded Recall"), UBYTE(32 * scale), Qt::Horizontal, Qt::AlignCenter);
    mPanel->setGeometry(rect());
    mCloseButton = MakeButton(mPanel, Own("Close"), MOMENTARY_RED, "mCloseButton");
    mCloseButton->setGeometry(Scaled(WIDTH - 110, 4, 100, 30));

    auto *addPanel = new cStyledPanel(mPanel);
    addPanel->setObjectName(QStringLiteral("mAddPatchRecallPanel"));
    addPanel->SetStyle(QStringLiteral("INSET"));
    addPanel->setGeometry(Scaled(10, 45, 270, 365));
    auto *addTitle = new cTextDisplay(QStringLiteral("Add New Embedded Recall"), label, addPanel);
    addTitle->setObjectName(QStringLiteral("mAddPatcRecalTextDisplay"));
    addTitle->SetAlignment(Qt::AlignCenter);
    addTitle->setGeometry(Scaled(5, 5, 260, 30));

    mUnitList = new cListSelectionWidget(*this, nullptr);
    mUnitList->setObjectName(QStringLiteral("mAddPatchRecallUnitNameList"));
    mUnitList->setFixedHeight(qRound(35 * scale));
    if (fonts != nullptr)
        mUnitList->Init(mParentForm, mParentForm, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                        fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    auto *unit = new cLabeledComponent(Own("Unit Name"), label, mUnitList, addPanel);
    unit->setObjectName(QStringLiteral("mAddPatchRecallUnitNameLabelledComponent"));
    unit->setGeometry(Scaled(10, 40, 250, 70));
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    mUnitListDriver = new cListboxControlDriverWrapper(
        mUnitList->GetUserControl(), Prefixed(GetTouchScreenType(), ScenesScreenProtocol::EMBEDDED_RECALL_UNIT_LIST_NAME).c_str(),
        manager, cListboxControlDriverWrapper::SWITCH);
    mUnitListDriver->setParent(this);

    mSceneNumber = new cValueWidget(GetControlFlags(), nullptr);
    mSceneNumber->setObjectName(QStringLiteral("mAddPatchRecallPresetNumber"));
    mSceneNumber->setFixedSize(qRound(80 * scale), qRound(40 * scale));
    if (fonts != nullptr)
        mSceneNumber->Init(fonts->mValueStyle, cValueWidgetBase::VALUE_BOX);
    // Both value widgets get the same drag range, whatever the number of values their representers
    // offer.
    mSceneNumber->SetLinearRange(DRAG_RANGE);
    mSceneNumber->SetCurrentPos(0);
    const std::string sceneField =
        QString::asprintf(ScenesScreenProtocol::RANGE_START_FIELD_FORMAT, ScenesScreenProtocol::EMBEDDED_RECALL_RANGE_NAME).toStdString();
    mSceneNumberRepresenter = new cUserControlDataRepresenter(
        mSceneNumber, Prefixed(GetTouchScreenType(), sceneField.c_str()).c_str(),
        cProjectUIUtility::GetSceneNumberRepresentedData(), manager, cUserControl::LINEAR, true, nullptr);
    mSceneNumberRepresenter->setParent(this);
    auto *number = new cLabeledComponent(Own("Scene Number"), label, mSceneNumber, addPanel);
    number->setObjectName(QStringLiteral("mAddPatchRecallPresetNumberLabeledComponent"));
    number->setGeometry(Scaled(10, 115, 250, 70));

    mPatchName = new cTextDisplay(QStringLiteral("Scene Name"), label, addPanel);
    mPatchName->setObjectName(QStringLiteral("mAddPatcRecallPatchNameTextDisplay"));
    mPatchName->SetAlignment(Qt::AlignCenter);
    mPatchName->setGeometry(Scaled(10, 190, 250, 30));

    mDelay = new cValueWidget(GetControlFlags(), nullptr);
    mDelay->setObjectName(QStringLiteral("mAddPatchRecallDelay"));
    mDelay->setFixedSize(qRound(100 * scale), qRound(40 * scale));
    if (fonts != nullptr)
        mDelay->Init(fonts->mValueStyle, cValueWidgetBase::VALUE_BOX);
    mDelay->SetLinearRange(DRAG_RANGE);
    mDelay->SetCurrentPos(0);
    // 2401 steps: as linear words, fine or coarse, they would not fit a
    // 16-bit word, so the delay moves by steps.
    mDelayRepresenter = new cUserControlDataRepresenter(
        mDelay, Prefixed(GetTouchScreenType(), ScenesScreenProtocol::EMBEDDED_RECALL_DELAY_NAME).c_str(),
        cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData(), manager, cUserControl::DELTA, false, nullptr);
    mDelayRepresenter->setParent(this);
    auto *delay = new cLabeledComponent(Own("Delay"), label, mDelay, addPanel);
    delay->setObjectName(QStringLiteral("mAddPatchRecallDelayLabeledComponent"));
    delay->setGeometry(Scaled(10, 225, 250, 70));

    mAddButton = MakeButton(addPanel, Own("Add"), MOMENTARY_GREEN, "mAddPatchRecallAddButton");
    mAddButton->setGeometry(Scaled(10, 310, 250, 45));

    auto *listPanel = new cStyledPanel(mPanel);
    listPanel->setObjectName(QStringLiteral("mCurrentPatchRecallPanel"));
    listPanel->SetStyle(QStringLiteral("INSET"));
    listPanel->setGeometry(Scaled(290, 45, 420, 365));
    mCurrentTitle = new cTextDisplay(QStringLiteral("Current Scene Recalls"), label, listPanel);
    mCurrentTitle->setObjectName(QStringLiteral("mCurrentPatchRecallTextDisplay"));
    mCurrentTitle->SetAlignment(Qt::AlignCenter);
    mCurrentTitle->setGeometry(Scaled(5, 5, 410, 30));
    mRecallList = new cQVTListboxWidget(GetControlFlags(), listPanel);
    mRecallList->setObjectName(QStringLiteral("mCurrentPatchRecallPatchList"));
    mRecallList->setGeometry(Scaled(10, 40, 400, 260));
    mRecallListDriver = new cListboxControlDriverWrapper(
        mRecallList, Prefixed(GetTouchScreenType(), ScenesScreenProtocol::EMBEDDED_RECALL_LIST_NAME).c_str(), manager,
        cListboxControlDriverWrapper::SWITCH);
    mRecallListDriver->setParent(this);
    mRemoveButton = MakeButton(listPanel, Own("Remove"), MOMENTARY_RED, "mCurrentPatchRecallRemoveButton");
    mRemoveButton->setGeometry(Scaled(10, 310, 400, 45));

    // Without a role manager there is nothing to connect, and the scene range is then set only by
    // this function and by a change of unit.
    if (cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager())
    {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cEmbeddedPatchRecallForm::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cEmbeddedPatchRecallForm::RoleProfileChanged);
    }
    // The controls' values as they change: a value set reaches the getter
    // only once its driver has run.
    connect(mSceneNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this, [this](UWORD scene) {
        // The value is written in the form's thread and read through the getters, which other
        // threads may call, hence the lock.
        QMutexLocker lock(&mChoiceMutex);
        mChoice.mAddScene = scene;
    });
    // The delay table holds the delay field itself (1/256 s) for each tenth
    // of a second it offers.
    connect(mDelayRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this, [this](UWORD delay) {
        QMutexLocker lock(&mChoiceMutex);
        // Converts 1/256 s to the nearest tenth: 256 gives 10, and 26, the closest field value to
        // a tenth of a second, gives 1.0156 and so 1.
        mChoice.mDelayTenths = qRound(double(delay) * 10.0 / 256.0);
    });
    // Must come after the representer has been made and connected, since the range is set through
    // it.
    UpdateSceneNumberRange();
}

// The popups are made once and shown again as needed. Their parent is the owner form, which is why
// the destructor has to delete them itself.
void cEmbeddedPatchRecallForm::CreateMessagePopups()
{
    using namespace EmbeddedPatchRecallFormDetail;
    const auto make = [this](const QString &title, const QString &text, eMessageIcon icon) {
        auto *message = new cPopupMessage(mParentForm, title, text, BUTTONS_OK, icon, true, true, nullptr, false);
        message->SetSelfClosing(true);
        return message;
    };
    mLoopWarning = make(Common("Embedded Recall Loop Warning"),
                        Own("Not All Units Could Be Reached"), MESSAGE_ICON_WARNING);
    mSearchError = make(Common("Error"), Own("Error Searching for Recall Loops"), MESSAGE_ICON_ERROR);
    mLoopDetected = make(Own("Loop Detected"), Own("Embedded Recall Loop Detected"), MESSAGE_ICON_ERROR);
    mNameConflict = make(Own("Unit name conflict"), Own("Please alter Unit Name in Setup / Config / Network"),
                         MESSAGE_ICON_ERROR);
}

void cEmbeddedPatchRecallForm::ShowMessage(cPopupMessage *message)
{
    if (message != nullptr)
        message->Display(UI_LAYER_POPUP);
}

// ---------------------------------------------------------------------------
// The choice the net objects read

void cEmbeddedPatchRecallForm::StoreChoice()
{
    // Translates the chosen list entry into the name a recall uses: the entry for this rack
    // becomes the local unit name, any other is taken as it is. It takes mChoiceMutex, so no
    // caller may hold that mutex.
    QMutexLocker lock(&mChoiceMutex);
    mChoice.mUnitName = mChosenUnit == QLatin1String(EmbeddedPatchBoxType::MY_UNIT_ENTRY)
                            ? QString::fromLatin1(SceneManagerProtocol::EMBEDDED_SCENE_RECALL_LOCAL_UNIT)
                            : mChosenUnit;
}

UWORD cEmbeddedPatchRecallForm::GetStoreSceneNumber() const
{
    // The getters return copies made under the lock, so a caller never sees a value half written.
    // Two getters called in a row may still straddle a change of the choice.
    QMutexLocker lock(&mChoiceMutex);
    return mChoice.mStoreScene;
}

QString cEmbeddedPatchRecallForm::GetUnitName() const
{
    QMutexLocker lock(&mChoiceMutex);
    return mChoice.mUnitName;
}

UWORD cEmbeddedPatchRecallForm::GetAddSceneNumber() const
{
    QMutexLocker lock(&mChoiceMutex);
    return mChoice.mAddScene;
}

int cEmbeddedPatchRecallForm::GetDelayTime() const
{
    QMutexLocker lock(&mChoiceMutex);
    return mChoice.mDelayTenths;
}

void cEmbeddedPatchRecallForm::GotNewPatch(const cStageBoxScene &scene)
{
    // The caller's scene is copied before the signal is emitted; the shared pointer then keeps the
    // copy alive until the slot has run.
    emit GotNewPatchSignal(EmbeddedPatchRecallFormDetail::CopyOf(scene));
}

void cEmbeddedPatchRecallForm::SetAddPatchName(const QString &name) { emit SetAddPatchNameSignal(name); }

// ---------------------------------------------------------------------------
// Showing and closing

void cEmbeddedPatchRecallForm::SetStoreSceneNumber(UWORD scene)
{
    {
        // The lock ends with this block because UpdateForLock reads the scene number through
        // GetStoreSceneNumber, which locks the same mutex; holding it across that call would
        // deadlock on an ordinary QMutex.
        QMutexLocker lock(&mChoiceMutex);
        mChoice.mStoreScene = scene;
    }
    // Scenes count from 0 inside and from 1 on screen, so scene 0 is titled "Scene 1".
    mCurrentTitle->SetText(QStringLiteral("Scene %1 - Current Embedded Recalls").arg(int(scene) + 1));
    UpdateForLock();
}

void cEmbeddedPatchRecallForm::Display()
{
    // Releases the widget an external controller is holding before the popup changes what is on
    // screen.
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    const double f = cScreenScaling::GetScalingFactor();
    // Centres the form in a 790 by 600 design area. With f = 1 and a form of 720 by 420, x is 395
    // - 360 = 35 and y is 300 - 210 = 90.
    const int x = int(f * 790 * 0.5 - width() / 2);
    const int y = int(f * 600 * 0.5 - height() / 2);
    // Kept for ExternalCloseRequest, which decides by it whether a press fell outside the popup.
    mShownRect = QRect(x, y, width(), height());
    mDisplaying = true;
    setGeometry(mShownRect);
    mParentForm->AddToLocalLayer(this, mShownRect, eUILayer(EmbeddedPatchRecallFormDetail::LAYER), true);
    // The choice is brought up to date before the net objects are cleared, so that what they read
    // next is the unit now chosen.
    StoreChoice();
    {
        // The list and the name are read afresh.
        cSyscallPollLocker lock;
        if (mRecallInt)
            mRecallInt->ClearCurrentPatch();
        if (mNamingInt)
            mNamingInt->ClearCurrentPatch();
    }
    emit DisplayingState(true);
}

// May be called when the popup is already closed: the controller is still released, but the layer
// is left alone and DisplayingState is not emitted a second time.
void cEmbeddedPatchRecallForm::Close()
{
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    if (!mDisplaying)
        return;
    mDisplaying = false;
    mParentForm->RemoveFromLocalLayer(this);
    hide();
    emit DisplayingState(false);
}

// The point is compared with mShownRect, so it has to be in the coordinates used for the parent's
// layer. A press inside the popup is ignored.
void cEmbeddedPatchRecallForm::ExternalCloseRequest(QPoint point)
{
    if (mShownRect.contains(point))
        return;
    Close();
}

void cEmbeddedPatchRecallForm::DeleteNetObjects()
{
    // A replacement still waiting is cancelled first; otherwise it could make a new naming object
    // after the old one has been deleted.
    mReplaceWait->Cancel();
    // The pointers' deleter takes the dispatch lock and unregisters first,
    // so no late answer reaches this popup.
    mRecallInt.reset();
    mNamingInt.reset();
}

// ---------------------------------------------------------------------------
// Lock

bool cEmbeddedPatchRecallForm::IsSceneLocked() const
{
    // Without a client or rack data the scene counts as unlocked, which leaves the buttons usable.
    cSceneManagerIntermediateClient *client = cUIManagerHolder::Instance()->GetSceneManagerClient();
    cStageBoxSceneManagerIntermediateData *rack = client != nullptr ? client->GetRackData() : nullptr;
    return rack != nullptr && rack->GetSceneLocked(GetStoreSceneNumber());
}

void cEmbeddedPatchRecallForm::UpdateForLock()
{
    const bool locked = IsSceneLocked();
    // Add needs both an unlocked scene and no add in progress, while Remove depends on the lock
    // alone.
    mAddButton->setEnabled(!locked && mAddAllowed);
    mRemoveButton->setEnabled(!locked);
}

void cEmbeddedPatchRecallForm::SceneHeaderChanged(UWORD scene)
{
    // Header changes arrive for any scene of the rack; those of other scenes do not affect these
    // buttons.
    if (scene == GetStoreSceneNumber())
        UpdateForLock();
}

void cEmbeddedPatchRecallForm::EnableAddButtonSlot(bool enable)
{
    // The wish is remembered even for a locked scene, whose button stays as UpdateForLock left it.
    // When the scene is unlocked, UpdateForLock applies the remembered value.
    mAddAllowed = enable;
    if (!IsSceneLocked())
        mAddButton->setEnabled(enable);
}

// ---------------------------------------------------------------------------
// Units

std::string cEmbeddedPatchRecallForm::RackUnitName()
{
    // An empty name means that no rack is known; AddButtonPressed then skips its name conflict
    // test.
    cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetUnitName() : std::string();
}

std::vector<cUnitAddressResolver::sFoundUnit> cEmbeddedPatchRecallForm::KnownFoundUnits()
{
    // Keeps only units whose find text gives a known family, since the scene range and the loop
    // search both depend on the family. Without a resolver the list is empty.
    std::vector<cUnitAddressResolver::sFoundUnit> known;
    if (cUnitAddressResolver *resolver = GetUnitAddressResolver())
        for (const cUnitAddressResolver::sFoundUnit &unit : resolver->GetFoundUnitList())
            if (EmbeddedPatchBoxType::OfFindText(unit.mFindText) != BOX_TYPE_NOT_FOUND)
                known.push_back(unit);
    return known;
}

void cEmbeddedPatchRecallForm::PopulateUnitsCombo()
{
    // The units are cached because UpdateSceneNumberRange looks up the chosen unit's family in the
    // same list later.
    mFoundUnits = KnownFoundUnits();
    // This rack itself, and the unit the editor's remote connection targets,
    // are the "My Kalix" entry already.
    std::string rackHost = cDiscovery::NamePrefix();
    // The prefix ends in a slash when used in object names, so "rack/" is cut to "rack" before it
    // is compared with found units.
    if (!rackHost.empty() && rackHost.back() == '/')
        rackHost.pop_back();
    QString remoteAddress;
    const cUIManagerHolder::sRemoteConnection remote = cUIManagerHolder::GetRemoteConnection();
    if (remote.mRack)
        if (const cDiscoveryObjectBase *rack = remote.mRack())
        {
            QHostAddress address;
            cUnitAddressResolver *resolver = GetUnitAddressResolver();
            // The address stays empty if the remote rack cannot be resolved, and the test below
            // then leaves no unit out on its account.
            if (resolver != nullptr && resolver->ResolveUnitAddress(rack->GetUnitName(), address))
                remoteAddress = address.toString();
        }
    QStringList names{QString::fromLatin1(EmbeddedPatchBoxType::MY_UNIT_ENTRY)};
    for (const cUnitAddressResolver::sFoundUnit &unit : mFoundUnits)
    {
        // The prefix may hold either an address or a unit name, so both are compared.
        if (!rackHost.empty() && (unit.mAddress == rackHost || unit.mUnitName == rackHost))
            continue;
        if (!remoteAddress.isEmpty() && QString::fromStdString(unit.mAddress) == remoteAddress)
            continue;
        names.append(QString::fromStdString(unit.mUnitName));
    }
    // Rebuilding the list moves its current index. Unblocked, that would reach UnitChanged and
    // replace the user's choice with whichever entry happened to be current.
    const bool blocked = mUnitList->blockSignals(true);
    mUnitList->RemoveAllItems();
    for (const QString &name : names)
        mUnitList->AddItem(name, true);
    mUnitList->UpdateList();
    // Entry 0 is this rack and serves as the fallback; if several units share the chosen name, the
    // last of them is selected.
    int selected = 0;
    for (int i = 0; i < names.size(); ++i)
        if (names[i] == mChosenUnit)
            selected = i;
    // A chosen unit that has gone stays chosen: the list shows its first
    // entry, and an Add for it is refused with a trace, not sent elsewhere.
    mUnitList->SetCurrentIndex(selected);
    // Restores the earlier state instead of simply unblocking, in case the signals were blocked
    // before the call.
    mUnitList->blockSignals(blocked);
}

void cEmbeddedPatchRecallForm::UnitChanged(int)
{
    // While the list's popup is open the user may still be moving through the entries, so the
    // change is only noted and is handled once the popup closes.
    if (mUnitList->GetDisplayState())
    {
        mUnitChangePending = true;
        return;
    }
    HandleUnitChange();
}

void cEmbeddedPatchRecallForm::UnitPopupDisplayStateChanged()
{
    if (mUnitList->GetDisplayState() || !mUnitChangePending)
        return;
    // Cleared before the change is handled, so a further display signal does not handle it again.
    mUnitChangePending = false;
    HandleUnitChange();
}

void cEmbeddedPatchRecallForm::HandleUnitChange()
{
    const QString text = mUnitList->GetSelectedItemText();
    // Choosing the same unit again would needlessly reset the scene number and replace the naming
    // object.
    if (text.isEmpty() || text == mChosenUnit)
        return;
    // Has to be set first, because both calls below read it.
    mChosenUnit = text;
    UpdateSceneNumberRange();
    StoreChoice();
    mPatchName->SetText(QStringLiteral("Scene Name"));
    // No link of the old intermediate may still be queued when it goes;
    // the GUI does not wait for that, it looks again shortly.
    mReplaceWait->Request();
}

// Reads mChosenUnit when it runs, not when it was requested, so after several quick changes the
// naming object is made for the latest unit.
void cEmbeddedPatchRecallForm::ReplaceNamingIntermediate()
{
    // The name is encoded first and cut afterwards, because the limit of a recall record is in
    // bytes and not in characters.
    const QByteArray unit = mChosenUnit == QLatin1String(EmbeddedPatchBoxType::MY_UNIT_ENTRY)
                                ? QByteArray(SceneManagerProtocol::EMBEDDED_SCENE_RECALL_LOCAL_UNIT)
                                : mChosenUnit.toLocal8Bit().left(SceneManagerProtocol::EMBEDDED_SCENE_RECALL_UNIT_NAME_BYTES);
    const eBoxType type = cEmbeddedPatchLoopSearcher::GetBoxType(unit.constData());
    // The old object goes before the new one is made, since both use the same network name. The
    // reset stands ahead of the locker because the deleter takes the dispatch lock itself.
    mNamingInt.reset();
    cSyscallPollLocker lock;
    mNamingInt = MakeNetObject<cEmbeddedPatchRecallPatchNameInt>(
        EmbeddedPatchRecallFormDetail::Prefixed(GetTouchScreenType(), ScenesScreenProtocol::EMBEDDED_RECALL_NAMING_INTERMEDIATE_NAME).c_str(), this,
        unit.constData(), type);
}

void cEmbeddedPatchRecallForm::UpdateSceneNumberRange()
{
    using namespace EmbeddedPatchRecallFormDetail;
    // This rack offers the scenes of the current role; another unit offers 0 up to the last scene
    // of its family. Either way the number goes back to the start of the range. A chosen unit no
    // longer in mFoundUnits leaves range and number as they were.
    if (mChosenUnit == QLatin1String(EmbeddedPatchBoxType::MY_UNIT_ENTRY))
    {
        const auto [first, last] = ScenesScreenParts::CurrentRoleRange();
        mSceneNumberRepresenter->SetMinMaxDataAndValue(first, last, first);
        QMutexLocker lock(&mChoiceMutex);
        // Written directly because the representer reports its new value only after its driver has
        // run, and the choice must not keep a scene of the previous range until then.
        mChoice.mAddScene = first;
    }
    else
    {
        for (const cUnitAddressResolver::sFoundUnit &unit : mFoundUnits)
            if (QString::fromStdString(unit.mUnitName) == mChosenUnit)
            {
                const UWORD last = EmbeddedPatchBoxType::LastScene(EmbeddedPatchBoxType::OfFindText(unit.mFindText));
                mSceneNumberRepresenter->SetMinMaxDataAndValue(0, last, 0);
                QMutexLocker lock(&mChoiceMutex);
                mChoice.mAddScene = 0;
            }
    }
    // Placed after the branches, whose lockers have ended by now, because StoreChoice takes the
    // same mutex.
    StoreChoice();
}

// A new role can have another scene range, so a scene number already set in the popup is reset
// too.
void cEmbeddedPatchRecallForm::CurrentRoleChanged(UBYTE) { UpdateSceneNumberRange(); }

void cEmbeddedPatchRecallForm::RoleProfileChanged(UBYTE role)
{
    cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
    // Editing the profile of a role not in use does not alter the range offered here.
    if (roles != nullptr && roles->GetCurrentRoleID() == role)
        UpdateSceneNumberRange();
}

// ---------------------------------------------------------------------------
// Adding and removing

void cEmbeddedPatchRecallForm::AddButtonPressed()
{
    // Add goes off before the search, which blocks this thread. Every way out that stores nothing
    // turns it on again; after a store, GotNewPatchSlot does so.
    emit EnableAddButtonSignal(false);
    StoreChoice();
    const std::string rack = RackUnitName();
    const QByteArray chosen = mChosenUnit.toLocal8Bit();
    // A found unit with this rack's own name cannot be told from the rack, because GetBoxType
    // takes that name as local. The add is refused and the user is asked to rename the unit.
    if (!rack.empty() && chosen.toStdString() == rack)
    {
        emit EnableAddButtonSignal(true);
        ShowMessage(mNameConflict);
        return;
    }
    const UWORD target = GetAddSceneNumber();
    const bool mine = mChosenUnit == QLatin1String(EmbeddedPatchBoxType::MY_UNIT_ENTRY);
    // The shortest loop, a scene recalling itself, needs no network search: with scene 4 open and
    // scene 4 of this rack as target, the answer is already known.
    if (mine && target == GetStoreSceneNumber())
    {
        emit EnableAddButtonSignal(true);
        ShowMessage(mLoopDetected);
        return;
    }
    const int bytes = SceneManagerProtocol::EMBEDDED_SCENE_RECALL_UNIT_NAME_BYTES;
    std::string targetName = (mine ? QByteArray(SceneManagerProtocol::EMBEDDED_SCENE_RECALL_LOCAL_UNIT) : chosen.left(bytes))
                                 .toStdString();
    // The root name is cut to the same byte limit as the names in recall records; an uncut one
    // would not match a recall that leads back to this rack.
    const std::string root = rack.substr(0, size_t(bytes));
    const eBoxType type = cEmbeddedPatchLoopSearcher::GetBoxType(targetName.c_str());
    // Reached for instance when the chosen unit has left the network: without a family its scenes
    // cannot be searched, so nothing is stored.
    if (type == BOX_TYPE_NOT_FOUND)
    {
        ERR_TRACE("Unknown Box Type in AddButtonPressed %s", targetName.c_str());
        emit EnableAddButtonSignal(true);
        return;
    }
    // In the search this rack goes by one name. For a rack called "Hall", adding scene 7 to scene
    // 4 searches from ("Hall", 7) for a way back to ("Hall", 4). Only the search uses this name;
    // the choice keeps the local unit name.
    if (type == BOX_TYPE_LOCAL)
        targetName = root;
    // Must be called without the dispatch lock, because the dispatch thread reads the scenes while
    // this thread waits, up to about SEARCH_LIMIT_MS.
    const eEmbeddedPatchLoopSearcherStatus result =
        cEmbeddedPatchLoopSearcher::Search(root, GetStoreSceneNumber(), targetName, type, target);
    switch (result)
    {
    // The cases are the values of eEmbeddedPatchLoopSearcherStatus, and only 0, no loop, leads to
    // a store.
    case 0:
    {
        // Add stays off until the list has been read again.
        cSyscallPollLocker lock;
        if (mRecallInt)
            mRecallInt->StoreEmbeddedRecall();
        return;
    }
    // A unit that could not be read leaves the chain unproven, so the recall is not stored here
    // either, although the message is only a warning.
    case 1: ShowMessage(mLoopWarning); break;
    case 2: ShowMessage(mLoopDetected); break;
    default: ShowMessage(mSearchError); break;
    }
    // Reached only after a refused add, since the store returns above.
    emit EnableAddButtonSignal(true);
}

void cEmbeddedPatchRecallForm::DeleteButtonPressed()
{
    const int index = mRecallList->GetSelectedIndex();
    // Covers an empty list and a list without a selection, where there is no recall to delete.
    if (!mRecallList->IndexIsInBounds(index))
        return;
    cSyscallPollLocker lock;
    if (mRecallInt)
        mRecallInt->DeleteEmbeddedPatchRecall(index);
}

// ---------------------------------------------------------------------------
// What the intermediates found

QString cEmbeddedPatchRecallForm::DelayText(UWORD delay)
{
    using namespace EmbeddedPatchRecallFormDetail;
    // Rounding to tenths comes before the split into minutes, so a carry lands properly: a delay
    // of 15350 is 599.6 tenths, rounds to 600 and reads "1m 0.0s", not "60.0s".
    const int tenths = qRound(double(delay) * 10.0 / 256.0);
    const QString seconds = Own("s", "Units: seconds");
    // Below one minute only seconds are shown: 384 is 15 tenths and gives "1.5s".
    if (tenths < 600)
        return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10) + seconds;
    // From one minute on, the remainder is shown as seconds: 23040 is 900 tenths, so 1 minute and
    // 300 tenths give "1m 30.0s".
    const int rest = tenths % 600;
    return QStringLiteral("%1").arg(tenths / 600) + Own("m", "Units: minutes") + QLatin1Char(' ') +
           QStringLiteral("%1.%2").arg(rest / 10).arg(rest % 10) + seconds;
}

// For unit "Stage", scene 4 and delay 384 the line is "Stage - Scene 5 - Delay 1.5s" with
// untranslated units.
QString cEmbeddedPatchRecallForm::RecallLine(const QString &unitName, UWORD scene, UWORD delay)
{
    return unitName + QStringLiteral(" - Scene ") + QString::number(int(scene) + 1) + QStringLiteral(" - Delay ") +
           DelayText(delay);
}

// Reads the lines back from the list widget, so they are the ones last shown and not a fresh read
// of the scene.
QStringList cEmbeddedPatchRecallForm::GetRecallLines() const
{
    QStringList lines;
    for (int i = 0; i < mRecallList->Count(); ++i)
        lines.append(mRecallList->GetItemDescriptionAtIndex(i));
    return lines;
}

void cEmbeddedPatchRecallForm::GotNewPatchSlot(std::shared_ptr<const cStageBoxScene> scene)
{
    if (!scene)
        return;
    // The list is rebuilt from the scene each time, so recalls that have been removed disappear
    // without being tracked one by one.
    mRecallList->RemoveAllItems();
    EmbeddedRecallRecords::ForEach(scene->mData, [this](const sEmbeddedRecallRecord &record) {
        // A record of another version is traced and left out, as its fields may have a different
        // layout; returning true goes on to the next record.
        if (record.mVersion != SceneManagerProtocol::EMBEDDED_SCENE_RECALL_STATUS_VERSION)
        {
            ERR_TRACE("Unknown Embedded Patch Recall Version");
            return true;
        }
        // The rows are only collected here and take effect together at UpdateingListIsComplete,
        // which has to follow the loop.
        mRecallList->AddItemLater(RecallLine(QString::fromLocal8Bit(record.mUnitName.c_str()), record.mScene,
                                             record.mDelay));
        return true;
    });
    mRecallList->UpdateingListIsComplete();
    // Every completed read gives Add back: a store the rack refused or never
    // answered must not leave it off.
    emit EnableAddButtonSignal(true);
}

// Blanks around the name are dropped so that the centred text sits in the middle of its field.
void cEmbeddedPatchRecallForm::SetAddPatchNameSlot(QString name) { mPatchName->SetText(name.trimmed()); }
