/*
 * Dresses one back panel for whichever effect its unit runs, using a table from unit type to two
 * backgrounds and two font styles. SetFxUnitBackPaneStyle does the whole job: it fetches the
 * backgrounds, restyles the text displays inherited from the base and asks for a repaint. The
 * images and both style getters each look the unit's type up afresh through DressOf, so nothing
 * about the type is remembered between calls. A type without a row, or a panel without a unit,
 * gets the null background and the default label style.
 */
#include "QVTQtGUIComponents/FXUnits/FXUniversalBackPanel.h"

#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace FXUniversalBackPanelDetail
{
using tGetter = QImage (cFXImages::*)();

// An effect family's dress: its two backgrounds and its name and label
// styles (numbered FX font styles).
struct sDress
{
    // Compared with the unit's GetFXUnitType; a type should appear in one row only, as the first
    // match wins.
    int mType;
    // Member function pointers, so the table can be constant and an image is fetched only when a
    // panel asks for it.
    tGetter mSystemFX;
    tGetter mInsert;
    // Numbers for cFXGUIFontManager::GetStyle, not for the project or default font managers.
    int mNameStyle;
    int mLabelStyle;
};

// Rows may share their dress: types 7 and 22 are alike throughout, while 26 and 27 share styles 57
// and 58 but have their own backgrounds. Gaps in the type numbers, such as 2 and 6, are allowed
// and lead to the fallbacks. A new family needs just a row here, provided that its images and
// styles exist.
constexpr sDress DRESSES[] = {
    {1, &cFXImages::GetQRV1BackpanelSystemFXBackground, &cFXImages::GetQRV1BackpanelInsertFXBackground, 17, 18},
    {3, &cFXImages::GetModulatorFlangerBackpanelSystemFXBackground,
     &cFXImages::GetModulatorFlangerBackpanelInsertFXBackground, 14, 15},
    {4, &cFXImages::GetModulatorChorusBackpanelSystemFXBackground,
     &cFXImages::GetModulatorChorusBackpanelInsertFXBackground, 10, 11},
    {5, &cFXImages::GetModulatorDoublerBackpanelSystemFXBackground,
     &cFXImages::GetModulatorDoublerBackpanelInsertFXBackground, 7, 8},
    {7, &cFXImages::GetDigitalDelaySubTsBackpanelSystemFXBackground,
     &cFXImages::GetDigitalDelaySubTsBackpanelInsertFXBackground, 1, 2},
    {8, &cFXImages::GetModulatorSymphBackpanelSystemFXBackground,
     &cFXImages::GetModulatorSymphBackpanelInsertFXBackground, 4, 5},
    {9, &cFXImages::GetSubHarmonicBackpanelSystemFXBackground, &cFXImages::GetSubHarmonicBackpanelInsertFXBackground,
     28, 29},
    {10, &cFXImages::GetGatedVerbBackpanelSystemFXBackground, &cFXImages::GetGatedVerbBackpanelInsertFXBackground, 31,
     32},
    {12, &cFXImages::GetModulatorPhaserBackpanelSystemFXBackground,
     &cFXImages::GetModulatorPhaserBackpanelInsertFXBackground, 34, 35},
    {19, &cFXImages::GetVocalShiftBackpanelSystemFXBackground, &cFXImages::GetVocalShiftBackpanelInsertFXBackground,
     37, 38},
    {20, &cFXImages::GetPitchDoublerBackpanelSystemFXBackground,
     &cFXImages::GetPitchDoublerBackpanelInsertFXBackground, 41, 42},
    {21, &cFXImages::GetDeEsserBackpanelSystemFXBackground, &cFXImages::GetDeEsserBackpanelInsertFXBackground, 47, 48},
    {22, &cFXImages::GetDigitalDelaySubTsBackpanelSystemFXBackground,
     &cFXImages::GetDigitalDelaySubTsBackpanelInsertFXBackground, 1, 2},
    {23, &cFXImages::GetRotarySpeakerBackpanelSystemFXBackground,
     &cFXImages::GetRotarySpeakerBackpanelInsertFXBackground, 44, 45},
    {24, &cFXImages::GetTransientBackpanelSystemFXBackground, &cFXImages::GetTransientBackpanelInsertFXBackground, 65,
     66},
    {25, &cFXImages::GetDynamicEQBackpanelSystemFXBackground, &cFXImages::GetDynamicEQBackpanelInsertFXBackground, 50,
     51},
    {26, &cFXImages::GetMultiBCompFourBackpanelSystemFXBackground,
     &cFXImages::GetMultiBCompFourBackpanelInsertFXBackground, 57, 58},
    {27, &cFXImages::GetMultiBCompThreeBackpanelSystemFXBackground,
     &cFXImages::GetMultiBCompThreeBackpanelInsertFXBackground, 57, 58},
    {29, &cFXImages::GetDistortionBackpanelSystemFXBackground, &cFXImages::GetDistortionBackpanelInsertFXBackground,
     68, 69},
    {31, &cFXImages::GetTapeDelayBackpanelSystemFXBackground, &cFXImages::GetTapeDelayBackpanelInsertFXBackground, 1,
     2},
    {32, &cFXImages::GetBucketBrigadeBackpanelSystemFXBackground,
     &cFXImages::GetBucketBrigadeBackpanelInsertFXBackground, 71, 72},
    {33, &cFXImages::GetBeatDelayBackpanelSystemFXBackground, &cFXImages::GetBeatDelayBackpanelInsertFXBackground, 74,
     75},
    {34, &cFXImages::GetEchoBackpanelSystemFXBackground, &cFXImages::GetEchoBackpanelInsertFXBackground, 1, 2},
    {35, &cFXImages::GetDimensionBackpanelSystemFXBackground, &cFXImages::GetDimensionBackpanelInsertFXBackground, 2,
     2},
};

// Returns a pointer into the constant table, valid for the whole run, or null when there is no
// unit or no row for its type. Callers must handle null.
const sDress *DressOf(const cFXUnit *unit)
{
    if (unit == nullptr)
        return nullptr;
    const int type = unit->GetFXUnitType();
    for (const sDress &dress : DRESSES)
        if (dress.mType == type)
            return &dress;
    return nullptr;
}
} // namespace FXUniversalBackPanelDetail

