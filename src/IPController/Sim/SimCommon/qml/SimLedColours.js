// The colour a simulated key or lamp shows for its LED value: the screens'
// backlight colours for 1 to 6, pure white for 7, grey when unlit.
.pragma library

var UNLIT = "#5a5a5a";

function ledColour(value) {
    switch (value) {
    case 1: return "#ff454a";
    case 2: return "#2ecc71";
    case 3: return "#f5d76e";
    case 4: return "#446cb3";
    case 5: return "#c850c8";
    case 6: return "#4ecdc4";
    case 7: return "#ffffff";
    default: return UNLIT;
    }
}
