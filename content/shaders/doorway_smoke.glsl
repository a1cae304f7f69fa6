// Smoke curling in an opening, thickest at the top. The room behind it draws its own smoke, so this is only a veil.
uniform float _Opacity;
uniform vec4 _Color;
uniform float _FillAmount;
uniform vec2 _Offset;
uniform vec2 _RoomMinMax;

vec4 Shade() {
    // A door between two rooms is told no heights, and goes by its own.
    bool knowsRoom = _RoomMinMax.y > _RoomMinMax.x;
    float height = knowsRoom ? (vWorld.y - _RoomMinMax.x) / (_RoomMinMax.y - _RoomMinMax.x) : vUv.y * 0.8;

    vec2 p = vLocal.xy * vec2(1.5, 1.1) + _Offset;
    float curl = Noise(p * 0.8 + vec2(0.1, -0.15) * uTime);
    float swirl = Clouds(p + vec2(curl, -0.4 * uTime));
    float underside = mix(0.6, 0.35, _FillAmount);
    float layer = smoothstep(underside - 0.15, underside + 0.25, height + (swirl - 0.5) * 0.5);
    return vec4(_Color.rgb * (0.7 + swirl), _Opacity * layer * swirl * 0.8);
}
