// Applies a named switch style to a switch: momentary or latching, with the
// label fonts and colours that go with it.
#pragma once

class cSwitchWidget;
class QString;

// GUI thread; the project fonts must exist. A name that is neither a
// momentary nor a latching style is traced and leaves the switch alone.
void SetSwitchStyleAndFonts(cSwitchWidget *widget, const QString &styleName);

// Whether `label` fits on one line of a switch `width` pixels wide in the
// label font these styles give (with a little room at either side).
bool SwitchLabelFits(const QString &label, int width);
