/*
 * Shows the installed versions and leads the user from a USB key to a restart that requests the
 * update. While the page is shown, each key change runs CheckUpdateCompatibility, which reads the
 * key's version file and enables or disables the Update button. Pressing the button fills mQueue
 * with the confirmations that apply, and ActionPopupResult shows them one after another. Once the
 * last is accepted, FlagUpdateRequestAndRestart leaves the marker file and restarts. The check and
 * the queue share mNewSurfaceVersion and mHardware, so the check has to come first.
 */
#include "TouchScreen/Forms/Setup/SetupUtility/FirmwareUpdateForm.h"

#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

namespace FirmwareUpdateFormDetail
{
// Positions and sizes are in unscaled design units; the scaling factor is applied where they are
// used.
constexpr int WIDTH = 770;
constexpr int HEIGHT = 500;
constexpr int ROW_TOP = 10;
constexpr int ROW_PITCH = 29;
constexpr int ROW_HEIGHT = 24;
constexpr int LABEL_X = 62;
constexpr int LABEL_WIDTH = 300;
constexpr int VALUE_X = 377;
constexpr int VALUE_WIDTH = 450;
constexpr int RACK_GAP = 5;
constexpr int BUTTON_WIDTH = 80;
constexpr int BUTTON_HEIGHT = 30;
constexpr int MESSAGE_WIDTH = 200;
constexpr int FULL_SCREEN_WIDTH = 1024;
constexpr int FULL_SCREEN_HEIGHT = 768;
// The row that begins the mix rack's part.
constexpr int RACK_HEADER_ROW = 11;

QString WithoutBuild(QString text)
{
    return text.remove(QStringLiteral("Build. "));
}

// Indexed by ePopup, as is the texts array in CreateUI. A new popup needs its entry at the same
// position in both, or names and texts shift against the enum.
const char *const POPUP_NAMES[cFirmwareUpdateForm::NUMBER_OF_POPUPS] = {
    "ConnectedWarning", "DisconnectedRestart", "DowngradeFromV1Dot9Warning", "DowngradeFromVDot83Warning"};
} // namespace FirmwareUpdateFormDetail

// The order in the body matters: CreateUI fills the rows from mVersions and LayoutUI places the
// widgets that CreateUI has made.
cFirmwareUpdateForm::cFirmwareUpdateForm(const cControlData &controlData, bool fullScreenPopups, bool unconnected,
                                         QWidget *parent)
    : cPlainForm(controlData, parent, FirmwareUpdateFormDetail::WIDTH, FirmwareUpdateFormDetail::HEIGHT),
      mVersions(std::make_unique<cUIFirmwareVersions>()), mPaths(GetServicePaths()),
      mUnconnected(unconnected)
{
    setObjectName(QStringLiteral("FirmwareUpdateForm"));
    const QString help = unconnected ? QStringLiteral("UnconnectedFirmwareUpdate") : QStringLiteral("FirmwareUpdate");
    SetHelpName(help);
    SetHelpTag(help);
    setFixedSize(size());
    mVersions->GetVodAzuvMajorMinorVersion(mCurrentRack.mMajor, mCurrentRack.mMinor, mCurrentRack.mPatch,
                                           mCurrentRack.mPatchIsLetter);
    mVersions->GetSurfaceMajorMinorVersion(mCurrentSurface.mMajor, mCurrentSurface.mMinor, mCurrentSurface.mPatch,
                                           mCurrentSurface.mPatchIsLetter);
    ReadHardware();
    CreateUI(fullScreenPopups);
    LayoutUI();
}

cFirmwareUpdateForm::~cFirmwareUpdateForm() = default;

// Replaces the versions read at construction. They count from the next time the confirmations are
// chosen; the rows on the page keep what they show.
void cFirmwareUpdateForm::SetCurrentVersions(const FirmwareVersionCheck::sCurrentVersion &surface,
                                             const FirmwareVersionCheck::sCurrentVersion &rack)
{
    mCurrentSurface = surface;
    mCurrentRack = rack;
}

