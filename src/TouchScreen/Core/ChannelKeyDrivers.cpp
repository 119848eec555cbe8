/*
 * Builds the pair of drivers that let external controllers work a popup's type list and number
 * field. Both names are derived from the popup's name and screen type, and both drivers share the
 * control data's controller manager. The function keeps no pointer to what it creates.
 */
#include "TouchScreen/Core/ChannelKeyDrivers.h"

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

sChannelKeyDrivers CreateChannelKeyDrivers(const cControlData &controlData, cListSelectionWidget *typeSelect,
                                           cValueWidget *numberEdit, const std::string &name)
{
    const int screen = controlData.GetTouchScreenType();
    // The temporary string lives until the end of the full statement, so its c_str pointer stays
    // valid during the call.
    const sNetObjectName typeName = cControlData::ApplyPrefix(screen, (name + " Channel Select Driver").c_str());
    const sNetObjectName numberName = cControlData::ApplyPrefix(screen, (name + " Channel Number Driver").c_str());
    sChannelKeyDrivers drivers;
    drivers.mType = new cListboxControlDriverWrapper(typeSelect->GetUserControl(), typeName,
                                                     controlData.GetExternalControllerManager(),
                                                     cListboxControlDriverWrapper::SWITCH);
    // The mono aux data is only a starting range; cChannelSelectPopup swaps in the range of the
    // chosen type in ChannelTypeChanged.
    drivers.mNumber = new cUserControlDataRepresenter(numberEdit, numberName,
                                                      cProjectUIUtility::GetRepresentedData(MONO_AUX_CHANNEL),
                                                      controlData.GetExternalControllerManager(), cUserControl::DELTA,
                                                      false, nullptr);
    return drivers;
}
