/*
 * Shows, for one unit or two, either an editor of the unit's network settings or a notice that
 * they are unavailable. The constructors and SetNetworkObjects go through Fill, which first
 * retires the half's old form and then builds a new one if both borrowed objects exist, or else
 * makes sure a notice is up. On the two-unit page the second half is filled once, in the
 * constructor; later handovers replace the first half only. The forms put their keyboards and
 * popups on this page's layers, so a form must be taken down while this page is whole, and popup
 * answers arrive here to be passed on.
 */
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"

#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Config/NetworkForm.h"
#include "TouchScreen/Forms/Setup/Config/UnavailableNetworkForm.h"

namespace NetworkFormParentDetail
{
constexpr int WIDTH = 790;
constexpr int ONE_UNIT_HEIGHT = 511;
constexpr int TWO_UNIT_HEIGHT = 690;
constexpr int COMPACT_HEIGHT = 324;
constexpr int TITLE_WIDTH = 400;
constexpr int TITLE_HEIGHT = 30;
constexpr int TITLE_Y = 330;
// The two-unit page's keyboards: x from the centre of a 1024-wide screen.
constexpr int SCREEN_CENTRE = 512;
// With a scaling factor of 1 the unit name keyboard starts at x = 512 - 367 = 145 and the address
// keyboard at 512 - 150 = 362.
constexpr int UNIT_NAME_KEYBOARD_OFFSET = 367;
constexpr int HOST_ADDRESS_KEYBOARD_OFFSET = 150;
} // namespace NetworkFormParentDetail

// The halves leave room for the title between them: the first covers y 0 to 324, the title 330 to
// 360, and the second 365 to 689 of the page's 690.
const cNetworkFormParent::sHalf cNetworkFormParent::FIRST_HALF = {"NetworkForm1", 0, 65, 108};
const cNetworkFormParent::sHalf cNetworkFormParent::SECOND_HALF = {"NetworkForm2", 365, 430, 473};

cNetworkFormParent::cNetworkFormParent(cNetworkConnectionCounter *counter, cUINetworkSettingsManager *settings,
                                       cFormBase *parentForm, bool showReset, bool unconnected)
    : cPlainForm(*parentForm, parentForm, NetworkFormParentDetail::WIDTH, NetworkFormParentDetail::ONE_UNIT_HEIGHT)
{
    setObjectName(QStringLiteral("NetworkFormParent"));
    SetHelpName(unconnected ? QStringLiteral("UnconnectedNetworkSurface") : QStringLiteral("Network"));
    // The blocker does not exist yet, so Fill skips raising it here. Created afterwards, it starts
    // above the form or notice; later calls have to raise it again.
    SetNetworkObjects(counter, settings, showReset);
    mBlocker = new cPermissionBlockingWidget(this, PERMISSION_4_CONFIGURATION, true);
}

cNetworkFormParent::cNetworkFormParent(cNetworkConnectionCounter *counter1, cUINetworkSettingsManager *settings1,
                                       cNetworkConnectionCounter *counter2, cUINetworkSettingsManager *settings2,
                                       const QString &text, cFormBase *parentForm, bool showReset, bool unconnected)
    : cPlainForm(*parentForm, parentForm, NetworkFormParentDetail::WIDTH, NetworkFormParentDetail::TWO_UNIT_HEIGHT),
      mTwoUnits(true), mSecondCounter(counter2), mSecondSettings(settings2), mSecondText(text)
{
    using namespace NetworkFormParentDetail;
    setObjectName(QStringLiteral("NetworkFormParent"));
    SetHelpName(unconnected ? QStringLiteral("UnconnectedNetworkVodazuvSurface") : QStringLiteral("Network"));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mTitle = new cTextDisplay(text, fonts != nullptr ? fonts->mLargeLabelStyle : sFontStyle(), this);
    mTitle->setObjectName(QStringLiteral("NetworkTitle"));
    mTitle->setGeometry(
        cQVTScreenScaling::GetScaledGeometry((WIDTH - TITLE_WIDTH) / 2, TITLE_Y, TITLE_WIDTH, TITLE_HEIGHT));
    mTitle->SetAlignment(Qt::AlignCenter);
    // mTwoUnits is already set by the initialiser list, so this call picks the compact first half.
    SetNetworkObjects(counter1, settings1, showReset);
    Fill(mSecondForm, mSecondUnavailable, counter2, settings2, showReset, &SECOND_HALF);
}

