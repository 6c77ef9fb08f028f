# How a folder becomes a target.

# A set of precompiled headers that other targets share by naming it as their PCH.
function(add_shared_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/${name}.cpp CONTENT "")
    add_library(pch_${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
    target_link_libraries(pch_${name} PRIVATE ${arg_LINK})
    target_precompile_headers(pch_${name} PRIVATE ${arg_HEADERS})
endfunction()

set(CORE_HEADERS <algorithm> <chrono> <functional> <map> <memory> <optional> <vector>
    <QDateTime> <QHash> <QObject> <QPointer> <QRegularExpression> <QStringList> <QVariant>)
set(GUI_HEADERS ${CORE_HEADERS} <QGraphicsObject> <QPainter> <QTextLayout> <QUrl>)
add_shared_headers(core HEADERS ${CORE_HEADERS} LINK Qt6::Core)
add_shared_headers(gui HEADERS ${GUI_HEADERS} LINK Qt6::Widgets)

# add_folder_library(<name> PCH <core|gui|...> LINK <targets>)
# A static library of every source in the current folder and below, except main.cpp.
function(add_folder_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PCH" "LINK")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM pch_${arg_PCH})
endfunction()
