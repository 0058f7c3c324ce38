/*
 * Turns shader files into the GLSL text of single variants. Loading flattens the includes into one
 * body, and the constructor scans that body for the keywords it tests and gathers their bits in a
 * mask. `Source` then puts the version, the pass number, the enabled keywords and the declarations
 * of one stage before the same body. Both stages share the body, so only these leading lines tell
 * them apart.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/base/Services.h"

namespace engine {
namespace {

// `varying` becomes `out` here and `in` for the fragment stage, so that one declaration in the
// shared body serves both.
constexpr std::string_view vertexInputs =
    "#define VERTEX\n#define varying out\n"
    "layout(location = 0) in vec3 a_position;\n"
    "layout(location = 1) in vec3 a_normal;\n"
    "layout(location = 2) in vec4 a_color;\n"
    "layout(location = 3) in vec2 a_uv;\n"
    "layout(location = 4) in vec4 a_extra;\n";
constexpr std::string_view fragmentOutputs = "#define FRAGMENT\n#define varying in\nout vec4 fragColor;\n";

/// The names that follow `#ifdef`, `#ifndef` or `defined(`, without those of the stages.
std::vector<std::string> TestedNames(std::string_view text) {
    constexpr std::string_view nameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    std::vector<std::string> names;
    for (const std::string_view test : {"#ifdef ", "#ifndef ", "defined("}) {
        for (auto at = text.find(test); at != text.npos; at = text.find(test, at)) {
            at += test.size();
            // The name ends at the first character that is not a capital, a digit or an
            // underscore: `#ifdef FOG_2` followed by a line break yields FOG_2. A name that starts
            // in lower case comes out empty and is skipped below. At the end of the text the
            // search gives npos, and `substr` then takes all that is left.
            const std::string name(text.substr(at, text.find_first_not_of(nameCharacters, at) - at));
            const bool known = std::ranges::find(names, name) != names.end();
            if (!name.empty() && !known && name != "VERTEX" && name != "FRAGMENT") names.push_back(name);
        }
    }
    return names;
}

std::string WithIncludes(const std::filesystem::path& file, int depth) {
    constexpr int deepestInclude = 8;
    constexpr std::string_view directive = "#include ";
    const std::string text = Resources::ReadFile(file);
    std::string whole;
    for (const std::string_view line : Split(text, '\n')) {
        if (!line.starts_with(directive)) {
            whole.append(line) += '\n';
            continue;
        }
        const std::string name = ReplaceAll(Trim(line.substr(directive.size())), "\"", "");
        const auto included = Resources::Find("shaders", name, {".glsl"});
        // The asset itself has depth 0, so includes may nest eight deep. A file that includes
        // itself therefore ends in this error and not in endless recursion.
        if (!included || depth == deepestInclude)
            throw DataError(fmt::format("{}: cannot include {}", file.string(), name));
        whole += WithIncludes(*included, depth + 1);
    }
    return whole;
}

}  // namespace

Shader::Shader(std::string shaderName, std::string text)
    : name(std::move(shaderName)), body(std::move(text)), keywords(TestedNames(body)) {
    for (const auto& keyword : keywords) keywordMask |= KeywordBit(keyword);
}

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::LoadAsset(const std::string& name) {
    const auto file = Resources::Find("shaders", name, {".glsl"});
    return file ? std::make_shared<Shader>(name, WithIncludes(*file, 0)) : nullptr;
}

ShaderValues& Shader::Globals() {
    struct GlobalValues : ShaderValues {};
    return Services::Get<GlobalValues>();
}

std::string Shader::Source(bool vertexStage, KeywordMask enabled, int pass) const {
    std::string source = fmt::format("#version 300 es\nprecision highp float;\n#define PASS {}\n", pass);
    for (const auto& keyword : keywords) {
        // Only names that the body tests are looked at, so other bits in `enabled` leave the text
        // unchanged.
        if (enabled & KeywordBit(keyword)) source += fmt::format("#define {}\n", keyword);
    }
    return fmt::format("{}{}#line 1\n{}", source, vertexStage ? vertexInputs : fragmentOutputs, body);
}

}  // namespace engine
