// The interface.
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uScreenSize;

void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = vec4(aPosition / uScreenSize.xy * 2.0 - 1.0, 0, 1);
}
#elif defined(TEXTURED)
uniform sampler2D uPicture;

void main() { oColor = vColor * texture(uPicture, vUv); }
#else
void main() { oColor = vColor; }
#endif
