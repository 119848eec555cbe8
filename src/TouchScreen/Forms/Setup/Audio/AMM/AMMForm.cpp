/*
 * Builds the AMM page from fixed pixel tables and keeps its look in step with the mode and the
 * number of AMMs. Positions are written unscaled; a panel is filled first and then scaled with its
 * children, so later moves must scale for themselves. The switches reach the manager through named
 * driver wrappers, while the manager's own signals come back queued and end in two routines: one
 * lays out the overview panel, the other points the channel strips at the selected bank. The
 * constructor makes the widgets, then the connections and links, and last sets the derived state
 * by hand.
 */
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/AMMScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/AMMImages.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelControls.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelLookup.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMInputAssignForm.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMOverviewWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMSetupForm.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace AMMFormDetail
{
namespace P = AMMScreenProtocol;
using M = cUIAutoMicMixerManager;
constexpr int PAGE_WIDTH = 770;
constexpr int PAGE_HEIGHT = 502;
constexpr int TOP_HEIGHT = 50;
// 1 + 50 + 2 = 53: one pixel of border, the top panel and a two-pixel gap. BOTTOM_Y then comes to
// 202, directly under the overview panel.
constexpr int OVERVIEW_Y = 1 + TOP_HEIGHT + 2;
constexpr int OVERVIEW_HEIGHT = 149;
constexpr int BOTTOM_Y = OVERVIEW_Y + OVERVIEW_HEIGHT;
constexpr int BANK_Y = 17;
constexpr int GROUP_Y = 118;
// Holds the bypass switch (0 to 60) and the best mic switch (78 to 129).
constexpr int GROUP_WIDTH = 129;
constexpr int GROUP_HEIGHT = 23;
// Centres the 60-wide bypass switch in the 129-wide group once the best mic switch is hidden: (129
// - 60) / 2, rounded down.
constexpr int BYPASS_X_DCLASSIC = 34;
// Eight strips of 96 fill the 768 pixels inside the page border.
constexpr int CONTROLS_PITCH = 96;

// One row per supported number of AMMs, in the order Row gives. With one AMM the tiles are evenly
// spaced at 94; with two, the step from the fourth to the fifth widens from 93 to 103; with four,
// there is a wider step after each pair.
const int BANK_X[3][cAMMForm::BANKS] = {{14, 108, 202, 296, 390, 484, 578, 672},
                                        {12, 105, 198, 291, 394, 487, 580, 673},
                                        {10, 102, 202, 294, 392, 484, 583, 675}};

// Turns a number of AMMs into a row of BANK_X, which is also the offset among the backgrounds of
// one mode. Other numbers, 3 included, give -1, so test the sign before indexing.
int Row(int amms)
{
    switch (amms)
    {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    default: return -1;
    }
}

// Rounds to the nearest pixel, where Truncated drops the fraction: at a factor of 1.5, 33 becomes
// 50 here and 49 there. Groups are moved with this one and bank tiles with the other, so swapping
// them can shift widgets by a pixel.
int Nearest(int x)
{
    return int(std::lround(x * cScreenScaling::GetScalingFactor()));
}

int Truncated(int x)
{
    return int(x * cScreenScaling::GetScalingFactor());
}

cImageWidget *Image(QWidget *parent, const QImage &image, int x, int y)
{
    auto *widget = new cImageWidget(parent);
    widget->SetImage(image, cImageWidget::NATURAL_SIZE);
    // A null QImage has a size of 0 by 0; one pixel stands in for it, so the widget keeps a valid
    // rectangle when there are no images.
    widget->setGeometry(QRect(QPoint(x, y), image.isNull() ? QSize(1, 1) : image.size()));
    return widget;
}

// Builds a numbered driver name. The format must take exactly one int, and text beyond 63
// characters is cut. The result is a string of its own, so it does not depend on the local buffer.
std::string Named(int type, const char *format, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return std::string(cControlData::ApplyPrefix(type, name));
}
} // namespace AMMFormDetail

int cAMMForm::BankX(int amms, int bank)
{
    const int row = AMMFormDetail::Row(amms);
    return row < 0 || bank < 0 || bank >= BANKS ? -1 : AMMFormDetail::BANK_X[row][bank];
}

