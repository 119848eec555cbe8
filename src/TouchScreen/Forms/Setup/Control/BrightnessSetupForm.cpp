/*
 * Builds a page of rotaries and ties each to one parameter of the surface's brightness object. One
 * index runs through all of it, picking the table row, the rotary, its driver, the driver's name
 * and the linked parameter. The constructor lays out the panel, CreateUI makes rotaries and
 * drivers, and CreateAssignments comes last because it reads the drivers. After that the values
 * travel over the links; the one value posted from here is the touch screen's, in
 * ConnectTFTBrightnessControl.
 */
#include "TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SurfaceControlPagesProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RotaryImages.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Control/SurfaceObjectLinks.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>


namespace BrightnessSetupFormDetail
{
// What sets one rotary apart: label, object name, grid cell and the two ends of its driver's
// range. The label is kept as source text because the table is constexpr; CreateUI translates it
// when the page is built.
struct sRotaryRow
{
    const char *mLabel;
    const char *mName;
    int mRow;
    int mColumn;
    UWORD mLower;
    UWORD mUpper;
};
// In the order of the object's values.
static_assert(SurfaceControlPagesProtocol::BRIGHTNESS_ROTARIES == cBrightnessSetupForm::NUMBER_OF_ROTARIES,
              "one driver name per rotary");
// The position in this table is the eRotary value, while row and column only decide where the
// rotary stands. The touchscreen entry has index 3 and so links to LED_BRIGHTNESS_FIRST + 3, yet
// it appears in row 0, column 0. Changing a cell is harmless to the links; changing the order
// would put labels and ranges on other parameters.
constexpr sRotaryRow ROWS[cBrightnessSetupForm::NUMBER_OF_ROTARIES] = {
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "LEDs"), "mLEDRotary", 1, 0, 4, 1020},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "Switch Backlights"), "mSwitchBacklightRotary", 1, 1, 4, 200},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "Strip LCDs"), "mStripLCDRotary", 1, 2, 4, 1020},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "Touchscreen"), "mTFTRotary", 0, 0, 0, 1020},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "LED Strip"), "mLEDStripRotary", 0, 1, 0, 1024},
    {QT_TRANSLATE_NOOP("cBrightnessSetupForm", "LED Strip Balance"), "mLEDStripBalanceRotary", 0, 2, 0, 2048}};
constexpr int COMPONENT_WIDTH = 160;
constexpr int COMPONENT_HEIGHT = 120;
} // namespace BrightnessSetupFormDetail

