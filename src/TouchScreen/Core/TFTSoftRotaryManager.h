// The relay between the six soft rotaries beside one touch screen (two
// rows of three, each with an RGB LED ring, and per row an "In" switch
// with its LED and a peak LED) and the screen's east strip controls. It
// links itself once to the surface's objects; the screen's controls link
// to its parameters, so a page change relinks only the screen side. It
// also carries the current soft-rotary page between the screen and the
// surface's soft rotaries control manager.
//
// GUI-thread callers never inform directly: their changes are posted as
// messages to the manager itself and passed on on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QObject>

#include <atomic>
#include <cstddef>
#include <string>

namespace TFTSoftRotaryManagerDetail
{
struct sRowNames;
} // namespace TFTSoftRotaryManagerDetail

class cTFTSoftRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int ROTARIES_PER_ROW = 3;

    // Under the dispatch lock. "TFT Processing Soft Rotary Manager Name" for
    // a processing screen, "TFT Settings Soft Rotary Manager Name"
    // otherwise; queues the links to the surface named by the prefix.
    explicit cTFTSoftRotaryManager(eTouchScreenType type, const std::string &surfacePrefix = std::string());
    ~cTFTSoftRotaryManager() override;

    static const char *NameForType(eTouchScreenType type);

    // Write the prefixed name of a surface object into `buffer` (of `size`
    // bytes). False, leaving the buffer alone, for a rotary index above 2,
    // an unknown screen type or a name that does not fit.
    bool FillRotaryPath(char *buffer, size_t size, bool upper, UBYTE index) const;
    bool FillRotaryLEDPath(char *buffer, size_t size, bool upper, UBYTE index) const;
    bool FillInSwitchPath(char *buffer, size_t size, bool upper) const;
    bool FillInSwitchLEDPath(char *buffer, size_t size, bool upper) const;
    bool FillPeakLEDPath(char *buffer, size_t size, bool upper) const;

    // Parameter numbers of the rows.
    static UWORD RotaryRangeParameter(bool upper, UBYTE index);
    static UWORD RotaryValueParameter(bool upper, UBYTE index);
    static UWORD RotaryDeltaParameter(bool upper, UBYTE index);
    static UWORD RotaryLEDParameter(bool upper, UBYTE index);
    static UWORD PeakLEDParameter(bool upper);
    static UWORD InSwitchParameter(bool upper);
    static UWORD InSwitchLEDParameter(bool upper);

    // Any thread.
    UBYTE GetCurrentPage() const { return mCurrentPage.load(); }
    UBYTE GetRotaryLEDColour(bool upper, UBYTE index) const;
    // Sends the colour to the rotary's LED when it differs from the stored one.
    void SetRotaryLEDColour(bool upper, UBYTE index, UBYTE colour);
    void SendRotaryLEDState(bool upper, UBYTE index);
    void TurnOffInSwitchLED(bool upper);
    void TurnOffPeakLED(bool upper);
    // Sends the page when it differs from the current page; the page is
    // stored when the message arrives.
    void SetCurrentPage(UBYTE page);

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

signals:
    void SoftRotaryPage(UBYTE Page);

private:
    void CreateAssignments();
    bool KnownType() const;
    bool FillPath(char *buffer, size_t size, const std::string &name) const;
    const TFTSoftRotaryManagerDetail::sRowNames &Row(bool upper) const;
    void PostByteToSelf(UWORD method, UBYTE value);

    eTouchScreenType mTouchScreenType;
    std::string mSurfacePrefix;
    // Page written on the dispatch thread, colours on the GUI thread; each
    // read by the other.
    std::atomic<UBYTE> mCurrentPage{0};
    std::atomic<UBYTE> mUpperColours[ROTARIES_PER_ROW];
    std::atomic<UBYTE> mLowerColours[ROTARIES_PER_ROW];
};
