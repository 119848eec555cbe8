/*
 * Registers the safes types with Qt's meta-type system and then with the QML module JTItems 1.0,
 * behind a process-wide flag that makes later calls return at once. It has to run before QML that
 * imports the module is loaded.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesQmlRegistration.h"

#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeItem.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/TreeInstantiator.h"

#include <QtQml>

void RegisterSceneSafesQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the registrations, so the body runs at most once; the plain flag relies on calls
    // from a single thread.
    registered = true;
    // Meta-types are also looked up by text, so each string has to be spelled as signals, slots
    // and properties spell the type, aliases such as NodeList included.
    qRegisterMetaType<QQmlObjectListModel<cSafesModel> *>("QQmlObjectListModel<cSafesModel>*");
    qRegisterMetaType<cSceneSafeNode::eSceneSafeOn>("eSceneSafeOn");
    qRegisterMetaType<cSceneSafeCell *>("cSceneSafeCell*");
    qRegisterMetaType<CellModel>("CellModel");
    qRegisterMetaType<NodeList>("NodeList");

    const char *module = "JTItems";
    qmlRegisterType<cSceneSafeItem>(module, 1, 0, "SceneSafeItem");
    qmlRegisterType<cTreeInstantiator>(module, 1, 0, "TreeInstantiator");
    qmlRegisterType<cSceneCell>(module, 1, 0, "SceneCell");
    // Uncreatable types can still be named in QML and their enums read; trying to instantiate one
    // reports the given message.
    qmlRegisterUncreatableType<cSceneSafeNode>(module, 1, 0, "SceneSafeNode",
                                               QStringLiteral("SceneSafeNode is an abstract base class"));
    qmlRegisterUncreatableType<cSceneSafeHeader>(module, 1, 0, "SceneSafeHeader",
                                                 QStringLiteral("SceneSafeHeader is an abstract base class"));
    qmlRegisterUncreatableType<cSceneSafeColumnHeader>(module, 1, 0, "SceneSafeColumnHeader",
                                                       QStringLiteral("SceneSafeColumnHeader is an abstract base"));
    qmlRegisterUncreatableType<cSceneSafeRowHeader>(module, 1, 0, "SceneSafeRowHeader",
                                                    QStringLiteral("SceneSafeRowHeader is an abstract base"));
    qmlRegisterUncreatableType<cSceneSafeCell>(module, 1, 0, "SceneSafeCell",
                                               QStringLiteral("SceneSafeCell is an abstract base"));
}
