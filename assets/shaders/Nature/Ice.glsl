// A frozen pond: the cubemap of a ReflectionSurface under drifts of frost.
#include "Include/Lighting"

varying vec3 v_world;

#ifdef VERTEX
uniform mat4 _Matrix;
uniform vec3 _Color;

void main() {
    gl_Position = _Matrix * vec4(a_position, 1.0);
    v_world = (_Model * vec4(a_position, 1.0)).xyz;
    SetLight(v_world, vec3(0.0, 1.0, 0.0), _Color * _Color * _AmbientSky, _Color * _Color * _SunColor * _SunDirection.y, Fog(v_world));
}
#endif

#ifdef FRAGMENT
uniform samplerCube _ReflectionMap;
uniform vec3 _ReflectionPos;
uniform sampler2D _DetailTex;

void main() {
    vec4 noise = texture(_DetailTex, v_world.xz * vec2(0.11, 0.2));
    vec3 reflection = texture(_ReflectionMap, v_world - _ReflectionPos + (noise.gba - 0.5) * 0.3).rgb;
    vec3 ice = LitColor();
    fragColor = vec4(mix(mix(ice, reflection, 0.6), ice * 0.45 + 0.53, smoothstep(0.52, 0.72, noise.r) * 0.8), 1.0);
}
#endif
