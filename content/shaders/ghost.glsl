// The shimmering outline of a held item, where it would be put down.
vec4 Shade() {
    float rim = 1.0 - abs(dot(normalize(vNormal), normalize(uEye - vWorld)));
    return vec4(0.25, 0.65, 1.0, 0.5 + 0.35 * rim + 0.06 * sin(uTime * 5.0));
}
