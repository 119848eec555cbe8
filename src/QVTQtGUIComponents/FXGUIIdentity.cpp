/*
 * Supplies the names, label tables and rectangles that effect panels are drawn from. Init builds
 * three label tables inside one function-local static, and the RepresentedData getters hand out
 * pointers into them that hold until CleanUp or another Init. The name methods work without Init:
 * they branch on the parameter's sub-type first and on its type after that, taking text from the
 * arrays here or from the program and parameter records. GetResizedRect maps a design rectangle to
 * the screen one axis at a time, against the size GetFXSize gives.
 */
#include "QVTQtGUIComponents/FXGUIIdentity.h"

#include "Constants/FXControlUnitConstants.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace FXGUIIdentityDetail
{
// A label's place is the value it stands for, so the order must hold: value 11 shows as 1 oct.
// Init reuses the list from place 1 on for the shelf table.
const char *const WIDTH_LABELS[cFXGUIIdentity::NUMBER_OF_WIDTH_LABELS] = {
    "2.25 oct", "2.1 oct", "1.9 oct", "1.7 oct", "1.5 oct", "1.4 oct", "1.27 oct", "1.2 oct", "1.12 oct",
    "1.1 oct",  "1.05 oct", "1 oct",  ".97 oct", ".94 oct", ".9 oct",  ".88 oct",  ".86 oct", ".8 oct",
    ".78 oct",  "3/4 oct", ".7 oct",  "2/3 oct", ".62 oct", ".55 oct", ".45 oct",  ".38 oct", "1/3 oct",
    ".28 oct",  "1/4 oct", ".2 oct",  "1/6 oct", ".15 oct", "1/9 oct"};

const char *const RATIO_LABELS[cFXGUIIdentity::NUMBER_OF_RATIO_LABELS] = {
    "1 :1",    "1.02 :1", "1.05 :1", "1.07 :1", "1.1 :1",  "1.12 :1", "1.15 :1", "1.17 :1", "1.2 :1",
    "1.25 :1", "1.3 :1",  "1.35 :1", "1.4 :1",  "1.45 :1", "1.5 :1",  "1.55 :1", "1.6 :1",  "1.65 :1",
    "1.7 :1",  "1.75 :1", "1.8 :1",  "1.9 :1",  "2.0 :1",  "2.1 :1",  "2.2 :1",  "2.3 :1",  "2.4 :1",
    "2.5 :1",  "2.6 :1",  "2.8 :1",  "3.0 :1",  "3.2 :1",  "3.4 :1",  "3.6 :1",  "3.8 :1",  "4.0 :1",
    "4.2 :1",  "4.4 :1",  "4.6 :1",  "4.8 :1",  "5.0 :1",  "5.2 :1",  "5.5 :1",  "6 :1",    "6.5 :1",
    "7 :1",    "7.5 :1",  "8 :1",    "9 :1",    "10 :1",   "12 :1",   "16 :1",   "20 :1"};

// One label table: its values are the indexes, its labels made once.
struct sTable
{
    // Sized for the ratio list; a width table fills just the front, and mData carries the count in
    // use.
    UWORD mValues[cFXGUIIdentity::NUMBER_OF_RATIO_LABELS];
    QString mLabels[cFXGUIIdentity::NUMBER_OF_RATIO_LABELS];
    // Points into the arrays of its own table, so a table must stay where it was made; a copy
    // would still point at the old one.
    sRepresentedData mData;
};

struct sTables
{
    // The two width tables share the first table's value array.
    std::unique_ptr<sTable> mWidth;
    // Declared after mWidth and so destroyed before it, while the values it borrows still exist.
    std::unique_ptr<sTable> mShelfWidth;
    std::unique_ptr<sTable> mRatio;
};

sTables &Tables()
{
    static sTables tables;
    return tables;
}

// Builds one table of count entries; count must fit the arrays of sTable. With sharedValues the
// table publishes that array in place of its own, and the lender must outlive it.
std::unique_ptr<sTable> MakeTable(const char *const *labels, int count, const UWORD *sharedValues)
{
    auto table = std::make_unique<sTable>();
    for (int i = 0; i < count; ++i)
    {
        table->mValues[i] = UWORD(i);
        table->mLabels[i] = QString::fromLatin1(labels[i]);
    }
    table->mData = {sharedValues != nullptr ? sharedValues : table->mValues, table->mLabels, UWORD(count)};
    return table;
}

const sRepresentedData *DataOf(const std::unique_ptr<sTable> &table)
{
    // Before Init and after CleanUp the caller gets null.
    return table != nullptr ? &table->mData : nullptr;
}

// The length bounds the search for the end, so a name that fills its field without a terminator is
// not read past.
QString Local8Bit(const char *text, size_t length) { return QString::fromLocal8Bit(text, int(strnlen(text, length))); }

// Round half away from zero on the positive side; below zero the engine's
// panels round through the next integer down.
int Round(double value)
{
    if (value >= 0.0)
        return int(std::trunc(value + 0.5));
    // k is a whole number below the value, so the rest is positive and cutting it rounds a half
    // upward: -2.5 gives k = -3, then 0.5 + 0.5 = 1, so -2; -2.6 gives -3.
    const double k = std::trunc(value - 1.0);
    return int(k + std::trunc(value - k + 0.5));
}

// One axis of GetResizedRect: `start` and `length` in design pixels, D the
// design size and S the scaled one.
void ResizeAxis(int &start, int &length, int design, int scaled)
{
    // Equal sizes must stop here: the shrinking formula below counts at least one removed pixel
    // and would cut a full-length axis by one.
    if (scaled == design)
        return;
    const double x = start;
    const double end = double(start) + double(length);
    if (scaled > design)
    {
        // t is the design length per added pixel. From 100 to 150 it is 100 / 51, so an edge moves
        // by 0.51 of its place: start 10 goes to 15, end 30 to 45.
        const double t = double(design) / double(scaled - design + 1);
        if (t > x)
        {
            // The start lies before the first added pixel and stays; the length takes the whole
            // shift of the end. With the same sizes, start 1 and length 20 give 20 + 10.71, cut to
            // 30.
            length = int(std::trunc(end / t + length));
            return;
        }
        const int newStart = int(std::trunc(x / t + x));
        // Both edges are mapped and the length taken from them, so that rectangles sharing an edge
        // still share it here; scaling the length by itself could leave gaps from the cutting.
        const int newEnd = int(std::trunc(end / t + end));
        start = newStart;
        length = newEnd - newStart;
        return;
    }
    // Now pixels are taken out: from 100 to 50 an edge moves back by 0.51 of its place, so start
    // 10 goes to 4 and end 30 to 14.
    const double t = double(design) / double(design - scaled + 1);
    if (t > x)
    {
        length = int(std::trunc(length - end / t));
        return;
    }
    const int newStart = int(std::trunc(x - x / t));
    const int newEnd = int(std::trunc(end - end / t));
    start = newStart;
    length = newEnd - newStart;
}

// Types whose value a screen leaves out under sub-type 0.
constexpr ULONG HIDDEN_PLAIN_TYPES[] = {26, 27, 31, 37, 48, 63, 64, 99, 102, 104, 107, 109, 188, 190, 204, 205, 218, 219, 223};

struct sTypeName
{
    // A parameter type in PLAIN_UI_NAMES but a sub-type in SUB_TYPE_UI_NAMES, so a key means
    // something only with its table.
    ULONG mType;
    const char *mName;
};

// The screens' own names of parameters under sub-type 0.
constexpr sTypeName PLAIN_UI_NAMES[] = {
    {26, "Feedback"},        {188, "Feedback"},      {218, "Feedback"},        {27, "Width"},
    {190, "Width"},          {219, "Width"},         {28, "Input Lo Cut"},     {192, "Input Lo Cut"},
    {207, "Input Lo Cut"},   {220, "Input Lo Cut"},  {29, "Input Hi Cut"},     {193, "Input Hi Cut"},
    {208, "Input Hi Cut"},   {221, "Input Hi Cut"},  {30, "Feedback Frequency"}, {222, "Feedback Frequency"},
    {31, "Slope"},           {223, "Slope"},         {36, "Autopan Speed"},    {37, "Autopan Depth"},
    {42, "Regenerate"},      {48, "LF Input"},       {49, "Upper Freq Cut"},   {52, "predelay"},
    {54, "attack"},          {55, "hold"},           {56, "release"},          {59, "hi cut"},
    {60, "lo cut"},          {63, "Depth"},          {64, "Offset"},           {107, "Mic Separation"},
    {109, "Tube Drive"},     {120, "Master Trim"},   {136, "Master Trim"},     {127, "Frequency 1"},
    {128, "Frequency 2"},    {204, "Level"},         {205, "Delay Width"},     {209, "Hi Damp"},
    {210, "Lo Damp"}};

// The screens' names under sub-types 1 to 54 that are not the sub-type's.
constexpr sTypeName SUB_TYPE_UI_NAMES[] = {{16, "Depth"}, {23, "Depth"},           {30, "Depth"},
                                           {18, "Thickness"}, {20, "Rate"},        {38, "Rate"},
                                           {24, "Delay Separation"}, {29, "Frequency"}, {31, "Infra Level"},
                                           {32, "Sub Level"}, {33, "Mix Resonance"}, {34, "Resonant Stages"},
                                           {35, "Phasing Stages"}};

// A plain scan, so the entries need no order and the first match wins. Null means the screens have
// no name of their own and the caller falls back on the record's.
const char *Find(const sTypeName *names, size_t count, ULONG key)
{
    for (size_t i = 0; i < count; ++i)
        if (names[i].mType == key)
            return names[i].mName;
    return nullptr;
}

// A channel-pair sub-type's name for type `type`: the names of four types
// in order, the side's prefix, or "NYI" with the sub-type's trace.
QString PairedName(ULONG type, const ULONG (&types)[4], const char *const (&names)[4], const char *trace)
{
    // Unused places hold type 0 and a null name; the null test keeps a parameter of type 0 from
    // matching them.
    for (int i = 0; i < 4; ++i)
        if (types[i] == type && names[i] != nullptr)
            return QString::fromLatin1(names[i]);
    // The trace text is the format string, so it must take exactly one int.
    ERR_TRACE(trace, int(type));
    return QStringLiteral("NYI");
}
} // namespace FXGUIIdentityDetail

