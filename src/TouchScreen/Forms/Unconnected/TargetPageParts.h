// What the two target pages (mix rack and surface) share: the found units
// of one find string, the list rows made of them, the host button and the
// name handed on.
#pragma once

#include "JTNet/QT/UnitAddressResolver.h"

#include <QByteArray>
#include <QHostAddress>
#include <QRect>
#include <QString>
#include <vector>

class cFormBase;
class cIPKeyboardForm;
class cQVTListboxWidget;
class cSwitchWidget;
class QWidget;

namespace TargetPageParts
{
// Any thread: the units the finder found with the find string, in its order.
std::vector<cUnitAddressResolver::sFoundUnit> FoundUnitsOf(const char *findString);
// Null when no unit of the find string has the name.
QHostAddress AddressByName(const char *findString, const QString &name);
QHostAddress AddressOf(const cUnitAddressResolver::sFoundUnit &unit);

// GUI thread: one row per unit, then the row selected (0 when negative).
void FillList(cQVTListboxWidget *list, const std::vector<cUnitAddressResolver::sFoundUnit> &units, int selected);
cQVTListboxWidget *MakeList(QWidget *parent, QRect rect);
// The button that shows the chosen host and opens the keypad.
cSwitchWidget *MakeHostButton(QWidget *parent, QRect rect);
// Apply (green) or Cancel (red), disabled.
cSwitchWidget *MakeActionButton(QWidget *parent, QRect rect, bool apply);
// The label in the local 8-bit encoding, cut to 16 bytes.
QByteArray HostNameOf(const cSwitchWidget *hostButton);
// Puts the keypad, holding the address, on the form's keyboard layer in
// the middle of the screen, ready for typing.
void ShowKeypad(cFormBase *form, cIPKeyboardForm *keypad, const QHostAddress &address);
} // namespace TargetPageParts