int cAMMForm::GroupX(int amms, int group)
{
    static const int FOUR[GROUPS] = {33, 225, 416, 606};
    static const int TWO[2] = {129, 511};
    // With two AMMs, groups 2 and 3 give -1, which ReconfigureOverviewPanel takes as the sign to
    // hide them. A number such as 3 passes this test for its lower groups and gets -1 from the
    // switch below.
    if (group < 0 || group >= amms)
        return -1;
    switch (amms)
    {
    case 4: return FOUR[group];
    case 2: return TWO[group];
    // Centres the 129-wide group in the 768-wide panel.
    case 1: return 320;
    default: return -1;
    }
}

cAMMForm::cAMMForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, AMMFormDetail::PAGE_WIDTH, AMMFormDetail::PAGE_HEIGHT), mManager(HeldAMMManager())
{
    setObjectName(QStringLiteral("AMMForm"));
    CreateUI();
    // Must exist before ConnectSignalSlots, which connects to its AboutToClose.
    mInputAssignForm = new cAMMInputAssignForm(this);
    AddChildForm(mInputAssignForm);
    ConnectSignalSlots();
    CreateAssignments();
    // Called directly, so that logos, strips and backgrounds are right even if the mode switch has
    // reported no change yet.
    NOMModeChanged(mNOMModeSwitch->GetState());
    ReconfigureOverviewPanel();
    SetSelectedOverviewIndex(0);
    SetupState();
}

cAMMForm::~cAMMForm()
{
    // The deletion is left to the event loop. If the form is still a child of this page, QObject's
    // destructor deletes it first and the posted event goes with it.
    if (mInputAssignForm != nullptr)
        mInputAssignForm->deleteLater();
}

void cAMMForm::CreateUI()
{
    // Made first, so that it lies beneath the panels, which are later siblings.
    mBackground = new cColouredWidget(this, QColor(0, 0, 0));
    mBackground->setGeometry(rect());
    CreateTopPanel();
    CreateOverviewPanel();
    CreateBottomPanel();
    // A hidden switch that carries the mode: CreateAssignments links it to the manager, its state
    // signal drives NOMModeChanged, and ReconfigureOverviewPanel reads its state.
    mNOMModeSwitch = new cSwitchWidget(this);
    mNOMModeSwitch->setObjectName(QStringLiteral("AMMNOMModeSwitch"));
    mNOMModeSwitch->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    mNOMModeSwitch->hide();
}

void cAMMForm::CreateTopPanel()
{
    cAMMImages *images = cAMMImages::Held();
    mTopPanel = new cImageWidget(this);
    mTopPanel->setObjectName(QStringLiteral("AMMTopPanel"));
    if (images != nullptr)
        mTopPanel->SetImage(images->GetTopPanel(), cImageWidget::NATURAL_SIZE);
    mTopPanel->setGeometry(1, 1, AMMFormDetail::PAGE_WIDTH - 2, AMMFormDetail::TOP_HEIGHT);
    // Both logos occupy the same place; NOMModeChanged shows one and hides the other.
    mNOMLogo = AMMFormDetail::Image(mTopPanel, images != nullptr ? images->GetNOMLogo() : QImage(), 167, 17);
    mNOMLogo->setObjectName(QStringLiteral("AMMNOMLogo"));
    mDClassicLogo = AMMFormDetail::Image(mTopPanel, images != nullptr ? images->GetDClassicLogo() : QImage(), 167, 13);
    mDClassicLogo->setObjectName(QStringLiteral("AMMDClassicLogo"));
    mInputAssignSwitch = new cSwitchWidget(mTopPanel);
    mInputAssignSwitch->setObjectName(QStringLiteral("InputAssignSwitch"));
    if (images != nullptr)
        mInputAssignSwitch->SetSwitchImages(images->GetAssignSwitch());
    // Assign acts on release and holds no state, whereas Setup stays on or off and SetupState
    // reads which.
    mInputAssignSwitch->SetMomentary(true);
    mInputAssignSwitch->setGeometry(548, 10, 100, 30);
    mSetupSwitch = new cSwitchWidget(mTopPanel);
    mSetupSwitch->setObjectName(QStringLiteral("SetupSwitch"));
    if (images != nullptr)
        mSetupSwitch->SetSwitchImages(images->GetSetupSwitch());
    mSetupSwitch->setGeometry(658, 10, 100, 30);
    // Has to follow the creation of the children, as a widget added later would keep its unscaled
    // geometry.
    cQVTScreenScaling::ScaleWidgetUIChildren(mTopPanel);
    cQVTScreenScaling::ScaleWidget(mTopPanel);
}

