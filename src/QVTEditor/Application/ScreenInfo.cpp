/*
 * Answers from a replaceable override or, without one, from a fresh query of Qt. Results are
 * returned by value, so a caller's copy does not change when the override does.
 */
#include "QVTEditor/Application/ScreenInfo.h"

#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QScreen>
#include <QSysInfo>
#include <atomic>

namespace
{
std::atomic<const sScreenInfo *> gOverride{nullptr};
}

sScreenInfo cScreenInfo::Current()
{
    // Acquire pairs with the release in SetOverride, so the fields written before the pointer was
    // set are visible here.
    const sScreenInfo *info = gOverride.load(std::memory_order_acquire);
    return info != nullptr ? *info : Platform();
}

void cScreenInfo::SetOverride(const sScreenInfo *info)
{
    gOverride.store(info, std::memory_order_release);
}

sScreenInfo cScreenInfo::Platform()
{
    sScreenInfo info;
    // A plain QCoreApplication has no screens, so the fields then keep their zero defaults.
    QScreen *primary = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr
                           ? QGuiApplication::primaryScreen()
                           : nullptr;
    if (primary != nullptr)
    {
        info.mPrimaryScreenHeight = primary->geometry().height();
        info.mDefaultScreenGeometry = primary->geometry();
    }
    info.mOldMacOS = QSysInfo::productType() == QLatin1String("osx") &&
                     QOperatingSystemVersion::current().majorVersion() < 13;
    return info;
}
