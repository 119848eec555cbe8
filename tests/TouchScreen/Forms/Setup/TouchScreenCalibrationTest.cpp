// The touch-screen calibration runner with its command runner fed the
// console's three device listings and the tester's results: the hidraw
// devices found, the listings that fail, the names that must never reach
// the shell, and the worker's one result, queued to its receiver.
#include "TouchScreen/Forms/Setup/TouchScreenCalibration.h"

#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <map>
#include <string>
#include <vector>

namespace TouchScreenCalibrationTestDetail
{
using C = cTouchScreenCalibration;
// The part shared by the event3 and hidraw0 links. It ties the two together: ts_0 points to
// event3, event3 lies under this device, and so does hidraw0.
const std::string DEVICE = "../../devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.0/0003:0EEF:0001.0001";
const std::string TOUCH = "lrwxrwxrwx 1 root root 6 Jan  1 00:00 /dev/input/ts_0 -> event3\n";
// event1 belongs to another device and must not be picked. The carriage return here, and the form
// feed and blank line in the hidraw listing, check that the parser copes with more than plain
// newlines.
const std::string INPUT = "lrwxrwxrwx 1 root root 0 Jan  1 00:00 event1 -> ../../devices/platform/pcspkr/input/input1/event1\n"
                          "lrwxrwxrwx 1 root root 0 Jan  1 00:00 event3 -> " + DEVICE + "/input/input5/event3\r\n";
const std::string HIDRAW = "total 0\f"
                           "lrwxrwxrwx 1 root root 0 Jan  1 00:00 hidraw0 -> " + DEVICE + "/hidraw/hidraw0\n\n";

// The listings by command; a command without one fails.
class cListings
{
public:
    explicit cListings(std::map<std::string, std::string> listings) : mListings(std::move(listings))
    {
        // The runner keeps a pointer to this object, so the object must outlive every calibration
        // and worker that runs commands through it. The destructor takes the runner out again.
        C::SetCommandRunner([this](const std::string &command, std::string *output) {
            // Workers call the runner on their own thread while the test may read the record
            // through Run(), so both sides lock.
            QMutexLocker lock(&mMutex);
            // Recorded before the lookup, so commands that fail show up in Run() too.
            mRun.push_back(command);
            const auto found = mListings.find(command);
            if (found == mListings.end())
                return false;
            // A caller interested in success alone may pass no output.
            if (output != nullptr)
                *output = found->second;
            return true;
        });
    }
    ~cListings() { C::SetCommandRunner(nullptr); }
    std::vector<std::string> Run()
    {
        QMutexLocker lock(&mMutex);
        return mRun;
    }

private:
    QMutex mMutex;
    std::map<std::string, std::string> mListings;
    std::vector<std::string> mRun;
};

struct sDetectCase
{
    const char *mName;
    std::map<std::string, std::string> mListings;
    QStringList mTokens;
    // Says that all three listings could be read, not that a device was found: several cases
    // expect true with no tokens.
    bool mDetected;
};

// Builds the key with the worker's own function, so the fake runner matches the command to the
// letter. The literal text is pinned once in the worker test.
std::string Tester(const char *token)
{
    return cTouchScreenCalibrationWorkerThread::TesterCommand(QString::fromLatin1(token),
                                                              C::GetWorkingDirectory(C::TASK_TEST))
        .toStdString();
}


TEST(TouchScreenCalibrationTest, TheListingsGiveTheHidrawDevicesBehindTheTouchScreens)
{
    // The link lies under the right device, so the name alone is the reason to drop it.
    const std::string hostile = "lrwxrwxrwx 1 root root 0 Jan  1 00:00 x -> " + DEVICE + "/hidraw/hidraw0;reboot\n";
    const sDetectCase cases[] = {
        {"all three", {{C::TOUCH_SCREEN_LISTING, TOUCH}, {C::INPUT_LISTING, INPUT}, {C::HIDRAW_LISTING, HIDRAW}},
         {"hidraw0"}, true},
        {"no touch screen node", {{C::INPUT_LISTING, INPUT}, {C::HIDRAW_LISTING, HIDRAW}}, {}, false},
        {"no hidraw listing", {{C::TOUCH_SCREEN_LISTING, TOUCH}, {C::INPUT_LISTING, INPUT}}, {}, false},
        {"no hidraw entry", {{C::TOUCH_SCREEN_LISTING, TOUCH}, {C::INPUT_LISTING, INPUT}, {C::HIDRAW_LISTING, "total 0\n"}},
         {}, true},
        {"input without an input path",
         {{C::TOUCH_SCREEN_LISTING, TOUCH},
          {C::INPUT_LISTING, "lrwxrwxrwx 1 root root 0 Jan  1 00:00 event3 -> ../../virtual/event3\n"},
          {C::HIDRAW_LISTING, HIDRAW}},
         {}, true},
        {"a name with shell characters",
         {{C::TOUCH_SCREEN_LISTING, TOUCH}, {C::INPUT_LISTING, INPUT}, {C::HIDRAW_LISTING, hostile}}, {}, true},
    };
    for (const sDetectCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Declared before the calibration and so destroyed after it, which keeps the runner in
        // place for the calibration's whole life.
        cListings listings(c.mListings);
        C calibration(nullptr);
        calibration.DetectHidraw();
        EXPECT_EQ(calibration.GetHidrawTokens(), c.mTokens);
        EXPECT_EQ(calibration.IsDetected(), c.mDetected);
        // A second detection starts afresh.
        calibration.DetectHidraw();
        EXPECT_EQ(calibration.GetHidrawTokens(), c.mTokens);
    }
    // With no listings the first command already fails, and the record must hold that one command
    // and no more.
    cListings failing({});
    C calibration(nullptr);
    calibration.DetectHidraw();
    EXPECT_EQ(failing.Run(), std::vector<std::string>{C::TOUCH_SCREEN_LISTING}) << "stops at the first failure";
}

TEST(TouchScreenCalibrationTest, TheWorkerRunsTheTesterOnEveryDeviceAndReportsOneResultQueued)
{
    EXPECT_EQ(C::GetWorkingDirectory(C::TASK_CALIBRATE), QStringLiteral("/home/qvt/bin/CalibrateTouchScreen"));
    // Written out in full because the cases below build their expectations with the same function
    // and would follow a changed command without failing.
    EXPECT_EQ(Tester("hidraw1"), "cd /home/qvt/bin/TestTouchScreen; sudo /home/qvt/bin/eSensorTester_x32 -p "
                                 "/dev/hidraw1 -i /home/qvt/bin/TestTouchScreen/SensorTestDefault.ini");
    const struct
    {
        QStringList mTokens;
        std::map<std::string, std::string> mPassing;
        std::vector<std::string> mRun;
        // 0 when every device passed, which includes an empty list, and -1 as soon as one did not.
        // A failure does not end the run: hidraw1 fails in the second case and hidraw2 is still
        // tested. The name with shell characters gives -1 without a command being run for it.
        int mResult;
    } cases[] = {
        {{}, {}, {}, 0},
        {{"hidraw0", "hidraw1", "hidraw2"},
         {{Tester("hidraw0"), ""}, {Tester("hidraw2"), ""}},
         {Tester("hidraw0"), Tester("hidraw1"), Tester("hidraw2")},
         -1},
        {{"hidraw0", "hidraw1"}, {{Tester("hidraw0"), ""}, {Tester("hidraw1"), ""}}, {Tester("hidraw0"), Tester("hidraw1")}, 0},
        {{"hidraw0", "x; rm -rf /"}, {{Tester("hidraw0"), ""}}, {Tester("hidraw0")}, -1},
    };
    for (const auto &c : cases)
    {
        cListings listings(c.mPassing);
        QObject receiver;
        std::atomic<bool> onReceiverThread{false};
        QList<int> results;
        auto *worker = new cTouchScreenCalibrationWorkerThread(nullptr, C::GetWorkingDirectory(C::TASK_TEST), c.mTokens);
        // With the receiver as context, a signal emitted on the worker's thread is queued to the
        // receiver's thread, which is what the flag checks.
        QObject::connect(worker, &cTouchScreenCalibrationWorkerThread::TouchscreenCalibrationFinished, &receiver,
                         [&](int result) {
                             onReceiverThread = QThread::currentThread() == receiver.thread();
                             results << result;
                         });
        worker->start();
        QElapsedTimer waited;
        waited.start();
        // The queued result arrives only while this thread handles events. The time limit keeps a
        // lost result from hanging the test.
        while (results.isEmpty() && waited.elapsed() < WaitLimits::ConditionMs())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The result can arrive before the thread's run has returned, and deleting a QThread that
        // is still running aborts the program.
        worker->wait();
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results.front(), c.mResult);
        EXPECT_TRUE(onReceiverThread);
        EXPECT_EQ(listings.Run(), c.mRun);
        delete worker;
    }
    // A worker in a folder of no task runs nothing.
    cListings listings({});
    cTouchScreenCalibrationWorkerThread stray(nullptr, QStringLiteral("/tmp"), {"hidraw0"});
    QSignalSpy finished(&stray, &cTouchScreenCalibrationWorkerThread::TouchscreenCalibrationFinished);
    stray.start();
    // The spy records on the emitting thread without an event loop, so waiting for the thread is
    // enough before its count is read.
    stray.wait();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.front().front().toInt(), -1);
    EXPECT_TRUE(listings.Run().empty());
}

