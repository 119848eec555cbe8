// One cell of the grid: the unit quad moved to the cell's place, which comes
// with each instance along with the cell's fade.
attribute vec3 vertexPosition;
attribute vec2 vertexTexCoord;
attribute vec3 cellPosition;
attribute float vertexOpacity;
uniform float zoom;
varying vec2 texCoord;
varying float opacity;

void main()
{
    texCoord = vertexTexCoord;
    opacity = vertexOpacity;
    gl_Position = vec4(cellPosition + vertexPosition, 1.0);
}
