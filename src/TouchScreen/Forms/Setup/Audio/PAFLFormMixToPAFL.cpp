// The PAFL page's lower panel: the mix that feeds the applied PAFL bus and
// the gains from each of its channels into the bus's two legs.
#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/PAFLFormProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ChannelSelectPopup.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UITargetPAFLMixChannelControl.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

#include <cstdio>
#include <string>

namespace PAFLFormMixToPAFLDetail
{
// Lengths at a scaling factor of 1; each goes through Scaled() before use. They are tied to the
// 410 by 125 layout widget made in CreateMixToPAFLPanel. Six surround columns need 6 * 60 + 5 * 9
// + 4 = 409 across, while six at COLUMN_WIDTH would need 529 and overflow. Down the column, 35 +
// 40 + 8 + 40 = 123.
constexpr int TITLE_HEIGHT = 32;
constexpr int COLUMN_WIDTH = 80;
constexpr int SURROUND_COLUMN_WIDTH = 60;
constexpr int LABEL_HEIGHT = 35;
constexpr int VALUE_HEIGHT = 40;
constexpr int COLUMN_SPACING = 9;
constexpr int ROW_GAP = 8;
constexpr int RIGHT_MARGIN = 4;

int Scaled(double length) { return int(length * cScreenScaling::GetScalingFactor() + 0.5); }

// MAIN_CHANNEL is deliberately outside this set, as MixToPAFLTitle words the mains differently,
// without a name or number.
bool IsGroupAuxOrMatrix(eChannelStripType type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: return true;
    default: return false;
    }
}

// Null until the UI manager holder exists, so callers must test the result before using it.
cUINameColourManager *NameManager()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUINameColourManager() : nullptr;
}
} // namespace PAFLFormMixToPAFLDetail

// Builds the parts that stay for the life of the panel. The gain columns are added later by
// MixToPAFLChanged, which uses the layout widget, captions and cross made here, so this has to run
// first.
void cPAFLForm::CreateMixToPAFLPanel()
{
    using namespace PAFLFormMixToPAFLDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mMainsToPAFLPanel = new cStyledPanel(this);
    mMainsToPAFLPanel->setGeometry(270, 260, 500, 240);
    mMainsToPAFLPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mMainsToPAFLPanel->SetFont(fonts->mPanelTitleStyle);
    mMainsToPAFLPanel->setObjectName(QStringLiteral("mMainsToPAFLPanel"));

    mTargetSwitch = new cSwitchWidget(mMainsToPAFLPanel);
    mTargetSwitch->setObjectName(QStringLiteral("mTargetPAFLMixSwitch"));
    SetSwitchStyleAndFonts(mTargetSwitch, MOMENTARY_DEFAULT);
    mTargetSwitch->SetLabelText(QStringLiteral("Set Mix"));
    mTargetSwitch->setGeometry(10, 40, 70, 27);
    mTargetSwitch->setFixedSize(70, 27);
    // Releasing the switch just opens the selection popup; nothing is sent until the popup's
    // ApplyPressed.
    connect(mTargetSwitch, &cSwitchWidget::Released, this, &cPAFLForm::DisplaySetTargetPAFLMix);
    mTargetCross = new cImageWidget(mMainsToPAFLPanel);
    mTargetCross->setObjectName(QStringLiteral("mTargetPAFLMixLabelCross"));
    mTargetCross->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
    mTargetCross->setGeometry(90, 40, 27, 27);
    // Hidden until SetMixToPAFLTitle has a target to test against the configuration.
    mTargetCross->hide();

    // The captions sit outside the column layout, so their positions must match its rows by hand.
    // The layout widget starts at y 70; with a 35 label row the left gains begin at 105, and
    // another 40 plus the gap of 8 puts the right gains at 153. Change a row height and these need
    // changing too.
    mLeftCaption = new cTextDisplay(tr("PAFL Left"), fonts->mLabelStyle, mMainsToPAFLPanel);
    mLeftCaption->setObjectName(QStringLiteral("mMainsToPAFLLeftLabel"));
    mLeftCaption->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mLeftCaption->setGeometry(8, 105, 75, 40);
    mRightCaption = new cTextDisplay(tr("PAFL Right"), fonts->mLabelStyle, mMainsToPAFLPanel);
    mRightCaption->setObjectName(QStringLiteral("mMainsToPAFLRightLabel"));
    mRightCaption->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mRightCaption->setGeometry(8, 153, 75, 40);

    mMainsToPAFLLayoutWidget = new QWidget(mMainsToPAFLPanel);
    mMainsToPAFLLayoutWidget->setObjectName(QStringLiteral("mMainsToPAFLPanelLayoutWidget"));
    mMainsToPAFLLayoutWidget->setGeometry(85, 70, 410, 125);
    mMainsToPAFLHolder = new QHBoxLayout(mMainsToPAFLLayoutWidget);
    mMainsToPAFLHolder->setObjectName(QStringLiteral("mMainsToPAFLHolder"));
    mMainsToPAFLHolder->setSpacing(0);
    mMainsToPAFLHolder->setContentsMargins(0, 0, 0, 0);

    mTargetMixSelect = new cChannelSelectPopup(this, PAFLFormProtocol::TARGET_SELECT_POPUP_NAME, this);
    mTargetMixSelect->SetTitle(QStringLiteral("Set Mix To PAFL"));
    // The slot receives no key from this signal; it reads the popup's mSelectedKey instead.
    connect(mTargetMixSelect, &cChannelSelectPopup::ApplyPressed, this, &cPAFLForm::SetTargetPAFLMix);
}

