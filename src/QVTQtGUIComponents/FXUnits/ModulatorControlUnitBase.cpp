/*
 * Shared machinery for modulator panels that are described by tables of parts. CreatePart makes a
 * rotary or a toggle and files it under its parameter number, LayoutPart looks it up again by that
 * number, and Bind attaches a driver and files the wrapper in the same slot. The two lists,
 * mControls and mWrappers, are thus indexed by FX parameter, and a slot that was never filled
 * reads as null.
 */
#include "QVTQtGUIComponents/FXUnits/ModulatorControlUnitBase.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cModulatorControlUnitBase::cModulatorControlUnitBase(const char *name, cFormBase *parentForm, cFXUnit *unit,
                                                     eFXUnitType type, const char *helpTag, tBackground background)
    : cFXControlUnitBase(name, parentForm, unit, type)
{
    SetHelpTag(QString::fromLatin1(helpTag));
    cFXImages *images = Artwork();
    // The background getter is a pointer to member, so it needs both an artwork object to be
    // called on and a non-null pointer; lacking either, the panel gets no background pixmap.
    if (images != nullptr && background != nullptr)
        CreateBackgroundPixmap((images->*background)());
}

cUserControl *cModulatorControlUnitBase::GetControl(UWORD index) const
{
    return index < mControls.size() ? mControls[index] : nullptr;
}

cUserControlDriverWrapper *cModulatorControlUnitBase::GetWrapper(UWORD index) const
{
    return index < mWrappers.size() ? mWrappers[index] : nullptr;
}

// Callers count styles from 0 while the manager counts from 1, so style 9 here is the manager's
// 10.
const sFontStyle &cModulatorControlUnitBase::FontStyle(int n) { return cFXGUIFontManager::Instance()->GetStyle(n + 1); }

QMargins cModulatorControlUnitBase::Insets(const QRect &design)
{
    const QSize corner(INSET, INSET);
    return CornerInsets(design, corner, corner);
}

void cModulatorControlUnitBase::Place(QWidget *widget, const QRect &design)
{
    if (widget != nullptr)
        widget->setGeometry(Design(design.x(), design.y(), design.width(), design.height()));
}

void cModulatorControlUnitBase::PlaceToggle(cUserControlSwitch *toggle, const QRect &design)
{
    const QSize corner(INSET, INSET);
    PlaceSwitch(toggle, design, corner, corner);
}

void cModulatorControlUnitBase::CreateNameDisplays(int sourceStyle, int libraryStyle)
{
    mSourceName = CreateSourceNameDisplay(FontStyle(sourceStyle));
    mLibraryScroller = CreateLibraryScroller(FontStyle(libraryStyle));
}

void cModulatorControlUnitBase::PlaceNameDisplays(const QRect &source, const QRect &library)
{
    Place(mSourceName, source);
    Place(mLibraryScroller, library);
}

cRotaryWidget *cModulatorControlUnitBase::MakeRotary(const sAffinePotImages *images)
{
    auto *rotary = new cRotaryWidget(int(GetControlFlags()), this);
    if (images != nullptr)
        rotary->SetAffinePotImages(images, false);
    return rotary;
}

cUserControlSwitch *cModulatorControlUnitBase::MakeToggle(cSwitchImages *images)
{
    return new cUserControlSwitch(images, GetControlFlags(), this);
}

cUserControlDriverWrapper *cModulatorControlUnitBase::Bind(cUserControl *control, UWORD index)
{
    // An index beyond the lists is traced and gives null before any driver is made, so a caller
    // must allow for a null wrapper.
    if (index >= mControls.size())
    {
        ERR_TRACE("%s: no FX parameter %d", GetUnitName(), int(index));
        return nullptr;
    }
    cUserControlDriverWrapper *wrapper = BindControl(control, index, int(index) + 1, cUserControl::LINEAR);
    // Filing the control here as well means that one bound directly, without CreatePart, can still
    // be found through GetControl.
    mControls[index] = control;
    mWrappers[index] = wrapper;
    return wrapper;
}

void cModulatorControlUnitBase::Remember(cUserControl *control, UWORD index)
{
    // Unlike Bind, an index out of range is passed over silently: the widget lives on as a child
    // of the panel, but GetControl cannot find it and LayoutPart will not place it.
    if (index < mControls.size())
        mControls[index] = control;
}

void cModulatorControlUnitBase::CreatePart(const sPart &part)
{
    cFXImages *images = Artwork();
    // The pot getter alone decides the kind: a part with one becomes a rotary, any other a toggle,
    // even when its switch getter is null too. Missing artwork changes only the images handed
    // over, not the kind.
    if (part.mPot != nullptr)
        Remember(MakeRotary(images != nullptr ? (images->*part.mPot)() : nullptr), part.mParameter);
    else
        Remember(MakeToggle(images != nullptr && part.mSwitch != nullptr ? (images->*part.mSwitch)() : nullptr),
                 part.mParameter);
}

void cModulatorControlUnitBase::LayoutPart(const sPart &part)
{
    cUserControl *control = GetControl(part.mParameter);
    auto *toggle = qobject_cast<cUserControlSwitch *>(control);
    // The inset flag counts only for toggles; a rotary with it set is placed by its plain
    // rectangle. A parameter with no control makes the cast null and ends in Place, which does
    // nothing for null.
    if (toggle != nullptr && part.mInset)
        PlaceToggle(toggle, part.mPlace);
    else
        Place(control, part.mPlace);
}
