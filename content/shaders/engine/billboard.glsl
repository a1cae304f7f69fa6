// Particles: a painted shape, bent and eaten away by drifting noise.
varying vec4 vUv;  // of the shape, and of the noise
varying vec4 vColor;
flat varying vec4 vLook;   // bending, erosion, hardness, heat
flat varying vec4 vState;  // shape, additive, 1 / softness, the share that gets through the fog

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aTraits;  // shape, additive, seed, age
layout(location = 4) in float aSoftness;

// In the order of BillboardShape.
const vec4 LOOKS[9] = vec4[](
    vec4(0, 0, 1, 0),         // Glow
    vec4(0.42, 0.62, 5, 1),   // Flame
    vec4(0.1, 0.5, 1.9, 0),   // Smoke
    vec4(0, 0, 2, 0.8),       // Spark
    vec4(0, 0, 2.2, 0),       // Droplet
    vec4(0.15, 0.4, 1.2, 0),  // Mist
    vec4(0.04, 0.2, 1, 0),    // Ring
    vec4(0, 0, 14, 0),        // Chip
    vec4(0, 0, 1, 0));        // Shadow

void main() {
    vLook = LOOKS[int(aTraits.x)];
    vLook.y *= 0.7 + 0.8 * aTraits.w;
    float heat = vLook.w;
    vec2 noise = aUv * mix(vec2(3), vec2(3.6, 2.2), heat) - vec2(0, uTime * mix(0.25, 4.2, heat));
    vUv = vec4(aUv, noise / NOISE_PERIOD + aTraits.z * vec2(7.3, 3.7));

    float shines = max(aTraits.y, heat);
    vColor = vec4(aColor.rgb * mix(AmbientLight(aPosition), vec3(1), shines), aColor.a);
    // Fire is seen through smoke from further off than anything else.
    float clearness = exp(-uFogDensity * distance(aPosition, uEye) * (1.0 - 0.6 * shines));
    vState = vec4(aTraits.xy, 1.0 / aSoftness, clearness);
    gl_Position = uViewProjection * vec4(aPosition, 1);
}
#else
uniform sampler2DArray uShapes;
uniform highp sampler2D uSceneDepth;

float Metres(float depth) {
    float share = (depth - uWorldDepthStart) / (1.0 - uWorldDepthStart);
    return uNearClip * uFarClip / (uFarClip - share * (uFarClip - uNearClip));
}

void main() {
    vec4 noise = textureLod(uNoise, vUv.zw, 0.0);
    float heat = vLook.w;
    // A flame is held at its root and free at its tip.
    float freedom = mix(1.0, 0.15 + vUv.y, heat);
    vec2 bent = vUv.xy + (noise.rb - 0.5) * vLook.x * freedom;
    vec4 shape = textureLod(uShapes, vec3(bent, vState.x), 0.0);
    vec2 rim = min(vUv.xy, 1.0 - vUv.xy);
    float density = min(shape.a, 12.0 * min(rim.x, rim.y)) - noise.g * vLook.y * freedom;

    float gap = Metres(texelFetch(uSceneDepth, ivec2(gl_FragCoord.xy), 0).r) - 1.0 / gl_FragCoord.w;
    float alpha = clamp(density * vLook.z, 0.0, 1.0) * vColor.a * clamp(gap * vState.z, 0.0, 1.0);

    vec3 cool = vColor.rgb * (2.0 * shape.r + (noise.a - 0.5) * vLook.y * 0.5);
    vec3 hot = mix(vColor.rgb * vec3(0.95, 0.55, 0.4), vColor.rgb, smoothstep(0.05, 0.3, density));
    hot = mix(hot, vec3(1, 0.93, 0.6), 0.85 * smoothstep(0.3, 0.85, density));
    vec3 color = mix(uFogColor * (1.0 - vState.y), mix(cool, hot, heat), vState.w);
    oColor = vec4(color * alpha, alpha * (1.0 - vState.y));
}
#endif