// Order matters: a name's position in the list is the column index later used to link its gains.
// An empty list means no columns, and the caller then hides the row captions. The names are
// untranslated source text; AddColumn translates them.
QStringList cPAFLForm::MixToPAFLColumnNames(const sMixerConfigurationSettings &configuration, sChannelStripKey target)
{
    switch (target.mChannelStripType)
    {
    case MONO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL: return {QStringLiteral("Mono")};
    case STEREO_GROUP_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: return {QStringLiteral("Left"), QStringLiteral("Right")};
    // The mains leave the switch here because their columns depend on the main mix mode, not on
    // the channel type.
    case MAIN_CHANNEL: break;
    default: return {};
    }
    // The mode gives the longest possible list and the configuration's active main count then cuts
    // it from the end: three names with two active mains leave Left and Right. A count above the
    // list's length adds nothing.
    QStringList names;
    switch (configuration.mMainMixMode)
    {
    case MAIN_MIX_MODE_NONE: break;
    case MAIN_MIX_MODE_LR: names = QStringList{QStringLiteral("Left"), QStringLiteral("Right")}; break;
    case MAIN_MIX_MODE_LR_MSUM: names = QStringList{QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Mono Sum")}; break;
    case MAIN_MIX_MODE_LR_M: names = QStringList{QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Mono")}; break;
    case MAIN_MIX_MODE_LCR:
    case MAIN_MIX_MODE_LCR_PLUS: names = QStringList{QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Centre")}; break;
    case MAIN_MIX_MODE_5P1_SURROUND:
        names = QStringList{QStringLiteral("Left"),   QStringLiteral("Right"),         QStringLiteral("Centre"),
                 QStringLiteral("LFE"),    QStringLiteral("Left Surround"), QStringLiteral("Right Surround")};
        break;
    default: ERR_TRACE("Unhandled eMainMixMode: %d", int(configuration.mMainMixMode)); return {};
    }
    // As many as the mode has active mains.
    return names.mid(0, configuration.GetNumberOfActiveMainMixChannels());
}

QString cPAFLForm::MixToPAFLTitle(const sMixerConfigurationSettings &configuration, sChannelStripKey target,
                                  const QString &name)
{
    // Existence is tested before the type, so a group, aux or matrix that the configuration lacks
    // reads as unavailable instead of showing a stale name.
    if (!configuration.DoesMixChannelExist(target))
        return QStringLiteral("Unavailable Mix To PAFL");
    const auto type = eChannelStripType(target.mChannelStripType);
    // Strip numbers count from zero inside the key and from one on screen, so strip 2 is shown as
    // 3.
    if (PAFLFormMixToPAFLDetail::IsGroupAuxOrMatrix(type))
        return QStringLiteral("%1 - %2 %3  To PAFL")
            .arg(name, cProjectUIUtility::GetChannelTypeShortName(type, true))
            .arg(int(target.mChannelStripNumber) + 1);
    if (type == MAIN_CHANNEL)
        return QStringLiteral("Mains To PAFL");
    return QStringLiteral("Unknown PAFL Mix");
}

void cPAFLForm::SetMixToPAFLTitle()
{
    // Without a name manager the name is left empty and the title is still set.
    const cUINameColourManager *names = PAFLFormMixToPAFLDetail::NameManager();
    const QString name = names != nullptr ? names->GetName(mTargetMix) : QString();
    const QString title = MixToPAFLTitle(mConfiguration, mTargetMix, name);
    mMainsToPAFLPanel->SetTitle(title, static_cast<unsigned char>(PAFLFormMixToPAFLDetail::Scaled(
                                           PAFLFormMixToPAFLDetail::TITLE_HEIGHT)),
                                Qt::Horizontal, Qt::AlignCenter);
    // The title renames the panel; its own name goes back on.
    mMainsToPAFLPanel->setObjectName(QStringLiteral("mMainsToPAFLPanel"));
    // Uses the same test as the "Unavailable" title, so cross and title agree.
    mTargetCross->setVisible(!mConfiguration.DoesMixChannelExist(mTargetMix));
}

// Key and name are captured by value because the queued call runs after this function has
// returned. Passing the form as context means Qt drops the call if the form is destroyed first.
void cPAFLForm::NameChanged(sChannelStripKey key, QString name)
{
    // Called on the thread of the change; the title and the external
    // input's name are the GUI thread's.
    QMetaObject::invokeMethod(
        this, [this, key, name] { ExtIpNameChanged(key, name); }, Qt::QueuedConnection);
    // No name is passed on: SetMixToPAFLTitle fetches the current one from the name manager when
    // it runs.
    if (key == mTargetMix)
        QMetaObject::invokeMethod(this, &cPAFLForm::SetMixToPAFLTitle, Qt::QueuedConnection);
}

// Both registering and unregistering use the current mTargetMix, so listening must be stopped
// before that member changes. A channel type of 0 counts as no target and is skipped.
void cPAFLForm::ListenToTargetName(bool listen)
{
    cUINameColourManager *names = PAFLFormMixToPAFLDetail::NameManager();
    if (names == nullptr || mTargetMix.mChannelStripType == 0)
        return;
    if (listen)
        names->ListenToNameChanges(this, mTargetMix);
    else
        names->StopListeningToNameChanges(this, mTargetMix);
}

void cPAFLForm::ClearColumns()
{
    // Deleted at once: the new columns' drivers take the same names.
    delete mColumnHolder;
    mColumnHolder = nullptr;
    // The row layouts belonged to the deleted holder, so these pointers would dangle. Clearing the
    // gain slots lets linking and the getters treat columns that are not rebuilt as absent.
    mNameRow = mLeftRow = mRightRow = nullptr;
    mLeftGains.fill(nullptr);
    mRightGains.fill(nullptr);
}

// Adds one label and two gain boxes, one to each row, so the three rows must already exist. The
// column counts from zero, while object and driver names use column + 1.
void cPAFLForm::AddColumn(int column, const QString &name, int width, bool main)
{
    using namespace PAFLFormMixToPAFLDetail;
    namespace P = PAFLFormProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // The mode alone is not enough: a group or aux target keeps the normal fonts even when the
    // mains are in 5.1.
    const bool surround = main && mConfiguration.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND;
    const sFontStyle &valueStyle = surround ? fonts->mSmallValueStyle : fonts->mValueStyle;

    auto *label = new cTextDisplay(QCoreApplication::translate("cUICommonTr", name.toUtf8().constData()),
                                   surround ? fonts->mSmallLabelStyle : fonts->mLabelStyle, mColumnHolder);
    label->setObjectName(QStringLiteral("mMainsToPAFLColumnLabel%1").arg(column + 1));
    label->SetAlignment(Qt::AlignCenter);
    label->SetMargin(1);
    label->setFixedSize(width, Scaled(LABEL_HEIGHT));
    mNameRow->addWidget(label);

    // The slot is taken by reference so that the new driver lands directly in the caller's gain
    // array. The value widget comes first because the driver wraps it, and the interpreter can be
    // connected only once the driver exists.
    const auto makeGain = [&](const char *format, cUserControlDriverWrapper *&slot, QHBoxLayout *row) {
        char driverName[64] = {};
        std::snprintf(driverName, sizeof driverName, format, column + 1);
        auto *value = new cValueWidget(int(GetControlFlags()), mColumnHolder);
        value->Init(valueStyle, cValueWidget::VALUE_BOX);
        value->setFixedSize(width, Scaled(VALUE_HEIGHT));
        slot = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, value,
                                             ApplyPrefix(GetTouchScreenType(), driverName), GAIN_MINIMUM,
                                             GAIN_MAXIMUM, true, GetExternalControllerManager());
        value->ConnectToValueInterpreter(slot->GetValueInterpreter());
        row->addWidget(value);
    };
    makeGain(P::LEFT_GAIN_FORMAT, mLeftGains[size_t(column)], mLeftRow);
    makeGain(P::RIGHT_GAIN_FORMAT, mRightGains[size_t(column)], mRightRow);
}

// Rebuilds the whole lower panel for the applied bus instead of patching it, since a new target
// can change the number, names and width of the columns.
void cPAFLForm::MixToPAFLChanged()
{
    using namespace PAFLFormMixToPAFLDetail;
    // 1., 2. A new holder of three rows.
    ClearColumns();
    mColumnHolder = new QWidget(mMainsToPAFLLayoutWidget);
    mColumnHolder->setObjectName(QStringLiteral("mMainsToPAFLColumnHolder"));
    mMainsToPAFLHolder->addWidget(mColumnHolder);
    auto *rows = new QVBoxLayout(mColumnHolder);
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, Scaled(RIGHT_MARGIN), 0);
    const auto makeRow = [&] {
        auto *row = new QHBoxLayout;
        row->setSpacing(Scaled(COLUMN_SPACING));
        rows->addLayout(row);
        return row;
    };
    mNameRow = makeRow();
    mLeftRow = makeRow();
    rows->addSpacing(Scaled(ROW_GAP));
    mRightRow = makeRow();
    rows->addStretch(1);

    // 3. The target of the applied bus.
    ListenToTargetName(false);
    // Sits between the two listen calls so that the old target is released and the new one
    // registered.
    mTargetMix = mTarget->GetTargetPAFLMixChannel(mAppliedPAFLNumber);
    ListenToTargetName(true);
    SetMixToPAFLTitle();

    // 4., 5. Its columns.
    const bool main = mTargetMix.mChannelStripType == MAIN_CHANNEL;
    const QStringList names = MixToPAFLColumnNames(mConfiguration, mTargetMix);
    const int width = Scaled(main && mConfiguration.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND ? SURROUND_COLUMN_WIDTH
                                                                                                : COLUMN_WIDTH);
    // The second bound keeps the index inside the fixed-size gain arrays.
    for (int column = 0; column < names.size() && column < NUMBER_OF_GAIN_COLUMNS; ++column)
        AddColumn(column, names[column], width, main);
    // Trailing stretch takes up the spare width, keeping a one or two column mix packed to the
    // left beside the captions.
    for (QHBoxLayout *row : {mNameRow, mLeftRow, mRightRow})
        row->addStretch(1);
    const bool captions = !names.isEmpty();
    mLeftCaption->setVisible(captions);
    mRightCaption->setVisible(captions);
    // A widget created under a parent that is already visible starts hidden, so it is shown
    // explicitly once filled.
    mColumnHolder->show();

    // 6.
    CreateMixToPAFLAssignments();
}

// Points each existing driver at the gain for its column and the applied bus. For a stereo target,
// columns 0 and 1 are linked and the empty slots beyond them are skipped.
void cPAFLForm::CreateMixToPAFLAssignments()
{
    namespace G = MainPAFLGainsProtocol;
    // Held in a local so that the c_str() pointer stays valid for every Link call below.
    const std::string gains = cDiscovery::NamePrefix() + G::OBJECT_NAME;
    for (int column = 0; column < NUMBER_OF_GAIN_COLUMNS; ++column)
    {
        if (mLeftGains[size_t(column)] != nullptr)
            mLeftGains[size_t(column)]->Link(gains.c_str(), G::LeftGain(column, mAppliedPAFLNumber), 0, true);
        if (mRightGains[size_t(column)] != nullptr)
            mRightGains[size_t(column)]->Link(gains.c_str(), G::RightGain(column, mAppliedPAFLNumber), 0, true);
    }
}

cUserControlDriverWrapper *cPAFLForm::GetLeftGainDriver(int column) const
{
    // Out-of-range columns and columns the present mix does not have both give null.
    return column >= 0 && column < NUMBER_OF_GAIN_COLUMNS ? mLeftGains[size_t(column)] : nullptr;
}

cUserControlDriverWrapper *cPAFLForm::GetRightGainDriver(int column) const
{
    return column >= 0 && column < NUMBER_OF_GAIN_COLUMNS ? mRightGains[size_t(column)] : nullptr;
}

// Changes to other buses are ignored, and an unchanged target keeps its columns, which avoids
// needless deletion and relinking of the drivers.
void cPAFLForm::UpdateTargetPAFLMixChannel(UBYTE PAFLNumber)
{
    if (PAFLNumber != mAppliedPAFLNumber)
        return;
    if (mTarget->GetTargetPAFLMixChannel(PAFLNumber) != mTargetMix)
        MixToPAFLChanged();
}

void cPAFLForm::DisplaySetTargetPAFLMix()
{
    SelectTargetMix(mAppliedPAFLNumber);
}

void cPAFLForm::SetTargetPAFLMix()
{
    // Uses the bus remembered when the popup was opened, so the choice still goes there if the
    // applied bus has changed meanwhile.
    ApplyTargetPAFLMixChannel(mSelectingPAFLNumber, mTargetMixSelect->mSelectedKey);
}

void cPAFLForm::SelectTargetMix(UBYTE paflNumber)
{
    // Bus number and current target are both set before the popup appears, so it opens on the
    // existing choice.
    mSelectingPAFLNumber = paflNumber;
    mTargetMixSelect->SetTargetChannelStripKey(mTarget->GetTargetPAFLMixChannel(paflNumber));
    mTargetMixSelect->Display();
}

void cPAFLForm::ApplyTargetPAFLMixChannel(UBYTE paflNumber, sChannelStripKey key)
{
    // Posts the request without touching mTargetMix or the columns; those follow when
    // UpdateTargetPAFLMixChannel finds that the target differs.
    mTarget->PostTargetPAFLMixChannel(paflNumber, key);
}
