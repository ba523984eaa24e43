# One library per folder ("layer"), each linked only to the layers below it.
#
# A layer's headers are included as "<folder>/<name>.h". The source root is on no include path:
# each layer publishes its folder alone, as <build>/layers/<folder>/<folder>, a link to the
# source folder. So a target sees exactly the headers of the layers it links, and an include in
# the wrong direction (core including a forms header, strip a mainwindow one) fails to compile.
#
#   spectra_layer(<folder> [QT <Qt component>...] [USES <layer folder>...])
#
# makes the target spectra_<folder> from <folder>/*.cpp and *.h; a folder of headers only makes an
# INTERFACE library; a main.cpp in the folder is the program's, not the layer's. Everything it
# names is linked PUBLIC: a layer's headers may use its uses.
function(spectra_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "QT;USES")
    set(target spectra_${folder})
    set(root ${CMAKE_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)

    set(links)
    foreach(component IN LISTS arg_QT)
        list(APPEND links Qt6::${component})
    endforeach()
    foreach(layer IN LISTS arg_USES)
        list(APPEND links spectra_${layer})
    endforeach()

    if(sources)
        add_library(${target} STATIC ${sources} ${headers})
        target_include_directories(${target} PUBLIC ${root})
        target_link_libraries(${target} PUBLIC ${links})
    else()
        add_library(${target} INTERFACE ${headers})
        target_include_directories(${target} INTERFACE ${root})
        target_link_libraries(${target} INTERFACE ${links})
    endif()
endfunction()
