# Checks every #include of the source tree against the layer list of the README's "Layout"
# section: a folder includes only its own layer and the layers listed above it; only render/
# includes OpenGL headers; only shell/fltk/ and app/ include FLTK. Tests may include any layer,
# but OpenGL only in tests/render and FLTK only in tests/app; bench/, tools/ and fuzz/, which
# also stand above the layers, include neither.
#
#   cmake -DSOURCE_DIR=<top of the repository> -P check_includes.cmake
#
# A layer line of the Layout block is four blanks, the folder, and optionally the headers of that
# folder that form a lower layer of their own in parentheses, e.g.
#     display (display.h, gdi_device.h)   the abstract display ...
# Lines indented further continue the text of the line before.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "give -DSOURCE_DIR=<top of the repository>")
endif()

# Window-layer files that still draw with OpenGL themselves; each goes from this list when its
# drawing moves to render/ (a listed file that no longer includes OpenGL is reported).
set(gl_in_window_layer
    shell/fltk/fltk_session_host.cpp
    shell/fltk/view_overlay.cpp
    shell/fltk/view_window.cpp)

# --- the layer list ---
file(STRINGS ${SOURCE_DIR}/README.md readme)
set(in_layout FALSE)
set(rank 0)
set(layers "")
foreach(line IN LISTS readme)
    if(line MATCHES "^## ")
        if(line STREQUAL "## Layout")
            set(in_layout TRUE)
        elseif(in_layout)
            break()
        endif()
        continue()
    endif()
    if(NOT in_layout)
        continue()
    endif()
    # The list is the section's first indented block: a line outside it after it ends it.
    if(NOT line MATCHES "^    ")
        if(layers)
            break()
        endif()
        continue()
    endif()
    if(NOT line MATCHES "^    [a-z]")
        continue()
    endif()
    if(NOT line MATCHES "^    ([a-z/]+)( \\(([^)]*)\\))?")
        continue()
    endif()
    set(folder ${CMAKE_MATCH_1})
    set(own_headers "${CMAKE_MATCH_3}")
    math(EXPR rank "${rank} + 1")
    if(own_headers)
        string(REPLACE "," ";" own_headers "${own_headers}")
        foreach(h IN LISTS own_headers)
            string(STRIP "${h}" h)
            set(rank_of_file_${folder}/${h} ${rank})
        endforeach()
    else()
        if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
            list(APPEND problems "README Layout: the folder ${folder} does not exist")
        endif()
        set(rank_of_folder_${folder} ${rank})
        list(APPEND layers ${folder})
    endif()
endforeach()
if(NOT layers)
    message(FATAL_ERROR "README.md has no layer list under \"## Layout\"")
endif()

# Every folder holding sources is in the list, or is one of the folders above the layers.
file(GLOB_RECURSE all_sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
foreach(f IN LISTS all_sources)
    get_filename_component(dir ${f} DIRECTORY)
    if(dir MATCHES "^(build|tests|bench|tools|fuzz)" OR dir STREQUAL "")
        continue()
    endif()
    if(NOT DEFINED rank_of_folder_${dir})
        list(APPEND problems "${f}: its folder ${dir} is not in the README's layer list")
    endif()
endforeach()

# The rank of a quoted include path: its own header entry, else its folder's; empty if none.
function(rank_of path out)
    if(DEFINED rank_of_file_${path})
        set(${out} ${rank_of_file_${path}} PARENT_SCOPE)
        return()
    endif()
    get_filename_component(dir ${path} DIRECTORY)
    if(DEFINED rank_of_folder_${dir})
        set(${out} ${rank_of_folder_${dir}} PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

set(gl_pattern "^(GL|EGL|GLES[0-9]*|KHR)/|^FL/(gl|glu|glut)\\.h$|^FL/glut\\.H$")
set(fltk_pattern "^FL/")

# Checks the includes of one file; may_gl and may_fltk say what it may include, check_rank
# whether its quoted includes must come from its own layer or below.
function(check_file f may_gl may_fltk check_rank)
    file(STRINGS ${SOURCE_DIR}/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    rank_of(${f} own)
    set(found_gl FALSE)
    foreach(line IN LISTS includes)
        if(line MATCHES "include[ \t]*<([^>]+)>")
            set(h ${CMAKE_MATCH_1})
            if(h MATCHES "${gl_pattern}")
                set(found_gl TRUE)
                if(NOT may_gl AND NOT f IN_LIST gl_in_window_layer)
                    list(APPEND problems "${f}: includes the OpenGL header <${h}>")
                endif()
            elseif(h MATCHES "${fltk_pattern}" AND NOT may_fltk)
                list(APPEND problems "${f}: includes the FLTK header <${h}>")
            endif()
        elseif(check_rank AND line MATCHES "include[ \t]*\"([^\"]+)\"")
            set(h ${CMAKE_MATCH_1})
            rank_of(${h} theirs)
            if(theirs STREQUAL "")
                list(APPEND problems "${f}: includes \"${h}\", which is in no layer")
            elseif(theirs GREATER own)
                list(APPEND problems "${f}: includes \"${h}\" of a higher layer")
            endif()
        endif()
    endforeach()
    if(f IN_LIST gl_in_window_layer AND NOT found_gl)
        list(APPEND problems
             "${f} no longer includes OpenGL: take it off gl_in_window_layer in ${CMAKE_CURRENT_LIST_FILE}")
    endif()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

set(checked 0)
foreach(folder IN LISTS layers)
    file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
    set(may_gl FALSE)
    set(may_fltk FALSE)
    if(folder STREQUAL "render")
        set(may_gl TRUE)
    endif()
    if(folder STREQUAL "shell/fltk" OR folder STREQUAL "app")
        set(may_fltk TRUE)
    endif()
    foreach(f IN LISTS files)
        check_file(${f} ${may_gl} ${may_fltk} TRUE)
        math(EXPR checked "${checked} + 1")
    endforeach()
endforeach()

file(GLOB_RECURSE others RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
     ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/tools/*.cpp
     ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/fuzz/*.cpp ${SOURCE_DIR}/fuzz/*.h)
foreach(f IN LISTS others)
    set(may_gl FALSE)
    set(may_fltk FALSE)
    if(f MATCHES "^tests/render/")
        set(may_gl TRUE)
    endif()
    if(f MATCHES "^tests/app/")
        set(may_fltk TRUE)
    endif()
    check_file(${f} ${may_gl} ${may_fltk} FALSE)
    math(EXPR checked "${checked} + 1")
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The includes do not keep to the layers:\n  ${text}")
endif()
message(STATUS "${checked} files keep to the layers")
