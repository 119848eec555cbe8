/*
 * Builds the page at a fixed base size, scales it, then ties two switches and a name list to a
 * manager object on the network. Names come in through mNetObject on the dispatch thread, and a
 * queued signal makes the page fetch them on the GUI thread. The manual switch gates what is
 * shown: the list is filled while its state is non-zero and emptied when it returns to zero. The
 * network links are requested last, once the widgets and signal connections they feed exist.
 */
#include "TouchScreen/Forms/Setup/DiagnosticForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DiagnosticModeProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/DiagnosticModeUINetObject.h"

#include <string>

namespace DiagnosticFormDetail
{
// The page at base size; the whole page is scaled once it is built.
constexpr int FORM_WIDTH = 770;
constexpr int FORM_HEIGHT = 500;
constexpr int PANEL_MARGIN = 7;
constexpr int PANEL_WIDTH = FORM_WIDTH - 14;
// 488 high: starting at the margin of 7, the panel ends at 495, 5 above the form's lower edge.
constexpr int PANEL_HEIGHT = FORM_HEIGHT - 12;
constexpr int SWITCH_X = 27;
constexpr int SWITCH_WIDTH = 200;
constexpr int SWITCH_HEIGHT = 30;
constexpr int SWITCH_GAP = 178;
constexpr int LIST_WIDTH = 200;
constexpr int LIST_HEIGHT = 240;
constexpr int INSTRUCTIONS_WIDTH = 450;
} // namespace DiagnosticFormDetail

