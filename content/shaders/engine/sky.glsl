// Shows the panorama that paint_sky.glsl has painted.
varying vec3 vDirection;

#ifdef VERTEX
uniform mat4 uToDirection;

void main() { vDirection = mat3(uToDirection) * vec3(FullScreen() * 2.0 - 1.0, 1); }
#else
uniform sampler2D uSkyMap;

const float FOG_DEPTH = 60.0;

void main() {
    vec3 direction = normalize(vDirection);
    vec2 uv = vec2(atan(direction.x, direction.z) / (2.0 * PI), sqrt(max(direction.y, 0.0)));
    vec3 color = textureLod(uSkyMap, uv, 0.0).rgb;
    oColor = vec4(mix(uFogColor, color, exp(-uFogDensity * FOG_DEPTH)), 1);
}
#endif
