// Pass 0 shrinks the picture. 1 and 2 blur it vertically and horizontally; 3 and 4 do the same with the sample places
// worked out at the vertices. Five filtered samples stand for a Gaussian of nine.
uniform vec2 _MainTexel;
uniform vec4 _Parameter;
varying vec2 v_uv;
#if PASS >= 3
varying vec4 v_near;
varying vec4 v_far;
#endif

vec4 Pair(vec2 uv, float steps) {
    vec2 offset = _MainTexel * _Parameter.x * steps * (PASS % 2 == 1 ? vec2(0.0, 1.0) : vec2(1.0, 0.0));
    return vec4(uv + offset, uv - offset);
}

#ifdef VERTEX
void main() {
    gl_Position = vec4(a_position, 1.0);
    v_uv = a_uv;
#if PASS >= 3
    v_near = Pair(a_uv, 1.385);
    v_far = Pair(a_uv, 3.231);
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

vec4 Both(vec4 places) {
    return texture(_MainTex, places.xy) + texture(_MainTex, places.zw);
}

void main() {
#if PASS == 0
    vec4 corners = _MainTexel.xyxy * vec4(1.0, 1.0, -1.0, -1.0);
    fragColor = (Both(v_uv.xyxy + corners) + Both(v_uv.xyxy + corners.xwzy)) * 0.25;
#elif PASS < 3
    fragColor = texture(_MainTex, v_uv) * 0.227 + Both(Pair(v_uv, 1.385)) * 0.3162 + Both(Pair(v_uv, 3.231)) * 0.0703;
#else
    fragColor = texture(_MainTex, v_uv) * 0.227 + Both(v_near) * 0.3162 + Both(v_far) * 0.0703;
#endif
}
#endif
