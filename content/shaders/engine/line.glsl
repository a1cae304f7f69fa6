// Debug lines.
varying vec3 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;

void main() {
    vColor = aColor.rgb;
    gl_Position = uViewProjection * vec4(aPosition, 1);
}
#else
void main() { oColor = vec4(vColor, 1); }
#endif
