// Not drawn yet.
import QtQuick 2.12

Item {
    property QtObject inputsModel: null
    property QtObject fxReturnsModel: null
    property QtObject mixesModel: null
    property QtObject groupings: null
    property int tabId: 2
}