void cFXGUIIdentity::Init()
{
    using namespace FXGUIIdentityDetail;
    sTables &tables = Tables();
    tables.mWidth = MakeTable(WIDTH_LABELS, NUMBER_OF_WIDTH_LABELS, nullptr);
    const char *shelf[NUMBER_OF_WIDTH_LABELS];
    shelf[0] = "Shelf";
    for (int i = 1; i < NUMBER_OF_WIDTH_LABELS; ++i)
        shelf[i] = WIDTH_LABELS[i];
    // The width table has to exist by now, as its values are lent to this one. MakeTable copies
    // the labels, so the local array may end with this function.
    tables.mShelfWidth = MakeTable(shelf, NUMBER_OF_WIDTH_LABELS, tables.mWidth->mValues);
    tables.mRatio = MakeTable(RATIO_LABELS, NUMBER_OF_RATIO_LABELS, nullptr);
}

void cFXGUIIdentity::CleanUp()
{
    using namespace FXGUIIdentityDetail;
    sTables &tables = Tables();
    // The borrower goes before the lender, so that it never points at a freed array.
    tables.mShelfWidth.reset();
    tables.mWidth.reset();
    tables.mRatio.reset();
}

const sRepresentedData *cFXGUIIdentity::GetDynEQ4WidthRepresentedData()
{
    return FXGUIIdentityDetail::DataOf(FXGUIIdentityDetail::Tables().mWidth);
}

