// Puts the scene on the screen, blurring each jagged edge along its own direction.
varying vec2 vUv;

#ifdef VERTEX
void main() { vUv = FullScreen(); }
#else
uniform sampler2D uScene;
uniform vec4 uTexel;

vec3 At(vec2 offset) { return textureLod(uScene, vUv + offset * uTexel.xy, 0.0).rgb; }
float Brightness(vec2 offset) { return dot(At(offset), vec3(0.35, 0.5, 0.15)); }

void main() {
    // Three reads round the pixel are the fewest that give a slope.
    float top = Brightness(vec2(0, 0.8));
    float left = Brightness(vec2(-0.7, -0.4));
    float right = Brightness(vec2(0.7, -0.4));
    vec2 slope = vec2((right - left) / 1.4, (top - 0.5 * (left + right)) / 1.2);
    vec2 steepness = abs(slope);
    // The nearer an edge is to level or upright, the longer its steps, and the further it is blurred.
    vec2 along = vec2(-slope.y, slope.x) / (max(steepness.x, steepness.y) + 1e-4);
    float stepLength = clamp(0.3 / (min(abs(along.x), abs(along.y)) + 1e-3), 0.45, 1.0);
    along *= stepLength * smoothstep(0.015, 0.06, length(slope));
    vec3 color = 0.5 * (At(along) + At(-along));

    vec2 fromCenter = vUv - 0.5;
    float rim = dot(fromCenter, fromCenter);
    oColor = vec4(color * (1.0 - 0.4 * rim * rim), 1);
}
#endif
