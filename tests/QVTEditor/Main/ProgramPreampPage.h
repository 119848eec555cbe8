// Input 1's preamp page in the running program, as the wireless receiver
// cases drive it: values as a peer writes them, the page opened by its
// bookmark, and the probe's view of the page's objects.
#pragma once

#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace ProgramFixture
{
namespace ProgramPreampPage
{
constexpr char PAGE_PATH[] = "Processing/Preamp";
constexpr char PAGE[] = "InputChannelPreampForm";

// The probe's path of `inner` within `outer`.
inline QByteArray In(const char *outer, const char *inner)
{
    return QByteArray(outer) + ">" + inner;
}

// A text as the wire carries it, with its NUL.
inline std::vector<UBYTE> Text(const char *value)
{
    return std::vector<UBYTE>(value, value + std::strlen(value) + 1);
}

// A u32, big-endian.
inline std::vector<UBYTE> Long(ULONG value)
{
    return {UBYTE(value >> 24), UBYTE(value >> 16), UBYTE(value >> 8), UBYTE(value)};
}

// One parameter's value, as a rack device tells its mirror.
struct sValue
{
    UWORD mParameter;
    std::vector<UBYTE> mValue;
};

// Writes `values` in order straight to the program's `mirror`, from `from`.
inline ::testing::AssertionResult SendValues(cNameFinder &finder, const std::string &mirror,
                                             const std::vector<sValue> &values, const cNetObject &from)
{
    using namespace ProgramPeerMessages;
    for (const sValue &value : values)
        if (::testing::AssertionResult sent = SendTo(finder, mirror, value.mParameter, value.mValue, from,
                                                     eLookUp::UNTIL_THERE);
            !sent)
            return sent;
    return ::testing::AssertionSuccess();
}

// Presses input 1's preamp bookmark, from `from`, and waits until the page
// shows.
inline ::testing::AssertionResult OpenInputPreamp(cNameFinder &finder, const cNetObject &from,
                                                  cProgramProbe &probe)
{
    return ProgramPeerMessages::ShowPage(finder, from, probe, PAGE_PATH, PAGE, INPUT_CHANNEL);
}

// Shown and enabled, as the probe finds the object.
inline std::pair<QByteArray, QByteArray> Found(cProgramProbe &probe, const QByteArray &object)
{
    const QList<QByteArray> answer = probe.Ask({"find", object});
    return {answer.value(0), answer.value(1)};
}
// The Shure receiver channel's widgets beside the preamp; a touch widget's
// object name loses its leading "m", the panel's own keeps it.
constexpr char SHURE_PANEL[] = "mExternalDevicePreampPanel";
constexpr char SHURE_POPUP[] = "ExternalDevicePreampPopupForm";

// The Shure panel's press opens its popup; it reads the channel's gain.
inline ::testing::AssertionResult OpenShurePopup(cProgramProbe &probe, int gain)
{
    if (!probe.WaitFor(SHURE_PANEL, "visible", "true", WaitLimits::ConditionMs()))
        return ::testing::AssertionFailure() << "no panel beside the preamp: " << probe.LastAnswer().constData();
    if (probe.Get(SHURE_POPUP, "visible") != "true")
        if (::testing::AssertionResult clicked = probe.Click(In(SHURE_PANEL, "PressArea")); !clicked)
            return clicked;
    if (!probe.WaitFor(SHURE_POPUP, "visible", "true", WaitLimits::ConditionMs()))
        return ::testing::AssertionFailure() << "the press opened no popup: " << probe.LastAnswer().constData();
    const QByteArray gainText = QByteArray::number(gain) + " dB";
    return probe.WaitFor(In(SHURE_POPUP, "ChannelGain"), "Text", gainText, WaitLimits::ConditionMs());
}
} // namespace ProgramPreampPage
} // namespace ProgramFixture
