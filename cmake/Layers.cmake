# One precompiled header of the libraries that nearly every file includes, shared by all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt PkgConfig::sigc)
set(precompiledHeaders
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <sigc++/sigc++.h> <nlohmann/json_fwd.hpp>)
target_precompile_headers(precompiled PRIVATE ${precompiledHeaders})
# The compiler's output differs from run to run, so ccache identifies it by this description instead.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/precompiled.dir/cmake_pch.hxx.gch.sum
    CONTENT "${precompiledHeaders} ${fmt_VERSION} ${glm_VERSION} ${sigc_VERSION} ${nlohmann_json_VERSION}")

function(use_precompiled_header target)
    target_link_libraries(${target} PRIVATE fmt::fmt PkgConfig::sigc)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# The C++ files below the given folders, except the entry points of programs.
function(list_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of the code in FOLDERS. Its users also get USES; WRAPS stays inside its .cpp files.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;WRAPS")
    list_sources(sources ${layer_FOLDERS})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_WRAPS})
    use_precompiled_header(${name})
endfunction()
