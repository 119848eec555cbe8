// What a peer sends as a soft setting is built whatever its bytes say: a
// function no factory knows comes back as an unused setting that keeps the
// function, and a strip key keeps any type. An object that stores settings
// asks Accept first, so that nothing is kept that fails at every boot
// where the setting is shown or assigned.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cSoftSetting;

namespace SoftSettingCheck
{
// The strip types a soft setting's key may name: none, and those the
// assignment helpers address (every type there is up to IEMs, but 9).
bool IsStripType(SLONG type);

// A strip type as above, with a number no configuration goes beyond.
bool IsStripKey(const sChannelStripKey &key);

// True for what a factory makes of a function it does not know: an unused
// setting that keeps the function. How long such a record was is not known,
// so nothing after it in the same payload can be read.
bool IsUnknownFunction(const cSoftSetting &setting);

// True when the setting's function is one its factory built, every strip key
// it holds is a strip key as above and every other field is one its key can
// act on (a PAFL bus, talkback group, FX unit, scene, mode, layer, input or
// DCA that there is, an LED colour); otherwise one trace naming the object,
// what was refused and the value, and false: the caller stores nothing.
bool Accept(const cSoftSetting &setting, const char *object);
} // namespace SoftSettingCheck
