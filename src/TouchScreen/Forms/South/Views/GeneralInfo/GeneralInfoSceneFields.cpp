/*
 * Fills the scene cells from the scene manager's client and keeps them current. Helpers look up
 * the client and turn a scene number into text, giving empty text or NO_SCENE when there is no
 * client, so a cell can be made without one. Each cell reads its first values in its constructor
 * and then connects its slots, which run later from the event loop. Recall and index reports carry
 * the number to show; a header report is acted on only when it names the scene the client
 * currently holds in that role. The texts are fetched anew at each accepted report.
 */
#include "TouchScreen/Forms/South/Views/GeneralInfo/GeneralInfoSceneFields.h"

#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QDate>
#include <QDateTime>

namespace GeneralInfoSceneFieldsDetail
{
using tClient = cSceneManagerIntermediateClient;

// Looked up at each use and not kept, so the cells hold no pointer to the client. A missing holder
// and a holder without a client both come out as null, which every caller tests before use.
tClient *Client()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSceneManagerClient() : nullptr;
}

// Scene numbers count from 0: 499 passes, 500 fails, and so does NO_SCENE (0xFFFF). Name,
// Description and InfoText test this before they use the number.
bool IsScene(UWORD number) { return number < tClient::NUMBER_OF_SCENES; }

QString Name(UWORD number)
{
    // The order of the && matters: the client is asked only when it exists and the number is in
    // range, otherwise the name is empty.
    tClient *client = Client();
    return client != nullptr && IsScene(number) ? client->GetSceneName(number) : QString();
}

QString Description(UWORD number)
{
    tClient *client = Client();
    // The descriptions come from the client's rack data, not from the client itself, so there is a
    // second pointer that may be null. Either one missing gives an empty text.
    cStageBoxSceneManagerIntermediateData *rack = client != nullptr ? client->GetRackData() : nullptr;
    if (rack == nullptr || !IsScene(number))
        return QString();
    // Each byte is taken as one Latin-1 character; fromLatin1 does not decode UTF-8, so a
    // multi-byte character would come out as several.
    return QString::fromLatin1(rack->GetSceneDescription(number).c_str());
}

UWORD LastRecalled()
{
    tClient *client = Client();
    // NO_SCENE fails IsScene, so this result can go straight into Name or Description and gives
    // empty text there.
    return client != nullptr ? client->GetLastSceneRecalled() : tClient::NO_SCENE;
}

UWORD Selected()
{
    tClient *client = Client();
    return client != nullptr ? client->GetCurrentSceneNumber() : tClient::NO_SCENE;
}

UWORD Next()
{
    tClient *client = Client();
    return client != nullptr ? client->GetGoSceneNumber() : tClient::NO_SCENE;
}

// The cell's slots on the client's last-recall and header reports.
template <class tField> void ConnectRecalls(tField *field)
{
    if (tClient *client = Client())
    {
        // The cell is the receiver object, so Qt drops the connection when the cell is deleted,
        // which happens at each rebuild of the view. The slots are named through the template
        // parameter: a cell type without both of them does not compile.
        QObject::connect(client, &tClient::LastRecalledSceneNumberChangedSignal, field,
                         &tField::LastRecalledSceneChanged, Qt::QueuedConnection);
        // SceneHeaderChanged is overloaded in the client; qOverload picks the form that carries
        // one scene number.
        QObject::connect(client, qOverload<UWORD>(&tClient::SceneHeaderChanged), field, &tField::SceneHeaderChanged,
                         Qt::QueuedConnection);
    }
}

// The cell's slots on the client's index and header reports.
template <class tField> void ConnectIndexes(tField *field)
{
    if (tClient *client = Client())
    {
        // This report carries four numbers, and the selected and next cells each pick their own
        // from it, so one connection helper serves both.
        QObject::connect(client, &tClient::SceneIndexesChanged, field, &tField::SceneIndexesChanged,
                         Qt::QueuedConnection);
        QObject::connect(client, qOverload<UWORD>(&tClient::SceneHeaderChanged), field, &tField::SceneHeaderChanged,
                         Qt::QueuedConnection);
    }
}
} // namespace GeneralInfoSceneFieldsDetail

namespace GISF = GeneralInfoSceneFieldsDetail;

// ------------------------------------------------------------ last scene

cGeneralInfoDisplayFieldLastScene::cGeneralInfoDisplayFieldLastScene(int ViewIndex, int Position, QObject *Parent)
    : cGeneralInfoDisplayFieldBase(ViewIndex, Position, cGeneralInfoConfigData::LastScene, Parent)
{
    // The number is read once and used for all three values, so that name, number and info text
    // belong to the same scene even if the client moves on meanwhile.
    const UWORD last = GISF::LastRecalled();
    mName = GISF::Name(last);
    mSceneNumber = int(last) + 1;
    mInfoText = InfoText(last);
    GISF::ConnectRecalls(this);
}