const sRepresentedData *cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData()
{
    return FXGUIIdentityDetail::DataOf(FXGUIIdentityDetail::Tables().mShelfWidth);
}

const sRepresentedData *cFXGUIIdentity::GetMBCRatioRepresentedData()
{
    return FXGUIIdentityDetail::DataOf(FXGUIIdentityDetail::Tables().mRatio);
}

const sFXUnitType &cFXGUIIdentity::GetSFXUnitType(eFXUnitType type) { return ::GetFXUnitType(int(type)); }

const sFXUnitType &cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType program)
{
    return ::GetFXUnitType(GetFXUnitTypeOfProgram(ULONG(program)));
}

QString cFXGUIIdentity::GetNameAsQString(eIFXDSPProgType program)
{
    const sIFXProgramType record = cFXProgramDefine::GetFXProgramType(ULONG(program));
    return FXGUIIdentityDetail::Local8Bit(record.mName, PROGRAM_NAME_CHARACTERS);
}

QString cFXGUIIdentity::GetParameterTypeNameAsQString(eIFXDSPParamType type)
{
    const sIFXParameterType record = cFXProgramDefine::GetParameterType(ULONG(type));
    return FXGUIIdentityDetail::Local8Bit(record.mName, PARAMETER_TYPE_NAME_CHARACTERS);
}

QString cFXGUIIdentity::GetParameterSubTypeName(eIFXDSPParamSubType subType)
{
    const char *name = cFXProgramDefine::GetSubTypeName(ULONG(subType));
    if (name == nullptr || name[0] == '\0')
        return QStringLiteral("Unhandled SubParam");
    return QString::fromLatin1(name);
}

