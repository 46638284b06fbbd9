# Checks every #include of the source tree against the layer list of the README's "Layout"
# section: a folder includes itself, the layers listed above its own and, of the siblings of
# its own layer, those it uses; only render/ includes OpenGL headers; only shell/fltk/ and
# app/ include FLTK. Tests may include any layer, but OpenGL only in tests/render and FLTK only
# in tests/app; bench/, tools/ and fuzz/, which also stand above the layers, include neither.
#
#   cmake -DSOURCE_DIR=<top of the repository> -P check_includes.cmake
#
# The layer list is the first indented block of the Layout section, lowest layer first:
#   - a line of four blanks and a folder is a layer of its own, above every line before it:
#         geometry         vectors, points and frames
#   - consecutive lines of six blanks and a folder are siblings: together one layer, above every
#     line before them, none including another unless its text starts with "uses:" and the
#     siblings before it in its group that it includes, up to a ";" or the end of the line:
#           animation        frame motions, ...
#           robots           uses: animation; block arms and walking robots, ...
#   - every other line of the block (the README indents them further) continues the text of
#     the line before.
# A folder is listed once; "uses:" only names siblings of its own group listed before it, so
# the siblings' uses never go round in a circle.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "give -DSOURCE_DIR=<top of the repository>")
endif()

# Window-layer files that draw with OpenGL themselves (a listed file that no longer includes
# OpenGL is reported). None: the window layer hands its contexts and pixels to render/.
set(gl_in_window_layer)

# --- the layer list ---
file(STRINGS ${SOURCE_DIR}/README.md readme)
set(in_layout FALSE)
set(rank 0)
set(in_group FALSE)  # the line before was a sibling of the group being read
set(group "")        # the siblings of that group read so far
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
    if(line MATCHES "^    ([a-z][a-z/]*)( +(.*))?$")
        set(sibling FALSE)
    elseif(line MATCHES "^      ([a-z][a-z/]*)( +(.*))?$")
        set(sibling TRUE)
    else()
        continue()  # the text of the line before goes on
    endif()
    set(folder ${CMAKE_MATCH_1})
    set(text "${CMAKE_MATCH_3}")
    if(NOT sibling OR NOT in_group)
        math(EXPR rank "${rank} + 1")
        set(group "")
    endif()
    set(in_group ${sibling})
    if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
        list(APPEND problems "README Layout: the folder ${folder} does not exist")
    endif()
    if(DEFINED rank_of_folder_${folder})
        list(APPEND problems "README Layout: the folder ${folder} is listed twice")
    endif()
    set(rank_of_folder_${folder} ${rank})
    set(uses_of_${folder} "")
    if(text MATCHES "^uses:([^;]*)")
        string(REPLACE "," ";" used "${CMAKE_MATCH_1}")
        foreach(u IN LISTS used)
            string(STRIP "${u}" u)
            if(NOT sibling)
                list(APPEND problems "README Layout: ${folder}, a layer of its own, uses ${u}")
            elseif(NOT u IN_LIST group)
                list(APPEND problems
                     "README Layout: ${folder} uses ${u}, no sibling listed before it in its group")
            else()
                list(APPEND uses_of_${folder} ${u})
            endif()
        endforeach()
    endif()
    if(sibling)
        list(APPEND group ${folder})
    endif()
    list(APPEND layers ${folder})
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

set(gl_pattern "^(GL|EGL|GLES[0-9]*|KHR)/|^FL/(gl|glu|glut)\\.h$|^FL/glut\\.H$")
set(fltk_pattern "^FL/")

# Checks the includes of one file; may_gl and may_fltk say what it may include, check_rank
# whether its quoted includes must come from its own layer, a sibling it uses or below.
function(check_file f may_gl may_fltk check_rank)
    file(STRINGS ${SOURCE_DIR}/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    get_filename_component(own_folder ${f} DIRECTORY)
    set(own "${rank_of_folder_${own_folder}}")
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
            get_filename_component(folder "${h}" DIRECTORY)
            set(theirs "${rank_of_folder_${folder}}")
            if(theirs STREQUAL "")
                list(APPEND problems "${f}: includes \"${h}\", which is in no layer")
            elseif(theirs GREATER own)
                list(APPEND problems "${f}: includes \"${h}\" of a higher layer")
            elseif(theirs EQUAL own AND NOT folder STREQUAL own_folder
                   AND NOT folder IN_LIST uses_of_${own_folder})
                list(APPEND problems
                     "${f}: includes \"${h}\" of ${folder}, a sibling that ${own_folder} does not use")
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
