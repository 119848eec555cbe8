// The simulated surface in the running program, as a peer on loopback meets
// it: it answers discovery and connects, its objects of both stages and the
// touch screen's are there by name with their fresh statuses, its strips
// follow the rack's mixer configuration, and its keys, LEDs, meters and the
// main window's panel keys exist.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ProgramFixture
{

// The simulated surface answers the surface discovery: the offline program
// reaches the connected state, which a peer hears from "Surface
// Identification" itself, and the surface's objects of both stages are
// there by name. The surface keeps its store and its rack files under the
// home.
TEST_F(KalixVantorProgram, TheSimulatedSurfaceAnswersDiscoveryAndThePeerFindsItsObjects)
{
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state)) << "the surface never reported the connected state";
        const char *const names[] = {"Surface Identification",
                                     "Surface Strond Status Manager",
                                     "Surface PortB Strond Status Manager, 1",
                                     "Surface Stagebox Strond Status Manager",
                                     "Surface Port B Plus Socket Type, 05",
                                     "Surface Option Card Discovery",
                                     "Surface Strond NetObject",
                                     "Surface Port B Plus Strond Option Card, 2",
                                     "Surface Scene Manager",
                                     "Surface Scene Safe Manager",
                                     "Surface Role Scene Safe Manager 5",
                                     "Surface MIDI Manager",
                                     "Home Key Manager",
                                     "External Screen Settings",
                                     "Surface Role Manager",
                                     "Surface IO Custom Name Manager",
                                     "Surface User Identification",
                                     "Bank Switcher Manager",
                                     "Surace Zero dB Input",
                                     "Control Surface Channel Selector Lite",
                                     "MCA Activation Manager",
                                     "Surface Scene Select",
                                     "Scene Manager Intermediate",
                                     "RirizOdu Scene Manager Intermediate Data",
                                     "Surface Scene Manager Intermediate Data",
                                     "Fader Calibration Manager",
                                     "Diagnostic Mode Manager",
                                     "Surface Channel Colours",
                                     "Surface Strip, Input Channel 128",
                                     "Surface Strip, FX Return Channel 16",
                                     "Surface Strip, Mix Channel Mono Aux 10",
                                     "Surface Strip, Mix Channel Main 01",
                                     "Surface Strip, DCA Group 24",
                                     "Surface Strip, MIDI 32",
                                     "Surface Strip, Unused Channel",
                                     "Control Surface Talk Switch",
                                     "Preferences Manager",
                                     "South Processing Config Manager",
                                     "Surface IP Ctlr Manager Holder",
                                     "Copy Paste Reset Manager",
                                     "Copy Paste Reset Switch Interpreter",
                                     "Mix Assignments Copy Paste Reset Manager",
                                     "Channel Left Bank Switcher"};
        for (const char *name : names)
            EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        // The connected surface's show file manager, its restorers and the
        // show-recall activation manager it asks before a recall.
        for (const char *name :
             {"Show File Manager", "Show Recall Activation Manager", "Audio Clock Source Archiver Restorer",
              " External Device Manager Archiver Restorer", "Bank Switcher Manager Archiver Restorer"})
            EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        // The scene safes restorers of shows and the scene import manager.
        for (const char *name : {"Scene Import Manager", "RirizOdu Scene Safe Archiver Restorer",
                                 "RirizOdu Role Scene Safe Archiver Restorer 5", "Surface Scene Safe Archiver Restorer",
                                 "Surface Role Scene Safe Archiver Restorer 1"})
            EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        // Its mirrors of settings that linked objects hold.
        for (const char *name :
             {"AMM PAFL Source Point Archiver Restorer", "East Page Archiver Restorer", "MCA Settings Archiver Restorer",
              "PreAmp Option Archiver Restorer", "Processing Ordering Archiver Restorer",
              "Virtual Sound Check Archiver Restorer Name", "Gain Tracking Archiver Restorer",
              "PAFL Settings Archiver Restorer", "Talkback Archiver Restorer", "Follow Pan Settings Archiver Restorer"})
            EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        // The last restorers of a show: metering repeater, signal generator,
        // roles, SIP safes and IP controllers.
        for (const char *name :
             {"Metering Repeater Archive Restorer", "Signal Generator Archiver Restorer",
              "Role Manager Archiver Restorer", "Input SIP Archiver Restorer", "Mix SIP Archiver Restorer",
              "FX Return SIP Archiver Restorer", "Surface IP Controller Archiver Restorer",
              "RirizOdu IP Controller Archiver Restorer"})
            EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        // The DCA strips, the wedge and IEM strips and the quick names of
        // the surface.
        for (const char *name : {"Surface Strip, DCA Group 01", "Surface Strip, DCA Group 24",
                                 "Surface Strip, Mix Channel Mono Wedge 01", "Surface Strip, Mix Channel Stereo IEM 01",
                                 "Quick Name Manager"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The bank switcher manager and the three banks answer their
        // statuses over the link: the manager's 37 bytes of version 5, each
        // bank its default layout of 2 + 12 bytes per strip (V4200: 12
        // strips left, none in the middle, 8 right).
        {
            constexpr const char *BANK_STATUS_LISTENER = "Program Test Bank Status Listener";
            std::unique_ptr<cListener> banks;
            {
                cSyscallPollLocker lock;
                banks = std::make_unique<cListener>(BANK_STATUS_LISTENER, 1);
            }
            const std::pair<const char *, size_t> statuses[] = {{"Bank Switcher Manager", 37u},
                                                                {"Channel Left Bank Switcher", 2u + 12u * 12u},
                                                                {"Channel Middle Bank Switcher", 2u},
                                                                {"Channel Right Bank Switcher", 2u + 12u * 8u},
                                                                {"Surface Scene Safe Manager", 577u}};
            for (const auto &status : statuses)
            {
                const UWORD object = finder.Find(std::string("127.0.0.1/") + status.first);
                ASSERT_NE(object, INVALID_HANDLE) << status.first;
                banks->Clear();
                finder.AskForCurrentStore(object, *banks);
                ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !banks->ReceivedWithMethod(M_REPLY_OK).empty(); }))
                    << status.first << ": no status";
                const std::vector<UBYTE> payload = banks->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
                EXPECT_EQ(payload.size(), status.second) << status.first;
                if (!payload.empty())
                {
                    EXPECT_EQ(payload[0], status.second == 37u ? 5 : 1) << status.first;
                }
            }
            cSyscallPollLocker lock;
            banks.reset();
        }
        // The surface's custom I/O names: PX 5/6's empty 19-byte name to a
        // new listener.
        {
            constexpr const char *SURFACE_NAME_LISTENER = "Program Test Surface Custom Name Listener";
            std::unique_ptr<cListener> customNames;
            {
                cSyscallPollLocker lock;
                customNames = std::make_unique<cListener>(SURFACE_NAME_LISTENER, 1);
                RequestParameterLink("127.0.0.1/Surface IO Custom Name Manager", 0x1002, SURFACE_NAME_LISTENER,
                                     PARAMETER_BASE, true, false);
            }
            ASSERT_TRUE(
                cPeerUnit::WaitUntil([&] { return !customNames->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
                << "the surface's custom I/O name manager never answered";
            EXPECT_EQ(customNames->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, std::vector<UBYTE>(19, 0));
            cSyscallPollLocker lock;
            customNames.reset();
        }
        // The surface's rotaries, brightness, talkback, mode switches, home key,
        // soft pages and processing visibility, each found by name; the
        // talkback setting answers a new listener with its latching flag.
        {
            for (const char *name :
                 {"Control Surface Channel Rotary 05 - Child 01", "Control Surface Preamp Gain Rotary",
                  "Control Surface Settings TFT Rotary", "LED Brightness", "Talkback Settings",
                  "Surface Switch Manager", "Home Key Manager", "Soft Rotaries Control Manager",
                  "Surface Processing Visibilty Actuator"})
                EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
            constexpr const char *TALKBACK_LISTENER = "Program Test Talkback Listener";
            std::unique_ptr<cListener> talkback;
            {
                cSyscallPollLocker lock;
                talkback = std::make_unique<cListener>(TALKBACK_LISTENER, 1);
                RequestParameterLink("127.0.0.1/Talkback Settings", PARAMETER_BASE, TALKBACK_LISTENER, PARAMETER_BASE,
                                     true, false);
            }
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !talkback->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
                << "the talkback settings never answered";
            EXPECT_EQ(talkback->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, std::vector<UBYTE>{1});
            cSyscallPollLocker lock;
            talkback.reset();
        }
        // Once the user interface exists, the editor's surface view has its drivers.
        for (const char *name : {"Editor Qml Control Surface Rotary Function Index Switch",
                                 "Editor Qml Control Surface Soft Key 26 Switch",
                                 "Editor Qml Control Surface Motor Fader 1"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The UI manager holder's managers and clients, made once the units answered.
        for (const char *name :
             {"Touch ScreenDate Time NTP Client", "UI Name Colour Manager", "UI User Profile Manager",
              "UI Role Manager", "UI IO Custom Name Manager", "Preferences Manager Client",
              "UI Ganging Manager Gang 0", "UI Ganging Manager Gang 15", "Source Selector Client 1",
              "Source Selector Client 20"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The touch-screen dialog's screen-state object, screen-select switch
        // manager, external screen settings and scene custom MIDI objects.
        for (const char *name : {"Settings Screen State NetObject", "TFT Switch Rotary Manager Name",
                                 "Un UI External Screen", "Un UI Scene Custom MIDI"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The dialog's talkback target object, its help, home and surface
        // lock switches.
        for (const char *name : {"TalkbackAssignNetObject", "Touchscreen Help Switch", "TouchScreen Home Switch",
                                 "Un System Info Surface Lock Name"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The dialog's soft rotary relay, the Libraries switch relay, and the
        // holder's custom rotary and RTA control mirrors.
        for (const char *name : {"TFT Settings Soft Rotary Manager Name", "Library Form Intermediate",
                                 "UI Custom Rotary Manager", "UI RTA Control Manager"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The processing screen's pages come with their tabs: once the user
        // interface is up (its selection listeners come last), no page that
        // nobody has opened is there.
        EXPECT_TRUE(finder.Appears("127.0.0.1/UI Channel Select Listener"));
        for (const char *name : {"Input Channel 1 Delay TextField", "Channel PEQ In Out Switch", "Un Insert A In Switch",
                                 "Un Insert B In Switch", "Fader Midi Strip UI Object",
                                 "Un Input Preamp Popup Socket Driver 2", "Processing GEQ Freq Response Graph"})
            EXPECT_EQ(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        // The processing screen's end of the PEQ/compressor order and the
        // input delay page's tiles, which come with the page's tab.
        EXPECT_TRUE(finder.Appears("127.0.0.1/Processing Ordering NetObject"));
        EXPECT_TRUE(ProgramPeerMessages::Open(finder, "Processing/Delay", "Input Channel 1 Delay TextField",
                                              INPUT_CHANNEL));
        EXPECT_TRUE(finder.Appears("127.0.0.1/Input Channel 128 Delay Bypass Switch"));
        // The surface screen's PAFL page, with its target object and mix
        // chooser, comes with its tab: no one has opened it.
        for (const char *name :
             {"Un PAFL Form TargetPAFLMixChannelControl", "Un TargetPAFLMixSelectPopup Channel Select Driver"})
            EXPECT_EQ(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        // The processing screen's channel PEQ page, once its tab shows: its
        // band and shelf drivers and the output meter, and under the screen's
        // prefix its graph objects and the RTA tab's drivers.
        EXPECT_TRUE(ProgramPeerMessages::Open(finder, "Processing/PEQ", "Channel PEQ In Out Switch", INPUT_CHANNEL));
        for (const char *name :
             {"Un Channel PEQ Graph Widget", "Un Channel HPF Graph Widget", "Un Channel LPF Graph Widget",
              "Channel PEQ LF Freq TFT Edit Box", "Channel PEQ HM Width TFT Edit Box", "Channel PEQ HF Gain TFT Edit Box",
              "Channel PEQ LM Band Bypass Switch", "Channel PEQ In Out Switch", "Channel PEQ Low Shelf Switch",
              "Channel PEQ High Shelf Visibility Manager", "Channel PEQ Out MeterL-M Ch",
              "Un ChannelPEQ Form RTA Opacity", "Un ChannelPEQ Form RTA Control RMS Decay 1",
              "Un Channel PEQ Form RTA Type Switch", "Un ChannelInput Full Range Switch"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The dialog's notification popups, the mix toolbar's spill switch and
        // the quick name client.
        for (const char *name : {"Un Notification Popup Manager", "North East Spill Active", "Quick Name Manager Client"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The selection listeners, made last with the channel model.
        for (const char *name : {"UI Channel Select Listener", "UI Channel Mapper Listener"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The busy status and show recall clients and the soft key mirror.
        for (const char *name : {"TouchScreen Busy Status Client", "TouchScreen Show Recall Active Client",
                                 "UI Surface Soft Control Manager"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The bank mirror and the overview's DCA members (every DCA's two
        // seconds after start).
        for (const char *name : {"UI Bank Switcher Manager", "MultiChannel DCA Member 0 0",
                                 "MultiChannel DCA Member 23 0"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The copy/paste/reset status and the listen manager, with the surface
        // and rack objects they link to.
        for (const char *name : {"UI Copy Paste Reset Status", "TouchScreen Listen Manager", "Copy Paste Reset Manager",
                                 "Copy Paste Reset Switch Interpreter", "Monitor Manager", "Surface Switch Manager",
                                 "Control Surface Channel Selector Lite", "Bank Switcher Manager"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // Copy and paste find a channel's preamp through the surface's
        // patch-bay mirror: with input 1 patched to surface socket 2 and
        // input 3 to surface socket 3, input 1's preamp, set to 40 dB, copied
        // and pasted onto input 3 sets surface preamp 3 (its own set-status
        // method). The patch is put back afterwards.
        {
            constexpr const char *CPR_LISTENER = "Program Test Copy Paste Listener";
            std::unique_ptr<cListener> cpr;
            {
                cSyscallPollLocker lock;
                cpr = std::make_unique<cListener>(CPR_LISTENER, 3);
                RequestParameterLink("127.0.0.1/Channel Mapper", 0x1000, CPR_LISTENER, PARAMETER_BASE, true, false);
                // The mirror passes the rack's tables on; its far-end
                // parameter answers at once, after the table's link is made.
                RequestParameterLink("127.0.0.1/Channel Mapper Discovery", 0x1000, CPR_LISTENER, PARAMETER_BASE + 1,
                                     false, false);
                RequestParameterLink("127.0.0.1/Channel Mapper Discovery", 0x10A1, CPR_LISTENER, PARAMETER_BASE + 2,
                                     true, false);
            }
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
                return !cpr->ReceivedWithMethod(PARAMETER_BASE).empty() &&
                       !cpr->ReceivedWithMethod(PARAMETER_BASE + 2).empty();
            })) << "the patch bay or its mirror never answered";
            const std::vector<UBYTE> originalPatch = cpr->ReceivedWithMethod(PARAMETER_BASE).front().mPayload;
            ASSERT_EQ(originalPatch.size(), 384u);
            const UWORD patchBay = finder.Find("127.0.0.1/Channel Mapper");
            const UWORD manager = finder.Find("127.0.0.1/Copy Paste Reset Manager");
            const UWORD sourcePreamp = finder.Find("127.0.0.1/Surface Analogue Input, Number 02");
            const UWORD targetPreamp = finder.Find("127.0.0.1/Surface Analogue Input, Number 03");
            ASSERT_NE(patchBay, INVALID_HANDLE);
            ASSERT_NE(manager, INVALID_HANDLE);
            ASSERT_NE(sourcePreamp, INVALID_HANDLE);
            ASSERT_NE(targetPreamp, INVALID_HANDLE);
            const auto preampStatus = [&](UWORD preamp) {
                cpr->Clear();
                finder.AskForCurrentStore(preamp, *cpr);
                return cPeerUnit::WaitUntil([&] { return !cpr->ReceivedWithMethod(M_REPLY_OK).empty(); })
                           ? cpr->ReceivedWithMethod(M_REPLY_OK).front().mPayload
                           : std::vector<UBYTE>{};
            };
            std::vector<UBYTE> patch = originalPatch;
            patch[0] = 1; // input 1: surface socket 2 (source kind 1)
            patch[1] = 0;
            patch[2] = 1;
            patch[6] = 1; // input 3: surface socket 3
            patch[7] = 0;
            patch[8] = 2;
            finder.Send(patchBay, *cpr, 0x1000, patch);
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
                for (const sReceived &r : cpr->ReceivedWithMethod(PARAMETER_BASE + 1))
                    if (r.mPayload == patch)
                        return true;
                return false;
            })) << "the mirror never took the new patch";
            finder.Send(sourcePreamp, *cpr, 0x1002, {0x80 + 40, 0x00});
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
                return preampStatus(sourcePreamp) == std::vector<UBYTE>{1, 40, 0, 0, 0};
            })) << "surface preamp 2 never took 40 dB";
            ASSERT_EQ(preampStatus(targetPreamp), (std::vector<UBYTE>{1, 0x1B, 0, 0, 0}));
            finder.Send(manager, *cpr, 0x1000, {5, 1, 0}); // copy "Preamp" of input 1
            finder.Send(manager, *cpr, 0x1001, {5, 1, 2}); // paste it onto input 3
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
                return preampStatus(targetPreamp) == std::vector<UBYTE>{1, 40, 0, 0, 0};
            })) << "the paste never reached input 3's preamp";
            finder.Send(patchBay, *cpr, 0x1000, originalPatch);
            cSyscallPollLocker lock;
            cpr.reset();
        }
        // The patch-bay mirror.
        for (const char *name : {"Audio Send Receive Point Manager", "Active Input Channel Manager"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The option-card slots, the automatic mic mixer mirror and the
        // external wireless devices.
        for (const char *name : {"UI Option Card Manager", "TouchScreen Auto Mic Mixer Manager",
                                 "UI External Device Manager", "UI External Device 1", "UI External Device 50"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The surface's socket facts: its five option-card socket-type objects
        // hold a type for every one of their 128 sockets and tell a new
        // listener of it (none known offline: 0).
        {
            constexpr const char *SOCKET_TYPE_LISTENER = "Program Test Socket Type Listener";
            std::unique_ptr<cListener> socketTypes;
            {
                cSyscallPollLocker lock;
                socketTypes = std::make_unique<cListener>(SOCKET_TYPE_LISTENER, 2);
                RequestParameterLink("127.0.0.1/Surface Port B Plus Socket Type, 01", PARAMETER_BASE,
                                     SOCKET_TYPE_LISTENER, PARAMETER_BASE, true, false);
                RequestParameterLink("127.0.0.1/Surface Port B Plus Socket Type, 05", PARAMETER_BASE + 127,
                                     SOCKET_TYPE_LISTENER, PARAMETER_BASE + 1, true, false);
            }
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
                return !socketTypes->ReceivedWithMethod(PARAMETER_BASE).empty() &&
                       !socketTypes->ReceivedWithMethod(PARAMETER_BASE + 1).empty();
            })) << "the surface's socket-type objects never answered";
            EXPECT_EQ(socketTypes->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, (std::vector<UBYTE>{0}));
            EXPECT_EQ(socketTypes->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload, (std::vector<UBYTE>{0}));
        }
        // The processing screen's insert pages, once their tabs show, and the
        // inserts-in popup: the in switches, levels and choice lists of
        // inserts A and B, the summaries' drivers and the surface key's popup
        // and LEDs.
        EXPECT_TRUE(ProgramPeerMessages::Open(finder, "Processing/InsertA", "Un Insert A In Switch", INPUT_CHANNEL));
        EXPECT_TRUE(ProgramPeerMessages::Open(finder, "Processing/InsertB", "Un Insert B In Switch", INPUT_CHANNEL));
        for (const char *name : {"Un Insert A In Switch", "Un Insert A Level Mode", "Un Insert B In Switch",
                                 "Un Insert B Level Mode", "Un Insert A Send Left Target Select Driver",
                                 "Un Insert A Return Socket Driver", "Inserts In Insert A", "Inserts In Insert B",
                                 "Inserts In Insert A Assigned", "Inserts In Insert B Assigned", "Inserts In LED",
                                 "Insert Surface Assigned LED Driver", "Inserts In Switch"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The UI channels' switches.
        for (const char *name : {"Channel 0 1 Mute Control", "Channel 0 1 DCA Mute Control", "Channel 1 Virtual Input",
                                 "Channel 24 Force Zero dB", "Channel 24 MCA Active"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The processing screen's MIDI strip page, one object per row, and
        // the drivers of the preamp page's input source window's panels, once
        // their tabs show.
        EXPECT_TRUE(ProgramPeerMessages::Open(finder, "Processing/MIDIStrip", "Fader Midi Strip UI Object",
                                              MIDI_STRIP_CHANNEL));
        EXPECT_TRUE(ProgramPeerMessages::Open(finder, "Processing/Preamp", "Un Input Preamp Popup Socket Driver 2",
                                              INPUT_CHANNEL));
        for (const char *name : {"Fader Midi Strip UI Object", "Rotary Custom 3 Midi Strip UI Object",
                                 "Switch PAFL Midi Strip UI Object", "Un Input Preamp Popup Mono Source Select 1",
                                 "Un Input Preamp Popup Stereo Source Select 4", "Un Input Preamp Popup Socket Driver 2"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
        // The surface's preamps, digital pairs, output polarity, AES sample
        // rate and clocks, and the rack's clocks: each answers its status
        // on a fresh store.
        for (const char *name : {"Surface SRC Bypass", "Surface Zorvane ID", "Surface Clock Source Sync",
                                 "Surface PLL Locked", "Surface Word Clock Out Sync", "PLL Locked Source",
                                 "Surface Analogue Input, Number 05", "Surface Digital Input, Number 01",
                                 "Surface Port B Strond Digital Output, Slot 5, Number 64"})
            EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        {
            constexpr const char *AUDIO_IO_LISTENER = "Program Test Audio IO Status Listener";
            std::unique_ptr<cListener> audio;
            {
                cSyscallPollLocker lock;
                audio = std::make_unique<cListener>(AUDIO_IO_LISTENER, 1);
            }
            std::vector<UBYTE> upright(303, 0);
            upright[0] = 3;
            const std::vector<UBYTE> preamp = {1, 0x1B, 0, 0, 0};
            const std::pair<const char *, std::vector<UBYTE>> statuses[] = {
                {"Surface Analogue Input, Number 01", preamp},
                {"Surface Analogue Input, Number 08", preamp},
                {"Surface Strond Analogue Input, Number 32", preamp},
                {"Surface Port B Strond Analogue Input, Slot 5 Number 128", preamp},
                {"Surface Digital Input, Number 02", {1, 0}},
                {"Surface Strond Digital Output, Number 16", {1, 3}},
                {"Surface Port B Strond Digital Input, Slot 4, Number 64", {1, 0}},
                {"Surface Output Socket Polarity", upright},
                {"Surface AES Sample Rate", {2, 2}},
                {"Surface Word Clock BNC controller", {1, 1}},
                {"Audio Clock Source", {1, 0}},
                {"Word Clock Out", {1, 3}},
                {"RirizOdu Word Clock BNC controller", {1, 1}}};
            for (const auto &status : statuses)
            {
                const UWORD object = finder.Find(std::string("127.0.0.1/") + status.first);
                ASSERT_NE(object, INVALID_HANDLE) << status.first;
                audio->Clear();
                finder.AskForCurrentStore(object, *audio);
                ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !audio->ReceivedWithMethod(M_REPLY_OK).empty(); }))
                    << status.first << ": no status";
                EXPECT_EQ(audio->ReceivedWithMethod(M_REPLY_OK).front().mPayload, status.second) << status.first;
            }
            cSyscallPollLocker lock;
            audio.reset();
        }
        {
            cSyscallPollLocker lock;
            state.reset();
        }
    }
    ASSERT_TRUE(program.Stop());

    const sFileLocationRoots roots = HomeRoots();
    EXPECT_EQ(QFileInfo(roots.mDataDirectory + "SRAM/Surface SRAM").size(), 524288);
    QFile hostName(roots.mPersistentDataDirectory + "VantorStageBoxHostName.dat");
    ASSERT_TRUE(hostName.open(QIODevice::ReadOnly));
    EXPECT_EQ(hostName.readAll(), QByteArray());
    QFile offline(roots.mPersistentDataDirectory + "VantorStageBoxOfflineMode.dat");
    ASSERT_TRUE(offline.open(QIODevice::ReadOnly));
    EXPECT_EQ(offline.readAll(), QByteArray("off"));
    QFile log(roots.mPersistentDataDirectory + "EventLogs/VantorEventLog.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("SurfaceActionStateChange SurfaceIdentification 3"));
    EXPECT_FALSE(program.Output().contains("SurfaceConnectionTimeout"));
}

// A new mixer configuration of the rack reaches the surface through the
// application: the surface's strips are rebuilt for it. (A test of its own:
// the change rebuilds the user interface's per-mix objects too.)
TEST_F(KalixVantorProgram, TheSurfacesStripsFollowTheRacksMixerConfiguration)
{
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    std::unique_ptr<cListener> state;
    ASSERT_TRUE(SurfaceReportsConnected(state)) << "the surface never reported the connected state";
    EXPECT_NE(finder.Find("127.0.0.1/Surface Strip, Mix Channel Mono Aux 10"), INVALID_HANDLE);
    // Two more mono auxes: their strips appear.
    {
        const UWORD rack = finder.Find("127.0.0.1/ZK Box Identification");
        ASSERT_NE(rack, INVALID_HANDLE);
        constexpr const char *SENDER = "Program Test Mixer Configuration Sender";
        std::unique_ptr<cListener> sender;
        {
            cSyscallPollLocker lock;
            sender = std::make_unique<cListener>(SENDER, 1);
        }
        auto configure = [&](const sMixerConfigurationSettings &configuration) {
            cSyscallPollLocker lock;
            const int length = sMixerConfigurationSettings::MESSAGE_LENGTH + 1;
            cJTNetMessage message(length);
            message.SetLength(UWORD(length));
            const UWORD flag = configuration.PackJTNetMessage(message, 0);
            message.SetDataBufferUBYTE(0, flag); // not a show recall
            message.mConnectionId = finder.GetConnectionId();
            message.mDestination = rack;
            message.mSource = sender->GetHandle();
            message.mMethod = IdentificationProtocol::M_RACK_SET_MIXER_CONFIGURATION;
            SyscallSendMessage(message);
        };
        sMixerConfigurationSettings more = sMixerConfigurationSettings::Default();
        more.mNumberOfMonoAuxes = UBYTE(more.mNumberOfMonoAuxes + 2);
        ASSERT_TRUE(more.IsValid());
        char added[80];
        std::snprintf(added, sizeof added, "127.0.0.1/Surface Strip, Mix Channel Mono Aux %02d",
                      int(more.mNumberOfMonoAuxes));
        configure(more);
        EXPECT_TRUE(finder.Appears(added))
            << "the surface never made the new mono aux strip";
        cSyscallPollLocker lock;
        sender.reset();
    }
    cSyscallPollLocker lock;
    state.reset();
}

// The simulated surface carries its switch and LED board: a peer finds the
// default V4200's keys, meters, user keys and radio groups by name, none of
// the middle bank's, and a synced link to a group's selection answers 0.
TEST_F(SharedKalixVantorProgram, APeerFindsTheSurfacesKeysLEDsMetersAndRadioGroups)
{
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    constexpr const char *SELECTION_LISTENER = "Program Test Radio Selection Listener";
    std::unique_ptr<cListener> selection;
    {
        cSyscallPollLocker lock;
        selection = std::make_unique<cListener>(SELECTION_LISTENER, 1);
    }
    const char *const names[] = {"Control Surface Channel 20 Select Switch",
                                 "Control Surface GR Meter 20",
                                 "Control Surface Main Meter Mono",
                                 "Control Surface Fader Bank 03 Radio Switch Manager",
                                 "Control Surface Encoder Function Switch Manager",
                                 "Control Surface User 26 LED",
                                 "Control Surface Channel 05 Mute Switch",
                                 "Control Surface Meters LED",
                                 "Control Surface Fader Bank 01 Layer 06 Switch",
                                 "Control Surface View Switch Manager",
                                 "Control Surface Processing East Page Switch Manager",
                                 "Control Surface Settings East Page Switch Manager",
                                 "Control Surface Talk Switch",
                                 "Control Surface PEQ In Switch"};
    for (const char *name : names)
        EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
    for (const char *name : {"Control Surface Fader Bank 02 Layer 01 Switch",
                             "Control Surface Fader Bank 02 Radio Switch Manager",
                             "Control Surface Fader Bank 02 Layer 01 Peak LED", "Control Surface Channel 21 Select Switch"})
        EXPECT_EQ(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
    {
        cSyscallPollLocker lock;
        RequestParameterLink("127.0.0.1/Control Surface View Switch Manager", 0x1000, SELECTION_LISTENER,
                             PARAMETER_BASE, true, false);
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !selection->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
        << "the radio group never answered";
    EXPECT_EQ(selection->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, std::vector<UBYTE>{0});
    // The surface's mirror of the rack's follow-pan list, beside the rack's own.
    for (const char *name : {"Surface Follow Pan Settings", "Follow Pan Settings"})
        EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
    {
        cSyscallPollLocker lock;
        selection.reset();
    }
}

// The main window shows the overview: once the units have answered, the
// drivers of its home key, side panels and mode keys exist in the running
// program, where a peer finds them by name; those of the windowed
// touch screen's side panels do not, as the touch screen is not windowed.
TEST_F(SharedKalixVantorProgram, TheMainWindowShowsTheOverviewWithItsPanelKeys)
{
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    for (const char *name :
         {"Editor Qml Control Surface Home Switch", "Editor Qml Control Surface Copy Switch",
          "Editor Qml Control Surface Reset Switch", "Editor Qml Control Surface PAFL Clear Switch",
          "Editor Qml Control Surface PAFL LED", "Editor Qml Control Surface Main Mono Meter",
          "Editor Qml Control Surface Talk Switch", "Editor Qml Talkback Settings Latching Switch",
          "Editor Qml Control Surface Go Switch", "Editor Qml Control Surface Auto LED",
          "Editor Qml Control Surface Setup Processing LED", "Editor QML Control Surface Listen Switch"})
        EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
    EXPECT_EQ(finder.Find("127.0.0.1/Editor Qml Control Surface Meters Switch Right"), INVALID_HANDLE);
}

} // namespace ProgramFixture
