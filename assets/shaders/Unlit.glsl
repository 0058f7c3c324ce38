// Vertex colour times _Color. TEXTURED multiplies by _MainTex; SOFT_DOT fades a quad out from its centre.
varying vec4 v_color;
varying vec2 v_uv;

#ifdef VERTEX
uniform mat4 _Matrix;
uniform vec4 _Color;

void main() {
    gl_Position = _Matrix * vec4(a_position, 1.0);
    v_color = a_color * _Color;
    v_uv = a_uv;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
// 1 fades all the way from the centre; more keeps a solid core.
uniform float _Hardness;

void main() {
    fragColor = v_color;
#ifdef TEXTURED
    fragColor *= texture(_MainTex, v_uv);
#endif
#ifdef SOFT_DOT
    vec2 offset = v_uv * 2.0 - 1.0;
    float cover = clamp((1.0 - dot(offset, offset)) * _Hardness, 0.0, 1.0);
    fragColor.a *= cover * cover;
#endif
}
#endif
