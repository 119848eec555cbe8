// "Global Gain Tracking Manager": turns preamp gain tracking on or off for a
// range of input channels in one request (method 0x1000: strip type, first
// and last channel from 0, state), widened to whole stereo pairs. Each
// channel's parameter 0x1000 + n (n from 1) is linked to the tracking
// switch (0x1003) of "Digital Attenuator Input Channel n". Keeps no state.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <functional>

class cGlobalGainTrackingManager : public cNetObject
{
public:
    static const char *const OBJECT_NAME; // "Global Gain Tracking Manager"
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr UWORD NUMBER_OF_PARAMETERS = NUMBER_OF_INPUTS + 1;
    static constexpr UWORD M_SET_GAIN_TRACKING_STATE = 0x1000;
    static constexpr int REQUEST_LENGTH = 4;

    // `isPairStereo(pair)` answers from the current input stereo
    // configuration; it is asked on each request.
    explicit cGlobalGainTrackingManager(std::function<bool(int pair)> isPairStereo);
    ~cGlobalGainTrackingManager() override;
    cGlobalGainTrackingManager(const cGlobalGainTrackingManager &) = delete;
    cGlobalGainTrackingManager &operator=(const cGlobalGainTrackingManager &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;

    void SetGainTrackingState(UBYTE stripType, UBYTE first, UBYTE last, UBYTE state);
    // Informs every parameter from first to last with the state.
    void SendGainTrackingState(UWORD firstParameter, UWORD lastParameter, UBYTE state);

private:
    void CreateAssignments();

    std::function<bool(int)> mIsPairStereo;
};
