// What the FX screens call an FX and its parameters: the unit type record
// of every FX model and DSP program, parameter names as the engine and as
// the screens spell them, which parameter values are shown, the value label
// tables of the dynamic EQ and multiband compressor, the compressor's
// detector types and slope names, and the FX panel's size with the
// rescaling of rectangles drawn for its design size (790 x 272).
//
// Init() runs before the first FX form asks for a label table and CleanUp()
// at shutdown (the UI manager holder's table calls do both); everything
// else is a constant table. GUI thread.
#pragma once

#include "Constants/FXTypes.h"
#include "Constants/MultiBandCompConstants.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/RepresentedData.h"

#include <QRect>
#include <QSize>
#include <QString>

// One multiband compressor detector: the low byte of the code is its index,
// the high byte 1 for the two manual detectors and 0 for the automatic ones.
struct sFXMBCType
{
    UWORD mCode;
    QString mName;
};

class cFXGUIIdentity
{
public:
    cFXGUIIdentity() = delete;

    static constexpr int DESIGN_WIDTH = 790;
    static constexpr int DESIGN_HEIGHT = 272;
    static constexpr int NUMBER_OF_WIDTH_LABELS = 33;
    static constexpr int NUMBER_OF_RATIO_LABELS = 53;
    // Program names keep 19 characters, parameter type names 12.
    static constexpr int PROGRAM_NAME_CHARACTERS = 19;
    static constexpr int PARAMETER_TYPE_NAME_CHARACTERS = 12;

    static void Init();
    static void CleanUp();
    // Null before Init and after CleanUp.
    static const sRepresentedData *GetDynEQ4WidthRepresentedData();
    static const sRepresentedData *GetDynEQ4ShelfWidthRepresentedData();
    static const sRepresentedData *GetMBCRatioRepresentedData();

    // Types 1 to 35 have their own record; anything else is "Empty Rack".
    static const sFXUnitType &GetSFXUnitType(eFXUnitType type);
    static const sFXUnitType &GetSFXUnitType(eIFXDSPProgType program);

    // From the program and parameter definitions, as local 8-bit text;
    // programs above 40 and types above 237 have none.
    static QString GetNameAsQString(eIFXDSPProgType program);
    static QString GetParameterTypeNameAsQString(eIFXDSPParamType type);
    // Sub-types without a name of their own are "Unhandled SubParam".
    static QString GetParameterSubTypeName(eIFXDSPParamSubType subType);
    static QString GetParameterNameAsQString(const sIFXCCParameter &parameter);
    // The name a screen labels the parameter with; the last multiband band
    // is band 3 on the three-band compressor.
    static QString GetUIParameterNameAsQString(eIFXDSPProgType program, const sIFXCCParameter &parameter);
    static bool IsUIParameterValueVisible(const sIFXCCParameter &parameter);

    // Index 0 to 5; past the table, traced, detector 0.
    static sFXMBCType GetMBCType(UBYTE index);
    static QString GetMBCSlopeName(eMBCompSlopeMode mode);

    // The panel at the screen scaling factor, and a rectangle drawn for
    // the design size with the scaled panel's extra or missing pixels
    // spread evenly over it.
    static QSize GetFXSize();
    static QRect GetResizedRect(int x, int y, int width, int height);
};
