// Lays a blurred picture around the scope and dims it. With SCOPE_NODETAIL it only dims.
varying vec2 v_uv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(a_position, 1.0);
    v_uv = a_uv;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _TargetSize;
uniform float _BlurFactor;
// In picture heights from the middle: where the blur begins and where it is complete.
uniform vec2 _Radii;
uniform float _Dimming;

void main() {
    float fromMiddle = length((v_uv - 0.5) * vec2(_TargetSize.x * _TargetSize.w, 1.0));
    float cover = smoothstep(_Radii.x, _Radii.y, fromMiddle) * _BlurFactor;
#ifdef SCOPE_NODETAIL
    fragColor = vec4(0.0, 0.0, 0.0, cover * _Dimming);
#else
    fragColor = vec4(texture(_MainTex, v_uv).rgb * (1.0 - _Dimming), cover);
#endif
}
#endif
