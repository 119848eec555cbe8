// Not drawn yet.
import QtQuick 2.12

Item {
    property QtObject helpLinkedParent: null
    property int tabId: 0
}
