// Applies a named switch style to a switch: momentary or latching, with the
// label fonts and colours that go with it.
#pragma once

class cSwitchWidget;
class QString;

// GUI thread; the project fonts must exist. A name that is neither a
// momentary nor a latching style is traced and leaves the switch alone.
void SetSwitchStyleAndFonts(cSwitchWidget *widget, const QString &styleName);
