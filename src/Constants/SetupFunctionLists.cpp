/*
 * Defines the fixed choices of the setup forms: names indexed by enum value, and lists whose order
 * is the order shown. A list entry carries the function's own number, so its row and its value are
 * separate things, and a name is found by value, not by row. Each mix rack list is its surface
 * counterpart with some entries left out and the rest in the same order. The QString and QList
 * objects are constructed at start-up, so static initialisers in other source files must not rely
 * on them.
 */
#include "Constants/SetupFunctionLists.h"

#include "JTNet/Core/Trace.h"

// The enum value is the index, so SCENE_CONTROL_NEXT, which is 5, gives "Next". The names must
// keep the enum's order. A mode added to the enum without a text here would still build and leave
// an empty name in the last place.
const QString SCENE_CONTROL_MODE_NAMES[NUMBER_OF_SCENE_CONTROL_MODES] = {QStringLiteral("Specific Scene Recall"),
                                                                         QStringLiteral("Go"),
                                                                         QStringLiteral("Store"),
                                                                         QStringLiteral("New"),
                                                                         QStringLiteral("Update"),
                                                                         QStringLiteral("Next"),
                                                                         QStringLiteral("Previous")};
// Qt finds a translation by context and source text together, so changing this string or one of
// the names above loses the translations made for it.
const char *const SCENE_CONTROL_MODE_NAMES_CONTEXT = "Scene NextGoPrevious Modes";
// Holds all seven modes in enum order, so in this list row and mode number agree.
const QList<eSceneControlFormControlMode> SOFTKEY_SCENE_CONTROL_MODES = {SCENE_CONTROL_SPECIFIC_SCENE_RECALL,
                                                                         SCENE_CONTROL_GO,
                                                                         SCENE_CONTROL_STORE,
                                                                         SCENE_CONTROL_NEW,
                                                                         SCENE_CONTROL_UPDATE,
                                                                         SCENE_CONTROL_NEXT,
                                                                         SCENE_CONTROL_PREVIOUS};
// Copies the list above, so a mode added there is offered for surface IP controllers too. It must
// stay below that definition: objects in one source file are initialised from top to bottom, and a
// copy placed earlier would read a list not yet constructed.
const QList<eSceneControlFormControlMode> IP_CTLR_SURFACE_SCENE_CONTROL_MODES = SOFTKEY_SCENE_CONTROL_MODES;
// The rack list offers recall of a specific scene and no other mode.
const QList<eSceneControlFormControlMode> IP_CTLR_STAGEBOX_SCENE_CONTROL_MODES = {SCENE_CONTROL_SPECIFIC_SCENE_RECALL};

// Indexed by ePAFLComboType, so type 1 gives "Mix PAFL"; keep the order of that enum.
const QString PAFL_COMBO_TYPE_NAMES[NUMBER_OF_PAFL_COMBO_TYPES] = {
    QStringLiteral("Sel Mix PAFL"), QStringLiteral("Mix PAFL"), QStringLiteral("Sel PAFL")};
const char *const PAFL_COMBO_TYPE_NAMES_CONTEXT = "SelMixPAFL Combo Modes";

// Looks the English name up by function number. The parameter is a plain int, so numbers outside
// the enum can arrive; they are traced and give a null string, which differs from the valid choice
// named "Unused".
QString GetContinuousControllerFunctionName(int function)
{
    // Must follow the order of eIPCtlrContinuousControllerFunction. The size comes from its last
    // function, so raising that without adding a name leaves a null pointer at the end, and that
    // function's name comes out empty.
    static const char *const NAMES[IPCTLR_CC_LAST_FUNCTION + 1] = {"Unused",
                                                                   "Input Level",
                                                                   "Mix Level",
                                                                   "DCA Level",
                                                                   "Aux Send Level",
                                                                   "FX Send Level",
                                                                   "Matrix Send Level",
                                                                   "Pan",
                                                                   "Aux Send Pan",
                                                                   "FX Send Pan",
                                                                   "Matrix Send Pan",
                                                                   "Gain",
                                                                   "Source Selector Level",
                                                                   "Source Selector Source",
                                                                   "Scene Select"};
    // The last function is itself valid, hence > and not >=: NAMES has one element more than its
    // number.
    if (function < IPCTLR_CC_UNUSED || function > IPCTLR_CC_LAST_FUNCTION)
    {
        ERR_TRACE("Unknown Fader Function %d", function);
        return QString();
    }
    return QString::fromLatin1(NAMES[function]);
}