void cAMMForm::CreateOverviewPanel()
{
    using namespace AMMFormDetail;
    cAMMImages *images = cAMMImages::Held();
    mOverviewPanel = new cColouredWidget(this, QColor(163, 185, 195));
    mOverviewPanel->setObjectName(QStringLiteral("AMMOverviewPanel"));
    mOverviewPanel->setGeometry(1, OVERVIEW_Y, PAGE_WIDTH - 2, OVERVIEW_HEIGHT);
    // The order is tied to the index worked out in ReconfigureOverviewPanel: three for NOM, then
    // three for D-Classic, by Row within each mode.
    const std::array<QImage (cAMMImages::*)(), BACKGROUNDS> backgrounds{
        &cAMMImages::GetOverviewPanelNOM1AMMs,      &cAMMImages::GetOverviewPanelNOM2AMMs,
        &cAMMImages::GetOverviewPanelNOM4AMMs,      &cAMMImages::GetOverviewPanelDClassic1AMMs,
        &cAMMImages::GetOverviewPanelDClassic2AMMs, &cAMMImages::GetOverviewPanelDClassic4AMMs};
    for (size_t i = 0; i < backgrounds.size(); ++i)
    {
        mBackgrounds[i] = Image(mOverviewPanel, images != nullptr ? (images->*backgrounds[i])() : QImage(), 0, 0);
        mBackgrounds[i]->hide();
    }
    for (int i = 0; i < BANKS; ++i)
    {
        mBanks[size_t(i)] = new cAMMOverviewWidget(UBYTE(i), *this, mOverviewPanel);
        // A starting place from the one-AMM row; ReconfigureOverviewPanel moves the tiles once the
        // number is known.
        mBanks[size_t(i)]->move(BANK_X[0][i], BANK_Y);
    }
    for (int a = 0; a < GROUPS; ++a)
    {
        auto *group = new QWidget(mOverviewPanel);
        group->setObjectName(QStringLiteral("AMMGroup%1").arg(a + 1));
        // Transparent, so the background picture shows between the switches.
        group->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
        group->setGeometry(0, GROUP_Y, GROUP_WIDTH, GROUP_HEIGHT);
        auto *bypass = new cSwitchWidget(group);
        bypass->setObjectName(QStringLiteral("AMM%1BypassSwitch").arg(a + 1));
        auto *bestMic = new cSwitchWidget(group);
        bestMic->setObjectName(QStringLiteral("AMM%1BestMicSwitch").arg(a + 1));
        if (images != nullptr)
        {
            bypass->SetSwitchImages(images->GetGlobalBypassSwitch());
            bestMic->SetSwitchImages(images->GetBestMicOnSwitch());
        }
        bypass->SetInverted(true);
        bypass->setGeometry(0, 0, 60, GROUP_HEIGHT);
        bestMic->setGeometry(78, 0, 51, GROUP_HEIGHT);
        new cPermissionBlockingWidget(bypass, this, PERMISSION_47_AMM_CONTROLS, true);
        new cPermissionBlockingWidget(bestMic, this, PERMISSION_47_AMM_CONTROLS, true);
        mGroups[size_t(a)] = group;
        mBypass[size_t(a)] = bypass;
        mBestMic[size_t(a)] = bestMic;
    }
    cQVTScreenScaling::ScaleWidgetUIChildren(mOverviewPanel);
    cQVTScreenScaling::ScaleWidget(mOverviewPanel);
}

void cAMMForm::CreateBottomPanel()
{
    using namespace AMMFormDetail;
    cAMMImages *images = cAMMImages::Held();
    const QImage image = images != nullptr ? images->GetBottomPanel() : QImage();
    mBottomPanel = new cImageWidget(this);
    mBottomPanel->setObjectName(QStringLiteral("AMMBottomPanel"));
    mBottomPanel->SetImage(image, cImageWidget::NATURAL_SIZE);
    mBottomPanel->setGeometry(1, BOTTOM_Y, PAGE_WIDTH - 2, PAGE_HEIGHT - 1 - BOTTOM_Y);
    // Covers the bottom panel with the same picture. Hiding it for the setup page takes the strips
    // away and leaves the picture on the panel behind.
    mChannelPanel = new cImageWidget(mBottomPanel);
    mChannelPanel->setObjectName(QStringLiteral("AMMChannelPanel"));
    mChannelPanel->SetImage(image, cImageWidget::NATURAL_SIZE);
    mChannelPanel->setGeometry(0, 0, mBottomPanel->width(), mBottomPanel->height());
    CreateChannelControls();
    cQVTScreenScaling::ScaleWidgetUIChildren(mBottomPanel);
    cQVTScreenScaling::ScaleWidget(mBottomPanel);
}

