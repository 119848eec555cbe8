// What the processing pages' analyser tabs (the parametric EQ page's and the
// 12-band mix PEQ page's) say and do alike: why an analyser's controls are
// hidden, which analyser leads linked controls, the RMS decay that follows
// the attack's position, and letting a control go from the rotary. GUI
// thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>

class cChannel;
class cUserControl;

// Each page translates the texts in its own context and hands them over.
namespace AnalyserTabParts
{
// The reason an analyser's controls are hidden: `pattern` filled with the
// channel's type name and number; `noChannel` without one.
QString HiddenControlsText(const cChannel *channel, const QString &noChannel, const QString &pattern);
// `pattern` ("RTA %1 Master") filled with the leading analyser, counted from
// 1, while the analysers' controls are linked; else empty.
QString MasterText(bool linked, UBYTE master, const QString &pattern);
// The RMS decay for the RMS attack rotary's position (0 to 1): 256 to 2048.
int RMSDecayFor(float position);
// Asks the rotary to let go of a control it holds; nothing otherwise.
void Release(cUserControl *control);
} // namespace AnalyserTabParts
