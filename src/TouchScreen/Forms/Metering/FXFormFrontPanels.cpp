// The FX screens' front-panel factory: the panel class for each effect type.
#include "TouchScreen/Forms/Metering/FXForm.h"

#include "Constants/FXTypes.h"
#include "Constants/UserPermissionTexts.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FXUnits/BucketBrigadeControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/DeEsserControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/DigitalDelaySubTsControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/DimensionControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/DynamicEQ4ControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/EchoControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/GatedVerbControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/ModulatorChorusControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/ModulatorDoublerControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/ModulatorFlangerControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/ModulatorPhaserControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/ModulatorSymphonicControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompressorFourControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/MultiBCompressorThreeControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/NullFXControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/PitchDoublerControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/QRV1FXControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/RotarySpeakerControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/SDRAMTestFXControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/SDRAMTestV2FXControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/SDRAMTestV3FXControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/SDRAMTestV4FXControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/StereoBeatDelayControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/StereoDelayControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/SubHarmonicFXControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/TapeDelayControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/TestFXControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/TransientDesignerControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/VocalShifterControlUnit.h"

namespace FXFormFrontPanelsDetail
{
// The number is matched against fixed literals, so a new effect needs a case here before a panel
// of its own appears. Until then it lands in the default, as 2, 6, 11, 13, 14 and 28 to 30 do. The
// result is never null, whatever number comes in, and a further call for the same unit allocates a
// further panel.
cFXControlUnitBase *Make(int type, const char *name, cFormBase *parentForm, cFXUnit *unit)
{
    // A null unit may pass through here: the switch looks at the type alone and hands the pointer
    // on to the chosen constructor as it came. Each case returns at once, so their order carries
    // no meaning.
    switch (type)
    {
    case 0:
        return new cNullFXControlUnit(name, parentForm, unit);
    case 1:
        return new cQRV1FXControlUnit(name, parentForm, unit);
    case 3:
        return new cModulatorFlangerControlUnit(name, parentForm, unit);
    case 4:
        return new cModulatorChorusControlUnit(name, parentForm, unit);
    case 5:
        return new cModulatorDoublerControlUnit(name, parentForm, unit);
    case 7:
        return new cDigitalDelaySubTsControlUnit(name, parentForm, unit);
    case 8:
        return new cModulatorSymphonicControlUnit(name, parentForm, unit);
    case 9:
        return new cSubHarmonicFXControlUnit(name, parentForm, unit);
    case 10:
        return new cGatedVerbControlUnit(name, parentForm, unit);
    case 12:
        return new cModulatorPhaserControlUnit(name, parentForm, unit);
    // Types 15 to 18 each construct a different class, so these four cases can't be folded into
    // one shared label.
    case 15:
        return new cSDRAMTestFXControlUnit(name, parentForm, unit);
    case 16:
        return new cSDRAMTestV2FXControlUnit(name, parentForm, unit);
    case 17:
        return new cSDRAMTestV3FXControlUnit(name, parentForm, unit);
    case 18:
        return new cSDRAMTestV4FXControlUnit(name, parentForm, unit);
    case 19:
        return new cVocalShifterControlUnit(name, parentForm, unit);
    case 20:
        return new cPitchDoublerControlUnit(name, parentForm, unit);
    case 21:
        return new cDeEsserControlUnit(name, parentForm, unit);
    case 22:
        return new cStereoDelayControlUnit(name, parentForm, unit);
    case 23:
        return new cRotarySpeakerControlUnit(name, parentForm, unit);
    case 24:
        return new cTransientDesignerControlUnit(name, parentForm, unit);
    case 25:
        return new cDynamicEQ4ControlUnit(name, parentForm, unit);
    // The numbers run against the band counts: 26 gives the four-band panel and 27 the three-band
    // one.
    case 26:
        return new cMultiBCompressorFourControlUnit(name, parentForm, unit);
    case 27:
        return new cMultiBCompressorThreeControlUnit(name, parentForm, unit);
    case 31:
        return new cTapeDelayControlUnit(name, parentForm, unit);
    case 32:
        return new cBucketBrigadeControlUnit(name, parentForm, unit);
    case 33:
        return new cStereoBeatDelayControlUnit(name, parentForm, unit);
    case 34:
        return new cEchoControlUnit(name, parentForm, unit);
    case 35:
        return new cDimensionControlUnit(name, parentForm, unit);
    default:
        // Every type without a panel of its own, known or not.
        return new cTestFXControlUnit(name, parentForm, unit);
    }
}
} // namespace FXFormFrontPanelsDetail

// Chooses the type, has Make build the panel for it, and then lays a permission overlay on the
// panel unless the rack is empty. The caller receives the panel as a raw pointer.
cFXControlUnitBase *cFXForm::CreateFXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
{
    using namespace FXFormFrontPanelsDetail;
    // A missing unit is treated as an empty rack: Make gets that type together with the null
    // pointer, and the overlay step below is skipped. A unit that itself reports the empty type
    // takes the same path.
    const int type = unit != nullptr ? unit->GetFXUnitType() : FX_UNIT_TYPE_EMPTY_RACK;
    // The panel has to exist before the overlay, whose constructor takes it as the first argument.
    cFXControlUnitBase *panel = Make(type, name, parentForm, unit);
    // An effect's parameters are behind "Parameters"; an empty rack has none.
    if (type != FX_UNIT_TYPE_EMPTY_RACK)
    {
        auto *overlay = new cPermissionBlockingWidget(panel, PERMISSION_26_FX_PARAMETERS, true);
        // The object name is the same for every effect type, so an overlay is found by this name
        // beneath its own panel, not across the whole screen.
        overlay->setObjectName(QStringLiteral("FXParametersPermission"));
        // The panel is given its overlay last, when the overlay already has its name. A panel for
        // an empty rack never gets this call, so panel code can't assume that an overlay has been
        // set.
        panel->SetPermissionOverlay(overlay);
    }
    return panel;
}
