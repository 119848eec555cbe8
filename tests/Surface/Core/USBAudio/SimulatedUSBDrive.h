// A USB drive and the player board that serves it, for tests of the USB
// audio driver: it holds a play folder and a record folder of names with
// attributes, lengths and rates, and can be removed, be full, be
// incompatible or fail a format. Each Serve takes the driver's pending
// command, if any, acts on it and answers with the record the board would
// send (a name record for a name read, else a status record), encoded as
// bytes and decoded again before it is fed to the driver. A command's
// status is reported once, in the record that answers it.
#pragma once

#include "Surface/Core/USBAudio/SurfaceUSBAudioDriver.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

class cSimulatedUSBDrive
{
public:
    struct sFile
    {
        std::string mShortName; // up to 13 bytes as listed, "NAME    WAV"
        std::string mLongName;
        UBYTE mAttribute = 0x20;
        ULONG mLength = 480000;
        ULONG mRate = 48000;
    };

    // An 8.3 name as the folder lists it: name padded to 8, extension, no dot.
    static std::string ShortName(const std::string &name, const std::string &extension = "WAV")
    {
        std::string padded = name.substr(0, 8);
        padded.resize(8, ' ');
        return padded + extension.substr(0, 3);
    }
    static sFile File(const std::string &name, const std::string &extension = "WAV", UBYTE attribute = 0x20)
    {
        sFile file;
        file.mShortName = ShortName(name, extension);
        file.mLongName = name + "." + extension;
        file.mAttribute = attribute;
        return file;
    }

    std::vector<sFile> mPlay;
    std::vector<sFile> mRecord;
    UBYTE mDrive = 0; // 0 none, 1 incompatible, 2 present
    UBYTE mFileSystem = 2;
    bool mFull = false;
    bool mFormatFails = false;
    int mFormatSteps = 0; // records with "formatting" set before a format finishes
    ULONG mFormatTotal = 0;
    UBYTE mFolder = 0;
    bool mTrackActive = false;
    bool mRecording = false;
    ULONG mPosition = 0;
    std::string mLoaded;
    std::vector<int> mTaken;            // every command taken, in order
    std::set<int> mPlayIndexesRead;     // name reads of the play folder

    void Insert() { mDrive = 2; }
    void Remove() { mDrive = 0; }
    void EndTrack() { mTrackActive = false; }

    // One transfer of the board link.
    void Serve(cSurfaceUSBAudioDriver &driver)
    {
        UBYTE command = 0;
        UBYTE argument[cSurfaceUSBAudioDriver::ARGUMENT_BYTES] = {};
        if (!driver.TakePendingCommand(command, argument))
        {
            Status(driver, USB_AUDIO_CMD_NONE, 0);
            return;
        }
        mTaken.push_back(command);
        const UWORD index = UWORD(argument[0] << 8 | argument[1]);
        switch (command)
        {
        case USB_AUDIO_CMD_REC_READ_NAME: Name(driver, mRecord, index, false); return;
        case USB_AUDIO_CMD_PLAY_READ_NAME:
            mPlayIndexesRead.insert(index);
            Name(driver, mFolder == 0 ? mPlay : mRecord, index, true);
            return;
        case USB_AUDIO_CMD_FORMAT:
            mFormatting = mFormatSteps;
            if (mFormatting == 0)
                FinishFormat(driver);
            else
                Status(driver, USB_AUDIO_CMD_FORMAT, 1);
            return;
        case USB_AUDIO_CMD_ARM_RECORDING:
            mArmed = std::string(reinterpret_cast<const char *>(argument),
                                 strnlen(reinterpret_cast<const char *>(argument), sizeof argument));
            Status(driver, command, mFull ? 3 : 4);
            return;
        case USB_AUDIO_CMD_START_RECORDING: mRecording = true; Status(driver, command, 4); return;
        case USB_AUDIO_CMD_STOP_RECORDING: StopRecording(); Status(driver, command, 4); return;
        case USB_AUDIO_CMD_CHANGE_FOLDER: mFolder = argument[0]; Status(driver, command, 4); return;
        case USB_AUDIO_CMD_SET_FILE:
        {
            const std::string name(reinterpret_cast<const char *>(argument),
                                   strnlen(reinterpret_cast<const char *>(argument), sizeof argument));
            bool found = false;
            for (const sFile &file : mFolder == 0 ? mPlay : mRecord)
                found = found || file.mShortName == name;
            if (found)
            {
                mLoaded = name;
                mPosition = 0;
            }
            Status(driver, command, found ? 4 : 3);
            return;
        }
        case USB_AUDIO_CMD_PLAY: mTrackActive = true; Status(driver, command, 4); return;
        case USB_AUDIO_CMD_STOP_PLAYBACK: mTrackActive = false; Status(driver, command, 4); return;
        case USB_AUDIO_CMD_PAUSE: Status(driver, command, 4); return;
        case USB_AUDIO_CMD_SEEK: memcpy(&mPosition, argument, sizeof mPosition); Status(driver, command, 4); return;
        default: Status(driver, command, 3); return;
        }
    }

private:
    void StopRecording()
    {
        if (!mRecording)
            return;
        mRecording = false;
        mRecord.push_back(File(mArmed.substr(0, 8)));
    }

