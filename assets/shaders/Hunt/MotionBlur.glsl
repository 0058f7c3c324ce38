// Pass 0 lays _MainTex over what the target holds, by _Blend; pass 1 covers it.
varying vec2 v_uv;

#ifdef VERTEX
uniform mat4 _Matrix;

void main() {
    gl_Position = _Matrix * vec4(a_position, 1.0);
    v_uv = a_uv;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Blend;

void main() {
    fragColor = vec4(texture(_MainTex, v_uv).rgb, PASS == 0 ? _Blend : 1.0);
}
#endif