void cAMMForm::CreateChannelControls()
{
    for (int i = 0; i < CONTROLS; ++i)
    {
        auto *controls = new cAMMChannelControls(UBYTE(i), *this, this, mChannelPanel);
        controls->move(1 + AMMFormDetail::CONTROLS_PITCH * i, 3);
        mControls[size_t(i)] = controls;
    }
}

void cAMMForm::ConnectSignalSlots()
{
    connect(mSetupSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMForm::SetupState);
    connect(mInputAssignSwitch, &cSwitchWidget::Released, this, &cAMMForm::InputAssignPressed);
    connect(mInputAssignForm, &cAMMInputAssignForm::AboutToClose, this, &cAMMForm::InputAssignClosing);
    if (mManager != nullptr)
    {
        // Queued, so the relayout runs from the event loop and not inside the manager's emit.
        connect(mManager, &cUIAutoMicMixerManager::NumberOfAMMsChanged, this, &cAMMForm::NumberOfAMMsChanged,
                Qt::QueuedConnection);
        connect(mManager, &cUIAutoMicMixerManager::AMMInputsChanged, this, &cAMMForm::AMMInputsChanged,
                Qt::QueuedConnection);
    }
    connect(mNOMModeSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMForm::NOMModeChanged);
    for (cAMMOverviewWidget *bank : mBanks)
        connect(bank, &cAMMOverviewWidget::Pressed, this, &cAMMForm::OverViewWidgetPressed);
}

void cAMMForm::CreateAssignments()
{
    using namespace AMMFormDetail;
    const int type = GetTouchScreenType();
    auto *mode = new cSwitchControlDriverWrapper(mNOMModeSwitch, ApplyPrefix(type, P::NOM_MODE_DRIVER_NAME));
    mode->Link(M::OBJECT_NAME, M::P_MODE, 0, 1);
    for (int a = 0; a < GROUPS; ++a)
    {
        auto *bestMic =
            new cSwitchControlDriverWrapper(mBestMic[size_t(a)], Named(type, P::BEST_MIC_DRIVER_FORMAT, a + 1).c_str());
        // Driver names count AMMs from 1 and parameters from an offset of 0: for a = 2 the name
        // carries 3 and the parameter is P_BMO + 2. This needs the parameters of the four AMMs to
        // be consecutive, for bypass as well.
        bestMic->Link(M::OBJECT_NAME, UWORD(M::P_BMO + a), 0, 1);
        auto *bypass =
            new cSwitchControlDriverWrapper(mBypass[size_t(a)], Named(type, P::BYPASS_DRIVER_FORMAT, a + 1).c_str());
        bypass->Link(M::OBJECT_NAME, UWORD(M::P_BYPASS + a), 0, 1);
    }
}

void cAMMForm::ReconfigureOverviewPanel()
{
    using namespace AMMFormDetail;
    const bool nom = mNOMModeSwitch->GetState() != 0;
    // Without a manager the page is laid out as for one AMM.
    const int amms = mManager != nullptr ? mManager->GetNumberOfAMMs() : 1;
    const int row = Row(amms);
    if (row < 0)
    {
        ERR_TRACE("Invalid Number of AMMs %d", amms);
        // Only the backgrounds go; groups and tiles stay where the last valid number put them.
        for (cImageWidget *background : mBackgrounds)
            background->hide();
        return;
    }
    for (int a = 0; a < GROUPS; ++a)
    {
        QWidget *group = mGroups[size_t(a)];
        const int x = GroupX(amms, a);
        if (x < 0)
        {
            group->hide();
            continue;
        }
        group->move(Nearest(x), Nearest(GROUP_Y));
        group->show();
    }
    for (int a = 0; a < GROUPS; ++a)
    {
        mBestMic[size_t(a)]->setVisible(nom);
        mBypass[size_t(a)]->move(nom ? 0 : Nearest(BYPASS_X_DCLASSIC), 0);
    }
    // D-Classic with four AMMs gives 3 + 2 = 5, the last background.
    const int shown = (nom ? 0 : 3) + row;
    for (int i = 0; i < BACKGROUNDS; ++i)
        mBackgrounds[size_t(i)]->setVisible(i == shown);
    for (int i = 0; i < BANKS; ++i)
        mBanks[size_t(i)]->move(Truncated(BANK_X[row][i]), Truncated(BANK_Y));
}