QString cGeneralInfoDisplayFieldLastScene::InfoText(UWORD SceneNumber)
{
    GISF::tClient *client = GISF::Client();
    // The number only decides whether there is a text at all; the time and the origin flags below
    // describe the client's last recall, whichever number was passed.
    if (client == nullptr || !GISF::IsScene(SceneNumber))
        return QString();
    // Local time is needed before the dates are compared: around midnight the UTC date can differ
    // from the local one, and a recall made today would be given a date.
    const QDateTime recalled = QDateTime::fromMSecsSinceEpoch(client->GetLastRecallTime()).toLocalTime();
    QString text = recalled.toString(QStringLiteral("hh:mm:ss"));
    if (recalled.date() != QDate::currentDate())
        text += QLatin1Char(' ') + recalled.toString(QStringLiteral("yyyy-MM-dd"));
    // MIDI is tested first, so with both flags set only the MIDI mark is added. A recall today at
    // 14:05:09 by MIDI gives "14:05:09 (MIDI)"; with neither flag set it is just "14:05:09".
    if (client->GetLastRecallFromMIDI())
        text += QStringLiteral(" (MIDI)");
    else if (client->GetLastRecallEmbedded())
        text += QStringLiteral(" (EMB)");
    return text;
}

void cGeneralInfoDisplayFieldLastScene::LastRecalledSceneChanged(UWORD SceneNumber)
{
    // Each value is stored and announced before the next is touched. A directly connected handler
    // of lastSceneChanged that reads the number still gets the previous one; sceneNumberChanged
    // follows.
    if (Replace(mName, GISF::Name(SceneNumber)))
        emit lastSceneChanged(mName);
    if (Replace(mSceneNumber, int(SceneNumber) + 1))
        emit sceneNumberChanged(mSceneNumber);
    // Compared apart from name and number: a report of the same scene with a later recall time
    // emits infoTextChanged alone.
    if (Replace(mInfoText, InfoText(SceneNumber)))
        emit infoTextChanged(mInfoText);
}

void cGeneralInfoDisplayFieldLastScene::SceneHeaderChanged(UWORD SceneNumber)
{
    // The number test must come first, since Replace stores what it is given: run for another
    // scene's header, it would put that scene's name in this cell. Number and info text do not
    // depend on the header and stay.
    if (SceneNumber == GISF::LastRecalled() && Replace(mName, GISF::Name(SceneNumber)))
        emit lastSceneChanged(mName);
}

cGeneralInfoDisplayFieldLastSceneDescription::cGeneralInfoDisplayFieldLastSceneDescription(int ViewIndex,
                                                                                           int Position,
                                                                                           QObject *Parent)
    : cGeneralInfoDisplayFieldBase(ViewIndex, Position, cGeneralInfoConfigData::LastSceneDescription, Parent),
      mDescription(GISF::Description(GISF::LastRecalled()))
{
    GISF::ConnectRecalls(this);
}

void cGeneralInfoDisplayFieldLastSceneDescription::LastRecalledSceneChanged(UWORD SceneNumber)
{
    if (Replace(mDescription, GISF::Description(SceneNumber)))
        emit lastSceneDescriptionChanged(mDescription);
}

void cGeneralInfoDisplayFieldLastSceneDescription::SceneHeaderChanged(UWORD SceneNumber)
{
    // The description is the cell's only value, so the recall slot does all that a header change
    // needs.
    if (SceneNumber == GISF::LastRecalled())
        LastRecalledSceneChanged(SceneNumber);
}

// ------------------------------------------------------------ selected scene

cGeneralInfoDisplayFieldSelectedScene::cGeneralInfoDisplayFieldSelectedScene(int ViewIndex, int Position,
                                                                             QObject *Parent)
    : cGeneralInfoDisplayFieldBase(ViewIndex, Position, cGeneralInfoConfigData::SelectedScene, Parent)
{
    // The client's current scene is the selected one here; the go scene belongs to the next-scene
    // cells.
    const UWORD selected = GISF::Selected();
    mName = GISF::Name(selected);
    mSceneNumber = int(selected) + 1;
    GISF::ConnectIndexes(this);
}

// Shared by both slots. After a header change the number is usually the same, and then only the
// name can emit.
void cGeneralInfoDisplayFieldSelectedScene::Show(UWORD SceneNumber)
{
    if (Replace(mName, GISF::Name(SceneNumber)))
        emit selectedSceneChanged(mName);
    if (Replace(mSceneNumber, int(SceneNumber) + 1))
        emit sceneNumberChanged(mSceneNumber);
}

