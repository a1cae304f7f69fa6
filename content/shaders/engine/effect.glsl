// The frame round a material's own shader, which follows this text and defines Shade.
varying vec3 vWorld;
varying vec3 vLocal;
varying vec3 vNormal;
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;

void main() {
    vLocal = aPosition;
    vWorld = (uModel * vec4(aPosition, 1)).xyz;
    vNormal = normalize(mat3(uModel) * aNormal);
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(vWorld, 1);
}
#else
vec4 Shade();

void main() {
    vec4 shade = clamp(Shade(), 0.0, 1.0);
    oColor = vec4(Fogged(shade.rgb, distance(vWorld, uEye)) * shade.a, shade.a);
}
#endif
