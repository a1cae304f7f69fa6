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
uniform mat4 uToVolume;

// How far away the fog takes this pixel to be. Shade may change it.
float fogRange;

float SceneDistance() { return SceneDepth() * gl_FragCoord.w * distance(vWorld, uEye); }

// The distances at which the view enters a volume, and leaves it or meets something solid.
vec2 VolumeSpan() {
    vec3 start = (uToVolume * vec4(uEye, 1)).xyz;
    vec3 pace = 1.0 / (mat3(uToVolume) * normalize(vWorld - uEye) + 1e-7);
    vec3 enters = -start * pace - abs(pace);
    vec3 leaves = -start * pace + abs(pace);
    float from = max(max(enters.x, enters.y), max(enters.z, 0.0));
    return vec2(from, max(from, min(min(leaves.x, leaves.y), min(leaves.z, SceneDistance()))));
}

vec4 Shade();

void main() {
    fogRange = distance(vWorld, uEye);
    vec4 shade = clamp(Shade(), 0.0, 1.0);
    oColor = vec4(Fogged(shade.rgb, fogRange) * shade.a, shade.a);
}
#endif
