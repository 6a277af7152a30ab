// A way of drawing, known by its name.
#pragma once

#include <memory>
#include <string>

struct Shader {
    /// Textured, tinted and blended: the one way in which the renderer draws.
    static constexpr const char* kDefault = "Default";

    /// One of the renderer's own, or null.
    static std::shared_ptr<const Shader> Find(const std::string& name) {
        return name == kDefault ? std::make_shared<const Shader>(Shader{name}) : nullptr;
    }

    std::string name;
};

using ShaderPtr = std::shared_ptr<const Shader>;
