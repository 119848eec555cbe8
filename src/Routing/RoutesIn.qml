// Not drawn yet.
import QtQuick 2.12

Item {
    property QtObject inputsModel: null
    property QtObject fxReturnsModel: null
    property QtObject groupsModel: null
    // The main's view: its own help ids.
    property bool mainView: false
    property QtObject helpLinkedParent: null
    property int tabId: 0
}
