// Each quad is a spot on the line from the sun through the middle of the picture; a_position.z says where.
varying vec4 v_color;
varying vec2 v_uv;

#ifdef VERTEX
uniform mat4 _VP;
uniform vec3 _SunDirection;
uniform vec4 _TargetSize;

void main() {
    vec4 sun = _VP * vec4(_SunDirection, 0.0);
    vec2 place = sun.xy / max(sun.w, 0.001);
    float strength = smoothstep(1.15, 0.75, max(abs(place.x), abs(place.y))) * step(0.001, sun.w);
    vec2 corner = a_position.xy * vec2(_TargetSize.y * _TargetSize.z, 1.0);
    // Out of sight the spots shrink to nothing, and cost nothing.
    gl_Position = vec4(strength > 0.0 ? place * (1.0 - a_position.z) + corner : vec2(0.0), 0.0, 1.0);
    v_color = vec4(a_color.rgb, a_color.a * strength);
    v_uv = a_uv;
}
#endif

#ifdef FRAGMENT
void main() {
    float cover = max(1.0 - dot(v_uv, v_uv), 0.0);
    fragColor = vec4(v_color.rgb, v_color.a * cover * cover);
}
#endif
