// Broad drifts of colour over the land. The ground and what grows on it share them, so that they always match.
uniform vec3 _TintA;
uniform vec3 _TintB;

vec3 PatchTint(vec3 world) {
    float drift = sin(world.x * 0.23 + sin(world.z * 0.17) * 2.1) * sin(world.z * 0.29 + sin(world.x * 0.11) * 2.7);
    return mix(_TintA, _TintB, drift * 0.5 + 0.5);
}
