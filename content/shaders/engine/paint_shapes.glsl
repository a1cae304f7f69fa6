// Each billboard shape: its density in alpha and its shading in red.
varying vec2 vUv;

#ifdef VERTEX
void main() { vUv = FullScreen(); }
#else
uniform vec4 uKind;

// A teardrop that stands on the bottom edge.
float Tongue(vec2 p, float x, float width, float height) {
    float y = (p.y + 0.92) / height;
    float girth = width * 2.6 * sqrt(max(y, 0.0)) * pow(max(1.0 - y, 0.0), 1.15);
    return max(girth - abs(p.x - x * (0.4 + y)), 0.0) / width;
}

// A heap of balls, each shaded by itself.
vec2 Billow(vec2 p) {
    vec2 top = vec2(0, 0.5);
    for (int i = 0; i < 9; ++i) {
        vec3 random = Hash(vec2(i, 7));
        float angle = (float(i) + 0.6 * random.x) * PI / 4.0;
        float radius = i == 8 ? 0.68 : 0.36 + 0.12 * random.y;
        vec2 offset = p - (i == 8 ? vec2(0) : vec2(cos(angle), sin(angle)) * (0.93 - radius));
        float height = max(1.0 - dot(offset, offset) / (radius * radius), 0.0) * radius / 0.68;
        float share = height / (top.x + height + 1e-4);
        top = vec2(max(top.x, height) + 0.25 * min(top.x, height), mix(top.y, 0.42 + 0.55 * offset.y + 0.2 * height, share));
    }
    return top;
}

void main() {
    int kind = int(uKind.x);
    vec2 p = vUv * 2.0 - 1.0;
    float radius = length(p);
    float falloff = max(1.0 - radius * radius, 0.0);
    float density = falloff * falloff * falloff;
    float shading = 0.5;
    if (kind == Flame) {
        density = max(Tongue(p, 0.0, 0.62, 1.82), 0.8 * max(Tongue(p, -0.5, 0.36, 1.3), Tongue(p, 0.48, 0.36, 1.5)));
    } else if (kind == Smoke || kind == Fireball) {
        vec2 billow = Billow(p);
        density = billow.x;
        shading = billow.y;
    } else if (kind == Spark) {
        density = falloff * falloff;
    } else if (kind == Droplet) {
        density = falloff;
        shading = 0.48 + 0.2 * smoothstep(0.5, 0.1, distance(p, vec2(-0.2, 0.3)));
    } else if (kind == Mist) {
        density = falloff * falloff;
    } else if (kind == Ring) {
        density = smoothstep(0.2, 0.0, abs(radius - 0.78));
    } else if (kind == Chip) {
        density = 0.9 - max(abs(p.x + 0.3 * p.y) + 0.5 * abs(p.y), abs(p.y - 0.2 * p.x));
    } else if (kind == Shadow) {
        density = smoothstep(1.0, 0.25, pow(dot(abs(p * p * p), vec2(1)), 1.0 / 3.0));
    }
    oColor = vec4(shading, 0, 0, density);
}
#endif
