// The colours of the simulated panels: the panel behind the strips, the
// strip bodies, and what a key or lamp shows for its LED value (grey when
// unlit, dark grey for a value no LED has). Every colour goes on screen
// through shown(), lightened by the unit's brightness.
.pragma library

var PANEL = "#090a0b";
var BODY = "#151816";
var UNLIT = "#5a5a5a";
var UNKNOWN = "#1e1e1e";

function ledColour(value) {
    switch (value) {
    case 0: return UNLIT;
    case 1: return "#ff454a";
    case 2: return "#2ecc71";
    case 3: return "#f5d76e";
    case 4: return "#446cb3";
    case 5: return "#c850c8";
    case 6: return "#4ecdc4";
    case 7: return "#ffffff";
    default: return UNKNOWN;
    }
}

function shown(colour, brightness) {
    return Qt.lighter(colour, brightness);
}