// Eleven choices: unused, six levels and four pans. Levels and pans stand together here, whereas
// the rotary splits them over two lists.
const QList<eIPCtlrContinuousControllerFunction> IP_CTLR_FADER_FUNCTIONS = {IPCTLR_CC_UNUSED,
                                                                            IPCTLR_CC_INPUT_LEVEL,
                                                                            IPCTLR_CC_MIX_LEVEL,
                                                                            IPCTLR_CC_DCA_LEVEL,
                                                                            IPCTLR_CC_AUX_SEND_LEVEL,
                                                                            IPCTLR_CC_FX_SEND_LEVEL,
                                                                            IPCTLR_CC_MATRIX_SEND_LEVEL,
                                                                            IPCTLR_CC_PAN,
                                                                            IPCTLR_CC_AUX_SEND_PAN,
                                                                            IPCTLR_CC_FX_SEND_PAN,
                                                                            IPCTLR_CC_MATRIX_SEND_PAN};
// Unused and levels only; the pans are in the shift list below.
const QList<eIPCtlrContinuousControllerFunction> IP_CTLR_ROTARY_FUNCTIONS = {IPCTLR_CC_UNUSED,
                                                                             IPCTLR_CC_INPUT_LEVEL,
                                                                             IPCTLR_CC_MIX_LEVEL,
                                                                             IPCTLR_CC_DCA_LEVEL,
                                                                             IPCTLR_CC_AUX_SEND_LEVEL,
                                                                             IPCTLR_CC_FX_SEND_LEVEL,
                                                                             IPCTLR_CC_MATRIX_SEND_LEVEL,
                                                                             IPCTLR_CC_SOURCE_SELECTOR_LEVEL};
// Shares nothing but the unused entry with the plain rotary list. The source selector is split the
// same way: its level is offered there, its source here.
const QList<eIPCtlrContinuousControllerFunction> IP_CTLR_ROTARY_SHIFT_FUNCTIONS = {
    IPCTLR_CC_UNUSED,          IPCTLR_CC_PAN,
    IPCTLR_CC_AUX_SEND_PAN,    IPCTLR_CC_FX_SEND_PAN,
    IPCTLR_CC_MATRIX_SEND_PAN, IPCTLR_CC_SOURCE_SELECTOR_SOURCE,
    IPCTLR_CC_SCENE_SELECT};

// Soft functions by number, in the order each list shows them.
const QList<eSoftFunction> IP_CTLR_SURFACE_STRIP_KEY_FUNCTIONS = {
    eSoftFunction(0), eSoftFunction(29), eSoftFunction(8),  eSoftFunction(7), eSoftFunction(4), eSoftFunction(2),
    eSoftFunction(5), eSoftFunction(3),  eSoftFunction(10), eSoftFunction(9), eSoftFunction(11)};
// The surface list without functions 4 and 3. Row 4 is function 2 here but function 4 on the
// surface, so a row number can't be carried from one list to the other.
const QList<eSoftFunction> IP_CTLR_STAGEBOX_STRIP_KEY_FUNCTIONS = {
    eSoftFunction(0), eSoftFunction(29), eSoftFunction(8), eSoftFunction(7), eSoftFunction(2),
    eSoftFunction(5), eSoftFunction(10), eSoftFunction(9), eSoftFunction(11)};
// The longest of the function lists, with 31 entries. The numbers are deliberately not sorted: row
// 1 is function 36 and row 5 is function 24.
const QList<eSoftFunction> IP_CTLR_SURFACE_SOFTKEY_FUNCTIONS = {
    eSoftFunction(0),  eSoftFunction(36), eSoftFunction(37), eSoftFunction(40), eSoftFunction(41), eSoftFunction(24),
    eSoftFunction(29), eSoftFunction(42), eSoftFunction(14), eSoftFunction(25), eSoftFunction(26), eSoftFunction(19),
    eSoftFunction(20), eSoftFunction(8),  eSoftFunction(7),  eSoftFunction(4),  eSoftFunction(2),  eSoftFunction(21),
    eSoftFunction(5),  eSoftFunction(15), eSoftFunction(28), eSoftFunction(17), eSoftFunction(3),  eSoftFunction(10),
    eSoftFunction(9),  eSoftFunction(30), eSoftFunction(45), eSoftFunction(11), eSoftFunction(31), eSoftFunction(12),
    eSoftFunction(43)};
