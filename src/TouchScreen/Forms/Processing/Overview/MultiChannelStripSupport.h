// What the input and mix-output strips of the multi-channel overview share
// beyond their link records: naming a driver the QML handed over, the
// surface's name prefix, the rack's main mix mode, a type switch's value
// and the gang a channel is in.
#pragma once

#include <QString>

#include <string>

class QObject;
class cChannel;

namespace MultiChannelStripSupport
{
// Names the driver's net object; switches tick so their value is polled.
void NameDriver(QObject *driver, const QString &name);
// Empty before the surface has been found.
std::string SurfacePrefix();
// 0 before the rack has been found.
int MainMixMode();
// -1 for anything but a switch driver.
int IntegerValue(const QObject *driver);
// 1 to 16, 0 for none or without the ganging manager.
int GangNumber(const cChannel *channel);
// Whether a change of the main mix mode from `before` to `after` concerns
// 5.1 or LCR+ (the two modes a strip shows controls for).
bool ConcernsMode(int before, int after, int mode);
} // namespace MultiChannelStripSupport
