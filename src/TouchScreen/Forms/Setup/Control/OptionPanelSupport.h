// What the soft-key option panels share: a value edit of 80 by 40 under its
// label, a radio switch, and the names of their drivers. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QRect>
#include <QString>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSwitchWidget;
class cValueWidget;
class QWidget;

namespace OptionPanelSupport
{
// "<screen prefix> <prefix><suffix>", cut to a net object's 63 characters.
sNetObjectName DriverName(const cControlData &controlData, const QString &prefix, const char *suffix);

// A value edit in a labelled component at `geometry`, the label above it.
cValueWidget *MakeLabelledEdit(const cControlData &controlData, const QString &label, const QRect &geometry,
                               const char *componentName, cValueWidgetBase::eDisplayStyle style, QWidget *parent,
                               cLabeledComponent **component);

// A "LATCHING_GREY_GREEN" switch with one caption.
cSwitchWidget *MakeSwitch(const QString &caption, const QRect &geometry, const char *name, QWidget *parent);

// Opens the selector's list over the form, in the touch screen's list fonts.
void InitDropDown(cListSelectionWidget *list, cFormBase *form);
// A list driver of the selector, owned by `owner`; kind 0 switch, 1 delta.
cListboxControlDriverWrapper *MakeListDriver(const cControlData &controlData, cListSelectionWidget *list,
                                             const QString &prefix, const char *suffix, int kind, QObject *owner);
// The 500 scene rows, 0-based scenes shown 1 to 500, dimmed outside the
// allowed scenes when asked.
void AddSceneRows(cListSelectionWidget *list, QObject *owner, bool dimWhenNotAllowed);

// The touch screen's label style (a plain style before its fonts exist).
sFontStyle LabelStyle();

// A text of the common user-interface context.
QString CommonTr(const char *text);
} // namespace OptionPanelSupport