// The second argument is the selected scene's number, the first its index. All four have the same
// type, so the compiler would not notice a mix-up.
void cGeneralInfoDisplayFieldSelectedScene::SceneIndexesChanged(UWORD, UWORD CurrentSceneNumber, UWORD, UWORD)
{
    Show(CurrentSceneNumber);
}

void cGeneralInfoDisplayFieldSelectedScene::SceneHeaderChanged(UWORD SceneNumber)
{
    // Compared with the client's selection at delivery, not with mSceneNumber. As reports are
    // queued, the client may already have moved on, and a header report for the scene just left is
    // then dropped.
    if (SceneNumber == GISF::Selected())
        Show(SceneNumber);
}

cGeneralInfoDisplayFieldSelectedSceneDescription::cGeneralInfoDisplayFieldSelectedSceneDescription(int ViewIndex,
                                                                                                   int Position,
                                                                                                   QObject *Parent)
    : cGeneralInfoDisplayFieldBase(ViewIndex, Position, cGeneralInfoConfigData::SelectedSceneDescription, Parent),
      mDescription(GISF::Description(GISF::Selected()))
{
    GISF::ConnectIndexes(this);
}

void cGeneralInfoDisplayFieldSelectedSceneDescription::Show(UWORD SceneNumber)
{
    if (Replace(mDescription, GISF::Description(SceneNumber)))
        emit descriptionChanged(mDescription);
}

void cGeneralInfoDisplayFieldSelectedSceneDescription::SceneIndexesChanged(UWORD, UWORD CurrentSceneNumber, UWORD,
                                                                           UWORD)
{
    // A move to a scene with the same description emits nothing, since the texts are compared and
    // not the numbers.
    Show(CurrentSceneNumber);
}

void cGeneralInfoDisplayFieldSelectedSceneDescription::SceneHeaderChanged(UWORD SceneNumber)
{
    if (SceneNumber == GISF::Selected())
        Show(SceneNumber);
}

// ------------------------------------------------------------ next scene

cGeneralInfoDisplayFieldNextScene::cGeneralInfoDisplayFieldNextScene(int ViewIndex, int Position, QObject *Parent)
    : cGeneralInfoDisplayFieldBase(ViewIndex, Position, cGeneralInfoConfigData::NextScene, Parent)
{
    // The next scene is the client's go scene. With none set the number is NO_SCENE, which gives
    // an empty name.
    const UWORD next = GISF::Next();
    mName = GISF::Name(next);
    mSceneNumber = int(next) + 1;
    GISF::ConnectIndexes(this);
}

void cGeneralInfoDisplayFieldNextScene::Show(UWORD SceneNumber)
{
    if (Replace(mName, GISF::Name(SceneNumber)))
        emit nextSceneChanged(mName);
    if (Replace(mSceneNumber, int(SceneNumber) + 1))
        emit sceneNumberChanged(mSceneNumber);
}

void cGeneralInfoDisplayFieldNextScene::SceneIndexesChanged(UWORD, UWORD, UWORD, UWORD GoSceneNumber)
{
    // Here the fourth argument counts, the go scene's number. A report in which only the selection
    // moved reaches this slot too, and Replace then finds nothing to change.
    Show(GoSceneNumber);
}

void cGeneralInfoDisplayFieldNextScene::SceneHeaderChanged(UWORD SceneNumber)
{
    // Asks the client again, as the cell keeps only the displayed number, which is one higher than
    // the scene's.
    if (SceneNumber == GISF::Next())
        Show(SceneNumber);
}

cGeneralInfoDisplayFieldNextSceneDescription::cGeneralInfoDisplayFieldNextSceneDescription(int ViewIndex,
                                                                                           int Position,
                                                                                           QObject *Parent)
    : cGeneralInfoDisplayFieldBase(ViewIndex, Position, cGeneralInfoConfigData::NextSceneDescription, Parent),
      mDescription(GISF::Description(GISF::Next()))
{
    GISF::ConnectIndexes(this);
}

void cGeneralInfoDisplayFieldNextSceneDescription::Show(UWORD SceneNumber)
{
    if (Replace(mDescription, GISF::Description(SceneNumber)))
        emit descriptionChanged(mDescription);
}

void cGeneralInfoDisplayFieldNextSceneDescription::SceneIndexesChanged(UWORD, UWORD, UWORD, UWORD GoSceneNumber)
{
    // Passes the go scene's number, not its index, because Description looks texts up by number.
    Show(GoSceneNumber);
}

void cGeneralInfoDisplayFieldNextSceneDescription::SceneHeaderChanged(UWORD SceneNumber)
{
    if (SceneNumber == GISF::Next())
        Show(SceneNumber);
}
