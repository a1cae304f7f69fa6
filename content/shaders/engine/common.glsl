// Comes before every shader. Light is added up in the squares of sRGB values; what is drawn is sRGB, premultiplied.
// A software rasteriser pays for both sides of a branch and most of all for texture reads, so both are kept rare.
precision highp float;
precision highp int;
precision mediump sampler2DArray;
precision mediump sampler3D;
precision highp sampler2DShadow;

#ifdef VERTEX
#define varying out
#else
#define varying in
out vec4 oColor;
#endif

const float PI = 3.14159265;

// FrameUniforms.h explains these.
layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uToShadow;
    vec4 uToMovingShadow;
    vec3 uEye;            float uTime;
    vec3 uTowardsSun;     float uShadowOffset;
    vec3 uSunLight;       float uNight;
    vec3 uLightFromAbove; float uClouds;
    vec3 uLightFromBelow; float uHazeDensity;
    vec3 uZenith;         float uHorizonKind;
    vec3 uHorizon;        float uNearClip;
    vec3 uIndoorLight;    float uFarClip;
    vec3 uFogColor;       float uFogDensity;
    vec3 uGridOrigin;     float uGridOffset;
    vec3 uGridSize;       float uWorldDepthStart;
    vec4 uPixel;          // x: how wide a pixel is a metre from the eye
};

uniform sampler2D uNoise;
uniform sampler3D uLightGrid;

const float NOISE_PERIOD = 16.0;

float Noise(vec2 p) { return textureLod(uNoise, p / NOISE_PERIOD, 0.0).r; }
float Clouds(vec2 p) { return textureLod(uNoise, p / NOISE_PERIOD, 0.0).g; }

vec3 LinearSky(float height) {
    float low = 1.0 - clamp(height, 0.0, 1.0);
    low *= low;
    return mix(uZenith, uHorizon, low * low);
}

vec3 SkyColor(vec3 direction) { return sqrt(LinearSky(direction.y)); }

// The occlusion for faces along x, y and z, and how far the place counts as outdoors.
vec4 GridAt(vec3 position) {
    vec3 at = (position - uGridOrigin) / uGridSize;
    vec3 margin = min(at, 1.0 - at) * uGridSize;
    float inside = clamp(min(min(margin.x, margin.z) - 0.3, margin.y * 4.0), 0.0, 1.0);
    vec4 cell = mix(vec4(0, 0, 0, 1), textureLod(uLightGrid, at.xzy, 0.0), inside);
    return vec4(cell.rgb, smoothstep(0.07 * uNight, 0.32, cell.a));
}

vec3 AmbientLight(vec3 position) {
    return sqrt(mix(uIndoorLight, min(uLightFromAbove + uSunLight * 0.55, 1.0), GridAt(position).a));
}

vec3 Fogged(vec3 color, float range) {
    float haze = range * uHazeDensity;
    color = mix(color, sqrt(uHorizon), haze / (1.0 + haze));
    return mix(uFogColor, color, exp(-uFogDensity * range));
}

#ifndef VERTEX
uniform highp sampler2D uSceneDepth;

// Of the solid thing in this pixel, in metres along the camera's axis. Only for billboards and effects.
float SceneDepth() {
    float share = (texelFetch(uSceneDepth, ivec2(gl_FragCoord.xy), 0).r - uWorldDepthStart) / (1.0 - uWorldDepthStart);
    return uNearClip * uFarClip / (uFarClip - share * (uFarClip - uNearClip));
}
#endif

// For painting textures at the start: too slow for a frame.

vec3 Hash(vec2 cell) {
    uvec2 bits = uvec2(ivec2(floor(cell)) + 4096);
    uint h = bits.x * 0x9E3779B1u ^ bits.y * 0x7FEB352Du;
    h = (h ^ h >> 15) * 0x2C1B3C6Du;
    h = (h ^ h >> 13) * 0x297A2D39u;
    h ^= h >> 16;
    return vec3(uvec3(h, h >> 10, h >> 20) & 1023u) / 1023.0;
}

// Three noises, 0..1, that repeat over the unit square with that many features across.
vec3 Tiling(vec2 uv, vec2 features) {
    vec2 p = uv * features;
    vec2 low = mod(floor(p), features) + 0.5;
    vec2 high = mod(floor(p) + 1.0, features) + 0.5;
    vec2 t = smoothstep(0.0, 1.0, fract(p));
    return mix(mix(Hash(low), Hash(vec2(high.x, low.y)), t.x), mix(Hash(vec2(low.x, high.y)), Hash(high), t.x), t.y);
}

#ifdef VERTEX
// One triangle that covers the viewport, at the far plane. Returns 0..1 across it.
vec2 FullScreen() {
    vec2 uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1, 1);
    return uv;
}
#endif
