// The upper half of the view all round: u is the yaw, and v the root of the height, which favours the horizon.
varying vec2 vUv;

#ifdef VERTEX
void main() { vUv = FullScreen(); }
#else
const int HILLS = 0, FOREST = 1, TOWN = 2, NONE = 3;

float CloudDepth(vec2 p) {
    float billows = 0.62 * Noise(p) + 0.26 * Noise(p * 2.7 + 3.1) + 0.12 * Clouds(p * 6.3);
    return billows - mix(0.78, 0.22, uClouds);
}

vec3 Heavens(vec3 direction) {
    vec3 color = LinearSky(direction.y);
    float nearSun = max(dot(direction, uTowardsSun), 0.0);
    color += uSunLight * (0.16 * pow(nearSun, 8.0) + 0.5 * pow(nearSun, 200.0));
    color += (uSunLight * 3.0 + uNight * 0.4) * smoothstep(0.9994, 0.9996, nearSun);
    vec3 star = Hash(gl_FragCoord.xy);
    color += uNight * step(0.999, star.x) * step(0.6, star.z) * star.y * direction.y;

    vec2 onCloudLayer = direction.xz / (direction.y + 0.22) * 1.7 + 5.0;
    float depth = CloudDepth(onCloudLayer);
    // Seen from below, a cloud's near edge is its lit top and its far edge its base.
    float lit = clamp(0.62 + 4.0 * (depth - CloudDepth((onCloudLayer - 5.0) * 0.955 + 5.0)) - depth, 0.0, 1.0);
    vec3 shade = mix(uLightFromAbove, uHorizon, 0.5) * mix(1.0, 0.4, uNight);
    vec3 cloud = shade + uSunLight * lit * mix(0.55, 0.15, uNight);
    return mix(color, cloud, smoothstep(0.0, 0.07, depth) * smoothstep(0.02, 0.16, direction.y) * 0.95);
}

float Ridge(float features, float row) {
    return 0.7 * Tiling(vec2(vUv.x, row), vec2(features, 8)).x + 0.3 * Tiling(vec2(vUv.x, row), vec2(features * 3.0, 8)).y;
}

// The height of a row of round crowns.
float Crowns(float count) {
    float x = fract(vUv.x * count) * 2.0 - 1.0;
    return sqrt(1.0 - 0.9 * x * x) * (0.5 + 0.5 * Hash(vec2(vUv.x * count, count)).x);
}

vec3 Layer(vec3 behind, float height, float top, vec3 albedo, float haze) {
    vec3 color = mix(albedo * (uLightFromAbove + 0.55 * uSunLight), uHorizon, haze);
    return mix(color, behind, smoothstep(-0.0007, 0.0007, height - top));
}

vec3 Town(vec3 color, float height, float count, float haze) {
    vec3 house = Hash(vec2(vUv.x * count, count));
    float x = abs(fract(vUv.x * count) * 2.0 - 1.0);
    bool isSpire = house.z > 0.975;
    float stands = step(x, isSpire ? 0.35 : 0.85) * step(0.25, house.z);
    float eaves = (isSpire ? 0.04 : 0.01 + 0.014 * house.x) * stands;
    float roof = isSpire ? 0.035 * (1.0 - x / 0.35) : min(0.016 * (0.85 - x), 0.006 + 0.01 * house.y);
    color = Layer(color, height, eaves + roof * stands, vec3(0.36, 0.11, 0.07), haze);
    return Layer(color, height, eaves, mix(vec3(0.75, 0.66, 0.5), vec3(0.5, 0.45, 0.42), house.y), haze);
}

void main() {
    float height = vUv.y * vUv.y;
    float yaw = vUv.x * 2.0 * PI;
    vec3 direction = vec3(sin(yaw), 0, cos(yaw)) * sqrt(1.0 - height * height) + vec3(0, height, 0);
    vec3 color = Heavens(direction);

    int kind = int(uHorizonKind);
    if (kind != NONE) {
        color = Layer(color, height, 0.025 + 0.085 * Ridge(11.0, 0.0), vec3(0.05, 0.14, 0.2), 0.66);
        color = Layer(color, height, 0.012 + 0.06 * Ridge(15.0, 0.25), vec3(0.1, 0.24, 0.1), 0.46);
        float woods = kind == FOREST ? 1.0 : smoothstep(0.4, 0.55, Ridge(23.0, 0.75));
        float slope = (kind == FOREST ? 0.025 : 0.004) + 0.03 * Ridge(19.0, 0.5);
        color = Layer(color, height, slope + 0.012 * woods * max(Crowns(430.0), Crowns(310.0)), vec3(0.04, 0.13, 0.05), 0.36);
        if (kind != FOREST) color = Layer(color, height, slope, vec3(0.17, 0.32, 0.08), 0.36);
        if (kind == TOWN) color = Town(Town(color, height - 0.006, 190.0, 0.45), height, 140.0, 0.36);
        color = Layer(color, height, 0.014 * max(Crowns(230.0), Crowns(170.0)), vec3(0.05, 0.16, 0.05), 0.3);
        color = Layer(color, height, 0.001, vec3(0.19, 0.42, 0.06), 0.33);
    }
    oColor = vec4(sqrt(color) + (Hash(gl_FragCoord.yx).x - 0.5) / 255.0, 1);
}
#endif