// Any non-zero mode counts as NOM. ReconfigureOverviewPanel reads the mode switch and not this
// argument, so a direct caller must pass the switch's own state.
void cAMMForm::NOMModeChanged(UBYTE mode)
{
    const bool nom = mode != 0;
    mNOMLogo->setVisible(nom);
    mDClassicLogo->setVisible(!nom);
    for (cAMMChannelControls *controls : mControls)
        controls->SetNOMMode(nom);
    ReconfigureOverviewPanel();
}

// The number is ignored: the layout asks the manager for the current one, so a queued signal that
// arrives late still ends in the right layout.
void cAMMForm::NumberOfAMMsChanged(UBYTE)
{
    ReconfigureOverviewPanel();
    RelinkChannelControls();
}

void cAMMForm::AMMInputsChanged()
{
    RelinkChannelControls();
}

// Does no range check; OverViewWidgetPressed rejects a bank of 8 or more before it comes here.
void cAMMForm::SetSelectedOverviewIndex(UBYTE bank)
{
    mSelectedBank = bank;
    for (int i = 0; i < BANKS; ++i)
        mBanks[size_t(i)]->SetAppearsSelected(i == bank);
    RelinkChannelControls();
}

void cAMMForm::RelinkChannelControls()
{
    // Strip 3 of bank 2 shows channel 8 * 2 + 3 = 19; the highest is 8 * 7 + 7 = 63. Also run with
    // an unchanged bank, when the inputs or the number of AMMs have changed.
    for (int i = 0; i < CONTROLS; ++i)
        mControls[size_t(i)]->SetAMMChannelIndex(UBYTE(CONTROLS * mSelectedBank + i));
}

void cAMMForm::OverViewWidgetPressed(UBYTE bank)
{
    if (bank >= BANKS)
    {
        ERR_TRACE("AMM bank %d does not exist", int(bank));
        return;
    }
    // A press on a tile leaves the setup page, even when that bank is already selected.
    mSetupSwitch->SetState(0);
    if (bank != mSelectedBank)
        SetSelectedOverviewIndex(bank);
}

void cAMMForm::SetupState()
{
    // Lets go of the widget the external controller holds before the panels are swapped, since
    // that widget may be about to be hidden.
    if (cExternalControllerManagerBase *external = GetExternalControllerManager())
        external->DisconnectCurrentWidget();
    if (mSetupSwitch->GetState() != 0)
    {
        mChannelPanel->hide();
        // Made on first use, then kept and merely hidden.
        if (mSetupForm == nullptr)
        {
            mSetupForm = new cAMMSetupForm(*this, this, this, mBottomPanel);
            AddChildForm(mSetupForm);
            mSetupForm->move(0, 3);
        }
        mSetupForm->show();
        SetHelpTag(QStringLiteral("AMMSetupSubForm"));
        return;
    }
    mChannelPanel->show();
    SetHelpTag(QStringLiteral("AMMSetupForm"));
    if (mSetupForm != nullptr)
        mSetupForm->hide();
}

void cAMMForm::InputAssignPressed()
{
    // Made with the page; only a page that lost it makes another.
    if (mInputAssignForm == nullptr)
    {
        mInputAssignForm = new cAMMInputAssignForm(this);
        AddChildForm(mInputAssignForm);
        connect(mInputAssignForm, &cAMMInputAssignForm::AboutToClose, this, &cAMMForm::InputAssignClosing);
    }
    mInputAssignForm->Display();
    mInputAssignShown = true;
}

void cAMMForm::InputAssignClosing()
{
    // Close itself does not emit AboutToClose, so this runs when the user closes the form and not
    // when AboutToHideForm does. The flag therefore survives the page being hidden, and
    // AboutToShowForm can bring the form back.
    mInputAssignShown = false;
}

void cAMMForm::AboutToShowForm()
{
    cPlainForm::AboutToShowForm();
    if (mInputAssignShown && mInputAssignForm != nullptr)
        mInputAssignForm->Display();
}

void cAMMForm::AboutToHideForm()
{
    cPlainForm::AboutToHideForm();
    if (mInputAssignShown && mInputAssignForm != nullptr)
        mInputAssignForm->Close();
}