    void FinishFormat(cSurfaceUSBAudioDriver &driver)
    {
        if (!mFormatFails)
        {
            mPlay.clear();
            mRecord.clear();
        }
        Status(driver, USB_AUDIO_CMD_FORMAT, mFormatFails ? 3 : 4);
    }

    static void Put32(std::vector<UBYTE> &bytes, int offset, ULONG value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[size_t(offset + i)] = UBYTE(value >> (8 * i));
    }

    void Status(cSurfaceUSBAudioDriver &driver, UBYTE command, UBYTE status)
    {
        if (mFormatting > 0 && command == USB_AUDIO_CMD_NONE)
        {
            if (--mFormatting == 0)
            {
                FinishFormat(driver);
                return;
            }
        }
        std::vector<UBYTE> bytes(sUSBAudioStatusReply::LENGTH, 0);
        Put32(bytes, 0,
              mFormatSteps == 0 ? mFormatTotal : ULONG(mFormatSteps - mFormatting) * mFormatTotal / ULONG(mFormatSteps));
        Put32(bytes, 4, mFormatTotal);
        Put32(bytes, 8, mPosition);
        for (const sFile &file : mFolder == 0 ? mPlay : mRecord)
            if (file.mShortName == mLoaded)
            {
                Put32(bytes, 12, file.mLength);
                Put32(bytes, 16, file.mRate);
            }
        Put32(bytes, 24, 1000000);
        bytes[28] = 24;
        bytes[32] = mFolder;
        bytes[33] = mFormatting > 0 ? 1 : 0;
        bytes[34] = mTrackActive ? 1 : 0;
        bytes[35] = mRecording ? 1 : 0;
        bytes[36] = mFull ? 1 : 0;
        bytes[37] = mDrive;
        bytes[38] = mFileSystem;
        bytes[41] = command;
        bytes[42] = status;
        sUSBAudioStatusReply reply;
        if (DecodeUSBAudioStatusReply(bytes, reply))
            driver.USBAudioFSM(&reply);
    }

    void Name(cSurfaceUSBAudioDriver &driver, const std::vector<sFile> &folder, UWORD index, bool playback)
    {
        std::vector<UBYTE> bytes(sUSBAudioRecNameReply::LENGTH, 0);
        if (index >= folder.size())
            bytes[4] = sUSBAudioRecNameReply::END_OF_FOLDER;
        else
        {
            const sFile &file = folder[index];
            bytes[4] = file.mAttribute;
            memcpy(bytes.data() + 5, file.mShortName.data(),
                   std::min(file.mShortName.size(), size_t(USB_AUDIO_SHORT_NAME_BYTES)));
            if (playback)
            {
                bytes.insert(bytes.end(), file.mLongName.begin(), file.mLongName.end());
                bytes.push_back(0);
            }
        }
        if (playback)
        {
            sUSBAudioPlaybackNameReply reply;
            if (DecodeUSBAudioPlaybackNameReply(bytes, reply))
                driver.PlaybackFileNameReceived(&reply);
        }
        else
        {
            sUSBAudioRecNameReply reply;
            if (DecodeUSBAudioRecNameReply(bytes, reply))
                driver.RecFileNameReceived(&reply);
        }
    }

    int mFormatting = 0;
    std::string mArmed;
};
