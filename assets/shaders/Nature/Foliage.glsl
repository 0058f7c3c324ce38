// Trees, bushes and grass. A vertex's alpha is its stiffness against the wind.
#include "Include/Lighting"

#ifdef VERTEX
#include "Include/Patches"
uniform mat4 _VP;
// In metres, for the softest vertex.
uniform float _Sway;
// How much sun comes through the leaves from behind.
uniform float _Translucency;
uniform vec3 _BendTimer;
uniform mat4 _WindBendMatrix;
uniform vec3 _WindBendDirection;

void main() {
    vec3 world = (_Model * vec4(a_position, 1.0)).xyz;
    vec3 albedo = a_color.rgb * PatchTint(world);
    vec3 bent = world;
#ifdef USE_WIND
    // Whole multiples of pi make the saw waves' jumps vanish.
    vec3 waves = sin(_BendTimer * vec3(4.0, 5.0, 9.0) * 3.14159 + vec3(world.x * 0.6, world.z * 0.3, world.x * 0.9 + world.z));
    vec2 inGust = (_WindBendMatrix * vec4(world, 1.0)).xz * vec2(1.0, 0.3);
    float gust = max(1.0 - dot(inGust, inGust), 0.0) * min(dot(_WindBendMatrix[0], _WindBendMatrix[0]) * 1e6, 1.0);
    vec2 push = vec2(waves.x + waves.z * 0.4, waves.y) * (0.3 + gust * 0.3) + normalize(_WindBendDirection.xz + 1e-6) * gust * gust;
    bent.xz += push * _Sway * (1.0 - a_color.a);
#endif
    gl_Position = _VP * vec4(bent, 1.0);

    vec3 normal = normalize(mat3(_Model) * a_normal);
    float facing = max(dot(normal, _SunDirection) * 0.8 + 0.2, 0.0);
    float backlit = max(dot(normalize(world - _CameraPosition), _SunDirection), 0.0);
    albedo *= albedo;
    SetLight(world, normal, albedo * Ambient(normal), albedo * _SunColor * (facing + backlit * backlit * _Translucency), Fog(world));
}
#endif

#ifdef FRAGMENT
void main() {
    fragColor = vec4(LitColor(), 1.0);
}
#endif