cFXUniversalBackPanel::cFXUniversalBackPanel(cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBackPanelBase(parentForm, unit)
{
    // The base is already constructed here, which this call relies on: it styles the base's text
    // displays without checking them for null.
    SetFxUnitBackPaneStyle();
}

// Can be called again after the unit's type has changed, as it replaces both backgrounds and all
// the styles set earlier.
void cFXUniversalBackPanel::SetFxUnitBackPaneStyle()
{
    AssignFxUnitBackPanelImages();
    // The style getters return the address of a reference on either path, never null, so they can
    // be dereferenced directly.
    GetReceivePointName()->SetFontStyle(*GetBackPaneReceivePointNameStyle());
    const sFontStyle &label = *GetBackPanelTextLabelStyle();
    // The receive point's name has its own style above; these six share the label style.
    for (cTextDisplay *display : {GetInsertNumberLabel(), GetInsertLeftDescription(), GetInsertRightDescription(),
                                  GetPatchFromLabel(), GetSystemFXNumberLabel(), GetSystemFXDescription()})
        display->SetFontStyle(label);
    // New backgrounds are only stored by the assignment above, so the panel has to be asked to
    // repaint.
    update();
}

void cFXUniversalBackPanel::AssignFxUnitBackPanelImages()
{
    using namespace FXUniversalBackPanelDetail;
    cFXImages *images = cFXControlUnitBase::Artwork();
    // Both backgrounds are emptied, so no picture of an earlier type is left behind.
    if (images == nullptr)
    {
        mSystemFXBackground = QImage();
        mInsertBackground = QImage();
        return;
    }
    const sDress *dress = DressOf(GetFXUnit());
    // The getter is called through its member pointer on the artwork object. For type 5 this
    // fetches the doubler's system FX background and the next line its insert background; for type
    // 6, which has no row, both are the null background.
    mSystemFXBackground = dress != nullptr ? (images->*dress->mSystemFX)() : images->GetNullFXUnitBackground();
    mInsertBackground = dress != nullptr ? (images->*dress->mInsert)() : images->GetNullFXUnitBackground();
}

const sFontStyle *cFXUniversalBackPanel::GetBackPaneReceivePointNameStyle() const
{
    const FXUniversalBackPanelDetail::sDress *dress = FXUniversalBackPanelDetail::DressOf(GetFXUnit());
    // The fallback comes from the general font manager, so the name stays readable for a type
    // without a dress: type 10 gives style 31, type 6 the default label style.
    return dress != nullptr ? &cFXGUIFontManager::Instance()->GetStyle(dress->mNameStyle)
                            : &cFontManager::Instance()->GetDefaultLabelStyle();
}

const sFontStyle *cFXUniversalBackPanel::GetBackPanelTextLabelStyle() const
{
    const FXUniversalBackPanelDetail::sDress *dress = FXUniversalBackPanelDetail::DressOf(GetFXUnit());
    // Follows the same lookup with the label's number: type 10 gives style 32 here, beside 31 for
    // the name.
    return dress != nullptr ? &cFXGUIFontManager::Instance()->GetStyle(dress->mLabelStyle)
                            : &cFontManager::Instance()->GetDefaultLabelStyle();
}