cDiagnosticForm::cDiagnosticForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    using namespace DiagnosticFormDetail;
    setObjectName(QStringLiteral("DiagnosticForm"));
    SetHelpName(QStringLiteral("Diagnostics"));
    setFixedSize(FORM_WIDTH, FORM_HEIGHT);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();

    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("DiagnosticPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->setGeometry(PANEL_MARGIN, PANEL_MARGIN, PANEL_WIDTH, PANEL_HEIGHT);

    // 488 / 8 - 15 = 46 at base size. The same formula is applied again after scaling, so the two
    // must change together.
    const int switchY = PANEL_HEIGHT / 8 - 15;
    mAutomaticSwitch = new cSwitchWidget(mPanel);
    mAutomaticSwitch->setObjectName(QStringLiteral("DiagnosticAutomaticSwitch"));
    SetSwitchStyleAndFonts(mAutomaticSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mAutomaticSwitch->SetLabelText(tr("Automatic"));
    mAutomaticSwitch->setGeometry(SWITCH_X, switchY, SWITCH_WIDTH, SWITCH_HEIGHT);

    // 27 + 200 + 178 = 405, which is also the left edge of the name list.
    const int manualX = SWITCH_X + SWITCH_WIDTH + SWITCH_GAP;
    mManualSwitch = new cSwitchWidget(mPanel);
    mManualSwitch->setObjectName(QStringLiteral("DiagnosticManualSwitch"));
    SetSwitchStyleAndFonts(mManualSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mManualSwitch->SetLabelText(tr("Manual"));
    mManualSwitch->setGeometry(manualX, switchY, SWITCH_WIDTH, SWITCH_HEIGHT);

    mSeparator = new cColouredWidget(mPanel, QColor(Qt::color1));
    mSeparator->setObjectName(QStringLiteral("DiagnosticSeparator"));
    mSeparator->setGeometry(SWITCH_X + SWITCH_WIDTH + 27, PANEL_HEIGHT / 16, 1, PANEL_HEIGHT * 7 / 8);

    // The heading and the instructions are centred on the manual switch, not on the panel: with a
    // centre of 505 the heading spans 305 to 705 and the instructions 280 to 730.
    const int manualCentre = manualX + SWITCH_WIDTH / 2;
    const int headingY = switchY + SWITCH_HEIGHT + 20;
    mHeading = new cTextDisplay(tr("To check button/rotary operation:"), fonts->mLabelStyle, mPanel);
    mHeading->setObjectName(QStringLiteral("DiagnosticHeading"));
    mHeading->SetAlignment(Qt::AlignCenter);
    mHeading->setGeometry(manualCentre - SWITCH_WIDTH, headingY, 2 * SWITCH_WIDTH, 20);

    // Each row hangs on the one above: heading at 96, instructions at 116, list at 116 + 90 = 206.
    // The list then ends at 446, inside the 488 of the panel.
    const int instructionsY = headingY + 20;
    mInstructions = new cTextDisplay(InstructionsText(), fonts->mLabelStyle, mPanel);
    mInstructions->setObjectName(QStringLiteral("DiagnosticInstructions"));
    mInstructions->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mInstructions->setGeometry(manualCentre - INSTRUCTIONS_WIDTH / 2, instructionsY, INSTRUCTIONS_WIDTH,
                               3 * SWITCH_HEIGHT);

    auto *list = new cQVTListboxWidget(int(GetControlFlags()), mPanel);
    list->SetNonSelectable(true);
    list->setObjectName(QStringLiteral("DiagnosticNoLEDList"));
    list->setGeometry(manualX, instructionsY + 3 * SWITCH_HEIGHT, LIST_WIDTH, LIST_HEIGHT);
    mNameList = list;

    {
        // The net object must be constructed under this lock. The block releases it before the
        // scaling work, and the link request below takes a lock of its own.
        cSyscallPollLocker lock;
        mNetObject = new cDiagnosticModeUINetObject(this);
    }
    // All geometry above is in base units, so it has to be set before this point; a widget placed
    // later would miss the scaling.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // The switches sit 15 pixels above an eighth of the scaled panel, the
    // 15 unscaled; what lies under them follows.
    const int shift = (mPanel->height() / 8 - 15) - mAutomaticSwitch->y();
    // If scaling gives a panel 732 high with the switches at y 69, the target is 91 - 15 = 76 and
    // everything listed moves down by 7. At base size the shift is 0. The separator is left where
    // scaling put it. The casts give the braced list a single element type.
    for (QWidget *widget : {static_cast<QWidget *>(mAutomaticSwitch), static_cast<QWidget *>(mManualSwitch),
                            static_cast<QWidget *>(mHeading), static_cast<QWidget *>(mInstructions),
                            static_cast<QWidget *>(mNameList)})
        widget->move(widget->x(), widget->y() + shift);

    connect(mManualSwitch, &cSwitchWidget::StateChangedSignal, this, &cDiagnosticForm::Mode2StateChanged);
    // NamesChanged is emitted on the dispatch thread, and widgets may only be touched on the GUI
    // thread, so the slot must be queued. Several lists may arrive before it runs; it then reads
    // the latest one.
    connect(mNetObject, &cDiagnosticModeUINetObject::NamesChanged, this, &cDiagnosticForm::SwitchNoLEDNamesChanged,
            Qt::QueuedConnection);

    const std::string manager = cSurfaceDiscovery::NamePrefix() + DiagnosticModeProtocol::OBJECT_NAME;
    const int type = GetTouchScreenType();
    mAutomaticDriver = new cSwitchControlDriverWrapper(mAutomaticSwitch, ApplyPrefix(type, "Diagnostic Mode 1 Switch"));
    mManualDriver = new cSwitchControlDriverWrapper(mManualSwitch, ApplyPrefix(type, "Diagnostic Mode 2 Switch"));
    // Linked only after StateChangedSignal is connected, so a state that arrives through the link
    // finds its slot in place.
    mAutomaticDriver->Link(manager.c_str(), DiagnosticModeProtocol::P_AUTOMATIC_TEST, 0, 0);
    mManualDriver->Link(manager.c_str(), DiagnosticModeProtocol::P_MANUAL_TEST, 0, 0);
    cSyscallPollLocker lock;
    // The list is requested after NamesChanged is connected; the other way round, a first list
    // could arrive with nobody listening.
    RequestParameterLink(manager.c_str(), DiagnosticModeProtocol::P_SWITCHES_NO_LED, mNetObject->GetName(),
                         DiagnosticModeProtocol::UI_P_SWITCHES_NO_LED, true, false, false);
}

cDiagnosticForm::~cDiagnosticForm()
{
    // The list object leaves the network before its parent goes.
    sNetObjectDeleter()(mNetObject);
    mNetObject = nullptr;
}

QString cDiagnosticForm::InstructionsText()
{
    // A single arg() call replaces all three %1 markers with the bullet character, so translations
    // may repeat or move the marker freely.
    return tr("%1 Press LED buttons to turn off button LEDs.\n"
              "%1 Turn rotaries one complete revolution to turn off rotary LEDs.\n"
              "%1 Press non-LED buttons to remove from the list:")
        .arg(QChar(0x2022));
}

void cDiagnosticForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    mAutomaticSwitch->SetState(0);
    mManualSwitch->SetState(0);
}

void cDiagnosticForm::Mode2StateChanged(UBYTE State)
{
    // Names that arrived while the switch was off are already stored in the net object, so
    // switching on shows them without waiting for a new message.
    if (State != 0)
        RefreshNoLEDNames();
    else
        mNameList->RemoveAndDeleteAllItems();
}

void cDiagnosticForm::SwitchNoLEDNamesChanged()
{
    // With the switch off the new names stay in the net object only, and the list on the page
    // remains empty.
    if (mManualSwitch->GetState() != 0)
        RefreshNoLEDNames();
}

void cDiagnosticForm::RefreshNoLEDNames()
{
    // The list is rebuilt from scratch, so names dropped from the newest message disappear and
    // repeated calls add no duplicates.
    mNameList->RemoveAndDeleteAllItems();
    // GetNames returns a copy that lives for the whole loop, so a message arriving meanwhile can't
    // disturb the iteration.
    for (const QString &name : mNetObject->GetNames())
        mNameList->AddItem(name);
}
