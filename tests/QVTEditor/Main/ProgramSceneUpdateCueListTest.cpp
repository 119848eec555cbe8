// The running program's scene update page and cue list editor, as a second
// unit on loopback and a user at the window meet them: the surface's
// update key opens the update page, whose drivers then appear; "Edit..."
// over the empty cue list opens the editor, whose drivers appear in turn;
// a cue list sent by another console is saved from the editor's keyboard
// into a ".cue" file of the surface's scenes folder; and on the next boot
// of the same home the editor still knows the list by its name, with no
// error line on the way (the suite asks that its second boot print none).
#include "ProgramScenesScreen.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediate.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSceneUpdateCueListTest
{
namespace I = SceneManagerIntermediateProtocol;
namespace S = ScenesScreenProtocol;
constexpr const char *LISTENER = "Program Scene Update Cue List Test Listener";
constexpr char LIST_NAME[] = "Show One";

std::string OnProgram(const char *name) { return std::string("127.0.0.1/") + name; }
std::string OnScreen(const char *name) { return std::string("127.0.0.1/Un ") + name; }

QString CueFile(const QString &home)
{
    return BuildFileLocationRoots(home, home + "/.local/share", QStringLiteral("V1.9A")).mDataDirectory +
           QStringLiteral("Scenes/") + QLatin1String(LIST_NAME) + QStringLiteral(".cue");
}

std::unique_ptr<cListener> MakeListener()
{
    cSyscallPollLocker lock;
    return std::make_unique<cListener>(LISTENER, 2);
}

void DropListener(std::unique_ptr<cListener> &listener)
{
    cSyscallPollLocker lock;
    listener.reset();
}

// The update key as the surface's intermediate relays it to the client.
void PressUpdateKey(cNameFinder &finder, cListener &listener)
{
    const UWORD client = finder.Find(OnProgram(I::CLIENT_OBJECT_NAME));
    ASSERT_NE(client, INVALID_HANDLE);
    finder.Send(client, listener, I::P_UPDATE_KEY, {1});
}

// From the update page's cue list view, over an empty cue list, to the
// editor, as a user goes there.
::testing::AssertionResult OpenTheEditorFromTheUpdatePage(cProgramProbe &probe)
{
    if (::testing::AssertionResult shown = probe.WaitFor("ScenesUpdateForm", "visible", "true"); !shown)
        return shown;
    if (::testing::AssertionResult view = probe.Click("ScenesUpdateForm>CurrentPlaylistButton"); !view)
        return view;
    if (::testing::AssertionResult edit = probe.WaitFor("ScenesUpdateForm>EditCueListButton", "visible", "true");
        !edit)
        return edit;
    if (::testing::AssertionResult pressed = probe.Click("ScenesUpdateForm>EditCueListButton"); !pressed)
        return pressed;
    return probe.WaitFor("ScenePlaylistForm", "visible", "true");
}
} // namespace ProgramSceneUpdateCueListTest

