// The smoke in a room, drawn as a volume: a billowing layer under the ceiling, and a haze below it.
uniform float _Opacity;
uniform vec4 _Color;
uniform float _FillAmount;
uniform vec2 _Offset;
uniform vec2 _RoomMinMax;

const int STEPS = 4;
const float BILLOW = 0.55;  // metres by which the underside swells up and down
const float EDGE = 0.3;     // and within which it gets thick
const float SEEN = 5.0;     // metres into the layer that are looked at closely

vec4 Shade() {
    vec3 ray = normalize(vWorld - uEye);
    vec2 inside = VolumeSpan();
    float height = _RoomMinMax.y - _RoomMinMax.x;
    // Even a full room leaves a little air at the floor, which is why one crouches.
    float underside = _RoomMinMax.y - height * mix(0.1, 0.62, max(_FillAmount, 0.6 * sqrt(_Opacity)));

    // Only the stretch of the ray that may be in the layer is worth stepping through.
    float crossing = (underside - BILLOW - uEye.y) / (abs(ray.y) < 1e-4 ? 1e-4 : ray.y);
    vec2 span = ray.y > -1e-4 ? vec2(max(inside.x, crossing), inside.y) : vec2(inside.x, min(inside.y, crossing));
    float reach = max(span.y - span.x, 0.0);
    float stride = min(reach, SEEN) / float(STEPS);

    fogRange = min(span.x + 1.0, inside.y);

    float density = 0.4 * sqrt(_Opacity) + 2.6 * _Opacity;
    vec2 drift = _Offset + uTime * vec2(0.09, 0.05);
    float clearness = 1.0;
    float brightness = 0.0;
    for (int i = 0; i < STEPS; ++i) {
        vec3 p = uEye + ray * (span.x + stride * (float(i) + 0.5));
        float swell = Clouds(p.xz * 0.75 + p.y * vec2(0.3, -0.25) + drift + 0.12 * sin(p.zx * 1.3 + uTime * 0.5));
        float depth = p.y - underside + (swell - 0.5) * 2.0 * BILLOW;
        float length = i == STEPS - 1 ? reach - stride * float(i) : stride;
        float taken = clearness * (1.0 - exp(-density * smoothstep(0.0, EDGE, depth) * length));
        // The light comes from below, so the bulges are pale and the depths dark.
        brightness += taken * (0.35 + 1.5 * swell * swell + 0.5 * exp(-3.0 * max(depth, 0.0)));
        clearness -= taken;
    }

    // Whoever stands in the room has the fog for this.
    float haze = clearness * (1.0 - exp(-0.2 * _Opacity * (inside.y - inside.x))) * smoothstep(0.0, 1.0, inside.x);
    float alpha = 1.0 - clearness + haze;
    return vec4(_Color.rgb * (brightness + haze * 1.25) / max(alpha, 1e-3), alpha);
}
