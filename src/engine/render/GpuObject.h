#pragma once

#include <memory>

namespace engine {

/// What the graphics device keeps for a mesh, a texture or a shader. It is made when a picture first needs it.
class GpuObject {
public:
    virtual ~GpuObject() = default;
};

/// Counts the living objects of a class, for the statistics and the leak tests.
template <class T>
class Counted {
public:
    static int LiveCount() { return live; }

protected:
    Counted() { ++live; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() { --live; }

private:
    static inline int live = 0;
};

}  // namespace engine
