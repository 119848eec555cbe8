// A pass-filter curve of an EQ graph (the base of the high-pass and the
// low-pass curve): its colour in small displays, whether it is shown,
// bypassed, and drawn as a filled area rather than an outline.
#pragma once

#include "QVTQtGUIComponents/CurveData.h"

#include <atomic>

class cPFBand : public cCurveData
{
public:
    cPFBand(cParametricWidgetBase *owner, bool filled);

    void SetSmallColour(const QColor &colour);
    QColor GetSmallColour() const { return mSmallColour; }
    // Any thread. A change marks the curve once it has buffers.
    void SetVisible(bool visible);
    bool IsVisible() const { return mVisible; }
    void SetBypass(bool bypass) { mBypass = bypass; }
    bool IsBypassed() const { return mBypass; }
    bool IsFilled() const { return mFilled; }

protected:
    // The response of every column from the prototype's value at jw.
    template <typename tResponse> void StoreResponse(const cPEQGraph *graph, tResponse response);

private:
    QColor mSmallColour;
    std::atomic<bool> mVisible{true};
    std::atomic<bool> mBypass{false};
    bool mFilled;
};
