// The near ground, mottled by a noise unless NORMAL_MAPPING_OFF. With SNOW it mirrors its surroundings a little, takes
// footprints, and glitters unless SNOW_CUBEMAP_ONLY.
#include "Include/Lighting"

varying vec3 v_place;

#ifdef VERTEX
#include "Include/Patches"
uniform mat4 _Matrix;
uniform samplerCube _SnowBlurred;

void main() {
    gl_Position = _Matrix * vec4(a_position, 1.0);
    vec3 world = (_Model * vec4(a_position, 1.0)).xyz;
    vec3 normal = normalize(mat3(_Model) * a_normal);
    vec3 albedo = a_color.rgb * PatchTint(world);
    albedo *= albedo;
    vec3 shade = albedo * Ambient(normal);
#if defined(SNOW) && !defined(SCENE_VIEW)
    vec3 around = textureLod(_SnowBlurred, reflect(normalize(world - _CameraPosition), normal) + vec3(0.0, 0.35, 0.0), 0.0).rgb;
    shade += around * around * 0.08;
#endif
    float fog = Fog(world);
    SetLight(world, normal, shade, albedo * _SunColor * max(dot(normal, _SunDirection) * 0.8 + 0.2, 0.0), fog);
    v_place = vec3(world.xz, 1.0 - fog);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _DetailTex;
// Repeats a metre, and the strength.
uniform vec2 _Detail;
uniform sampler2D _SnowTracks;
uniform vec4 _SnowTracks_ST;
uniform vec3 _TrackColor;

void main() {
    vec3 color = LitColor();
#ifndef NORMAL_MAPPING_OFF
    vec4 detail = texture(_DetailTex, v_place.xy * _Detail.x);
    color *= 1.0 + (detail.rrg + detail.b - 1.0) * _Detail.y * v_place.z;
#endif
#ifdef SNOW
    vec2 track = (v_place.xy + _SnowTracks_ST.zw) * _SnowTracks_ST.xy;
    color *= mix(vec3(1.0), _TrackColor, textureLod(_SnowTracks, track, 0.0).a);
#ifndef SNOW_CUBEMAP_ONLY
    vec2 grain = v_place.xy * vec2(70.0, 30.0);
    vec2 chance = fract(floor(grain) * vec2(0.1031, 0.0973));
    chance += dot(chance, chance.yx + 33.33);
    color += step(0.996, fract((chance.x + chance.y) * chance.x)) * clamp(1.6 - fwidth(grain.y), 0.0, 1.0) * 0.22;
#endif
#endif
    fragColor = vec4(color, 1.0);
}
#endif
