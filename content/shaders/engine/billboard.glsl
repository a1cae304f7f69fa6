// Particles: a painted shape, bent and eaten away by drifting noise.
varying vec4 vUv;  // of the shape, and of the noise
varying vec4 vColor;
flat varying vec4 vLook;   // bending, erosion, hardness, relief
flat varying vec3 vFire;   // whether it burns, how firmly its root is held, how far it has cooled
flat varying vec4 vState;  // shape, additive, 1 / softness, the share that gets through the fog

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aTraits;  // shape, additive, seed, age
layout(location = 4) in float aSoftness;

// In the order of BillboardShape.
const int FLAME = 1, SPARK = 3, FIREBALL = 8;
const vec4 LOOKS[10] = vec4[](
    vec4(0, 0, 1, 0),            // Glow
    vec4(0.58, 0.7, 8, 0),      // Flame
    vec4(0.13, 0.5, 3.2, 1),     // Smoke
    vec4(0, 0, 2, 0),            // Spark
    vec4(0.25, 0.7, 1.7, 0.6),   // Droplet
    vec4(0.15, 0.4, 1.2, 0.3),   // Mist
    vec4(0.04, 0.2, 1, 0),       // Ring
    vec4(0, 0, 14, 0),           // Chip
    vec4(0.2, 0.55, 4.5, 1),     // Fireball
    vec4(0, 0, 1, 0));           // Shadow

void main() {
    int shape = int(aTraits.x);
    float age = aTraits.w;
    float flame = float(shape == FLAME);
    float fireball = float(shape == FIREBALL);
    vLook = LOOKS[shape];
    vLook.y *= 0.7 + 0.8 * age;
    // What fades loses its edge too.
    vLook.z *= mix(1.0, 0.35 + 0.65 * aColor.a, vLook.w);
    vFire = vec3(flame + fireball, flame, fireball * (1.5 * age * age - 0.2));

    // Each flame races at its own pace, so that no two keep step, and a large one, which is soft, has more tongues.
    vec2 noise = aUv * mix(vec2(3), vec2(3.4, 3.3) * (1.0 + 1.6 * min(aSoftness, 0.5)), flame);
    noise.y -= mix(0.25 * uTime + 2.0 * fireball * age, uTime * (4.0 + 2.0 * aTraits.z), flame);
    vUv = vec4(aUv, noise / NOISE_PERIOD + aTraits.z * vec2(7.3, 3.7));

    float shines = max(aTraits.y, vFire.x + float(shape == SPARK));
    vColor = vec4(aColor.rgb * mix(AmbientLight(aPosition), vec3(1), shines), aColor.a);
    // Fire is seen through smoke from further off than anything else.
    float clearness = exp(-uFogDensity * distance(aPosition, uEye) * (1.0 - 0.88 * shines));
    vState = vec4(aTraits.xy, (1.0 + 2.0 * flame) / aSoftness, clearness);
    gl_Position = uViewProjection * vec4(aPosition, 1);
}
#else
uniform sampler2DArray uShapes;

const vec3 SOOT = vec3(0.13, 0.11, 0.1);

// Deep red at 0, through orange and yellow to nearly white at 1.
vec3 Blaze(float heat) {
    return clamp(vec3(0.88 + heat, 0.17 + heat * (1.25 - 0.47 * heat), 0.03 + 0.6 * heat * heat * heat), 0.0, 1.0);
}

void main() {
    vec4 noise = textureLod(uNoise, vUv.zw, 0.0);
    // A flame is held at its root and free at its tip.
    float freedom = mix(1.0, 0.25 + vUv.y, vFire.y);
    vec2 bent = vUv.xy + (noise.rb - 0.5) * vec2(1, 1.0 - 0.55 * vFire.y) * vLook.x * freedom;
    vec4 shape = textureLod(uShapes, vec3(bent, vState.x), 0.0);
    vec2 rim = min(vUv.xy, 1.0 - vUv.xy);
    // However it is bent, it ends within its quad, and a flame ends in points.
    float room = min(12.0 * min(rim.x, rim.y), mix(2.0, 2.3 * (1.0 - vUv.y), vFire.y));
    float density = min(shape.a, room) - noise.g * vLook.y * freedom;
    // A flame never turns pale: it shrinks into its hottest part.
    density -= vFire.y * (1.0 - vColor.a) * 0.8;

    float gap = SceneDepth() - 1.0 / gl_FragCoord.w;
    float opacity = min(vColor.a * (1.0 + 2.0 * vFire.y), 1.0);
    float alpha = clamp(density * vLook.z, 0.0, 1.0) * opacity * clamp(gap * vState.z, 0.0, 1.0);

    // Black smoke has too little colour to shade, so the light on its billows is added too.
    float relief = (2.0 * shape.r - 1.0 + (noise.a - 0.5) * 0.9) * vLook.w;
    vec3 cool = vColor.rgb + relief * (0.1 * vColor.rgb + min(1.3 * vColor.rgb, 0.2));

    float heat = density * (0.85 + 1.4 * noise.a) - vFire.z;
    vec3 hot = mix(SOOT * (1.0 + relief), Blaze(clamp(heat, 0.0, 1.0)), smoothstep(-0.3, 0.02, heat)) * vColor.rgb;
    // A flame's rim is thin: it adds to the flames behind it, and so draws no outline on them.
    float additive = max(vState.y, vFire.y * 0.4 * (1.0 - clamp(heat, 0.0, 1.0)));

    vec3 color = mix(uFogColor * (1.0 - additive), mix(cool, hot, vFire.x), vState.w);
    oColor = vec4(color * alpha, alpha * (1.0 - additive));
}
#endif
