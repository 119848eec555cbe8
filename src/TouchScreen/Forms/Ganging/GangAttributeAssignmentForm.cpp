/*
 * Builds a two-row grid of captioned switches from one table and turns presses into gang
 * attributes. The table ties each switch to a flag in sAttributes, both when SetGangAttributes
 * shows a gang and when AttributeChanged takes a press. A press alters mCurrent alone, so
 * comparing it with mApplied tells whether there is something to apply. The strip type decides
 * only which panels are visible and leaves the flags as they are.
 */
#include "TouchScreen/Forms/Ganging/GangAttributeAssignmentForm.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QVBoxLayout>

namespace GangAttributeAssignmentFormDetail
{
using F = cGangAttributeAssignmentForm;

// Rows are indexed by eSwitch, so a row moved without the same move in the enum would put a
// caption on the wrong flag.
struct sSwitchDetail
{
    const char *mArea;    // names the panel, label and switch
    const char *mCaption; // in the common context
    int mAttribute;       // in record order
};

// The attribute numbers do not follow the row order: GEQ drives 6 and Comp, the row after it, 5.
// Numbers 1 and 7 have no row, so no switch changes them.
const sSwitchDetail SWITCHES[F::NUMBER_OF_SWITCHES] = {
    {"Trim", QT_TRANSLATE_NOOP("cUICommonTr", "Trim"), 0},
    {"Filter", QT_TRANSLATE_NOOP("cUICommonTr", "Filter"), 2},
    {"Gate", QT_TRANSLATE_NOOP("cUICommonTr", "Gate"), 3},
    {"PEQ", QT_TRANSLATE_NOOP("cUICommonTr", "PEQ"), 4},
    {"GEQ", QT_TRANSLATE_NOOP("cUICommonTr", "NEQ"), 6},
    {"Comp", QT_TRANSLATE_NOOP("cUICommonTr", "Compressor"), 5},
    {"Delay", QT_TRANSLATE_NOOP("cUICommonTr", "Delay"), 8},
    {"Fader", QT_TRANSLATE_NOOP("cUICommonTr", "Fader"), 9},
    {"Mute", QT_TRANSLATE_NOOP("cUICommonTr", "Mute"), 10},
    {"Pan", QT_TRANSLATE_NOOP("cUICommonTr", "Pans"), 11},
    {"Routing", QT_TRANSLATE_NOOP("cUICommonTr", "Routing"), 12},
};
// Row 1 holds the first six, row 2 the rest.
constexpr int FIRST_ROW = 6;

// Truncates: at a factor of 1.5 a height of 157 becomes 235, not 236.
int Scaled(int value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}

bool Shown(F::eSwitch which, eChannelStripType type)
{
    // Tested first, because the default branch would otherwise show switches such as Trim for a
    // gang without a type.
    if (type == NO_CHANNEL_STRIP)
        return false;
    switch (which)
    {
    case F::SWITCH_FILTER:
    case F::SWITCH_GATE: return type == INPUT_CHANNEL;
    // Relies on the order of eChannelStripType: the types from MONO_GROUP_CHANNEL upwards get this
    // switch, so a type inserted into the enum changes who sees it.
    case F::SWITCH_GEQ: return type >= MONO_GROUP_CHANNEL;
    case F::SWITCH_PAN: return type != MONO_MATRIX_CHANNEL && type != STEREO_MATRIX_CHANNEL;
    default: return true;
    }
}
} // namespace GangAttributeAssignmentFormDetail

cGangAttributeAssignmentForm::cGangAttributeAssignmentForm(QWidget *parent) : QWidget(parent)
{
    using namespace GangAttributeAssignmentFormDetail;
    setObjectName(QStringLiteral("GangAttributeAssignmentForm"));
    setFixedSize(Scaled(619), Scaled(157));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(Scaled(4), Scaled(4), Scaled(4), Scaled(4));
    grid->setSpacing(Scaled(4));
    for (int s = 0; s < NUMBER_OF_SWITCHES; ++s)
    {
        const QString area = QString::fromLatin1(SWITCHES[s].mArea);
        auto *panel = new cStyledPanel(this);
        panel->setObjectName(QStringLiteral("m%1Panel").arg(area));
        panel->SetStyle(QStringLiteral("TRANSPARENT"));
        auto *column = new QVBoxLayout(panel);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(Scaled(4));
        // Only "Trim" is the processing control's caption; the others are
        // the plain common captions.
        const char *comment = s == SWITCH_TRIM ? "Processing control" : nullptr;
        auto *label = new cTextDisplay(QCoreApplication::translate("cUICommonTr", SWITCHES[s].mCaption, comment),
                                       fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), panel);
        label->setObjectName(QStringLiteral("m%1Label").arg(area));
        label->SetAlignment(Qt::AlignCenter);
        label->setMinimumHeight(Scaled(24));
        column->addWidget(label);
        auto *button = new cSwitchWidget(panel);
        button->setObjectName(QStringLiteral("m%1InOutButton").arg(area));
        SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        button->setMinimumSize(Scaled(60), Scaled(30));
        button->setFixedSize(Scaled(80), Scaled(40));
        column->addWidget(button, 0, Qt::AlignHCenter);
        column->addStretch(1);
        connect(button, &cSwitchWidget::StateChangedSignal, this, &cGangAttributeAssignmentForm::AttributeChanged);
        // Comp, switch 5, ends the first row at column 5; Fader, switch 7, lands in the second row
        // at column 7 - 6 = 1.
        grid->addWidget(panel, s < FIRST_ROW ? 0 : 1, s < FIRST_ROW ? s : s - FIRST_ROW);
        mPanels[size_t(s)] = panel;
        mLabels[size_t(s)] = label;
        mSwitches[size_t(s)] = button;
    }
    // Hides all the panels until a gang's strip type is known; the arrays must be filled by now.
    SetGangChannelStripType(NO_CHANNEL_STRIP);
}

int cGangAttributeAssignmentForm::AttributeOf(eSwitch which)
{
    return GangAttributeAssignmentFormDetail::SWITCHES[which].mAttribute;
}

void cGangAttributeAssignmentForm::SetGangAttributes(sChannelGang::sAttributes attributes)
{
    for (int s = 0; s < NUMBER_OF_SWITCHES; ++s)
        mSwitches[size_t(s)]->SetState(attributes.At(AttributeOf(eSwitch(s))) ? 1 : 0);
    // Both copies are taken whole, after the switches are set, so the flags without a switch
    // follow too and AttributesChanged is false afterwards.
    mCurrent = attributes;
    mApplied = attributes;
}

void cGangAttributeAssignmentForm::SetGangChannelStripType(eChannelStripType ChannelStripType)
{
    // A hidden switch keeps its state, and its flag stays in mCurrent.
    for (int s = 0; s < NUMBER_OF_SWITCHES; ++s)
        mPanels[size_t(s)]->setVisible(GangAttributeAssignmentFormDetail::Shown(eSwitch(s), ChannelStripType));
}

// Finds the switch through sender(), so it has to be reached by a switch's signal; a call with no
// switch as sender is traced and changes nothing.
void cGangAttributeAssignmentForm::AttributeChanged(UBYTE State)
{
    auto *button = qobject_cast<cSwitchWidget *>(sender());
    if (button == nullptr)
    {
        ERR_TRACE("AttributeChanged() hit by non-cSwitchWidget. This should not happen.");
        return;
    }
    for (int s = 0; s < NUMBER_OF_SWITCHES; ++s)
        if (mSwitches[size_t(s)] == button)
            mCurrent.At(AttributeOf(eSwitch(s))) = UBYTEToBool(State);
    emit StateChanged();
}
