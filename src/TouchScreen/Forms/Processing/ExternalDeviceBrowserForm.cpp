/*
 * Lets the user choose which of two manufacturers' device systems are enabled, on a page that
 * shares the form with a device browser panel. Tile presses change only the pending selections and
 * their ticks; Apply opens a confirmation, and its positive answer posts the differences to the
 * managers. The managers' signals come back through the two SystemActive slots, which copy the
 * real state over the pending one. Every change of a selection ends in UpdateApplyCancelButtons,
 * which compares pending with active state.
 */
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserForm.h"

#include "Constants/StyleKeys.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/HighlightWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RFDeviceManufacturerImages.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserPanel.h"

#include <QCoreApplication>

#include <cmath>

namespace ExternalDeviceBrowserFormDetail
{
constexpr int PAGE_WIDTH = 770;
constexpr int PAGE_HEIGHT = 502;
constexpr int PANEL_MARGIN = 7;
constexpr int TILE_X = 228;
constexpr int SHURE_TILE_Y = 160;
constexpr int SENNHEISER_TILE_Y = 260;
constexpr int TILE_WIDTH = 300;
constexpr int TILE_HEIGHT = 70;
constexpr int TICK_X = 260;
constexpr int TICK_SIZE = 26;
constexpr int LOGO_X = 10;
const QColor TILE_BORDER(240, 240, 240);
const QColor TILE_FILL(189, 189, 189);
const QColor TICK_FILL(30, 30, 30);

// Rounds to the nearest whole number: 26 at a factor of 1.25 is 32.5 and gives 33. It serves the
// tick's icon size and offset, which are not widget geometry; the geometries of the enable page
// are given in design values.
int Scaled(int value)
{
    return int(std::lround(value * cScreenScaling::GetScalingFactor()));
}

const sFontStyle &Font(sFontStyle cTouchScreenFontManager::*style)
{
    return cTouchScreenFontManager::StyleOf(style);
}

// The fixed box is centred in the enable panel: the panel is 770 - 2 * 7 = 756 wide, and 198 + 360
// / 2 = 378 is its middle.
cTextDisplay *Text(const QString &text, sFontStyle cTouchScreenFontManager::*style, const char *name,
                   QWidget *parent, int y)
{
    auto *display = new cTextDisplay(text, Font(style), parent);
    display->setObjectName(QLatin1String(name));
    display->setGeometry(198, y, 360, 40);
    display->SetAlignment(Qt::AlignCenter);
    return display;
}

// Starts disabled, since nothing differs from the active state until UpdateApplyCancelButtons
// finds that it does. The two x values in use, 258 and 398, put the pair evenly about the panel's
// middle at 378.
cSwitchWidget *Button(const QString &style, const char *name, const QString &label, QWidget *parent, int x)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label);
    button->setGeometry(x, 426, 100, 30);
    button->setEnabled(false);
    return button;
}
} // namespace ExternalDeviceBrowserFormDetail

cExternalDeviceBrowserForm::cExternalDeviceBrowserForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, ExternalDeviceBrowserFormDetail::PAGE_WIDTH,
                 ExternalDeviceBrowserFormDetail::PAGE_HEIGHT)
{
    using namespace ExternalDeviceBrowserFormDetail;
    setObjectName(QStringLiteral("ExternalDeviceBrowserForm"));
    SetHelpName(QStringLiteral("ExternalDeviceBrowser"));
    BuildEnablePage();
    // Runs after the enable page is built and before the browser panel exists. The panel is given
    // scaled geometry of its own below, so it must not be among the children scaled here.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    mBrowserPanel = new cExternalDeviceBrowserPanel(this, *this, this, "Device Browser", true);
    mBrowserPanel->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, PAGE_WIDTH, PAGE_HEIGHT));
    AddChildForm(mBrowserPanel);

    // Either manager can be absent. Its signal is then left unconnected, and the rest of the form
    // works without it.
    if (cUIExternalDeviceManager *shure = cExternalDeviceBrowserPanel::ShureManager())
        connect(shure, &cUIExternalDeviceManager::ShureSystemActiveUpdated, this,
                &cExternalDeviceBrowserForm::ShureSystemActive);
    if (cUISennheiserMediaControlManager *sennheiser = cExternalDeviceBrowserPanel::SennheiserManager())
        connect(sennheiser, &cUISennheiserMediaControlManager::SystemEnabledSignal, this,
                &cExternalDeviceBrowserForm::SennheiserSystemActive);
    // Called directly to load the starting state, which needs the ticks and both buttons to exist.
    // The buttons are settled only after the second call, because their comparison covers both
    // selections.
    ShureSystemActive();
    SennheiserSystemActive();
}

cExternalDeviceBrowserForm::~cExternalDeviceBrowserForm()
{
    // Done in the destructor body, so the popup goes while this form's own members still exist.
    delete mConfirmationPopup;
}

