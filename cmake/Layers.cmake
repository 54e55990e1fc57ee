# The folders are layers: each is a static library that links only the layers below it
# (docs/ARCHITECTURE.md has the table). Headers are included by folder, "widgets/Window.h", and a
# layer's folder is reachable only through a link made for that layer in the build tree, so a
# target sees the headers of exactly the layers it links: an include from a layer above fails
# to compile instead of slipping through.

# tessary_expose_headers(TARGET FOLDER): FOLDER's headers, as "FOLDER/Name.h", for TARGET and
# whatever links it.
function(tessary_expose_headers target folder)
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# tessary_add_layer(TARGET SOURCES file... [LINKS target...] [PRIVATE_LINKS target...]): the
# library of the current folder, linked PUBLIC with the layers below it.
function(tessary_add_layer target)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
    add_library(${target} STATIC ${arg_SOURCES})
    target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    tessary_expose_headers(${target} ${folder})
endfunction()
