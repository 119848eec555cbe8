// Console boards for tests: the program itself opens none. A simulated
// board records every record written to it, in order, answers reads from a
// script, reports a version text and holds its pin states. A board set up
// as failing makes its link report the device as missing.
//
//     cSimulatedBoards boards;                 // installs the board opener
//     boards.Add("/dev/jt_processing", "Version 3.7");
//     boards.Fail("/dev/jt_motor_left");
//     ... create the links ...
//     boards.Get("/dev/jt_processing")->Records();
//
// Devices neither added nor failed have no board, as in the program.
#pragma once

#include "QVTCommon/USBManager.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class cSimulatedBoard : public cBoardStream
{
public:
    explicit cSimulatedBoard(std::string version) : mVersion(std::move(version)) {}

    int Write(const UBYTE *data, int length) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mRecords.emplace_back(data, data + length);
        return length;
    }
    int Read(UBYTE *data, int length) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        int read = 0;
        while (read < length && !mScript.empty())
        {
            data[read++] = mScript.front();
            mScript.pop_front();
        }
        return read;
    }
    bool Flush() override { return true; }
    bool GetPinState(UBYTE pin) const override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mHighPins.count(pin) != 0;
    }
    const char *GetVersion() const override { return mVersion.c_str(); }

    // The bytes later reads answer with, after those already queued.
    void Answer(const std::vector<UBYTE> &bytes)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mScript.insert(mScript.end(), bytes.begin(), bytes.end());
    }
    void SetPin(UBYTE pin, bool high)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (high)
            mHighPins.insert(pin);
        else
            mHighPins.erase(pin);
    }
    std::vector<std::vector<UBYTE>> Records() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mRecords;
    }

private:
    mutable std::mutex mMutex;
    std::string mVersion;
    std::vector<std::vector<UBYTE>> mRecords;
    std::deque<UBYTE> mScript;
    std::set<UBYTE> mHighPins;
};

class cSimulatedBoards
{
public:
    cSimulatedBoards()
    {
        cUSBManager::SetBoardOpener([this](const char *device, bool &missing) -> tBoardStreamPtr {
            std::lock_guard<std::mutex> lock(mMutex);
            missing = mFailing.count(device) != 0;
            const auto found = mBoards.find(device);
            return found != mBoards.end() ? found->second : nullptr;
        });
    }
    ~cSimulatedBoards() { cUSBManager::SetBoardOpener({}); }
    cSimulatedBoards(const cSimulatedBoards &) = delete;
    cSimulatedBoards &operator=(const cSimulatedBoards &) = delete;

    std::shared_ptr<cSimulatedBoard> Add(const std::string &device, const std::string &version)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        auto board = std::make_shared<cSimulatedBoard>(version);
        mBoards[device] = board;
        return board;
    }
    void Fail(const std::string &device)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mFailing.insert(device);
    }
    std::shared_ptr<cSimulatedBoard> Get(const std::string &device) const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        const auto found = mBoards.find(device);
        return found != mBoards.end() ? found->second : nullptr;
    }

private:
    mutable std::mutex mMutex;
    std::map<std::string, std::shared_ptr<cSimulatedBoard>> mBoards;
    std::set<std::string> mFailing;
};