QString cFXGUIIdentity::GetParameterNameAsQString(const sIFXCCParameter &parameter)
{
    const ULONG s = parameter.mSubType;
    const QString type = GetParameterTypeNameAsQString(eIFXDSPParamType(parameter.mType));
    // A parameter with neither type nor sub-type has an empty name.
    if (s == 0)
        return parameter.mType == 0 ? QString() : type;
    // These sub-types name the parameter by themselves; 55 to 90 only say which side, channel,
    // band or tap the type belongs to and go in front of its name.
    if ((s >= 1 && s <= 54) || s > 90)
        return GetParameterSubTypeName(eIFXDSPParamSubType(s));
    switch (s)
    {
    case 55: case 85: case 87: case 89: return QStringLiteral("Left ") + type;
    case 56: case 86: case 88: case 90: return QStringLiteral("Right ") + type;
    case 57: return QStringLiteral("Ch1 ") + type;
    case 58: return QStringLiteral("Ch2 ") + type;
    case 59: case 63: return QStringLiteral("B 0 ") + type;
    case 60: case 64: return QStringLiteral("B 1 ") + type;
    case 61: case 65: return QStringLiteral("B 2 ") + type;
    case 62: case 66: return QStringLiteral("B 3 ") + type;
    case 67: return QStringLiteral("Chan 1 ") + type;
    case 68: return QStringLiteral("Chan 2 ") + type;
    default: break;
    }
    // 69 to 84: the pitch and delay taps, two sets of eight.
    static const char *const TAPS[8] = {"Left %1", "Right %1", "Left 1 %1", "Left 2 %1",
                                        "Left 3 %1", "Right 1 %1", "Right 2 %1", "Right 3 %1"};
    // 69 to 84 are what is left here, so the index runs from 0 to 7 twice: 69 and 77 both give
    // Left, 80 gives 11 % 8 = 3, Left 2.
    return QString::fromLatin1(TAPS[(s - 69) % 8]).arg(type);
}

// The screen's wording for a parameter, which can differ from GetParameterNameAsQString: from 69
// up the sub-type name stands alone here. The program counts just for sub-type 66.
QString cFXGUIIdentity::GetUIParameterNameAsQString(eIFXDSPProgType program, const sIFXCCParameter &parameter)
{
    using namespace FXGUIIdentityDetail;
    const ULONG t = parameter.mType;
    const ULONG s = parameter.mSubType;
    if (s > 68)
        return GetParameterSubTypeName(eIFXDSPParamSubType(s));
    if (s == 0)
    {
        const char *name = Find(PLAIN_UI_NAMES, sizeof PLAIN_UI_NAMES / sizeof PLAIN_UI_NAMES[0], t);
        return name != nullptr ? QString::fromLatin1(name) : GetParameterTypeNameAsQString(eIFXDSPParamType(t));
    }
    if (s <= 54)
    {
        const char *name = Find(SUB_TYPE_UI_NAMES, sizeof SUB_TYPE_UI_NAMES / sizeof SUB_TYPE_UI_NAMES[0], s);
        return name != nullptr ? QString::fromLatin1(name) : GetParameterSubTypeName(eIFXDSPParamSubType(s));
    }
    // 55 to 68 remain. A type that does not belong to its sub-type is traced and shown as NYI.
    switch (s)
    {
    case 55:
        return PairedName(t, {80, 81, 83, 84},
                          {"Left Pitch Cents", "Left Pitch Semitones", "Left Delay", "Left Level"},
                          "IFX_PITCH_SHIFT_LEFT_SPARAM Unahndled Type: %d");
    case 56:
        return PairedName(t, {80, 81, 83, 84},
                          {"Right Pitch Cents", "Right Pitch Semitones", "Right Delay", "Right Level"},
                          "IFX_PITCH_SHIFT_RIGHT_SPARAM Unahndled Type: %d");
    case 57:
        return PairedName(t, {93, 94, 95, 0}, {"Left Reduction", "Left Frequency", "Left Response", nullptr},
                          "IFX_DEESSER_CH1_SPARAM Unahndled Type: %d");
    case 58:
        return PairedName(t, {93, 94, 95, 0}, {"Right Reduction", "Right Frequency", "Right Response", nullptr},
                          "IFX_DEESSER_CH2_SPARAM Unahndled Type: %d");
    case 59:
        return PairedName(t, {112, 0, 0, 0}, {"Band 1 Frequency", nullptr, nullptr, nullptr},
                          "IFX_DYN_EQ4_BAND_0_SPARAM Unahndled Type: %d");
    case 60:
        return PairedName(t, {112, 0, 0, 0}, {"Band 2 Frequency", nullptr, nullptr, nullptr},
                          "IFX_DYN_EQ4_BAND_1_SPARAM Unahndled Type: %d");
    case 61:
        return PairedName(t, {112, 0, 0, 0}, {"Band 3 Frequency", nullptr, nullptr, nullptr},
                          "IFX_DYN_EQ4_BAND_2_SPARAM Unahndled Type: %d");
    case 62:
        return PairedName(t, {112, 0, 0, 0}, {"Band 4 Frequency", nullptr, nullptr, nullptr},
                          "IFX_DYN_EQ4_BAND_3_SPARAM Unahndled Type: %d");
    case 63:
        return PairedName(t, {122, 0, 0, 0}, {"Band 1 Threshold", nullptr, nullptr, nullptr},
                          "IFX_MULTI_B_COMP_BAND_0_SPARAM Unahndled Type: %d");
    case 64:
        return PairedName(t, {122, 0, 0, 0}, {"Band 2 Threshold", nullptr, nullptr, nullptr},
                          "IFX_MULTI_B_COMP_BAND_1_SPARAM Unahndled Type: %d");
    case 65:
        return PairedName(t, {122, 0, 0, 0}, {"Band 3 Threshold", nullptr, nullptr, nullptr},
                          "IFX_MULTI_B_COMP_BAND_2_SPARAM Unahndled Type: %d");
    case 66:
        // The three-band compressor's last band is its third.
        return PairedName(t, {122, 0, 0, 0},
                          {program == IFX_MULTIBAND_COMP_THREE ? "Band 3 Threshold" : "Band 4 Threshold", nullptr,
                           nullptr, nullptr},
                          "IFX_MULTI_B_COMP_BAND_3_SPARAM Unahndled Type: %d");
    case 67:
        return PairedName(t, {138, 139, 0, 0}, {"Channel 1 Attack", "Channel 1 Sustain", nullptr, nullptr},
                          "IFX_TRANSIENT_DESIGNER_CH1_SPARAM Unahndled Type: %d");
    default:
        return PairedName(t, {138, 139, 0, 0}, {"Channel 2 Attack", "Channel 2 Sustain", nullptr, nullptr},
                          "IFX_TRANSIENT_DESIGNER_CH2_SPARAM Unahndled Type: %d");
    }
}

