// The calibration page's end of the surface's "Fader Calibration Manager":
// it sends the page's requests and passes the surface's confirmations on as
// signals. It keeps no state of its own.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QObject>

// The alignment points, top of the fader travel first.
enum eFaderCalibrationPoint : int
{
    FADER_CALIBRATION_PLUS_10_DB = 0,
    FADER_CALIBRATION_0_DB = 1,
    FADER_CALIBRATION_GEQ_LINE = 2,
    FADER_CALIBRATION_MINUS_30_DB = 3,
    FADER_CALIBRATION_MINUS_INF = 4
};
Q_DECLARE_METATYPE(eFaderCalibrationPoint)

class cFaderCalibrationClient : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Under the dispatch lock; `name` is the screen-prefixed client name.
    explicit cFaderCalibrationClient(const char *name);
    ~cFaderCalibrationClient() override;
    cFaderCalibrationClient(const cFaderCalibrationClient &) = delete;
    cFaderCalibrationClient &operator=(const cFaderCalibrationClient &) = delete;

    // GUI thread: queues the links to the surface's manager found so far.
    void CreateAssignments();

    // GUI thread; each takes the dispatch lock for its send.
    void EnterFaderCalibration();
    void CancelFaderCalibration();
    void ExitFaderCalibration();
    void Calibrate(eFaderCalibrationPoint point);
    void StartFaderPIDCalibration();
    void CheckFaderPIDCalibration();
    void ExitFaderPIDCalibration();

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    // Emitted on the dispatch thread: connect queued.
    void Calibrated(eFaderCalibrationPoint FaderCalibrationPoint);
    void PIDCalibrated();

private:
    void Send(UWORD parameter, int length, UBYTE value);
};
