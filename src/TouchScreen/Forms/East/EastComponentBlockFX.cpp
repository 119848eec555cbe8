// An east block's FX controls: the parameters of the loaded program that
// the soft-rotary slots name, their drivers and links to the FX unit, and
// the rebuild when the unit loads another program.
#include "TouchScreen/Forms/East/EastComponentBlock.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/FX/FXSoftRotaryUtility.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace EastComponentBlockFXDetail
{
// Slots of the second FX block follow those of the first.
constexpr UBYTE PART_2_FIRST_SLOT = 3;

// Does nothing for a driver without a net object, because the link names its destination by that
// object's name. The request always makes a link and never removes one, as its last argument is
// fixed at false.
void LinkFX(const std::string &source, UWORD sourceParameter, const cUserControlDriverWrapper &driver,
            UWORD destinationParameter, bool bothWays)
{
    if (driver.GetAudioObject() == nullptr)
        return;
    cSyscallPollLocker lock;
    RequestOptionalParameterLink(source, sourceParameter, driver.GetAudioObject()->GetName(), destinationParameter,
                                 1, bothWays, false);
}
} // namespace EastComponentBlockFXDetail

bool cEastComponentBlock::IsFXBlock() const
{
    return mControlBlock.Type() == SOFT_ROTARY_BLOCK_FX_1 || mControlBlock.Type() == SOFT_ROTARY_BLOCK_FX_2;
}

// Null when there is no UI manager, no rack, or the configured unit number is beyond the rack, so
// callers must test the result.
cFXUnit *cEastComponentBlock::FXUnit() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cFXRack *rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    if (rack == nullptr || mControlBlock.FXUnit() >= cFXRack::NUMBER_OF_FX_UNITS)
        return nullptr;
    return rack->GetFXUnit(mControlBlock.FXUnit());
}

// A default record stands for no parameter: HasFXParameter reads a type of 0 that way. Index 1
// reads slot 1 in a first FX block and slot 1 + 3 = 4 in a second one.
sIFXCCParameter cEastComponentBlock::FXParameter(UBYTE index) const
{
    using namespace EastComponentBlockFXDetail;
    cFXUnit *unit = FXUnit();
    if (!IsFXBlock() || unit == nullptr || index >= CONTROLS)
        return sIFXCCParameter{};
    const UBYTE slot = UBYTE(index + (mControlBlock.Type() == SOFT_ROTARY_BLOCK_FX_2 ? PART_2_FIRST_SLOT : 0));
    return cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(ULONG(unit->GetIFXDSPProgType()), slot);
}

bool cEastComponentBlock::HasFXParameter(UBYTE index) const
{
    const sIFXCCParameter parameter = FXParameter(index);
    return parameter.mType != 0 && parameter.mControlMode != cFXProgramDefine::CONTROL_FIXED;
}

// Allocates a new driver and hands it to the caller, or returns null when the slot names no
// adjustable parameter.
cUserControlDriverWrapper *cEastComponentBlock::CreateFXDriver(UBYTE index, const char *name)
{
    // Cleared first, so that a slot left empty by the new program does not keep the index found
    // for the previous one. FXChannelLockedLink later uses this index to find the object to link
    // to.
    mFXParameterIndex[index] = 0;
    cFXUnit *unit = FXUnit();
    if (unit == nullptr || !HasFXParameter(index))
        return nullptr;
    const sIFXCCParameter parameter = FXParameter(index);
    const ULONG program = ULONG(unit->GetIFXDSPProgType());
    mFXParameterIndex[index] = cFXProgramDefine::GetParameterIndex(program, parameter.mType, parameter.mSubType);
    const sIFXParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
    // Fine-grained parameters take the surface's steps rather than its
    // position.
    const cUserControl::eContinuousControllerType control =
        cFXProgramDefine::IsPrecisionControl(parameter) ? cUserControl::DELTA : cUserControl::LINEAR;
    return new cUserControlDriverWrapper(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(type.mFormat)),
                                         mRotaries[index], name, type.mMin, type.mMax, false, nullptr, control);
}

// Relies on CreateFXDriver having run for this index. False means that nothing was linked, either
// for want of a unit or driver or because the unit names no object for the parameter.
bool cEastComponentBlock::FXChannelLockedLink(UBYTE index)
{
    using namespace EastComponentBlockFXDetail;
    cFXUnit *unit = FXUnit();
    cUserControlDriverWrapper *driver = mParamControlWrappers[index];
    if (unit == nullptr || driver == nullptr)
        return false;
    const UWORD parameter = mFXParameterIndex[index];
    const std::string object = unit->GetFXCCNameToLinkTo(parameter);
    if (object.empty())
        return false;
    // The range goes first and one way, from the unit to the driver. The value then runs both
    // ways, so that a turn of the rotary reaches the unit and a change in the unit moves the
    // rotary.
    LinkFX(object, unit->GetFXCCRangeParamToLinkTo(parameter), *driver,
           cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE, false);
    LinkFX(object, unit->GetFXCCValueParamToLinkTo(parameter), *driver,
           cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, true);
    return true;
}

void cEastComponentBlock::IFXDSPProgTypeChanged(cFXUnit *unit)
{
    if (!IsFXBlock() || unit == nullptr || unit->GetNumber() != mControlBlock.FXUnit())
        return;
    // The surface stays linked until the rebuild: the old drivers' links go
    // with the drivers, and the rebuild links the new ones.
    mFXName->SetText(unit->GetProgramName());
    // Kept because CreateAllSoftRotaryLinks chooses the ring colour of unused rotaries by program;
    // it must be current before the rebuild links the surface again.
    mFXProgramType = ULONG(unit->GetIFXDSPProgType());
    RebuildOnceUnlinked();
}
