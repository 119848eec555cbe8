/*
 * Builds a hidden popup with two scene fields and keeps the range in order while it is edited.
 * Each field reports its selection to a slot of its own, which moves the other field along if the
 * two would cross, then refreshes the Apply button and both names. Role signals set both fields
 * back to the start of the role's range. Display puts the popup on the owner's local layer; the
 * two buttons and a close request from outside the popup end in Close, which signals whether to
 * apply. The selections stay readable after that.
 */
#include "TouchScreen/Forms/Scenes/SceneUpdateSelectRangeForm.h"

#include "Constants/StyleKeys.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"

#include <QCoreApplication>

namespace SceneUpdateSelectRangeFormDetail
{
QString Own(const char *text) { return QCoreApplication::translate("cSceneUpdateSelectRangeForm", text); }
QRect Scaled(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }
constexpr int LAYER = 2;
constexpr int DRAG_RANGE = 2000;
using ScenesScreenParts::MakeButton;

// Puts the name into the protocol's format, which must have one place for a C string, then adds
// the screen's prefix. The callers take c_str() of the returned temporary, which lives only to the
// end of the expression that makes the representer.
std::string FieldName(int screen, const char *format, const char *name)
{
    return cControlData::ApplyPrefix(screen, QString::asprintf(format, name).toLatin1().constData()).mName;
}
} // namespace SceneUpdateSelectRangeFormDetail

// The owner is dereferenced in the initialiser list, so it must not be null. The connects stand
// after the widgets are made, because either selection slot touches both fields, both names and
// the Apply button.
cSceneUpdateSelectRangeForm::cSceneUpdateSelectRangeForm(const char *name, QString title, cFormBase *owner)
    : QWidget(owner), cControlData(*owner), mOwner(owner)
{
    using namespace SceneUpdateSelectRangeFormDetail;
    namespace P = ScenesScreenProtocol;
    setObjectName(QStringLiteral("cSceneUpdateSelectRangeForm - %1").arg(QString::fromLatin1(name)));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const sFontStyle label = fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
    const sFontStyle value = fonts != nullptr ? fonts->mValueStyle : sFontStyle();
    const double scale = cScreenScaling::GetScalingFactor();
    resize(Scaled(0, 0, 450, 210).size());

    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    // The bar height is passed as a byte: 32 at a scale of 1.5 gives 48, and the cast holds it for
    // scales below 8.
    mMainPanel->SetTitle(title, UBYTE(32 * scale), Qt::Horizontal, Qt::AlignCenter);
    mMainPanel->setGeometry(rect());

    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    // Fine steps: 500 coarse linear steps would not fit a 16-bit word.
    const sRepresentedData *scenes = cProjectUIUtility::GetSceneNumberRepresentedData();
    mFromValue = new cValueWidget(GetControlFlags(), nullptr);
    mFromValue->setObjectName(QStringLiteral("mFromValue"));
    // Without its texts the field would show no number at all.
    mFromValue->setFixedSize(qRound(80 * scale), qRound(40 * scale));
    mFromValue->Init(value, cValueWidgetBase::VALUE_BOX);
    mFromValue->SetLinearRange(DRAG_RANGE);
    mFromValue->SetCurrentPos(0);
    mFromRepresenter =
        new cUserControlDataRepresenter(mFromValue, FieldName(GetTouchScreenType(), P::RANGE_START_FIELD_FORMAT, name).c_str(),
                                        scenes, manager, cUserControl::LINEAR, true, nullptr);
    mFromRepresenter->setParent(this);
    auto *from = new cLabeledComponent(Own("From"), label, mFromValue, mMainPanel);
    from->setObjectName(QStringLiteral("mFromLabelledComponent"));
    from->setGeometry(Scaled(15, 42, 200, 60));

    // Built on the same scene data as the From field, so the selected values of the two can be
    // compared directly.
    mToValue = new cValueWidget(GetControlFlags(), nullptr);
    mToValue->setObjectName(QStringLiteral("mToValue"));
    mToValue->setFixedSize(qRound(80 * scale), qRound(40 * scale));
    mToValue->Init(value, cValueWidgetBase::VALUE_BOX);
    mToValue->SetLinearRange(DRAG_RANGE);
    mToValue->SetCurrentPos(0);
    mToRepresenter =
        new cUserControlDataRepresenter(mToValue, FieldName(GetTouchScreenType(), P::RANGE_END_FIELD_FORMAT, name).c_str(),
                                        scenes, manager, cUserControl::LINEAR, true, nullptr);
    mToRepresenter->setParent(this);
    auto *to = new cLabeledComponent(Own("To"), label, mToValue, mMainPanel);
    to->setObjectName(QStringLiteral("mToLabelledComponent"));
    to->setGeometry(Scaled(235, 42, 200, 60));

    mStartSceneName = new cTextDisplay(QString(), label, mMainPanel);
    mStartSceneName->setObjectName(QStringLiteral("mStartSceneName"));
    mStartSceneName->setGeometry(Scaled(15, 108, 200, 30));
    mEndSceneName = new cTextDisplay(QString(), label, mMainPanel);
    mEndSceneName->setObjectName(QStringLiteral("mEndSceneName"));
    mEndSceneName->setGeometry(Scaled(235, 108, 200, 30));

    mApplyButton = MakeButton(mMainPanel, Own("Apply"), MOMENTARY_GREEN, "mApplyButton");
    mApplyButton->setGeometry(Scaled(15, 158, 200, 40));
    mCancelButton = MakeButton(mMainPanel, Own("Close"), MOMENTARY_RED, "mCancelButton");
    mCancelButton->setGeometry(Scaled(235, 158, 200, 40));

    using C = cSceneUpdateSelectRangeForm;
    connect(mApplyButton, &cSwitchWidget::Released, this, &C::ApplyButtonPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &C::CancelButtonPressed);
    connect(mFromRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &C::StartSceneSelectedDataChanged);
    connect(mToRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this, &C::EndSceneSelectedDataChanged);
    // No change has been signalled yet, so the slots are called by hand to fill in the names and
    // set the Apply button.
    StartSceneSelectedDataChanged(GetFromSceneNumber());
    EndSceneSelectedDataChanged(GetToSceneNumber());
    hide();
    if (cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager())
    {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &C::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &C::RoleProfileChanged);
    }
    // Comes after the connects, so that a selection change it causes reaches the two slots.
    UpdateAllowedScenes();
}