// The surface soft-key list without functions 4, 28 and 3, which leaves 28 entries.
const QList<eSoftFunction> IP_CTLR_STAGEBOX_SOFTKEY_FUNCTIONS = {
    eSoftFunction(0),  eSoftFunction(36), eSoftFunction(37), eSoftFunction(40), eSoftFunction(41), eSoftFunction(24),
    eSoftFunction(29), eSoftFunction(42), eSoftFunction(14), eSoftFunction(25), eSoftFunction(26), eSoftFunction(19),
    eSoftFunction(20), eSoftFunction(8),  eSoftFunction(7),  eSoftFunction(2),  eSoftFunction(21), eSoftFunction(5),
    eSoftFunction(15), eSoftFunction(17), eSoftFunction(10), eSoftFunction(9),  eSoftFunction(30), eSoftFunction(45),
    eSoftFunction(11), eSoftFunction(31), eSoftFunction(12), eSoftFunction(43)};
// The surface soft-key list without functions 25, 26, 19 and 20; a function added for both kinds
// of control has to be entered in both lists.
const QList<eSoftFunction> IP_CTLR_SURFACE_GPI_FUNCTIONS = {
    eSoftFunction(0),  eSoftFunction(36), eSoftFunction(37), eSoftFunction(40), eSoftFunction(41), eSoftFunction(24),
    eSoftFunction(29), eSoftFunction(42), eSoftFunction(14), eSoftFunction(8),  eSoftFunction(7),  eSoftFunction(4),
    eSoftFunction(2),  eSoftFunction(21), eSoftFunction(5),  eSoftFunction(15), eSoftFunction(28), eSoftFunction(17),
    eSoftFunction(3),  eSoftFunction(10), eSoftFunction(9),  eSoftFunction(30), eSoftFunction(45), eSoftFunction(11),
    eSoftFunction(31), eSoftFunction(12), eSoftFunction(43)};
// Leaves out 4, 28 and 3 from the surface GPI list, the same three as for the soft keys.
const QList<eSoftFunction> IP_CTLR_STAGEBOX_GPI_FUNCTIONS = {
    eSoftFunction(0),  eSoftFunction(36), eSoftFunction(37), eSoftFunction(40), eSoftFunction(41), eSoftFunction(24),
    eSoftFunction(29), eSoftFunction(42), eSoftFunction(14), eSoftFunction(8),  eSoftFunction(7),  eSoftFunction(2),
    eSoftFunction(21), eSoftFunction(5),  eSoftFunction(15), eSoftFunction(17), eSoftFunction(10), eSoftFunction(9),
    eSoftFunction(30), eSoftFunction(45), eSoftFunction(11), eSoftFunction(31), eSoftFunction(12), eSoftFunction(43)};
// Offers 25 and 26, which the GPI lists lack, and 27, which is in no strip key, soft key or GPI
// list.
const QList<eSoftFunction> IP_CTLR_SURFACE_GPO_FUNCTIONS = {
    eSoftFunction(0),  eSoftFunction(25), eSoftFunction(26), eSoftFunction(4),  eSoftFunction(2),
    eSoftFunction(21), eSoftFunction(3),  eSoftFunction(27), eSoftFunction(12), eSoftFunction(43)};
// The surface GPO list without functions 4 and 3, eight entries instead of ten.
const QList<eSoftFunction> IP_CTLR_STAGEBOX_GPO_FUNCTIONS = {eSoftFunction(0),  eSoftFunction(25), eSoftFunction(26),
                                                             eSoftFunction(2),  eSoftFunction(21), eSoftFunction(27),
                                                             eSoftFunction(12), eSoftFunction(43)};
