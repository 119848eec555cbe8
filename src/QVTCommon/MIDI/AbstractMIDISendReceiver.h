// A MIDI port as a MIDI manager sees it: the bytes that came in since the
// last look, and a queue for the bytes to go out. The transport behind it
// (a socket, a serial line) runs on its own thread; both calls come from the
// message-dispatch thread and must be safe against it.
#pragma once

class cAbstractMIDISendReceiver
{
public:
    static constexpr unsigned short MAX_READ = 1024;

    virtual ~cAbstractMIDISendReceiver() = default;
    // Copies at most MAX_READ waiting bytes into `buffer` (which holds
    // MAX_READ) and removes them from the port; 0 when none wait.
    virtual unsigned short GetData(unsigned char *buffer) = 0;
    // Queues `length` bytes to go out; never blocks.
    virtual void SendData(const unsigned char *data, unsigned short length) = 0;
};