TEST(TouchScreenCalibrationTest, TheRunRequestDoesNothingHereAndTheOwnerWaitsForItsWorker)
{
    // Starts with no permits, so the command blocks until the test releases it or 30 seconds pass.
    QSemaphore release;
    std::atomic<int> runs{0};
    C::SetCommandRunner([&](const std::string &, std::string *) {
        ++runs;
        return release.tryAcquire(1, 30000);
    });
    {
        auto *calibration = new C(nullptr);
        QSignalSpy finished(calibration, &C::TouchscreenCalibrationFinished);
        calibration->RunTouchScreenCalibration(C::TASK_TEST);
        QCoreApplication::processEvents();
        EXPECT_EQ(finished.count(), 0);
        // The request neither ran a command nor reported a result, so the single run counted at
        // the end belongs to the worker made below.
        EXPECT_EQ(runs.load(), 0);
        auto *worker = new cTouchScreenCalibrationWorkerThread(calibration, C::GetWorkingDirectory(C::TASK_TEST),
                                                               {"hidraw0"});
        worker->start();
        // Released before the delete, which would otherwise sit waiting for the blocked command.
        // The worker may not even have reached the command yet, so the destructor still has to
        // wait for it.
        release.release();
        delete calibration; // waits, then takes the finished worker with it
    }
    EXPECT_EQ(runs.load(), 1);
    // The runner refers to the local semaphore and counter and has to be removed before they go
    // out of scope.
    C::SetCommandRunner(nullptr);
}
} // namespace TouchScreenCalibrationTestDetail
