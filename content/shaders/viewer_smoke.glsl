// One sheet of the wisps just before the viewer's eyes. Its offset undoes his turning, so they seem to stand in the room.
uniform float _Opacity;
uniform vec4 _Color;
uniform vec2 _Offset;

vec4 Shade() {
    vec2 p = vLocal.xy / max(distance(vWorld, uEye), 0.1) - _Offset;
    float wisp = Clouds(p * vec2(1.6, 2.3) + vec2(0.05, -0.08) * uTime + 0.1 * sin(p.yx * 5.0 + uTime * 0.6));
    float soft = smoothstep(0.0, 0.4, SceneDistance() - distance(vWorld, uEye));
    return vec4(_Color.rgb * (0.9 + wisp), _Opacity * soft * smoothstep(0.42, 0.8, wisp) * 0.32);
}