bool cFXGUIIdentity::IsUIParameterValueVisible(const sIFXCCParameter &parameter)
{
    const ULONG t = parameter.mType;
    const ULONG s = parameter.mSubType;
    if (s == 0)
    {
        for (ULONG hidden : FXGUIIdentityDetail::HIDDEN_PLAIN_TYPES)
            if (hidden == t)
                return false;
        return true;
    }
    if (s == 29 || s == 30 || s == 33 || s == 38)
        return false;
    if (s == 57 || s == 58)
    {
        // Of the three de-esser types, 94, the frequency, is the one whose value shows; an unknown
        // type is traced and shown too.
        if (t == 93 || t == 95)
            return false;
        if (t != 94)
            ERR_TRACE(s == 57 ? "IFX_DEESSER_CH1_SPARAM Unahndled Type: %d" : "IFX_DEESSER_CH2_SPARAM Unahndled Type: %d",
                      int(t));
        return true;
    }
    return true;
}

sFXMBCType cFXGUIIdentity::GetMBCType(UBYTE index)
{
    // The leading colons reach the global function; without them the name would find this method.
    const sMBCTypeInfo type = ::GetMBCType(index);
    // Bit 8 carries the manual-times flag above the type: type 3 with manual times is 0x0103.
    return {UWORD((type.ManualTimes ? 0x0100 : 0x0000) | type.Type), type.Name};
}

// The names are those of the slope-mode records; only a mode without a
// record is answered here.
QString cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode mode)
{
    switch (mode)
    {
    case MBC_SLOPE_SIX:
    case MBC_SLOPE_EIGHTEEN:
    case MBC_SLOPE_TWENTY_FOUR: return sMBCompSlopeMode::GetStruct(mode).Name;
    default: break;
    }
    ERR_TRACE("Unhandled Mode: %d", int(mode));
    return QStringLiteral("Unknown");
}

QSize cFXGUIIdentity::GetFXSize()
{
    const double s = cScreenScaling::GetScalingFactor();
    // Width and height are rounded separately; at a scaling factor of 1 they are the design size
    // and GetResizedRect changes nothing.
    return QSize(FXGUIIdentityDetail::Round(DESIGN_WIDTH * s), FXGUIIdentityDetail::Round(DESIGN_HEIGHT * s));
}

QRect cFXGUIIdentity::GetResizedRect(int x, int y, int width, int height)
{
    const QSize size = GetFXSize();
    FXGUIIdentityDetail::ResizeAxis(x, width, DESIGN_WIDTH, size.width());
    FXGUIIdentityDetail::ResizeAxis(y, height, DESIGN_HEIGHT, size.height());
    return QRect(x, y, width, height);
}