cBrightnessSetupForm::cBrightnessSetupForm(const cControlData &controlData, cFormBase *parentForm)
    : cPlainForm(controlData, parentForm, WIDTH, HEIGHT)
{
    setObjectName(QStringLiteral("BrightnessSetupForm"));
    SetHelpName(QStringLiteral("Brightness"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(7, 7, 7, 7);
    mBackgroundPanel = new cStyledPanel(this);
    mBackgroundPanel->setObjectName(QStringLiteral("mBackgroundPanel"));
    outer->addWidget(mBackgroundPanel);
    // The background panel is the only child so far, so this call does not reach the rotaries;
    // CreateUI scales its own sizes and spacing.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    cQVTScreenScaling::ScaleLayout(outer);
    CreateUI();
    CreateAssignments(0);
}

cBrightnessSetupForm::~cBrightnessSetupForm() = default;

// Any integer may be passed: an index outside 0 to 5 gives null. The test comes before the cast to
// size_t, which would turn -1 into a huge index.
cRotaryWidget *cBrightnessSetupForm::GetRotary(int rotary) const
{
    return rotary >= 0 && rotary < NUMBER_OF_ROTARIES ? mRotaries[size_t(rotary)] : nullptr;
}

cUserControlDriverWrapper *cBrightnessSetupForm::GetDriver(int rotary) const
{
    return rotary >= 0 && rotary < NUMBER_OF_ROTARIES ? mDrivers[size_t(rotary)] : nullptr;
}

void cBrightnessSetupForm::CreateUI()
{
    using namespace BrightnessSetupFormDetail;
    namespace P = SurfaceControlPagesProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mBackgroundPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    auto *panelLayout = new QVBoxLayout(mBackgroundPanel);
    panelLayout->setObjectName(QStringLiteral("verticalLayout2"));
    auto *grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("mGridLayout"));
    grid->setVerticalSpacing(int(100 * cScreenScaling::GetScalingFactor()));
    panelLayout->addStretch(1);
    panelLayout->addLayout(grid);
    panelLayout->addStretch(1);
    const QSize componentSize = cQVTScreenScaling::GetScaledGeometry(0, 0, COMPONENT_WIDTH, COMPONENT_HEIGHT).size();
    cRotaryImages *images = cRotaryImages::Held();
    for (int i = 0; i < NUMBER_OF_ROTARIES; ++i)
    {
        const sRotaryRow &row = ROWS[i];
        auto *rotary = new cRotaryWidget(int(GetControlFlags()), nullptr);
        // Without the shared images the rotary is still made, labelled and bound to its driver.
        if (images != nullptr)
            rotary->SetAffinePotImages(images->GetGreyRotary(cRotaryWidget::ROTARY_SIZE_80), true);
        rotary->EnableExternalControlEffect(true);
        auto *component = new cLabeledComponent(mBackgroundPanel);
        component->Init(QCoreApplication::translate("cBrightnessSetupForm", row.mLabel), fonts->mLabelStyle, rotary,
                        2, LABEL_ALIGNMENT_ABOVE);
        component->setObjectName(QString::fromLatin1(row.mName));
        component->setFixedSize(componentSize);
        grid->addWidget(component, row.mRow, row.mColumn, Qt::AlignCenter);
        mRotaries[size_t(i)] = rotary;
    }
    for (int i = 0; i < NUMBER_OF_ROTARIES; ++i)
    {
        mDrivers[size_t(i)] = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, mRotaries[size_t(i)],
                                                            ApplyPrefix(GetTouchScreenType(), P::BRIGHTNESS_ROTARY_NAMES[i]), ROWS[i].mLower,
                                                            ROWS[i].mUpper, false, GetExternalControllerManager(),
                                                            cUserControl::LINEAR);
        // The wrapper names its control after itself; the rotary keeps a name of its own.
        mRotaries[size_t(i)]->setObjectName(QString::fromLatin1(ROWS[i].mName) + QStringLiteral("Pot"));
    }
}

// Queues one link per rotary, from the brightness object to the driver's own net object. The flag
// goes unchanged into each command's mRemove; the constructor passes 0.
void cBrightnessSetupForm::CreateAssignments(UBYTE remove)
{
    using namespace BrightnessSetupFormDetail;
    std::string brightness;
    // Without a name for the surface object there is nothing to link to, so the method leaves
    // before it takes the lock.
    if (!SurfaceObjectLinks::SurfaceObjectName(SurfaceObjectNames::LED_BRIGHTNESS, "brightness", brightness))
        return;
    // Held until the method returns, so the test of gSystemBuilder and all the queued links fall
    // under one lock.
    cSyscallPollLocker lock;
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("No system builder for the brightness page's links");
        return;
    }
    for (int i = 0; i < NUMBER_OF_ROTARIES; ++i)
    {
        cNetObject *own = mDrivers[size_t(i)]->GetAudioObject();
        sParameterLinkingCommand command;
        // A rotary without a net object, or with a path the command refuses, is skipped alone; the
        // rest are still linked.
        if (own == nullptr || !command.SetSourcePath(brightness.c_str()) || !command.SetDestinationPath(own->GetName()))
            continue;
        command.mSourceParam = UWORD(SurfaceObjectNames::LED_BRIGHTNESS_FIRST + i);
        // The wrapper's own net object takes the value on its first parameter.
        command.mDestParam = PARAMETER_BASE;
        command.mSync = 1;
        command.mRemove = remove;
        gSystemBuilder->AddLinkCommandToList(command, true);
    }
}

void cBrightnessSetupForm::ConnectTFTBrightnessControl()
{
    // Counts calls, including one that finds no driver.
    ++mConnectCount;
    cUserControlDriverWrapper *tft = mDrivers[ROTARY_TFT];
    if (tft == nullptr)
        return;
    // The driver was built with the upper end from ROWS, 1020 for this rotary. The value is posted
    // before the connection is requested.
    tft->PostContinuousControllerValue(tft->GetControllerRangeUpper());
    if (cJTCCValueInterpreterQObject *interpreter = tft->GetValueInterpreter())
        interpreter->ConnectionRequested();
}