void cFirmwareUpdateForm::ReadHardware()
{
    for (int flag = 0; flag < 7; ++flag)
        mHardware.mBoardFlags[flag] = mVersions->GetSurfaceHardwareConfiguration(flag);
    // The lock covers both the lookup and the use of the discovery object. Without a rack the
    // jumper fields are left as they were.
    cSyscallPollLocker lock;
    if (const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
    {
        // Jumper values are indexed from zero, so jumper 1 is at index 0 and jumper 3 at index 2.
        mHardware.mRackJumper1 = rack->GetJumperValue(0);
        mHardware.mRackJumper3 = rack->GetJumperValue(2);
    }
}

void cFirmwareUpdateForm::ReadLatticeHardware()
{
    cSyscallPollLocker lock;
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    // Both flags are assigned on every call, and a unit that is not found counts as false, so a
    // unit that has gone leaves no stale true behind.
    mHardware.mRackLattice = rack != nullptr && rack->IsLatticeHardwarePresent();
    mHardware.mSurfaceLattice = surface != nullptr && surface->IsLatticeHardwarePresent();
}

void cFirmwareUpdateForm::CreateUI(bool fullScreenPopups)
{
    using namespace FirmwareUpdateFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("FirmwarePanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    // Board 2 always opens the fader text, and boards 3 and 4 join only if they report a version.
    // With "1.2", an empty string and "1.3" the row reads "1.2 / 1.3".
    QString faders = mVersions->GetSurfaceBoardVersion(2);
    for (int board = 3; board <= 4; ++board)
        if (!mVersions->GetSurfaceBoardVersion(board).isEmpty())
            faders += QStringLiteral(" / ") + mVersions->GetSurfaceBoardVersion(board);
    // The position in this table is the row number used by GetValue and LayoutUI. The headers must
    // stay at 0 and RACK_HEADER_ROW, so a row added to the surface's part moves that constant too.
    const struct
    {
        QString mLabel;
        QString mValue;
        bool mHeader;
    } rows[] = {
        {QStringLiteral("Surface:"), mVersions->GetSurfaceModel(), true},
        {tr("Touchscreen Firmware:"), WithoutBuild(mVersions->GetEditorVersion()), false},
        {tr("Surface Firmware:"), WithoutBuild(mVersions->GetSurfaceVersion()), false},
        {tr("Surface Processing Board Driver:"), mVersions->GetSurfaceBoardVersion(0), false},
        {tr("Surface Digital Audio Board Driver:"), mVersions->GetSurfaceBoardVersion(1), false},
        {tr("Motor Fader Drivers:"), faders, false},
        {tr("Help Set:"), mVersions->GetHelpVersion(), false},
        {tr("Factory Shows:"), mVersions->GetFactoryShowsVersion(), false},
        {tr("Factory Libraries:"), mVersions->GetFactoryLibrariesVersion(), false},
        {tr("Bootloader:"), mVersions->GetBootloader(), false},
        {tr("Operating System:"), mVersions->GetOperatingSystem(), false},
        {QStringLiteral("VodAzuv:"), mVersions->GetStageBoxModel(), true},
        {tr("VodAzuv Firmware:"), WithoutBuild(mVersions->GetStageBoxVersion()), false},
        {tr("DSP Board Driver:"), mVersions->GetStageBoxDSPVersion(), false},
    };
    for (const auto &row : rows)
    {
        // Without a font manager there is no style to pass, and the row's displays are made
        // without their text. They still enter the lists, so the row numbers hold.
        const sFontStyle *style =
            fonts == nullptr ? nullptr : row.mHeader ? &fonts->mHeadingLabelStyle : &fonts->mLabelStyle;
        auto *label = style != nullptr ? new cTextDisplay(row.mLabel, *style, mPanel) : new cTextDisplay(mPanel);
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *value = style != nullptr ? new cTextDisplay(row.mValue, *style, mPanel) : new cTextDisplay(mPanel);
        value->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The two lists grow together; LayoutUI uses one index for both.
        mLabels.append(label);
        mValues.append(value);
    }

    mUpdateButton = new cSwitchWidget(mPanel);
    mUpdateButton->setObjectName(QStringLiteral("UpdateButton"));
    SetSwitchStyleAndFonts(mUpdateButton, MOMENTARY_DEFAULT);
    mUpdateButton->SetLabelText(tr("Update"));
    // Stays disabled until a check has found compatible firmware on a key.
    mUpdateButton->setEnabled(false);
    connect(mUpdateButton, &cSwitchWidget::Released, this, &cFirmwareUpdateForm::UpdateButtonClicked);
    mMessage = fonts != nullptr ? new cTextDisplay(tr("To update insert USB Key"), fonts->mLabelStyle, mPanel)
                                : new cTextDisplay(mPanel);
    mMessage->setObjectName(QStringLiteral("FirmwareMessage"));
    mMessage->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    bool surfaceAccepted = false;
    {
        // The inner block releases the dispatch lock before any more widgets are made.
        cSyscallPollLocker lock;
        const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        surfaceAccepted = surface != nullptr && surface->IsVersionAccepted();
    }
    if (surfaceAccepted)
        new cPermissionBlockingWidget(mUpdateButton, this, PERMISSION_5_UTILITY, true);

    // In ePopup order. In the restart text, the temporary from toUtf8 lives until the translate
    // call has returned, so its pointer stays valid for the call.
    const QString texts[NUMBER_OF_POPUPS] = {
        QStringLiteral("Warning! Updating Kalix firmware resets its parameters and preferences. If you \nwant to keep "
                       "your current settings then please save these as a User Show first.\n\nUpdating firmware does "
                       "not delete User Shows or User Profiles.\n\nContinue?"),
        QCoreApplication::translate("Common Popup Messages", RESTART_DESK_TEXT.toUtf8().constData()),
        QStringLiteral("When downgrading from firmware V1.90 (or higher) to earlier versions,\nplease set VodAzuv "
                       "jumpers 1 and 3 to On.\nThen restart the system before beginning installation.\nOnce the "
                       "installation is complete, the jumpers should be returned to the off position.\n\nWarning! If "
                       "you want to keep your current settings then please save these as a User Show "
                       "first.\n\nContinue?"),
        QStringLiteral("When downgrading from firmware V1.83 (or higher)\nto V1.81 (or lower), please install firmware "
                       "V1.82\nfirst, before installing earlier versions.\n\nContinue?"),
    };
    for (int popup = 0; popup < NUMBER_OF_POPUPS; ++popup)
    {
        mPopups[popup] = new cPopupMessage(this, tr("Firmware Update"), texts[popup], BUTTONS_YES_NO,
                                           MESSAGE_ICON_POWER, true, true, this, false);
        mPopups[popup]->setObjectName(QLatin1String(POPUP_NAMES[popup]));
        if (fullScreenPopups)
        {
            // Gives the popup the scaled size of the whole screen to work with instead of this
            // smaller form.
            const double scale = cScreenScaling::GetScalingFactor();
            mPopups[popup]->SetScreenDimensions(int(FULL_SCREEN_WIDTH * scale), int(FULL_SCREEN_HEIGHT * scale));
        }
    }
}

void cFirmwareUpdateForm::LayoutUI()
{
    using namespace FirmwareUpdateFormDetail;
    mPanel->setGeometry(cQVTScreenScaling::GetScaledGeometry(7, 7, WIDTH - 14, HEIGHT - 12));
    // A value column 450 wide from 377 would run past the panel's right
    // edge: it ends 5 inside it. The header font needs more than a row's
    // 24 units: header rows take the whole pitch.
    const int valueWidth = qMin(VALUE_WIDTH, WIDTH - 14 - VALUE_X - 5);
    for (int row = 0; row < mLabels.size(); ++row)
    {
        // Row 10 starts at 10 + 10 * 29 = 300. Row 11 adds the rack gap and starts at 10 + 11 * 29
        // + 5 = 334. The last row, 13, starts at 392 and ends at 416, which leaves 22 units above
        // the button at 438.
        const int top = ROW_TOP + row * ROW_PITCH + (row >= RACK_HEADER_ROW ? RACK_GAP : 0);
        const bool header = row == 0 || row == RACK_HEADER_ROW;
        const int height = header ? ROW_PITCH - 1 : ROW_HEIGHT;
        mLabels.at(row)->setGeometry(cQVTScreenScaling::GetScaledGeometry(LABEL_X, top, LABEL_WIDTH, height));
        mValues.at(row)->setGeometry(cQVTScreenScaling::GetScaledGeometry(VALUE_X, top, valueWidth, height));
    }
    const double scale = cScreenScaling::GetScalingFactor();
    // The panel's size is already scaled, so only the constants are multiplied here. At scale 1
    // the panel is 756 wide, which puts the button at (756 - 80) / 2 = 338 and the message at 338
    // + 85 = 423.
    const int buttonX = (mPanel->width() - int(BUTTON_WIDTH * scale)) / 2;
    const int buttonY = mPanel->height() - int(50 * scale);
    mUpdateButton->setGeometry(buttonX, buttonY, int(BUTTON_WIDTH * scale), int(BUTTON_HEIGHT * scale));
    mMessage->setGeometry(buttonX + int((BUTTON_WIDTH + 5) * scale), buttonY, int(MESSAGE_WIDTH * scale),
                          int(BUTTON_HEIGHT * scale));
}

bool cFirmwareUpdateForm::IsUSBPresent() const
{
    // A missing USB manager counts as no key.
    const cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager();
    return usb != nullptr && usb->IsUSBPresent();
}

QString cFirmwareUpdateForm::DriveFolder() const
{
    const cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager();
    return usb != nullptr ? usb->GetUSBDriveDirectory() : QString();
}

// Starts following the key and brings the page up to date with it.
void cFirmwareUpdateForm::AboutToShowForm()
{
    if (cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager())
    {
        // Dropping the earlier connection first keeps a second show without a hide between from
        // connecting twice, which would run each check twice. On the first show the handle is
        // empty and the call does nothing.
        disconnect(mUSBConnection);
        mUSBConnection = connect(usb, &cUSBHotPlugFileManager::USBHotplugChanged, this,
                                 &cFirmwareUpdateForm::USBHotplugChanged, Qt::QueuedConnection);
    }
    // The signal tells of changes, so a key that was already in when the page opens has to be
    // asked for here.
    USBHotplugChanged(IsUSBPresent());
    cPlainForm::AboutToShowForm();
}

// Key changes go unseen while the page is hidden; the next AboutToShowForm reads the state again.
void cFirmwareUpdateForm::AboutToHideForm()
{
    disconnect(mUSBConnection);
    cPlainForm::AboutToHideForm();
}

// Withdraws the confirmations still pending. The queue only borrows its pointers from mPopups, so
// clearing it deletes no popup and each can be queued again.
void cFirmwareUpdateForm::CloseQueue()
{
    for (cPopupMessage *popup : mQueue)
        if (popup->IsDisplaying())
            popup->Close();
    mQueue.clear();
}

// A new key is checked at once. When the key goes, the button is disabled and an open confirmation
// is closed, since the firmware it asks about can no longer be read.
void cFirmwareUpdateForm::USBHotplugChanged(bool present)
{
    if (present)
    {
        CheckUpdateCompatibility();
        return;
    }
    mMessage->SetText(QStringLiteral("To update insert USB Key"));
    mMessage->show();
    mUpdateButton->setEnabled(false);
    CloseQueue();
}

void cFirmwareUpdateForm::CheckUpdateCompatibility()
{
    // Must come before IsCompatible, which judges the key's version against mHardware.
    ReadLatticeHardware();
    const QString drive = DriveFolder();
    const QString surfaceFile = drive + mPaths.mNewSurfaceFirmwareVersionRelativePath;
    const QString rackFile = drive + mPaths.mNewVodAzuvFirmwareVersionRelativePath;
    // Assigned before the test for missing files, so the result for an earlier key does not
    // outlive it.
    mNewSurfaceVersion = FirmwareVersionCheck::ReadVersionFile(surfaceFile);
    // One file is enough to get past this test; the message appears only when both are missing.
    if (!QFile::exists(surfaceFile) && !QFile::exists(rackFile))
    {
        mMessage->SetText(QStringLiteral("Firmware not found"));
        mMessage->show();
        mUpdateButton->setEnabled(false);
        return;
    }
    if (!mNewSurfaceVersion.mValid)
        return;
    if (FirmwareVersionCheck::IsCompatible(mNewSurfaceVersion, mHardware))
    {
        mMessage->hide();
        mUpdateButton->setEnabled(true);
        return;
    }
    mMessage->SetText(QStringLiteral("Incompatible Firmware"));
    mMessage->show();
    mUpdateButton->setEnabled(false);
}

void cFirmwareUpdateForm::UpdateButtonClicked()
{
    CheckAndDisplayUserMessages();
}

// Builds the queue afresh at each press and shows its first popup. A connected page with no
// downgrade asks only the general warning. An unconnected one with both downgrades asks three
// questions: the V183 warning, the V19 warning, then the restart.
void cFirmwareUpdateForm::CheckAndDisplayUserMessages()
{
    CloseQueue();
    if (IsUSBPresent() && mNewSurfaceVersion.mValid)
    {
        // This warning depends on the surface's current version. The next one depends on the
        // rack's, and on the hardware as well; both compare with the surface version read from the
        // key.
        if (FirmwareVersionCheck::NeedsV183Warning(mCurrentSurface, mNewSurfaceVersion))
            mQueue.append(mPopups[POPUP_DOWNGRADE_FROM_V183]);
        if (FirmwareVersionCheck::NeedsV19Warning(mCurrentRack, mNewSurfaceVersion, mHardware))
            mQueue.append(mPopups[POPUP_DOWNGRADE_FROM_V19]);
    }
    if (mUnconnected)
        mQueue.append(mPopups[POPUP_DISCONNECTED_RESTART]);
    // The general warning is used only when nothing more specific is queued. It also guarantees
    // that first() below has an element.
    if (mQueue.isEmpty())
        mQueue.append(mPopups[POPUP_CONNECTED_WARNING]);
    mQueue.first()->Display(UI_LAYER_POPUP);
}

// Moves the queue on by one for each accepted popup. An answer from a popup no longer in the
// queue, for example after CloseQueue has emptied it, is ignored and cannot start the update.
void cFirmwareUpdateForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE || !mQueue.contains(source))
        return;
    if (source->IsDisplaying())
        source->Close();
    // Removed before the emptiness test, so an empty queue means that every question has been
    // accepted.
    mQueue.removeAll(source);
    if (!mQueue.isEmpty())
    {
        mQueue.first()->Display(UI_LAYER_POPUP);
        return;
    }
    FlagUpdateRequestAndRestart();
}