UWORD cSceneUpdateSelectRangeForm::GetFromSceneNumber() const { return mFromRepresenter->GetSelectedData(); }

UWORD cSceneUpdateSelectRangeForm::GetToSceneNumber() const { return mToRepresenter->GetSelectedData(); }

QString cSceneUpdateSelectRangeForm::FromSceneName() const { return mStartSceneName->GetText(); }

QString cSceneUpdateSelectRangeForm::ToSceneName() const { return mEndSceneName->GetText(); }

// The field's value goes to the client as it is, so both must count scenes alike. Without a client
// the name is empty.
QString cSceneUpdateSelectRangeForm::SceneName(UWORD scene) const
{
    cSceneManagerIntermediateClient *client = cUIManagerHolder::Instance()->GetSceneManagerClient();
    return client != nullptr ? client->GetSceneName(scene) : QString();
}

// Sets both fields to the first scene of the role's range and so drops what was picked: for a role
// with scenes 10 to 50, a range of 20 to 30 becomes 10 to 10.
void cSceneUpdateSelectRangeForm::UpdateAllowedScenes()
{
    const auto [start, end] = ScenesScreenParts::CurrentRoleRange();
    mFromRepresenter->SetMinMaxDataAndValue(start, end, start);
    mToRepresenter->SetMinMaxDataAndValue(start, end, start);
}

// The role's ID is not needed, as UpdateAllowedScenes looks up the current role's range itself.
void cSceneUpdateSelectRangeForm::CurrentRoleChanged(UBYTE) { UpdateAllowedScenes(); }

// A change to another role's profile is ignored; acting on it would reset the user's picks for
// nothing.
void cSceneUpdateSelectRangeForm::RoleProfileChanged(UBYTE role)
{
    cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
    if (roles != nullptr && roles->GetCurrentRoleID() == role)
        UpdateAllowedScenes();
}

// Equal values make a valid range of one scene: 5 to 5 can be applied, 5 to 4 cannot.
void cSceneUpdateSelectRangeForm::UpdateButtonStates()
{
    mApplyButton->setEnabled(GetToSceneNumber() >= GetFromSceneNumber());
}

// The From field leads here: if it moves to 30 while To is at 20, To is raised to 30. The change
// is made without a signal, so the other slot does not run inside this one. The push must come
// before the button update, which compares the two fields.
void cSceneUpdateSelectRangeForm::StartSceneSelectedDataChanged(UWORD scene)
{
    if (GetToSceneNumber() < scene)
        mToRepresenter->SetSelectedDataNoEmit(scene);
    UpdateButtonStates();
    mStartSceneName->SetText(SceneName(scene));
    // The dragged field is shown in its own name text too.
    mEndSceneName->SetText(SceneName(GetToSceneNumber()));
}

// The mirror case, with To leading: if it moves to 12 while From is at 20, From is lowered to 12.
void cSceneUpdateSelectRangeForm::EndSceneSelectedDataChanged(UWORD scene)
{
    if (scene < GetFromSceneNumber())
        mFromRepresenter->SetSelectedDataNoEmit(scene);
    UpdateButtonStates();
    mEndSceneName->SetText(SceneName(scene));
    mStartSceneName->SetText(SceneName(GetFromSceneNumber()));
}

void cSceneUpdateSelectRangeForm::Display()
{
    using namespace SceneUpdateSelectRangeFormDetail;
    // Whatever widget the external controller holds on the page is released before the popup
    // covers it.
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    const double f = cScreenScaling::GetScalingFactor();
    // Centres the popup on a design area of 790 by 600. At a scaling of 1, with a popup of 450 by
    // 210, x is 395 - 225 = 170 and y is 300 - 105 = 195.
    const int x = int(f * 790 * 0.5 - (width() + 1) / 2);
    const int y = int(f * 600 * 0.5 - (height() + 1) / 2);
    // Kept for ExternalCloseRequest, which compares points with it; they must be in the
    // coordinates of the owner's layer.
    mShownRect = QRect(x, y, width(), height());
    mDisplaying = true;
    mOwner->AddToLocalLayer(this, mShownRect, eUILayer(LAYER), true);
    emit DisplayingState(true, false);
    // The selections last from one showing to the next, but scenes may have been renamed
    // meanwhile, so the names are fetched again.
    StartSceneSelectedDataChanged(GetFromSceneNumber());
    EndSceneSelectedDataChanged(GetToSceneNumber());
}

// The flag is cleared and the popup taken off the layer before the signal, so a listener finds
// IsDisplaying false and can still read the two fields.
void cSceneUpdateSelectRangeForm::Close(bool apply)
{
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    mDisplaying = false;
    mOwner->RemoveFromLocalLayer(this);
    hide();
    emit DisplayingState(false, apply);
}

// A point inside the popup is ignored; one outside closes it as the Close button does, without
// applying.
void cSceneUpdateSelectRangeForm::ExternalCloseRequest(QPoint point)
{
    if (mShownRect.contains(point))
        return;
    Close(false);
}
