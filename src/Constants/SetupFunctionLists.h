// What the setup forms offer: the scene-control modes and PAFL combination
// types of the soft-key sub-forms, and the functions each kind of IP
// controller control, strip key, soft key, GPI and GPO may take, per device
// (control surface or mix rack), each list in the order shown. Built at
// start-up, only read afterwards; lists share their data when copied.
#pragma once

#include "Constants/IPCtlrContinuousControllerFunction.h"
#include "Constants/SoftKeyNames.h"

#include <QList>
#include <QString>

enum eSceneControlFormControlMode : int
{
    SCENE_CONTROL_SPECIFIC_SCENE_RECALL = 0,
    SCENE_CONTROL_GO = 1,
    SCENE_CONTROL_STORE = 2,
    SCENE_CONTROL_NEW = 3,
    SCENE_CONTROL_UPDATE = 4,
    SCENE_CONTROL_NEXT = 5,
    SCENE_CONTROL_PREVIOUS = 6,
    NUMBER_OF_SCENE_CONTROL_MODES = 7
};
extern const QString SCENE_CONTROL_MODE_NAMES[NUMBER_OF_SCENE_CONTROL_MODES];
extern const char *const SCENE_CONTROL_MODE_NAMES_CONTEXT; // "Scene NextGoPrevious Modes"
extern const QList<eSceneControlFormControlMode> SOFTKEY_SCENE_CONTROL_MODES;
extern const QList<eSceneControlFormControlMode> IP_CTLR_SURFACE_SCENE_CONTROL_MODES;
extern const QList<eSceneControlFormControlMode> IP_CTLR_STAGEBOX_SCENE_CONTROL_MODES;

enum ePAFLComboType : int
{
    PAFL_COMBO_SEL_MIX_PAFL = 0,
    PAFL_COMBO_MIX_PAFL = 1,
    PAFL_COMBO_SEL_PAFL = 2,
    NUMBER_OF_PAFL_COMBO_TYPES = 3
};
extern const QString PAFL_COMBO_TYPE_NAMES[NUMBER_OF_PAFL_COMBO_TYPES];
extern const char *const PAFL_COMBO_TYPE_NAMES_CONTEXT; // "SelMixPAFL Combo Modes"

extern const QList<eIPCtlrContinuousControllerFunction> IP_CTLR_FADER_FUNCTIONS;
extern const QList<eIPCtlrContinuousControllerFunction> IP_CTLR_ROTARY_FUNCTIONS;
extern const QList<eIPCtlrContinuousControllerFunction> IP_CTLR_ROTARY_SHIFT_FUNCTIONS;

extern const QList<eSoftFunction> IP_CTLR_SURFACE_STRIP_KEY_FUNCTIONS;
extern const QList<eSoftFunction> IP_CTLR_STAGEBOX_STRIP_KEY_FUNCTIONS;
extern const QList<eSoftFunction> IP_CTLR_SURFACE_SOFTKEY_FUNCTIONS;
extern const QList<eSoftFunction> IP_CTLR_STAGEBOX_SOFTKEY_FUNCTIONS;
extern const QList<eSoftFunction> IP_CTLR_SURFACE_GPI_FUNCTIONS;
extern const QList<eSoftFunction> IP_CTLR_STAGEBOX_GPI_FUNCTIONS;
extern const QList<eSoftFunction> IP_CTLR_SURFACE_GPO_FUNCTIONS;
extern const QList<eSoftFunction> IP_CTLR_STAGEBOX_GPO_FUNCTIONS;