// A deleted child leaves Qt's child list, so the base destructor does not delete it a second time.
// The notices hold nothing on the layers and are left to that base cleanup.
cNetworkFormParent::~cNetworkFormParent()
{
    // While this form is whole: the forms' keyboards and popups are on its layers.
    delete mForm;
    delete mSecondForm;
}

void cNetworkFormParent::SetNetworkObjects(cNetworkConnectionCounter *counter, cUINetworkSettingsManager *settings,
                                           bool showReset)
{
    mCounter = counter;
    mSettings = settings;
    ++mAssignCount;
    Fill(mForm, mUnavailable, counter, settings, showReset, mTwoUnits ? &FIRST_HALF : nullptr);
}

// Takes a form out of use without deleting it at once, since it may still be on the call stack.
// Its keyboards and popups leave the layers first, and hiding it keeps it from showing beside its
// successor. The caller's pointer is cleared, so neither the destructor nor ActionPopupResult
// reaches a form that is waiting for deletion.
void cNetworkFormParent::Retire(cNetworkForm *&form)
{
    if (form == nullptr)
        return;
    form->LeaveParentLayers();
    form->hide();
    form->deleteLater();
    form = nullptr;
}

// A null `half` means the one-unit page: full layout, y 0 and the form's own keyboard places. One
// missing object counts the same as two. A form is rebuilt even for unchanged objects, while an
// existing notice is kept as it is.
void cNetworkFormParent::Fill(cNetworkForm *&form, cUnavailableNetworkForm *&notice,
                              cNetworkConnectionCounter *counter, cUINetworkSettingsManager *settings, bool showReset,
                              const sHalf *half)
{
    using namespace NetworkFormParentDetail;
    Retire(form);
    if (counter != nullptr && settings != nullptr)
    {
        // The form scales itself and its children as it is built.
        form = new cNetworkForm(this, counter, settings, showReset, half != nullptr);
        form->move(cQVTScreenScaling::GetScaledGeometry(0, half != nullptr ? half->mY : 0, 0, 0).topLeft());
        if (half != nullptr)
        {
            form->setObjectName(QLatin1String(half->mName));
            const int centre = int(SCREEN_CENTRE * cScreenScaling::GetScalingFactor());
            form->SetUnitNameKeyboardLocation(QPoint(centre - UNIT_NAME_KEYBOARD_OFFSET, half->mUnitNameKeyboardY));
            form->SetHostAddressKeyboardLocation(
                QPoint(centre - HOST_ADDRESS_KEYBOARD_OFFSET, half->mHostAddressKeyboardY));
        }
        // A child added to a parent that is already visible stays hidden until it is shown.
        form->show();
        if (mBlocker != nullptr)
            mBlocker->raise();
        delete notice;
        notice = nullptr;
        return;
    }
    if (notice != nullptr)
        return;
    notice = new cUnavailableNetworkForm(this);
    // The notice lays its children out for its size, scaled.
    notice->setGeometry(cQVTScreenScaling::GetScaledGeometry(
        0, half != nullptr ? half->mY : 0, WIDTH, half != nullptr ? COMPACT_HEIGHT : ONE_UNIT_HEIGHT));
    notice->show();
    if (mBlocker != nullptr)
        mBlocker->raise();
}

// With two forms on one page, the owner check keeps an answer given for one unit from being
// applied to the other.
void cNetworkFormParent::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    for (cNetworkForm *form : {mForm, mSecondForm})
        if (form != nullptr && form->OwnsPopup(source))
            form->ActionPopupResult(source, result);
}
