// Runs fake receivers for trying the program by hand:
//   KalixFakeShureReceivers 127.0.0.2:4270 127.0.0.3:4271
// then start the program with KV_LOOPBACK_ONLY=1 and
// KV_ACN_SLP_TARGETS=127.0.0.2:4270,127.0.0.3:4271. Ends on end of input.
#include "Support/ShureReceiverFake/FakeShureReceiver.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

// Turns each command-line argument into one receiver with its own identity and keeps them all in a
// vector while the main thread blocks on standard input. A malformed argument or a receiver that
// fails to start ends the run early, and every return destroys the receivers created so far.
int main(int argc, char **argv)
{
    std::vector<std::unique_ptr<cFakeShureReceiver>> fakes;
    for (int i = 1; i < argc; ++i) {
        const std::string target = argv[i];
        const size_t colon = target.rfind(':');
        if (colon == std::string::npos) {
            std::fprintf(stderr, "usage: %s 127.0.0.x:port ...\n", argv[0]);
            return 2;
        }
        sFakeReceiverSetup setup;
        setup.mAddress = target.substr(0, colon);
        setup.mSlpPort = uint16_t(std::stoi(target.substr(colon + 1)));
        // The argument's index fills bytes 3 and 15, so receivers in one run differ up to 255
        // arguments.
        setup.mCid = {0xA0, 0x00, 0x00, uint8_t(i), 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0xB0, uint8_t(i)};
        // A device class of the receivers' table.
        setup.mDcid = {0xCD, 0x28, 0x2D, 0x40, 0xE1, 0x39, 0x11, 0xDF, 0x84, 0x81, 0x00, 0x15, 0xC5, 0xF3, 0xF6, 0x12};
        setup.mUacn = "Fake " + std::to_string(i);
        fakes.push_back(std::make_unique<cFakeShureReceiver>(setup));
        if (!fakes.back()->Started()) {
            std::fprintf(stderr, "cannot listen on %s\n", target.c_str());
            return 1;
        }
        // Asks the receiver for its ports, since port 0 in the argument lets the system choose.
        std::printf("fake receiver %d on %s:%u, SDT port %u\n", i, setup.mAddress.c_str(), fakes.back()->SlpPort(),
                    fakes.back()->SdtPort());
    }
    // Piped output is usually block-buffered, so without this the ports could stay unseen during
    // the wait below.
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
