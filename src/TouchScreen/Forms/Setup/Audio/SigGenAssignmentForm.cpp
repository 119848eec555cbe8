/*
 * Builds the page in code and carries the mains question back and forth. CreateWidgets stacks the
 * assign grid above the framed settings form in one zero-margin layout, then wires the grid's
 * signals to this form. When the grid reports that a mains strip was picked, the slot shows the
 * popup; its answer comes back through ActionPopupResult and is emitted to the grid as 1 or 0. The
 * widgets made here are handed this form or a child of it, so Qt's parent tree cleans up and the
 * destructor is defaulted.
 */
#include "TouchScreen/Forms/Setup/Audio/SigGenAssignmentForm.h"

#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/SigGenFormsProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidgetStereoPairScrollable.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SceneBlockingWidgets.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "TouchScreen/Forms/Setup/Audio/SigGenSettingsForm.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace SigGenAssignmentFormDetail
{
// Eight strips of 86 take 688 of the 780 design units of width.
constexpr int STRIPS_PER_ROW = 8;
constexpr int STRIP_WIDTH = 86;
constexpr int STRIP_HEIGHT = 56;
// The grid takes about the upper 76 % of the page, the settings the rest.
constexpr int GRID_HEIGHT = 388;
// Indents the settings form, which leaves it 780 - 50 = 730 design units of width and 510 - 388 =
// 122 of height.
constexpr int SETTINGS_LEFT = 50;
} // namespace SigGenAssignmentFormDetail

cSigGenAssignmentForm::cSigGenAssignmentForm(const cControlData &controlData, cFormBase *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("SigGenAssignmentForm"));
    SetHelpName(QStringLiteral("SigGen"));
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT).size());
    CreateWidgets();
    // Made after CreateWidgets has connected the grid, so the pointer is still null while the
    // widgets are being built.
    mMainsPopup = new cPopupMessage(this, QCoreApplication::translate("cSigGenAssignmentForm", "Activate Mains?"),
                                    QCoreApplication::translate("cSigGenAssignmentForm",
                                                                "This will route SigGen to the Mains channel.\nContinue?"),
                                    BUTTONS_YES_NO, MESSAGE_ICON_WARNING, true, true, nullptr, false);
    mMainsPopup->setObjectName(QStringLiteral("SigGenMainsPopup"));
}

cSigGenAssignmentForm::~cSigGenAssignmentForm() = default;

void cSigGenAssignmentForm::CreateWidgets()
{
    using namespace SigGenAssignmentFormDetail;
    mVerticalLayout = new QVBoxLayout(this);
    mVerticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    mVerticalLayout->setSpacing(0);
    mVerticalLayout->setContentsMargins(0, 0, 0, 0);
    // Filled before the grid is made, because the list is an argument of its constructor.
    mStripTypes = {MONO_AUX_CHANNEL,  STEREO_AUX_CHANNEL, MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL,
                   MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MAIN_CHANNEL};

    const std::string mapper = cDiscovery::NamePrefix() + ChannelMapperProtocol::OBJECT_NAME;
    const QRect grid = cQVTScreenScaling::GetScaledGeometry(0, 0, DESIGN_WIDTH, GRID_HEIGHT);
    mAssignContainer = new cChannelStripAssignContainerWidgetStereoPairScrollable(
        grid, SigGenFormsProtocol::ASSIGN_SWITCH_NAME, mapper.c_str(),
        ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN, *this, this, mStripTypes, STRIPS_PER_ROW, STRIP_WIDTH,
        STRIP_HEIGHT);
    mAssignContainer->setObjectName(QStringLiteral("mSigGenAssignContainer"));
    // Pins the grid's height, so the layout gives spare height to the settings panel, which has
    // stretch 1.
    mAssignContainer->setFixedHeight(grid.height());
    mVerticalLayout->addWidget(mAssignContainer);

    mSigGenSettingsPanel = new cStyledPanel(this);
    mSigGenSettingsPanel->QObject::setObjectName(QStringLiteral("mSigGenSettingsPanel"));
    mSigGenSettingsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mVerticalLayout->addWidget(mSigGenSettingsPanel, 1);
    mSigGenSettingsForm = new cSigGenSettingsForm(*this, false, mSigGenSettingsPanel);
    // The host is this page, not the styled panel, so the signal type list's popup is hosted by
    // the full form.
    mSigGenSettingsForm->Init(QString::fromLatin1(SigGenFormsProtocol::PAGE_PANEL_NAME), this);
    mSigGenSettingsForm->move(int(SETTINGS_LEFT * cScreenScaling::GetScalingFactor()), 0);
    // The settings form's constructor gave itself the full 780 x 510 geometry, so it is cut here
    // to the space below the grid.
    mSigGenSettingsForm->resize(
        cQVTScreenScaling::GetScaledGeometry(0, 0, DESIGN_WIDTH - SETTINGS_LEFT, DESIGN_HEIGHT - GRID_HEIGHT).size());

    connect(mAssignContainer, &cChannelStripAssignContainerWidget::MainsChannelSelectedSignal, this,
            &cSigGenAssignmentForm::MainsChannelSelectedSlot);
    // A signal joined to a signal: the container re-emits the answer as its own.
    connect(this, &cSigGenAssignmentForm::MainsChannelSelectConfirmSignal, mAssignContainer,
            &cChannelStripAssignContainerWidget::MainsChannelSelectConfirmSignal);

    // The settings are the user's to change only with "Audio Settings"; the
    // assign switches are not covered.
    mSettingsBlocker =
        new cPermissionBlockingWidget(mSigGenSettingsForm, this, PERMISSION_0_AUDIO_SETTINGS, true);
    mPreviewBlocker = new cScenePreviewBlockingWidget(this);
}

// Asks and nothing more; the route stays undecided until ActionPopupResult gets the answer.
void cSigGenAssignmentForm::MainsChannelSelectedSlot()
{
    if (mMainsPopup != nullptr)
        mMainsPopup->Display(UI_LAYER_POPUP);
}

void cSigGenAssignmentForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // The null test matters by itself: with no popup made yet, a null source would equal
    // mMainsPopup and pass as an answer.
    if (source == nullptr || source != mMainsPopup)
        return;
    // Any result other than the positive one sends 0, so the grid is told of a refusal too.
    emit MainsChannelSelectConfirmSignal(result == MESSAGE_RESULT_POSITIVE ? 1 : 0);
}
