// A cell's image faded with its lines: colour and alpha alike, the images
// being premultiplied.
uniform sampler2D sceneSafeTextureOn;
varying vec2 texCoord;
varying float opacity;

void main()
{
    gl_FragColor = texture2D(sceneSafeTextureOn, texCoord) * opacity;
}
