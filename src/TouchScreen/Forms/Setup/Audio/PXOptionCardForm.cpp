/*
 * Builds the settings page of one PX link card: a latching Off/On switch inside a labelled
 * component, tied to the dual-redundancy parameter of the card's object. The constructor lays out
 * the widgets and then calls CreateAssignments, which needs the switch to exist because it hands
 * it to the driver wrapper. The slot number alone decides the unit prefix and the number in both
 * names.
 */
#include "TouchScreen/Forms/Setup/Audio/PXOptionCardForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/Sync/AudioSyncParts.h"

#include <cstdio>

namespace PXOptionCardFormDetail
{
int S(int value)
{
    // The cast drops the fraction: at a factor of 1.5, 55 becomes 82.
    return int(value * cScreenScaling::GetScalingFactor());
}

std::string Numbered(const char *format, int number)
{
    char text[128];
    // snprintf cuts the text at 127 characters plus the terminator, so a long format cannot
    // overrun the buffer.
    std::snprintf(text, sizeof text, format, number);
    return text;
}
} // namespace PXOptionCardFormDetail

cPXOptionCardForm::cPXOptionCardForm(int slot, cFormBase *slotPage, QWidget *parent)
    : QWidget(parent), cControlData(*slotPage)
{
    using namespace PXOptionCardFormDetail;
    setObjectName(QStringLiteral("cPXOptionCardForm"));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mSwitch = new cSwitchWidget(nullptr);
    mSwitch->setObjectName(QStringLiteral("mPXRedundancySwitch"));
    mSwitch->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    mSwitch->SetFonts(fonts->mLabelStyle, fonts->mLabelStyle, fonts->mLabelStyle);
    mSwitch->SetLabelText(tr("Off"), tr("On"));
    mSwitch->setFixedSize(S(55), S(30));
    mComponent = new cLabeledComponent(this);
    mComponent->Init(tr("Redundancy"), fonts->mLabelStyle, mSwitch, 4, LABEL_ALIGNMENT_ABOVE);
    mComponent->setObjectName(QStringLiteral("PXRedundancySwitch"));
    mComponent->setGeometry(S(10), S(5), S(160), S(62));
    CreateAssignments(slot);
}

void cPXOptionCardForm::CreateAssignments(int slot)
{
    using namespace PXOptionCardFormDetail;
    // On this path mCardName stays empty and mWrapper null, while the page still shows its switch.
    if (slot < 0 || slot >= OptionCardProtocol::NUMBER_OF_SLOTS)
    {
        ERR_TRACE("Unexpected port number");
        return;
    }
    // Rack slots come first in the system-wide numbering. The number in the name is one-based and
    // does not restart on the surface: slot 0 gives 1, and the first surface slot gives
    // NUMBER_OF_RACK_SLOTS + 1.
    const std::string prefix = slot < OptionCardProtocol::NUMBER_OF_RACK_SLOTS ? AudioSyncParts::RackPrefix()
                                                                                : AudioSyncParts::SurfacePrefix();
    mCardName = prefix + Numbered(OptionCardProtocol::PX_LINK_CARD_NAME, slot + 1);
    const std::string name = Numbered(OptionCardProtocol::PX_LINK_UI_REDUNDANCY_SWITCH_NAME, slot + 1);
    mWrapper = new cSwitchControlDriverWrapper(mSwitch, ApplyPrefix(GetTouchScreenType(), name.c_str()));
    mWrapper->Link(mCardName.c_str(), OptionCardProtocol::PX_LINK_CARD_P_DUAL_REDUNDANCY, 0, 1);
}
