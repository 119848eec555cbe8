// The background tile: a quad over the whole framebuffer, repeating its
// texture once every two cells each way.
attribute vec3 vertexPosition;
attribute vec2 vertexTexCoord;
varying vec2 texCoord;

void main()
{
    texCoord = vertexTexCoord;
    gl_Position = vec4(vertexPosition.xy, 0.0, 1.0);
}