void cExternalDeviceBrowserForm::BuildEnablePage()
{
    using namespace ExternalDeviceBrowserFormDetail;
    mEnablePanel = new cStyledPanel(this);
    mEnablePanel->setObjectName(QStringLiteral("RFDeviceEnablePanel"));
    mEnablePanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mEnablePanel->setGeometry(PANEL_MARGIN, PANEL_MARGIN, PAGE_WIDTH - 2 * PANEL_MARGIN,
                              PAGE_HEIGHT - 2 * PANEL_MARGIN);

    Text(tr("Enable RF Devices"), &cTouchScreenFontManager::mPanelTitleWhiteStyle, "RFDeviceEnableTitle",
         mEnablePanel, 20);
    Text(tr("Select devices to enable\nand press Apply to start setup."), &cTouchScreenFontManager::mLabelStyle,
         "RFDeviceEnableInstruction", mEnablePanel, 60);

    // Without the image store the tiles get empty logos but can still be pressed.
    cRFDeviceManufacturerImages *images = cRFDeviceManufacturerImages::Held();
    mShureTile = MakeTile(SHURE_TILE_Y, images != nullptr ? images->GetShureLogo() : QImage(), QSize(123, 45),
                          mShureTick);
    mShureTile->setObjectName(QStringLiteral("ShureTile"));
    mShureTick->setObjectName(QStringLiteral("ShureTick"));
    mSennheiserTile = MakeTile(SENNHEISER_TILE_Y, images != nullptr ? images->GetSennheiserLogo() : QImage(),
                               QSize(193, 26), mSennheiserTick);
    mSennheiserTile->setObjectName(QStringLiteral("SennheiserTile"));
    mSennheiserTick->setObjectName(QStringLiteral("SennheiserTick"));
    // The tick is a widget of its own on top of the tile, so both are connected, and a press on
    // either one toggles the selection.
    for (cHighlightWidget *target : {mShureTile, mShureTick})
        connect(target, &cHighlightWidget::Released, this,
                &cExternalDeviceBrowserForm::EnableShureSystemButtonPressed);
    for (cHighlightWidget *target : {mSennheiserTile, mSennheiserTick})
        connect(target, &cHighlightWidget::Released, this,
                &cExternalDeviceBrowserForm::EnableSennheiserSystemButtonPressed);

    mApplyButton = Button(MOMENTARY_GREEN, "mApplyButton",
                          QCoreApplication::translate("cUICommonTr", "Apply", "Button label"), mEnablePanel, 258);
    mCancelButton = Button(MOMENTARY_RED, "mCancelButton",
                           QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"), mEnablePanel, 398);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cExternalDeviceBrowserForm::ApplyButtonClicked);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cExternalDeviceBrowserForm::CancelButtonClicked);
}

// Builds one tile with its logo and tick box, and hands the tick back through the reference so
// that the caller can name and connect it. Logo and tick are children of the tile, so their
// positions count from its corner. Both are centred by height: a 45 high logo sits at (70 - 45) /
// 2 = 12, the tick at 22.
cHighlightWidget *cExternalDeviceBrowserForm::MakeTile(int y, const QImage &logo, QSize logoSize,
                                                       cHighlightWidget *&tick)
{
    using namespace ExternalDeviceBrowserFormDetail;
    auto *tile = new cHighlightWidget(mEnablePanel, QString(), QString(), TILE_FILL, true, false);
    tile->SetBorderColour(TILE_BORDER);
    tile->SetCornerRadius(5, 5);
    tile->SetRoundedCornerFlags(cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_TOP_RIGHT |
                                cColouredWidget::CORNER_BOTTOM_LEFT | cColouredWidget::CORNER_BOTTOM_RIGHT);
    tile->SetTextVisible(false);
    tile->SetIconVisible(false);
    tile->setGeometry(TILE_X, y, TILE_WIDTH, TILE_HEIGHT);

    auto *image = new cImageWidget(tile);
    image->setObjectName(QStringLiteral("Logo"));
    // Lets a press on the logo reach the tile beneath; without this the logo would be a dead area.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    image->setGeometry(LOGO_X, (TILE_HEIGHT - logoSize.height()) / 2, logoSize.width(), logoSize.height());
    image->SetImage(logo, cImageWidget::STRETCHED);

    tick = new cHighlightWidget(tile, QString(), QString(), TICK_FILL, true, false);
    tick->SetBorderColour(TILE_BORDER);
    tick->SetTextVisible(false);
    tick->SetIndicatorIcon(QStringLiteral("TICK"), QSize(Scaled(TICK_SIZE), Scaled(TICK_SIZE)));
    // Half the scaled box, so the tick sits flush at every factor.
    tick->SetImageOffset(-(Scaled(TICK_SIZE) / 2));
    // The box itself stays visible; only its icon is hidden, until the selection is set.
    tick->SetIconVisible(false);
    tick->setGeometry(TICK_X, (TILE_HEIGHT - TICK_SIZE) / 2, TICK_SIZE, TICK_SIZE);
    return tile;
}

// Changes the pending choice only; nothing is sent to the manager here. The selection must be
// stored before the buttons are updated, as they are worked out from it.
void cExternalDeviceBrowserForm::SetShureCheckBoxTicked(bool ticked)
{
    mShureSelected = ticked;
    mShureTick->SetIconVisible(ticked);
    UpdateApplyCancelButtons();
}

void cExternalDeviceBrowserForm::SetSennheiserCheckBoxTicked(bool ticked)
{
    mSennheiserSelected = ticked;
    mSennheiserTick->SetIconVisible(ticked);
    UpdateApplyCancelButtons();
}

// Both buttons are enabled while at least one selection differs from its active state. Ticking an
// inactive system enables them, and unticking it again disables them if the other selection is
// unchanged.
void cExternalDeviceBrowserForm::UpdateApplyCancelButtons()
{
    const bool changed = mShureSelected != cExternalDeviceBrowserPanel::ShureActive() ||
                         mSennheiserSelected != cExternalDeviceBrowserPanel::SennheiserActive();
    mApplyButton->setEnabled(changed);
    mCancelButton->setEnabled(changed);
}

// The tag depends on AnySystemActive, not on one manufacturer, although both tag names mention
// only one. That is why both SystemActive slots call this.
void cExternalDeviceBrowserForm::SetHelp()
{
    HideUserInterfaceHelp();
    SetHelpTag(cExternalDeviceBrowserPanel::AnySystemActive() ? QStringLiteral("ShureSystemActive")
                                                   : QStringLiteral("ShureSystemDisabled"));
}

void cExternalDeviceBrowserForm::EnableShureSystemButtonPressed()
{
    SetShureCheckBoxTicked(!mShureSelected);
}

void cExternalDeviceBrowserForm::EnableSennheiserSystemButtonPressed()
{
    SetSennheiserCheckBoxTicked(!mSennheiserSelected);
}

void cExternalDeviceBrowserForm::ApplyButtonClicked()
{
    // Only the latest confirmation acts: an older one is gone before the new
    // one shows.
    delete mConfirmationPopup;
    // Nothing is posted yet: the answer arrives in ActionPopupResult, which knows this popup by
    // the pointer stored here.
    mConfirmationPopup = new cPopupMessage(this, tr("Enable Device Detection"),
                                           tr("Enable detection of\nselected RF Devices\n\n"
                                              "Note, VodAzuv must be power-cycled\nto end detection."),
                                           BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, nullptr, false);
    mConfirmationPopup->setObjectName(QStringLiteral("EnableDeviceDetectionPopup"));
    mConfirmationPopup->Display(UI_LAYER_POPUP);
}

void cExternalDeviceBrowserForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // Answers from other popups belong to the base class. The null test keeps a missing source
    // from matching when no confirmation is held.
    if (source == nullptr || source != mConfirmationPopup)
    {
        cPlainForm::ActionPopupResult(source, result);
        return;
    }
    // On any other answer the ticks and buttons stay as they are, so the user can press Apply
    // again or Cancel.
    if (result != MESSAGE_RESULT_POSITIVE)
        return;
    // The comparison is made when the answer comes, not when Apply was pressed, so a state that
    // changed in between is taken into account. Only a system that still differs gets a request,
    // and one without a manager is passed over.
    if (mShureSelected != cExternalDeviceBrowserPanel::ShureActive())
        if (cUIExternalDeviceManager *shure = cExternalDeviceBrowserPanel::ShureManager())
            shure->PostSetSystemActive(mShureSelected);
    if (mSennheiserSelected != cExternalDeviceBrowserPanel::SennheiserActive())
        if (cUISennheiserMediaControlManager *sennheiser = cExternalDeviceBrowserPanel::SennheiserManager())
            sennheiser->PostSetSystemActive(mSennheiserSelected);
    // Set directly, because the request has only been posted: UpdateApplyCancelButtons could still
    // find the old active state and enable them again. The next signal from a manager works them
    // out afresh.
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

void cExternalDeviceBrowserForm::CancelButtonClicked()
{
    // Both selections are restored before the buttons are updated, so the single comparison at the
    // end finds no difference and disables them.
    mShureSelected = cExternalDeviceBrowserPanel::ShureActive();
    mSennheiserSelected = cExternalDeviceBrowserPanel::SennheiserActive();
    mShureTick->SetIconVisible(mShureSelected);
    mSennheiserTick->SetIconVisible(mSennheiserSelected);
    UpdateApplyCancelButtons();
}

// Overwrites a pending choice for this system with its real state, but leaves the other system's
// pending tick alone. If that one still differs, Apply and Cancel stay enabled.
void cExternalDeviceBrowserForm::ShureSystemActive()
{
    SetHelp();
    SetShureCheckBoxTicked(cExternalDeviceBrowserPanel::ShureActive());
}

// The counterpart for the second system: the help tag is chosen again, as this system may be the
// only active one, and the first system's pending tick is kept.
void cExternalDeviceBrowserForm::SennheiserSystemActive()
{
    SetHelp();
    SetSennheiserCheckBoxTicked(cExternalDeviceBrowserPanel::SennheiserActive());
}
