// What the strips of the multi-channel overview share beyond their link
// records: their net objects' names, naming a driver the QML handed over,
// the widget they are in and its bank switcher's pan, the surface's name
// prefix, the rack's main mix mode, a type switch's value and the gang a
// channel is in, and the links of the EQ graphs.
#pragma once

#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripLinks.h"

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <string>
#include <vector>

class cChannel;
class cMultiChannelWidget;
class cPEQNetObject;

namespace MultiChannelStripSupport
{
// A strip's net object: prefix + function word + " " + the strip's position.
QString StripObjectName(const char *prefix, const char *word, int stripIndex);
// Names the driver's net object; switches tick so their value is polled.
void NameDriver(QObject *driver, const QString &name);
// A strip that lists members keeps the first position it is given: true
// when `index` is that first one (now held), false for -1, the same one or
// a later one (traced).
bool TakeFirstStripIndex(int &held, int index);
// Empty before the surface has been found.
std::string SurfacePrefix();
// Holds `widget` as the strip's widget, null for anything but a
// multi-channel widget; false when that is the one already held.
bool TakeWidget(QPointer<cMultiChannelWidget> &held, QObject *widget);
// The surface's bank switcher object of the widget's current bank and its
// parameter for the pan of the strip at `stripIndex`; false (traced) for a
// bank the widget should not be on.
bool BankSwitcherPan(const cMultiChannelWidget &widget, int stripIndex, std::string &object, UWORD &parameter);
// 0 before the rack has been found.
int MainMixMode();
// -1 for anything but a switch driver.
int IntegerValue(const QObject *driver);
// 1 to 16, 0 for none or without the ganging manager.
int GangNumber(const cChannel *channel);
// Whether a change of the main mix mode from `before` to `after` concerns
// 5.1 or LCR+ (the two modes a strip shows controls for).
bool ConcernsMode(int before, int after, int mode);
// Rereads the main mix mode into `held` and tells the owner's 5.1 and LCR+
// flags that concern the change.
template <typename tOwner>
void FollowMainMixMode(int &held, tOwner *owner, void (tOwner::*fivePointOneChanged)(),
                       void (tOwner::*lcrPlusChanged)())
{
    const int mode = MainMixMode();
    const int old = held;
    held = mode;
    if (ConcernsMode(old, mode, 5))
        emit(owner->*fivePointOneChanged)();
    if (ConcernsMode(old, mode, 6))
        emit(owner->*lcrPlusChanged)();
}
// The links that draw a channel's high- and low-pass filters as the two
// bands of a graph. What the filters have no parameter for (ranges, widths,
// gains, the low pass's type) is set on the graph at once instead.
std::vector<cMultiChannelStripLinks::sLink> FiltersGraphLinks(cChannel &channel, cPEQNetObject &graph);
// The links that draw a channel's parametric EQ on a graph, band for band
// as far as both have bands.
std::vector<cMultiChannelStripLinks::sLink> PEQGraphLinks(cChannel &channel, const cPEQNetObject &graph);
// The same for any parametric EQ intermediate of `bands` bands (an FX
// return's EQ is not the channel's own).
std::vector<cMultiChannelStripLinks::sLink> PEQGraphLinks(const char *eq, UBYTE bands, const cPEQNetObject &graph);
} // namespace MultiChannelStripSupport
