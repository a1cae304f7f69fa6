// Wet ground: dark where it is damp, and a mirror for the sky where water stands.
uniform sampler2D _Mask;

const float CELLS = 32.0;

vec4 Shade() {
    // The mask runs against x and z, and a drop lands on a cell's corner. Noise hides the cells, and a second
    // look to the side closes the gaps between the drops.
    vec2 wobble = vec2(Noise(vWorld.xz * 1.3), Noise(vWorld.zx * 1.3 + 17.0)) - 0.5;
    vec2 cell = (1.0 - vUv) * CELLS + 0.5;
    float wet = 0.6 * (texture(_Mask, (cell + 2.4 * wobble) / CELLS).r + texture(_Mask, (cell - 4.0 * wobble.yx) / CELLS).r);
    float level = wet * (0.6 + 0.8 * Clouds(vWorld.xz * 1.7));
    float damp = smoothstep(0.0, 0.16, level);
    float standing = smoothstep(0.2, 0.45, level);

    vec3 view = normalize(vWorld - uEye);
    vec2 ripple = sin(vWorld.xz * 19.0 + wobble * 14.0 + uTime * 4.0) * 0.02;
    vec3 mirrored = reflect(view, normalize(vec3(ripple.x, 1.0, ripple.y)));
    float gloss = standing * (0.2 + 0.6 * pow(1.0 - abs(view.y), 3.0));
    float alpha = mix(damp * 0.33, 1.0, gloss);
    return vec4(SkyColor(mirrored) * gloss / max(alpha, 1e-3), alpha);
}
