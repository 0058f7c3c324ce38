// Vertex colours under the sun. TEXTURED multiplies them by _MainTex. HELD draws in front of the world, through _VP.
#include "Include/Lighting"

uniform vec4 _Color;
#ifdef TEXTURED
varying vec2 v_uv;
#endif

#ifdef VERTEX
uniform mat4 _Matrix;
uniform mat4 _VP;
// The strength of the sun's highlight, and of a sheen along the outline.
uniform float _Gloss;
uniform float _Rim;
// 0 ends the sunlight where a surface turns away; more lets it reach around.
uniform float _Wrap;

void main() {
    vec3 world = (_Model * vec4(a_position, 1.0)).xyz;
#ifdef HELD
    gl_Position = _VP * vec4(world, 1.0);
    // A near plane of its own, 2 cm from the eye, and the front fiftieth of the depth range.
    gl_Position.z = 0.02 * (gl_Position.w - 0.02) - gl_Position.w;
#else
    gl_Position = _Matrix * vec4(a_position, 1.0);
#endif
    vec3 normal = normalize(mat3(_Model) * a_normal);
    vec3 toEye = normalize(_CameraPosition - world);
    vec3 albedo = a_color.rgb * _Color.rgb;
    albedo *= albedo;

    float facing = max((dot(normal, _SunDirection) + _Wrap) / (1.0 + _Wrap), 0.0);
    float highlight = pow(max(dot(normal, normalize(toEye + _SunDirection)), 0.0), 24.0) * _Gloss;
    float edge = pow(1.0 - min(abs(dot(normal, toEye)), 1.0), 3.0) * _Rim;
    vec3 shade = albedo * Ambient(normal) + (albedo + 0.04) * _AmbientSky * edge + Ambient(reflect(-toEye, normal)) * _Gloss * 0.06;
    SetLight(world, normal, shade, _SunColor * (albedo * (facing + edge * 0.5) + highlight), Fog(world));
#ifdef TEXTURED
    v_uv = a_uv;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    fragColor = vec4(LitColor(), _Color.a);
#ifdef TEXTURED
    fragColor *= texture(_MainTex, v_uv);
#endif
}
#endif
