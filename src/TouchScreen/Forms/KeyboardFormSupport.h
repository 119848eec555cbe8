// What the three on-screen keyboards (text, hexadecimal, IP address) share:
// their action buttons, their editors' style sheet and the way their
// editors take touches. GUI thread.
#pragma once

#include "Constants/PopupButtons.h"

#include <QList>
#include <QString>

class cKeyboardKey;
class cSwitchWidget;
class QBoxLayout;
class QSignalMapper;
class QEvent;
class QObject;
class QWidget;

namespace KeyboardFormSupport
{
// How many action buttons a keyboard shows at most.
constexpr int MAX_ACTION_BUTTONS = 3;

// Makes up to three buttons from `buttons`, stopping at the first entry
// equal to BUTTON_NONE (a null array gives none): styled by its style,
// labelled with its caption translated in "Button Labels", named
// "<caption> Button <index>", `height` pixels high and its own width wide,
// added to `layout` right-aligned. Each button's Released() goes to the
// receiver's ReportPositiveAction, ReportNegativeAction, ReportNoAction or
// ReportCustomAction slot by its result; another result leaves it
// unconnected.
QList<cSwitchWidget *> CreateActionButtons(const sButtonDetail *buttons, int height, QWidget *receiver,
                                           QBoxLayout *layout);

// A signal mapper, child of `parent`, that maps each key's Pressed() to the
// key's index in `keys`.
QSignalMapper *MapKeys(const QList<cKeyboardKey *> &keys, QObject *parent);

// The editors' look: a black border of 2, corner radius 10 and inner
// margin 8 (times `scaling`), a grey-white vertical gradient, black text
// and a dark grey selection; for the multi-line editor (a plain text edit)
// the selected text is white.
QString EditorStyleSheet(double scaling, bool plainTextEdit = false);

// A touch begin, update or end on an editor: posts the matching mouse event
// to it and answers true (the touch is consumed); anything else false.
bool ForwardTouchAsMouse(QObject *watched, QEvent *event);
} // namespace KeyboardFormSupport
