// Noise that repeats: smooth in red, with finer octaves in green, and another pair like them in blue and alpha.
varying vec2 vUv;

#ifdef VERTEX
void main() { vUv = FullScreen(); }
#else
void main() {
    vec3 coarse = Tiling(vUv, vec2(NOISE_PERIOD));
    vec3 fine = 0.55 * coarse + 0.29 * Tiling(vUv + 0.37, vec2(2.0 * NOISE_PERIOD + 3.0)) +
                0.16 * Tiling(vUv + 0.71, vec2(4.0 * NOISE_PERIOD + 7.0));
    fine = (fine - 0.5) * 1.3 + 0.5;
    oColor = vec4(coarse.x, fine.y, coarse.z, fine.x);
}
#endif
