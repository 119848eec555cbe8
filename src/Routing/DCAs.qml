// Not drawn yet.
import QtQuick 2.12

Item {
    // false: the members of a DCA, true: of a monitor mix.
    property bool dcaOrMon: false
    property int tabId: 0
}