// The first boot saves the list from the editor; the second finds it.
TEST_F(SharedKalixVantorEachBoot, TheUpdatePageAndTheCueListEditorPublishTheirDriversAndASavedCueListOutlivesARestart)
{
    using namespace ProgramSceneUpdateCueListTest;
    SCOPED_TRACE(Boot());
    const QString cueFile = CueFile(HomePath());
    // The scene client's last link: the pages' clients are whole.
    ASSERT_TRUE(Program().WaitForOutput("Remote scene-update scope: ", WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    std::unique_ptr<cListener> listener = MakeListener();
    if (Boot() == 1)
    {
        ASSERT_FALSE(QFile::exists(cueFile));
        PressUpdateKey(finder, *listener);
        EXPECT_TRUE(finder.Appears(OnProgram(S::UPDATE_SCENES_LIST_NAME)));
        for (const char *format : {S::RANGE_START_FIELD_FORMAT, S::RANGE_END_FIELD_FORMAT})
        {
            char field[64];
            std::snprintf(field, sizeof field, format, S::UPDATE_RANGE_NAME);
            EXPECT_TRUE(finder.Appears(OnScreen(field))) << field;
        }
        EXPECT_EQ(probe.Get("ScenesUpdateForm>NumberOfSelectedScenesTextDisplay", "Text"), "Select Scenes to Update");

        ASSERT_TRUE(OpenTheEditorFromTheUpdatePage(probe));
        for (const char *name : {S::PLAY_LIST_ALL_LIST_NAME, S::PLAY_LIST_CURRENT_LIST_NAME, S::PLAY_LIST_LOAD_LIST_NAME,
                                 S::PLAY_LIST_DELETE_LIST_NAME, S::PLAY_LIST_UPDATE_LIST_NAME})
            EXPECT_TRUE(finder.Appears(OnScreen(name))) << name;

        // Another console sets the cue list: scenes 4 and 8, as shown.
        const UWORD intermediate = finder.Find(OnProgram(I::OBJECT_NAME));
        ASSERT_NE(intermediate, INVALID_HANDLE);
        std::vector<UBYTE> cues(I::CUE_LIST_BYTES, 0xFF);
        cues[0] = 0;
        cues[1] = 3;
        cues[2] = 0;
        cues[3] = 7;
        finder.Send(intermediate, *listener, I::M_SET_CUE_LIST, cues);
        ASSERT_TRUE(probe.WaitFor("ScenePlaylistForm>mDropHelpLabel", "visible", "false"))
            << "the editor never showed the cue list it was sent";

        // Saved under a name typed on the editor's keyboard.
        ASSERT_TRUE(probe.Click("ScenePlaylistForm>SavePlaylistButton"));
        ASSERT_TRUE(probe.WaitFor("CueListNameKeyboard", "visible", "true"));
        ASSERT_FALSE(probe.Ask({"set", "CueListNameKeyboard>mTextEdit", "text", LIST_NAME}).isEmpty() &&
                     !probe.LastAnswer().startsWith("ok"))
            << probe.LastAnswer().constData();
        ASSERT_TRUE(probe.Click("CueListNameKeyboard>Apply Button 0"));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return QFile::exists(cueFile); }, WaitLimits::ConditionMs()))
            << cueFile.toStdString();
        EXPECT_TRUE(probe.WaitFor("ScenePlaylistForm>CurrentPlaylistLabel", "Text",
                                  QByteArray("Current Cue List: ") + LIST_NAME));
        QFile saved(cueFile);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        UWORD stored[I::NUMBER_OF_SCENES];
        cSceneManagerIntermediate::ParseCueListFileBytes(saved.readAll(), stored);
        EXPECT_EQ(std::vector<UWORD>(stored, stored + 3), (std::vector<UWORD>{3, 7, I::NO_SCENE}));
    }
    else
    {
        // The surface lists the stored list, the editor's client takes it
        // in, and the editor's update popup opens on it, the loaded list.
        ASSERT_TRUE(QFile::exists(cueFile)) << "the first boot saved no cue list";
        ASSERT_TRUE(ProgramScenesScreen::ShowScenesPage(finder, probe, "Cue List\\nEditorTab Styled",
                                                        "ScenePlaylistForm"));
        EXPECT_TRUE(probe.WaitFor("ScenePlaylistForm>CurrentPlaylistLabel", "Text",
                                  QByteArray("Current Cue List: ") + LIST_NAME));
        ASSERT_TRUE(probe.Click("ScenePlaylistForm>UpdatePlaylistButton"));
        ASSERT_TRUE(probe.WaitFor("UpdatePlaylistForm", "visible", "true"));
        // Its button is live only on a row: the one of the loaded list, in
        // the names the client took in.
        EXPECT_EQ(probe.Ask({"find", "UpdatePlaylistForm>UpdateButton"}).value(1), "1")
            << "the stored list is not among the client's cue lists";
        EXPECT_TRUE(probe.Click("UpdatePlaylistForm>CancelButton"));
        EXPECT_TRUE(probe.WaitFor("UpdatePlaylistForm", "visible", "false"));
    }
    DropListener(listener);
}
} // namespace ProgramFixture