// Leaves the marker first and restarts second, because the restarted program looks for the marker.
void cFirmwareUpdateForm::FlagUpdateRequestAndRestart()
{
    // Opening for writing creates the file or empties an old one. Nothing is written to it: its
    // presence is the request.
    QFile marker(mPaths.mFirmwareUpdateRequestFilePath);
    if (mPaths.mFirmwareUpdateRequestFilePath.isEmpty() || !marker.open(QIODevice::WriteOnly))
        ERR_TRACE("Could not open file %s", qPrintable(mPaths.mFirmwareUpdateRequestFilePath));
    marker.close();
    cUserInterfaceDialog *dialog = nullptr;
    // The dialog that holds this form is preferred. Failing that, the loop takes the first
    // top-level widget of the right class, and its null test keeps later ones from replacing it.
    if (cFormHolder *holder = GetFormHolder())
        dialog = qobject_cast<cUserInterfaceDialog *>(holder->GetUserIntefraceDialog());
    for (QWidget *top : QApplication::topLevelWidgets())
        if (dialog == nullptr)
            dialog = qobject_cast<cUserInterfaceDialog *>(top);
    if (dialog == nullptr)
    {
        ERR_TRACE("Firmware update: no user-interface dialog to restart");
        return;
    }
    dialog->RestartApplication();
}
